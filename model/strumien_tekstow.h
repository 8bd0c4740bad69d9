// The two text encodings of the data file: S1 (a 1-byte length, then the bytes) and
// S4 (an int32 length, then the bytes). Texts are Windows-1250 bytes.
#pragma once
#include "platform/rtl/strumien.h"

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
