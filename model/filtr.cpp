#include "model/filtr.h"

#include "model/ogolne.h"
#include "platform/rtl/tekst.h"

// Conjunctions count only in lower case with exactly one blank on each side, and only
// where at least one character follows them; a text that ends in " i " is one word.
TFiltrParser::TFiltrParser(std::string_view t) {
    const std::size_t n = t.size();
    char oczekujacy = 'i';    // the conjunction of the next word appended
    std::size_t poczatek = 0; // start of the current word (0-based)
    for (std::size_t p = 0; p < n; ++p) {
        std::string slowo;
        char po = 0; // the conjunction found after the word, 0 when the text ended
        bool wyciete = false;
        if (p + 4 <= n && t.substr(p, 3) == " i ") {
            slowo = rtl::trim(t.substr(poczatek, p - poczatek));
            po = 'i';
            poczatek = p + 2;
            p += 2;
            wyciete = true;
        } else if (p + 6 <= n && t.substr(p, 5) == " lub ") {
            slowo = rtl::trim(t.substr(poczatek, p - poczatek));
            po = 'l';
            poczatek = p + 4;
            p += 4;
            wyciete = true;
        } else if (p + 1 == n) {
            slowo = rtl::trim(t.substr(poczatek));
            wyciete = true;
        }
        // An empty word is dropped with the conjunction after it: the next word keeps
        // the conjunction that stood before the empty one.
        if (wyciete && !slowo.empty()) {
            dodaj(TSpojnikSlowo(oczekujacy, std::move(slowo)));
            if (po) oczekujacy = po;
        }
    }
}

bool spelnia_filtr(std::string_view tekst, std::string_view filtr, const TFiltrParser& zapytanie,
                   bool zlozone, int tryb) {
    if (filtr.empty()) return true;
    return zlozone ? TOgolne::spelnia_zapytanie(tekst, zapytanie, tryb) : TOgolne::pasuje(tekst, filtr, tryb);
}
