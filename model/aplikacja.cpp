#include "model/aplikacja.h"

#include "model/liczba.h"

#include <algorithm>

// The one program-wide context: each program's main window fills it, tests fill it with
// objects of their own.
Aplikacja& aplikacja() {
    static Aplikacja jedyna;
    return jedyna;
}

void Aplikacja::dodaj_sledzacego(TSledzacyPozycje* s) {
    if (std::find(sledzacy_pozycje.begin(), sledzacy_pozycje.end(), s) == sledzacy_pozycje.end())
        sledzacy_pozycje.push_back(s);
}

void Aplikacja::usun_sledzacego(TSledzacyPozycje* s) {
    std::erase(sledzacy_pozycje, s);
}

void TSledzacyPozycje::pozycje_usuniete(const std::vector<int>& indeksy) {
    // From the last: each index is still the item's place when its deletion is told.
    for (auto i = indeksy.rbegin(); i != indeksy.rend(); ++i)
        pozycja_usunieta(*i);
}

void TSledzacyPozycje::pozycje_dopisane(int) {}

void TSledzacyJednejPozycji::pozycja_usunieta(int indeks) {
    if (indeks == pozycja)
        pusc();
    else if (indeks < pozycja)
        --pozycja;
}

// Over a copy: a window that is told may close and so leave the list. After a deletion or a
// replacement the key editor's remembered item index names another item: it forgets it.
void Aplikacja::zglos_usuniecie_pozycji(int indeks) {
    if (miniedi) miniedi->resetuj();
    for (TSledzacyPozycje* s : std::vector<TSledzacyPozycje*>(sledzacy_pozycje))
        s->pozycja_usunieta(indeks);
}

void Aplikacja::zglos_usuniecie_pozycji(const std::vector<int>& indeksy) {
    if (indeksy.empty()) return;
    if (miniedi) miniedi->resetuj();
    for (TSledzacyPozycje* s : std::vector<TSledzacyPozycje*>(sledzacy_pozycje))
        s->pozycje_usuniete(indeksy);
}

void Aplikacja::zglos_dopisanie_pozycji(int od) {
    for (TSledzacyPozycje* s : std::vector<TSledzacyPozycje*>(sledzacy_pozycje))
        s->pozycje_dopisane(od);
}

void Aplikacja::zglos_zastapienie_pozycji() {
    if (miniedi) miniedi->resetuj();
    for (TSledzacyPozycje* s : std::vector<TSledzacyPozycje*>(sledzacy_pozycje))
        s->pozycje_zastapione();
}
