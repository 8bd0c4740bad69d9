/*
 * TListaZSumami turns the shared list form into an item list with a total row. The constructor
 * disables the add and delete buttons, moves the panel shapes and adds a hidden scanner label.
 * Before each refresh the column filters are compiled into filtry_kolumn. przelicz_sumy totals six
 * attributes over the listed rows, sizes the grid and updates the panel. Cells come from the item
 * window when it exists, otherwise from the item's own text. A scanned code from a key press is
 * stored in the general model before szukaj_wiersza runs.
 */
#include "reports/lista_z_sumami.h"

#include "components/RysunekOczka.h"
#include "listforms/finwentfiltr.h"
#include "model/Barcodec39_logika.h"
#include "model/aplikacja.h"
#include "model/liczba.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentpozycja.h"

#include <algorithm>
#include <cmath>

namespace {

// The attributes the sums row adds up.
constexpr int atrybuty_sum[] = {21, 23, 24, 32, 37, 38};
// The total of attribute 24 is a count of items, so it is printed as a whole number.
constexpr int atrybut_znacznika = 24;

// Maps an attribute id to the number it adds to the sums. Attribute 21 uses the effective price
// rather than a stored field, and any id not listed adds 0.
double wartosc_do_sumy(const TPoz& p, int atrybut) {
    switch (atrybut) {
    case 21:
        return p.cena_efektywna();
    case 23:
        return p.wartosc;
    case 24:
        return p.znacznik_inwentaryzacyjny;
    case 32:
        return p.wartosc_koncowa;
    case 37:
        return p.wartosc_pozostala;
    case 38:
        return p.wartosc_zamortyzowana;
    default:
        return 0;
    }
}

} // namespace

TListaZSumami::TListaZSumami(TControl* owner) : Tffinwentuniwer(owner) {
    // The add and delete buttons belong to other lists; search, card, print and close move
    // to the left end of the panel.
    SpeedButton1->SetEnabled(false);
    SpeedButton2->SetEnabled(false);
    Shape2->Hide();
    Shape4->SetLeft(496);
    Shape5->SetLeft(504);
    Shape3->SetLeft(514);
    Label2 = new TLabel(Panel1);
    Label2->SetAutoSize(false);
    Label2->SetBounds(517, 7, 109, 16);
    Label2->SetTransparent(true);
    Label2->SetCaption("Skaner aktywny");
    Label2->Hide();

    CellEdi1->OnZmianaKomorki = [this](TCellEdi* s, int x, int y) { CellEdi1ZmianaKomorki(s, x, y); };
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
}

bool TListaZSumami::filtr_aktywny() const {
    return std::any_of(filtry.begin(), filtry.end(), [](const std::string& f) { return !f.empty(); });
}

// Returns the record behind grid row y, or -1 when there is no item collection, when y is the
// total row or beyond, or when the record lies outside the collection.
std::int32_t TListaZSumami::rekord_wiersza(int y) const {
    const TPozycje* p = aplikacja().pozycje;
    if (!p || y < 0 || y >= ile_wierszy()) return -1;
    const std::int32_t r = wiersz(y);
    return r >= 0 && r < p->rozmiar() ? r : -1;
}

// ---- the list contract ----------------------------------------------------------------------

void TListaZSumami::przed_odswiezeniem() {
    // The filters are compiled once per refresh from the options for this list kind, so the
    // per-record checks reuse them.
    filtry_kolumn = filtry_kolumn_listy(*aplikacja().opcje, rodzaj_listy, filtry.data(), parsery.data(),
                                        liczba_filtrow, tryb_szukania());
}

bool TListaZSumami::szukaj() {
    return filtruj(rodzaj_listy, filtry.data(), parsery.data());
}

bool TListaZSumami::podaj_kolumne(std::int32_t i, std::int32_t& id) {
    return kolumna_widoku(rodzaj_listy, i, id);
}

bool TListaZSumami::spelnia_filtry(std::int32_t r) const {
    const TPozycje& p = *aplikacja().pozycje;
    // A record passes only if every column filter lets it through; when no filters are built,
    // every record passes.
    return std::all_of(filtry_kolumn.begin(), filtry_kolumn.end(),
                       [&](const TFiltrKolumny& f) { return f.przepuszcza(p, r); });
}

