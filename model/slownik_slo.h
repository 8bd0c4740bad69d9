// Dictionary exchange files (".slo"): the entry texts of one dictionary in entry order,
// each followed by a carriage return (byte 13); no header, no colours.
#pragma once
#include <string>
#include <string_view>

#include "model/slowniki.h"

// The file bytes of a dictionary.
std::string eksport_slo(const TStrItemy& slownik);
// Adds the texts of the bytes to the dictionary (found or added through znajdz_lub_dodaj,
// colour 0xC0C0C0); a last text without its carriage return counts too. How many were added.
int import_slo(std::string_view bajty, TStrItemy& slownik);

// Whole-file forms: false on any failure (the previous file stays as it was; a failed
// read adds nothing).
bool eksportuj_slo(const std::string& plik, const TStrItemy& slownik);
bool importuj_slo(const std::string& plik, TStrItemy& slownik);
