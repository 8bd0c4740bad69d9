// The item grid's side of the floating cell window: which attributes may be edited there,
// the text (or the photo) it shows, the keys each column takes and how a text typed there
// is converted and written into the selected items.
#include "register/finwentpozycja.h"

#include "listforms/finwentmikrookienko.h"
#include "model/aplikacja.h"
#include "model/dlugosci_tekstow.h"
#include "model/liczba.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/liczby.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"
#include "register/finwentpozycja_kolumny.h"
#include "register/okna.h"

#include <algorithm>
#include <cstdio>

namespace {

bool edytowalny_w_okienku(int a) {
    switch (a) {
    case 0:
    case 3:
    case 9:
    case 11:
    case 12:
    case 13:
    case 14:
    case 16:
    case 17:
    case 18:
    case 20:
    case 21:
    case 23:
    case 25:
    case 26:
    case 27:
    case 29:
    case 32:
    case 33:
    case 34:
    case 41:
        return true;
    default:
        return false;
    }
}

bool cyfra(char c) {
    return c >= '0' && c <= '9';
}

// A number typed for a number column, within that column's bounds in the cell.
bool liczba_kolumny(int a, std::string_view tekst, double& wynik) {
    const TLiczbowa* k = kolumna_liczbowa(a);
    return liczba_komorki(tekst, wynik) && k && wynik >= k->minimum && wynik <= k->maksimum;
}

} // namespace

int Tffinwentpozycja::atrybut_kursora() const {
    const int x = CellEdi1->GetKurx(), y = CellEdi1->GetKury();
    if (x < 0 || y < 0 || x >= ile_kolumn() || y >= ile_wierszy()) return -1;
    return kolumna(x);
}

bool Tffinwentpozycja::moze_edytowac() {
    if (CheckBox1->Checked()) return false;
    const int a = atrybut_kursora();
    return a >= 0 && edytowalny_w_okienku(a);
}

std::string Tffinwentpozycja::tekst_biezacy() {
    const int a = atrybut_kursora();
    if (a < 0) return {};
    const int r = wiersz(CellEdi1->GetKury());
    if (a == 5 && mikrookienko && mikrookienko->Visible()) {
        TPozycje& p = *aplikacja().pozycje;
        const std::string nazwa = r >= 0 && r < p.rozmiar() ? p[r].fotografia : std::string();
        TBitmap* obraz = mikrookienko->Image1->Picture()->Bitmap();
        if (ffinwentlosa && ffinwentlosa->wczytaj_zdjecie(*obraz, nazwa)) {
            mikrookienko->pokaz_obraz();
            return nazwa;
        }
        mikrookienko->pokaz_tekst();
        return {};
    }
    if (mikrookienko) mikrookienko->pokaz_tekst();
    TTekstOczka cell;
    tekst_pozycji(a, r, cell);
    return cp(cell.daj_tekst(0));
}

void Tffinwentpozycja::filtruj_klawisz(char& klawisz) {
    const int a = atrybut_kursora();
    // Editing keys (Backspace and the like) always pass: only typed characters are filtered.
    if (a < 0 || static_cast<unsigned char>(klawisz) < 32) return;
    const TOpcje& o = *aplikacja().opcje;
    bool przechodzi = true;
    switch (a) {
    case 9:
    case 17:
        przechodzi = !o.numery_jako_liczby || cyfra(klawisz);
        break;
    case 13:
    case 16:
    case 27:
        przechodzi = cyfra(klawisz) || klawisz == '-';
        break;
    case 23:
    case 25:
    case 32:
    case 33:
    case 34:
        przechodzi = cyfra(klawisz) || klawisz == ',';
        break;
    default:
        break;
    }
    if (!przechodzi) klawisz = 0;
}

