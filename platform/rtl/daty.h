// Dates as day counts in doubles: day 0 = 1899-12-30, 0 also means "no date".
// The whole part is the day, a fraction the time of day.
#pragma once
#include <string>
#include <string_view>

namespace rtl {

bool isLeapYear(int year);
int daysInMonth(int year, int month); // 0 for a month outside 1..12

// False (out untouched) for an invalid date or one outside 0001-01-01..9999-12-31.
bool tryEncodeDate(int year, int month, int day, double& out);
// Throws std::invalid_argument for an invalid date.
double encodeDate(int year, int month, int day);
void decodeDate(double t, int& year, int& month, int& day);
int dayOfWeek(double t); // 1 = Sunday .. 7 = Saturday

inline constexpr double maxDate = 2958465.0; // 9999-12-31

// The program-wide short date format: "yyyy-MM-dd" unless a program sets another.
// Supported tokens: yyyy, yy, MM, M, dd, d; anything else is copied.
void setShortDateFormat(std::string_view format);
const std::string& shortDateFormat();
std::string formatDate(std::string_view format, double t);
std::string dateToStr(double t); // in the short date format; "" for 0
// Parses a date in the short date format (also accepting one-digit month and day);
// false when the text is not a valid date.
bool strToDate(std::string_view s, double& out);

// The clock: today's date (no time of day) and now. Tests set it; reset goes back to the system clock.
double today();
double now();
void setToday(double day);
void resetClock();

} // namespace rtl
