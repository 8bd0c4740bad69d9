// The display text of an attribute, the item comparator of every item list and the data
// check that repairs dictionary indexes pointing nowhere.
#include <algorithm>
#include <iterator>
#include <string_view>

#include "model/aplikacja.h"
#include "model/liczba.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/porownanie.h"
#include "model/poz.h"
#include "model/sortowanie_kluczami.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/liczby.h"
#include "platform/rtl/tekst.h"

namespace {

// The dictionary for code `kod`, or null when the program has none. Every helper below checks for
// null before using it.
const TStrItemy* slownik(int kod) {
    return aplikacja().slowniki[kod];
}

// With no dictionary the count is 0. The data check then clears every index that is set for that
// dictionary.
std::size_t liczba_wpisow(int kod) {
    const TStrItemy* s = slownik(kod);
    return s ? s->wpisy.size() : 0;
}

// The display text of a single index: "" for none, "?" for an index out of range.
std::string tekst_indeksu(int kod, unsigned short i) {
    if (i == brak_indeksu) return {};
    const TStrItemy* s = slownik(kod);
    // With no dictionary at all the text is also "?". The range check for an existing dictionary
    // is left to tekst_wpisu.
    return s ? s->tekst_wpisu(i) : std::string("?");
}

std::string tekst_listy(int kod, const TIndeksy& lista) {
    // An empty list gives "" without looking up the dictionary. With no dictionary, an empty
    // TStrItemy still joins the texts.
    if (lista.pusty()) return {};
    const TStrItemy* s = slownik(kod);
    return s ? s->lista_tekstow(lista) : TStrItemy().lista_tekstow(lista);
}

// Whether list a's texts sort before list b's. The two texts are built in buffers kept
// between calls, as a sort compares them some million times (the programs are single-threaded).
bool lista_mniejsza(int kod, const TIndeksy& a, const TIndeksy& b) {
    // Used when the dictionary is missing, so both lists still produce a text to compare.
    static const TStrItemy pusty;
    static std::string ta, tb;
    const TStrItemy* s = slownik(kod);
    (s ? *s : pusty).lista_tekstow(a, ta);
    (s ? *s : pusty).lista_tekstow(b, tb);
    // Only a strictly smaller text returns true, so lists with equal texts tie, as the sort
    // requires.
    return rtl::compareText(ta, tb) < 0;
}

// The sort text of a single index: every index without an entry, none included, is "?".
std::string_view tekst_do_sortu(int kod, unsigned short i) {
    const TStrItemy* s = slownik(kod);
    // The view points into the dictionary's own entry, so it must be used before that dictionary
    // changes.
    if (!s || i >= s->wpisy.size()) return "?";
    return s->wpisy[i].brzmienie;
}

std::string pieniadze(double x) {
    // Money and other amounts are shown with two decimal places.
    return TLiczba(x).tekst(2);
}
std::string tak(bool b) {
    // False shows as empty, so a yes/no column lists only its "Tak" cases.
    return b ? "Tak" : "";
}

// Pairs an attribute id with the TPoz member holding it, so one table drives the display text, the
// comparator and the sort key.
struct AtrybutTekstowy {
    int id;
    TTekst TPoz::*pole;
};
// Each id must be below liczba_atrybutow and appear once; Mapa keeps each place as a signed char.
const AtrybutTekstowy teksty[] = {
    {0, &TPoz::nazwa},
    {5, &TPoz::fotografia},
    {9, &TPoz::numer_inwentarzowy},
    {11, &TPoz::numer_fabryczny},
    {12, &TPoz::numer_kpir},
    {14, &TPoz::dowod_nabycia},
    {17, &TPoz::numer_likwidacji},
    {18, &TPoz::dowod_likwidacji},
    {20, &TPoz::opis},
    {26, &TPoz::dowolny_tekst},
    {29, &TPoz::klasyfikacja},
    {41, &TPoz::komentarz_amortyzacji},
};

// A dictionary attribute: its id, the dictionary it indexes, the member holding the index, and the
// message the data check gives when it repairs it.
struct AtrybutSlownikowy {
    int id;
    int kod;
    unsigned short TPoz::*pole;
    const char* komunikat; // the data check's message (UTF-8)
};
// In the order in which the data check repairs them.
const AtrybutSlownikowy indeksy[] = {
    {4, slo_jedn_miary, &TPoz::jednostka_miary, "Niewłaściwe oznaczenie jednostki miary - naprawiono"},
    {6, slo_placowki, &TPoz::placowka, "Niewłaściwe oznaczenie placówki - naprawiono"},
    {7, slo_lokalizacje, &TPoz::lokalizacja, "Niewłaściwe oznaczenie lokalizacji - naprawiono"},
    {8, slo_odpowiedzialni, &TPoz::odpowiada, "Niewłaściwe oznaczenie osoby odpowiedzialnej - naprawiono"},
    {10, slo_dzialy, &TPoz::dzial, "Niewłaściwe oznaczenie działu - naprawiono"},
    {15, slo_formy_nabycia, &TPoz::forma_nabycia, "Niewłaściwe oznaczenie formy nabycia - naprawiono"},
    {19, slo_powody_likwid, &TPoz::powod_likwidacji, "Niewłaściwe oznaczenie powodu likwidacji - naprawiono"},
    {35, slo_typy_amort, &TPoz::rodzaj_amortyzacji,
     "Niewłaściwe oznaczenie rodzaju amortyzacji - naprawiono"},
    {36, slo_okresy_amort, &TPoz::okres_amortyzacji,
     "Niewłaściwe oznaczenie okresów amortyzacji - naprawiono"},
};

// Per attribute id, its place in `teksty` and in `indeksy` (-1 where it has none), so that
// the comparator finds a column's kind in one step.
struct Mapa {
    // Places are stored as signed char, which holds the 12 and 9 places of the two tables.
    signed char tekst[liczba_atrybutow];
    signed char indeks[liczba_atrybutow];
    Mapa() {
        std::fill(std::begin(tekst), std::end(tekst), -1);
        std::fill(std::begin(indeks), std::end(indeks), -1);
        for (std::size_t i = 0; i < std::size(teksty); ++i)
            tekst[teksty[i].id] = static_cast<signed char>(i);
        for (std::size_t i = 0; i < std::size(indeksy); ++i)
            indeks[indeksy[i].id] = static_cast<signed char>(i);
    }
};
// Defined after both tables in this file, so they are already set up when its constructor reads
// them.
const Mapa mapa;

const TTekst* pole_tekstowe(const TPoz& p, int id) {
    // An id out of range (such as -1 when there is no sort column) gives null, and the callers
    // move on to the next kind of column.
    if (id < 0 || id >= liczba_atrybutow || mapa.tekst[id] < 0) return nullptr;
    return &(p.*teksty[mapa.tekst[id]].pole);
}

const AtrybutSlownikowy* atrybut_slownikowy(int id) {
    if (id < 0 || id >= liczba_atrybutow || mapa.indeks[id] < 0) return nullptr;
    return &indeksy[mapa.indeks[id]];
}

// The numbers of the numeric columns, the dates and the whole numbers as doubles.
bool liczba_atrybutu(const TPoz& p, int id, double& x) {
    switch (id) {
    case 3:
        x = p.ilosc;
        return true;
    case 13:
        x = p.data_nabycia;
        return true;
    case 16:
        x = p.data_likwidacji;
        return true;
    case 21:
        x = p.cena;
        return true;
    case 23:
        x = p.wartosc;
        return true;
    case 24:
        x = p.znacznik_inwentaryzacyjny;
        return true;
    case 25:
        x = p.dowolna_liczba;
        return true;
    case 27:
        x = p.dowolna_data;
        return true;
    case 30:
        x = p.poczatek_amortyzacji;
        return true;
    case 31:
        x = p.koniec_amortyzacji;
        return true;
    case 32:
        x = p.wartosc_koncowa;
        return true;
    case 33:
        x = p.stawka_roczna;
        return true;
    case 34:
        x = p.podwyzszenie_stawki;
        return true;
    case 37:
        x = p.wartosc_pozostala;
        return true;
    case 38:
        x = p.wartosc_zamortyzowana;
        return true;
    case 39:
        x = p.liczba_rat_odpisanych;
        return true;
    case 40:
        x = static_cast<double>(p.raty.rozmiar());
        return true;
    // False for text, dictionary, list and yes/no columns and for unknown ids.
    default:
        return false;
    }
}

// Removes the indexes of a list that name no entry; true when any was removed.
bool napraw_liste(TIndeksy& lista, std::size_t wpisow) {
    // Out-of-range indexes are first turned into none, then every none is dropped. A none already
    // stored in the list is dropped too and counts as a repair.
    for (unsigned short& i : lista)
        if (i >= wpisow) i = brak_indeksu;
    return lista.usun_wartosc(brak_indeksu) > 0;
}

} // namespace