bool Tffinwentpozycja::zapisz_tekst(std::string& tekst) {
    if (CheckBox1->Checked()) return false;
    const int a = atrybut_kursora();
    // The start of depreciation is not edited here, but its text is stored like a date.
    if (a < 0 || (!edytowalny_w_okienku(a) && a != 30)) return false;
    const TOpcje& o = *aplikacja().opcje;

    // Converted once; a text that does not convert (or lies outside the in-cell editor's
    // bounds) writes nothing and the window shows the cell's text again.
    double liczba = 0;
    std::string napis = tekst;
    bool dobry = true;
    switch (a) {
    case 3:
    case 32:
    case 33:
        dobry = liczba_kolumny(a, tekst, liczba);
        break;
    case 9:
    case 17:
        if (o.numery_jako_liczby) {
            char bufor[24];
            std::snprintf(bufor, sizeof bufor, "%i", static_cast<int>(wiodaca_liczba(tekst)));
            napis = bufor;
        }
        break;
    case 13:
    case 16:
    case 27:
    case 30:
        dobry = data_komorki(tekst, liczba);
        break;
    case 21:
    case 23:
    case 25: {
        TLiczba l(tekst);
        liczba = l.wartosc(0, 50000000, 2);
        break;
    }
    case 34:
        dobry = liczba_komorki(tekst, liczba) && liczba <= kolumna_liczbowa(a)->maksimum;
        if (liczba < 1) liczba = 1;
        break;
    default:
        break;
    }
    if (!dobry) {
        tekst = tekst_biezacy();
        return true;
    }
    // A text is taken only up to what its attribute keeps; the window then shows what was
    // kept.
    const bool uciety = najdluzszy_tekst(a) > 0 && utnij_tekst_okienka(napis, najdluzszy_tekst(a));

    bool zapisano = false;
    if (a == 3) {
        // Each selected row's quantity goes through the quantity dialog.
        zapisano = wpisz_ilosc(liczba);
    } else {
        TPozycje& p = *aplikacja().pozycje;
        const double dzis = rtl::today();
        CellEdi1->ini_sel_iterator(2);
        int sx = 0, sy = 0;
        while (CellEdi1->sel_iterator(sx, sy)) {
            if (sy < 0 || sy >= ile_wierszy()) continue;
            const int r = wiersz(sy);
            if (r < 0 || r >= p.rozmiar()) continue;
            TPoz& poz = p[r];
            // The depreciation attributes are written only into fixed assets.
            if (a >= 29 && a <= 34 && !poz.jest_srodkiem_trwalym()) continue;
            bool caly_wiersz = true;
            if (a == 17) {
                // As in the cell: a number written into an item without a date dates it.
                poz.wpisz_numer_likwidacji(napis, dzis);
            } else if (TTekst* t = pole_tekstu(poz, a)) {
                *t = napis;
                caly_wiersz = false;
            } else if (double* d = pole_daty(poz, a)) {
                *d = liczba;
                caly_wiersz = a == 16; // the liquidation date changes the row's colour
            } else {
                switch (a) {
                case 21:
                    poz.cena = liczba;
                    poz.przelicz_wartosc();
                    break;
                case 23:
                    poz.wartosc = liczba;
                    break;
                case 25:
                    poz.dowolna_liczba = liczba;
                    break;
                case 30:
                    poz.poczatek_amortyzacji = liczba;
                    break;
                case 32:
                    poz.wartosc_koncowa = liczba;
                    break;
                case 33:
                    poz.stawka_roczna = liczba;
                    break;
                case 34:
                    poz.podwyzszenie_stawki = poz.rodzaj_amortyzacji == am_degresywna ? liczba : 1.0;
                    break;
                default:
                    continue; // nothing is written
                }
            }
            zapisano = true;
            if (caly_wiersz)
                CellEdi1->OdswiezRow(sy);
            else
                CellEdi1->OdswiezCell(CellEdi1->GetKurx(), sy);
        }
    }
    // What the user typed is an edit of the register: it must not be lost at close.
    if (zapisano) oznacz_zmiane_rejestru();
    if (!uciety) return false;
    tekst = napis;
    return true;
}
