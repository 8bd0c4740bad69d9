// Tffinwentopcje: the options dialog. Its first tab holds the option switches and the five
// system colours; each of the ten other tabs holds, for one view, a position edit and a
// colour shape per attribute row, made when the window is created. Nothing reaches the
// options before OK: then the positions and colours are stored, the numbers option and the
// scanner are validated (errors 6 and 10) and the visible-column order is rebuilt.
#pragma once
#include "platform/ui/forms.h"

#include <array>
#include <vector>

class TButton;
class TCheckBox;
class TColorDialog;
class TEdit;
class TLabel;
class TLabeledEdit;
class TPageControl;
class TShape;
class TTabSheet;

class Tffinwentopcje : public TForm {
  public:
    explicit Tffinwentopcje(TControl* owner = nullptr);
    ~Tffinwentopcje() override;

    // The ten attribute tabs in their order, each with the view (list kind) it edits.
    static constexpr int liczba_zakladek = 10;
    static constexpr std::array<int, liczba_zakladek> widoki = {0, 1, 3, 2, 4, 5, 6, 7, 8, 9};
    // The position edits' colours: shown (position above 0) and hidden.
    static constexpr TColor kolor_widocznej = 0xFFFF93;
    static constexpr TColor kolor_ukrytej = 0x9797FF;
    // The largest position a click or key gives.
    static constexpr int najwieksza_pozycja = 99;

    // Per attribute tab, one edit and one shape per attribute row of its view.
    std::array<std::vector<TLabeledEdit*>, liczba_zakladek> pozycje_atrybutow;
    std::array<std::vector<TShape*>, liczba_zakladek> kolory_atrybutow;
    bool anulowano = false;

    TPageControl* PageControl1;
    std::array<TTabSheet*, liczba_zakladek + 1> zakladki; // TabSheet1 .. TabSheet11
    TCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8;
    TShape *Shape1, *Shape2, *Shape3, *Shape4, *Shape5;
    TLabel *Label2, *Label3, *Label4, *Label5, *Label6;
    TEdit* fotoedi;
    TButton *Button1, *Button2, *Button3, *Button4;
    TColorDialog* ColorDialog1;

    // Loads every control from the options, shows the dialog modally and, unless it was
    // cancelled, validates and stores. True when accepted.
    bool edytuj();

    // ---- handlers ------------------------------------------------------------------------
    void pozycja_mysz(TLabeledEdit* e, TMouseButton Button);
    void pozycja_klawisz(TLabeledEdit* e, WORD& Key);
    void ksztalt_mysz(TShape* s);
    void CheckBox2Click(TObject* Sender);
    void CheckBox4Click(TObject* Sender);
    // Copies the "Baza Danych" rows 0 .. ile_wierszy - 1 into the tabs of the given views.
    void kopiuj_wiersze(int ile_wierszy, std::initializer_list<int> do_widokow);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);

    // The position an edit shows (its text as a number; 0 for none).
    static int pozycja(const TLabeledEdit* e);
    // Writes a position into an edit: its text and its colour.
    static void ustaw_pozycje(TLabeledEdit* e, int pozycja);

  private:
    void buduj_ogolne();
    void buduj_zakladke(int z);
    void wczytaj();
    void zapisz();
    // The tab index (0 .. 9) of a view, -1 for none.
    static int zakladka_widoku(int widok);
};

extern Tffinwentopcje* ffinwentopcje;
