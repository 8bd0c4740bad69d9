// Less-than helpers shared by the comparators of items and dictionary entries.
#pragma once
#include <cmath>

// a < b for numbers, with a NaN (a damaged file) ordered before every number, so that
// the comparators stay a strict weak order and a sort never runs off its range.
inline bool liczba_mniejsza(double a, double b) {
    if (std::isnan(a)) return !std::isnan(b);
    if (std::isnan(b)) return false;
    return a < b;
}
