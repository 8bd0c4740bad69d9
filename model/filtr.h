// The filter query language of the list windows: words joined by " i " (and) and
// " lub " (or), evaluated strictly from left to right. The text match itself and the
// evaluation of a query against a cell are TOgolne::pasuje and TOgolne::spelnia_zapytanie;
// TWzorzecFiltra, TZapytanieFiltra and TFiltrKolumny are the same, prepared once for a
// pass over many cells.
#pragma once
#include <string>
#include <string_view>

#include "model/wektor.h"

class TOpcje;
class TPozycje;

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

// One filter text prepared for matching many cells: trimmed and upper-cased once.
// tryb: 0 anywhere, 1 at the start, 2 the whole text.
class TWzorzecFiltra {
  public:
    TWzorzecFiltra(std::string_view wzorzec, int tryb);
    // A pattern starting with "<" or ">" compares dates: it needs the cell's own text.
    bool daty() const { return daty_; }
    // Whether the cell matches (as TOgolne::pasuje).
    bool pasuje(std::string_view komorka) const;
    // The same for a text pattern and a cell given upper-cased.
    bool pasuje_wielkie(std::string_view komorka_wielka) const;

  private:
    std::string surowy_; // as typed
    std::string wielki_; // trimmed, upper-cased
    int tryb_;
    bool daty_;
};

// A parsed compound query prepared for many cells (as TOgolne::spelnia_zapytanie): the
// words match the whole cell or one of its comma-separated parts.
class TZapytanieFiltra {
  public:
    TZapytanieFiltra(const TFiltrParser& zapytanie, int tryb);
    bool daty() const;
    // The cell as shown, or (wielka, for a query without dates) upper-cased.
    bool spelnia(std::string_view komorka, bool wielka) const;

  private:
    std::vector<std::pair<char, TWzorzecFiltra>> slowa_;
};

// One column's filter of an item list, prepared once for a pass over the items: a text or
// a compound query matched against the attribute's upper-cased texts kept with the items.
class TFiltrKolumny {
  public:
    TFiltrKolumny(int atrybut, std::string_view filtr, const TFiltrParser& zapytanie, bool zlozone, int tryb);
    // An empty filter lets every item through.
    bool pusty() const { return pusty_; }
    // Whether the item at index r (within the items) passes.
    bool przepuszcza(const TPozycje& p, int r) const;

  private:
    int atrybut_;
    bool pusty_, zlozone_;
    TWzorzecFiltra wzorzec_;
    TZapytanieFiltra zapytanie_;
};

// The column filters of an item list of kind `rodzaj` (one text and one parser per visible
// column position), prepared for one pass over the items. With compound queries on, each
// text is first parsed anew into its parser. tryb: the filter dialog's match mode.
std::vector<TFiltrKolumny> filtry_kolumn_listy(const TOpcje& o, int rodzaj, const std::string* filtry,
                                               TFiltrParser* parsery, int ile_filtrow, int tryb);
