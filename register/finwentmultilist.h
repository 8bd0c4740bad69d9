// Tffinwentmultilist: the modal dialog in which the user picks dictionary entries for an
// item attribute, several for the list attributes ("Rodzaje", "Klucze własne") or one for
// the others. The chosen entries stand on the left, the entries not chosen on the right,
// narrowed by a search text that matches the start of an entry; entries move between the
// lists, the chosen ones are reordered by dragging, and new entries are added to the
// dictionary by the "Dodaj" buttons. Its bounds and both grids' layouts live in the data
// file.
#pragma once
#include "model/wektor.h"
#include "platform/ui/forms.h"

#include <QString>

namespace rtl {
class Stream;
}
class TButton;
class TCellEdi;
class TEdit;
class TLabel;
class TPanel;
class TShape;
class TSpeedButton;
class TStrItemy;
class TTekstOczka;

class Tffinwentmultilist : public TForm {
  public:
    Tffinwentmultilist();

    // ---- components ----------------------------------------------------------------------
    TPanel* Panel1;
    TShape* Shape1;
    TEdit* Memo1; // the one-line search text
    TLabel* Label1;
    TButton* Button4; // "Dodaj" to the chosen entries
    TButton* Button3; // "Dodaj" to the dictionary
    TSpeedButton* SpeedButton1;
    TCellEdi* CellEdi1; // chosen
    TCellEdi* CellEdi2; // not chosen
    TButton* Button1;   // "<<"
    TButton* Button2;   // ">>"

    // ---- state ---------------------------------------------------------------------------
    TIndeksy wybrane;                 // the chosen ids, in the user's order
    TWektor<TYPozIndeksu> niewybrane; // the ids shown as not chosen, sorted by text
    bool anulowano = false;
    bool wiele = false;
    TStrItemy* slownik = nullptr; // not owned

    // Several entries: the list is replaced by the chosen ids unless the dialog was
    // cancelled. `klawisz` is the key that started the edit (0 for a click) and comes back 0.
    bool wybierz_wiele(TStrItemy& slownik, TIndeksy& lista, int& klawisz, const QString& zacheta);
    // One entry: the id comes back as the first chosen id, 32000 when none was chosen or
    // the dialog was cancelled.
    bool wybierz_jeden(TStrItemy& slownik, unsigned short& indeks, int& klawisz, const QString& zacheta);

    // The state block of the data file: bounds, then both grids' layout blocks.
    void zapisz_stan(rtl::Stream& s);
    void odczytaj_stan(rtl::Stream& s);

    // ---- behaviour -----------------------------------------------------------------------
    void odswiez_listy();
    QString tekst_szukany() const;
    bool jest_w_slowniku() const;
    bool jest_wsrod_wybranych() const;
    // Some chosen entry matches the search text as the search matches (from the start, case
    // ignored).
    bool pasuje_do_wybranego(const std::string& szukany) const;

    // ---- handlers ------------------------------------------------------------------------
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void CellEdi1PrzeniesionoRow(TCellEdi* Sender, int z, int na);
    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormKeyPress(TObject* Sender, char& Key);

  private:
    // Runs the dialog for the starting key: "~" (or Delete) empties the choice without
    // showing anything, a letter or digit starts the search text.
    void pokaz_z_klawiszem(int& klawisz);
    // Enter: takes the entry equal to the search text, or else the not-chosen entry under
    // the cursor, among the chosen ones and closes accepted; with no search text it closes
    // with the choice as it stands. A search text that matches nothing keeps it open.
    void wez_znaleziony();
    // Puts an id among the chosen entries as "<<" does.
    void dolacz(unsigned short id);
    void opisz_wpis(const TIndeksy* lista1, const TWektor<TYPozIndeksu>* lista2, int y,
                    TTekstOczka& Ato) const;
    void ustaw_szukany(const QString& tekst);
    bool odswiezanie_ = false;
};

extern Tffinwentmultilist* ffinwentmultilist;
