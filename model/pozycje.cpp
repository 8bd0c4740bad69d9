#include "model/pozycje.h"

#include <algorithm>
#include <climits>

#include "model/ogolne.h"

bool TPozycje::dodaj(int zrodlo) {
    if (zrodlo == -1) {
        elementy.emplace_back();
    } else {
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
    return true;
}

int TPozycje::usun_wiele(const std::vector<int>& indeksy) {
    // One mark per item, then one compaction: removing k items from n costs O(n + k),
    // where removing them one by one would move the tail k times.
    std::vector<char> usunac(elementy.size(), 0);
    int ile = 0;
    for (int i : indeksy) {
        if (i < 0 || i >= rozmiar() || usunac[static_cast<std::size_t>(i)]) continue;
        usunac[static_cast<std::size_t>(i)] = 1;
        ++ile;
    }
    if (ile == 0) return 0;
    std::size_t cel = 0;
    for (std::size_t i = 0; i < elementy.size(); ++i) {
        if (usunac[i]) continue;
        if (cel != i) elementy[cel] = std::move(elementy[i]);
        ++cel;
    }
    elementy.resize(cel);
    oznacz_zmiane_rejestru();
    return ile;
}

int TPozycje::nastepny_numer(int rodzaj, int ostatni) const {
    // The numbers in use above `ostatni`, sorted, so that each candidate is one lookup.
    std::vector<long long> zajete;
    for (const TPoz& p : elementy) {
        const long long n = wiodaca_liczba(rodzaj == 0 ? p.numer_inwentarzowy : p.numer_likwidacji);
        if (n > ostatni) zajete.push_back(n);
    }
    std::sort(zajete.begin(), zajete.end());
    const long long maks = zajete.empty() ? 0 : zajete.back();
    for (long long i = static_cast<long long>(ostatni) + 1; i < maks; ++i)
        if (!std::binary_search(zajete.begin(), zajete.end(), i)) return static_cast<int>(i);
    return static_cast<int>(std::min<long long>(std::max<long long>(ostatni, maks) + 1, INT_MAX));
}

bool TPozycje::numery_liczbowe() const {
    return std::all_of(elementy.begin(), elementy.end(), [](const TPoz& p) { return p.numery_liczbowe(); });
}

int TPozycje::kontrola(std::string& komunikat) {
    int naprawy = 0;
    for (TPoz& p : elementy)
        naprawy += p.kontrola(komunikat);
    return naprawy;
}
