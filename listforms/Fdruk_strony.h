// Paging of a grid for printing: how a grid is cut into column strips and row pages for a
// printer and the print dialog's settings, what one page holds, and where its title, rows
// and columns go on a canvas. Qt-free: the grid is seen through its sizes only.
#pragma once
#include <functional>
#include <string>
#include <vector>

// What paging needs to know about the printer, the preview, the settings and the grid.
struct TParametryStron {
    int szer_drukarki = 0, wys_drukarki = 0;        // printable width and height, printer pixels
    int dpi_drukarki_x = 600, dpi_drukarki_y = 600; // printer resolution
    int dpi_ekranu_x = 96, dpi_ekranu_y = 96;       // resolution of the grid's screen canvas
    int szer_podgladu = 0, wys_podgladu = 0;        // the preview's size in its pixels
    int uzyta_wysokosc = 0; // height already used on the open sheet (0: a fresh sheet)
    float zoom = 1.0f;      // 1.0 = 100 %
    int lewy_mm = 0, prawy_mm = 0, gorny_mm = 0, dolny_mm = 0;
    bool lewe_naglowki = true, gorne_naglowki = true;
    int tryb_kolorow = 0;
    // The grid: screen sizes of grid columns and rows (header column and row are number 0),
    // the fixed columns and rows and the range printed (grid coordinates, inclusive).
    std::function<int(int)> szerokosc_kolumny, wysokosc_wiersza;
    int fixed_cols = 1, fixed_rows = 1;
    int kolumna_od = 1, kolumna_do = 1, wiersz_od = 1, wiersz_do = 1;
};

struct TOpisStrony {
    int pas = 0, strona_wierszy = 0;    // column strip and row page
    int kolumna_od = 0, kolumna_do = 0; // grid columns of the page, inclusive (may be empty)
    int wiersz_od = 0, wiersz_do = 0;   // grid rows of the page, inclusive
    int x0 = 0, y0 = 0;                 // origin of the table, printer pixels
    bool lewe_naglowki = false, gorne_naglowki = false;
};

// Where the parts of one page go on a canvas (in the canvas's pixels).
struct TRozkladStrony {
    TOpisStrony opis;
    std::string tytul; // the title line of this page
    int tytul_x = 0, tytul_y = 0;
    std::vector<int> wiersze; // grid rows drawn, top to bottom (the fixed ones first)
    std::vector<int> gory;    // top of each of them, and after the last its bottom
    std::vector<int> kolumny; // grid columns drawn, left to right
    std::vector<int> lewe;    // left of each of them, and after the last its right edge
    int dol() const { return gory.empty() ? 0 : gory.back(); }
};

// Millimetres as printer pixels at the given resolution.
int mm_na_piksele(int mm, int dpi);

// The page layout of one grid, set by IniStrony.
class TUkladStron {
  public:
    // Cuts the grid into pages; returns the number of pages (strips times row pages).
    // The break lists grow with the table, so any number of strips and row pages is kept.
    int IniStrony(const TParametryStron& p);
    int ile_stron() const { return ile_pasow * ile_stron_wierszy; }
    // What page `strona` (0-based, row pages first) holds; the page must exist.
    TOpisStrony OpisStrony(int strona) const;

    // The step before drawing a page: false when the page must not be drawn now because the
    // table starts on a new sheet (the signal is cleared unless this is the preview).
    bool przed_rysowaniem(bool podglad);
    // Lays out page `strona` on a canvas whose scales against printer pixels are skala_x,
    // skala_y (1 on the printer); wys_tytulu is the canvas height of the title text.
    // False for a page outside the table.
    bool rozmiesc(int strona, const std::string& tytul, bool powtarzaj_tytul, double skala_x, double skala_y,
                  int wys_tytulu, TRozkladStrony& r) const;

    float zoom = 1.0f;
    double skala_x = 1, skala_y = 1;                 // printer pixels per screen pixel, zoom in
    double podglad_skala_x = 1, podglad_skala_y = 1; // preview pixels per printer pixel
    double podglad_skala_czcionki = 1;
    bool lewe_naglowki = true, gorne_naglowki = true;
    int margines_lewy = 0, margines_gorny = 0, pasek_tytulu = 0, poczatek_pierwszej = 0;
    bool nowa_kartka = false;
    int tryb_kolorow = 0;
    std::vector<int> podzialy_kolumn{1}, podzialy_wierszy{1};
    int ile_pasow = 1, ile_stron_wierszy = 1;

  private:
    std::function<int(int)> szerokosc_, wysokosc_;
    int fixed_cols_ = 1, fixed_rows_ = 1;
};

// The page count with its noun: "1 strona", "3 strony", "5 stron".
std::string liczba_stron_slownie(int n);
