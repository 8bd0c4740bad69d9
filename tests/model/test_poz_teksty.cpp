// Attribute display texts, the item comparator and the data check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "model/poz.h"
#include "otoczenie_pozycji.h"

namespace {

// Fixture whose pelna() fills six dictionaries and then sets every item attribute to a value that
// shows. The expected texts in the tests below read those dictionary entries as w followed by the
// index.
class PozTeksty : public OtoczeniePozycji {
  protected:
    // An item with every attribute set to something that shows.
    TPoz pelna() {
        // The dictionaries must be filled before the indexes below are set: an index past a
        // dictionary's end shows as "?" instead of the entry's text.
        wypelnij(slo_rodzaje, 3);
        wypelnij(slo_klucze, 2);
        wypelnij(slo_placowki, 2);
        wypelnij(slo_lokalizacje, 2);
        wypelnij(slo_odpowiedzialni, 2);
        wypelnij(slo_dzialy, 2);
        TPoz p;
        p.nazwa = "Biurko";
        // Kinds keep the order they are listed in. {2, 0} shows as "w2, w0", not in index order.
        p.rodzaje.elementy = {2, 0};
        p.klucze.elementy = {1};
        p.ilosc = 1;
        // The units dictionary is not filled here, so index 0 is its default entry, "szt.".
        p.jednostka_miary = 0;
        p.fotografia = "b.jpg";
        p.placowka = 1;
        p.lokalizacja = 0;
        p.odpowiada = 1;
        p.numer_inwentarzowy = "12/A";
        p.dzial = 0;
        p.numer_fabryczny = "SN1";
        p.numer_kpir = "K7";
        p.data_nabycia = d(2024, 3, 5);
        p.dowod_nabycia = "FV 1";
        // Index 2 of the fixed acquisition forms is "Dar", and index 1 of the liquidation reasons
        // is "Zagubienie". Both lists come from the dictionary defaults.
        p.forma_nabycia = 2;
        p.data_likwidacji = d(2025, 1, 2);
        p.numer_likwidacji = "3";
        p.dowod_likwidacji = "PL 3";
        p.powod_likwidacji = 1;
        p.opis = "Opis";
        // Amounts show with spaces between thousands, a decimal comma and two places. For example,
        // 1234567.891 shows as "1 234 567,89" and -0.5 shows as "-0,50".
        p.cena = 1234567.891;
        p.przed_denominacja = true;
        p.wartosc = -0.5;
        // The inventory mark shows without decimals: 1234 gives "1 234".
        p.znacznik_inwentaryzacyjny = 1234;
        p.dowolna_liczba = 5;
        p.dowolny_tekst = "dt";
        p.dowolna_data = d(2000, 2, 29);
        p.srodek_trwaly = true;
        p.klasyfikacja = "491";
        p.poczatek_amortyzacji = d(2024, 4, 30);
        p.koniec_amortyzacji = d(2029, 3, 31);
        p.wartosc_koncowa = 100;
        p.stawka_roczna = 20;
        p.podwyzszenie_stawki = 1.5;
        p.rodzaj_amortyzacji = am_degresywna;
        p.okres_amortyzacji = ok_roczny;
        p.wartosc_pozostala = 1000;
        // A zero amortized value shows as an empty cell. Attribute 38 is therefore expected as "".
        p.wartosc_zamortyzowana = 0;
        p.liczba_rat_odpisanych = 3;
        // Four instalments are added, so attribute 40 shows their count, "4". This count is
        // separate from the three instalments written off in attribute 39.
        for (int i = 0; i < 4; ++i)
            p.dodaj_rate(d(2024, 12, 31) + i, 0, 1, 0, 0, "", 0);
        p.komentarz_amortyzacji = "kom";
        return p;
    }
};

TEST_F(PozTeksty, EveryAttributeOfAFixedAsset) {
    const TPoz p = pelna();
    const char* oczekiwane[liczba_atrybutow] = {
        "Biurko",       "w2, w0", "w1",         "1,00",       "szt.",   "b.jpg",      "w1",
        "w0",           "w1",     "12/A",       "w0",         "SN1",    "K7",         "2024-03-05",
        "FV 1",         "Dar",    "2025-01-02", "3",          "PL 3",   "Zagubienie", "Opis",
        "1 234 567,89", "Tak",    "-0,50",      "1 234",      "5,00",   "dt",         "2000-02-29",
        "Tak",          "491",    "2024-04-30", "2029-03-31", "100,00", "20,00",      "1,50",
        "Degresywna",   "Roczna", "1 000,00",   "",           "3",      "4",          "kom",
    };
    // Attribute indexes run from 0 to liczba_atrybutow - 1, and tekst(42) returns "", which fits
    // 42 attributes. The index is streamed so a failure names the attribute.
    for (int a = 0; a < liczba_atrybutow; ++a)
        EXPECT_EQ(rtl::toUtf8(p.tekst(a)), oczekiwane[a]) << a;
    // Indexes on either side of the range give an empty text instead of failing.
    EXPECT_EQ(p.tekst(-1), "");
    EXPECT_EQ(p.tekst(42), "");
}

TEST_F(PozTeksty, EmptyValuesAndEquipment) {
    TPoz p = pelna();
    // For equipment, every fixed-asset attribute from 29 to 40 shows "....." whatever it holds.
    // The amortization comment (41) still shows, and the flag itself (28) is empty.
    p.srodek_trwaly = false;
    for (int a = 29; a <= 40; ++a)
        EXPECT_EQ(p.tekst(a), ".....") << a;
    EXPECT_EQ(p.tekst(41), "kom");
    EXPECT_EQ(p.tekst(28), "");

    // A fresh item marked as a fixed asset checks which zero-like values show as empty cells. A
    // zero date, a price that rounds to 0,00 and a rate increase of exactly 1 all show as "".
    TPoz n;
    n.srodek_trwaly = true;
    n.data_nabycia = 0;
    n.cena = 0.004;
    n.podwyzszenie_stawki = 1;
    // The quantity of a fresh item still shows "1,00", while its empty lists, unset unit and zero
    // counts show nothing.
    const std::pair<int, const char*> puste[] = {{1, ""},  {2, ""},  {3, "1,00"}, {4, ""},
                                                 {13, ""}, {21, ""}, {22, ""},    {24, ""},
                                                 {31, ""}, {34, ""}, {39, ""},    {40, ""}};
    for (auto [a, t] : puste)
        EXPECT_EQ(n.tekst(a), t) << a;
}

TEST_F(PozTeksty, IndexesOutOfRangeShowQuestionMark) {
    TPoz p;
    // Out-of-range indexes show "?". Here that is unit 40, kind 5 in a dictionary this test never
    // fills, and period 3 in a fixed list of three.
    p.jednostka_miary = 40;
    p.rodzaje.elementy = {5};
    p.srodek_trwaly = true;
    p.okres_amortyzacji = 3;
    EXPECT_EQ(p.tekst(4), "?");
    EXPECT_EQ(p.tekst(1), "?");
    EXPECT_EQ(p.tekst(36), "?");
    // brak_indeksu means "none", not "invalid", so it shows as an empty cell instead of "?".
    p.jednostka_miary = brak_indeksu;
    EXPECT_EQ(p.tekst(4), "");
}

TEST_F(PozTeksty, ComparatorByColumnKind) {
    slownik(slo_jedn_miary).dodaj("kg", kolor_niewybrany); // 1
    slownik(slo_jedn_miary).dodaj("A", kolor_niewybrany);  // 2
    slownik(slo_jedn_miary).dodaj("?a", kolor_niewybrany); // 3
    wypelnij(slo_rodzaje, 3);
    // Each case gives three items one value in a single column and lists the order expected after
    // a stable sort by that column.
    struct Przypadek {
        int kolumna;
        std::function<void(TPoz&, int)> ustaw; // gives item i (0..2) its value
        std::vector<int> kolejnosc;            // the items in sorted order
    } przypadki[] = {
        {0,
         [](TPoz& p, int i) {
             // Names sort case-insensitively with the Polish letter between its base letter and
             // the next one: A, ą, b.
             p.nazwa = std::vector<std::string>{"b", "A", rtl::pl("ą")}[i];
         },
         {1, 2, 0}},
        {1,
         [](TPoz& p, int i) {
             // List columns sort by the joined texts: "w0, w1" before "w0, w2" before "w2".
             p.rodzaje.elementy = std::vector<std::vector<unsigned short>>{{2}, {0, 2}, {0, 1}}[i];
         },
         {2, 1, 0}},
        {4,
         [](TPoz& p, int i) {
             // An item with no unit sorts first, then "A" before "kg".
             p.jednostka_miary = std::vector<unsigned short>{1, brak_indeksu, 2}[i];
         },
         {1, 2, 0}},
        {4,
         [](TPoz& p, int i) {
             // Index 77 is past the end of the dictionary, so it shows "?". It sorts before "?a",
             // which sorts before "szt.".
             p.jednostka_miary = std::vector<unsigned short>{3, 0, 77}[i];
         },
         {2, 0, 1}},
        {9,
         [](TPoz& p, int i) {
             // With numbers compared as numbers, a leading blank and a trailing "/B" are ignored:
             // 2, then 3, then 10.
             p.numer_inwentarzowy = std::vector<std::string>{"10", "2", " 3/B"}[i];
         },
         {1, 2, 0}},
        {17,
         [](TPoz& p, int i) {
             // "x" has no number, yet it sorts between -4 and 1.
             p.numer_likwidacji = std::vector<std::string>{"x", "-4", "1"}[i];
         },
         {1, 0, 2}},
        {21,
         [](TPoz& p, int i) {
             p.cena = std::vector<double>{10, 2, 3}[i];
         },
         {1, 2, 0}},
        {13,
         [](TPoz& p, int i) {
             // A zero date (none) sorts before any real date.
             p.data_nabycia = std::vector<double>{d(2025, 1, 1), 0, d(2024, 1, 1)}[i];
         },
         {1, 2, 0}},
        {24, [](TPoz& p, int i) { p.znacznik_inwentaryzacyjny = 1 - i; }, {2, 1, 0}},
        {28, [](TPoz& p, int i) { p.srodek_trwaly = i != 1; }, {1, 0, 2}},
        {40, [](TPoz& p, int i) { p.raty.ustaw_rozmiar(static_cast<std::size_t>(2 - i)); }, {2, 1, 0}},
        // Fixed-asset attributes compare by value also for equipment.
        {33,
         [](TPoz& p, int i) {
             // As amounts, 1 < 5 < 50, where a text comparison would put "50,00" before "5,00".
             p.stawka_roczna = std::vector<double>{5, 50, 1}[i];
         },
         {2, 0, 1}},
    };
    // stable_sort keeps tied items in index order. The case for column 28 depends on this: items 0
    // and 2 are both fixed assets and stay in that order.
    for (const Przypadek& c : przypadki) {
        std::vector<TPoz> poz(3);
        for (int i = 0; i < 3; ++i)
            c.ustaw(poz[i], i);
        std::vector<int> wiersze{0, 1, 2};
        // porownaj_pozycje reads the sort column from ogolne.kolumna_sortu, so it must be set
        // before sorting.
        ogolne.kolumna_sortu = c.kolumna;
        std::stable_sort(wiersze.begin(), wiersze.end(),
                         [&](int a, int b) { return porownaj_pozycje(poz[a], poz[b]); });
        EXPECT_EQ(wiersze, c.kolejnosc) << "column " << c.kolumna;
    }
}

// Inventory number "2" comes before "10" when numbers are compared as numbers, and after it as
// plain text, because "1" < "2".
TEST_F(PozTeksty, NumberColumnsFollowTheNumbersOption) {
    TPoz a, b;
    a.numer_inwentarzowy = "2";
    b.numer_inwentarzowy = "10";
    ogolne.kolumna_sortu = 9;
    EXPECT_TRUE(porownaj_pozycje(a, b));
    opcje.numery_jako_liczby = 0;
    EXPECT_FALSE(porownaj_pozycje(a, b));
    EXPECT_TRUE(porownaj_pozycje(b, a));
    // Two items that are fully equal in the chosen column are not "less" either way, as a strict
    // ordering requires.
    ogolne.kolumna_sortu = 5; // fotografia: equal texts never sort before each other
    EXPECT_FALSE(porownaj_pozycje(a, b));
    // A column outside the attribute range orders nothing: neither item comes first.
    ogolne.kolumna_sortu = 99;
    EXPECT_FALSE(porownaj_pozycje(a, b));
}

// std::sort needs a strict weak ordering, and a plain < on NaN would break it. The test checks
// that NaN prices sort first and that the result passes is_sorted with the same comparator.
TEST_F(PozTeksty, NaNAmountsKeepTheSortOrderStrict) {
    std::vector<TPoz> poz(200);
    for (std::size_t i = 0; i < poz.size(); ++i)
        poz[i].cena = i % 7 == 0 ? std::nan("") : double(i % 13);
    ogolne.kolumna_sortu = 21;
    std::sort(poz.begin(), poz.end(), porownaj_pozycje);
    EXPECT_TRUE(std::isnan(poz.front().cena));
    EXPECT_TRUE(std::is_sorted(poz.begin(), poz.end(), porownaj_pozycje));
}

// Each case corrupts one index and checks the repair message, the repaired value and that a second
// check finds nothing to repair.
TEST_F(PozTeksty, DataCheckRepairsEachIndex) {
    wypelnij(slo_rodzaje, 5);
    wypelnij(slo_klucze, 1);
    struct Przypadek {
        std::function<void(TPoz&)> psuj;
        const char* komunikat;
        std::function<bool(const TPoz&)> naprawiona;
    } przypadki[] = {
        {[](TPoz& p) {
             // Kind 7 is past the five entries, and a repeated invalid index is dropped along with
             // it. Only the valid 0 remains.
             p.rodzaje.elementy = {0, 7, 7};
         },
         "Niewłaściwe oznaczenie rodzaju przedmiotu - naprawiono",
         [](const TPoz& p) { return p.rodzaje.elementy == std::vector<unsigned short>{0}; }},
        {[](TPoz& p) {
             // brak_indeksu is not a valid key inside a list, so it is removed and the real key 0
             // stays.
             p.klucze.elementy = {brak_indeksu, 0};
         },
         "Niewłaściwy klucz przedmiotu - naprawiono",
         [](const TPoz& p) { return p.klucze.elementy == std::vector<unsigned short>{0}; }},
        {[](TPoz& p) { p.jednostka_miary = 40; }, "Niewłaściwe oznaczenie jednostki miary - naprawiono",
         [](const TPoz& p) { return p.jednostka_miary == brak_indeksu; }},
        {[](TPoz& p) { p.placowka = 0; }, "Niewłaściwe oznaczenie placówki - naprawiono",
         [](const TPoz& p) { return p.placowka == brak_indeksu; }},
        {[](TPoz& p) { p.lokalizacja = 1; }, "Niewłaściwe oznaczenie lokalizacji - naprawiono",
         [](const TPoz& p) { return p.lokalizacja == brak_indeksu; }},
        {[](TPoz& p) { p.odpowiada = 31999; }, "Niewłaściwe oznaczenie osoby odpowiedzialnej - naprawiono",
         [](const TPoz& p) { return p.odpowiada == brak_indeksu; }},
        {[](TPoz& p) { p.dzial = 65535; }, "Niewłaściwe oznaczenie działu - naprawiono",
         [](const TPoz& p) { return p.dzial == brak_indeksu; }},
        {[](TPoz& p) { p.forma_nabycia = 3; }, "Niewłaściwe oznaczenie formy nabycia - naprawiono",
         [](const TPoz& p) { return p.forma_nabycia == brak_indeksu; }},
        {[](TPoz& p) { p.powod_likwidacji = 3; }, "Niewłaściwe oznaczenie powodu likwidacji - naprawiono",
         [](const TPoz& p) { return p.powod_likwidacji == brak_indeksu; }},
        {[](TPoz& p) { p.rodzaj_amortyzacji = 3; }, "Niewłaściwe oznaczenie rodzaju amortyzacji - naprawiono",
         [](const TPoz& p) { return p.rodzaj_amortyzacji == brak_indeksu; }},
        {[](TPoz& p) { p.okres_amortyzacji = 5; }, "Niewłaściwe oznaczenie okresów amortyzacji - naprawiono",
         [](const TPoz& p) { return p.okres_amortyzacji == brak_indeksu; }},
    };
    // This one item collects all eleven corruptions, so a single check on it repairs eleven
    // fields.
    TPoz wszystko;
    for (const Przypadek& c : przypadki) {
        TPoz p;
        // A valid starting state, so the check reports only the field the case corrupts.
        p.rodzaje.elementy = {4, 0};
        p.jednostka_miary = 0;
        c.psuj(p);
        c.psuj(wszystko);
        // The check overwrites the message on a repair, so a preset text shows the old value is
        // replaced.
        std::string komunikat = "przed";
        EXPECT_EQ(p.kontrola(komunikat), 1) << c.komunikat;
        EXPECT_EQ(rtl::toUtf8(komunikat), c.komunikat);
        EXPECT_TRUE(c.naprawiona(p)) << c.komunikat;
        // After the repair the same item passes, and the check returns 0.
        EXPECT_EQ(p.kontrola(komunikat), 0);
    }
    std::string komunikat;
    // The count is one per repaired field. The message is that of the last repair checked, the
    // amortization periods.
    EXPECT_EQ(wszystko.kontrola(komunikat), 11);
    EXPECT_EQ(rtl::toUtf8(komunikat), przypadki[10].komunikat);
    // A valid item must leave both the message and the modified flag as they were.
    ogolne.zmodyfikowano = false;
    TPoz dobra;
    komunikat = "bez zmian";
    EXPECT_EQ(dobra.kontrola(komunikat), 0);
    EXPECT_EQ(komunikat, "bez zmian");
    EXPECT_FALSE(ogolne.zmodyfikowano);
}

} // namespace
