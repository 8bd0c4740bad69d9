// RTF documents made from the user's own templates: the template and document names of
// each kind of document, texts made safe for RTF, and the filling of placeholders. Texts
// are Windows-1250 bytes; file names are UTF-8 paths of the working folder.
#pragma once
#include "model/strumien_tekstow.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class TRodzajDokumentu { protokol_likwidacji, protokol_przekazania, przyjecie_sr_trwalego, inny };

struct TPlikiDokumentu {
    std::string wzorzec;  // the template read
    std::string dokument; // the document written
};

// A bare file name (no folder part, no control characters) ending in ".rtf", any case.
bool nazwa_pliku_rtf(std::string_view nazwa);
// The file names of a kind of document; `inna_nazwa` is the template that the user typed for
// the other kind. False when that name is not a bare ".rtf" file name.
bool pliki_dokumentu(TRodzajDokumentu rodzaj, std::string_view inna_nazwa, TPlikiDokumentu& pliki);

// Appends a text as RTF text: "\", "{" and "}" escaped with a backslash, bytes from 0x80 as
// \'hh, and each line break (CR LF, CR or LF) as \line.
void dopisz_rtf(std::string& wynik, std::string_view tekst);
std::string tekst_rtf(std::string_view tekst);

// Appends one row of the list of items: its number, ". ", each text (made safe for RTF)
// followed by ", ", and "\par ".
void dopisz_wiersz_listy(std::string& lista, int numer, const std::vector<std::string>& teksty);

// A placeholder and the RTF text that takes its place.
struct TZastapienie {
    std::string znacznik;
    std::string tekst; // complete RTF, as tekst_rtf and dopisz_wiersz_listy make it
};

// The largest document a template is filled into.
constexpr std::size_t max_dlugosc_dokumentu = std::size_t{256} << 20;

// Fills the template in one pass from left to right: where several placeholders start at
// one place, the first of the list wins; the text put in is never searched again. Empty
// placeholders, and those holding "{", "}" or "\" (which an RTF file never holds as text),
// are ignored. A placeholder is found only in the template's text, never inside a control
// word or symbol nor in the N bytes of binary data after \binN and its delimiting space
// (copied as they stand), and a control word right before or at the end of a text put in
// gets its delimiting space, so that the texts put in never change the template's control
// words or groups. False, with `dokument` cleared, when the document would be longer than
// `limit` (a template of many placeholders of long texts).
bool wypelnij_wzorzec(std::string_view wzorzec, const std::vector<TZastapienie>& zastapienia,
                      std::string& dokument, std::size_t limit = max_dlugosc_dokumentu);

// What a document is filled with: 8-bit texts, made safe for RTF as they go in.
struct TDaneDokumentu {
    // Each column's placeholder with the text of its cell in the first row.
    std::vector<std::pair<std::string, std::string>> pola;
    std::string data, cena_razem, wartosc_razem;
    int wierszy = 0;
    std::string lista; // RTF already: the rows of the list as dopisz_wiersz_listy makes them
};

// Fills the template, up to its first zero byte, in the placeholders' order: the columns'
// placeholders, "$DATA$", "$IL_DANYCH$", "$CENA_RAZEM$", "$WARTOSC_RAZEM$", "$DANE$".
// False, with `dokument` cleared, when the document would be longer than `limit`.
bool wypelnij_dokument(std::string_view wzorzec, TDaneDokumentu dane, std::string& dokument,
                       std::size_t limit = max_dlugosc_dokumentu);
