// The item grid's field editor: a key typed into the cursor cell, or a click on it, edits
// the cursor item's attribute with the editor of its column (text, number, date, choice
// dialog, photo chooser, toggle), and the one resulting value goes to every selected row,
// with the attributes that depend on it recomputed.
#include "components/CellEdi.h"
#include "listforms/klepsydra.h"
#include "model/aplikacja.h"
#include "model/dlugosci_tekstow.h"
#include "model/liczba.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/liczby.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentiloscdialog.h"
#include "register/finwentlosa.h"
#include "register/finwentmultilist.h"
#include "register/finwentpozycja.h"
#include "register/finwentpozycja_kolumny.h"
#include "register/okna.h"

#include <climits>
#include <cmath>

TTekst* Tffinwentpozycja::pole_tekstu(TPoz& p, int c) {
    switch (c) {
    case 0:
        return &p.nazwa;
    case 5:
        return &p.fotografia;
    case 9:
        return &p.numer_inwentarzowy;
    case 11:
        return &p.numer_fabryczny;
    case 12:
        return &p.numer_kpir;
    case 14:
        return &p.dowod_nabycia;
    case 17:
        return &p.numer_likwidacji;
    case 18:
        return &p.dowod_likwidacji;
    case 20:
        return &p.opis;
    case 26:
        return &p.dowolny_tekst;
    case 29:
        return &p.klasyfikacja;
    case 41:
        return &p.komentarz_amortyzacji;
    default:
        return nullptr;
    }
}

double* Tffinwentpozycja::pole_daty(TPoz& p, int c) {
    switch (c) {
    case 13:
        return &p.data_nabycia;
    case 16:
        return &p.data_likwidacji;
    case 27:
        return &p.dowolna_data;
    default:
        return nullptr;
    }
}

namespace {

bool usuwa(int klawisz) {
    return klawisz == klawisz_usun;
}

// The mouse button as a step of the key editors: 1 up (left), 2 down (right), 0 none.
int kierunek_przycisku(int Button) {
    return Button == 1 ? 1 : Button == 2 ? 2 : 0;
}

} // namespace

template <class F> void Tffinwentpozycja::dla_zaznaczonych(F f) {
    CellEdi1->ini_sel_iterator(2);
    int sx = 0, sy = 0;
    while (CellEdi1->sel_iterator(sx, sy)) {
        TPoz* p = pozycja_wiersza(sy);
        if (p && !f(*p, sy)) break;
    }
}

// ---- edit action ----------------------------------------------------------------------------

void Tffinwentpozycja::CellEdi1AkcjaEdit(TCellEdi*, int x, int y, WORD& Key, int Button) {
    if (CheckBox1->Checked() || x < 0 || y < 0 || x >= ile_kolumn() || y >= ile_wierszy()) return;
    TPoz* kursor = pozycja_wiersza(y);
    if (!kursor) return;
    pozwol_menu_ = true;
    int klawisz = Key;
    const bool przyjeto = edytuj_kolumne(kolumna(x), x, y, *kursor, klawisz, Button);
    Key = static_cast<WORD>(klawisz);
    if (!przyjeto) return;
    odswiez_mikrookienko();
    oznacz_zmiane_rejestru();
}

