/*
 * Cuts a grid into column strips and row pages for printing and places one page's parts on a
 * canvas. IniStrony copies the settings and the grid's size callbacks into TUkladStron, turns
 * margins into printer pixels, derives the screen-to-printer and printer-to-preview scales, and
 * builds the break lists. OpisStrony and rozmiesc read those lists, so IniStrony must run first.
 * When a table continues on a used sheet and its first row does not fit, nowa_kartka is set, and
 * przed_rysowaniem reports it once to printing.
 */
#include "listforms/Fdruk_strony.h"

namespace {

// Inches in a millimetre, so mm * dpi * this gives pixels.
constexpr double cal_w_mm = 0.0393700787;
constexpr int pasek_tytulu_mm = 10;

// Cuts the columns (or rows) od..do into strips (or row pages): the running position starts
// at `poz` and grows by each one's size; the one that carries it past `granica` starts the
// next strip, whose position restarts at its size + `poczatek` + 1. The list starts with
// `od` and ends with do + 1.
std::vector<int> podzialy(int od, int do_, int poz, int granica, int poczatek,
                          const std::function<int(int)>& rozmiar) {
    // Example: od=1, do=3, poz=100, granica=250, each size 80, poczatek=50: i=1 gives 180; i=2
    // gives 260 > 250, so 2 is pushed and poz becomes 131; i=3 gives 211; the result is {1,2,4},
    // which means strips 1..1 and 2..3. A first item that overflows on its own pushes od twice,
    // giving an empty strip.
    std::vector<int> wynik{od};
    for (int i = od; i <= do_; ++i) {
        poz += rozmiar(i);
        if (poz > granica) {
            wynik.push_back(i);
            poz = rozmiar(i) + poczatek + 1;
        }
    }
    wynik.push_back(do_ + 1);
    return wynik;
}

} // namespace

int mm_na_piksele(int mm, int dpi) {
    // Truncates toward zero: 10 mm at 600 dpi is 236.2, so 236.
    return static_cast<int>(mm * dpi * cal_w_mm);
}

int TUkladStron::IniStrony(const TParametryStron& p) {
    zoom = p.zoom;
    lewe_naglowki = p.lewe_naglowki;
    gorne_naglowki = p.gorne_naglowki;
    tryb_kolorow = p.tryb_kolorow;
    szerokosc_ = p.szerokosc_kolumny;
    wysokosc_ = p.wysokosc_wiersza;
    fixed_cols_ = p.fixed_cols;
    fixed_rows_ = p.fixed_rows;
    const int W = p.szer_drukarki, H = p.wys_drukarki;

    margines_lewy = mm_na_piksele(p.lewy_mm, p.dpi_drukarki_x);
    const int prawy = mm_na_piksele(p.prawy_mm, p.dpi_drukarki_x);
    margines_gorny = mm_na_piksele(p.gorny_mm, p.dpi_drukarki_y);
    const int dolny = mm_na_piksele(p.dolny_mm, p.dpi_drukarki_y);
    pasek_tytulu = mm_na_piksele(pasek_tytulu_mm, p.dpi_drukarki_y);
    // Example: a 600 dpi printer, a 96 dpi screen and zoom 1.0 give 6.25 printer pixels per screen
    // pixel.
    skala_x = p.dpi_drukarki_x * static_cast<double>(zoom) / p.dpi_ekranu_x;
    skala_y = p.dpi_drukarki_y * static_cast<double>(zoom) / p.dpi_ekranu_y;
    // A zero printer size would divide by zero, so the scale falls back to 1.
    podglad_skala_x = W > 0 ? static_cast<double>(p.szer_podgladu) / W : 1;
    podglad_skala_y = H > 0 ? static_cast<double>(p.wys_podgladu) / H : 1;
    podglad_skala_czcionki =
        W > 0 ? static_cast<double>(p.szer_podgladu) * p.dpi_drukarki_x / (p.dpi_ekranu_x * W) : 1;
    nowa_kartka = false;

    auto szer = [&](int c) { return static_cast<int>(szerokosc_(c) * skala_x); };
    auto wys = [&](int r) { return static_cast<int>(wysokosc_(r) * skala_y); };

    // Only the first strip carries the left header columns, so later strips restart at the bare
    // left margin.
    int x = margines_lewy;
    if (lewe_naglowki)
        for (int c = 0; c < fixed_cols_; ++c)
            x += szer(c);
    podzialy_kolumn = podzialy(p.kolumna_od, p.kolumna_do, x, W - prawy, margines_lewy, szer);

    int y;
    if (p.uzyta_wysokosc == 0) {
        y = pasek_tytulu + margines_gorny;
    } else {
        y = p.uzyta_wysokosc + pasek_tytulu;
        // The first row drawn is header row 0 when top headers are on and fixed rows exist. If
        // that row does not fit below the used height plus the title band, the table starts at the
        // top of a new sheet.
        const int pierwszy = gorne_naglowki && fixed_rows_ > 0 ? 0 : p.wiersz_od;
        if (y + wys(pierwszy) > H - dolny) {
            nowa_kartka = true;
            y = pasek_tytulu + margines_gorny;
        }
    }
    poczatek_pierwszej = y;

    if (gorne_naglowki)
        for (int r = 0; r < fixed_rows_; ++r)
            y += wys(r);
    // Later row pages carry no top headers and restart below the top margin and the title band.
    podzialy_wierszy = podzialy(p.wiersz_od, p.wiersz_do, y, H - dolny, pasek_tytulu + margines_gorny, wys);

    // Each list holds the start of every piece plus the end sentinel, so the count is the size
    // minus one.
    ile_pasow = static_cast<int>(podzialy_kolumn.size()) - 1;
    ile_stron_wierszy = static_cast<int>(podzialy_wierszy.size()) - 1;
    return ile_stron();
}

