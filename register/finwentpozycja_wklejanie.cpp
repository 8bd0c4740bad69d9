// Pasting into the item grid: the grid splits the clipboard's tab-separated text into
// cells and hands each to the window, which converts the text into the attribute of the
// cell's column for the item of its row, by that attribute's rule. A text that cannot be
// taken (not a date, not a number, out of the in-cell editor's bounds, no entry of a fixed
// dictionary) leaves the attribute as it was; after the paste one message says how many
// cells were not taken. A paste that changed anything marks the register as changed,
// repaints the grid and reloads the floating cell window.
#include "components/CellEdi.h"
#include "listforms/klepsydra.h"
#include "model/aplikacja.h"
#include "model/dlugosci_tekstow.h"
#include "model/liczba.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "platform/rtl/liczby.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/forms.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentpozycja.h"
#include "register/finwentpozycja_kolumny.h"

#include <climits>

namespace {

using TWklejenie = Tffinwentpozycja::TWklejenie;

template <class T, class W> TWklejenie ustaw(T& pole, const W& wartosc) {
    if (pole == wartosc) return TWklejenie::bez_zmian;
    pole = wartosc;
    return TWklejenie::zmiana;
}

TWklejenie ustaw(TIndeksy& pole, const TIndeksy& wartosc) {
    if (pole.elementy == wartosc.elementy) return TWklejenie::bez_zmian;
    pole = wartosc;
    return TWklejenie::zmiana;
}

TWklejenie oba(TWklejenie a, TWklejenie b) {
    return a == TWklejenie::zmiana || b == TWklejenie::zmiana ? TWklejenie::zmiana : TWklejenie::bez_zmian;
}

bool ma_cyfre(std::string_view t) {
    for (char c : t)
        if (c >= '0' && c <= '9') return true;
    return false;
}

// An inventory or liquidation number read as a whole number: its text ("%i"), empty for 0.
bool numer_calkowity(std::string_view t, std::string& wynik) {
    long long v = 0;
    if (!rtl::parseInt(t, v) || v < INT_MIN || v > INT_MAX) return false;
    wynik = v == 0 ? std::string() : rtl::intToStr(v);
    return true;
}

} // namespace

// ---- one cell ---------------------------------------------------------------------------------

