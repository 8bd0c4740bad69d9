// The item grid's three views (items due for depreciation, duplicate inventory numbers,
// duplicate liquidation numbers), its barcode scanner input, the label list for the label
// sheets, the bulk replanning of the selected fixed assets, and the masks' upkeep when the
// collection changes elsewhere.
#include "components/CellEdi.h"
#include "listforms/klepsydra.h"
#include "model/Barcodec39_logika.h"
#include "model/aplikacja.h"
#include "model/bledy.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/forms.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentpozycja.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using TWidok = Tffinwentpozycja::TWidokPozycji;
constexpr TWidok widoki[] = {TWidok::do_amortyzacji, TWidok::numery_inwentarzowe, TWidok::numery_likwidacji};

const char* podpis_widoku(TWidok w) {
    switch (w) {
    case TWidok::do_amortyzacji:
        return "Pozycje przeznaczone do odpisania rat amortyzacyjnych";
    case TWidok::numery_inwentarzowe:
        return "Pozycje o zdublowanych numerach inwentarzowych";
    case TWidok::numery_likwidacji:
        return "Pozycje o zdublowanych numerach likwidacji";
    }
    return "";
}

// Marks in `maska` every record of `rekordy` whose number equals the number of another of
// them (case ignored; two empty numbers are equal): one sort of the numbers' keys, then
// each run of equal keys.
void oznacz_zdublowane(const TPozycje& p, const std::vector<std::int32_t>& rekordy, TTekst TPoz::*numer,
                       TUCharWektor& maska) {
    std::vector<std::string> klucze;
    klucze.reserve(rekordy.size());
    for (std::int32_t r : rekordy)
        klucze.push_back(rtl::sameTextKey(p[r].*numer));
    std::vector<std::size_t> kolejnosc(rekordy.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), std::size_t(0));
    std::sort(kolejnosc.begin(), kolejnosc.end(),
              [&](std::size_t a, std::size_t b) { return klucze[a] < klucze[b]; });
    for (std::size_t i = 0; i < kolejnosc.size();) {
        std::size_t j = i + 1;
        while (j < kolejnosc.size() && klucze[kolejnosc[j]] == klucze[kolejnosc[i]])
            ++j;
        if (j - i > 1)
            for (std::size_t k = i; k < j; ++k)
                maska[std::size_t(rekordy[kolejnosc[k]])] = 1;
        i = j;
    }
}

} // namespace

TMenuItem* Tffinwentpozycja::pozycja_widoku(TWidokPozycji w) const {
    switch (w) {
    case TWidok::do_amortyzacji:
        return Pokapozycjektreteraznaleyamortyzowa1;
    case TWidok::numery_inwentarzowe:
        return Pokazdublowanenumeryinwentarzowe1;
    case TWidok::numery_likwidacji:
        return Pokazdublowanenumeryubytkw1;
    }
    return nullptr;
}

TUCharWektor& Tffinwentpozycja::maska_widoku(TWidokPozycji w) {
    switch (w) {
    case TWidok::numery_inwentarzowe:
        return maska_numerow_inwentarzowych;
    case TWidok::numery_likwidacji:
        return maska_numerow_likwidacji;
    case TWidok::do_amortyzacji:
        break;
    }
    return maska_do_amortyzacji;
}

// ---- views ----------------------------------------------------------------------------------

void Tffinwentpozycja::przelacz_widok(TWidokPozycji w) {
    KlepsydrKursor klepsydra;
    const bool wlaczony = pozycja_widoku(w)->Checked();
    for (TWidok inny : widoki) {
        if (inny == w) continue;
        TMenuItem* m = pozycja_widoku(inny);
        if (wlaczony) {
            m->SetChecked(false);
            maska_widoku(inny).wyczysc();
        }
        wlacz(m, !wlaczony);
    }
    if (wlaczony) {
        SetCaption(QString::fromUtf8(podpis_widoku(w)));
        // The rows shown at this moment, whatever filter shows them; rows of records the
        // collection no longer has are left out.
        const TPozycje& p = *aplikacja().pozycje;
        std::vector<std::int32_t> rekordy;
        rekordy.reserve(wiersze.size());
        for (std::int32_t r : wiersze)
            if (r >= 0 && r < p.rozmiar()) rekordy.push_back(r);
        wypelnij_maske(w, rekordy);
    } else {
        maska_widoku(w).wyczysc();
        SetCaption("Pozycje");
    }
    odswiez_liste(true, true, true);
}

