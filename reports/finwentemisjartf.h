// Tffinwentemisjartf: RTF documents from the user's templates ("Emisja dokumentów"). It
// reads a template from the working folder, fills its placeholders with what the item grid
// shows at that moment (the first row's cells, a numbered list of every row with the ticked
// attributes, the date, the row count and the sums of price and value), writes the document
// beside the template and opens it with the desktop's program for RTF files (where there is
// none, a message names the document written). The window is modeless and stays on top, so
// that the grid can be filtered and sorted while it is open.
#pragma once
#include "platform/ui/forms.h"

#include <array>
#include <string>

class TBevel;
class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TRadioGroup;
class Tffinwentuniwer;

class Tffinwentemisjartf : public TForm {
  public:
    static constexpr int liczba_atrybutow = 42;

    Tffinwentemisjartf();
    ~Tffinwentemisjartf() override;

    // The entry: shows the window for a list window of items (the item grid). One check box
    // per column the grid shows, in its display order, captioned with the placeholder of the
    // column's caption as the options hold it now.
    void pokaz(Tffinwentuniwer& okno);

    // The document a template gives with the grid's rows and columns of this moment; false
    // when it would be too large.
    bool tresc_dokumentu(const std::string& wzorzec, std::string& dokument);

    // ---- components ------------------------------------------------------------------------
    TLabel *Label4, *Label5, *Label7, *Label2, *Label1;
    TRadioGroup* RadioGroup1; // "Utwórz dokument RTF"
    TEdit* Edit1;             // the template name of "Inny dokument"
    TLabel* Label6;           // "$DANE$"
    TButton* Button3;         // "Wszystko"
    TButton* Button4;         // "Nic"
    TButton* Button1;         // "Utwórz dokument"
    TButton* Button2;         // "Zamknij"
    TBevel *Bevel1, *Bevel2, *Bevel3;

    // ---- state -----------------------------------------------------------------------------
    Tffinwentuniwer* okno_listy = nullptr;
    // Check box d belongs to attribute d.
    std::array<TCheckBox*, liczba_atrybutow> pola_wyboru{};
    std::array<double, liczba_atrybutow> sumy{};

    // ---- handlers --------------------------------------------------------------------------
    void Button1Click(TObject* Sender); // "Utwórz dokument"
    void RadioGroup1Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);

  private:
    // The Windows-1250 text of data cell (j, r) of the grid window.
    std::string tekst_komorki(int j, int r);
    void komunikat(const QString& tekst);
};

extern Tffinwentemisjartf* ffinwentemisjartf;
