// RTF documents made from the user's own templates: the template and document names of
// each kind of document, texts made safe for RTF, and the filling of placeholders. Texts
// are Windows-1250 bytes; file names are UTF-8 paths of the working folder.
#pragma once
#include <string>
#include <string_view>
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

// A placeholder and the RTF text that takes its place.
struct TZastapienie {
    std::string znacznik;
    std::string tekst;
};

// Fills the template in one pass from left to right: where several placeholders start at
// one place, the first of the list wins; the text put in is never searched again. Empty
// placeholders are ignored.
std::string wypelnij_wzorzec(std::string_view wzorzec, const std::vector<TZastapienie>& zastapienia);

// The template as a document takes it: up to its first zero byte.
std::string_view do_pierwszego_zera(std::string_view tekst);
