/*
 * Holds the per-code table of the eleven dictionaries and the entry lookups that imports and edits
 * go through. Every text is first passed through tekst_wpisu_z, so TStrItemy::znajdz_lub_dodaj and
 * the hashed TIndeksWpisow treat the same texts as equal. Both grow a dictionary only through
 * TStrItemy::dodaj, which checks the entry cap and marks the register changed. lista_indeksow
 * splits comma lists once for either lookup. Statistics are reset by zeruj_statystyke, then summed
 * per item by dolicz, and read by the column texts and the sort comparator.
 */
#include "model/slowniki.h"

#include "model/aplikacja.h"
#include "model/dlugosci_tekstow.h"
#include "model/liczba.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/porownanie.h"
#include "model/poz.h"
#include "platform/rtl/tekst.h"

namespace {

struct OpisSlownika {
    const char* rdzen;       // file stem of the exchange file (UTF-8)
    int atrybut;             // the item attribute that refers to it
    const char* domyslne[3]; // default entries (UTF-8), nullptr where none
    // wypelnij_domyslnymi copies it into TStrItemy::zablokowany.
    bool staly;              // fixed list
};

// Indexed by dictionary code, so the rows must keep the order of slo_rodzaje to slo_okresy_amort:
// for example, opisy[2] is the unit list with its one default "szt.".
const OpisSlownika opisy[liczba_slownikow] = {
    {"rodzaje", 1, {}, false},
    {"klucze", 2, {}, false},
    {"jedn_miary", 4, {"szt."}, false},
    {"placowki", 6, {}, false},
    {"lokalizacje", 7, {}, false},
    {"odpowiedzialni", 8, {}, false},
    {"formy_nabycia", 15, {"Zakup", "Przejęcie bezpłatne", "Dar"}, false},
    {"powody_likwid", 19, {"Zużycie", "Zagubienie", "Nieaktualne"}, false},
    {"Działy", 10, {}, false},
    {"typy_amort", 35, {"Liniowa", "Degresywna", "Jednorazowa"}, true},
    {"okresy_amort", 36, {"Miesięczna", "Kwartalna", "Roczna"}, true},
};

// The average of a sum over the uses; 0 for an entry nobody uses.
double srednia(double suma, std::int32_t ile) {
    // The guard keeps an unused entry at 0 rather than 0/0. For example, suma 300 with ile 4 gives
    // 75.
    return ile > 0 ? suma / ile : 0.0;
}

} // namespace

std::string rdzen_pliku_slownika(int kod) {
    // Every code-taking function checks the range first, because the code indexes opisy directly.
    if (kod < 0 || kod >= liczba_slownikow) return {};
    return rtl::pl(opisy[kod].rdzen);
}

int atrybut_slownika(int kod) {
    if (kod < 0 || kod >= liczba_slownikow) return -1;
    return opisy[kod].atrybut;
}

void wypelnij_domyslnymi(TStrItemy& slownik, int kod) {
    if (kod < 0 || kod >= liczba_slownikow) return;
    // Default entries are not an edit of the register: the data-modified flag stays as it was.
    TOgolne* o = aplikacja().ogolne;
    // Saved before the adds because dodaj calls oznacz_zmiane_rejestru; the saved value is written
    // back at the end.
    const bool zmodyfikowano = o && o->zmodyfikowano;
    bool dodano = false;
    // Entries already present are found, not duplicated, so a second call adds nothing; empty
    // slots (nullptr) are skipped.
    for (const char* w : opisy[kod].domyslne)
        if (w) slownik.znajdz_lub_dodaj(dodano, rtl::pl(w), kolor_niewybrany);
    // Set only after the adds: znajdz_lub_dodaj refuses a fixed list, so locking first would leave
    // the list empty.
    slownik.zablokowany = opisy[kod].staly;
    if (o) o->zmodyfikowano = zmodyfikowano;
}

std::vector<std::unique_ptr<TStrItemy>> utworz_slowniki(Aplikacja& a) {
    std::vector<std::unique_ptr<TStrItemy>> slowniki;
    // Each dictionary is owned by the returned vector while a.slowniki holds a plain pointer to
    // it. The pointers stay valid as long as the owning unique_ptrs live.
    for (int kod = 0; kod < liczba_slownikow; ++kod) {
        slowniki.push_back(std::make_unique<TStrItemy>());
        wypelnij_domyslnymi(*slowniki.back(), kod);
        a.slowniki[kod] = slowniki.back().get();
    }
    return slowniki;
}

std::string TStrItem::tekst(int kolumna) const {
    switch (kolumna) {
    case 0:
        return brzmienie;
    case 1:
        return TLiczba(liczba_wystapien).tekst_calkowity();
    case 2:
        return TLiczba(cena).tekst(2);
    case 3:
        return TLiczba(wartosc).tekst(2);
    default:
        return {};
    }
}

