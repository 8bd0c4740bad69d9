// The item record: defaults, copies and the small derived values.
#include <gtest/gtest.h>

#include "model/poz.h"
#include "otoczenie_pozycji.h"

namespace {

class Poz : public OtoczeniePozycji {};

// The expected dates rest on the "today" the item environment sets. A new item is acquired on that
// day, and its depreciation starts on the last day of the following month.
TEST_F(Poz, NewItemDefaults) {
    const TPoz p;
    EXPECT_EQ(p.data_nabycia, d(2025, 1, 15));
    EXPECT_EQ(p.poczatek_amortyzacji, d(2025, 2, 28));
    EXPECT_EQ(p.stawka_roczna, 20);
    EXPECT_EQ(p.podwyzszenie_stawki, 1);
    EXPECT_EQ(p.ilosc, 1);
    EXPECT_EQ(p.rodzaj_amortyzacji, am_liniowa);
    EXPECT_EQ(p.okres_amortyzacji, ok_miesieczny);
    // Every dictionary reference of a new record starts unset at brak_indeksu, not at entry 0.
    for (unsigned short i : {p.jednostka_miary, p.placowka, p.lokalizacja, p.odpowiada, p.dzial,
                             p.forma_nabycia, p.powod_likwidacji})
        EXPECT_EQ(i, brak_indeksu);
    EXPECT_TRUE(p.rodzaje.pusty());
    EXPECT_TRUE(p.klucze.pusty());
    EXPECT_TRUE(p.raty.pusty());
    EXPECT_EQ(p.kolor, 0xC0C0C0u);
    EXPECT_EQ(p.wartosc_pozostala, 0);
    EXPECT_EQ(p.data_likwidacji, 0);
    EXPECT_FALSE(p.srodek_trwaly);
    EXPECT_TRUE(p.w_uzyciu());

    // The cases cover a leap-year February (29th), December rolling into the next year's January,
    // and November into a 31-day December.
    struct Przypadek {
        double dzis, poczatek;
    } przypadki[] = {
        {d(2024, 1, 31), d(2024, 2, 29)},
        {d(2024, 12, 5), d(2025, 1, 31)},
        {d(2025, 11, 30), d(2025, 12, 31)},
    };
    for (const Przypadek& c : przypadki) {
        // Today is moved before each record is built, because the constructor reads the date when
        // it runs.
        rtl::setToday(c.dzis);
        EXPECT_EQ(TPoz().poczatek_amortyzacji, c.poczatek);
    }
}

TEST_F(Poz, CopyIsIndistinguishable) {
    TPoz a;
    a.nazwa = "Biurko";
    a.rodzaje.elementy = {1, 2};
    a.odpis_roboczy = 12.5;
    a.kolor = 0x112233;
    a.wartosc_pozostala = 7;
    a.data_stanu = d(2025, 1, 1);
    // Adding an instalment makes raty non-empty, so the loop below checks that the list is copied
    // too.
    a.dodaj_rate(d(2025, 2, 28), 1, 2, 3, 4, "k", 5);
    TPoz b;
    b = a;
    const TPoz c(a);
    for (const TPoz* x : std::initializer_list<const TPoz*>{&b, &c}) {
        EXPECT_EQ(x->nazwa, "Biurko");
        EXPECT_EQ(x->rodzaje.elementy, a.rodzaje.elementy);
        EXPECT_EQ(x->odpis_roboczy, 12.5);
        EXPECT_EQ(x->kolor, 0x112233u);
        EXPECT_EQ(x->wartosc_pozostala, 7);
        EXPECT_EQ(x->data_stanu, a.data_stanu);
        EXPECT_EQ(x->raty, a.raty);
    }
    // Assigned to itself through another name, as a caller may.
    const TPoz& ta_sama = b;
    // Self-assignment must leave the fields as they were, so assignment may not clear the target
    // before reading the source.
    b = ta_sama;
    EXPECT_EQ(b.nazwa, "Biurko");
}

// An item leaves use when it has a liquidation date or its trimmed liquidation number compares
// greater than "0". For example, "00" and "1-" sort after "0", but "-", ".", "!" and "+" sort
// before the digit 0 and keep the item in use.
TEST_F(Poz, LiquidationByDateOrTrimmedNumber) {
    struct Przypadek {
        const char* numer;
        double data;
        bool w_uzyciu;
    } przypadki[] = {
        {"", 0, true},
        {"0", 0, true},
        {" 0 ", 0, true},
        {"   ", 0, true},
        {"00", 0, false},
        {"1", 0, false},
        {"A1", 0, false},
        {"", d(2025, 1, 2), false},
        {"0", d(2025, 1, 2), false},
        // Only a number that sorts after "0" liquidates: marks that sort before it, which
        // old registers use for "not liquidated", leave the item in use.
        {"-", 0, true},
        {".", 0, true},
        {"-1", 0, true},
        {"!", 0, true},
        {"+", 0, true},
        {" - ", 0, true},
        {"1-", 0, false},
    };
    for (const Przypadek& c : przypadki) {
        TPoz p;
        p.numer_likwidacji = c.numer;
        p.data_likwidacji = c.data;
        EXPECT_EQ(p.w_uzyciu(), c.w_uzyciu) << '"' << c.numer << '"';
        // Both flags start at values the call must overwrite. bez_daty becomes true only when the
        // number alone liquidates and no date exists. brak stays false because the acquisition
        // date is set.
        bool brak = true, bez_daty = false;
        p.istniala_w_dniu(d(2025, 1, 1), brak, bez_daty);
        EXPECT_EQ(bez_daty, !c.w_uzyciu && c.data == 0) << '"' << c.numer << '"';
        EXPECT_FALSE(brak);
    }
}

// The given day is written only when the new number liquidates and no date is stored yet. A number
// such as "0" or "-" leaves the date at 0.
TEST_F(Poz, WritingALiquidationNumberDatesOnlyARealLiquidation) {
    struct Przypadek {
        const char* numer;
        double data_przed, data_po;
    } przypadki[] = {
        {"12", 0, d(2025, 3, 1)},
        {"", 0, 0},                          // clearing the number liquidates nothing
        {"0", 0, 0},                         // "0" is no number
        {"-", 0, 0},                         // a mark for "not liquidated"
        {"7", d(2024, 1, 5), d(2024, 1, 5)}, // a date already there stays
    };
    for (const Przypadek& c : przypadki) {
        TPoz p;
        p.data_likwidacji = c.data_przed;
        p.wpisz_numer_likwidacji(c.numer, d(2025, 3, 1));
        EXPECT_EQ(p.numer_likwidacji, c.numer);
        EXPECT_EQ(p.data_likwidacji, c.data_po) << '"' << c.numer << '"';
    }
}

// Existence covers a half-open span: the acquisition day counts, the liquidation day does not. So
// the item exists on 2024-02-29 but not on 2024-03-01.
TEST_F(Poz, ExistedOnDay) {
    TPoz p;
    p.data_nabycia = d(2020, 5, 10);
    p.data_likwidacji = d(2024, 3, 1);
    bool brak = true, bez_daty = true;
    EXPECT_TRUE(p.istniala_w_dniu(d(2020, 5, 10), brak, bez_daty));
    EXPECT_FALSE(brak);
    EXPECT_FALSE(bez_daty);
    EXPECT_FALSE(p.istniala_w_dniu(d(2020, 5, 9), brak, bez_daty));
    EXPECT_TRUE(p.istniala_w_dniu(d(2024, 2, 29), brak, bez_daty));
    EXPECT_FALSE(p.istniala_w_dniu(d(2024, 3, 1), brak, bez_daty));
    // With no acquisition date, any day counts as existing and brak reports the gap.
    p.data_nabycia = 0;
    EXPECT_TRUE(p.istniala_w_dniu(d(1950, 1, 1), brak, bez_daty));
    EXPECT_TRUE(brak);
    // A number without a date still counts as existing, and the missing date is flagged in
    // bez_daty.
    p.data_likwidacji = 0;
    p.numer_likwidacji = "7";
    EXPECT_TRUE(p.istniala_w_dniu(d(2030, 1, 1), brak, bez_daty));
    EXPECT_TRUE(bez_daty);
}

// The period is half-open, from its start up to but not including its end, so equal bounds contain
// no day.
TEST_F(Poz, AcquiredInHalfOpenPeriod) {
    TPoz p;
    p.data_nabycia = d(2025, 3, 3);
    EXPECT_FALSE(p.nabyta_w_okresie(d(2025, 3, 3), d(2025, 3, 3)));
    EXPECT_TRUE(p.nabyta_w_okresie(d(2025, 3, 3), d(2025, 3, 4)));
    EXPECT_FALSE(p.nabyta_w_okresie(d(2025, 3, 1), d(2025, 3, 3)));
}

// A pre-denomination price is divided by 10,000: 123400 becomes 12.34. The value is multiplied by
// the quantity only when the wartosc_iloczyn option is on and column 3 of the item grid is shown.
TEST_F(Poz, EffectivePriceAndValue) {
    TPoz p;
    p.cena = 123400;
    p.przed_denominacja = true;
    p.ilosc = 3;
    EXPECT_DOUBLE_EQ(p.cena_efektywna(), 12.34);
    p.przelicz_wartosc();
    EXPECT_DOUBLE_EQ(p.wartosc, 12.34); // option off
    opcje.wartosc_iloczyn = 1;
    p.przelicz_wartosc();
    EXPECT_DOUBLE_EQ(p.wartosc, 3 * 12.34);
    opcje.kolumny[tab_baza][3].pozycja = 0; // "Ilość" hidden in the item grid
    p.przelicz_wartosc();
    EXPECT_DOUBLE_EQ(p.wartosc, 12.34);
}

// The value is scaled by (1 + percent/100) and rounded to cents. For example, 100 × 1.33333 gives
// 133.33, 1000 × 1.000005 gives 1000.01, and -100% gives 0.
TEST_F(Poz, RevaluationRoundsToCents) {
    struct Przypadek {
        double wartosc, procent, wynik;
    } przypadki[] = {
        {200, 5, 210}, {200, -100, 0}, {100, 33.333, 133.33}, {0.1, 5, 0.11}, {1000, 0.0005, 1000.01}};
    for (const Przypadek& c : przypadki) {
        TPoz p;
        p.wartosc = c.wartosc;
        p.przeszacuj(c.procent);
        EXPECT_DOUBLE_EQ(p.wartosc, c.wynik) << c.wartosc << " " << c.procent;
    }
}

// Both numbers must be empty or trimmed integers. "2147483648" is one past the 32-bit signed
// maximum and is refused, as is "1.5".
TEST_F(Poz, NumbersAreIntegers) {
    struct Przypadek {
        const char *inw, *likw;
        bool wynik;
    } przypadki[] = {
        {" 12 ", "", true}, {"", "", true},    {"12a", "", false},
        {"", "x", false},   {"-5", "7", true}, {"2147483648", "", false},
        {"1.5", "", false},
    };
    for (const Przypadek& c : przypadki) {
        TPoz p;
        p.numer_inwentarzowy = c.inw;
        p.numer_likwidacji = c.likw;
        EXPECT_EQ(p.numery_liczbowe(), c.wynik) << c.inw << "|" << c.likw;
    }
}

TEST_F(Poz, TitleFollowsNameColumn) {
    TPoz p;
    p.nazwa = "Biurko";
    EXPECT_EQ(p.tytul(), "Biurko, nr. inwent. = ???");
    p.numer_inwentarzowy = "12";
    EXPECT_EQ(p.tytul(), "Biurko, nr. inwent. = 12");
    opcje.kolumny[tab_baza][0].pozycja = 0;
    EXPECT_EQ(p.tytul(), "Biurko");
}

// The current instalment is the index of the first instalment dated strictly after today; 0 means
// none. Here today's 2025-01-15 entry (index 2) is passed over for index 3.
TEST_F(Poz, CurrentInstalmentAndDueForDepreciation) {
    TPoz p;
    p.srodek_trwaly = true;
    EXPECT_EQ(p.biezaca_rata(), 0);
    EXPECT_FALSE(p.do_amortyzacji());
    for (int m = 11; m <= 12; ++m)
        p.dodaj_rate(d(2024, m, 30), 0, 1, 0, 0, "", 0);
    EXPECT_EQ(p.biezaca_rata(), 0); // all past: 0, not the last
    p.dodaj_rate(d(2025, 1, 15), 0, 1, 0, 0, "", 0);
    p.dodaj_rate(d(2025, 2, 28), 0, 1, 0, 0, "", 0);
    EXPECT_EQ(p.biezaca_rata(), 3); // today's instalment is skipped

    // Depreciation is due for a fixed asset when some instalment dated no later than the day falls
    // after the status date. A status of 01-14 leaves today's 01-15 instalment open.
    p.data_stanu = d(2025, 1, 14);
    EXPECT_TRUE(p.do_amortyzacji());
    p.data_stanu = d(2025, 1, 15);
    EXPECT_FALSE(p.do_amortyzacji());
    p.data_stanu = d(2025, 1, 14);
    p.srodek_trwaly = false;
    EXPECT_FALSE(p.do_amortyzacji());

    // The day asked for: a status date after it, on it (also with a time of day) or before.
    p.srodek_trwaly = true;
    const double dzien = d(2025, 1, 15);
    // Time of day counts here: a status of 01-14.5 is before the 01-15 instalment, while 01-15.5
    // is not.
    for (double stan : {d(2025, 1, 16), dzien, dzien + 0.5, d(2025, 1, 14) + 0.5}) {
        p.data_stanu = stan;
        EXPECT_EQ(p.do_amortyzacji(dzien), stan < dzien) << stan;
    }
    p.data_stanu = d(2025, 1, 14) + 0.5;
    EXPECT_TRUE(p.do_amortyzacji(dzien));
    EXPECT_FALSE(p.do_amortyzacji(d(2025, 1, 14) + 0.75)); // no instalment after the status yet
}

// Leading blanks are skipped and a sign must touch the digits. Reading stops at the first
// non-digit, and the result is clamped to the 32-bit signed range.
TEST_F(Poz, LeadingInteger) {
    struct Przypadek {
        const char* tekst;
        long long wynik;
    } przypadki[] = {
        {"12/A", 12},
        {"  -7x", -7},
        {"+3", 3},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"99999999999999999999", 2147483647},
        {"-99999999999", -2147483648LL},
    };
    for (const Przypadek& c : przypadki)
        EXPECT_EQ(wiodaca_liczba(c.tekst), c.wynik) << c.tekst;
}

} // namespace