bool Tffinwentpozycja::edytuj_kolumne(int c, int x, int y, TPoz& kursor, int& klawisz, int Button) {
    TMiniEdi* edytor = aplikacja().miniedi;
    const TOpcje& o = *aplikacja().opcje;
    const bool trwaly = kursor.jest_srodkiem_trwalym();
    // Writes a text into every selected row (only fixed assets for their own attribute).
    auto wpisz_tekst = [&](const std::string& t) {
        const double dzis = rtl::today();
        dla_zaznaczonych([&](TPoz& p, int sy) {
            if (c == 29 && !p.jest_srodkiem_trwalym()) return true;
            if (c == 17) {
                p.wpisz_numer_likwidacji(t, dzis);
                CellEdi1->OdswiezRow(sy);
            } else {
                *pole_tekstu(p, c) = t;
                CellEdi1->OdswiezCell(x, sy);
            }
            return true;
        });
    };

    switch (c) {
    case 0:
    case 11:
    case 12:
    case 14:
    case 18:
    case 20:
    case 26:
    case 29:
    case 41: {
        if (c == 29 && !trwaly) return false;
        const bool wiele_linii = c == 20 || c == 26;
        std::string t = *pole_tekstu(kursor, c);
        if (!edytor || !edytor->edytuj_tekst(t, klawisz, int(najdluzszy_tekst(c)), wiele_linii)) return false;
        wpisz_tekst(t);
        return true;
    }
    case 9:
    case 17: {
        if (o.numery_jako_liczby) return edytuj_numer(c, x, y, kursor, klawisz, Button);
        std::string t = *pole_tekstu(kursor, c);
        if (!edytor || !edytor->edytuj_tekst(t, klawisz, int(najdluzszy_tekst(c)), false)) return false;
        wpisz_tekst(t);
        return true;
    }
    case 3:
        return edytuj_ilosc(x, y, kursor, klawisz, Button);
    case 21:
    case 23:
    case 25:
    case 32:
    case 33:
    case 34: {
        const TLiczbowa& k = *kolumna_liczbowa(c);
        if (k.tylko_trwale && !trwaly) return false;
        if (c == 34 && kursor.rodzaj_amortyzacji != am_degresywna) return false;
        if (Button == 2) pozwol_menu_ = false;
        double v = kursor.*k.pole;
        if (k.wlasne_usun && usuwa(klawisz)) {
            v = k.po_usunieciu;
            klawisz = 0;
            if (edytor) edytor->resetuj();
        } else if (!edytor || !edytor->edytuj_liczbe(v, klawisz, kierunek_przycisku(Button), k.krok,
                                                     k.minimum, k.maksimum, 2, this, x, y, wiersz(y))) {
            return false;
        }
        if (c == 34 && v < 1) v = 1;
        dla_zaznaczonych([&](TPoz& p, int sy) {
            if (k.tylko_trwale && !p.jest_srodkiem_trwalym()) return true;
            if (c == 34 && p.rodzaj_amortyzacji != am_degresywna) return true;
            p.*k.pole = v;
            if (c == 21) p.przelicz_wartosc();
            if (c == 21 || c == 34)
                CellEdi1->OdswiezRow(sy);
            else
                CellEdi1->OdswiezCell(x, sy);
            return true;
        });
        return true;
    }
    case 5: {
        std::string nazwa = kursor.fotografia;
        if (usuwa(klawisz)) {
            klawisz = 0;
            nazwa.clear();
        } else if (Button != 1 || !ffinwentlosa || !ffinwentlosa->wybierz_zdjecie(nazwa)) {
            return false;
        }
        wpisz_tekst(nazwa);
        return true;
    }
    case 13:
    case 16:
    case 27:
        return edytuj_date_pozycji(c, x, kursor, klawisz, Button);
    case 22:
    case 28: {
        bool w = false;
        if (Button == 1)
            w = !(c == 22 ? kursor.przed_denominacja : kursor.srodek_trwaly);
        else if (klawisz == 't' || klawisz == 'T')
            w = true;
        else if (klawisz == 'n' || klawisz == 'N')
            w = false;
        else
            return false;
        klawisz = 0;
        dla_zaznaczonych([&](TPoz& p, int sy) {
            if (c == 22) {
                p.przed_denominacja = w;
                p.przelicz_wartosc();
            } else {
                p.srodek_trwaly = w;
            }
            CellEdi1->OdswiezRow(sy);
            return true;
        });
        return true;
    }
    case 24: {
        std::int32_t w = 0;
        if (Button == 1)
            w = kursor.znacznik_inwentaryzacyjny == 1 ? 0 : 1;
        else if (klawisz == 't' || klawisz == 'T' || klawisz == '1')
            w = 1;
        else if (klawisz == 'n' || klawisz == 'N' || klawisz == '0')
            w = 0;
        else
            return false;
        klawisz = 0;
        dla_zaznaczonych([&](TPoz& p, int sy) {
            p.znacznik_inwentaryzacyjny = w;
            CellEdi1->OdswiezRow(sy);
            return true;
        });
        return true;
    }
    case 30:
    case 31:
        // The start of depreciation changes by the mouse action; the end is computed.
        if (Button == 2) pozwol_menu_ = false;
        return false;
    case 37:
    case 38:
    case 39:
    case 40:
        if (Button == 1 && trwaly && haki.pokaz_amortyzacje) haki.pokaz_amortyzacje(wiersz(y));
        return false;
    default:
        if (kolumna_slownikowa(c)) return edytuj_slownik_pozycji(c, kursor, klawisz, Button);
        return false;
    }
}

