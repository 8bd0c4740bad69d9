/*
 * Edits the item table: adding, removing one item or many, numbering, the data check and sorting.
 * Every change sets the data-modified flag. Removals from the program's own collection are also
 * reported to the windows that keep item indexes. Free numbers come from TWolneNumery, built from
 * the sorted leading integers of the items' numbers. Sorting uses ranks kept in pamiec_.
 */
#include "model/pozycje.h"

#include <algorithm>
#include <climits>

#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/sortowanie_kluczami.h"

bool TPozycje::dodaj(int zrodlo) {
    if (zrodlo == -1) {
        elementy.emplace_back();
    } else {
        // Only -1 means a new item; any other negative index is rejected.
        if (zrodlo < 0 || zrodlo >= rozmiar()) return false;
        TPoz kopia = elementy[static_cast<std::size_t>(zrodlo)]; // the source may move when the vector grows
        elementy.push_back(std::move(kopia));
    }
    oznacz_zmiane_rejestru();
    return true;
}

bool TPozycje::usun(int indeks) {
    if (indeks < 0 || indeks >= rozmiar()) return false;
    elementy.erase(elementy.begin() + indeks);
    oznacz_zmiane_rejestru();
    // Windows are told only when this is the program's current collection, and only after the item
    // is gone.
    if (aplikacja().pozycje == this) aplikacja().zglos_usuniecie_pozycji(indeks);
    return true;
}

int TPozycje::usun_wiele(const std::vector<int>& indeksy) {
    // One mark per item, then one compaction: removing k items from n costs O(n + k),
    // where removing them one by one would move the tail k times.
    std::vector<char> usunac(elementy.size(), 0);
    int ile = 0;
    for (int i : indeksy) {
        // The mark skips repeats, so `ile` counts distinct items.
        if (i < 0 || i >= rozmiar() || usunac[static_cast<std::size_t>(i)]) continue;
        usunac[static_cast<std::size_t>(i)] = 1;
        ++ile;
    }
    // Nothing valid to remove: no flag is set and no window is told.
    if (ile == 0) return 0;
    std::vector<int> usuniete;
    usuniete.reserve(static_cast<std::size_t>(ile));
    std::size_t cel = 0;
    // Example: with 5 items and {3,1} to remove, items 0, 2 and 4 move to places 0, 1 and 2, and
    // `usuniete` is [1,3] in ascending order.
    for (std::size_t i = 0; i < elementy.size(); ++i) {
        if (usunac[i]) {
            usuniete.push_back(static_cast<int>(i));
            continue;
        }
        if (cel != i) elementy[cel] = std::move(elementy[i]);
        ++cel;
    }
    // Drops the moved-from tail.
    elementy.resize(cel);
    oznacz_zmiane_rejestru();
    // Windows that keep an item's index hear of it as of a deletion one by one.
    if (aplikacja().pozycje == this) aplikacja().zglos_usuniecie_pozycji(usuniete);
    return ile;
}

int TPozycje::nastepny_numer(int rodzaj, int ostatni) const {
    // Builds a fresh TWolneNumery on every call, which sorts all the numbers; TWolneNumery pays
    // off when many numbers are needed in a row.
    return TWolneNumery(*this, rodzaj).nastepny(ostatni);
}

TWolneNumery::TWolneNumery(const TPozycje& pozycje, int rodzaj) {
    std::vector<long long> wszystkie;
    wszystkie.reserve(pozycje.elementy.size());
    for (const TPoz& p : pozycje.elementy)
        wszystkie.push_back(wiodaca_liczba(rodzaj == 0 ? p.numer_inwentarzowy : p.numer_likwidacji));
    std::sort(wszystkie.begin(), wszystkie.end());
    // Counts each run of equal values. Example: [0,3,3,5] gives numbers [0,3,5] with uses [1,2,1].
    for (long long n : wszystkie) {
        if (numery.empty() || numery.back() != n) {
            numery.push_back(n);
            uzycia.push_back(0);
        }
        ++uzycia.back();
    }
}

int TWolneNumery::nastepny(int ostatni) const {
    long long i = static_cast<long long>(ostatni) + 1;
    auto p = static_cast<std::size_t>(std::lower_bound(numery.begin(), numery.end(), i) - numery.begin());
    // The numbers are distinct and ascending, so p moves with i. Example: ostatni 2 with numbers 3
    // and 4 in use and 5 not, the answer is 5. A number whose uses zwolnij brought to 0 is free
    // again.
    while (p < numery.size() && numery[p] == i && uzycia[p] > 0) {
        ++i;
        ++p;
    }
    // Past the top of the range no number is free: 0, which no item takes as its number.
    return i > INT_MAX ? 0 : static_cast<int>(i);
}

void TWolneNumery::zwolnij(const std::string& tekst) {
    const long long n = wiodaca_liczba(tekst);
    const auto p = std::lower_bound(numery.begin(), numery.end(), n);
    if (p != numery.end() && *p == n) {
        int& u = uzycia[static_cast<std::size_t>(p - numery.begin())];
        // A number not in use, or already at 0 uses, is left as it is.
        if (u > 0) --u;
    }
}

bool TPozycje::numery_liczbowe() const {
    // True for an empty table.
    return std::all_of(elementy.begin(), elementy.end(), [](const TPoz& p) { return p.numery_liczbowe(); });
}

int TPozycje::kontrola(std::string& komunikat) {
    int naprawy = 0;
    for (TPoz& p : elementy)
        naprawy += p.kontrola(komunikat);
    return naprawy;
}

void TPozycje::sortuj(std::vector<std::int32_t>& wiersze, int c, bool numery_jako_liczby,
                      bool malejaco) const {
    sortuj_wg_rang(wiersze, pamiec_.rangi(*this, c, numery_jako_liczby), malejaco);
}

void zostaw_do_konca_procesu(std::unique_ptr<TPozycje> pozycje) {
    // Allocated and never deleted, so no destructor runs at exit, while the static pointer keeps
    // the registers reachable.
    static auto* const zostawione = new std::vector<std::unique_ptr<TPozycje>>();
    zostawione->push_back(std::move(pozycje));
}
