// The two text encodings of the data file: S1 (a 1-byte length, then the bytes) and
// S4 (an int32 length, then the bytes). Texts are Windows-1250 bytes.
#pragma once
#include "model/dlugosci_tekstow.h"
#include "platform/rtl/strumien.h"

#include <cstdint>
#include <string>
#include <string_view>

// Reads an S1 text; the text ends at the first zero byte among its bytes.
// False (text untouched) when the stream ends early.
bool czytaj_tekst1(rtl::Stream& s, std::string& tekst);
// Writes an S1 text: longer texts are cut to their first 255 bytes. Texts are written as
// they are (only the item writer stores a liquidation number "0" as empty).
bool zapisz_tekst1(rtl::Stream& s, std::string_view tekst);
// Reads an S4 text; a negative length or one beyond the bytes left fails without
// allocating (text untouched); the text ends at the first zero byte.
bool czytaj_tekst4(rtl::Stream& s, std::string& tekst);
bool zapisz_tekst4(rtl::Stream& s, std::string_view tekst);

// The same encodings over bytes in memory, for the data file's items (no virtual calls).
// The bytes of a text up to its first zero byte.
inline std::string_view do_pierwszego_zera(std::string_view bajty) {
    const auto zero = bajty.find('\0');
    return zero == std::string_view::npos ? bajty : bajty.substr(0, zero);
}
// The bytes an S1 text keeps: its first 255.
inline std::string_view czesc_tekstu1(std::string_view tekst) {
    return tekst.substr(0, najdluzszy_tekst1);
}
inline std::size_t rozmiar_tekstu1(std::string_view tekst) {
    return 1 + czesc_tekstu1(tekst).size();
}
inline std::size_t rozmiar_tekstu4(std::string_view tekst) {
    return 4 + tekst.size();
}
inline void zapisz_tekst1(rtl::BufferWriter& w, std::string_view tekst) {
    tekst = czesc_tekstu1(tekst);
    w.u8(static_cast<std::uint8_t>(tekst.size()));
    w.bytes(tekst);
}
inline void zapisz_tekst4(rtl::BufferWriter& w, std::string_view tekst) {
    w.i32(static_cast<std::int32_t>(tekst.size()));
    w.bytes(tekst);
}