void Tffinwentpozycja::wypelnij_maske(TWidokPozycji w, const std::vector<std::int32_t>& rekordy) {
    const TPozycje& p = *aplikacja().pozycje;
    TUCharWektor& maska = maska_widoku(w);
    maska.elementy.assign(std::size_t(p.rozmiar()), 0);
    if (w == TWidok::do_amortyzacji) {
        const double dzis = rtl::today();
        for (std::int32_t r : rekordy)
            if (p[r].do_amortyzacji(dzis)) maska[std::size_t(r)] = 1;
    } else {
        oznacz_zdublowane(
            p, rekordy,
            w == TWidok::numery_inwentarzowe ? &TPoz::numer_inwentarzowy : &TPoz::numer_likwidacji, maska);
    }
}

void Tffinwentpozycja::Pokapozycjektreteraznaleyamortyzowa1Click(TObject*) {
    przelacz_widok(TWidok::do_amortyzacji);
}

void Tffinwentpozycja::Pokazdublowanenumeryinwentarzowe1Click(TObject*) {
    przelacz_widok(TWidok::numery_inwentarzowe);
}

void Tffinwentpozycja::Pokazdublowanenumeryubytkw1Click(TObject*) {
    przelacz_widok(TWidok::numery_likwidacji);
}

// ---- the collection's changes -------------------------------------------------------------

void Tffinwentpozycja::pozycja_usunieta(int indeks) {
    // The later records moved one place forward: so do their mask bytes.
    for (TWidok w : widoki) {
        TUCharWektor& m = maska_widoku(w);
        if (indeks >= 0 && std::size_t(indeks) < m.rozmiar()) m.usun(std::size_t(indeks));
    }
}

void Tffinwentpozycja::pozycje_usuniete(const std::vector<int>& indeksy) {
    for (TWidok w : widoki) {
        std::vector<unsigned char>& m = maska_widoku(w).elementy;
        if (m.empty()) continue;
        // One pass: each byte moves forward by the number of deleted records before it.
        std::size_t cel = 0, k = 0;
        for (std::size_t i = 0; i < m.size(); ++i) {
            while (k < indeksy.size() && std::size_t(indeksy[k]) < i)
                ++k;
            if (k < indeksy.size() && std::size_t(indeksy[k]) == i) continue;
            m[cel++] = m[i];
        }
        m.resize(cel);
    }
    // The rows name records that have moved.
    wiersze.clear();
    do_przebudowy = true;
    if (Visible()) odswiez_liste(true, true, true);
}

void Tffinwentpozycja::pozycje_dopisane(int) {
    const TPozycje* p = aplikacja().pozycje;
    if (!p || !aplikacja().opcje) return;
    for (TWidok w : widoki) {
        if (!pozycja_widoku(w)->Checked()) continue;
        // As if the view were switched on now: a merged item may give an item already in
        // the register its duplicate, and the merged items are due or not by themselves.
        przygotuj_filtry();
        std::vector<std::int32_t> rekordy;
        rekordy.reserve(std::size_t(p->rozmiar()));
        for (std::int32_t r = 0; r < p->rozmiar(); ++r)
            if (w_filtrach(*p, r)) rekordy.push_back(r);
        wypelnij_maske(w, rekordy);
    }
}

void Tffinwentpozycja::pozycje_zastapione() {
    nowe_dane();
}

// ---- scanner ----------------------------------------------------------------------------------

void Tffinwentpozycja::FormKeyPress(TObject* Sender, char& Key) {
    const TOpcje* o = aplikacja().opcje;
    if (o && o->skaner) {
        if (std::optional<std::string> kod = skaner_klawisz(Key)) {
            TOgolne& g = *aplikacja().ogolne;
            g.rodzaj_skanu = tab_baza;
            g.kod_skanu = *kod;
            const int w = szukaj_wiersza();
            // A code that no shown row carries changes nothing.
            if (w >= 0 && w < ile_wierszy()) CellEdi1->SetKury(w);
        }
        if (Key == 0) return;
    }
    Tffinwentuniwer::FormKeyPress(Sender, Key);
}