std::string TPoz::tekst(int a) const {
    // Attributes 29 to 40 include a text (29) and two dictionary indexes (35, 36), so this check
    // has to come before the lookups. Example: attribute 35 of an item that is not a fixed asset
    // shows the dots, while 28 always shows.
    if (a >= 29 && a <= 40 && !srodek_trwaly) return kropki();
    if (const TTekst* t = pole_tekstowe(*this, a)) return *t;
    if (const AtrybutSlownikowy* s = atrybut_slownikowy(a)) return tekst_indeksu(s->kod, this->*(s->pole));
    double x = 0;
    switch (a) {
    case 1:
        return tekst_listy(slo_rodzaje, rodzaje);
    case 2:
        return tekst_listy(slo_klucze, klucze);
    case 13: // dates
    case 16:
    case 27:
    case 30:
    case 31:
        // liczba_atrybutu returns true for every id in these cases, so its result is not checked.
        liczba_atrybutu(*this, a, x);
        return rtl::dateToStr(x);
    case 3: // amounts
    case 21:
    case 23:
    case 25:
    case 32:
    case 33:
    case 37:
    case 38:
        liczba_atrybutu(*this, a, x);
        return pieniadze(x);
    case 22:
        return tak(przed_denominacja);
    case 28:
        return tak(srodek_trwaly);
    case 24:
        return TLiczba(znacznik_inwentaryzacyjny).tekst_calkowity();
    case 34:
        // A factor of 1 (the default) or less shows as empty.
        return podwyzszenie_stawki > 1 ? pieniadze(podwyzszenie_stawki) : std::string();
    case 39:
        // Zero instalments written off shows as empty; other counts are written with up to 15
        // digits.
        return liczba_rat_odpisanych > 0 ? rtl::formatGeneral(liczba_rat_odpisanych, 15) : std::string();
    case 40:
        return raty.pusty() ? std::string() : rtl::intToStr(static_cast<long long>(raty.rozmiar()));
    default:
        return {};
    }
}

