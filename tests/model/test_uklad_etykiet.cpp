// Label sheets without a window: pages and labels per page, the count text, the margins in
// pixels at 96, 300 and 600 dpi, the preview's measures, margins cut to the page, and the
// fit of a code inside its label.
#include "model/uklad_etykiet.h"

#include <gtest/gtest.h>

namespace {

// A4 as a printer gives it, whole, at a resolution.
TStronaDrukarki a4(int dpi) {
    return {mm_na_piksele(dpi, 210), mm_na_piksele(dpi, 297), dpi, dpi};
}

} // namespace

TEST(UkladEtykiet, CountTextFollowsTheNumbers) {
    const struct {
        int strony, etykiety;
        const char* tekst;
    } przypadki[] = {
        {1, 45, "1 strona, 45 etykiet."},  {2, 61, "2 strony, 61 etykiet."},
        {1, 0, "1 strona, 0 etykiet."},    {1, 1, "1 strona, 1 etykieta."},
        {1, 2, "1 strona, 2 etykiety."},   {1, 4, "1 strona, 4 etykiety."},
        {4, 5, "4 strony, 5 etykiet."},    {22, 22, "22 stron, 22 etykiet."},
        {5, 250, "5 stron, 250 etykiet."}, {12, 12, "12 stron, 12 etykiet."},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(opis_stron(p.strony, p.etykiety), p.tekst);
}

TEST(UkladEtykiet, PagesHoldTheirLabelsRowByRow) {
    TUstawieniaArkusza u; // 3 columns, 20 rows
    const TStronaDrukarki s = a4(600);
    EXPECT_EQ(uloz_etykiety(u, s, 45).ile_stron, 1);
    EXPECT_EQ(uloz_etykiety(u, s, 60).ile_stron, 1);
    EXPECT_EQ(uloz_etykiety(u, s, 0).ile_stron, 1);
    const TUkladArkusza w = uloz_etykiety(u, s, 61);
    EXPECT_EQ(w.ile_stron, 2);
    EXPECT_EQ(w.pierwsza(1), 0);
    EXPECT_EQ(w.koniec(1), 60);
    EXPECT_EQ(w.pierwsza(2), 60);
    EXPECT_EQ(w.koniec(2), 61);
    EXPECT_EQ(w.pierwsza(3), w.koniec(3)); // past the last page: nothing
    // Label 60 is the top left one of page 2; label 4 is in row 1, column 1.
    EXPECT_EQ(w.miejsce(60 - w.pierwsza(2)), (TMiejsceEtykiety{0, 0}));
    EXPECT_EQ(w.miejsce(4), (TMiejsceEtykiety{w.szerokosc_etykiety, w.wysokosc_etykiety}));
    u.kolumny = u.wiersze = 1;
    EXPECT_EQ(uloz_etykiety(u, s, 22).ile_stron, 22);
}

TEST(UkladEtykiet, GeometryAtThreeResolutions) {
    // 10 mm left, 5 mm right, 15 mm top, 20 mm bottom, 3 × 20 normal labels on A4.
    const struct {
        int dpi;
        int strona_w, strona_h, lewy, prawy, gorny, dolny, w, h, wciecie;
    } przypadki[] = {
        {96, 793, 1122, 37, 18, 56, 75, (793 - 37 - 18 - 1) / 3, (1122 - 56 - 75 - 1) / 20, 0},
        {300, 2480, 3507, 118, 59, 177, 236, (2480 - 118 - 59 - 1) / 3, (3507 - 177 - 236 - 1) / 20, 2},
        {600, 4960, 7015, 236, 118, 354, 472, (4960 - 236 - 118 - 1) / 3, (7015 - 354 - 472 - 1) / 20, 5},
    };
    for (const auto& p : przypadki) {
        TUstawieniaArkusza u;
        u.lewy_mm = 10;
        u.prawy_mm = 5;
        u.gorny_mm = 15;
        u.dolny_mm = 20;
        const TUkladArkusza w = uloz_etykiety(u, a4(p.dpi), 61);
        EXPECT_EQ(w.szerokosc_strony, p.strona_w) << p.dpi;
        EXPECT_EQ(w.wysokosc_strony, p.strona_h) << p.dpi;
        EXPECT_EQ(w.margines_lewy, p.lewy) << p.dpi;
        EXPECT_EQ(w.margines_prawy, p.prawy) << p.dpi;
        EXPECT_EQ(w.margines_gorny, p.gorny) << p.dpi;
        EXPECT_EQ(w.margines_dolny, p.dolny) << p.dpi;
        EXPECT_EQ(w.szerokosc_etykiety, p.w) << p.dpi;
        EXPECT_EQ(w.wysokosc_etykiety, p.h) << p.dpi;
        EXPECT_EQ(w.wciecie, p.wciecie) << p.dpi;
        // The last label of a full page ends inside the printable area, above the margins.
        const TMiejsceEtykiety m = w.miejsce(59);
        EXPECT_LE(m.x + w.szerokosc_etykiety, p.strona_w - p.prawy - 1) << p.dpi;
        EXPECT_LE(m.y + w.wysokosc_etykiety, p.strona_h - p.dolny - 1) << p.dpi;
    }
    const TMiaryKodu m[] = {miary_kodu(TRozmiarEtykiety::mniejsza), miary_kodu(TRozmiarEtykiety::normalna),
                            miary_kodu(TRozmiarEtykiety::wieksza)};
    EXPECT_EQ(m[0].znak_mm * 10 + m[0].kreska_mm, 47);
    EXPECT_EQ(m[1].znak_mm * 10 + m[1].kreska_mm, 58);
    EXPECT_EQ(m[2].znak_mm * 10 + m[2].kreska_mm, 69);
}

TEST(UkladEtykiet, PreviewIsTwoHundredPixelsAlongTheLongerSide) {
    TUstawieniaArkusza u;
    u.lewy_mm = 10;
    u.gorny_mm = 20;
    TPodglad p = podglad_strony(uloz_etykiety(u, {4960, 7016, 600, 600}, 1));
    EXPECT_EQ(p.szerokosc, 200);
    EXPECT_EQ(p.wysokosc, 282);
    EXPECT_EQ(p.lewy, 200 * 236 / 4960);
    EXPECT_EQ(p.gorny, 282 * 472 / 7016);
    EXPECT_EQ(p.prawy, 0);
    p = podglad_strony(uloz_etykiety(u, {7016, 4960, 600, 600}, 1));
    EXPECT_EQ(p.szerokosc, 282);
    EXPECT_EQ(p.wysokosc, 200);
    EXPECT_EQ(p.szerokosc_komorki(3), (282 - p.lewy - 1) / 3);
}

TEST(UkladEtykiet, NoPageDividesByNothing) {
    // A printer that tells no page size: an empty square preview, one-pixel labels.
    TUstawieniaArkusza u;
    u.lewy_mm = u.prawy_mm = 200;
    const TUkladArkusza w = uloz_etykiety(u, {0, 0, 0, 0}, 10);
    EXPECT_EQ(w.szerokosc_etykiety, 1);
    EXPECT_EQ(w.wysokosc_etykiety, 1);
    EXPECT_EQ(w.margines_lewy + w.margines_prawy, 0);
    const TPodglad p = podglad_strony(w);
    EXPECT_EQ(p.szerokosc, 200);
    EXPECT_EQ(p.wysokosc, 200);
    EXPECT_GE(p.szerokosc_komorki(50), 1);
}

TEST(UkladEtykiet, MarginsAreCutSoThatEveryLabelKeepsItsRoom) {
    for (int dpi : {96, 300, 600}) {
        TUstawieniaArkusza u;
        u.lewy_mm = u.prawy_mm = u.gorny_mm = u.dolny_mm = 200;
        u.kolumny = 50;
        u.wiersze = 50;
        const TStronaDrukarki s = a4(dpi);
        const TUkladArkusza w = uloz_etykiety(u, s, 100);
        EXPECT_EQ(w.szerokosc_etykiety, 1) << dpi;
        EXPECT_EQ(w.wysokosc_etykiety, 1) << dpi;
        // Equal margins stay equal (give or take the rounding pixel), the page is not left.
        EXPECT_LE(std::abs(w.margines_lewy - w.margines_prawy), 1) << dpi;
        EXPECT_EQ(w.margines_lewy + w.margines_prawy, s.szerokosc - 1 - 50) << dpi;
        EXPECT_EQ(w.margines_gorny + w.margines_dolny, s.wysokosc - 1 - 50) << dpi;
        // One margin alone keeps its share: 200 mm left, 0 right.
        u.prawy_mm = 0;
        u.kolumny = 3;
        const TUkladArkusza l = uloz_etykiety(u, s, 100);
        EXPECT_EQ(l.margines_prawy, 0) << dpi;
        EXPECT_EQ(l.margines_lewy, mm_na_piksele(dpi, 200)) << dpi; // fits on 210 mm
        EXPECT_GT(l.szerokosc_etykiety, 0) << dpi;
    }
}

TEST(UkladEtykiet, CodeFitsInsideItsLabel) {
    // 600 dpi, normal size: narrow 7, bars 189; a label of 1574 × 332 takes "$12345" whole.
    TKodWEtykiecie k = dopasuj_kod(1574, 332, 5, 60, 60, 6, 7, 189);
    ASSERT_TRUE(k.jest);
    EXPECT_EQ(k.waski, 7);
    EXPECT_EQ(k.kreski, 189);
    EXPECT_EQ(k.szerokosc, 8 * 16 * 7);
    EXPECT_EQ(k.y, 70);
    EXPECT_EQ(k.x, 1 + (1573 - 896) / 2);

    // Narrow labels: the narrow width shrinks until ten narrow widths of white stay each side.
    for (int w : {1100, 700, 400, 181}) {
        k = dopasuj_kod(w, 332, 5, 60, 60, 6, 7, 189);
        ASSERT_TRUE(k.jest) << w;
        EXPECT_LE(k.waski, 7);
        EXPECT_GE(k.x - 1, 10 * k.waski) << w;                 // white inside the left edge
        EXPECT_GE(w - (k.x + k.szerokosc), 10 * k.waski) << w; // and before the right edge
        EXPECT_TRUE(k.waski == 7 || (w - 1) / (8 * 16 + 20) == k.waski) << w;
    }
    // Short labels: the bars shorten so that they and their text end an inset above the bottom.
    k = dopasuj_kod(1574, 200, 5, 60, 60, 6, 7, 189);
    ASSERT_TRUE(k.jest);
    EXPECT_EQ(k.kreski, 200 - 70 - 60 - 5);
    EXPECT_LE(k.y + k.kreski + 60, 200);
    // Less than one pixel per narrow element, or for the bars: no code.
    EXPECT_FALSE(dopasuj_kod(147, 332, 5, 60, 60, 6, 7, 189).jest);
    EXPECT_TRUE(dopasuj_kod(149, 332, 5, 60, 60, 6, 7, 189).jest);
    EXPECT_FALSE(dopasuj_kod(1574, 135, 5, 60, 60, 6, 7, 189).jest);
    EXPECT_FALSE(dopasuj_kod(0, 0, 0, 0, 0, 6, 7, 189).jest);
}

// Fifty thousand items of a thousand copies each make fifty million labels but keep one run
// per item; every label is found by its number, the ends of each run included. Equal
// neighbours share a run, so lists of the same labels are equal however they were made.
TEST(ListaEtykiet, CopiesOfALabelShareOneRun) {
    TListaEtykiet l;
    for (int i = 0; i < 50000; ++i)
        l.dodaj({"p" + std::to_string(i), "$" + std::to_string(i)}, 1000);
    EXPECT_EQ(l.size(), 50'000'000u);
    EXPECT_EQ(l.liczba_serii(), 50000u);
    for (std::size_t j : {0u, 999u, 1000u, 25'000'500u, 49'999'999u})
        EXPECT_EQ(l[j].kod, "$" + std::to_string(j / 1000)) << j;

    const TEtykieta a{"a", "$1"}, b{"b", "$2"};
    TListaEtykiet po_kolei{a, a, b}, naraz;
    naraz.dodaj(a, 2);
    naraz.dodaj(b, 1);
    naraz.dodaj(a, 0);
    EXPECT_EQ(po_kolei, naraz);
    EXPECT_EQ(naraz.liczba_serii(), 2u);
    EXPECT_EQ(naraz.back(), b);
    EXPECT_TRUE(TListaEtykiet{}.empty());
}
