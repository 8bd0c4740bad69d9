#include "model/slownik_slo.h"

#include "platform/rtl/pliki.h"

#include <new>

std::string eksport_slo(const TStrItemy& slownik) {
    std::string bajty;
    for (const TStrItem& w : slownik.wpisy) {
        bajty += w.brzmienie;
        bajty += '\r';
    }
    return bajty;
}

int import_slo(std::string_view bajty, TStrItemy& slownik, int* uciete) {
    int dodane = 0;
    TIndeksWpisow indeks(slownik);
    auto przyjmij = [&](std::string_view tekst) {
        bool dodano = false, uciety = false;
        indeks.znajdz_lub_dodaj(dodano, tekst, kolor_niewybrany, &uciety);
        if (dodano) ++dodane;
        if (uciety && uciete) ++*uciete;
    };
    // Entries end at CR, at LF and at CR LF alike, so no entry holds a line break; the empty
    // text between the CR and the LF of a pair adds nothing.
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i < bajty.size(); ++i) {
        if (bajty[i] != '\r' && bajty[i] != '\n') continue;
        przyjmij(bajty.substr(poczatek, i - poczatek));
        poczatek = i + 1;
    }
    // A file written by another program may lack the final line end.
    if (poczatek < bajty.size()) przyjmij(bajty.substr(poczatek));
    return dodane;
}

bool eksportuj_slo(const std::string& plik, const TStrItemy& slownik) {
    return rtl::writeFileAtomic(plik, eksport_slo(slownik));
}

bool importuj_slo(const std::string& plik, TStrItemy& slownik, int* uciete) {
    try {
        std::string bajty;
        if (!rtl::readFile(plik, bajty, najwiekszy_plik_slo)) return false;
        import_slo(bajty, slownik, uciete);
        return true;
    } catch (const std::bad_alloc&) {
        // The entries added before memory ran out stay, as after any failed read.
        return false;
    }
}
