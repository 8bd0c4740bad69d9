// The members of the general state that belong to the item model: the usage statistics
// of the dictionaries and the text match of every filter; and the items' references kept in
// line when a dictionary entry is removed.
#include <algorithm>

#include "model/aplikacja.h"
#include "model/filtr.h"
#include "model/ogolne.h"
#include "model/pozycje.h"
#include "model/slowniki.h"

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

} // namespace

void TPozycje::po_usunieciu_wpisu(int kod, unsigned short usuniety) {
    if (kod < 0 || kod >= liczba_slownikow || usuniety == brak_indeksu) return;
    for (TPoz& p : elementy) {
        if (kod == slo_rodzaje || kod == slo_klucze) {
            TIndeksy& lista = kod == slo_rodzaje ? p.rodzaje : p.klucze;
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
            const TIndeksy& lista = kod == slo_rodzaje ? p.rodzaje : p.klucze;
            for (unsigned short i : lista)
                if (i < ile) slo->dolicz(i, p);
        } else {
            const unsigned short i = p.*indeks_atrybutu[kod];
            if (i < ile) slo->dolicz(i, p);
        }
    }
}

bool TOgolne::pasuje(std::string_view komorka, std::string_view wzorzec, int tryb) {
    return TWzorzecFiltra(wzorzec, tryb).pasuje(komorka);
}

bool TOgolne::spelnia_zapytanie(std::string_view komorka, const TFiltrParser& zapytanie, int tryb) {
    return TZapytanieFiltra(zapytanie, tryb).spelnia(komorka, false);
}
