// Column labels and the tab-separated clipboard text both ways, without a window.
#include "model/CellEdi_pomoc.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace Celledi;

TEST(EtykietaKolumny, LettersAfterASpaceThenTwoAndThreeLetters) {
    const struct {
        int x;
        const char* etykieta;
    } przypadki[] = {{0, " A"},  {4, " E"},   {25, " Z"},   {26, "AA"},     {51, "AZ"},
                     {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {49998, "BUYA"}};
    for (const auto& p : przypadki)
        EXPECT_EQ(etykieta_kolumny(p.x), p.etykieta) << p.x;
}

namespace {

using Oczka = std::map<std::pair<int, int>, std::string>;

std::string kopiuj(const Oczka& o, int x1, int y1, int x2, int y2, bool excel = true) {
    return oczka_tekst(x1, y1, x2, y2, excel, [&](int x, int y) {
        auto it = o.find({x, y});
        return it == o.end() ? std::string() : it->second;
    });
}

Oczka wklej(std::string_view t, bool excel = true) {
    Oczka o;
    rozbierz_schowek(t, excel, [&](int i, int j, std::string& s) {
        EXPECT_FALSE(o.count({i, j})) << "cell delivered twice " << i << "," << j;
        o[{i, j}] = s;
    });
    return o;
}

} // namespace

TEST(OczkaTekst, RowsEndWithCrLfCellsSeparatedByTab) {
    Oczka o{{{0, 0}, "a"}, {{1, 0}, "b"}, {{0, 1}, "c"}, {{1, 1}, "dwie\r\nlinie"}};
    EXPECT_EQ(kopiuj(o, 0, 0, 2, 2), "a\tb\r\nc\t\"dwie\nlinie\"\r\n");
    EXPECT_EQ(kopiuj(o, 0, 0, 1, 1), "a\r\n");
    // Without spreadsheet quoting nothing is enclosed; a lone CR also becomes LF.
    Oczka cr{{{0, 0}, "x\ry"}, {{1, 0}, "p\"q"}};
    EXPECT_EQ(kopiuj(cr, 0, 0, 2, 1, false), "x\ny\tp\"q\r\n");
    // Only the TAB after the last cell is cut; empty cells before it keep theirs.
    EXPECT_EQ(kopiuj(Oczka{{{0, 0}, "a"}}, 0, 0, 3, 1), "a\t\t\r\n");
}

TEST(OczkaTekst, QuotesAreDoubledInsideQuotedCells) {
    Oczka o{{{0, 0}, "5\" dyskietka"}, {{1, 0}, "\""}, {{2, 0}, "a\n\"b\""}, {{3, 0}, "a\tb"}};
    EXPECT_EQ(kopiuj(o, 0, 0, 4, 1), "\"5\"\" dyskietka\"\t\"\"\"\"\t\"a\n\"\"b\"\"\"\t\"a\tb\"\r\n");
}

TEST(RozbierzSchowek, SplitsAtTabsAndLineEnds) {
    const struct {
        const char* tekst;
        bool excel;
        Oczka oczekiwane;
    } przypadki[] = {
        {"x\ty\r\n", true, {{{0, 0}, "x"}, {{1, 0}, "y"}}},
        // The last cell arrives even without a final line end.
        {"x\ty", true, {{{0, 0}, "x"}, {{1, 0}, "y"}}},
        {"x\r\ny", true, {{{0, 0}, "x"}, {{0, 1}, "y"}}},
        // A spreadsheet's TAB before the line end adds no cell.
        {"x\t\r\nz\r\n", true, {{{0, 0}, "x"}, {{0, 1}, "z"}}},
        // LF inside quotes arrives as CR LF; a TAB inside quotes stays in the cell (also
        // right before a CR), as a spreadsheet quotes a cell that holds one.
        {"\"a\nb\"\tc\r\n", true, {{{0, 0}, "a\r\nb"}, {{1, 0}, "c"}}},
        {"\"a\tb\"\r\n", true, {{{0, 0}, "a\tb"}}},
        {"\"a\t\r\nb\"\tc\r\n", true, {{{0, 0}, "a\t\r\nb"}, {{1, 0}, "c"}}},
        // Without spreadsheet quoting a TAB always ends the cell.
        {"\"a\tb\"\r\n", false, {{{0, 0}, "a"}, {{1, 0}, "b"}}},
        // Without spreadsheet quoting quotes are dropped and a LF always ends the cell.
        {"\"a\nb\"\r\n", false, {{{0, 0}, "a"}, {{0, 1}, "b"}}},
        {"p\"q\r\n", false, {{{0, 0}, "pq"}}},
        // Doubled quotes inside quotes are one quote; a quoted empty cell is empty.
        {"\"5\"\" dyskietka\"\t\"\"\r\n", true, {{{0, 0}, "5\" dyskietka"}, {{1, 0}, ""}}},
        {"", true, {}},
        {"\r\n", true, {{{0, 0}, ""}}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(wklej(p.tekst, p.excel), p.oczekiwane) << p.tekst;
}

TEST(RozbierzSchowek, CopyPastedBackGivesTheSameTexts) {
    Oczka o{{{0, 0}, "zwykły"},
            {{1, 0}, "\"cytat\""},
            {{2, 0}, "dwie\r\nlinie \"x\""},
            {{0, 1}, ""},
            {{1, 1}, "\""},
            {{2, 1}, "\"\""},
            {{0, 2}, "koniec\"\r\n"},
            {{1, 2}, " "},
            {{2, 2}, ""},
            {{0, 3}, "opis\tz\ttabulatorem"},
            {{1, 3}, "\t"},
            {{2, 3}, "\"\t\r\n\""}};
    Oczka z = wklej(kopiuj(o, 0, 0, 3, 4));
    for (const auto& [k, v] : o) {
        // The last empty cell of a row has no TAB of its own and need not arrive.
        if (v.empty() && k.first == 2) continue;
        EXPECT_EQ(z[k], v) << k.first << "," << k.second;
    }
}

TEST(RozbierzSchowek, ReadsAtMostTheLimit) {
    std::string t(max_schowek - 1, 'a');
    t += "bX";
    Oczka o = wklej(t);
    ASSERT_EQ(o.size(), 1u);
    const std::string& t0 = o[std::make_pair(0, 0)];
    EXPECT_EQ(t0.size(), max_schowek);
    EXPECT_EQ(t0.back(), 'b');
}
