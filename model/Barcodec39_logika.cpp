/*
 * Holds the Code 39 pattern table with its character mapping, and the program-wide scanner
 * capture, which is driven one key at a time. skaner_klawisz calls skaner_start and then
 * skaner_znak on the same key. A "$" therefore starts a capture and is zeroed before skaner_znak
 * sees it, and 0 is no code character.
 */
#include "model/Barcodec39_logika.h"

#include "platform/rtl/tekst.h"

const char* const c39_wzorce[c39_sloty] = {
    "212121202", "202121212", "",          "",          "",          "",          "212030302", "212021212",
    "",          "212020303", "312020302", "212120212", "202130302", "302120203", "203120203", "303120202",
    "202130203", "302130202", "203130202", "202120303", "302120302", "203120302", "",          "",
    "",          "",          "",          "",          "",          "302021203", "203021203", "303021202",
    "202031203", "302031202", "203031202", "202021303", "302021302", "203021302", "202031302", "302020213",
    "203020213", "303020212", "202030213", "302030212", "203030212", "202020313", "302020312", "203020312",
    "202030312", "312020203", "213020203", "313020202", "212030203", "312030202", "213030202", "",
    "",          "",          "",          "",          "213020302"};

unsigned char c39_znak(unsigned char c) {
    // Only ASCII lower-case letters are raised; every other byte keeps its value.
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    // The range 45..57 covers '-', '.', '/' and the digits. '`' is accepted because its slot holds
    // the space pattern.
    const bool ma = c == '$' || c == '%' || c == '*' || c == '+' || (c >= 45 && c <= 57) ||
                    (c >= 'A' && c <= 'Z') || c == '`';
    return ma ? c : '`';
}

std::string_view c39_wzorzec(unsigned char c) {
    // c39_znak returns only codes from 36 to 96, so the index stays within the 61 slots and never
    // lands on an empty one.
    return c39_wzorce[c39_znak(c) - c39_pierwszy];
}

TStanSkanera& stan_skanera() {
    static TStanSkanera stan;
    return stan;
}

namespace {

bool znak_kodu(char16_t k) {
    return (k >= u'0' && k <= u'9') || (k >= u'A' && k <= u'Z') || (k >= u'a' && k <= u'z') || k == u'/' ||
           k == u'-' || k == u'+' || k == u'.';
}

} // namespace

void skaner_start(int& limit_wy, char16_t& klawisz, std::string_view start, int limit) {
    limit_wy = limit;
    TStanSkanera& s = stan_skanera();
    // A running capture, a zero key or a key above 0xFF starts nothing; limit_wy has been set
    // either way.
    if (s.skaner_aktywny || klawisz == 0 || klawisz > 0xFF) return;
    if (start.find(static_cast<char>(klawisz)) == std::string_view::npos) return;
    s.skaner_licznik = 0;
    s.skaner_znak_startu = static_cast<unsigned char>(klawisz & 0xFF);
    s.bufor_skanera.clear();
    s.skaner_przepelniony = false;
    s.skaner_aktywny = true;
    klawisz = 0;
}

bool skaner_znak(int limit, char16_t& klawisz) {
    TStanSkanera& s = stan_skanera();
    if (!s.skaner_aktywny) return false;
    const char16_t k = klawisz;
    klawisz = 0; // every key of a capture is swallowed, the ending one included
    // CR or LF ends the capture even when nothing was collected, and then yields an empty code.
    if (k == 13 || k == 10) {
        s.skaner_aktywny = false;
        if (!s.skaner_przepelniony) return true;
        s.bufor_skanera.clear(); // the first characters of a too-long code name another item
        return false;
    }
    if (znak_kodu(k)) {
        // With limit 10, the eleventh code character is not stored; it marks the capture as
        // overflowed.
        if (s.skaner_licznik < limit) {
            s.bufor_skanera += static_cast<char>(k);
            ++s.skaner_licznik;
        } else {
            s.skaner_przepelniony = true;
        }
    }
    return false; // a key outside the set is ignored and the capture goes on
}

std::optional<std::string> skaner_klawisz(char16_t& klawisz) {
    int limit = 0;
    skaner_start(limit, klawisz, "$", 10);
    if (!skaner_znak(limit, klawisz)) return std::nullopt;
    const TStanSkanera& s = stan_skanera();
    // A capture that some other start key began yields nothing here, though its keys were still
    // swallowed.
    if (s.skaner_znak_startu != '$') return std::nullopt;
    return s.bufor_skanera;
}

std::optional<std::string> skaner_klawisz(char& klawisz) {
    // The byte is converted to UTF-16 first. It is zeroed only if the capture swallowed it;
    // otherwise it stays as it was.
    char16_t k = static_cast<char16_t>(rtl::toUnicode(static_cast<unsigned char>(klawisz)));
    auto kod = skaner_klawisz(k);
    if (k == 0) klawisz = 0;
    return kod;
}
