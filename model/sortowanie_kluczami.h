// Sorting list rows by keys instead of comparing records: every record gets one byte string
// whose bytewise order (unsigned, a key that is the start of another first) is the order of
// the list's comparator; one sort of the keys gives each record its place (rank) in that
// order, equal keys the same place; the rows are then sorted by their places.
//
// The rows come out exactly as std::sort with the record comparator leaves them, ties
// included: std::sort makes the same moves whenever its comparisons give the same answers,
// and the places give the same answer as the comparator for every pair.
#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace sortowanie_szczegoly {

// A row with the first 16 bytes of its key as two big-endian numbers (zeros past the key's
// end), so that most comparisons end there; the rest of the key lies in the shared buffer.
struct Wpis {
    std::uint64_t p0 = 0, p1 = 0;
    std::uint32_t poczatek = 0, dlugosc = 0;
    std::int32_t wiersz = 0;
};

// The first n bytes at p (all 8 for n >= 8) as a big-endian number, zeros in place of the
// others; for n > 0 the buffer holds 8 readable bytes at p.
inline std::uint64_t czytaj_big_endian(const char* p, std::size_t n) {
    if (n == 0) return 0;
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    if constexpr (std::endian::native == std::endian::little) x = __builtin_bswap64(x);
    return n >= 8 ? x : n == 0 ? 0 : x & (~std::uint64_t(0) << (8 * (8 - n)));
}

// Less-than of two keys. Equal starts decide nothing: the keys compare by what follows
// their 16th byte, 8 bytes at a time, zeros past a key's end (keys either hold no byte 0 or
// all have the same length, so equal zero-padded bytes up to the longer end mean equal keys).
struct Mniejszy {
    const char* bufor;
    bool operator()(const Wpis& a, const Wpis& b) const {
        if (a.p0 != b.p0) return a.p0 < b.p0;
        if (a.p1 != b.p1) return a.p1 < b.p1;
        const std::uint32_t dl = std::max(a.dlugosc, b.dlugosc);
        for (std::uint32_t i = 16; i < dl; i += 8) {
            const std::uint64_t x =
                czytaj_big_endian(bufor + a.poczatek + i, a.dlugosc > i ? a.dlugosc - i : 0);
            const std::uint64_t y =
                czytaj_big_endian(bufor + b.poczatek + i, b.dlugosc > i ? b.dlugosc - i : 0);
            if (x != y) return x < y;
        }
        return a.dlugosc < b.dlugosc;
    }
};

} // namespace sortowanie_szczegoly

// The place of every record 0..rekordow-1 in the order of the keys that
// `klucz(rekord, bufor)` appends to the buffer: 0 for the first key, equal keys equal
// places. A key either holds no byte 0 or has the same length for every record. The keys
// are made walking the records in their own order, reading them one after another.
template <class Klucz> std::vector<std::uint32_t> rangi_kluczy(std::size_t rekordow, Klucz&& klucz) {
    using namespace sortowanie_szczegoly;
    std::string bufor;
    bufor.reserve(rekordow * 32);
    std::vector<Wpis> wpisy(rekordow);
    for (std::size_t r = 0; r < rekordow; ++r) {
        const std::size_t poczatek = bufor.size();
        klucz(static_cast<std::int32_t>(r), bufor);
        Wpis& w = wpisy[r];
        w.poczatek = static_cast<std::uint32_t>(poczatek);
        w.dlugosc = static_cast<std::uint32_t>(bufor.size() - poczatek);
        w.wiersz = static_cast<std::int32_t>(r);
    }
    bufor.append(24, '\0'); // 8 bytes can be read from anywhere in a key or at its end
    for (Wpis& w : wpisy) {
        const char* p = bufor.data() + w.poczatek;
        w.p0 = czytaj_big_endian(p, w.dlugosc);
        w.p1 = czytaj_big_endian(p + 8, w.dlugosc > 8 ? w.dlugosc - 8 : 0);
    }
    const Mniejszy mniejszy{bufor.data()};
    std::sort(wpisy.begin(), wpisy.end(), mniejszy);
    std::vector<std::uint32_t> rangi(rekordow);
    std::uint32_t ranga = 0;
    for (std::size_t i = 0; i < wpisy.size(); ++i) {
        if (i > 0 && mniejszy(wpisy[i - 1], wpisy[i])) ++ranga;
        rangi[static_cast<std::size_t>(wpisy[i].wiersz)] = ranga;
    }
    return rangi;
}

// Sorts the rows (record indexes within the places) by their records' places, descending
// when asked (as the comparator with its arguments swapped).
void sortuj_wg_rang(std::vector<std::int32_t>& wiersze, const std::vector<std::uint32_t>& rangi,
                    bool malejaco);

// Appends a number as 8 bytes whose bytewise order is the numeric order, with every NaN
// first (and equal to every other NaN) and -0 equal to 0, as the record comparators order
// numbers.
void dopisz_klucz_liczby(double x, std::string& klucz);
void dopisz_klucz_liczby(long long x, std::string& klucz);
