// The filter query language and the text match of every filter.
#include <gtest/gtest.h>

#include <vector>

#include "model/filtr.h"
#include "model/ogolne.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/tekst.h"

namespace {

std::vector<TSpojnikSlowo> slowa(const TFiltrParser& p) {
    return p.elementy;
}

// The parser splits at " i " and " lub " and pairs each word with the conjunction before it, 'i'
// or 'l'; the first word always carries 'i'. For example, "Encyklopedia lub czasopismo i CD" gives
// three pairs: the lub lands on "czasopismo" and the i on "CD". A conjunction in another case, one
// with extra blanks, or one near the end of the text stays inside the word.
TEST(FiltrParser, ParsesWordsAndConjunctionsLeftToRight) {
    struct Przypadek {
        const char* tekst;
        std::vector<TSpojnikSlowo> oczekiwane;
    } przypadki[] = {
        {"Encyklopedia lub czasopismo i CD", {{'i', "Encyklopedia"}, {'l', "czasopismo"}, {'i', "CD"}}},
        {"", {}},
        {"   ", {}},
        {"  jeden  ", {{'i', "jeden"}}},
        // Only lower case with one blank each side is a conjunction.
        {"a I b", {{'i', "a I b"}}},
        {"a LUB b", {{'i', "a LUB b"}}},
        {"a  i", {{'i', "a  i"}}},    // within the last three characters
        {"a i ", {{'i', "a i"}}},     // a text ending in " i " is one word
        {"a lub ", {{'i', "a lub"}}}, // within the last five
        {"a lub b", {{'i', "a"}, {'l', "b"}}},
        {"a i b", {{'i', "a"}, {'i', "b"}}},
        // An empty word drops the conjunction after it.
        {"x lub  i y", {{'i', "x"}, {'l', "y"}}},
        {" i a", {{'i', "a"}}},
        {"a i  lub b", {{'i', "a"}, {'i', "b"}}},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(slowa(TFiltrParser(p.tekst)), p.oczekiwane) << '"' << p.tekst << '"';
}

TEST(FiltrParser, DefaultIsEmpty) {
    EXPECT_TRUE(TFiltrParser().pusty());
}

// Fixes the short date format before each test so that the date texts in the cases below are in
// the format the matcher is set to read.
class Pasuje : public ::testing::Test {
  protected:
    void SetUp() override { rtl::setShortDateFormat("yyyy-MM-dd"); }
};

// Modes 0, 1 and 2 test containment, a prefix and equality. Case is ignored, also for Polish
// letters. An empty pattern matches any cell, even an empty one. A pattern of blanks only is not
// treated as empty and matches nothing.
TEST_F(Pasuje, ThreeModes) {
    struct Przypadek {
        std::string komorka, wzorzec;
        bool gdziekolwiek, od_poczatku, dokladnie;
    } przypadki[] = {
        {"Komputer stacjonarny", "kom", true, true, false},
        {"Nowy komputer", "kom", true, false, false},
        {"KOM", "kom", true, true, true},
        {"kOm", "KoM", true, true, true},
        {"koma", "kom", true, true, false},
        {"", "kom", false, false, false},
        {"cokolwiek", "", true, true, true},
        {"", "", true, true, true},
        // Blanks around the pattern do not count, also for the lengths.
        {"kom", "  kom  ", true, true, true},
        {"ko", " kom ", false, false, false},
        {"abc", "   ", false, false, false},
        // Polish upper case.
        {rtl::pl("Żółw"), rtl::pl("ŻÓŁ"), true, true, false},
        {rtl::pl("łódź"), rtl::pl("ŁÓDŹ"), true, true, true},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(TOgolne::pasuje(p.komorka, p.wzorzec, 0), p.gdziekolwiek) << p.komorka << '|' << p.wzorzec;
        EXPECT_EQ(TOgolne::pasuje(p.komorka, p.wzorzec, 1), p.od_poczatku) << p.komorka << '|' << p.wzorzec;
        EXPECT_EQ(TOgolne::pasuje(p.komorka, p.wzorzec, 2), p.dokladnie) << p.komorka << '|' << p.wzorzec;
    }
}

// A pattern starting with < or > compares dates strictly, so an equal date fails both. A cell or
// pattern that is not a date, or a bare operator, gives false. The mode plays no part, so each
// case is checked under all three.
TEST_F(Pasuje, DatePatternsCompareDates) {
    struct Przypadek {
        const char* komorka;
        const char* wzorzec;
        bool wynik;
    } przypadki[] = {
        {"2024-12-31", "<2025-01-01", true},  {"2025-01-01", "<2025-01-01", false},
        {"2025-01-02", "<2025-01-01", false}, {"2025-01-02", ">2025-01-01", true},
        {"2025-01-01", ">2025-01-01", false}, {"", "<2025-01-01", false},
        {"Komputer", "<2025-01-01", false},   {"2024-12-31", "<jutro", false},
        {"2024-12-31", "<", false},
    };
    for (const Przypadek& p : przypadki)
        for (int tryb = 0; tryb < 3; ++tryb)
            EXPECT_EQ(TOgolne::pasuje(p.komorka, p.wzorzec, tryb), p.wynik) << p.komorka << '|' << p.wzorzec;
}

// "a lub b i c" is read as (a or b) and c. Each word is tried against the whole cell and against
// its comma-separated parts. In "1 234,50, 7,00", mode 0 finds "7,00" inside the whole cell, but
// mode 2 finds neither the whole cell nor a part equal to it. An empty query passes even an empty
// cell.
TEST(SpelniaZapytanie, EvaluatesStrictlyLeftToRightOverCommaParts) {
    struct Przypadek {
        const char* komorka;
        const char* zapytanie;
        int tryb;
        bool wynik;
    } przypadki[] = {
        {"c, b", "a lub b", 2, true},
        {"a, b", "a i b", 2, true},
        {"a, c", "a i b", 2, false},
        {"", "a", 0, false},
        {" , ,", "a", 0, false},
        {"anything", "", 0, true},
        {"", "", 2, true},
        // (a or b) and c, not a or (b and c)
        {"a", "a lub b i c", 2, false},
        {"b, c", "a lub b i c", 2, true},
        {"a", "b i c lub a", 2, true},
        // A value holding a comma is still found whole.
        {"12,50", "12,50", 2, true},
        {"12,50", "12,5", 1, true},
        {"1 234,50, 7,00", "7,00", 0, true},
        {"1 234,50, 7,00", "7,00", 2, false}, // neither the whole cell nor a part
        {"Biurko, Krzesło", "krze", 1, true},
        {"Biurko, Krzesło", "krze", 2, false},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(TOgolne::spelnia_zapytanie(p.komorka, TFiltrParser(p.zapytanie), p.tryb), p.wynik)
            << '"' << p.komorka << "\" / \"" << p.zapytanie << '"';
}

// The cell holds "v1, v2, …, v25". In exact mode "v19" is found as a part, but "v20" and "v25" are
// not, so only the first nineteen values are compared as parts.
TEST(SpelniaZapytanie, OnlyTheFirstNineteenValuesAreParts) {
    std::string komorka;
    for (int i = 1; i <= 25; ++i)
        komorka += (i > 1 ? ", v" : "v") + std::to_string(i);
    const TFiltrParser q19("v19"), q20("v20");
    EXPECT_TRUE(TOgolne::spelnia_zapytanie(komorka, q19, 2));
    EXPECT_FALSE(TOgolne::spelnia_zapytanie(komorka, q20, 2));
    EXPECT_FALSE(TOgolne::spelnia_zapytanie(komorka, TFiltrParser("v25"), 2));
}

} // namespace
