/*
 * Converts between calendar dates and day-count doubles based on 1899-12-30 through dniOdPoczatku
 * minus kDzienZero, formats and parses them with a program-wide short format, and supplies today
 * and now. The format and the clock override are function-local statics, so setShortDateFormat and
 * setToday change every later dateToStr, strToDate, today and now.
 */
#include "platform/rtl/daty.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace rtl {
namespace {

// Days from 0001-01-01 (day 1) for the proleptic Gregorian calendar.
long long dniOdPoczatku(int y, int m, int d) {
    static const int przed[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    long long yy = y - 1;
    long long n = yy * 365 + yy / 4 - yy / 100 + yy / 400;
    n += przed[m - 1] + d;
    if (m > 2 && isLeapYear(y)) ++n;
    return n;
}

// 1898*365 + 474 - 18 + 4 + 334 + 30 = 693594, so 1899-12-30 encodes as 0 and 1900-01-01 as 2.
constexpr long long kDzienZero = 693594; // dniOdPoczatku(1899, 12, 30)

std::string& formatKrotki() {
    static std::string f = "yyyy-MM-dd";
    return f;
}

struct Zegar {
    bool ustawiony = false;
    double dzien = 0;
};
Zegar& zegar() {
    static Zegar z;
    return z;
}

std::string dwieCyfry(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

} // namespace

bool isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static const int dni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return (m == 2 && isLeapYear(y)) ? 29 : dni[m - 1];
}

bool tryEncodeDate(int y, int m, int d, double& out) {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return false;
    out = static_cast<double>(dniOdPoczatku(y, m, d) - kDzienZero);
    return true;
}

double encodeDate(int y, int m, int d) {
    double t = 0;
    if (!tryEncodeDate(y, m, d, t)) throw std::invalid_argument("invalid date");
    return t;
}

void decodeDate(double t, int& y, int& m, int& d) {
    long long n = static_cast<long long>(std::floor(t)) + kDzienZero; // days from 0001-01-01, day 1
    // Any t before 0001-01-01 decodes as that day.
    if (n < 1) n = 1;
    // Walk 400-, 100-, 4- and 1-year cycles.
    long long k = n - 1;
    long long c400 = k / 146097;
    k %= 146097;
    long long c100 = k / 36524;
    // Only the last day of a 400-year cycle gives 4 here, and clamping keeps it in that cycle: k =
    // 146096 ends as year 400, December 31. The 1-year step below does the same for the leap day
    // that closes a 4-year block.
    if (c100 == 4) c100 = 3;
    k -= c100 * 36524;
    long long c4 = k / 1461;
    k %= 1461;
    long long c1 = k / 365;
    if (c1 == 4) c1 = 3;
    k -= c1 * 365;
    y = static_cast<int>(c400 * 400 + c100 * 100 + c4 * 4 + c1 + 1);
    m = 1;
    while (k >= daysInMonth(y, m)) {
        k -= daysInMonth(y, m);
        ++m;
    }
    d = static_cast<int>(k + 1);
}

int dayOfWeek(double t) {
    long long n = static_cast<long long>(std::floor(t));
    // 1899-12-30 was a Saturday (7).
    long long w = ((n % 7) + 7 + 6) % 7; // 0 = Sunday
    return static_cast<int>(w + 1);
}

void setShortDateFormat(std::string_view format) {
    formatKrotki() = std::string(format);
}
const std::string& shortDateFormat() {
    return formatKrotki();
}

std::string formatDate(std::string_view f, double t) {
    int y, m, d;
    decodeDate(t, y, m, d);
    std::string r;
    std::size_t i = 0;
    auto ma = [&](std::string_view tok) { return f.substr(i, tok.size()) == tok; };
    while (i < f.size()) {
        // Longer tokens are tried before their prefixes. A letter they do not cover, such as the
        // third y of "yyy", is copied as is.
        if (ma("yyyy")) {
            std::string s = std::to_string(y);
            r += std::string(4 - std::min<std::size_t>(4, s.size()), '0') + s;
            i += 4;
        } else if (ma("yy")) {
            r += dwieCyfry(y % 100);
            i += 2;
        } else if (ma("MM")) {
            r += dwieCyfry(m);
            i += 2;
        } else if (ma("M")) {
            r += std::to_string(m);
            i += 1;
        } else if (ma("dd")) {
            r += dwieCyfry(d);
            i += 2;
        } else if (ma("d")) {
            r += std::to_string(d);
            i += 1;
        } else {
            r += f[i];
            ++i;
        }
    }
    return r;
}

std::string dateToStr(double t) {
    if (t == 0) return "";
    return formatDate(shortDateFormat(), t);
}

bool strToDate(std::string_view s, double& out) {
    const std::string& f = shortDateFormat();
    int y = -1, m = -1, d = -1;
    std::size_t i = 0, j = 0;
    while (j < s.size() && s[j] == ' ')
        ++j;
    // Reads one to maxCyfr digits. A field with no digits fails the whole parse.
    auto liczba = [&](int maxCyfr, int& v) {
        int n = 0;
        v = 0;
        while (j < s.size() && n < maxCyfr && s[j] >= '0' && s[j] <= '9') {
            v = v * 10 + (s[j] - '0');
            ++j;
            ++n;
        }
        return n > 0;
    };
    while (i < f.size()) {
        char c = f[i];
        if (c == 'y' || c == 'M' || c == 'd') {
            std::size_t k = i;
            while (k < f.size() && f[k] == c)
                ++k;
            int v;
            // A run of one letter is a field whatever its length, so "yyyy-MM-dd" also accepts
            // 2024-3-5. A year written with one or two letters and a value under 100 is placed
            // from 2000 on: "yy" with 24 gives 2024.
            if (!liczba(c == 'y' ? 4 : 2, v)) return false;
            if (c == 'y')
                y = (k - i <= 2 && v < 100) ? 2000 + v : v;
            else if (c == 'M')
                m = v;
            else
                d = v;
            i = k;
        } else {
            // Every other format character must appear literally in the text.
            if (j >= s.size() || s[j] != c) return false;
            ++i;
            ++j;
        }
    }
    while (j < s.size() && s[j] == ' ')
        ++j;
    if (j != s.size()) return false;
    // A field the format lacks stays -1, and tryEncodeDate rejects it, as it also rejects
    // 2023-02-29.
    return tryEncodeDate(y, m, d, out);
}

double today() {
    // A set clock has its fraction dropped here, while now returns it as set.
    if (zegar().ustawiony) return std::floor(zegar().dzien);
    return std::floor(now());
}

double now() {
    if (zegar().ustawiony) return zegar().dzien;
    std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    double dzien =
        static_cast<double>(dniOdPoczatku(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday) - kDzienZero);
    // Uses local wall-clock time, with the seconds of the day divided by 86400: 18:00 adds 0.75.
    return dzien + (lt.tm_hour * 3600 + lt.tm_min * 60 + lt.tm_sec) / 86400.0;
}

void setToday(double day) {
    zegar().ustawiony = true;
    zegar().dzien = day;
}

void resetClock() {
    zegar().ustawiony = false;
}

} // namespace rtl
