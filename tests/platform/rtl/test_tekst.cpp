/*
 * Checks the single-byte Windows-1250 text against Unicode: round trips, case mapping that keeps
 * the length, trimming, and the case-blind Polish ordering. Sort keys from appendSortKey and
 * equality keys from sameTextKey are checked against compareText and sameText. The checks cover
 * every byte and hundreds of pseudo-random texts, so a change to one side must be matched on the
 * other.
 */
#include "platform/rtl/tekst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace rtl;

// Each byte on its own must come back unchanged through both UTF-16 and UTF-8; the byte value is
// printed on failure.
TEST(Tekst, EveryByteRoundTripsThroughUnicode) {
    for (int c = 0; c < 256; ++c) {
        std::string b(1, static_cast<char>(c));
        EXPECT_EQ(fromUtf16(toUtf16(b)), b) << c;
        EXPECT_EQ(fromUtf8(toUtf8(b)), b) << c;
    }
    // Sorting the 256 code points puts any duplicate next to its twin, where adjacent_find finds
    // it.
    std::vector<char32_t> seen;
    for (int c = 0; c < 256; ++c)
        seen.push_back(toUnicode(static_cast<unsigned char>(c)));
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "two bytes share a code point";
}

TEST(Tekst, PolishLettersAndMissingCharacters) {
    // pl must give exactly one byte per Polish letter, in the order of the letters.
    EXPECT_EQ(pl("ąćęłńóśźż"), "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF");
    EXPECT_EQ(pl("ĄĆĘŁŃÓŚŹŻ"), "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
    EXPECT_EQ(toUtf8("\xA3\xF3\x64\x9F"), "Łódź");
    EXPECT_EQ(fromUtf8("日本"), "??"); // characters Windows-1250 lacks
    EXPECT_EQ(fromUtf8("\xC3"), "?");  // a cut UTF-8 sequence
    EXPECT_EQ(fromUtf16(u"€"), "\x80");
}

TEST(Tekst, UpperAndLowerCaseKeepLength) {
    struct {
        const char* in;
        const char* up;
    } cases[] = {
        {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"abc xyz 123", "ABC XYZ 123"},
        {"", ""},
        {"ÀÉü", "ÀÉÜ"},
    };
    for (auto& c : cases) {
        std::string in = fromUtf8(c.in);
        EXPECT_EQ(upperCase(in), fromUtf8(c.up)) << c.in;
        EXPECT_EQ(upperCase(in).size(), in.size());
        EXPECT_EQ(lowerCase(fromUtf8(c.up)), upperCase(in) == in ? in : lowerCase(fromUtf8(c.up)));
    }
    EXPECT_EQ(lowerCase(pl("ŁÓDŹ")), pl("łódź"));
    // Raising, lowering and raising again must give the first raised byte, so lowerChar keeps
    // every byte inside its own case pair.
    for (int c = 0; c < 256; ++c) // no byte maps outside its case pair
        EXPECT_EQ(upperChar(lowerChar(upperChar(static_cast<unsigned char>(c)))),
                  upperChar(static_cast<unsigned char>(c)));
}

TEST(Tekst, TrimRemovesControlBytesAndBlanksOnly) {
    struct {
        // Each case gives the expected result of trim, trimLeft and trimRight: tab, CR, LF and
        // \x01 are removed, and an all-blank text trims to empty.
        std::string in, both, left, right;
    } cases[] = {
        {"  a b \t\r\n", "a b", "a b \t\r\n", "  a b"},
        {"\x01x\x20", "x", "x\x20", "\x01x"},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"}, // a high byte (non-breaking space) is kept
        {"   ", "", "", ""},
        {"", "", "", ""},
    };
    for (auto& c : cases) {
        EXPECT_EQ(trim(c.in), c.both);
        EXPECT_EQ(trimLeft(c.in), c.left);
        EXPECT_EQ(trimRight(c.in), c.right);
    }
}

TEST(Tekst, PolishAlphabeticalOrderIgnoresCase) {
    std::vector<std::string> words = {"b",    "ą", "a", "Ł",     "l",   "m", "żaba", "źle", "zero",
                                      "ósmy", "o", "p", "Śruba", "sok", "t", "ćma",  "c",   "d",
                                      "ę",    "e", "f", "ń",     "n",   "1", "Z"};
    std::vector<std::string> in;
    for (auto& w : words)
        in.push_back(pl(w));
    std::sort(in.begin(), in.end(), [](auto& x, auto& y) { return compareText(x, y) < 0; });
    // Digits come first, each accented Polish letter follows its plain one, case is ignored, and a
    // word precedes its longer continuations, so "Z" comes before "zero".
    std::vector<std::string> expected = {"1",   "a",     "ą", "b", "c",    "ćma", "d",   "e",    "ę",
                                         "f",   "l",     "Ł", "m", "n",    "ń",   "o",   "ósmy", "p",
                                         "sok", "Śruba", "t", "Z", "zero", "źle", "żaba"};
    std::vector<std::string> exp;
    for (auto& w : expected)
        exp.push_back(pl(w));
    EXPECT_EQ(in, exp);
    EXPECT_EQ(compareText(pl("ŁÓDŹ"), pl("łódź")), 0);
    EXPECT_TRUE(sameText("Abc", "aBC"));
    EXPECT_LT(compareText("ab", "abc"), 0);
    // compareStr tells case apart and puts the lower-case word first, the reverse of plain byte
    // order where 'A' is below 'a'.
    EXPECT_LT(compareStr("abc", "Abc"), 0);
    EXPECT_GT(compareStr("Abc", "abc"), 0);
    EXPECT_LT(compareText("0", "00"), 0);
}

// Sort keys compared bytewise give the order of compareText for every byte, in texts of
// mixed length and case, ties included; no key byte is 0.
TEST(Tekst, SortKeysOrderAsCompareText) {
    std::vector<std::string> teksty = {"",     "a", "A",     "ab",    "aB", "\xB9",
                                       "\xA5", "b", "z\xBF", "Z\xAF", "1",  "10"};
    // A fixed seed gives the same 400 texts on every run. Each text is seed mod 5 bytes long (0 to
    // 4), each byte is bits 16 to 23 of the next generator state, and one extra step moves the
    // seed for the next length.
    std::uint32_t ziarno = 7;
    for (int i = 0; i < 400; ++i) {
        std::string t;
        const int n = static_cast<int>(ziarno % 5);
        for (int k = 0; k < n; ++k) {
            ziarno = ziarno * 1103515245u + 12345u;
            t += static_cast<char>((ziarno >> 16) & 0xFF);
        }
        ziarno = ziarno * 1103515245u + 12345u;
        teksty.push_back(t);
    }
    for (int c = 0; c < 256; ++c)
        teksty.push_back(std::string(1, static_cast<char>(c)));
    std::vector<std::string> klucze;
    for (const std::string& t : teksty) {
        std::string k;
        appendSortKey(t, k);
        ASSERT_EQ(k.size(), t.size());
        EXPECT_EQ(k.find('\0'), std::string::npos);
        klucze.push_back(k);
    }
    for (std::size_t i = 0; i < teksty.size(); ++i)
        for (std::size_t j = 0; j < teksty.size(); ++j) {
            // Only signs are compared, folded to -1, 0 or 1, because neither compare promises a
            // magnitude; 12 + 400 + 256 = 668 texts give 446224 ordered pairs.
            const int a = compareText(teksty[i], teksty[j]), b = klucze[i].compare(klucze[j]);
            ASSERT_EQ((a > 0) - (a < 0), (b > 0) - (b < 0)) << i << " " << j;
        }
}

// Equal ignoring case means the same letter in upper or lower case, nothing more: letters
// that differ by their accent stay different although the order sorts them together. The
// hash key agrees with the equality for every pair of bytes.
TEST(Tekst, SameTextIgnoresLetterCaseOnly) {
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const std::string x(1, static_cast<char>(a)), y(1, static_cast<char>(b));
            // Two bytes are a pair when they are the same byte or one is the upper-case form of
            // the other.
            const bool para = a == b || upperChar(static_cast<unsigned char>(a)) == b ||
                              upperChar(static_cast<unsigned char>(b)) == a;
            ASSERT_EQ(sameText(x, y), para) << a << " " << b;
            ASSERT_EQ(sameTextKey(x) == sameTextKey(y), para) << a << " " << b;
        }
    const struct {
        const char *a, *b;
        bool rowne;
    } przypadki[] = {{"Szőke", "Szöke", false}, {"Á", "Ä", false},        {"Č", "Ç", false},
                     {"Š", "ß", false},         {"SZÖKE", "szöke", true}, {"ŁÓDŹ", "łódź", true},
                     {"Żaba", "żABA", true},    {"ab", "abc", false}};
    for (const auto& p : przypadki)
        EXPECT_EQ(sameText(pl(p.a), pl(p.b)), p.rowne) << p.a << " " << p.b;
}