bool porownaj_wpisy_wg_kolumny(const TStrItem& a, const TStrItem& b) {
    const TOgolne* o = aplikacja().ogolne;
    // With no TOgolne the sort falls back to column 0. An unknown column answers false for every
    // pair, so all entries compare equal.
    switch (o ? o->kolumna_sortu : 0) {
    case 0:
        return rtl::compareText(a.brzmienie, b.brzmienie) < 0;
    case 1:
        return a.liczba_wystapien < b.liczba_wystapien;
    case 2:
        return liczba_mniejsza(a.cena, b.cena);
    case 3:
        return liczba_mniejsza(a.wartosc, b.wartosc);
    // The summaries' averages: by the average price and value of one use.
    case 4:
        // Compared by the average per use: cena 300 over 4 uses gives 75, and an unused entry
        // gives 0.
        return liczba_mniejsza(srednia(a.cena, a.liczba_wystapien), srednia(b.cena, b.liczba_wystapien));
    case 5:
        return liczba_mniejsza(srednia(a.wartosc, a.liczba_wystapien),
                               srednia(b.wartosc, b.liczba_wystapien));
    default:
        return false;
    }
}

std::string TStrItemy::tekst_wpisu(unsigned short indeks) const {
    // Checked before the range test, so the "none" index gives "" rather than "?".
    if (indeks == brak_indeksu) return {};
    if (indeks >= wpisy.size()) return "?";
    return wpisy[indeks].brzmienie;
}

unsigned short TStrItemy::znajdz(std::string_view tekst) const {
    const std::string szukany = rtl::trim(tekst);
    // A linear scan that trims each entry on every call. The bound keeps any returned index below
    // brak_indeksu, so a found entry never reads as "none".
    for (std::size_t i = 0; i < wpisy.size() && i < brak_indeksu; ++i)
        if (rtl::sameText(rtl::trim(wpisy[i].brzmienie), szukany)) return static_cast<unsigned short>(i);
    return brak_indeksu;
}

std::string tekst_wpisu_z(std::string_view tekst, bool& uciety) {
    std::string t = rtl::trim(tekst);
    uciety = utnij_do_zachowanego(t, najdluzszy_wpis);
    // Trimmed again because the cut can end just after blanks.
    if (uciety) t = rtl::trim(t);
    return t;
}

unsigned short TStrItemy::znajdz_lub_dodaj(bool& dodano, std::string_view tekst, std::uint32_t kolor,
                                           bool* uciety) {
    dodano = false;
    bool u = false;
    const std::string t = tekst_wpisu_z(tekst, u);
    // Reported before the early returns, so the caller learns of a cut even when no entry results.
    if (uciety) *uciety = u;
    if (zablokowany || t.empty()) return brak_indeksu;
    const unsigned short i = znajdz(t);
    if (i != brak_indeksu) return i;
    // A full dictionary (maks_wpisow entries) makes dodaj fail, and the text then gets no entry.
    if (!dodaj(t, kolor)) return brak_indeksu;
    dodano = true;
    return static_cast<unsigned short>(wpisy.size() - 1);
}

TIndeksWpisow::TIndeksWpisow(TStrItemy& slownik) : slownik_(slownik) {
    const auto& w = slownik.wpisy;
    // emplace keeps the first index when two entries share a key, matching TStrItemy::znajdz,
    // which returns the first equal entry.
    for (std::size_t i = 0; i < w.size() && i < brak_indeksu; ++i)
        indeks_.emplace(rtl::sameTextKey(rtl::trim(w[i].brzmienie)), static_cast<unsigned short>(i));
}

unsigned short TIndeksWpisow::znajdz(std::string_view tekst) const {
    const std::string t = rtl::trim(tekst);
    // An empty text never matches, even an entry that trims to empty.
    if (t.empty()) return brak_indeksu;
    const auto it = indeks_.find(rtl::sameTextKey(t));
    return it != indeks_.end() ? it->second : brak_indeksu;
}

unsigned short TIndeksWpisow::znajdz_lub_dodaj(bool& dodano, std::string_view tekst, std::uint32_t kolor,
                                               bool* uciety) {
    dodano = false;
    bool u = false;
    const std::string t = tekst_wpisu_z(tekst, u);
    if (uciety) *uciety = u;
    if (slownik_.zablokowany || t.empty()) return brak_indeksu;
    std::string klucz = rtl::sameTextKey(t);
    if (auto it = indeks_.find(klucz); it != indeks_.end()) return it->second;
    if (!slownik_.dodaj(t, kolor)) return brak_indeksu;
    dodano = true;
    const auto i = static_cast<unsigned short>(slownik_.wpisy.size() - 1);
    // Recorded at once, so a later equal text in the same import finds this entry instead of
    // adding a duplicate.
    indeks_.emplace(std::move(klucz), i);
    return i;
}

