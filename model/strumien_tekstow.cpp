/*
 * Reads and writes S1 and S4 texts on an rtl::Stream. Each length-prefixed run is read whole, then
 * cut at its first zero byte.
 */
#include "model/strumien_tekstow.h"

#include <cstdint>

namespace {
std::string do_zera(const std::string& tekst) {
    return std::string(do_pierwszego_zera(tekst));
}
} // namespace

bool czytaj_tekst1(rtl::Stream& s, std::string& tekst) {
    std::uint8_t n = 0;
    if (!s.readU8(n)) return false;
    std::string bajty;
    // All n bytes are consumed even when a zero ends the text earlier, so the stream stays at the
    // start of the next field.
    if (!s.readBytes(bajty, n)) return false;
    tekst = do_zera(std::move(bajty));
    return true;
}

bool zapisz_tekst1(rtl::Stream& s, std::string_view tekst) {
    // Cut first so the length byte matches the bytes written: a 300-byte text is written with
    // length 255.
    tekst = czesc_tekstu1(tekst);
    return s.writeU8(static_cast<std::uint8_t>(tekst.size())) && s.writeBytes(tekst);
}

bool czytaj_tekst4(rtl::Stream& s, std::string& tekst) {
    std::int32_t n = 0;
    if (!s.readI32(n) || n < 0) return false;
    std::string bajty;
    if (!s.readBytes(bajty, static_cast<std::size_t>(n))) return false;
    tekst = do_zera(std::move(bajty));
    return true;
}

bool zapisz_tekst4(rtl::Stream& s, std::string_view tekst) {
    if (!s.writeI32(static_cast<std::int32_t>(tekst.size()))) return false;
    return tekst.empty() || s.writeBytes(tekst);
}
