// The item list's column filter over the upper-cased texts kept with the items against the
// plain matcher on each cell's text, on the generated register: the same rows for texts,
// modes, compound queries and dates, and again after items and dictionaries change.
#include <gtest/gtest.h>

#include <algorithm>

#include "bench/generator.h"
#include "model/filtr.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/tekst.h"

namespace {

struct Filtr {
    int atrybut;
    const char* tekst; // UTF-8
    bool zlozone;
    int tryb;
};

// Rows passing by the plain matcher: the cell's text as shown, matched afresh.
std::vector<int> zwykle(const TPozycje& p, const Filtr& f) {
    const std::string wzorzec = rtl::pl(f.tekst);
    const TFiltrParser zapytanie(wzorzec);
    std::vector<int> w;
    for (int r = 0; r < p.rozmiar(); ++r) {
        const std::string k = p[r].tekst(f.atrybut);
        if (f.zlozone ? TOgolne::spelnia_zapytanie(k, zapytanie, f.tryb)
                      : TOgolne::pasuje(k, wzorzec, f.tryb))
            w.push_back(r);
    }
    return w;
}

std::vector<int> szybkie(const TPozycje& p, const Filtr& f) {
    const std::string wzorzec = rtl::pl(f.tekst);
    const TFiltrKolumny filtr(f.atrybut, wzorzec, TFiltrParser(wzorzec), f.zlozone, f.tryb);
    std::vector<int> w;
    for (int r = 0; r < p.rozmiar(); ++r)
        if (filtr.przepuszcza(p, r)) w.push_back(r);
    return w;
}

const Filtr filtry[] = {
    {0, "krzesło", false, 0},
    {0, "  KRZESŁO biurowy ", false, 0},
    {0, "żubr", false, 0},
    {0, "Stół", false, 1},
    {0, "sejf", false, 2},
    {0, "   ", false, 0},
    {1, "biurko lub szafa i gr. 1", true, 0},
    {1, "gr. 12", true, 2},
    {2, "K1001 lub k1002", true, 1},
    {7, "budynek a", false, 1},
    {8, "nowak", false, 0},
    {9, "IT/", false, 1},
    {13, ">2010-01-01", false, 0},
    {13, "<2001-05-05 lub >2024-01-01", true, 0},
    {23, "1 000", false, 0},
    {23, ",50 i 2", true, 0},
    {20, "nowy", false, 0},
    {31, "2030", false, 0},
    {37, ".....", false, 2},
};

class FiltrKolumny : public ::testing::Test {
  protected:
    void SetUp() override { rtl::setToday(rtl::encodeDate(2025, 1, 15)); }
    void TearDown() override { rtl::resetClock(); }
};

TEST_F(FiltrKolumny, SameRowsAsThePlainMatcher) {
    GenerowanyRejestr r(50000);
    for (const Filtr& f : filtry) {
        const std::vector<int> oczekiwane = zwykle(r.pozycje, f);
        EXPECT_EQ(szybkie(r.pozycje, f), oczekiwane) << f.atrybut << " " << f.tekst;
        // A second pass reads the kept texts.
        EXPECT_EQ(szybkie(r.pozycje, f), oczekiwane) << f.atrybut << " " << f.tekst;
    }
    // The mode-0 name filter also equals a search written out here.
    std::size_t trafienia = 0;
    for (const TPoz& p : r.pozycje.elementy)
        trafienia += rtl::upperCase(p.nazwa).find(rtl::upperCase(rtl::pl("krzesło"))) != std::string::npos;
    EXPECT_EQ(szybkie(r.pozycje, filtry[0]).size(), trafienia);
    EXPECT_GT(trafienia, 0u);
}

// Edit, add, delete, paste over several items and rename a dictionary entry: the next
// filter and sort see the register as it is now.
TEST_F(FiltrKolumny, ChangesReachTheNextPass) {
    GenerowanyRejestr r(5000);
    const Filtr nazwa{0, "szafa", false, 0}, lokalizacja{7, "pokój 101", false, 0};
    auto zgodne = [&](const char* co) {
        for (const Filtr& f : {nazwa, lokalizacja})
            ASSERT_EQ(szybkie(r.pozycje, f), zwykle(r.pozycje, f)) << co;
        r.ogolne.kolumna_sortu = 0;
        std::vector<std::int32_t> a(static_cast<std::size_t>(r.pozycje.rozmiar()));
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = static_cast<std::int32_t>(i);
        std::vector<std::int32_t> b = a;
        std::sort(a.begin(), a.end(),
                  [&](int x, int y) { return porownaj_pozycje(r.pozycje[x], r.pozycje[y]); });
        r.pozycje.sortuj(b, 0, true, false);
        ASSERT_EQ(a, b) << co;
    };
    zgodne("start");
    // Edit: an item's name, as the field editor writes it and marks the change.
    r.pozycje[17].nazwa = rtl::pl("Szafa pancerna");
    oznacz_zmiane_rejestru();
    zgodne("edit");
    EXPECT_TRUE(szybkie(r.pozycje, nazwa).end() !=
                std::find(szybkie(r.pozycje, nazwa).begin(), szybkie(r.pozycje, nazwa).end(), 17));
    // Add: a copy of a matching item and a new empty one.
    ASSERT_TRUE(r.pozycje.dodaj(17));
    ASSERT_TRUE(r.pozycje.dodaj(-1));
    zgodne("add");
    // Delete: every item moves one place forward.
    ASSERT_TRUE(r.pozycje.usun(3));
    zgodne("delete");
    // Paste: many items' fields written at once, then one mark.
    for (int i = 100; i < 140; ++i) {
        r.pozycje[i].nazwa = rtl::pl("szafa na akta ") + std::to_string(i);
        r.pozycje[i].lokalizacja = 1;
    }
    oznacz_zmiane_rejestru();
    zgodne("paste");
    // A dictionary entry added and another removed: location texts move.
    bool dodano = false;
    r.slowniki[slo_lokalizacje]->znajdz_lub_dodaj(dodano, rtl::pl("pokój 1010"), 0);
    ASSERT_TRUE(r.slowniki[slo_lokalizacje]->usun(0));
    zgodne("dictionary");
}

} // namespace
