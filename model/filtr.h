// The filter query language of the list windows: words joined by " i " (and) and
// " lub " (or), evaluated strictly from left to right. The text match itself and the
// evaluation of a query against a cell are TOgolne::pasuje and TOgolne::spelnia_zapytanie.
#pragma once
#include <string>
#include <string_view>

#include "model/wektor.h"

// One word of a query with the conjunction that stands before it.
struct TSpojnikSlowo {
    char spojnik = 'i'; // 'i' and, 'l' or
    std::string slowo;  // the trimmed word (Windows-1250)

    TSpojnikSlowo() = default;
    TSpojnikSlowo(char s, std::string w) : spojnik(s), slowo(std::move(w)) {}
    bool operator==(const TSpojnikSlowo&) const = default;
};

// A parsed filter text: its words in the order of the text, the first with 'i'.
class TFiltrParser : public TWektor<TSpojnikSlowo> {
  public:
    TFiltrParser() = default;
    explicit TFiltrParser(std::string_view tekst);
};

// One column filter of a list against a cell's text: an empty filter passes every cell;
// with compound queries on, the parsed query is evaluated (TOgolne::spelnia_zapytanie),
// otherwise the filter text is matched whole (TOgolne::pasuje), in the match mode `tryb`.
bool spelnia_filtr(std::string_view tekst, std::string_view filtr, const TFiltrParser& zapytanie,
                   bool zlozone, int tryb);
