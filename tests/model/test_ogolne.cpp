/*
 * Checks TOgolne's starting values, the day count of a month, and date editing by key and by mouse
 * direction against a pinned "today". It also checks how TParametryUruchomieniowe picks its
 * folders and parses the command line. The folder tests set or remove environment variables
 * through Zmienna objects before building a parameters object, so they depend on the variables in
 * force at construction. folder_programu reads the program-wide aplikacja() object, which the test
 * saves and puts back.
 */
#include "model/aplikacja.h"
#include "model/liczba.h"
#include "model/ogolne.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/pliki.h"
#include "zmienna_srodowiska.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A new object starts unmodified at version 103, with the sort and scan selectors at -1 and no
// sort direction.
TEST(TOgolne, InitialState) {
    TOgolne o;
    EXPECT_FALSE(o.zmodyfikowano);
    EXPECT_EQ(o.wersja, 103);
    EXPECT_EQ(o.rodzaj_sortu, -1);
    EXPECT_EQ(o.kolumna_sortu, -1);
    EXPECT_FALSE(o.malejaco);
    EXPECT_EQ(o.rodzaj_skanu, -1);
    EXPECT_TRUE(o.kod_skanu.empty());
}

// Every folder is non-empty and ends with '/', and the temporary folder exists on disk.
TEST(TParametryUruchomieniowe, FoldersEndWithSlashAndFallBackToTheProgramFolder) {
    TParametryUruchomieniowe p;
    EXPECT_EQ(p.folder_programu, rtl::programFolder());
    for (const std::string* f : {&p.folder_programu, &p.folder_dokumentow, &p.folder_dokumentow_wspolnych,
                                 &p.folder_danych_lokalnych, &p.folder_danych_wspolnych, &p.folder_programow,
                                 &p.folder_tymczasowy}) {
        ASSERT_FALSE(f->empty());
        EXPECT_EQ(f->back(), '/') << *f;
    }
    EXPECT_TRUE(rtl::directoryExists(p.folder_tymczasowy));

    // Without a home there is no documents folder: the configuration goes to the program folder.
    Zmienna bez_home("HOME", nullptr);
    Zmienna bez_xdg("XDG_CONFIG_HOME", nullptr);
    TParametryUruchomieniowe bez_domu;
    EXPECT_EQ(bez_domu.folder_dokumentow, bez_domu.folder_programu);
}

// With no general state attached, folder_programu gives the executable's folder with a slash; once
// one is attached, it gives that state's folder. Copying aplikacja() first and writing it back
// afterwards keeps later tests from seeing the test's own TOgolne, which goes out of scope.
TEST(TParametryUruchomieniowe, TheProgramFolderIsTheGeneralStatesElseTheExecutables) {
    const Aplikacja poprzednia = aplikacja();
    aplikacja().ogolne = nullptr;
    EXPECT_EQ(folder_programu(), rtl::withSlash(rtl::programFolder()));
    TOgolne o;
    o.parametry.folder_programu = "inny/";
    aplikacja().ogolne = &o;
    EXPECT_EQ(folder_programu(), "inny/");
    aplikacja() = poprzednia;
}

// XDG_DATA_HOME is taken when it names an existing folder. XDG_DATA_DIRS is a colon list from
// which the existing entry is taken, here the second. When neither exists and HOME is gone, both
// data folders fall back to the program folder.
TEST(TParametryUruchomieniowe, DataFoldersFollowTheXdgVariables) {
    const std::string tmp = TParametryUruchomieniowe().folder_tymczasowy;
    {
        Zmienna lokalne("XDG_DATA_HOME", tmp.c_str());
        Zmienna wspolne("XDG_DATA_DIRS", ("/brak-takiego-folderu:" + tmp).c_str());
        TParametryUruchomieniowe p;
        EXPECT_EQ(p.folder_danych_lokalnych, tmp);
        EXPECT_EQ(p.folder_danych_wspolnych, tmp);
    }
    Zmienna lokalne("XDG_DATA_HOME", "/brak-takiego-folderu");
    Zmienna wspolne("XDG_DATA_DIRS", "/brak-takiego-folderu");
    Zmienna bez_home("HOME", nullptr);
    TParametryUruchomieniowe bez;
    EXPECT_EQ(bez.folder_danych_lokalnych, bez.folder_programu);
    EXPECT_EQ(bez.folder_danych_wspolnych, bez.folder_programu);
}

