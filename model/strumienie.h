// File and text helpers of the register: whole files, trim, bounds rectangles (the S1
// and S4 texts are in strumien_tekstow.h).
#pragma once
#include <cstdint>
#include <string>

#include "model/strumien_tekstow.h"
#include "platform/rtl/strumien.h"

// A whole file as one 8-bit text; false on any failure, nothing reported.
bool czytaj_plik(const std::string& nazwa, std::string& tekst);
// Writes the whole text to the file (through a temporary file renamed over the target,
// so a failed write leaves the previous file as it was); false on any failure.
bool zapisz_plik(const std::string& tekst, const std::string& nazwa);

// Removes leading and trailing blanks and control characters (bytes up to 32) in place.
void przytnij(std::string& tekst);

// A window's bounds rectangle as the files keep it: left, top, right, bottom.
struct TGranice {
    std::int32_t lewo = 0;
    std::int32_t gora = 0;
    std::int32_t prawo = 0;
    std::int32_t dol = 0;
    bool operator==(const TGranice&) const = default;
};

// Reads the 16 bytes of a bounds rectangle; false (g untouched) when fewer arrive.
bool czytaj_granice(rtl::Stream& s, TGranice& g);
bool zapisz_granice(rtl::Stream& s, const TGranice& g);
// Moves a saved rectangle back onto the desktop: a left edge before the desktop's left
// or past its right minus 10 becomes 0 with the width kept; the same for the top.
TGranice dopasuj_do_pulpitu(const TGranice& g, const TGranice& pulpit);
