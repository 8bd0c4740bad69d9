#include "model/aplikacja.h"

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

// Over a copy: a window that is told may close and so leave the list.
void Aplikacja::zglos_usuniecie_pozycji(int indeks) {
    for (TSledzacyPozycje* s : std::vector<TSledzacyPozycje*>(sledzacy_pozycje))
        s->pozycja_usunieta(indeks);
}

void Aplikacja::zglos_zastapienie_pozycji() {
    for (TSledzacyPozycje* s : std::vector<TSledzacyPozycje*>(sledzacy_pozycje))
        s->pozycje_zastapione();
}
