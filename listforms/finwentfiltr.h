// Tffinwentfiltr: the filter dialog of the list windows. The user types one filter text per
// visible column of a list and chooses how the texts match ("Jak szukać?"); "Zastosuj"
// applies them to the list below while the dialog stays open, and closing it other than by
// cancelling writes the texts back. The match mode is one for the whole program: every
// row filter reads it through tryb_szukania().
#pragma once
#include "platform/ui/forms.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rtl {
class Stream;
}
class TEdit;
class TFiltrParser;
class TRadioGroup;
class Tffinwentuniwer;

class Tffinwentfiltr : public TForm {
  public:
    explicit Tffinwentfiltr(TControl* owner = nullptr);
    ~Tffinwentfiltr() override;

    // Shows the dialog for a list of kind `rodzaj`; teksty and parsery are the list's arrays
    // (one place per visible column). True when it was closed other than by cancelling:
    // the arrays then hold the edits' contents. False when cancelled or when the kind has no
    // visible column (nothing is shown then).
    bool pokaz(std::int32_t rodzaj, std::string* teksty, TFiltrParser* parsery, Tffinwentuniwer* lista,
               bool sortuj_po_zastosowaniu);

    // The match mode of every row filter: 0 anywhere, 1 at the start, 2 the whole cell.
    int tryb() const;

    // The dialog's bounds in the data file (16 bytes).
    void odczytaj_stan(rtl::Stream& s);
    void zapisz_stan(rtl::Stream& s);

    // The viewer's build: no scanner capture ("$" is an ordinary character); the dialog
    // keeps no state in any file.
    bool tylko_odczyt = false;

    bool anulowano = false;
    bool sortuj_po_zastosowaniu = true;
    std::int32_t rodzaj = 0;
    std::int32_t ile_pol = 0;
    std::int32_t wszystkich = 0;
    std::string* teksty = nullptr;
    TFiltrParser* parsery = nullptr;
    Tffinwentuniwer* lista = nullptr;
    std::vector<TLabel*> etykiety;
    std::vector<TEdit*> pola;

    TLabel *Label3, *Label4, *Label1;
    TRadioGroup* RadioGroup1;
    TButton *Button1, *Button2, *Button3, *Button4; // "OK", "Anuluj", "Czyść", "Zastosuj"

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);

    void wpisz_filtry();
    void przepisz_filtry();
    void odswiez_liczniki();

  private:
    void usun_pola();
};

// The program's filter dialog, for the row filters of every list (null before it exists).
Tffinwentfiltr* filtr_list();
// Its match mode; 0 ("Gdziekolwiek") while there is no dialog.
int tryb_szukania();
