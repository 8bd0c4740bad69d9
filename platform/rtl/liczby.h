// Locale-independent number texts: '.' is the decimal separator whatever LANG says.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

// The leading decimal number of s ("12.5abc" gives 12.5; optional leading blanks and sign);
// 0 when there is none. `used` receives the count of characters taken (0 when none).
double parseLeadingDouble(std::string_view s, std::size_t* used = nullptr);
// The whole text as a number (surrounding blanks allowed); false when it is not one.
bool parseDouble(std::string_view s, double& out);
bool parseInt(std::string_view s, long long& out);

// Fixed notation with exactly `decimals` digits after '.'.
std::string formatFixed(double x, int decimals);
// Shortest text of x with at most `significant` significant digits, never an exponent
// ("12.5", "1234567", "0.001"); trailing zeros and a trailing '.' removed.
std::string formatGeneral(double x, int significant = 15);
std::string intToStr(long long v);

} // namespace rtl
