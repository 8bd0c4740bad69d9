// The members of the general state that belong to the item model: the usage statistics
// of the dictionaries and the text match of every filter; and the items' references kept in
// line when a dictionary entry is removed.
#include <algorithm>

#include "model/aplikacja.h"
#include "model/filtr.h"
#include "model/ogolne.h"
#include "model/pozycje.h"
#include "model/slowniki.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/tekst.h"

namespace {

unsigned short TPoz::*const indeks_atrybutu[liczba_slownikow] = {
    nullptr,
    nullptr,
    &TPoz::jednostka_miary,
    &TPoz::placowka,
    &TPoz::lokalizacja,
    &TPoz::odpowiada,
    &TPoz::forma_nabycia,
    &TPoz::powod_likwidacji,
    &TPoz::dzial,
    &TPoz::rodzaj_amortyzacji,
    &TPoz::okres_amortyzacji,
};

bool data_z_tekstu(std::string_view t, double& d) {
    return rtl::strToDate(rtl::trim(t), d);
}

} // namespace

void TPozycje::po_usunieciu_wpisu(int kod, unsigned short usuniety) {
    if (kod < 0 || kod >= liczba_slownikow || usuniety == brak_indeksu) return;
    for (TPoz& p : elementy) {
        if (kod == slo_rodzaje || kod == slo_klucze) {
            TWektor<unsigned short>& lista = kod == slo_rodzaje ? p.rodzaje : p.klucze;
            // Lists read from old files may hold an id twice: every copy goes.
            lista.usun_wartosc(usuniety);
            for (unsigned short& i : lista)
                if (i > usuniety && i != brak_indeksu) --i;
        } else {
            unsigned short& i = p.*indeks_atrybutu[kod];
            if (i == usuniety)
                i = brak_indeksu;
            else if (i != brak_indeksu && i > usuniety)
                --i;
        }
    }
}

void TOgolne::licz_statystyke(int rodzaj, bool trwale, bool wyposazenie, bool w_uzyciu,
                              bool zlikwidowane) const {
    const int kod = kod_slownika_listy(rodzaj);
    if (kod < 0) return;
    TStrItemy* slo = aplikacja().slowniki[kod];
    if (!slo) return;
    slo->zeruj_statystyke();
    const TPozycje* poz = aplikacja().pozycje;
    if (!poz) return;
    const std::size_t ile = slo->wpisy.size();
    for (const TPoz& p : poz->elementy) {
        const bool rodzaj_ok = p.srodek_trwaly ? trwale : wyposazenie;
        const bool stan_ok = p.w_uzyciu() ? w_uzyciu : zlikwidowane;
        if (!rodzaj_ok || !stan_ok) continue;
        if (kod == slo_rodzaje || kod == slo_klucze) {
            const TWektor<unsigned short>& lista = kod == slo_rodzaje ? p.rodzaje : p.klucze;
            for (unsigned short i : lista)
                if (i < ile) slo->dolicz(i, p);
        } else {
            const unsigned short i = p.*indeks_atrybutu[kod];
            if (i < ile) slo->dolicz(i, p);
        }
    }
}

bool TOgolne::pasuje(std::string_view komorka, std::string_view wzorzec, int tryb) {
    if (wzorzec.empty()) return true;
    // Lengths are compared with the trimmed pattern, so blanks typed around a word do not
    // make a cell too short or an exact match impossible.
    const std::string w = rtl::trim(wzorzec);
    if (komorka.size() + 1 < w.size()) return false;
    if (wzorzec[0] == '<' || wzorzec[0] == '>') {
        double dk = 0, dw = 0;
        if (!data_z_tekstu(komorka, dk) || !data_z_tekstu(wzorzec.substr(1), dw)) return false;
        return wzorzec[0] == '<' ? dk < dw : dk > dw;
    }
    std::size_t poz = std::string::npos;
    if (!w.empty()) poz = rtl::upperCase(komorka).find(rtl::upperCase(w));
    switch (tryb) {
    case 0:
        return poz != std::string::npos;
    case 1:
        return poz == 0;
    case 2:
        return poz == 0 && komorka.size() == w.size();
    default:
        return true;
    }
}

bool TOgolne::spelnia_zapytanie(std::string_view komorka, const TFiltrParser& zapytanie, int tryb) {
    constexpr std::size_t maks_czesci = 19;
    std::vector<std::string> czesci;
    std::size_t poczatek = 0;
    bool przerwano = false;
    for (std::size_t p = 0; p < komorka.size(); ++p) {
        if (komorka[p] != ',') continue;
        std::string c = rtl::trim(komorka.substr(poczatek, p - poczatek));
        if (!c.empty()) czesci.push_back(std::move(c));
        poczatek = p + 1;
        if (czesci.size() == maks_czesci) {
            przerwano = true;
            break;
        }
    }
    if (!przerwano) {
        std::string c = rtl::trim(komorka.substr(poczatek));
        if (!c.empty()) czesci.push_back(std::move(c));
    }
    // A word matches the whole cell or one of its parts: a value that itself holds a
    // comma (money such as "12,50") stays findable.
    bool wynik = true;
    for (const TSpojnikSlowo& e : zapytanie) {
        bool c = !czesci.empty() && pasuje(komorka, e.slowo, tryb);
        for (std::size_t i = 0; !c && i < czesci.size(); ++i)
            c = pasuje(czesci[i], e.slowo, tryb);
        wynik = e.spojnik == 'l' ? (wynik || c) : (wynik && c);
    }
    return wynik;
}