// Runs inside a paste (wklejanie_ is set).
Tffinwentpozycja::TWklejenie Tffinwentpozycja::wklej_do_pozycji(TPoz& p, int c, const std::string& wklejony) {
    const TOpcje& o = *aplikacja().opcje;
    // A text is taken only up to what its attribute keeps, so the grid shows what reopening
    // the file shows; each text cut is counted for the message. Only a cut text is copied.
    const std::size_t zachowane =
        najdluzszy_tekst(c) > 0 ? dlugosc_zachowana(wklejony, najdluzszy_tekst(c)) : wklejony.size();
    const bool uciety = zachowane < wklejony.size();
    const std::string ucieta = uciety ? wklejony.substr(0, zachowane) : std::string();
    const std::string& t = uciety ? ucieta : wklejony;
    // A row copied out of the grid shows "....." where an attribute does not apply to
    // equipment: it stands for nothing.
    if (t == kropki()) return TWklejenie::bez_zmian;
    // The depreciation attributes apply to fixed assets only; a text for one of them that
    // another item cannot take is reported, an empty one is nothing lost.
    if (c >= 29 && c <= 36 && c != 31 && !p.jest_srodkiem_trwalym())
        return rtl::trim(t).empty() ? TWklejenie::bez_zmian : TWklejenie::odrzucone;

    switch (c) {
    case 0:
    case 5:
    case 11:
    case 12:
    case 14:
    case 18:
    case 20:
    case 26:
    case 29:
    case 41:
        if (uciety) ++wklejanie_->uciete;
        return ustaw(*pole_tekstu(p, c), t);
    case 9:
    case 17: {
        std::string numer = t;
        if (o.numery_jako_liczby) {
            // Kept as numbers, blanks are no number, as the empty text is.
            if (rtl::trim(wklejony).empty())
                numer.clear();
            else if (!numer_calkowity(wklejony, numer))
                return TWklejenie::odrzucone;
        } else if (uciety) {
            ++wklejanie_->uciete;
        }
        // The liquidation date is not touched: a pasted row carries its own.
        return ustaw(*pole_tekstu(p, c), numer);
    }
    case 1:
    case 2: {
        TIndeksy lista =
            indeks_slownika(c == 1 ? slo_rodzaje : slo_klucze).parsuj_liste(t, &wklejanie_->uciete);
        return ustaw(c == 1 ? p.rodzaje : p.klucze, lista);
    }
    case 3:
    case 32:
    case 33:
    case 34: {
        const TLiczbowa& k = *kolumna_liczbowa(c);
        double v = 0;
        if (!liczba_komorki(t, v)) return TWklejenie::odrzucone;
        v = zaokraglij(v, k.miejsca);
        // The rate increase below 1 is 1, as in the cell; it applies to the degressive
        // type only, every other type keeps 1.
        if (c == 34 && v < k.minimum) v = k.minimum;
        if (v < k.minimum || v > k.maksimum) return TWklejenie::odrzucone;
        if (c == 34 && p.rodzaj_amortyzacji != am_degresywna) {
            // A row pasted whole brings its type after this column: the rate increase
            // waits for a degressive type pasted into the same item.
            wklejanie_->podwyzszenia[&p] = v;
            v = 1.0;
        }
        if (c == 3) {
            // A smaller quantity of an item in use would be a deletion that this option
            // leaves to the quantity dialog.
            if (p.w_uzyciu() && v < p.ilosc && o.zmniejszenie_jak_kasowanie) return TWklejenie::odrzucone;
            const TWklejenie w = ustaw(p.ilosc, v);
            const double wartosc = p.wartosc;
            p.przelicz_wartosc();
            return oba(w, p.wartosc == wartosc ? TWklejenie::bez_zmian : TWklejenie::zmiana);
        }
        return ustaw(p.*k.pole, v);
    }
    case 21:
    case 23:
    case 25: {
        const TLiczbowa& k = *kolumna_liczbowa(c);
        // Read leniently ("1 234,50 zł" is 1234.5), but a text without a digit is no number.
        const std::string s = rtl::trim(t);
        if (!s.empty() && !ma_cyfre(s)) return TWklejenie::odrzucone;
        TLiczba l(s);
        const double surowa = rtl::parseLeadingDouble(l.bufor);
        if (surowa < k.minimum || surowa > k.maksimum) return TWklejenie::odrzucone;
        const TWklejenie w = ustaw(p.*k.pole, l.wartosc(k.minimum, k.maksimum, k.miejsca));
        if (c != 21) return w;
        const double wartosc = p.wartosc;
        p.przelicz_wartosc();
        return oba(w, p.wartosc == wartosc ? TWklejenie::bez_zmian : TWklejenie::zmiana);
    }
    case 13:
    case 16:
    case 27:
    case 30: {
        double d = 0;
        if (!data_komorki(t, d)) return TWklejenie::odrzucone;
        if (c == 30) return ustaw(p.poczatek_amortyzacji, d);
        if (c != 13) return ustaw(*pole_daty(p, c), d);
        const TWklejenie w = ustaw(p.data_nabycia, d);
        const double poczatek = p.poczatek_amortyzacji;
        ustaw_poczatek(p, d);
        return oba(w, p.poczatek_amortyzacji == poczatek ? TWklejenie::bez_zmian : TWklejenie::zmiana);
    }
    case 22: {
        const TWklejenie w = ustaw(p.przed_denominacja, !t.empty() && t[0] == 'T');
        const double wartosc = p.wartosc;
        p.przelicz_wartosc();
        return oba(w, p.wartosc == wartosc ? TWklejenie::bez_zmian : TWklejenie::zmiana);
    }
    case 24:
        return ustaw(p.znacznik_inwentaryzacyjny, std::int32_t(!t.empty() && t[0] == '1' ? 1 : 0));
    case 28:
        return ustaw(p.srodek_trwaly, rtl::sameText(t, "Tak"));
    case 35:
    case 36: {
        // The fixed lists take no new entry: a text that names none of theirs keeps the
        // item's type or period.
        const unsigned short i = indeks_slownika(kolumna_slownikowa(c)->kod).znajdz(t);
        if (i == brak_indeksu) return TWklejenie::odrzucone;
        const TWklejenie w = ustaw(*pole_slownika(p, c), i);
        if (c == 36) return w;
        double podwyzszenie = 1.0;
        if (i == am_degresywna) {
            const auto czeka = wklejanie_->podwyzszenia.find(&p);
            if (czeka == wklejanie_->podwyzszenia.end()) return w;
            podwyzszenie = czeka->second;
        }
        return oba(w, ustaw(p.podwyzszenie_stawki, podwyzszenie));
    }
    case 31:
    case 37:
    case 38:
    case 39:
    case 40:
        return TWklejenie::bez_zmian; // computed
    default: {
        unsigned short* pole = pole_slownika(p, c);
        if (!pole) return TWklejenie::bez_zmian;
        if (rtl::trim(t).empty()) return ustaw(*pole, brak_indeksu);
        // A full dictionary, or one read locked from a file, takes no further entry but
        // finds its own.
        TIndeksWpisow& slownik = indeks_slownika(kolumna_slownikowa(c)->kod);
        bool dodano = false, wpis_uciety = false;
        const std::string wpis = tekst_wpisu_z(t, wpis_uciety);
        unsigned short i = slownik.znajdz_lub_dodaj(dodano, wpis, CellEdi1->OczkoKolor());
        if (i == brak_indeksu) i = slownik.znajdz(wpis);
        if (i == brak_indeksu) return TWklejenie::odrzucone;
        if (wpis_uciety) ++wklejanie_->uciete;
        return ustaw(*pole, i);
    }
    }
}

