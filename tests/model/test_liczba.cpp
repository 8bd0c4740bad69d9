/*
 * Checks TLiczba's money and whole-number texts, its parsing of typed text into a value, and the
 * two rounding functions, then the text helpers that fold Polish capitals, replace substrings and
 * give the dots text. Money texts group thousands with blanks and use a comma for decimals. Any
 * amount that rounds to zero becomes an empty text. The free zaokraglij sends halves towards plus
 * infinity. TLiczba::zaokraglij sends them away from zero. The tests share no state.
 */
#include "model/liczba.h"
#include "platform/rtl/tekst.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Rounding happens before grouping, so 999.995 at two decimals carries into a new group, "1
// 000,00". With n = 0 no comma is written.
TEST(TLiczba, MoneyTexts) {
    const struct {
        double x;
        int n;
        const char* tekst;
    } przypadki[] = {
        {1234567.891, 2, "1 234 567,89"},
        {1000000, 2, "1 000 000,00"},
        {5, 2, "5,00"},
        {0.5, 2, "0,50"},
        {-0.5, 2, "-0,50"},
        {-123.456, 2, "-123,46"},
        {-1234.5, 2, "-1 234,50"},
        {0, 2, ""},
        {0.004, 2, ""},
        {-0.004, 2, ""},
        {0.005, 2, "0,01"},
        {999.995, 2, "1 000,00"},
        {123, 2, "123,00"},
        {12.5, 1, "12,5"},
        {2147483648.0, 2, "2 147 483 648,00"}, // past 2^31
        {-3000000000.25, 2, "-3 000 000 000,25"},
        {2500000000000.0, 2, "2 500 000 000 000,00"}, // 50,000 items of 50,000,000
        {1234.5, 0, "1 235"},
        {1e300, 2, nullptr}, // any amount gets its full digits
    };
    for (const auto& p : przypadki) {
        const std::string t = TLiczba(p.x).tekst(p.n);
        if (p.tekst) {
            EXPECT_EQ(t, p.tekst) << p.x;
        } else {
            // For 1e300 the text is "1" followed by 100 groups of a blank and three digits (400
            // characters) and then ",00" (3 characters), 404 in all.
            EXPECT_EQ(t.size(), 1 + 300 / 3 * 4 + 3u) << t; // "1", 100 groups of three, ",00"
            EXPECT_EQ(t.substr(0, 21), "1 000 000 000 000 000");
            EXPECT_EQ(t.substr(t.size() - 3), ",00");
        }
    }
    EXPECT_EQ(TLiczba(-1234.5).tekst_unicode(2), u"-1 234,50");
}