// Inventory (9) and liquidation (17) numbers kept as whole numbers.
bool Tffinwentpozycja::edytuj_numer(int c, int x, int y, TPoz& kursor, int& klawisz, int Button) {
    if (Button == 2) pozwol_menu_ = false;
    const int rodzaj = c == 9 ? 0 : 1;
    std::int32_t& ostatni = c == 9 ? ostatni_numer_inwentarzowy : ostatni_numer_likwidacji;
    const long long obecny = wiodaca_liczba(*pole_tekstu(kursor, c));
    const double dzis = rtl::today();
    auto wpisz = [&](TPoz& p, const std::string& t) {
        if (c == 17)
            p.wpisz_numer_likwidacji(t, dzis);
        else
            p.numer_inwentarzowy = t;
    };

    if (Button == 1 && obecny == 0) {
        // Numbering: each selected row in walk order takes the next free number above the
        // one given before. The numbers in use are sorted once for the whole walk.
        // When no number is left above the last one, the rows from there on stay as they were.
        KlepsydrKursor klepsydra;
        TWolneNumery wolne(*aplikacja().pozycje, rodzaj);
        bool numerowano = false;
        dla_zaznaczonych([&](TPoz& p, int sy) {
            const int n = wolne.nastepny(ostatni);
            if (n == 0) return false;
            ostatni = n;
            wolne.zwolnij(*pole_tekstu(p, c));
            wpisz(p, rtl::intToStr(n));
            CellEdi1->OdswiezRow(sy);
            numerowano = true;
            return true;
        });
        return numerowano;
    }

    double v = static_cast<double>(obecny);
    bool przyjeto = false;
    if (usuwa(klawisz)) {
        v = 0;
        klawisz = 0;
        if (aplikacja().miniedi) aplikacja().miniedi->resetuj();
        przyjeto = true;
    } else if (TMiniEdi* edytor = aplikacja().miniedi) {
        przyjeto = edytor->edytuj_liczbe(v, klawisz, kierunek_przycisku(Button), 1, 0, 100000, 0, this, x, y,
                                         wiersz(y));
    }
    const auto nowy = static_cast<std::int32_t>(std::clamp<double>(v, INT_MIN, INT_MAX));
    if (nowy != 0) ostatni = nowy;
    if (!przyjeto) return false;
    const std::string t = nowy == 0 ? std::string() : rtl::intToStr(nowy);
    dla_zaznaczonych([&](TPoz& p, int sy) {
        wpisz(p, t);
        CellEdi1->OdswiezRow(sy);
        return true;
    });
    return true;
}