bool porownaj_pozycje(const TPoz& a, const TPoz& b) {
    const TOgolne* o = aplikacja().ogolne;
    // The sort column is read on every call; with no general settings, c is -1 and every pair
    // ties.
    const int c = o ? o->kolumna_sortu : -1;
    // Numbers 9 and 17 also appear in `teksty`, so they are handled first. In numeric mode "9"
    // sorts before "10", and "12a" ties with "12b" because only the leading integer counts.
    if (c == 9 || c == 17) {
        const TTekst& na = c == 9 ? a.numer_inwentarzowy : a.numer_likwidacji;
        const TTekst& nb = c == 9 ? b.numer_inwentarzowy : b.numer_likwidacji;
        const TOpcje* opcje = aplikacja().opcje;
        if (opcje && opcje->numery_jako_liczby) return wiodaca_liczba(na) < wiodaca_liczba(nb);
        return rtl::compareText(na, nb) < 0;
    }
    // The same column gives a text field for b as well, so the second pointer is never null here.
    if (const TTekst* ta = pole_tekstowe(a, c)) return rtl::compareText(*ta, *pole_tekstowe(b, c)) < 0;
    if (const AtrybutSlownikowy* s = atrybut_slownikowy(c))
        return rtl::compareText(tekst_do_sortu(s->kod, a.*(s->pole)), tekst_do_sortu(s->kod, b.*(s->pole))) <
               0;
    switch (c) {
    case 1:
        return lista_mniejsza(slo_rodzaje, a.rodzaje, b.rodzaje);
    case 2:
        return lista_mniejsza(slo_klucze, a.klucze, b.klucze);
    case 22:
        // False sorts before true; two equal flags tie.
        return !a.przed_denominacja && b.przed_denominacja;
    case 28:
        return !a.srodek_trwaly && b.srodek_trwaly;
    default:
        break;
    }
    double xa = 0, xb = 0;
    if (liczba_atrybutu(a, c, xa) && liczba_atrybutu(b, c, xb)) return liczba_mniejsza(xa, xb);
    // Any other column makes every pair tie.
    return false;
}