TOpisStrony TUkladStron::OpisStrony(int strona) const {
    TOpisStrony o;
    // Row pages run fastest. Example: with 3 row pages, page 4 is strip 1, row page 1.
    o.pas = strona / ile_stron_wierszy;
    o.strona_wierszy = strona % ile_stron_wierszy;
    o.kolumna_od = podzialy_kolumn[o.pas];
    o.kolumna_do = podzialy_kolumn[o.pas + 1] - 1;
    o.wiersz_od = podzialy_wierszy[o.strona_wierszy];
    o.wiersz_do = podzialy_wierszy[o.strona_wierszy + 1] - 1;
    o.x0 = margines_lewy;
    // Only the first row page may start lower, below a table already on the sheet.
    o.y0 = o.strona_wierszy == 0 ? poczatek_pierwszej : margines_gorny + pasek_tytulu;
    o.lewe_naglowki = lewe_naglowki && o.pas == 0;
    o.gorne_naglowki = gorne_naglowki && o.strona_wierszy == 0;
    return o;
}

bool TUkladStron::przed_rysowaniem(bool podglad) {
    if (!nowa_kartka) return true;
    // The preview keeps the flag so that every redraw shows the blank sheet. Printing clears it,
    // so the next call draws.
    if (!podglad) nowa_kartka = false;
    return false;
}

bool TUkladStron::rozmiesc(int strona, const std::string& tytul, bool powtarzaj_tytul, double sx, double sy,
                           int wys_tytulu, TRozkladStrony& r) const {
    // Empty callbacks mean IniStrony has not run.
    if (strona < 0 || strona >= ile_stron() || !szerokosc_ || !wysokosc_) return false;
    r = {};
    r.opis = OpisStrony(strona);
    const TOpisStrony& o = r.opis;
    // Example: strip 2, row page 3 without a repeated title gives " [x=2 : y=3]".
    r.tytul = strona == 0 || powtarzaj_tytul
                  ? tytul
                  : " [x=" + std::to_string(o.pas + 1) + " : y=" + std::to_string(o.strona_wierszy + 1) + "]";
    r.tytul_x = static_cast<int>(o.x0 * sx);
    // Centres the text vertically in the band above the table. Example: y0=300, sy=1, band 236,
    // text 50 gives 300 - 143 = 157.
    r.tytul_y = static_cast<int>(o.y0 * sy) - (wys_tytulu + static_cast<int>(pasek_tytulu * sy)) / 2;

    if (o.gorne_naglowki)
        for (int w = 0; w < fixed_rows_; ++w)
            r.wiersze.push_back(w);
    for (int w = o.wiersz_od; w <= o.wiersz_do; ++w)
        r.wiersze.push_back(w);
    // Each edge adds the scaled size to the previous truncated edge, so gory ends with one more
    // entry than wiersze.
    int y = static_cast<int>(o.y0 * sy);
    r.gory.push_back(y);
    for (int w : r.wiersze)
        r.gory.push_back(y = static_cast<int>(wysokosc_(w) * skala_y * sy) + y);

    if (o.lewe_naglowki)
        for (int k = 0; k < fixed_cols_; ++k)
            r.kolumny.push_back(k);
    for (int k = o.kolumna_od; k <= o.kolumna_do; ++k)
        r.kolumny.push_back(k);
    int x = static_cast<int>(o.x0 * sx);
    r.lewe.push_back(x);
    for (int k : r.kolumny)
        r.lewe.push_back(x = static_cast<int>(szerokosc_(k) * skala_x * sx) + x);
    return true;
}

std::string liczba_stron_slownie(int n) {
    // Only n from 2 to 4 takes " strony". 0, and every n above 4, takes " stron".
    const char* rzeczownik = n == 1 ? " strona" : (n >= 2 && n <= 4 ? " strony" : " stron");
    return std::to_string(n) + rzeczownik;
}