// "Ilość": the accepted quantity goes through the quantity dialog row by row.
bool Tffinwentpozycja::edytuj_ilosc(int x, int y, TPoz& kursor, int& klawisz, int Button) {
    if (Button == 2) pozwol_menu_ = false;
    TMiniEdi* edytor = aplikacja().miniedi;
    double v = kursor.ilosc;
    if (usuwa(klawisz)) {
        v = 0;
        klawisz = 0;
        if (edytor) edytor->resetuj();
    } else if (!edytor || !edytor->edytuj_liczbe(v, klawisz, kierunek_przycisku(Button), 1, 0, 1e6, 2, this,
                                                 x, y, wiersz(y))) {
        return false;
    }
    wpisz_ilosc(v);
    // The quantity dialog may leave another quantity than the one typed (a decrease it
    // refused, a number changed in it): that is the value the key left under the cell, and
    // a typed text (one the editor still remembers) goes on over it.
    const TPozycje& p = *aplikacja().pozycje;
    if (edytor && edytor->kx >= 0 && edytor->rekord >= 0 && edytor->rekord < p.rozmiar())
        edytor->wynik = p[edytor->rekord].ilosc;
    return true;
}

bool Tffinwentpozycja::wpisz_ilosc(double v) {
    bool dodano = false, zapisano = false;
    dla_zaznaczonych([&](TPoz& p, int sy) {
        const int rekord = wiersz(sy);
        int wynik = Tffinwentiloscdialog::zapisany;
        if (ffinwentiloscdialog) {
            wynik = ffinwentiloscdialog->zmien_ilosc(rekord, v);
        } else {
            p.ilosc = v;
            p.przelicz_wartosc();
        }
        CellEdi1->OdswiezRow(sy);
        zapisano = zapisano || wynik != Tffinwentiloscdialog::anulowany;
        // A record was appended: the rows no longer stand for the walk, which ends here.
        dodano = wynik == Tffinwentiloscdialog::dodany;
        return !dodano;
    });
    if (dodano) odswiez_liste(true, true, true);
    return zapisano;
}

bool Tffinwentpozycja::edytuj_slownik_pozycji(int c, TPoz& kursor, int& klawisz, int Button) {
    const TSlownikowa& k = *kolumna_slownikowa(c);
    const bool staly = c == 35 || c == 36;
    if (staly && !kursor.jest_srodkiem_trwalym()) return false;
    if (Button == 2) {
        if (edytuj_slownik) edytuj_slownik(tab_slownik + k.kod);
        return false;
    }
    // The fixed types and periods have no "none": Delete leaves them as they are.
    if (staly && usuwa(klawisz)) return false;
    TStrItemy* slownik = aplikacja().slowniki[k.kod];
    if (!slownik || !ffinwentmultilist) return false;
    const QString zacheta = QString::fromUtf8(k.zacheta);

    if (c == 1 || c == 2) {
        TIndeksy lista = c == 1 ? kursor.rodzaje : kursor.klucze;
        if (!ffinwentmultilist->wybierz_wiele(*slownik, lista, klawisz, zacheta)) return false;
        const int x = CellEdi1->Kurx();
        dla_zaznaczonych([&](TPoz& p, int sy) {
            (c == 1 ? p.rodzaje : p.klucze) = lista;
            CellEdi1->OdswiezCell(x, sy);
            return true;
        });
        return true;
    }
    unsigned short id = *pole_slownika(kursor, c);
    if (!ffinwentmultilist->wybierz_jeden(*slownik, id, klawisz, zacheta)) return false;
    // Nor does an accepted choice with no entry left ("none" has no rule in the planner).
    if (staly && id == brak_indeksu) return false;
    const int x = CellEdi1->Kurx();
    dla_zaznaczonych([&](TPoz& p, int sy) {
        if (staly && !p.jest_srodkiem_trwalym()) return true;
        *pole_slownika(p, c) = id;
        if (c == 35 && id != am_degresywna) p.podwyzszenie_stawki = 1.0;
        if (c == 36) ustaw_poczatek(p, p.data_nabycia);
        if (staly)
            CellEdi1->OdswiezRow(sy);
        else
            CellEdi1->OdswiezCell(x, sy);
        return true;
    });
    return true;
}

