// The depreciation planner: period ends, worked schedules, replanning, errors and the
// depreciation status as of today.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "model/liczba.h"
#include "model/poz.h"
#include "otoczenie_pozycji.h"

namespace {

// Fixture for the planner tests: its helpers build a fixed asset and run the planner on it, so
// each test sets only what it varies and reads back the schedule in p.raty.
class Planowanie : public OtoczeniePozycji {
  protected:
    // A fixed asset acquired on the given day, depreciated from `start`.
    TPoz trwaly(double wartosc, double stawka, unsigned short rodzaj, unsigned short okres, double start,
                double nabycie = 0) {
        // Fields not set below keep a new item's defaults; tests that need a final value or a
        // raised rate set them afterwards.
        TPoz p;
        p.srodek_trwaly = true;
        p.wartosc = wartosc;
        p.stawka_roczna = stawka;
        p.rodzaj_amortyzacji = rodzaj;
        p.okres_amortyzacji = okres;
        p.poczatek_amortyzacji = start;
        // A zero acquisition date is treated as none given, so data_nabycia keeps its default
        // instead of becoming day 0.
        if (nabycie) p.data_nabycia = nabycie;
        return p;
    }
    // The changed flag is dropped; the tests use the returned count, which is the number of
    // instalments in the schedule (for example 60 for five years of monthly instalments), and od 0
    // plans the whole schedule.
    static int planuj(TPoz& p, int od = 0) {
        bool zmieniono = false;
        return p.planuj_amortyzacje(zmieniono, od);
    }
    // Dates are compared as text, so a failure prints a readable date instead of a day number.
    static std::string data(double t) { return rtl::dateToStr(t); }
};

// Each row sets a period and an acquisition date, then steps from z forward (nastepny) or back and
// expects the period end na; the 32000 rows show that an unknown period returns the date it was
// given.
TEST_F(Planowanie, PeriodEnds) {
    struct Przypadek {
        unsigned short okres;
        bool nastepny;
        const char *nabycie, *z, *na;
    } przypadki[] = {
        {ok_miesieczny, true, "2025-01-15", "2025-01-31", "2025-02-28"},
        {ok_miesieczny, true, "2025-01-15", "2024-01-31", "2024-02-29"},
        {ok_miesieczny, true, "2025-01-15", "2025-12-31", "2026-01-31"},
        {ok_miesieczny, true, "2025-01-15", "2099-12-31", "2100-01-31"},
        {ok_miesieczny, true, "2025-01-15", "2100-01-31", "2100-02-28"},
        {ok_miesieczny, true, "2025-01-15", "1999-12-31", "2000-01-31"},
        {ok_miesieczny, true, "2025-01-15", "2000-01-31", "2000-02-29"},
        {ok_kwartalny, true, "2025-01-15", "2025-03-31", "2025-06-30"},
        {ok_kwartalny, true, "2025-01-15", "2025-02-10", "2025-03-31"},
        {ok_kwartalny, true, "2025-01-15", "2025-12-31", "2026-03-31"},
        {ok_roczny, true, "2025-01-15", "2025-12-31", "2026-12-31"},
        {ok_roczny, true, "2025-01-15", "2025-04-30", "2025-12-31"},
        {ok_miesieczny, false, "2025-01-15", "2025-03-31", "2025-02-28"},
        {ok_miesieczny, false, "2025-01-15", "2025-02-28", "2025-02-28"},
        {ok_miesieczny, false, "2024-10-15", "2025-01-10", "2024-12-31"},
        {ok_kwartalny, false, "2024-11-05", "2025-03-31", "2024-12-31"},
        {ok_kwartalny, false, "2024-12-05", "2025-03-31", "2025-03-31"},
        {ok_kwartalny, false, "2024-01-05", "2024-08-31", "2024-06-30"},
        {ok_roczny, false, "2024-03-10", "2026-12-31", "2025-12-31"},
        {ok_roczny, false, "2024-03-10", "2025-12-31", "2024-12-31"},
        {ok_roczny, false, "2024-03-10", "2024-12-31", "2024-12-31"},
        // A yearly start that cannot move back stays on the last day of its own month.
        {ok_roczny, false, "2024-03-10", "2024-06-15", "2024-06-30"},
        {ok_roczny, false, "2024-01-10", "2024-02-15", "2024-02-29"},
        {32000, true, "2025-01-15", "2025-02-10", "2025-02-10"},
        {32000, false, "2025-01-15", "2025-02-10", "2025-02-10"},
        // No next period after the last representable month.
        {ok_miesieczny, true, "2025-01-15", "9999-12-31", ""},
        {ok_kwartalny, true, "2025-01-15", "9999-12-31", ""},
        {ok_kwartalny, true, "2025-01-15", "9999-11-30", "9999-12-31"},
        {ok_roczny, true, "2025-01-15", "9999-12-31", ""},
        // No date ("") is day 0, 1899-12-30, and steps like any other day.
        {ok_miesieczny, true, "", "", "1900-01-31"},
        {ok_kwartalny, true, "", "", "1900-03-31"},
        {ok_roczny, true, "", "", "1900-12-31"},
        {ok_miesieczny, false, "", "", "1899-12-31"},
        {ok_miesieczny, true, "2025-01-15", "", "1900-01-31"},
        {32000, true, "", "", ""},
    };
    // A date text, "" for no date.
    auto dzien = [](const char* t, double& wynik) {
        // Starting from 0 means an empty text yields day 0.
        wynik = 0;
        // An empty text succeeds without parsing; any other text must parse, or the ASSERT below
        // stops the test instead of testing a garbage date.
        return !*t || rtl::strToDate(t, wynik);
    };
    for (const Przypadek& c : przypadki) {
        TPoz p;
        p.okres_amortyzacji = c.okres;
        ASSERT_TRUE(dzien(c.nabycie, p.data_nabycia));
        double z = 0;
        ASSERT_TRUE(dzien(c.z, z));
        // The period code, the direction and the start date are printed, so a failing row can be
        // told apart from the others.
        EXPECT_EQ(data(p.koniec_okresu(z, c.nastepny)), c.na)
            << c.okres << (c.nastepny ? " next " : " back ") << c.z;
    }
}

// 12 000 at 20 % is 2 400 a year, or 200 a month, so the schedule runs 60 months from the end of
// February 2025.
TEST_F(Planowanie, LinearMonthly) {
    TPoz p = trwaly(12000, 20, am_liniowa, ok_miesieczny, d(2025, 2, 28));
    ASSERT_EQ(planuj(p), 60);
    std::map<int, double> odpis_roku;
    // pozostalo tracks the remainder the planner should report after each instalment.
    double data_oczekiwana = d(2025, 2, 28), pozostalo = 12000;
    for (std::size_t i = 0; i < p.raty.rozmiar(); ++i) {
        const TAmort& r = p.raty[i];
        EXPECT_EQ(r.data, data_oczekiwana);
        EXPECT_EQ(r.rata, 200);
        pozostalo -= 200;
        EXPECT_EQ(r.pozostalosc, pozostalo);
        EXPECT_EQ(r.umorzenie, 12000 - pozostalo);
        EXPECT_EQ(p.raty.kolor(i), opcje.kolor_raty_zaplanowanej);
        EXPECT_EQ(p.raty.komentarz(i), "");
        int rok, m, dz;
        rtl::decodeDate(r.data, rok, m, dz);
        // Every instalment of one calendar year must show the same yearly amount; the map keeps
        // the last one seen for each year.
        if (odpis_roku.count(rok)) {
            EXPECT_EQ(odpis_roku[rok], r.odpis_roczny);
        }
        odpis_roku[rok] = r.odpis_roczny;
        // The next expected date is one period on from this one, so the schedule's dates must
        // follow koniec_okresu's stepping.
        data_oczekiwana = p.koniec_okresu(r.data, true);
    }
    // February to December gives 11 months (2 200) in 2025, four full years follow, and 2030 keeps
    // only January: 11 + 48 + 1 = 60 instalments.
    EXPECT_EQ(odpis_roku,
              (std::map<int, double>{
                  {2025, 2200}, {2026, 2400}, {2027, 2400}, {2028, 2400}, {2029, 2400}, {2030, 200}}));
    EXPECT_EQ(data(p.koniec_amortyzacji), "2030-01-31");
    EXPECT_EQ(p.raty.ostatnia().pozostalosc, 0);
    // Planning marks the register as modified.
    EXPECT_TRUE(ogolne.zmodyfikowano);
}

// 1 200 at 20 % is 240 a year, or 60 a quarter; acquired in January, the first quarter counts only
// February and March, 2/3 of 60 = 40, then 19 × 60 = 1 140 and a last 20 make 1 200 in 21
// instalments.
TEST_F(Planowanie, QuarterlyFirstQuarterCountsFromAcquisitionMonth) {
    TPoz p = trwaly(1200, 20, am_liniowa, ok_kwartalny, d(2025, 3, 31), d(2025, 1, 20));
    ASSERT_EQ(planuj(p), 21);
    // 20 is 240 / 12, one month's share of the yearly amount.
    EXPECT_EQ(p.rata_robocza, 20);
    EXPECT_EQ(p.raty[0].rata, 40);
    EXPECT_EQ(data(p.raty[1].data), "2025-06-30");
    for (std::size_t i = 1; i < 20; ++i)
        EXPECT_EQ(p.raty[i].rata, 60) << i;
    EXPECT_EQ(p.raty[20].rata, 20);
    EXPECT_EQ(p.raty[20].pozostalosc, 0);
}

// 1 200 / 60 = 20 full quarterly instalments, the first on June 30.
TEST_F(Planowanie, QuarterWithNoMonthLeftMovesToNextQuarter) {
    // Acquired in March: nothing of the first quarter is left after the acquisition month.
    TPoz p = trwaly(1200, 20, am_liniowa, ok_kwartalny, d(2025, 3, 31), d(2025, 3, 10));
    ASSERT_EQ(planuj(p), 20);
    EXPECT_EQ(data(p.raty[0].data), "2025-06-30");
    EXPECT_EQ(p.raty[0].rata, 60);
    EXPECT_EQ(p.raty.ostatnia().pozostalosc, 0);
}

// The base is 5 000 − 1 000 = 4 000, taken in one instalment on the start date whatever the
// period, and shown as that instalment's yearly amount too.
TEST_F(Planowanie, OneOffTakesTheWholeBase) {
    TPoz p = trwaly(5000, 20, am_jednorazowa, ok_kwartalny, d(2025, 2, 28));
    p.wartosc_koncowa = 1000;
    ASSERT_EQ(planuj(p), 1);
    EXPECT_EQ(p.raty[0].data, d(2025, 2, 28));
    EXPECT_EQ(p.raty[0].rata, 4000);
    EXPECT_EQ(p.raty[0].odpis_roczny, 4000);
    EXPECT_EQ(p.raty[0].pozostalosc, 0);
    EXPECT_EQ(p.raty[0].umorzenie, 4000);
}

TEST_F(Planowanie, MonthSharesRoundExactHalvesUp) {
    // 3.90 a year: 0.325 a month is an exact half of a cent.
    TPoz p = trwaly(19.5, 20, am_liniowa, ok_miesieczny, d(2025, 12, 31));
    planuj(p);
    EXPECT_EQ(p.raty[0].odpis_roczny, 0.33); // one month of 2025
    EXPECT_EQ(p.raty[0].rata, 0.33);
    EXPECT_EQ(p.raty[1].odpis_roczny, 3.9);
}

// With podwyzszenie_stawki 2 the 20 % rate counts double: 40 % of 12 000 is 4 800 a year, 400 a
// month; the linear floor is 2 400 a year, 200 a month.
TEST_F(Planowanie, DegressiveFallsToLinearAndStaysThere) {
    TPoz p = trwaly(12000, 20, am_degresywna, ok_miesieczny, d(2025, 1, 31));
    p.podwyzszenie_stawki = 2;
    planuj(p);
    ASSERT_GT(p.raty.rozmiar(), 24u);
    EXPECT_EQ(p.raty[0].rata, 400);
    EXPECT_EQ(p.raty[0].odpis_roczny, 4800);
    EXPECT_EQ(p.raty[1].rata, 386.67); // 40 % of 11 600 a year
    double suma = 0, poprzednia = 1e9;
    bool liniowa = false;
    for (std::size_t i = 0; i < p.raty.rozmiar(); ++i) {
        const TAmort& r = p.raty[i];
        // The base for each instalment is the remainder after the one before it, 12 000 for the
        // first.
        const double limit = i ? p.raty[i - 1].pozostalosc : 12000;
        // The expected yearly amount: 40 % of that remainder, but never below the linear 2 400;
        // the degressive amount falls under 2 400 once less than 6 000 is left.
        const double roczny = zaokraglij(std::max(limit * 20 * 2 / 100, 2400.0), 2);
        // Capping by the remainder lets the last instalment empty the schedule exactly.
        EXPECT_EQ(r.rata, std::min(limit, zaokraglij(roczny / 12, 2))) << i;
        EXPECT_LE(r.rata, poprzednia);
        if (r.rata == 200) liniowa = true;
        // Once an instalment reaches 200, every later one except the last must stay at 200; the
        // last may be smaller.
        if (liniowa && i + 1 < p.raty.rozmiar()) {
            EXPECT_EQ(r.rata, 200) << i;
        }
        poprzednia = r.rata;
        suma += r.rata;
    }
    EXPECT_TRUE(liniowa);
    // NEAR because the instalments are summed as doubles.
    EXPECT_NEAR(suma, 12000, 1e-6);
    EXPECT_EQ(p.raty.ostatnia().pozostalosc, 0);
    // The yearly amounts shown fall to the linear 2 400 and stay there (until the last
    // year, capped by what is left).
    double odpis = 1e9;
    bool roczny_liniowy = false;
    for (std::size_t i = 1; i < p.raty.rozmiar(); ++i) {
        int rok, m, dz;
        rtl::decodeDate(p.raty[i].data, rok, m, dz);
        // Only January instalments with at least 2 400 left before them are checked, as only those
        // start a year that is not capped by the remainder.
        if (m != 1 || p.raty[i - 1].pozostalosc < 2400) continue;
        EXPECT_LE(p.raty[i].odpis_roczny, odpis);
        if (roczny_liniowy) {
            EXPECT_EQ(p.raty[i].odpis_roczny, 2400);
        }
        roczny_liniowy = p.raty[i].odpis_roczny == 2400;
        odpis = p.raty[i].odpis_roczny;
    }
    EXPECT_TRUE(roczny_liniowy);
}

// 2 000 at 120 % is 200 a month, ten instalments; od 50 lies past the end and keeps nine, so the
// last is planned again, while a negative od keeps none, like 0.
TEST_F(Planowanie, ReplanningFromAnIndex) {
    struct Przypadek {
        int od, zachowane;
    } przypadki[] = {{3, 3}, {50, 9}, {-4, 0}, {0, 0}};
    for (const Przypadek& c : przypadki) {
        TPoz p = trwaly(2000, 120, am_liniowa, ok_miesieczny, d(2025, 2, 28));
        ASSERT_EQ(planuj(p), 10);
        for (std::size_t i = 0; i < p.raty.rozmiar(); ++i)
            p.raty.ustaw_komentarz(i, "stara");
        // 40 % of 2 000 is 800 a year, 66.67 a month.
        p.stawka_roczna = 40; // 66.67 a month from now on
        const int ile = planuj(p, c.od);
        for (int i = 0; i < ile; ++i) {
            const bool zachowana = i < c.zachowane;
            EXPECT_EQ(p.raty.komentarz(i), zachowana ? "stara" : "") << c.od << " " << i;
            if (zachowana) {
                EXPECT_EQ(p.raty[i].rata, 200);
            }
        }
        // The first replanned instalment uses the new rate and falls one period after the last
        // kept one, or on the start date when none is kept.
        if (c.zachowane < ile) {
            EXPECT_EQ(p.raty[c.zachowane].rata, 66.67) << c.od;
            const double po =
                c.zachowane ? p.koniec_okresu(p.raty[c.zachowane - 1].data, true) : d(2025, 2, 28);
            EXPECT_EQ(p.raty[c.zachowane].data, po);
        }
        EXPECT_EQ(p.raty.ostatnia().pozostalosc, 0);
    }
}

// Each case gives the expected dates and amounts; a start in December leaves 1/12 (200), then 4 ×
// 2 400 and 2 200 to finish, and a January start takes the full 2 400 on its start date.
TEST_F(Planowanie, YearlyChargesEachYearOnce) {
    struct Przypadek {
        const char* start;
        std::vector<const char*> daty;
        std::vector<double> raty;
    };
    // 12 000 at 20 %: 2 400 a year; a start in June leaves 7/12 (1 400) for its year.
    const Przypadek przypadki[] = {
        {"2025-06-30",
         {"2025-06-30", "2026-12-31", "2027-12-31", "2028-12-31", "2029-12-31", "2030-12-31"},
         {1400, 2400, 2400, 2400, 2400, 1000}},
        {"2025-12-31",
         {"2025-12-31", "2026-12-31", "2027-12-31", "2028-12-31", "2029-12-31", "2030-12-31"},
         {200, 2400, 2400, 2400, 2400, 2200}},
        {"2025-01-31",
         {"2025-01-31", "2026-12-31", "2027-12-31", "2028-12-31", "2029-12-31"},
         {2400, 2400, 2400, 2400, 2400}},
    };
    for (const auto& c : przypadki) {
        double start = 0;
        ASSERT_TRUE(rtl::strToDate(c.start, start));
        TPoz p = trwaly(12000, 20, am_liniowa, ok_roczny, start);
        ASSERT_EQ(planuj(p), int(c.daty.size())) << c.start;
        std::map<int, int> w_roku;
        for (std::size_t i = 0; i < c.daty.size(); ++i) {
            EXPECT_EQ(data(p.raty[i].data), c.daty[i]) << c.start << " " << i;
            EXPECT_EQ(p.raty[i].rata, c.raty[i]) << c.start << " " << i;
            int r, m, dz;
            rtl::decodeDate(p.raty[i].data, r, m, dz);
            // A year counted twice fails here, for example a January start that also got a
            // December 31, 2025 instalment.
            EXPECT_EQ(++w_roku[r], 1) << c.start << ": year " << r << " charged twice";
        }
        EXPECT_EQ(p.raty.ostatnia().pozostalosc, 0);
    }
    // Replanning from the second instalment steps the same way.
    TPoz p = trwaly(12000, 20, am_liniowa, ok_roczny, d(2025, 6, 30));
    planuj(p);
    // Replanning from index 1 keeps the June 2025 instalment; the next one must land at the end of
    // 2026, not on a second 2025 date.
    planuj(p, 1);
    EXPECT_EQ(data(p.raty[1].data), "2026-12-31");
}

// The cases: a zero rate, a final value equal to the base, a final value above it, and 0.01 at 1
// %, whose 0.0001 a year rounds to nothing.
TEST_F(Planowanie, NoInstalmentForZeroRateOrBase) {
    struct Przypadek {
        double wartosc, koncowa, stawka;
    } przypadki[] = {{1000, 0, 0}, {1000, 1000, 20}, {1000, 1500, 20}, {0.01, 0, 1}};
    for (const Przypadek& c : przypadki) {
        TPoz p = trwaly(c.wartosc, c.stawka, am_liniowa, ok_miesieczny, d(2025, 2, 28));
        p.wartosc_koncowa = c.koncowa;
        // The flag is cleared first, so setting it is seen even when nothing is planned.
        ogolne.zmodyfikowano = false;
        EXPECT_EQ(planuj(p), 0);
        EXPECT_TRUE(ogolne.zmodyfikowano);
    }
}

// A valid schedule is planned first so that its removal can be seen; the yearly amount for a base
// of 1 000 is checked with both arguments 1 000.
TEST_F(Planowanie, UnknownTypeOrPeriodGivesEmptySchedule) {
    struct Przypadek {
        unsigned short rodzaj, okres;
        double odpis_roczny; // of a base of 1 000 at 20 %
    } przypadki[] = {
        {32000, ok_miesieczny, 0}, {am_liniowa, 32000, 200}, {am_jednorazowa, 32000, 1000}, {3, 3, 0}};
    for (const Przypadek& c : przypadki) {
        TPoz p = trwaly(1200, 20, am_liniowa, ok_miesieczny, d(2025, 2, 28));
        planuj(p);
        ASSERT_FALSE(p.raty.pusty());
        p.rodzaj_amortyzacji = c.rodzaj;
        p.okres_amortyzacji = c.okres;
        // Replanning from index 3 with an unknown type or period empties the schedule, the kept
        // instalments included.
        EXPECT_EQ(planuj(p, 3), 0) << c.rodzaj << " " << c.okres;
        EXPECT_TRUE(p.raty.pusty());
        EXPECT_EQ(p.odpis_roczny(1000, 1000), c.odpis_roczny);
    }
}

TEST_F(Planowanie, MissingStartDateThrows7) {
    TPoz p = trwaly(1200, 20, am_liniowa, ok_miesieczny, 0);
    // An instalment added beforehand shows that the failed plan clears the schedule.
    p.dodaj_rate(d(2025, 2, 28), 0, 1, 0, 0, "", 0);
    // 123 is a marker value, to see that the failure leaves the status unchanged.
    p.wartosc_pozostala = 123;
    try {
        planuj(p);
        FAIL() << "no error";
    } catch (int kod) {
        EXPECT_EQ(kod, 7);
    }
    EXPECT_TRUE(p.raty.pusty());
    EXPECT_EQ(p.wartosc_pozostala, 123); // the status is not updated
}

// 0.01 % of 12 000 is 1.20 a year, 0.10 a month; January 9990 to December 9999 is 120 months,
// which stay in the schedule when error 7 is thrown.
TEST_F(Planowanie, StopsWithError7AtTheLastRepresentableDate) {
    // 0.10 a month would take a hundred thousand years.
    TPoz p = trwaly(12000, 0.01, am_liniowa, ok_miesieczny, d(9990, 1, 31));
    try {
        planuj(p);
        FAIL() << "no error";
    } catch (int kod) {
        EXPECT_EQ(kod, 7);
    }
    ASSERT_EQ(p.raty.rozmiar(), 120u);
    EXPECT_EQ(data(p.raty.ostatnia().data), "9999-12-31");
    EXPECT_EQ(p.raty[0].rata, 0.1);
}

// With today at May 31 the instalments of Feb 28, Mar 31 and Apr 30 fall before it: 3 × 200 = 600
// written off, 11 400 left.
TEST_F(Planowanie, StatusCountsInstalmentsBeforeToday) {
    rtl::setToday(d(2025, 5, 31));
    TPoz p = trwaly(12000, 20, am_liniowa, ok_miesieczny, d(2025, 2, 28));
    bool zmieniono = false;
    p.planuj_amortyzacje(zmieniono, 0);
    EXPECT_TRUE(zmieniono);
    EXPECT_EQ(p.liczba_rat_odpisanych, 3);
    EXPECT_EQ(p.wartosc_pozostala, 11400);
    EXPECT_EQ(p.wartosc_zamortyzowana, 600);
    EXPECT_EQ(p.data_stanu, d(2025, 5, 31));
    // tekst(39) gives the count of written-off instalments as text.
    EXPECT_EQ(p.tekst(39), "3");
    // Today's instalment is due but not yet counted.
    EXPECT_FALSE(p.do_amortyzacji());
    // With the status date one day earlier, the item reports depreciation as due.
    p.data_stanu = d(2025, 5, 30);
    EXPECT_TRUE(p.do_amortyzacji());
    p.data_stanu = d(2025, 5, 31);

    // With today unchanged, updating finds nothing new to count and returns false.
    EXPECT_FALSE(p.aktualizuj_stan());
    EXPECT_EQ(p.data_stanu, d(2025, 5, 31));

    // By July 1 the May 31 and June 30 instalments count too: 5 × 200 off, 11 000 left.
    rtl::setToday(d(2025, 7, 1));
    EXPECT_TRUE(p.aktualizuj_stan());
    EXPECT_EQ(p.liczba_rat_odpisanych, 5);
    EXPECT_EQ(p.wartosc_pozostala, 11000);
    EXPECT_EQ(p.data_stanu, d(2025, 7, 1));

    // Moving today before the schedule starts takes the count back to zero and the full value,
    // while the end of depreciation stays as planned.
    rtl::setToday(d(2020, 1, 1));
    EXPECT_TRUE(p.aktualizuj_stan());
    EXPECT_EQ(p.liczba_rat_odpisanych, 0);
    EXPECT_EQ(p.wartosc_pozostala, 12000);
    EXPECT_EQ(p.wartosc_zamortyzowana, 0);
    EXPECT_EQ(data(p.koniec_amortyzacji), "2030-01-31");
}

TEST_F(Planowanie, AppendAndRemoveInstalments) {
    TPoz p;
    // Removing from an empty schedule fails instead of doing anything.
    EXPECT_FALSE(p.usun_ostatnia_rate());
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(p.dodaj_rate(i, 1, 2, 3, 4, "k" + std::to_string(i), 9));
    EXPECT_TRUE(p.usun_ostatnia_rate());
    ASSERT_EQ(p.raty.rozmiar(), 4u);
    // Removing the fifth instalment leaves the fourth with its own comment and colour.
    EXPECT_EQ(p.raty.komentarz(3), "k4");
    EXPECT_EQ(p.raty.kolor(3), 9u);
}

} // namespace
