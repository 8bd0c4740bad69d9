/*
 * Checks the rtl date functions: serial day numbers with 1899-12-30 as day 0, converted both ways
 * from year 1 to 9999. It also checks text in a settable short date format and a clock that tests
 * can fix and release.
 */
#include "platform/rtl/daty.h"

#include <gtest/gtest.h>

using namespace rtl;

TEST(Daty, DayCountsBothWays) {
    struct {
        int y, m, d;
        double t;
    } cases[] = {
        {1899, 12, 30, 0},    {1899, 12, 31, 1},       {1900, 3, 1, 61},   {2000, 1, 1, 36526},
        {2024, 2, 29, 45351}, {9999, 12, 31, 2958465}, {1, 1, 1, -693593},
    };
    // Each case is checked both ways, so encodeDate and decodeDate must be exact inverses over the
    // whole range.
    for (auto& c : cases) {
        EXPECT_DOUBLE_EQ(encodeDate(c.y, c.m, c.d), c.t);
        int y, m, d;
        decodeDate(c.t, y, m, d);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d);
    }
    int y, m, d;
    decodeDate(45351.75, y, m, d); // a time of day stays on its day
    EXPECT_EQ(d, 29);
    double t = 0;
    // 2023 has no 29 February and year 10000 is past the range, so both are refused; encodeDate
    // throws on a bad month instead.
    EXPECT_FALSE(tryEncodeDate(2023, 2, 29, t));
    EXPECT_FALSE(tryEncodeDate(10000, 1, 1, t));
    EXPECT_THROW(encodeDate(2025, 13, 1), std::invalid_argument);
    EXPECT_EQ(dayOfWeek(0), 7);     // Saturday
    EXPECT_EQ(dayOfWeek(45351), 5); // 2024-02-29, Thursday
}

TEST(Daty, TextsInTheShortDateFormat) {
    EXPECT_EQ(shortDateFormat(), "yyyy-MM-dd");
    EXPECT_EQ(dateToStr(45351), "2024-02-29");
    EXPECT_EQ(dateToStr(0), "");
    EXPECT_EQ(formatDate("d.M.yy", 45351), "29.2.24");
    double t = 0;
    EXPECT_TRUE(strToDate("2024-02-29", t));
    EXPECT_DOUBLE_EQ(t, 45351);
    EXPECT_TRUE(strToDate("2024-2-9", t));
    EXPECT_DOUBLE_EQ(t, encodeDate(2024, 2, 9));
    // A parse must consume the whole text in the current format, so a trailing character, a
    // missing day or another separator fails.
    for (const char* bad : {"2023-02-29", "2024-02", "x", "", "2024-02-29x", "2024/02/29"})
        EXPECT_FALSE(strToDate(bad, t)) << bad;
    setShortDateFormat("dd.MM.yyyy");
    EXPECT_EQ(dateToStr(45351), "29.02.2024");
    EXPECT_TRUE(strToDate("01.03.2024", t));
    EXPECT_DOUBLE_EQ(t, 45352);
    // The format is global, so it goes back to the one this test began with.
    setShortDateFormat("yyyy-MM-dd");
}

TEST(Daty, ClockCanBeSet) {
    setToday(45351);
    EXPECT_DOUBLE_EQ(today(), 45351);
    resetClock();
    EXPECT_GT(today(), 45000);
    // After the reset, today() is a whole day number with no time of day.
    EXPECT_EQ(today(), static_cast<double>(static_cast<long long>(today())));
}
