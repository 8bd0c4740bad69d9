// Tffinwentpozycja: the item grid, the register's main working window. One grid row per
// item of the collection, one column per attribute shown in the item view of the options.
// It opens locked ("Bez zmian"), filters its rows by the column filters and the row masks
// of its views, colours rows by the state of their items, and adds, copies and deletes
// items through the list window base. Its tekst_pozycji is the one describer of item
// cells, which the register, stocktaking and floating windows use too.
#pragma once
#include "listforms/finwentuniwer.h"
#include "model/aplikacja.h"
#include "model/filtr.h"
#include "model/slowniki.h"
#include "model/uklad_etykiet.h"
#include "model/wektor.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class TCheckBox;
class TPoz;
class TTekst;
class TPozycje;
class TLabel;
class TMainMenu;
class TMenuItem;
class TPopupMenu;
class Tffinwentmikrookienko;

class Tffinwentpozycja : public Tffinwentuniwer, public TSledzacyPozycje {
  public:
    // The three views, which exclude one another.
    enum class TWidokPozycji { do_amortyzacji, numery_inwentarzowe, numery_likwidacji };
    // What pasting a text did to one cell: nothing, a change, or the text was not taken.
    enum class TWklejenie { bez_zmian, zmiana, odrzucone };

    Tffinwentpozycja();
    ~Tffinwentpozycja() override;

    // ---- components besides the base's -------------------------------------------------
    TSpeedButton* SpeedButton7; // depreciation table of the current fixed asset
    TSpeedButton* SpeedButton8; // barcode labels of the shown items
    TCheckBox* CheckBox1;       // "Bez zmian"
    TLabel* Label2;             // "Skaner aktywny"
    TMainMenu* MainMenu1;
    TPopupMenu* PopupMenu1;
    // Main menu entries.
    TMenuItem* Zapiszwszystko1;
    TMenuItem* Drukuj1;
    TMenuItem* Zamknij1;
    TMenuItem* Dodajpozycje1;
    TMenuItem* Dodajwielepozycji1;
    TMenuItem* Usunpozycje1;
    TMenuItem* Wyszukajpozycje1;
    TMenuItem* Amortyzujbiecpozycj1;
    TMenuItem* Amortyzujzaznaczonepozycje1;
    TMenuItem* Pokapozycjektreteraznaleyamortyzowa1;
    TMenuItem* Pokazdublowanenumeryinwentarzowe1;
    TMenuItem* Pokazdublowanenumeryubytkw1;
    TMenuItem* Emisjadokumentw1;
    TMenuItem* Mikrookienkoedycyjne1;
    TMenuItem* Kartapozycji1;
    // Pop-up menu entries.
    TMenuItem* Dodajpozycje2;
    TMenuItem* Dodajwielepozycji2;
    TMenuItem* Usunpozycje2;
    TMenuItem* Kopiuj1;
    TMenuItem* Wklej1;
    TMenuItem* Wyszukaj1;
    TMenuItem* Amortyzujbiecpozycj2;
    TMenuItem* Amortyzujzaznaczonepozycje2;
    TMenuItem* Kartapozycjimienia1;
    TMenuItem* Zapisz2;
    TMenuItem* Drukuj2;
    TMenuItem* Zamknij2;

    // ---- state ----------------------------------------------------------------------------
    static constexpr int liczba_filtrow = 42;
    // Column filters by the position of the column among the visible columns.
    std::array<std::string, liczba_filtrow> filtry;
    std::array<TFiltrParser, liczba_filtrow> parsery;
    // The same, prepared by przed_odswiezeniem for the rows' pass (podaj_wiersz).
    std::vector<TFiltrKolumny> filtry_kolumn;
    // Row masks of the three views: one byte per item (1 = in the view); empty while the
    // view is off. Kept in step with the collection as items are added and deleted; a
    // record beyond a mask is not in its view.
    TUCharWektor maska_do_amortyzacji;
    TUCharWektor maska_numerow_inwentarzowych;
    TUCharWektor maska_numerow_likwidacji;
    // The floating cell window (not owned); null when the program has none.
    Tffinwentmikrookienko* mikrookienko = nullptr;
    // The field editor's state: the last inventory and liquidation numbers typed or given,
    // and whether the next mouse action in a cell is taken (the click that filled an empty
    // date does not also step it).
    std::int32_t ostatni_numer_inwentarzowy = 0;
    std::int32_t ostatni_numer_likwidacji = 0;
    bool mysz_aktywna = true;
    // The dictionary editor of a list kind (10 + dictionary code), which the field editor
    // opens; empty while the program has none. (The depreciation table of a record is the
    // base's hook, haki.pokaz_amortyzacje.)
    std::function<void(int rodzaj)> edytuj_slownik;
    // Closes the depreciation table when it is shown (its schedule may have been replaced).
    std::function<void()> zamknij_amortyzacje;
    // Brings the depreciation table's rows in line with its item's schedule as it now is.
    std::function<void()> odswiez_amortyzacje;
    // The label sheets: prints the labels of a list (caption and code each) under a title;
    // empty while the program has none.
    std::function<void(const std::string& tytul, const TListaEtykiet& etykiety)> drukuj_etykiety;

