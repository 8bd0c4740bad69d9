// Tffinwentuniwer: the window every list window of both programs derives from (the item
// grid, the dictionary editor, the depreciation table, the registers, stocktaking, the
// per-dictionary summaries and the catalogue window). It owns one TCellEdi grid, which
// holds no data, and two id lists: grid column -> attribute id and grid row -> record
// index. The derived window answers, through the virtual operations below, which columns
// and records exist, what each cell shows and how records are added, deleted and searched;
// the base builds, sorts and sizes the lists and carries the commands, keys and header
// events all lists share.
//
// A list lists records only among the first 50,000 of its collection (indexes 0..49,999);
// its grid shows at most 49,999 rows.
#pragma once
#include "components/CellEdi.h"
#include "listforms/haki_okien.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/forms.h"
#include "platform/ui/icons.h"

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace rtl {
class Stream;
}
struct TObslugaBloku;
class TPanel;
class TSpeedButton;
class TShape;
class TFiltrParser;
class TCheckBox;

// Records a list may list: indexes 0 .. maks_rekordow_listy - 1.
inline constexpr std::int32_t maks_rekordow_listy = 50000;

class Tffinwentuniwer : public TForm {
  public:
    explicit Tffinwentuniwer(TControl* owner = nullptr);
    ~Tffinwentuniwer() override;

    // ---- members ----------------------------------------------------------------------
    std::int32_t rodzaj_listy = -1;      // list kind (tabele), -1 none
    std::int32_t kolumna_sortu = 0;      // attribute id the rows are sorted by
    bool malejaco = false;               // sort descending
    std::vector<std::int32_t> kolumny;   // data column i -> attribute id
    std::vector<std::int32_t> wiersze;   // data row j -> record index
    bool do_przebudowy = true;           // rebuild the rows at the next header-click sort
    QString tytul_wydruku = "Orvan";     // title offered by the print dialog
    bool sortowanie_zablokowane = false; // header clicks do not sort; red marker

    // The viewer's build: add, add many, delete and Ctrl+S do nothing; set by the window
    // that derives (the catalogue window, the viewer's depreciation table).
    bool tylko_odczyt = false;
    // Windows that the commands open (count dialog, item card, print and appearance
    // dialogs, the yes/no question, the register's save); filled in by the program.
    THakiOkien haki;

    // ---- components ------------------------------------------------------------------
    TPanel* Panel1;
    TSpeedButton* SpeedButton1; // "Dodaj"
    TSpeedButton* SpeedButton2; // "Skasuj"
    TSpeedButton* SpeedButton3; // "Szukaj, filtruj, ukryj, ..."
    TSpeedButton* SpeedButton6; // "Karta przedmiotu"
    TSpeedButton* SpeedButton4; // "Drukuj"
    TSpeedButton* SpeedButton5; // "Koniec"
    TShape* Shape1;
    TShape* Shape2;
    TShape* Shape3;
    TShape* Shape4;
    TShape* Shape5;
    TCellEdi* CellEdi1;
    TColorDialog* ColorDialog1;

