#include "model/filtr.h"

#include <algorithm>

#include "model/opcje.h"
#include "model/pozycje.h"
#include "platform/rtl/daty.h"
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

namespace {

bool data_z_tekstu(std::string_view t, double& d) {
    return rtl::strToDate(rtl::trim(t), d);
}

bool bialy(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

std::string_view przytnij(std::string_view t) {
    while (!t.empty() && bialy(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && bialy(t.back()))
        t.remove_suffix(1);
    return t;
}

// Upper case only changes letters: the commas that separate a cell's parts and the blanks
// trimmed around them stay where they are, so a cell splits the same either way.
constexpr std::size_t maks_czesci = 19;

} // namespace

TWzorzecFiltra::TWzorzecFiltra(std::string_view wzorzec, int tryb)
    : surowy_(wzorzec), wielki_(rtl::upperCase(rtl::trim(wzorzec))), tryb_(tryb),
      daty_(!wzorzec.empty() && (wzorzec[0] == '<' || wzorzec[0] == '>')) {}

bool TWzorzecFiltra::pasuje(std::string_view komorka) const {
    if (surowy_.empty()) return true;
    if (daty_) {
        // Lengths are compared with the trimmed pattern, so blanks typed around a word do
        // not make a cell too short or an exact match impossible.
        if (komorka.size() + 1 < wielki_.size()) return false;
        double dk = 0, dw = 0;
        if (!data_z_tekstu(komorka, dk) || !data_z_tekstu(std::string_view(surowy_).substr(1), dw))
            return false;
        return surowy_[0] == '<' ? dk < dw : dk > dw;
    }
    return pasuje_wielkie(rtl::upperCase(komorka));
}

bool TWzorzecFiltra::pasuje_wielkie(std::string_view k) const {
    if (surowy_.empty()) return true;
    if (k.size() + 1 < wielki_.size()) return false;
    if (tryb_ < 0 || tryb_ > 2) return true;
    if (wielki_.empty()) return false; // a pattern of blanks only is found nowhere
    switch (tryb_) {
    case 0:
        return k.find(wielki_) != std::string_view::npos;
    case 1:
        return k.starts_with(wielki_);
    default:
        return k == wielki_;
    }
}

TZapytanieFiltra::TZapytanieFiltra(const TFiltrParser& zapytanie, int tryb) {
    for (const TSpojnikSlowo& e : zapytanie)
        slowa_.emplace_back(e.spojnik, TWzorzecFiltra(e.slowo, tryb));
}

bool TZapytanieFiltra::daty() const {
    return std::any_of(slowa_.begin(), slowa_.end(), [](const auto& s) { return s.second.daty(); });
}

bool TZapytanieFiltra::spelnia(std::string_view komorka, bool wielka) const {
    std::string_view czesci[maks_czesci + 1];
    std::size_t ile = 0, poczatek = 0;
    bool przerwano = false;
    for (std::size_t p = 0; p < komorka.size(); ++p) {
        if (komorka[p] != ',') continue;
        const std::string_view c = przytnij(komorka.substr(poczatek, p - poczatek));
        if (!c.empty()) czesci[ile++] = c;
        poczatek = p + 1;
        if (ile == maks_czesci) {
            przerwano = true;
            break;
        }
    }
    if (!przerwano) {
        const std::string_view c = przytnij(komorka.substr(poczatek));
        if (!c.empty()) czesci[ile++] = c;
    }
    auto pasuje = [wielka](const TWzorzecFiltra& w, std::string_view t) {
        return wielka ? w.pasuje_wielkie(t) : w.pasuje(t);
    };
    // A word matches the whole cell or one of its parts: a value that itself holds a
    // comma (money such as "12,50") stays findable.
    bool wynik = true;
    for (const auto& [spojnik, slowo] : slowa_) {
        bool c = ile > 0 && pasuje(slowo, komorka);
        for (std::size_t i = 0; !c && i < ile; ++i)
            c = pasuje(slowo, czesci[i]);
        wynik = spojnik == 'l' ? (wynik || c) : (wynik && c);
    }
    return wynik;
}

TFiltrKolumny::TFiltrKolumny(int atrybut, std::string_view filtr, const TFiltrParser& zapytanie, bool zlozone,
                             int tryb)
    : atrybut_(atrybut), pusty_(filtr.empty()), zlozone_(zlozone), wzorzec_(filtr, tryb),
      zapytanie_(zapytanie, tryb) {}

bool TFiltrKolumny::przepuszcza(const TPozycje& p, int r) const {
    if (pusty_) return true;
    // Dates compare the cell's own text; every other word searches the kept upper case.
    if (zlozone_) {
        if (zapytanie_.daty()) return zapytanie_.spelnia(p[r].tekst(atrybut_), false);
        return zapytanie_.spelnia(p.tekst_wielki(atrybut_, r), true);
    }
    if (wzorzec_.daty()) return wzorzec_.pasuje(p[r].tekst(atrybut_));
    return wzorzec_.pasuje_wielkie(p.tekst_wielki(atrybut_, r));
}

std::vector<TFiltrKolumny> filtry_kolumn_listy(const TOpcje& o, int rodzaj, const std::string* filtry,
                                               TFiltrParser* parsery, int ile_filtrow, int tryb) {
    std::vector<TFiltrKolumny> wynik;
    const int ile = std::min(o.liczba_widocznych(rodzaj), ile_filtrow);
    for (int i = 0; i < ile; ++i) {
        // Each compound query is parsed once here, not again for every row it tests.
        if (o.pytania_zlozone) parsery[i] = TFiltrParser(filtry[i]);
        wynik.emplace_back(o.widoczny(rodzaj, i), filtry[i], parsery[i], o.pytania_zlozone != 0, tryb);
    }
    return wynik;
}