void TListaZSumami::przelicz_sumy() {
    // The totals restart from zero and are indexed by attribute id: a row with value 1200 and
    // remaining value 300 adds 1200 at index 23 and 300 at index 37.
    sumy.fill(0);
    const TPozycje& p = *aplikacja().pozycje;
    for (int j = 0; j < ile_wierszy(); ++j) {
        const std::int32_t r = wiersz(j);
        if (r < 0 || r >= p.rozmiar()) continue;
        for (int a : atrybuty_sum)
            sumy[std::size_t(a)] += wartosc_do_sumy(p[r], a);
    }
    // One grid row beyond the items holds the totals.
    CellEdi1->SetIly(ile_wierszy() + 1);
    Panel1->SetCaption(QString::number(ile_wierszy()) + " ");
    pokaz_filtr(filtr_aktywny());
    const bool skaner = aplikacja().opcje->skaner != 0;
    // The scanner shape widens from 20 to 120 to hold the label placed over it.
    Shape3->SetWidth(skaner ? 120 : 20);
    Label2->SetVisible(skaner);
}

std::string TListaZSumami::tekst_sumy(int atrybut) const {
    // Ids outside sumy give an empty cell; an id inside it that is never summed shows a zero
    // amount.
    if (atrybut < 0 || atrybut >= liczba_sum) return {};
    const double s = sumy[std::size_t(atrybut)];
    // The found flags add up to a number of items, which is a count, not an amount.
    if (atrybut == atrybut_znacznika)
        return TLiczba(static_cast<std::int64_t>(std::llround(s))).tekst_calkowity();
    return TLiczba(s).tekst(2);
}

void TListaZSumami::CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& Ato) {
    if (x < 0 || y < 0 || x >= ile_kolumn() || y > ile_wierszy()) {
        wpisz_kropki(Ato, 0);
        return;
    }
    // The row just past the items is the total row; its first grid position carries the label
    // whichever column sits there.
    if (y == ile_wierszy()) {
        Ato.ustaw_kolor(aplikacja().opcje->kolor_nieedytowalnych);
        Ato.ustaw_tekst(0, x == 0 ? QString("R A Z E M") : qs(tekst_sumy(kolumna(x))));
        return;
    }
    // With the item window open, it draws the cells, so both show the same text. Otherwise the
    // item's own text is used, and a row without a valid record leaves Ato as it was given.
    if (ffinwentpozycja) {
        ffinwentpozycja->tekst_pozycji(kolumna(x), wiersz(y), Ato);
    } else if (rekord_wiersza(y) >= 0) {
        Ato.ustaw_tekst(0, qs((*aplikacja().pozycje)[wiersz(y)].tekst(kolumna(x))));
    }
    // The cursor row is lightened by 30 from its first sub-cell's colour, after the text and
    // colour above have been set.
    if (y == Sender->GetKury()) Ato.ustaw_kolor(rozjasnij(Ato.podoczka.front().kolor, 30));
}

// ---- handlers -----------------------------------------------------------------------------

void TListaZSumami::CellEdi1ZmianaKomorki(TCellEdi* Sender, int, int oldy) {
    const int y = Sender->GetKury();
    // Moving within the same row needs neither a card update nor a repaint.
    if (y == oldy) return;
    karta_za_kursorem();
    // Both the old and the new row are repainted, so the cursor highlight from CellEdi1Oczko moves
    // with the cursor.
    Sender->OdswiezRow(oldy);
    Sender->OdswiezRow(y);
}

void TListaZSumami::FormKeyPress(TObject* Sender, char& Key) {
    if (aplikacja().opcje->skaner) {
        // Only a finished, non-empty code from the scanner hook starts a search.
        const std::optional<std::string> kod = skaner_klawisz(Key);
        // An empty code (a "$" and at once Enter) names no item.
        if (kod && !kod->empty()) {
            TOgolne& o = *aplikacja().ogolne;
            // The list kind and the code are stored in the general model before szukaj_wiersza is
            // called.
            o.rodzaj_skanu = rodzaj_listy;
            o.kod_skanu = *kod;
            po_skanie(szukaj_wiersza());
        }
    }
    // A key set to 0 above is not passed on to the base form's handler.
    if (Key != 0) Tffinwentuniwer::FormKeyPress(Sender, Key);
}