    // Opens the grid: every item, rebuilt, sorted and sized; `do_amortyzacji` switches the
    // view of the items due for depreciation on, where the program has that view.
    void pokaz_baze(bool do_amortyzacji);
    // Whether the program has the view of the items due for depreciation.
    bool ma_widok_do_amortyzacji() const;
    // Fills the description of the cell of attribute c of item r.
    void tekst_pozycji(int c, int r, TTekstOczka& cell);
    // Any column filter text set, or any view on.
    bool filtr_aktywny() const;
    // The register in memory was replaced ("Nowy", reading a file): the views, whose masks
    // describe the old items, are switched off.
    void nowe_dane();
    // Binds the grid to the program's other windows; runs when all of them exist.
    void polacz_okna();

    // ---- views, scanner and commands (finwentpozycja_widoki.cpp) --------------------------
    TMenuItem* pozycja_widoku(TWidokPozycji w) const;
    TUCharWektor& maska_widoku(TWidokPozycji w);
    // Runs after the view's entry was ticked or unticked: fills or empties its mask,
    // switches the other views off or makes them available again, and rebuilds the list.
    void przelacz_widok(TWidokPozycji w);
    // Fills the mask of view w (one byte per item) from the records `rekordy`, the rows
    // the view is taken from: the due ones, or those whose number another of them has
    // (one sort of the numbers' keys).
    void wypelnij_maske(TWidokPozycji w, const std::vector<std::int32_t>& rekordy);
    void Pokapozycjektreteraznaleyamortyzowa1Click(TObject* Sender);
    void Pokazdublowanenumeryinwentarzowe1Click(TObject* Sender);
    void Pokazdublowanenumeryubytkw1Click(TObject* Sender);
    // Replans the schedule of every selected fixed asset from its current instalment.
    void Amortyzujzaznaczonepozycje1Click(TObject* Sender);
    // The labels of the shown items, in display order: caption "Nazwa", code "$" followed
    // by the inventory number; none for an item without a number. With the option to print
    // more labels for a quantity above 1 and "Ilość" shown, as many as the whole quantity,
    // at most maks_etykiet_pozycji; `obcieta` tells whether an item was cut to that.
    static constexpr int maks_etykiet_pozycji = 1000;
    TListaEtykiet lista_etykiet(bool& obcieta);
    // "Drukuj kody kreskowe dla widocznych zasobów": the label list to the label sheets.
    void SpeedButton8Click(TObject* Sender);
    // With the scanner option: a code "$" + number moves the cursor to the first shown row
    // of the item with that inventory number; other keys go on to the base.
    void FormKeyPress(TObject* Sender, char& Key);

    // ---- the collection's changes --------------------------------------------------------
    void pozycja_usunieta(int indeks) override;
    // Items deleted by another window: the mask bytes close up in one pass and the rows,
    // whose records moved, are rebuilt (at once when the grid is shown).
    void pozycje_usuniete(const std::vector<int>& indeksy) override;
    // A merged register's items: the view that is on is taken again over the rows the
    // column filters let through, the new ones among them.
    void pozycje_dopisane(int od) override;
    void pozycje_zastapione() override;

    // ---- pasting (finwentpozycja_wklejanie.cpp) ---------------------------------------------
    // One pasted cell, from the grid: data column x, row y.
    void CellEdi1ClipboardToOczko(TCellEdi* Sender, int x, int y, std::string& txt, rtl::Stream* schowek);
    // "Wklej" (Ctrl+V, Shift+Insert): the clipboard's text from the cursor cell on, then
    // the change flag, the repaint and the message about the cells not taken.
    void Wklej1Click(TObject* Sender);
    // Converts a text pasted into data cell (x, y) into the attribute of its column for
    // the item of its row. Outside a paste it is a paste of one cell.
    TWklejenie wklej_komorke(int x, int y, const std::string& tekst);

