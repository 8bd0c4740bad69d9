// Dictionary exchange files (".slo"): the entry texts of one dictionary in entry order,
// each followed by a carriage return (byte 13); no header, no colours.
#pragma once
#include <string>
#include <string_view>

#include "model/slowniki.h"

// The file bytes of a dictionary.
std::string eksport_slo(const TStrItemy& slownik);
// Adds the texts of the bytes to the dictionary (found or added as znajdz_lub_dodaj does,
// colour 0xC0C0C0, through an index: linear in the file's size). A text ends at a CR, an LF
// or a CR LF (files from other programs end lines either way); a last text without its line
// end counts too. A text longer than an entry keeps is cut to it and counted in `uciete`.
// How many were added.
int import_slo(std::string_view bajty, TStrItemy& slownik, int* uciete = nullptr);

// The largest exchange file read: a full dictionary of 31,999 entries of up to 255 bytes, with
// room for line ends and blanks that other programs add.
inline constexpr std::uint64_t najwiekszy_plik_slo = TStrItemy::maks_wpisow * 1024;

// Whole-file forms: false on any failure (a pipe, a device or a file above the bound included) (the previous
// file stays as it was; a failed read adds nothing).
bool eksportuj_slo(const std::string& plik, const TStrItemy& slownik);
bool importuj_slo(const std::string& plik, TStrItemy& slownik, int* uciete = nullptr);
