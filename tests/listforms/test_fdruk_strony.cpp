// Paging of a grid for printing, without a window: strips, row pages, headers, a table
// continued on an open sheet and the page-count words.
#include "listforms/Fdruk_strony.h"

#include <gtest/gtest.h>

namespace {

// A printer at the screen's resolution (scale 1), 1000 x 1000 pixels, no margins:
// the title band is 37 pixels. Header column 50 wide, header row 20 high, data columns
// 300 wide and data rows 100 high unless a test changes them.
struct Siatka {
    std::vector<int> szer{50, 300, 300, 300, 300, 300};
    std::vector<int> wys = std::vector<int>(21, 100);
    Siatka() { wys[0] = 20; }
    TParametryStron parametry() const {
        TParametryStron p;
        p.szer_drukarki = 1000;
        p.wys_drukarki = 1000;
        p.dpi_drukarki_x = p.dpi_drukarki_y = p.dpi_ekranu_x = p.dpi_ekranu_y = 96;
        p.szer_podgladu = 400;
        p.wys_podgladu = 400;
        p.szerokosc_kolumny = [this](int c) { return szer[c]; };
        p.wysokosc_wiersza = [this](int r) { return wys[r]; };
        p.kolumna_do = static_cast<int>(szer.size()) - 1;
        p.wiersz_do = static_cast<int>(wys.size()) - 1;
        return p;
    }
};

TEST(FdrukStrony, MillimetresAtSixHundredDpi) {
    EXPECT_EQ(mm_na_piksele(10, 600), 236);
    TUkladStron u;
    Siatka s;
    TParametryStron p = s.parametry();
    p.dpi_drukarki_x = p.dpi_drukarki_y = 600;
    p.szer_drukarki = 4800;
    p.wys_drukarki = 6600;
    p.lewy_mm = p.gorny_mm = 10;
    u.IniStrony(p);
    EXPECT_EQ(u.margines_lewy, 236);
    EXPECT_EQ(u.margines_gorny, 236);
    EXPECT_EQ(u.pasek_tytulu, 236);
    EXPECT_DOUBLE_EQ(u.skala_x, 6.25);
    EXPECT_EQ(u.poczatek_pierwszej, 472);
}

TEST(FdrukStrony, StripsAndRowPages) {
    Siatka s;
    TUkladStron u;
    ASSERT_EQ(u.IniStrony(s.parametry()), 6);
    EXPECT_EQ(u.ile_pasow, 2);
    EXPECT_EQ(u.ile_stron_wierszy, 3);
    EXPECT_EQ(u.podzialy_kolumn, (std::vector<int>{1, 4, 6}));
    EXPECT_EQ(u.podzialy_wierszy, (std::vector<int>{1, 10, 19, 21}));

    struct {
        int strona, pas, sw, k0, k1, w0, w1, y0;
        bool lewe, gorne;
    } const oczekiwane[] = {
        {0, 0, 0, 1, 3, 1, 9, 37, true, true},     {1, 0, 1, 1, 3, 10, 18, 37, true, false},
        {2, 0, 2, 1, 3, 19, 20, 37, true, false},  {3, 1, 0, 4, 5, 1, 9, 37, false, true},
        {5, 1, 2, 4, 5, 19, 20, 37, false, false},
    };
    for (auto e : oczekiwane) {
        TOpisStrony o = u.OpisStrony(e.strona);
        EXPECT_EQ(o.pas, e.pas) << e.strona;
        EXPECT_EQ(o.strona_wierszy, e.sw) << e.strona;
        EXPECT_EQ(o.kolumna_od, e.k0) << e.strona;
        EXPECT_EQ(o.kolumna_do, e.k1) << e.strona;
        EXPECT_EQ(o.wiersz_od, e.w0) << e.strona;
        EXPECT_EQ(o.wiersz_do, e.w1) << e.strona;
        EXPECT_EQ(o.y0, e.y0) << e.strona;
        EXPECT_EQ(o.lewe_naglowki, e.lewe) << e.strona;
        EXPECT_EQ(o.gorne_naglowki, e.gorne) << e.strona;
    }
}

TEST(FdrukStrony, PageLayoutTitleAndHeaders) {
    Siatka s;
    TUkladStron u;
    u.IniStrony(s.parametry());
    TRozkladStrony r;
    ASSERT_TRUE(u.rozmiesc(0, "Tytul", false, 1, 1, 16, r));
    EXPECT_EQ(r.tytul, "Tytul");
    EXPECT_EQ(r.tytul_y, 37 - (16 + 37) / 2); // centred in the band above the table
    EXPECT_EQ(r.wiersze.front(), 0);          // the column labels on row page 0
    EXPECT_EQ(r.kolumny, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(r.lewe, (std::vector<int>{0, 50, 350, 650, 950}));
    EXPECT_EQ(r.gory.front(), 37);
    EXPECT_EQ(r.dol(), 37 + 20 + 9 * 100);

    ASSERT_TRUE(u.rozmiesc(3, "Tytul", false, 1, 1, 16, r));
    EXPECT_EQ(r.tytul, " [x=2 : y=1]");
    EXPECT_EQ(r.kolumny, (std::vector<int>{4, 5})); // no row labels after strip 0
    EXPECT_EQ(r.wiersze.front(), 0);
    ASSERT_TRUE(u.rozmiesc(4, "Tytul", true, 1, 1, 16, r));
    EXPECT_EQ(r.tytul, "Tytul");
    EXPECT_EQ(r.wiersze.front(), 10); // no column labels after row page 0

    // The preview scales everything by its own factor.
    ASSERT_TRUE(u.rozmiesc(0, "T", false, u.podglad_skala_x, u.podglad_skala_y, 6, r));
    EXPECT_EQ(r.lewe[1], 20);
    EXPECT_EQ(r.gory.front(), 14);

    EXPECT_FALSE(u.rozmiesc(6, "T", false, 1, 1, 16, r));
    EXPECT_FALSE(u.rozmiesc(-1, "T", false, 1, 1, 16, r));
}

TEST(FdrukStrony, WideColumnsAndHeaderChoices) {
    Siatka s;
    s.szer = {50, 1200, 300, 300};
    TUkladStron u;
    TParametryStron p = s.parametry();
    u.IniStrony(p);
    // A first column wider than the page: strip 0 holds no column of the range.
    EXPECT_EQ(u.podzialy_kolumn, (std::vector<int>{1, 1, 2, 4}));
    EXPECT_GT(u.OpisStrony(0).kolumna_od, u.OpisStrony(0).kolumna_do);

    // Without headers nothing is reserved for them.
    s.szer = {250, 400, 400};
    p = s.parametry();
    u.IniStrony(p);
    EXPECT_EQ(u.ile_pasow, 2);
    p.lewe_naglowki = false;
    p.gorne_naglowki = false;
    u.IniStrony(p);
    EXPECT_EQ(u.ile_pasow, 1);
    TRozkladStrony r;
    u.rozmiesc(0, "", false, 1, 1, 10, r);
    EXPECT_EQ(r.kolumny.front(), 1);
    EXPECT_EQ(r.wiersze.front(), 1);
}

TEST(FdrukStrony, FiftyThousandRowsKeepEveryPage) {
    const int n = 50000;
    TUkladStron u;
    TParametryStron p;
    p.szer_drukarki = 4800;
    p.wys_drukarki = 6600;
    p.dpi_drukarki_x = p.dpi_drukarki_y = 600;
    p.szerokosc_kolumny = [](int) { return 80; };
    p.wysokosc_wiersza = [](int) { return 28; };
    p.kolumna_do = 5;
    p.wiersz_do = n;
    const int strony = u.IniStrony(p);
    EXPECT_GT(strony, 500);
    EXPECT_EQ(u.ile_stron_wierszy, strony);
    // Every row is on exactly one page, in order.
    int nastepny = 1;
    for (int i = 0; i < strony; ++i) {
        TOpisStrony o = u.OpisStrony(i);
        EXPECT_EQ(o.wiersz_od, nastepny);
        EXPECT_GE(o.wiersz_do, o.wiersz_od);
        nastepny = o.wiersz_do + 1;
    }
    EXPECT_EQ(nastepny, n + 1);
    TRozkladStrony r;
    ASSERT_TRUE(u.rozmiesc(strony - 1, "T", false, 1, 1, 50, r));
    EXPECT_EQ(r.wiersze.back(), n);
    EXPECT_LE(r.dol(), 6600);
}

TEST(FdrukStrony, TableContinuedOnAnOpenSheet) {
    Siatka s;
    s.szer = {50, 300};
    s.wys = {20, 100, 100};
    TParametryStron p = s.parametry();
    TUkladStron u;

    // The first row fits below the used height: the title band follows it at once.
    p.uzyta_wysokosc = 500;
    u.IniStrony(p);
    EXPECT_FALSE(u.nowa_kartka);
    EXPECT_EQ(u.OpisStrony(0).y0, 537);
    EXPECT_TRUE(u.przed_rysowaniem(false));

    // It does not fit: a new sheet, the table at the top margin.
    p.uzyta_wysokosc = 950;
    u.IniStrony(p);
    EXPECT_TRUE(u.nowa_kartka);
    EXPECT_EQ(u.OpisStrony(0).y0, 37);
    EXPECT_FALSE(u.przed_rysowaniem(true)); // the preview leaves the signal
    EXPECT_TRUE(u.nowa_kartka);
    EXPECT_FALSE(u.przed_rysowaniem(false)); // the printer takes it
    EXPECT_TRUE(u.przed_rysowaniem(false));
}

TEST(FdrukStrony, PageCountWords) {
    struct {
        int n;
        const char* tekst;
    } const przypadki[] = {{0, "0 stron"},  {1, "1 strona"}, {2, "2 strony"},  {3, "3 strony"},
                           {4, "4 strony"}, {5, "5 stron"},  {12, "12 stron"}, {22, "22 stron"}};
    for (auto p : przypadki)
        EXPECT_EQ(liczba_stron_slownie(p.n), p.tekst);
}

} // namespace
