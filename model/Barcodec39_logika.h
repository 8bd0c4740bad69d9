// The Qt-free half of the barcode unit: the Code 39 pattern table and the scanner capture
// through which the windows that accept a hand-held scanner pass their key presses.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// ---- Code 39 ----------------------------------------------------------------------------
// A symbol character is 9 digits, bars and spaces alternating, beginning with a bar:
// "2" narrow bar, "3" wide bar, "0" narrow space, "1" wide space.
// The table has one slot per character code from '$' (36) to '`' (96); the slot of '`'
// holds the Code 39 space. Empty slots are characters Code 39 does not have.
inline constexpr int c39_pierwszy = 36;
inline constexpr int c39_sloty = 61;
extern const char* const c39_wzorce[c39_sloty];

// The character whose pattern draws c: lower-case ASCII letters become capitals and every
// character Code 39 lacks becomes '`' (the space symbol).
unsigned char c39_znak(unsigned char c);
// The pattern of c after c39_znak; never empty.
std::string_view c39_wzorzec(unsigned char c);

// ---- Scanner capture --------------------------------------------------------------------
// A scanner types its code as keys. The codes this program prints are "$" + inventory
// number, so a "$" typed while no capture runs starts one; up to `limit` characters
// (ASCII letters and digits, "/", "-", "+", ".") are collected and CR or LF ends the code.
// Every key from the "$" to the one that ends the code is swallowed (set to 0).
//
// A code longer than the limit is not cut short: its further keys are swallowed up to the
// ending CR or LF as well, and the capture then ends without a code, so neither a stray key
// nor the first characters of the too-long code reach the window.
struct TStanSkanera {
    std::string bufor_skanera;            // the code being captured, or the last completed one
    bool skaner_aktywny = false;          // a capture is running
    std::int32_t skaner_licznik = 0;      // characters taken during this capture
    unsigned char skaner_znak_startu = 0; // low byte of the key that started the capture
    bool skaner_przepelniony = false;     // more than the limit arrived: no code this time
};

// The one capture of the program: a capture begun in one window goes on in whichever
// window receives the next keys.
TStanSkanera& stan_skanera();

// Hands the limit back through `limit_wy` and starts a capture when none runs and the key
// occurs in `start`; the starting key is then swallowed.
void skaner_start(int& limit_wy, char16_t& klawisz, std::string_view start, int limit);
// Feeds one key to a running capture; true when this key completed a code, which then
// stands in bufor_skanera (without the starting key).
bool skaner_znak(int limit, char16_t& klawisz);

// The pair as the windows call it: start text "$" and limit 10. Returns the code when this
// key completed one that "$" started; the key is 0 when the capture swallowed it.
std::optional<std::string> skaner_klawisz(char16_t& klawisz);
// The same for a key that arrives as a Windows-1250 byte.
std::optional<std::string> skaner_klawisz(char& klawisz);