// An argument without '=' is a file. Only a name starting with '/' is kept as is, so "c:/…",
// backslash paths and plain names are joined to the program folder. Keys r, w and a are
// case-insensitive and take everything after the first '='. An unknown key and an empty argument
// are ignored. A later file or key replaces an earlier one.
TEST(TParametryUruchomieniowe, CommandLine) {
    const std::string prog = rtl::programFolder();
    const struct {
        std::vector<std::string> argumenty;
        bool plik;
        std::string nazwa;
        bool a, r, w;
        std::string wartosc_r, wartosc_w;
    } przypadki[] = {
        {{}, false, "", false, false, false, "", ""},
        {{"dane.inw"}, true, prog + "dane.inw", false, false, false, "", ""},
        {{"/home/x/dane.inw"}, true, "/home/x/dane.inw", false, false, false, "", ""},
        {{"c:/dane.inw"}, true, prog + "c:/dane.inw", false, false, false, "", ""},
        {{"\\\\serwer\\dane.inw"}, true, prog + "\\\\serwer\\dane.inw", false, false, false, "", ""},
        {{"sub/dane.inw"}, true, prog + "sub/dane.inw", false, false, false, "", ""},
        {{"r=abc"}, false, "", false, true, false, "abc", ""},
        {{"R="}, false, "", false, true, false, "", ""},
        {{"W=x=y", "a=zzz"}, false, "", true, false, true, "", "x=y"},
        {{"Q=1"}, false, "", false, false, false, "", ""},
        {{"x"}, true, prog + "x", false, false, false, "", ""},
        {{""}, false, "", false, false, false, "", ""},
        {{"a.inw", "r=1", "/b.inw", "R=2"}, true, "/b.inw", false, true, false, "2", ""},
    };
    for (const auto& p : przypadki) {
        const std::string opis = p.argumenty.empty() ? "(none)" : p.argumenty[0];
        TParametryUruchomieniowe par(p.argumenty);
        EXPECT_EQ(par.jest_plik, p.plik) << opis;
        EXPECT_EQ(par.plik, p.nazwa) << opis;
        EXPECT_EQ(par.jest_a, p.a) << opis;
        EXPECT_EQ(par.jest_r, p.r) << opis;
        EXPECT_EQ(par.jest_w, p.w) << opis;
        EXPECT_EQ(par.wartosc_r, p.wartosc_r) << opis;
        EXPECT_EQ(par.wartosc_w, p.wartosc_w) << opis;
        // plik_startowy prefers the file named on the command line over its argument. In none of
        // these cases does plik_zapisu change its argument.
        EXPECT_EQ(par.plik_startowy("/conf/ostatni.inw"), p.plik ? p.nazwa : "/conf/ostatni.inw");
        EXPECT_EQ(par.plik_zapisu("/conf/ostatni.inw"), "/conf/ostatni.inw");
    }
    // The TOgolne constructor passes its arguments on to its parameters.
    TOgolne o({"dane.inw"});
    EXPECT_EQ(o.parametry.plik, prog + "dane.inw");
}