// Zero again gives an empty text. The smallest 64-bit value prints with all of its digits.
TEST(TLiczba, WholeNumberTexts) {
    const struct {
        long long x;
        const char* tekst;
    } przypadki[] = {
        {0, ""},
        {1234, "1 234"},
        {-1234, "-1 234"},
        {-123, "-123"},
        {999, "999"},
        {1000, "1 000"},
        {4294967296LL, "4 294 967 296"},
        {-9223372036854775807LL - 1, "-9 223 372 036 854 775 808"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TLiczba(p.x).tekst_calkowity(), p.tekst) << p.x;
}

struct Zaokraglenie {
    double x;
    int n;
    double wolna; // free zaokraglij: halves towards plus infinity
    double klasy; // TLiczba::zaokraglij: halves away from zero
};

// Decimal halves such as 1.005 and 2.675, whose doubles sit just below the half, still round up in
// both functions. The two differ only on negative halves: -2.5 gives -2 from the free function and
// -3 from TLiczba. With n = -2 the free function rounds to hundreds (1250 to 1300), while TLiczba
// keeps whole units.
TEST(Zaokraglij, HalvesOfDecimalAmountsRoundUp) {
    const Zaokraglenie przypadki[] = {
        {1.005, 2, 1.01, 1.01},
        {10.045, 2, 10.05, 10.05},
        {2.675, 2, 2.68, 2.68},
        {1.015, 2, 1.02, 1.02},
        {0.285, 2, 0.29, 0.29},
        {1.004999, 2, 1.0, 1.0},
        {0.999, 2, 1.0, 1.0},
        {2.5, 0, 3, 3},
        {0.5, 0, 1, 1},
        {-2.5, 0, -2, -3},
        {-1.005, 2, -1.0, -1.01},
        {-10.045, 2, -10.04, -10.05},
        {-1.006, 2, -1.01, -1.01},
        {-0.004, 2, 0, 0},
        {123456789.125, 2, 123456789.13, 123456789.13},
        {1234.5678, 3, 1234.568, 1234.568},
        {0.0049, 2, 0, 0},
        {0.0000001, 2, 0, 0},
        {5, 2, 5, 5},
        {1e20, 2, 1e20, 1e20},
        {1250, -2, 1300, 1250}, // TLiczba rounds to whole units for n <= 0
        {0, 2, 0, 0},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(zaokraglij(p.x, p.n), p.wolna) << p.x << " n=" << p.n;
        EXPECT_EQ(TLiczba::zaokraglij(p.x, p.n), p.klasy) << p.x << " n=" << p.n;
    }
    // NaN stays NaN and infinity passes through unchanged.
    EXPECT_TRUE(std::isnan(zaokraglij(NAN, 2)));
    EXPECT_EQ(zaokraglij(INFINITY, 2), INFINITY);
}

// Every amount of three decimals rounds to two as integer arithmetic on its thousandths says.
TEST(Zaokraglij, AgreesWithIntegerArithmeticOnThousandths) {
    // The reference rounds k thousandths in integers. For k = -1005, od_zera is -(1010 / 10) =
    // -101, which is -1.01. w_gore is -((1005 - 5 + 9) / 10) = -100, which is -1.00. This matches
    // the -1.005 row above.
    auto sprawdz = [](long long k) {
        const long long modul = k < 0 ? -k : k;
        const long long od_zera = (modul + 5) / 10 * (k < 0 ? -1 : 1);
        const long long w_gore = k >= 0 ? (k + 5) / 10 : -((-k - 5 + 9) / 10);
        const double x = static_cast<double>(k) / 1000;
        ASSERT_EQ(zaokraglij(x, 2), static_cast<double>(w_gore) / 100) << k;
        ASSERT_EQ(TLiczba::zaokraglij(x, 2), static_cast<double>(od_zera) / 100) << k;
    };
    for (long long k = -200000; k <= 200000; ++k)
        sprawdz(k);
    // This second range tests three-decimal amounts near 123456789, where a double's spacing is
    // far coarser than near zero.
    for (long long k = 123456789000LL; k < 123456789000LL + 20000; ++k)
        sprawdz(k);
}

// The buffer keeps the digits, a minus only at the start (one at most), and turns commas into
// dots. Dots that are already there stay, so "1,2.3" becomes "1.2.3". Blanks, letters and later
// minus signs are dropped.
TEST(TLiczba, NormalisesTypedText) {
    const struct {
        const char* we;
        const char* wy;
    } przypadki[] = {
        {"-1 234,5 zł", "-1234.5"},
        {"12-3", "123"},
        {"1,2.3", "1.2.3"},
        {"abc", ""},
        {"--5", "-5"},
        {" -7", "-7"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TLiczba(rtl::pl(p.we)).bufor, p.wy) << p.we;
    // A typed text of 150 digits is cut to 99 characters.
    EXPECT_EQ(TLiczba(std::string(150, '7')).bufor.size(), 99u);
}

// wartosc clamps the parsed number to [minimum, maksimum] and then rounds it to n decimals,
// storing the result in liczba as well. Text with no digits counts as 0, so a minimum of 3 lifts
// it to 3, and a minimum of -3 leaves it at 0. For "1,2.3" the value stops before the second dot,
// at 1.2.
TEST(TLiczba, ValueIsClampedThenRounded) {
    const struct {
        const char* tekst;
        double minimum, maksimum;
        int n;
        double wynik;
    } przypadki[] = {
        {"75 000 000", 0, 50000000, 2, 50000000},
        {"-5", 0, 50000000, 2, 0},
        {"2,999", 0, 50000000, 2, 3.00},
        {"2,994", 0, 50000000, 2, 2.99},
        {"1,005", 0, 50000000, 2, 1.01},
        {"abc", 3, 10, 2, 3},
        {"abc", -3, 10, 2, 0},
        {"1,2.3", 0, 10, 2, 1.2},
        {"1 234,56 zł", 0, 50000000, 2, 1234.56},
    };
    for (const auto& p : przypadki) {
        TLiczba l(p.tekst);
        EXPECT_EQ(l.wartosc(p.minimum, p.maksimum, p.n), p.wynik) << p.tekst;
        EXPECT_EQ(l.liczba, p.wynik);
    }
}

// Nine capitals give nine bytes, one per letter. Each capital folds to a plain letter, with Ź
// becoming X. Lowercase Polish letters and other characters pass unchanged.
TEST(TekstyPomocnicze, PolishCapitalsFoldToPlainLetters) {
    EXPECT_EQ(rtl::pl("ŚŹŁĄŻĆĘŃÓ").size(), 9u);
    std::string wynik;
    for (char c : rtl::pl("ŚŹŁĄŻĆĘŃÓ ąśx?"))
        wynik += bez_polskich_liter(c);
    EXPECT_EQ(wynik, "SXLAZCENO " + rtl::pl("ąś") + "x?");
}

// Replacement scans left to right without overlap, so "aaa" gives "ba". It is case-sensitive, an
// empty search text changes nothing, and inserted text is not searched again, so replacing "ab"
// with "abab" does not loop.
TEST(TekstyPomocnicze, ReplaceAll) {
    EXPECT_EQ(zamien_wszystko("$A$ i $A$", "$A$", "x"), "x i x");
    EXPECT_EQ(zamien_wszystko("aaa", "aa", "b"), "ba");
    EXPECT_EQ(zamien_wszystko("abc", "B", "x"), "abc");
    EXPECT_EQ(zamien_wszystko("abc", "", "x"), "abc");
    EXPECT_EQ(zamien_wszystko("abab", "ab", "abab"), "abababab");
    EXPECT_EQ(kropki(), ".....");
}

} // namespace