bool TStrItemy::dodaj(std::string_view tekst, std::uint32_t kolor) {
    // Does not test zablokowany; every caller shown tests it first.
    if (wpisy.size() >= maks_wpisow) return false;
    TStrItem w{std::string(tekst)};
    w.kolor = kolor;
    wpisy.push_back(std::move(w));
    oznacz_zmiane_rejestru();
    return true;
}

bool TStrItemy::usun(int indeks) {
    if (zablokowany) return false;
    if (indeks < 0 || static_cast<std::size_t>(indeks) >= wpisy.size()) return false;
    // The indexes of all later entries drop by one.
    wpisy.erase(wpisy.begin() + indeks);
    oznacz_zmiane_rejestru();
    return true;
}

std::string TStrItemy::lista_tekstow(const TIndeksy& lista) const {
    std::string wynik;
    lista_tekstow(lista, wynik);
    return wynik;
}

void TStrItemy::lista_tekstow(const TIndeksy& lista, std::string& wynik) const {
    // Cleared first, so the reused buffer holds only this list.
    wynik.clear();
    for (std::size_t k = 0; k < lista.rozmiar(); ++k) {
        if (k) wynik += ", ";
        const unsigned short i = lista[k];
        // Indexes past the entries print "?": entries {A, B} with list {1, 5} give "B, ?".
        if (i < wpisy.size())
            wynik += wpisy[i].brzmienie;
        else
            wynik += '?';
    }
}

namespace {

// The parts of a comma-separated text, each found or added by `znajdz` (which trims and cuts
// it as tekst_wpisu_z does and tells whether it cut it); each index once, in the order of the
// parts; parts that give no entry are left out. Parts longer than an entry keeps are counted
// in `uciete`.
template <class Znajdz> TIndeksy lista_indeksow(std::string_view tekst, int* uciete, Znajdz znajdz) {
    TIndeksy wynik;
    auto wez = [&](std::string_view czesc) {
        bool dodano = false, uciety = false;
        const unsigned short i = znajdz(dodano, czesc, uciety);
        if (uciety && uciete) ++*uciete;
        // dodaj_unikalny keeps only the first occurrence: "A, B, a" gives the entries of A and B,
        // in that order.
        if (i < brak_indeksu) wynik.dodaj_unikalny(i);
    };
    std::size_t poczatek = 0;
    for (std::size_t p = 0; p < tekst.size(); ++p) {
        if (tekst[p] == ',') {
            wez(tekst.substr(poczatek, p - poczatek));
            poczatek = p + 1;
        }
    }
    // The last part is taken after the loop. So "a,,b" yields "a", "" and "b", where the empty
    // part gives no entry, and an empty text gives an empty list.
    wez(tekst.substr(poczatek));
    return wynik;
}

} // namespace

TIndeksy TStrItemy::parsuj_liste(std::string_view tekst, int* uciete) {
    return lista_indeksow(tekst, uciete, [this](bool& dodano, std::string_view t, bool& uciety) {
        return znajdz_lub_dodaj(dodano, t, kolor_niewybrany, &uciety);
    });
}

TIndeksy TIndeksWpisow::parsuj_liste(std::string_view tekst, int* uciete) {
    return lista_indeksow(tekst, uciete, [this](bool& dodano, std::string_view t, bool& uciety) {
        return znajdz_lub_dodaj(dodano, t, kolor_niewybrany, &uciety);
    });
}

// Must run before a dolicz pass over the items; otherwise the sums keep growing with each count.
void TStrItemy::zeruj_statystyke() {
    for (TStrItem& w : wpisy) {
        w.liczba_wystapien = 0;
        w.cena = 0;
        w.wartosc = 0;
    }
}

void TStrItemy::dolicz(int indeks, const TPoz& poz) {
    // brak_indeksu is out of range here, because a dictionary holds at most 31999 entries. An item
    // without an entry is therefore counted nowhere.
    if (indeks < 0 || static_cast<std::size_t>(indeks) >= wpisy.size()) return;
    TStrItem& w = wpisy[indeks];
    ++w.liczba_wystapien;
    w.cena += poz.cena;
    w.wartosc += poz.wartosc;
}

int kod_slownika_listy(int rodzaj) {
    // The editor range is tried first, then the summary range; for example, tab_slownik + 4 gives
    // 4.
    if (rodzaj >= tab_slownik && rodzaj < tab_slownik + liczba_slownikow) return rodzaj - tab_slownik;
    if (rodzaj >= tab_zestawienie && rodzaj < tab_zestawienie + liczba_slownikow)
        return rodzaj - tab_zestawienie;
    return -1;
}
