// The grid layout block ("2005" block): a grid's fonts, colours, alignments, fixed columns
// and rows and every column width and row height, as the data file and the layout file
// keep it after a window's bounds. The grid writes and applies it; the file readers find
// where it ends. Qt-free.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rtl {
class Stream;
}

namespace Celledi {

// One font as the layout block stores it.
struct TOpisFontu {
    std::string nazwa;        // Windows-1250
    std::int32_t rozmiar = 8; // points
    bool pogrubiona = false, kursywa = false, podkreslona = false, przekreslona = false;
    std::uint32_t kolor = 0;
    std::uint8_t zestaw = 1; // character set
    bool operator==(const TOpisFontu&) const = default;
};

// Everything the "2005" layout block holds, in the block's order.
struct TUklad2005 {
    TOpisFontu font, font_info, font_kursor;
    std::int32_t just = 0, just_vert = 0, szer_io = 100, wys_io = 14;
    bool hor_grad = false;
    std::int32_t kolor_zmiana = 40;
    std::uint32_t info_kolor = 0, kursor_kolor = 0, oczko_kolor = 0, ruch_kolor = 0, drag_kolor = 0;
    bool turbo = true;
    std::int32_t fixed_cols = 1, fixed_rows = 1;
    std::vector<std::int32_t> szerokosci; // every grid column, header first
    std::vector<std::int32_t> wysokosci;  // every grid row, header first
    bool operator==(const TUklad2005&) const = default;
};

// Limits a reader accepts; anything outside makes the whole block bad, except a size above
// max_rozmiar, which is merely large: it is read as max_rozmiar. The grid never makes a
// column or row larger, so the writer never writes one.
constexpr std::uint32_t max_nazwa_fontu = 105;
constexpr std::int32_t max_oczek = 50000;   // grid columns or rows, header included
constexpr std::int32_t max_rozmiar = 10000; // pixels of one column or row
constexpr std::int32_t max_punkty = 1000;   // font size in points, either sign, not 0

// A column width or row height as the grid keeps it: 0 to max_rozmiar pixels.
constexpr std::int32_t rozmiar_oczka(std::int64_t piksele) {
    return piksele < 0 ? 0 : piksele > max_rozmiar ? max_rozmiar : static_cast<std::int32_t>(piksele);
}

bool zapisz_font(rtl::Stream& s, const TOpisFontu& f);
bool odczytaj_font(rtl::Stream& s, TOpisFontu& f);

bool zapisz_uklad2005(rtl::Stream& s, std::uint8_t znacznik, const TUklad2005& u);

enum class TWynikUkladu { brak, dobry, zly };
// Reads a whole block before anyone applies it. `brak`: the stream was at its end (no
// block); `zly`: the block is cut short or holds counts, sizes or name lengths out of
// range (a size above max_rozmiar is only clamped), and the stream is put back where it
// was. `u` is filled only when `dobry`.
TWynikUkladu odczytaj_uklad2005(rtl::Stream& s, TUklad2005& u);

// Passes over one block as a file holds it, checking only that every name and count fits
// into the bytes left, not that the values are in range: a reader that keeps blocks for
// their windows finds where the block ends. False when the block is cut short (the
// position is then undefined).
bool przeskocz_uklad2005(rtl::Stream& s);

} // namespace Celledi
