/*
 * The item card: pokaz records the item's index and picks the card view (equipment or fixed asset)
 * from the item. wypelnij then builds one row per visible column of that view, captioned with the
 * column's name and holding the item's text for that attribute. The window is registered with the
 * application for its whole life, and porzuc clears and closes it.
 */
#include "reports/finwentkarta.h"

#include "model/aplikacja.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "platform/ui/controls.h"

#include <algorithm>

Tffinwentkarta* ffinwentkarta = nullptr;

namespace {
constexpr std::uint32_t kolor_karty = 0xC0C0C0;
}

Tffinwentkarta::Tffinwentkarta() : rodzaj(tab_karta_wyposazenia) {
    Name = "ffinwentkarta";
    SetCaption("Karta przedmiotu");
    SetHelpContext(470);
    // Registered here and removed in the destructor, so the application never holds a destroyed
    // card.
    aplikacja().dodaj_sledzacego(this);
}

Tffinwentkarta::~Tffinwentkarta() {
    aplikacja().usun_sledzacego(this);
    if (ffinwentkarta == this) ffinwentkarta = nullptr;
}

void Tffinwentkarta::pokaz(int indeks) {
    const TPozycje* p = aplikacja().pozycje;
    // An index outside the collection leaves the card as it was.
    if (!p || indeks < 0 || indeks >= p->rozmiar()) return;
    const TPoz& poz = (*p)[indeks];
    pozycja = indeks;
    // rodzaj is chosen before filling, since wypelnij picks its columns by it.
    rodzaj = poz.srodek_trwaly ? tab_karta_trwalego : tab_karta_wyposazenia;
    Panel1->SetCaption(qs(poz.nazwa));
    pokaz_raport();
    CellEdi1->OdswiezAll();
}

void Tffinwentkarta::wypelnij() {
    dane.wyczysc();
    const TOpcje* o = aplikacja().opcje;
    const TPozycje* p = aplikacja().pozycje;
    const int t = TOpcje::numer_tabeli(rodzaj);
    if (o && t >= 0 && p && pozycja >= 0 && pozycja < p->rozmiar()) {
        const std::vector<TOpcja>& tabela = o->kolumny[static_cast<std::size_t>(t)];
        const TPoz& poz = (*p)[pozycja];
        // Visible columns come in view order; widoczny maps a position to a column id, and ids
        // outside the column table are skipped.
        for (int i = 0; i < o->liczba_widocznych(rodzaj); ++i) {
            const int id = o->widoczny(rodzaj, i);
            if (id < 0 || static_cast<std::size_t>(id) >= tabela.size()) continue;
            dane.dodaj(TDana(tabela[static_cast<std::size_t>(id)].nazwa, 0, poz.tekst(id), 2, kolor_karty));
        }
    }
    // The grid keeps at least one row even when dane is empty.
    CellEdi1->SetIly(std::max(1, static_cast<int>(dane.rozmiar())));
}

void Tffinwentkarta::porzuc() {
    Panel1->SetCaption(QString());
    wypelnij();
    CellEdi1->OdswiezAll();
    // Only a visible window is closed.
    if (Visible()) Close();
}