// ---- labels ---------------------------------------------------------------------------------

TListaEtykiet Tffinwentpozycja::lista_etykiet(bool& obcieta) {
    obcieta = false;
    const TPozycje& p = *aplikacja().pozycje;
    const TOpcje& o = *aplikacja().opcje;
    const bool wg_ilosci =
        o.etykiety_wg_ilosci && std::find(kolumny.begin(), kolumny.end(), 3) != kolumny.end();
    TListaEtykiet lista;
    for (int j = 0; j < ile_wierszy(); ++j) {
        const int r = wiersz(j);
        if (r < 0 || r >= p.rozmiar() || p[r].numer_inwentarzowy.empty()) continue;
        const TPoz& poz = p[r];
        long long n = 1;
        if (wg_ilosci) {
            // The whole quantity, toward zero: a quantity below 1 gives no label.
            const double ilosc = std::trunc(poz.ilosc);
            if (!(ilosc >= 1)) {
                n = 0;
            } else if (ilosc > maks_etykiet_pozycji) {
                n = maks_etykiet_pozycji;
                obcieta = true;
            } else {
                n = static_cast<long long>(ilosc);
            }
        }
        const TEtykieta e{poz.nazwa, "$" + poz.numer_inwentarzowy};
        lista.dodaj(e, std::size_t(n));
    }
    return lista;
}

void Tffinwentpozycja::SpeedButton8Click(TObject*) {
    if (!drukuj_etykiety) return;
    bool obcieta = false;
    TListaEtykiet lista;
    {
        KlepsydrKursor klepsydra;
        lista = lista_etykiet(obcieta);
    }
    if (obcieta)
        Application()->MessageBox(
            QString::fromUtf8("Lista etykiet została skrócona: pozycja o większej ilości "
                              "dostaje najwyżej %1 etykiet.")
                .arg(maks_etykiet_pozycji),
            Caption(), MB_OK | MB_ICONINFORMATION);
    drukuj_etykiety(rtl::pl("Wydruk etykiet widocznych zasobów"), lista);
}

// ---- bulk depreciation ----------------------------------------------------------------------

void Tffinwentpozycja::Amortyzujzaznaczonepozycje1Click(TObject*) {
    const int x = CellEdi1->GetKurx(), y = CellEdi1->GetKury();
    if (x < 0 || y < 0 || x >= ile_kolumn() || y >= ile_wierszy()) return;
    KlepsydrKursor klepsydra;
    TOgolne* g = aplikacja().ogolne;
    const bool zmieniono_wczesniej = g && g->zmodyfikowano;
    int blad = -1, zaplanowano = 0;
    CellEdi1->ini_sel_iterator(2);
    int sx = 0, sy = 0;
    while (CellEdi1->sel_iterator(sx, sy)) {
        TPoz* p = pozycja_wiersza(sy);
        if (!p || !p->jest_srodkiem_trwalym()) continue;
        // Each item is replanned on a copy: the item that fails keeps its schedule, the
        // items before it keep their new ones.
        TPoz kopia = *p;
        try {
            bool zmieniono = false;
            kopia.planuj_amortyzacje(zmieniono, kopia.biezaca_rata());
        } catch (int kod) {
            blad = kod;
            break;
        }
        *p = std::move(kopia);
        ++zaplanowano;
        CellEdi1->OdswiezRow(sy);
    }
    if (blad >= 0) {
        // A walk that replanned nothing changed nothing.
        if (g && zaplanowano == 0) g->zmodyfikowano = zmieniono_wczesniej;
        if (zaplanowano > 0) {
            // The table stays open: it shows its item's schedule as the walk left it.
            if (odswiez_amortyzacje) odswiez_amortyzacje();
            odswiez_mikrookienko();
        }
        EOrvanError e(blad);
        return;
    }
    // The open depreciation table may show a schedule that was just replaced.
    if (zamknij_amortyzacje) zamknij_amortyzacje();
    odswiez_mikrookienko();
}
