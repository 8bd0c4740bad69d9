// The item list's sort (by the items' places in a column's order, made from sort keys and
// kept with the items) against std::sort with the item comparator, on the generated
// register: the same rows in the same order, ties included, for every column, both ways of
// reading numbers and both directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "bench/generator.h"
#include "model/poz.h"
#include "model/pozycje.h"
#include "platform/rtl/daty.h"

namespace {

std::vector<std::int32_t> wymieszane(int n, unsigned ziarno) {
    std::vector<std::int32_t> w(static_cast<std::size_t>(n));
    std::iota(w.begin(), w.end(), 0);
    std::shuffle(w.begin(), w.end(), std::mt19937(ziarno));
    return w;
}

// The plain sort and the keyed sort of the same rows by column c.
void porownaj_sortowania(GenerowanyRejestr& r, const std::vector<std::int32_t>& wiersze, int c,
                         bool malejaco) {
    r.ogolne.kolumna_sortu = c;
    std::vector<std::int32_t> zwykle = wiersze, kluczami = wiersze;
    std::sort(zwykle.begin(), zwykle.end(), [&](std::int32_t a, std::int32_t b) {
        return malejaco ? porownaj_pozycje(r.pozycje[b], r.pozycje[a])
                        : porownaj_pozycje(r.pozycje[a], r.pozycje[b]);
    });
    r.pozycje.sortuj(kluczami, c, r.opcje.numery_jako_liczby != 0, malejaco);
    ASSERT_EQ(zwykle, kluczami) << "column " << c << (malejaco ? " descending" : "");
}

class SortowanieKluczami : public ::testing::Test {
  protected:
    void SetUp() override { rtl::setToday(rtl::encodeDate(2025, 1, 15)); }
    void TearDown() override { rtl::resetClock(); }
};

TEST_F(SortowanieKluczami, EveryColumnOrdersAsTheComparator) {
    GenerowanyRejestr r(3000, 11);
    // Odd values the generator never makes: NaN, -0, equal names differing in case only,
    // numbers with and without leading digits, a long shared start.
    r.pozycje[0].cena = std::nan("");
    r.pozycje[1].cena = -0.0;
    r.pozycje[2].cena = 0.0;
    r.pozycje[3].nazwa = r.pozycje[4].nazwa = "abc";
    r.pozycje[5].nazwa = "ABC";
    r.pozycje[6].nazwa = "Krzes\xB3o biurowy Orion 12 i jeszcze d\xB3ugi opis";
    r.pozycje[7].nazwa = "Krzes\xB3o biurowy Orion 12 i jeszcze";
    r.pozycje[8].numer_inwentarzowy = "-5/IT";
    r.pozycje[9].numer_inwentarzowy = "  17a";
    r.pozycje[10].numer_inwentarzowy = "x";
    r.pozycje[11].lokalizacja = brak_indeksu;
    r.pozycje[12].lokalizacja = 60000; // names no entry
    const std::vector<std::int32_t> wiersze = wymieszane(r.pozycje.rozmiar(), 1);
    for (int liczby = 0; liczby <= 1; ++liczby) {
        r.opcje.numery_jako_liczby = static_cast<std::uint8_t>(liczby);
        for (int c = -1; c <= liczba_atrybutow; ++c)
            for (bool malejaco : {false, true})
                porownaj_sortowania(r, wiersze, c, malejaco);
    }
}

TEST_F(SortowanieKluczami, FullRegisterOrdersAsTheComparator) {
    GenerowanyRejestr r(50000);
    // In record order and shuffled, as a list window sorts its rows again.
    std::vector<std::int32_t> kolejno(50000);
    std::iota(kolejno.begin(), kolejno.end(), 0);
    for (int c : {0, 1, 7, 9, 23}) {
        porownaj_sortowania(r, kolejno, c, false);
        porownaj_sortowania(r, wymieszane(50000, 2), c, true);
        // A part of the items only, as a filtered list sorts.
        std::vector<std::int32_t> czesc = wymieszane(50000, 3);
        czesc.resize(777);
        porownaj_sortowania(r, czesc, c, false);
    }
}

} // namespace
