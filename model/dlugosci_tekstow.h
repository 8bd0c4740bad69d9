// How much of a text the register keeps. The data file keeps a text up to its first zero
// byte, and many texts (S1) only up to 255 bytes; the in-cell editors take fewer. Every way a
// text enters the register (typing, the floating cell window, pasting, the choice dialog,
// exchange files, the options) takes it only up to what is kept here, so what a window shows
// after an entry is what reopening the file shows.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The longest S1 text of the data file.
inline constexpr std::size_t najdluzszy_tekst1 = 255;
// The in-cell editor's limits: one-line text columns, and the multi-line "Opis" and
// "Dowolny tekst" (a line break, CR LF, counts as two).
inline constexpr std::size_t najdluzszy_tekst_komorki = 100;
inline constexpr std::size_t najdluzszy_tekst_wielowierszowy = 1000;

// The longest text item attribute `atrybut` keeps: the in-cell editor's limit where the
// column has a text editor, what the data file keeps for the photo's file name; 0 for an
// attribute that holds no text.
constexpr std::size_t najdluzszy_tekst(int atrybut) {
    switch (atrybut) {
    case 0:
    case 9:
    case 11:
    case 12:
    case 14:
    case 17:
    case 18:
    case 29:
    case 41:
        return najdluzszy_tekst_komorki;
    case 20:
    case 26:
        return najdluzszy_tekst_wielowierszowy;
    case 5:
        return najdluzszy_tekst1;
    default:
        return 0;
    }
}

// A dictionary entry keeps what the data file keeps; the dictionary editor, where entries
// are typed, takes at most the one-line cell limit.
inline constexpr std::size_t najdluzszy_wpis = najdluzszy_tekst1;
inline constexpr std::size_t najdluzszy_wpis_edytora = najdluzszy_tekst_komorki;
// The photo subfolder of the options.
inline constexpr std::size_t najdluzszy_podkatalog = najdluzszy_tekst1;

// How many bytes of a text are kept: those before its first zero byte, at most `najdluzszy`
// of them, and no CR of a CR LF pair whose LF is cut off.
inline std::size_t dlugosc_zachowana(std::string_view tekst, std::size_t najdluzszy) {
    std::size_t n = tekst.find('\0');
    if (n > najdluzszy) n = najdluzszy;
    if (n >= tekst.size()) return tekst.size();
    if (n > 0 && tekst[n - 1] == '\r' && tekst[n] == '\n') --n;
    return n;
}

// Cuts a text to what is kept of it (dlugosc_zachowana). True when it cut.
inline bool utnij_do_zachowanego(std::string& tekst, std::size_t najdluzszy) {
    const std::size_t n = dlugosc_zachowana(tekst, najdluzszy);
    if (n == tekst.size()) return false;
    tekst.resize(n);
    return true;
}
