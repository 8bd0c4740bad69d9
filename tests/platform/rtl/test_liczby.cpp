/*
 * Checks rtl number parsing and formatting: the dot is the decimal mark even under a comma locale,
 * and leading-number parsing reports how many characters it used. General formatting never
 * switches to an exponent.
 */
#include "platform/rtl/liczby.h"

#include <clocale>
#include <gtest/gtest.h>

using namespace rtl;

TEST(Liczby, LeadingNumberIgnoresLocale) {
    std::setlocale(LC_ALL, "pl_PL.UTF-8"); // a comma locale must not matter
    struct {
        const char* in;
        double v;
        std::size_t used;
    } cases[] = {
        {"12.5abc", 12.5, 4}, {"  -3", -3, 4}, {"+7.25", 7.25, 5}, {"abc", 0, 0}, {"", 0, 0},
        {"1.2.3", 1.2, 3},    {".5", 0.5, 2},  {"-", 0, 0},        {"+-1", 0, 0},
    };
    for (auto& c : cases) {
        // used starts at 99, so a case that reads nothing must really write 0.
        std::size_t used = 99;
        EXPECT_DOUBLE_EQ(parseLeadingDouble(c.in, &used), c.v) << c.in;
        EXPECT_EQ(used, c.used) << c.in;
    }
    double d = 0;
    EXPECT_TRUE(parseDouble(" 12.5 ", d));
    EXPECT_DOUBLE_EQ(d, 12.5);
    EXPECT_FALSE(parseDouble("12,5", d));
    EXPECT_FALSE(parseDouble("", d));
    long long i = 0;
    EXPECT_TRUE(parseInt("-42", i));
    EXPECT_EQ(i, -42);
    EXPECT_FALSE(parseInt("4x", i));
    // The locale is process-wide, so it goes back to C for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST(Liczby, FormatsWithoutExponent) {
    struct {
        double v;
        int sig;
        const char* out;
    } cases[] = {
        {1234567, 15, "1234567"}, {12.5, 15, "12.5"},
        {0.001, 15, "0.001"},     {0, 15, "0"},
        {-2.75, 15, "-2.75"},     {1e20, 15, "100000000000000000000"},
        {0.1 + 0.2, 15, "0.3"},   {123456789.125, 15, "123456789.125"},
        {2.25, 2, "2.2"},
    };
    for (auto& c : cases)
        EXPECT_EQ(formatGeneral(c.v, c.sig), c.out) << c.v;
    EXPECT_EQ(formatFixed(1.5, 2), "1.50");
    EXPECT_EQ(formatFixed(-0.125, 0), "-0");
    EXPECT_EQ(intToStr(-5000000000LL), "-5000000000");
}