    // ---- the list contract ---------------------------------------------------------------
    void przed_odswiezeniem() override;
    void po_odswiezeniu() override;
    std::int32_t dodaj_rekord(std::int32_t zrodlo) override;
    bool usun_rekord(std::int32_t rekord) override;
    bool szukaj() override;
    bool podaj_kolumne(std::int32_t i, std::int32_t& id) override;
    bool podaj_wiersz(std::int32_t i, bool& ukryty) override;
    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& Ato) override;
    // The floating cell window's operations (finwentpozycja_mikro.cpp).
    bool moze_edytowac() override;
    std::string tekst_biezacy() override;
    void filtruj_klawisz(char& klawisz) override;
    bool zapisz_tekst(std::string& tekst) override;

    // ---- handlers ------------------------------------------------------------------------
    void CheckBox1Click(TObject* Sender);
    void CellEdi1ZmianaKomorki(TCellEdi* Sender, int oldx, int oldy);
    void Shape2MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Mikrookienkoedycyjne1Click(TObject* Sender);
    // The depreciation table of the cursor item, when it is a fixed asset.
    void Amortyzujbiecpozycj1Click(TObject* Sender);
    void Zapiszwszystko1Click(TObject* Sender);
    void Kopiuj1Click(TObject* Sender);
    // The field editor (finwentpozycja_edycja.cpp): a key typed into the cursor cell or a
    // click on it, then, for the same click, its position inside the cell.
    void CellEdi1AkcjaEdit(TCellEdi* Sender, int x, int y, WORD& Key, int Button);
    void CellEdi1MyszWOczkuAkcja(TCellEdi* Sender, int x, int y, int xm, int ym, int Button);
    // While the spreadsheet help is open: no header sorting and no search.
    void zablokuj_szukanie(bool zablokuj);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormClose(TObject* Sender, TCloseAction& Action);

  private:
    // One paste: the dictionaries' indexes, built once, and what the cells gave.
    struct TSesjaWklejania {
        std::array<std::unique_ptr<TIndeksWpisow>, liczba_slownikow> indeksy;
        int odrzucone = 0;
        int uciete = 0; // texts cut to what their attribute keeps
        bool zmieniono = false;
        // Rate increases pasted into items not (yet) of the degressive type.
        std::unordered_map<const TPoz*, double> podwyzszenia;
    };
    std::unique_ptr<TSesjaWklejania> wklejanie_;
    TWklejenie wklej_do_pozycji(TPoz& p, int c, const std::string& t);
    TIndeksWpisow& indeks_slownika(int kod);
    void zakoncz_wklejanie();

    void buduj_menu();
    // The masks of the views that are on, padded to one byte per item.
    void dopasuj_maski();
    // Prepares the column filters for a pass over the items; w_filtrach: whether record r
    // passes them.
    void przygotuj_filtry();
    bool w_filtrach(const TPozycje& p, std::int32_t r) const;
    // Prepared with the filters: the positions of those with a text, and whether the
    // inventory and liquidation number columns are shown (a duplicate view hides rows
    // only while its number column is shown).
    std::vector<std::size_t> czynne_filtry_;
    bool widac_numer_inw_ = false, widac_numer_lik_ = false;
    // Enables an entry or button only when the command behind it is part of the program.
    static void wlacz(TMenuItem* m, bool e);
    void wlacz_dodawanie(bool e);
    void wlacz_amortyzacje(bool e);
    void wlacz_karte();
    void odswiez_mikrookienko();
    // The attribute of the cursor column; -1 when the cursor lies outside the shown cells.
    int atrybut_kursora() const;
    // The item of a shown row; null for a row that is not shown or lies past the collection.
    TPoz* pozycja_wiersza(int y);

    // ---- the field editor's steps (finwentpozycja_edycja.cpp) -----------------------------
    // Calls f(item, row) for every selected shown row in the grid's row-wise walk until f
    // returns false.
    template <class F> void dla_zaznaczonych(F f);
    bool edytuj_kolumne(int c, int x, int y, TPoz& kursor, int& klawisz, int Button);
    bool edytuj_numer(int c, int x, int y, TPoz& kursor, int& klawisz, int Button);
    bool edytuj_ilosc(int x, int y, TPoz& kursor, int& klawisz, int Button);
    bool edytuj_slownik_pozycji(int c, TPoz& kursor, int& klawisz, int Button);
    bool edytuj_date_pozycji(int c, int x, TPoz& kursor, int& klawisz, int Button);
    // Offers a quantity to every selected row through the quantity dialog (without it the
    // quantity is stored and the value recomputed), until a partial liquidation adds an
    // item; true when any row took it.
    bool wpisz_ilosc(double v);
    // The text and date attributes of an item; null for any other attribute.
    static TTekst* pole_tekstu(TPoz& p, int c);
    static double* pole_daty(TPoz& p, int c);
    // Writes a date into every selected row (the acquisition date moves the start too).
    void wpisz_date(int c, int x, double nowa);
    // The right click in the current cell does not open the pop-up menu.
    bool pozwol_menu_ = true;
};

extern Tffinwentpozycja* ffinwentpozycja;
