// Windows-1250 texts: conversion to and from Unicode, Polish upper case, trim and the
// system's case-insensitive order. Model texts are std::string holding Windows-1250 bytes
// (one byte = one character); file paths are UTF-8 std::string.
#pragma once
#include <string>
#include <string_view>

namespace rtl {

// One entry per byte; lossless for all 256 bytes.
char32_t toUnicode(unsigned char c);
// The Windows-1250 byte of a code point, '?' where Windows-1250 lacks it.
unsigned char fromUnicode(char32_t u);

std::u16string toUtf16(std::string_view cp1250);
std::string fromUtf16(std::u16string_view s);
std::string toUtf8(std::string_view cp1250);
std::string fromUtf8(std::string_view utf8);

// A UTF-8 literal (Polish text in source) as a Windows-1250 text.
inline std::string pl(std::string_view utf8) {
    return fromUtf8(utf8);
}

// Polish upper and lower case of one byte and of a text; the length never changes.
unsigned char upperChar(unsigned char c);
unsigned char lowerChar(unsigned char c);
std::string upperCase(std::string_view s);
std::string lowerCase(std::string_view s);

// Removes bytes <= 0x20 (compared as unsigned) from both ends / the left / the right.
std::string trim(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trimRight(std::string_view s);

// The system's case-insensitive order: Polish alphabetical order with case ignored,
// fixed and independent of the environment's locale. <0, 0 or >0.
int compareText(std::string_view a, std::string_view b);
// Appends the sort key of a text: one byte per character, never 0, such that two keys
// compared bytewise as unsigned bytes (a key that is the start of another first) order
// their texts exactly as compareText does. A sort builds the keys once instead of
// weighing every character at every comparison.
void appendSortKey(std::string_view s, std::string& key);
// The same order, case-sensitive where the letters are equal ignoring case
// (lower case first), as a locale's case-sensitive compare does.
int compareStr(std::string_view a, std::string_view b);
// True when the texts are equal with letter case ignored (upper and lower case of the same
// letter); letters that differ by their accent differ, though the order sorts them together.
bool sameText(std::string_view a, std::string_view b);
// A key that two texts share exactly when sameText finds them equal (for hash lookups).
std::string sameTextKey(std::string_view s);

} // namespace rtl