    // ---- the virtual contract, in slot order ------------------------------------------
    virtual void przed_odswiezeniem() {}
    virtual void po_odswiezeniu() {}
    // Appends a record (a copy of record zrodlo, or a new empty one for -1) and returns
    // the index the collection gave it; -1 when nothing was appended.
    virtual std::int32_t dodaj_rekord(std::int32_t zrodlo);
    // Deletes a record; true when it was deleted (the collection closed the gap).
    virtual bool usun_rekord(std::int32_t rekord);
    // True to have the list rebuilt, sorted and resized.
    virtual bool szukaj() { return true; }
    // The attribute id shown in visible column i; false past the last column.
    virtual bool podaj_kolumne(std::int32_t i, std::int32_t& id) = 0;
    // True when record i exists, with ukryty telling whether the filters hide it.
    virtual bool podaj_wiersz(std::int32_t i, bool& ukryty);
    // Describes data cell (x, y).
    virtual void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& Ato);
    // The floating cell window's operations.
    virtual bool moze_edytowac() { return false; }
    virtual std::string tekst_biezacy() { return {}; }
    virtual void filtruj_klawisz(char& /*klawisz*/) {}
    virtual bool zapisz_tekst(std::string& /*tekst*/) { return false; }

    // ---- list building -----------------------------------------------------------------
    void odswiez_liste(bool przebuduj, bool sortuj, bool rozmiar);
    int ile_kolumn() const { return static_cast<int>(kolumny.size()); }
    int ile_wierszy() const { return static_cast<int>(wiersze.size()); }
    // Unchecked: callers test the index against the counts first.
    std::int32_t kolumna(int i) const { return kolumny[static_cast<std::size_t>(i)]; }
    std::int32_t wiersz(int j) const { return wiersze[static_cast<std::size_t>(j)]; }
    // Less-than of two records by the sort parameters in TOgolne.
    static bool porownaj_wiersze(std::int32_t a, std::int32_t b);
    // Whether a list kind lists items (all items, the four registers, the catalogue,
    // stocktaking), so that its records are item indexes.
    static bool lista_pozycji(int rodzaj);
    // The one description of an item's cell in the item lists: the text of attribute c of
    // item r in the first sub-cell; the row colour by the options (the item's own colour
    // with own colours on, else fixed assets and then liquidated items in their colours,
    // else the colour given); photos aligned to the bottom. "....." for no item.
    static void opisz_pozycje(int c, int r, TTekstOczka& Ato);

    // ---- row upkeep after adding or deleting by hand ------------------------------------
    // Inserts a row for record `rekord`, just appended (or inserted) into the collection,
    // at min(pozycja, rows); ids at or above it move up one place.
    void wstaw_wiersz(int pozycja, std::int32_t rekord);
    // Removes a row; ids above its record move down one place.
    void usun_wiersz(int wiersz);
    // The first row whose item has the scanned number (TOgolne::kod_skanu), -1 for none.
    int szukaj_wiersza() const;

    // ---- window state block: bounds, then the grid's layout block -----------------------
    void odczytaj_stan(rtl::Stream& s);
    void zapisz_stan(rtl::Stream& s);
    // The reader and writer of this window's block, for the data file's block table.
    TObslugaBloku obsluga_bloku();

    // ---- handlers --------------------------------------------------------------------
    void CellEdi1TopInfo(TCellEdi* Sender, int poz, TTekstOczka& Ato);
    void CellEdi1GrafOczko(TCellEdi* Sender, int x, int y, int x0, int y0);
    void CellEdi1OczkoToClipboard(TCellEdi* Sender, int x, int y, std::string& txt, rtl::Stream* schowek);
    void CellEdi1LeftTopAkcja(TCellEdi* Sender, int Button, TShiftState Shift);
    void CellEdi1TopInfoAkcja(TCellEdi* Sender, int poz, int Button, TShiftState Shift);
    void SpeedButton1Click(TObject* Sender);
    void dodaj_wiele(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    // While the item card is shown it follows the cursor: refilled with the item of the
    // cursor row of an item list that has a card button. Run when the cursor changes row;
    // `otworz` shows the card also when it is hidden.
    void karta_za_kursorem(bool otworz = false);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);

    // Ctrl+S: saves the register and returns the save's real outcome (false when it
    // failed, was cancelled or no save is available).
    bool zapisz_rejestr();

    // ---- the tool panel ------------------------------------------------------------------
    // Shape1 shows whether a column filter text is set: red, else the panel's own colour
    // (it cannot be seen then).
    void pokaz_filtr(bool aktywny);
    // Gives the tool panel a colour (a window's lock shows in it): the hidden filter square
    // takes it too, and the panel repaints at once with everything on it.
    void ustaw_kolor_panelu(TColor kolor);

  protected:
    // Shared steps of the derived windows. The attribute id of visible column i of a list
    // kind's view; false past the last.
    static bool kolumna_widoku(int rodzaj, std::int32_t i, std::int32_t& id);
    // The filter dialog over this window's filter texts (one per visible column of kind
    // `rodzaj`); true when the list is to be rebuilt, sorted and resized.
    bool filtruj(int rodzaj, std::string* teksty, TFiltrParser* parsery);
    // A flat 28 x 28 button on the tool panel, with its hint and its action's picture.
    TSpeedButton* przycisk_panelu(int lewo, const char* podpowiedz, TToolIcon obraz);
    // The "Bez zmian" lock box of the windows that edit in place, ticked as they open.
    TCheckBox* pole_bez_zmian(int lewo);
    // The delete question: the hook, else the program's yes/no dialog; no answer is no.
    bool potwierdz(const std::string& pytanie);
    // Cuts a text from the floating cell window to what its cell keeps (utnij_do_zachowanego)
    // and, when it had to, says so; true when it cut.
    bool utnij_tekst_okienka(std::string& tekst, std::size_t najdluzszy);

  private:
    bool filtr_pokazany_ = false;
    void buduj_liste();
    void sortuj();
    void ustaw_rozmiar();
};
