/*
 * Makes the fixed 8-byte number keys used by rangi_kluczy, and puts a row list in the order of the
 * ranks it computes.
 */
#include "model/sortowanie_kluczami.h"

#include <bit>
#include <cmath>

namespace {

// Most significant byte first, so the bytewise order of the 8 bytes is the numeric order of x.
void dopisz_big_endian(std::uint64_t x, std::string& klucz) {
    for (int i = 7; i >= 0; --i)
        klucz += static_cast<char>((x >> (8 * i)) & 0xFF);
}

} // namespace

void dopisz_klucz_liczby(double x, std::string& klucz) {
    std::uint64_t b = 0; // NaN: below every number
    if (!std::isnan(x)) {
        // -0 has its sign bit set; without this line it would key below 0 instead of equal to it.
        if (x == 0) x = 0; // -0 is 0
        b = std::bit_cast<std::uint64_t>(x);
        // Negative numbers: all bits flipped (larger magnitude lower); others: the sign set.
        b = (b >> 63) ? ~b : (b | (std::uint64_t(1) << 63));
        // No number gives 0: the lowest, -infinity, gives 0x000FFFFFFFFFFFFF.
    }
    dopisz_big_endian(b, klucz);
}

void dopisz_klucz_liczby(long long x, std::string& klucz) {
    // Flipping the top bit keeps the order: -1 gives 0x7FFFFFFFFFFFFFFF and 0 gives
    // 0x8000000000000000.
    dopisz_big_endian(static_cast<std::uint64_t>(x) ^ (std::uint64_t(1) << 63), klucz);
}

void sortuj_wg_rang(std::vector<std::int32_t>& wiersze, const std::vector<std::uint32_t>& rangi,
                    bool malejaco) {
    struct Wiersz {
        std::uint32_t ranga;
        std::int32_t wiersz;
    };
    // Each rank is looked up once per row, not in every comparison. rangi needs an entry for every
    // record the rows name.
    std::vector<Wiersz> w(wiersze.size());
    for (std::size_t i = 0; i < w.size(); ++i)
        w[i] = {rangi[static_cast<std::size_t>(wiersze[i])], wiersze[i]};
    if (malejaco)
        std::sort(w.begin(), w.end(), [](const Wiersz& a, const Wiersz& b) { return b.ranga < a.ranga; });
    else
        std::sort(w.begin(), w.end(), [](const Wiersz& a, const Wiersz& b) { return a.ranga < b.ranga; });
    for (std::size_t i = 0; i < w.size(); ++i)
        wiersze[i] = w[i].wiersz;
}
