// Tffinwentpozycja: the item grid, the register's main working window. One grid row per
// item of the collection, one column per attribute shown in the item view of the options.
// It opens locked ("Bez zmian"), filters its rows by the column filters and the row masks
// of its views, colours rows by the state of their items, and adds, copies and deletes
// items through the list window base. Its tekst_pozycji is the one describer of item
// cells, which the register, stocktaking and floating windows use too.
#pragma once
#include "listforms/finwentuniwer.h"
#include "model/filtr.h"
#include "model/uklad_etykiet.h"
#include "model/wektor.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TCheckBox;
class TPoz;
class TLabel;
class TMainMenu;
class TMenuItem;
class TPopupMenu;
class Tffinwentmikrookienko;

class Tffinwentpozycja : public Tffinwentuniwer {
  public:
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
    // view is off. Kept in step with the collection as items are added and deleted.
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
    void buduj_menu();
    // The masks of the views that are on, padded to one byte per item.
    void dopasuj_maski();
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
    static std::string* pole_tekstu(TPoz& p, int c);
    static double* pole_daty(TPoz& p, int c);
    // Writes a date into every selected row (the acquisition date moves the start too).
    void wpisz_date(int c, int x, double nowa);
    // The right click in the current cell does not open the pop-up menu.
    bool pozwol_menu_ = true;
};

extern Tffinwentpozycja* ffinwentpozycja;