bool Tffinwentpozycja::edytuj_date_pozycji(int c, int x, TPoz& kursor, int& klawisz, int Button) {
    if (Button == 2) pozwol_menu_ = false;
    const double stara = *pole_daty(kursor, c);
    // Stepping a date that is not there gives nothing (not the days around day 0).
    if (std::trunc(stara) == 0 && (klawisz == '+' || klawisz == '-')) return false;
    double nowa = stara;
    int kierunek = kierunek_przycisku(Button);
    if (!TOgolne::edytuj_date(nowa, klawisz, kierunek, -1)) return false;
    if (usuwa(klawisz)) klawisz = 0;
    // Only a date that changed is written: a key or click that leaves it as it was does
    // not copy the cursor row's date into the selection.
    if (nowa == stara) return false;
    // The click that filled an empty date is not also stepped by its mouse action; a key
    // has no mouse action to drop.
    if (std::trunc(stara) == 0 && std::trunc(nowa) != 0 && Button != 0) mysz_aktywna = false;
    wpisz_date(c, x, nowa);
    return true;
}

void Tffinwentpozycja::wpisz_date(int c, int x, double nowa) {
    dla_zaznaczonych([&](TPoz& p, int sy) {
        *pole_daty(p, c) = nowa;
        if (c == 13) {
            ustaw_poczatek(p, nowa);
            CellEdi1->OdswiezRow(sy);
        } else {
            CellEdi1->OdswiezCell(x, sy);
        }
        return true;
    });
}

// ---- mouse action ---------------------------------------------------------------------------

void Tffinwentpozycja::CellEdi1MyszWOczkuAkcja(TCellEdi* Sender, int x, int y, int xm, int, int Button) {
    if (CheckBox1->Checked() || x < 0 || y < 0 || x >= ile_kolumn() || y >= ile_wierszy()) return;
    if (!mysz_aktywna) {
        mysz_aktywna = true;
        return;
    }
    TPoz* kursor = pozycja_wiersza(y);
    if (!kursor) return;
    const int c = kolumna(x);
    bool zmiana = false;
    if (pole_daty(*kursor, c)) {
        const int szerokosc = std::max(1, Sender->ColWidths(x + 1));
        const int czesc = std::clamp(xm * 3 / szerokosc, 0, 2);
        const double stara = *pole_daty(*kursor, c);
        double nowa = stara;
        int klawisz = 0;
        int kierunek = kierunek_przycisku(Button);
        if (TOgolne::edytuj_date(nowa, klawisz, kierunek, czesc) && nowa != stara) {
            zmiana = true;
            wpisz_date(c, x, nowa);
        }
    } else if (c == 30 && kursor->jest_srodkiem_trwalym()) {
        const double start = kursor->poczatek_amortyzacji;
        const double nowy = Button == 1   ? kursor->koniec_okresu(start, true)
                            : Button == 2 ? kursor->koniec_okresu(start, false)
                                          : start;
        zmiana = true;
        dla_zaznaczonych([&](TPoz& p, int sy) {
            if (!p.jest_srodkiem_trwalym()) return true;
            p.poczatek_amortyzacji = nowy;
            CellEdi1->OdswiezCell(x, sy);
            return true;
        });
    }
    if (!zmiana) return;
    odswiez_mikrookienko();
    oznacz_zmiane_rejestru();
}

// ---- the spreadsheet help's lock --------------------------------------------------------------

void Tffinwentpozycja::zablokuj_szukanie(bool zablokuj) {
    sortowanie_zablokowane = zablokuj;
    SpeedButton3->SetEnabled(!zablokuj);
    Wyszukajpozycje1->SetEnabled(!zablokuj);
    Wyszukaj1->SetEnabled(!zablokuj);
    CellEdi1->OdswiezAll();
}
