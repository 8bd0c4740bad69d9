/*
 * Parses and formats numbers with '.' as the separator through std::from_chars and std::to_chars,
 * which ignore the locale. The parse functions trim surrounding bytes up to 0x20 and require the
 * rest to be used whole. formatGeneral rounds in scientific notation and then prints in fixed
 * notation.
 */
#include "platform/rtl/liczby.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace rtl {

double parseLeadingDouble(std::string_view s, std::size_t* used) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    // From_chars in fixed format reads no exponent, so "1e5" gives 1. In that case used counts
    // from the start of s, leading blanks included.
    if (i < s.size() && s[i] == '+' && !(i + 1 < s.size() && s[i + 1] == '-')) ++i; // from_chars takes no '+'
    double v = 0;
    auto r = std::from_chars(s.data() + i, s.data() + s.size(), v, std::chars_format::fixed);
    if (r.ec != std::errc()) {
        if (used) *used = 0;
        return 0;
    }
    if (used) *used = static_cast<std::size_t>(r.ptr - s.data());
    return v;
}

bool parseDouble(std::string_view s, double& out) {
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= 0x20)
        ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= 0x20)
        --b;
    if (a == b) return false;
    std::size_t used = 0;
    double v = parseLeadingDouble(s.substr(a, b - a), &used);
    if (used != b - a) return false;
    out = v;
    return true;
}

bool parseInt(std::string_view s, long long& out) {
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= 0x20)
        ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= 0x20)
        --b;
    if (a < b && s[a] == '+') ++a;
    if (a == b) return false;
    long long v = 0;
    auto r = std::from_chars(s.data() + a, s.data() + b, v);
    // A value beyond the range of long long makes from_chars fail, so the function returns false
    // and out keeps its value.
    if (r.ec != std::errc() || r.ptr != s.data() + b) return false;
    out = v;
    return true;
}

std::string formatFixed(double x, int decimals) {
    if (decimals < 0) decimals = 0;
    char buf[400];
    // When the value with its decimals does not fit in 400 characters, to_chars fails and the
    // result is "0".
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) return "0";
    return std::string(buf, r.ptr);
}

std::string formatGeneral(double x, int significant) {
    if (!std::isfinite(x)) return "0";
    if (x == 0) return "0";
    if (significant < 1) significant = 1;
    // Round to `significant` significant digits, then write without an exponent.
    char e[64];
    // For 1234.5678 with 3 digits this gives "1.23e+03", so exp10 = 3, decimals = 3-1-3 clamps to
    // 0, and the result is "1230". For 0.0012345 it gives "1.23e-03", decimals = 5, and the result
    // is "0.00123".
    auto r = std::to_chars(e, e + sizeof e, x, std::chars_format::scientific, significant - 1);
    std::string t(e, r.ptr);
    double rounded = 0;
    std::from_chars(t.data(), t.data() + t.size(), rounded);
    int exp10 = std::atoi(t.c_str() + t.find('e') + 1);
    int decimals = significant - 1 - exp10;
    if (decimals < 0) decimals = 0;
    std::string f = formatFixed(rounded, decimals);
    if (f.find('.') != std::string::npos) {
        // Trailing zeros are cut only after a '.', so 1230 keeps its zero.
        while (!f.empty() && f.back() == '0')
            f.pop_back();
        if (!f.empty() && f.back() == '.') f.pop_back();
    }
    // A negative value printed as "-0" after trimming is returned as "0".
    if (f.size() == 2 && f[0] == '-' && f[1] == '0') return std::string(1, '0');
    return f;
}

std::string intToStr(long long v) {
    return std::to_string(v);
}

} // namespace rtl