// Must follow porownaj_pozycje branch by branch, so that key order gives the comparator's order; a
// change to one needs the same change to the other.
void dopisz_klucz_sortu(const TPoz& p, int c, bool numery_jako_liczby, std::string& klucz) {
    if (c == 9 || c == 17) {
        const TTekst& n = c == 9 ? p.numer_inwentarzowy : p.numer_likwidacji;
        // Unlike the comparator, this takes the numbers-as-numbers choice from its parameter
        // rather than from the options.
        if (numery_jako_liczby)
            dopisz_klucz_liczby(wiodaca_liczba(n), klucz);
        else
            rtl::appendSortKey(n, klucz);
        return;
    }
    if (const TTekst* t = pole_tekstowe(p, c)) return rtl::appendSortKey(*t, klucz);
    if (const AtrybutSlownikowy* s = atrybut_slownikowy(c))
        return rtl::appendSortKey(tekst_do_sortu(s->kod, p.*(s->pole)), klucz);
    switch (c) {
    case 1:
    case 2: {
        static const TStrItemy pusty;
        // Reused as lista_mniejsza's buffers are; with no dictionary, `pusty` joins the texts.
        static std::string tekst; // kept between calls, as a sort makes a key for every row
        const int kod = c == 1 ? slo_rodzaje : slo_klucze;
        const TStrItemy* s = slownik(kod);
        (s ? *s : pusty).lista_tekstow(c == 1 ? p.rodzaje : p.klucze, tekst);
        return rtl::appendSortKey(tekst, klucz);
    }
    case 22:
        // Appends byte 0 or 1, so false sorts before true as in the comparator.
        klucz += static_cast<char>(p.przed_denominacja);
        return;
    case 28:
        klucz += static_cast<char>(p.srodek_trwaly);
        return;
    default:
        break;
    }
    double x = 0;
    if (liczba_atrybutu(p, c, x)) dopisz_klucz_liczby(x, klucz);
    // Any other column leaves every key empty: every record ties, as in the comparator.
}

// Repairs the item in place and returns the number of repairs. The lists are checked first, then
// the attributes in `indeksy` order. Each repair overwrites `komunikat`, so it keeps the text of
// the last one.
int TPoz::kontrola(std::string& komunikat) {
    int naprawy = 0;
    if (napraw_liste(rodzaje, liczba_wpisow(slo_rodzaje))) {
        komunikat = rtl::pl("Niewłaściwe oznaczenie rodzaju przedmiotu - naprawiono");
        ++naprawy;
    }
    if (napraw_liste(klucze, liczba_wpisow(slo_klucze))) {
        komunikat = rtl::pl("Niewłaściwy klucz przedmiotu - naprawiono");
        ++naprawy;
    }
    for (const AtrybutSlownikowy& s : indeksy) {
        unsigned short& i = this->*(s.pole);
        // None is left alone. Any other index at or past the entry count becomes none; with a
        // missing dictionary that means every index that is set.
        if (i != brak_indeksu && i >= liczba_wpisow(s.kod)) {
            i = brak_indeksu;
            komunikat = rtl::pl(s.komunikat);
            ++naprawy;
        }
    }
    return naprawy;
}
