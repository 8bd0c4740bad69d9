// The list building of Tffinwentuniwer: rebuilding the column and row id lists through
// the derived window, sorting the rows with the one comparator of every list, sizing the
// grid, and keeping the rows in step when records are added or deleted by hand.
#include "listforms/finwentuniwer.h"

#include "components/RysunekOczka.h"
#include "listforms/klepsydra.h"
#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "model/slowniki.h"
#include "platform/rtl/tekst.h"

#include <algorithm>

namespace {

// The dictionary a list kind sorts (editor 10..20, summary 21..31), or null.
const TStrItemy* slownik_listy(int rodzaj) {
    const int kod = kod_slownika_listy(rodzaj);
    return kod < 0 ? nullptr : aplikacja().slowniki[kod];
}

// Records past the end of the collection (a list out of step with it) go after every
// real record, by index, so the order stays strict and nothing is read out of range.
template <class Porownaj>
bool w_zakresie(std::int32_t a, std::int32_t b, std::int32_t ile, Porownaj porownaj) {
    const bool ja = a >= 0 && a < ile, jb = b >= 0 && b < ile;
    if (ja && jb) return porownaj(a, b);
    if (ja != jb) return ja;
    return a < b;
}

} // namespace

bool Tffinwentuniwer::lista_pozycji(int rodzaj) {
    return (rodzaj >= tab_baza && rodzaj <= tab_likwidacja_trwalych) || rodzaj == tab_katalog ||
           rodzaj == tab_inwentaryzacja;
}

void Tffinwentuniwer::opisz_pozycje(int c, int r, TTekstOczka& Ato) {
    const TPozycje* p = aplikacja().pozycje;
    const TOpcje* o = aplikacja().opcje;
    if (!p || !o || r < 0 || r >= p->rozmiar()) {
        wpisz_kropki(Ato, 0);
        return;
    }
    const TPoz& poz = (*p)[r];
    Ato.ustaw_tekst(0, qs(poz.tekst(c)));
    if (o->swoje_kolory)
        Ato.ustaw_kolor(poz.kolor);
    else if (poz.jest_srodkiem_trwalym())
        Ato.ustaw_kolor(o->kolor_amortyzowanej);
    else if (!poz.w_uzyciu())
        Ato.ustaw_kolor(o->kolor_zlikwidowanej);
    if (c == 5) Ato.ustaw_just_vert(2); // "Fotografia"
}

void Tffinwentuniwer::odswiez_liste(bool przebuduj, bool sortuj_, bool rozmiar) {
    przed_odswiezeniem();
    if (przebuduj) {
        buduj_liste();
        do_przebudowy = false;
    }
    if (sortuj_) sortuj();
    if (rozmiar) ustaw_rozmiar();
    po_odswiezeniu();
    if (rozmiar) CellEdi1->OdswiezAll();
}

void Tffinwentuniwer::buduj_liste() {
    KlepsydrKursor klepsydra;
    kolumny.clear();
    // A grid has at most 49,999 data columns; a window that never says "no more" stops there.
    for (std::int32_t i = 0; i < maks_rekordow_listy; ++i) {
        std::int32_t id = 0;
        if (!podaj_kolumne(i, id)) break;
        kolumny.push_back(id);
    }
    wiersze.clear();
    for (std::int32_t i = 0;; ++i) {
        bool ukryty = false;
        if (!podaj_wiersz(i, ukryty)) break;
        if (i >= maks_rekordow_listy) break;
        if (!ukryty) wiersze.push_back(i);
    }
}

void Tffinwentuniwer::sortuj() {
    if (rodzaj_listy == -1) return;
    TOgolne* o = aplikacja().ogolne;
    if (!o) return;
    o->rodzaj_sortu = rodzaj_listy;
    o->kolumna_sortu = kolumna_sortu;
    o->malejaco = malejaco;
    // Item lists sort by the items' places in the column's order, kept with the items; the
    // order is the comparator's own.
    const TPozycje* p = aplikacja().pozycje;
    const TOpcje* opcje = aplikacja().opcje;
    if (lista_pozycji(rodzaj_listy) && p && std::all_of(wiersze.begin(), wiersze.end(), [p](std::int32_t r) {
            return r >= 0 && r < p->rozmiar();
        })) {
        const bool liczby = opcje && opcje->numery_jako_liczby;
        p->sortuj(wiersze, kolumna_sortu, liczby, malejaco);
        return;
    }
    std::sort(wiersze.begin(), wiersze.end(), porownaj_wiersze);
}

bool Tffinwentuniwer::porownaj_wiersze(std::int32_t a, std::int32_t b) {
    const TOgolne* o = aplikacja().ogolne;
    if (!o) return false;
    if (o->malejaco) std::swap(a, b);
    const int k = o->rodzaj_sortu;
    if (lista_pozycji(k)) {
        const TPozycje* p = aplikacja().pozycje;
        if (!p) return false;
        return w_zakresie(a, b, p->rozmiar(),
                          [p](std::int32_t x, std::int32_t y) { return porownaj_pozycje((*p)[x], (*p)[y]); });
    }
    if (const TStrItemy* s = slownik_listy(k)) {
        return w_zakresie(a, b, s->rozmiar(), [s](std::int32_t x, std::int32_t y) {
            return porownaj_wpisy_wg_kolumny(s->wpisy[static_cast<std::size_t>(x)],
                                             s->wpisy[static_cast<std::size_t>(y)]);
        });
    }
    return false; // kinds 5, 6, 7 and unknown kinds have no order
}

void Tffinwentuniwer::ustaw_rozmiar() {
    CellEdi1->SetIlx(std::max(1, ile_kolumn()));
    CellEdi1->SetIly(std::max(1, ile_wierszy()));
}

void Tffinwentuniwer::wstaw_wiersz(int pozycja, std::int32_t rekord) {
    // The list shows only records among the first 50,000; a record beyond them (or no
    // record at all) gets no row.
    if (rekord < 0 || rekord >= maks_rekordow_listy) return;
    for (std::int32_t& id : wiersze)
        if (id >= rekord) ++id;
    std::erase_if(wiersze, [](std::int32_t id) { return id >= maks_rekordow_listy; });
    const int ile = ile_wierszy();
    const int gdzie = std::clamp(pozycja, 0, ile);
    wiersze.insert(wiersze.begin() + gdzie, rekord);
    do_przebudowy = true;
}

void Tffinwentuniwer::usun_wiersz(int wiersz_) {
    if (wiersz_ < 0 || wiersz_ >= ile_wierszy()) return;
    const std::int32_t r = wiersz(wiersz_);
    for (std::int32_t& id : wiersze)
        if (id > r) --id;
    wiersze.erase(wiersze.begin() + wiersz_);
    do_przebudowy = true;
}

int Tffinwentuniwer::szukaj_wiersza() const {
    const TOgolne* o = aplikacja().ogolne;
    const TPozycje* p = aplikacja().pozycje;
    if (!o || !p) return -1;
    const int k = o->rodzaj_skanu;
    const bool lista_rejestru = (k >= tab_baza && k <= tab_likwidacja_trwalych) || k == tab_inwentaryzacja;
    if (!lista_rejestru) return -1;
    for (int j = 0; j < ile_wierszy(); ++j) {
        const std::int32_t r = wiersz(j);
        if (r >= 0 && r < p->rozmiar() && rtl::sameText((*p)[r].numer_inwentarzowy, o->kod_skanu)) return j;
    }
    return -1;
}