// 1900 is not a leap year and 2000 is. A month outside 1 to 12 gives 0 days.
TEST(TOgolne, DaysInMonth) {
    const struct {
        int rok, miesiac, dni;
    } przypadki[] = {{2025, 1, 31}, {2025, 2, 28},  {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
                     {2025, 4, 30}, {2025, 12, 31}, {2025, 0, 0},  {2025, 13, 0}};
    for (const auto& p : przypadki)
        EXPECT_EQ(TOgolne::dni_w_miesiacu(p.rok, p.miesiac), p.dni) << p.rok << "-" << p.miesiac;
}

// Pins today to 2025-06-15 for every date-editing case and restores the real clock afterwards.
class EdycjaDaty : public ::testing::Test {
  protected:
    void SetUp() override { rtl::setToday(rtl::encodeDate(2025, 6, 15)); }
    void TearDown() override { rtl::resetClock(); }
};

// '+' and '-' step one day. Direction 1 steps up and 2 steps down the part given by czesc: 0 for
// the year, 1 for the month, 2 for the day. Month and year steps clamp the day to the target
// month, so 31 January up gives 28 February and 29 February 2024 down gives 28 February 2023. 'd'
// and 'D' give today, as does a step on no date. At 1899-12-30 and 9999-12-31 the step is refused
// and the date kept.
TEST_F(EdycjaDaty, KeyAndMouseSteps) {
    const double d = 0; // marks "no date" in the table
    struct Data {
        int r, m, d;
    };
    const struct {
        Data przed; // year 0: no date
        int klawisz;
        int kierunek;
        int czesc;
        bool wynik;
        Data po; // year 0: no date
    } przypadki[] = {
        {{2025, 12, 31}, '+', 0, 0, true, {2026, 1, 1}},    {{2025, 3, 1}, '-', 0, 0, true, {2025, 2, 28}},
        {{2025, 1, 31}, 0, 1, 1, true, {2025, 2, 28}},  // month up
        {{2025, 1, 31}, 0, 1, 2, true, {2025, 2, 1}},   // day up
        {{2024, 2, 29}, 0, 2, 0, true, {2023, 2, 28}},  // year down
        {{2025, 1, 15}, 0, 2, 1, true, {2024, 12, 15}}, // month down across the year
        {{2025, 12, 15}, 0, 1, 1, true, {2026, 1, 15}},     {{2025, 3, 31}, 0, 2, 1, true, {2025, 2, 28}},
        {{2025, 5, 5}, 'd', 0, 0, true, {2025, 6, 15}},     {{2025, 5, 5}, 'D', 2, 0, true, {2025, 6, 15}},
        {{0, 0, 0}, 0, 1, 0, true, {2025, 6, 15}},     // a step up on no date gives today
        {{2025, 5, 5}, 'x', 0, 0, true, {2025, 5, 5}}, // applied, nothing changes
        {{1899, 12, 30}, 0, 2, 2, false, {1899, 12, 30}},   {{1899, 12, 30}, 0, 2, 1, false, {1899, 12, 30}},
        {{9999, 12, 31}, '+', 0, 0, false, {9999, 12, 31}},
    };
    for (const auto& p : przypadki) {
        double t = p.przed.r ? rtl::encodeDate(p.przed.r, p.przed.m, p.przed.d) : d;
        int k = p.klawisz, r = p.kierunek;
        EXPECT_EQ(TOgolne::edytuj_date(t, k, r, p.czesc), p.wynik)
            << p.przed.r << "-" << p.przed.m << "-" << p.przed.d << " key " << p.klawisz;
        const double oczekiwana = p.po.r ? rtl::encodeDate(p.po.r, p.po.m, p.po.d) : d;
        EXPECT_EQ(t, oczekiwana) << p.przed.r << "-" << p.przed.m << "-" << p.przed.d;
        // Only on success are both the key and the direction consumed and set to zero.
        if (p.wynik) {
            EXPECT_EQ(k, 0);
            EXPECT_EQ(r, 0);
        }
    }
}

// The delete key clears the date to 0 and reports success, yet leaves the key as it was, unlike
// the keys above.
TEST_F(EdycjaDaty, DeleteKeyClearsTheDateAndKeepsKeyAndDirection) {
    double t = rtl::encodeDate(2025, 5, 5);
    int k = klawisz_usun, r = 0;
    EXPECT_TRUE(TOgolne::edytuj_date(t, k, r, 2));
    EXPECT_EQ(t, 0);
    EXPECT_EQ(k, klawisz_usun);

    // A typed tilde is no delete: the date stays.
    t = rtl::encodeDate(2025, 5, 5);
    k = '~';
    EXPECT_TRUE(TOgolne::edytuj_date(t, k, r, 2));
    EXPECT_EQ(t, rtl::encodeDate(2025, 5, 5));
}

} // namespace