TIndeksWpisow& Tffinwentpozycja::indeks_slownika(int kod) {
    // Built once per paste: the dictionaries change only through it while the paste runs.
    std::unique_ptr<TIndeksWpisow>& i = wklejanie_->indeksy[std::size_t(kod)];
    if (!i) i = std::make_unique<TIndeksWpisow>(*aplikacja().slowniki[kod]);
    return *i;
}

Tffinwentpozycja::TWklejenie Tffinwentpozycja::wklej_komorke(int x, int y, const std::string& tekst) {
    if (CheckBox1->Checked() || x < 0 || y < 0 || x >= ile_kolumn() || y >= ile_wierszy())
        return TWklejenie::bez_zmian;
    TPoz* p = pozycja_wiersza(y);
    if (!p) return TWklejenie::bez_zmian;
    const bool sam = !wklejanie_;
    if (sam) wklejanie_ = std::make_unique<TSesjaWklejania>();
    const TWklejenie w = wklej_do_pozycji(*p, kolumna(x), tekst);
    if (w == TWklejenie::zmiana)
        wklejanie_->zmieniono = true;
    else if (w == TWklejenie::odrzucone)
        ++wklejanie_->odrzucone;
    if (sam) zakoncz_wklejanie();
    return w;
}

// ---- the whole paste --------------------------------------------------------------------------

void Tffinwentpozycja::CellEdi1ClipboardToOczko(TCellEdi*, int x, int y, std::string& txt, rtl::Stream*) {
    wklej_komorke(x, y, txt);
}

void Tffinwentpozycja::Wklej1Click(TObject*) {
    if (wklejanie_) return;
    KlepsydrKursor klepsydra;
    wklejanie_ = std::make_unique<TSesjaWklejania>();
    try {
        CellEdi1->ze_schowka();
    } catch (...) {
        zakoncz_wklejanie();
        throw;
    }
    zakoncz_wklejanie();
}

void Tffinwentpozycja::zakoncz_wklejanie() {
    const std::unique_ptr<TSesjaWklejania> s = std::move(wklejanie_);
    if (!s) return;
    if (s->zmieniono) {
        oznacz_zmiane_rejestru();
        CellEdi1->OdswiezAll();
        odswiez_mikrookienko();
    }
    QStringList akapity;
    if (s->odrzucone > 0)
        akapity << QString::fromUtf8(
                       "Liczba komórek, których nie wklejono: %1.\n\nTekst takiej komórki nie jest datą "
                       "ani liczbą, liczba jest spoza dopuszczalnego zakresu, tekstu nie ma w stałym "
                       "słowniku albo pole dotyczy tylko środków trwałych. Te pola zachowały "
                       "dotychczasowe wartości.")
                       .arg(s->odrzucone);
    if (s->uciete > 0)
        akapity << QString::fromUtf8(
                       "Liczba tekstów skróconych do długości, jaką pole przechowuje: %1.\n\nTekst "
                       "pola mieści najwyżej %2 znaków („Opis” i „Dowolny tekst” "
                       "%3, nazwa fotografii i pozycja słownika %4); z dłuższego tekstu zachowano "
                       "początek.")
                       .arg(s->uciete)
                       .arg(najdluzszy_tekst_komorki)
                       .arg(najdluzszy_tekst_wielowierszowy)
                       .arg(najdluzszy_tekst1);
    if (!akapity.isEmpty())
        Application()->MessageBox(akapity.join("\n\n"), Caption(), MB_OK | MB_ICONWARNING);
}
