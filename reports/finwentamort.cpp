/*
 * A window that shows and edits one position's amortisation schedule as a six-column grid, one row
 * per instalment. pozycja is an index into the application's position list, and poz() validates it
 * on every use, so the window survives that list shrinking. The list methods tell the shared grid
 * machinery which columns and rows exist and add or remove instalments. Cell edits go through
 * wpisz_zaznaczonym, which writes the same value into every selected row and marks the register
 * changed. The lock checkbox and read-only mode block edits, and recomputation runs the planner on
 * a copy of the position.
 */
#include "reports/finwentamort.h"

#include "components/RysunekOczka.h"
#include "model/bledy.h"
#include "model/dlugosci_tekstow.h"
#include "model/liczba.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

Tffinwentamort* ffinwentamort = nullptr;

namespace {

// The panel colour while editing is locked, used at construction and by CheckBox1Click.
constexpr TColor kolor_blokady = 0xB09FF4;
// Column ids 1..4 are the amounts picked by kwota.
constexpr int kolumna_daty = 0, kolumna_komentarza = 5;
constexpr double najwieksza_kwota = 1000000;

// The amount field of a column id 1..4.
double& kwota(TAmort& a, int id) {
    switch (id) {
    case 1:
        return a.odpis_roczny;
    case 2:
        return a.rata;
    case 3:
        return a.pozostalosc;
    default:
        return a.umorzenie;
    }
}

// The mouse button as a step: 1 up (left), 2 down (right), 0 none.
int kierunek(int przycisk) {
    // Any other button, such as a middle one, gives no step.
    return przycisk == 1 || przycisk == 2 ? przycisk : 0;
}

} // namespace

Tffinwentamort::Tffinwentamort() {
    Name = "ffinwentamort";
    SetCaption("Amortyzacja");
    SetHelpContext(120);
    sortowanie_zablokowane = true;

    SpeedButton1->SetLeft(5);
    SpeedButton2->SetLeft(35);
    SpeedButton3->SetVisible(false);
    Shape1->SetVisible(false);
    SpeedButton7 = przycisk_panelu(75, "Przelicz całą tabelę amortyzacji", TToolIcon::Recompute);
    SpeedButton8 = przycisk_panelu(105, "Przelicz tabelę amortyzacji poniżej pozycji kursora",
                                   TToolIcon::RecomputeBelow);
    SpeedButton6->SetLeft(140);
    Shape2->SetLeft(175);
    Shape2->SetVisible(false);
    SpeedButton4->SetLeft(210);
    SpeedButton5->SetLeft(242);
    // Starts in the locked look, the same state CheckBox1Click sets for a checked box: editing
    // buttons disabled and the panel in kolor_blokady.
    SpeedButton1->SetEnabled(false);
    SpeedButton2->SetEnabled(false);
    SpeedButton7->SetEnabled(false);
    SpeedButton8->SetEnabled(false);

    CheckBox1 = pole_bez_zmian(280);
    ustaw_kolor_panelu(kolor_blokady);

    CellEdi1->SetIlx(6);
    CellEdi1->SetDefaultSzerIo(120);
    CellEdi1->SetDefaultWysIo(14);

    CellEdi1->OnAkcjaEdit = [this](TCellEdi* s, int x, int y, WORD& k, int b) {
        CellEdi1AkcjaEdit(s, x, y, k, b);
    };
    CellEdi1->OnMyszWOczkuAkcja = [this](TCellEdi* s, int x, int y, int xm, int ym, int b) {
        CellEdi1MyszWOczkuAkcja(s, x, y, xm, ym, b);
    };
    CellEdi1->OnZmianaKomorki = [this](TCellEdi* s, int x, int y) { CellEdi1ZmianaKomorki(s, x, y); };
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
    SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
    Shape2->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        Shape2MouseDown(s, b, sh, x, y);
    };
    // Paired with usun_sledzacego in the destructor, so the application never keeps a pointer to a
    // destroyed window.
    aplikacja().dodaj_sledzacego(this);
}

Tffinwentamort::~Tffinwentamort() {
    aplikacja().usun_sledzacego(this);
    if (ffinwentamort == this) ffinwentamort = nullptr;
}

// ---- opening ----------------------------------------------------------------------------------

TPoz* Tffinwentamort::poz() const {
    TPozycje* p = aplikacja().pozycje;
    // Null when there is no list or the index has fallen outside it; every caller checks before
    // use.
    if (!p || pozycja < 0 || pozycja >= p->rozmiar()) return nullptr;
    return &(*p)[pozycja];
}

void Tffinwentamort::pokaz(int indeks) {
    const TPozycje* p = aplikacja().pozycje;
    // An invalid index leaves the window as it was, with no position switch and no show.
    if (!p || indeks < 0 || indeks >= p->rozmiar()) return;
    rodzaj_listy = tab_amortyzacja;
    pozycja = indeks;
    SetCaption(qs(poz()->tytul()));
    odswiez_liste(true, false, true);
    // The cursor starts on the position's current instalment.
    CellEdi1->SetKury(poz()->biezaca_rata());
    if (Visible())
        CellEdi1->OdswiezAll();
    else
        Show();
    CellEdi1->SetFocus();
}

void Tffinwentamort::odswiez_raty() {
    if (poz()) odswiez_liste(true, false, true);
}

void Tffinwentamort::ustaw_tylko_odczyt() {
    tylko_odczyt = true;
    // Hides every control that can change the schedule; nothing in this file undoes it.
    for (TControl* c : std::initializer_list<TControl*>{SpeedButton1, SpeedButton2, SpeedButton7,
                                                        SpeedButton8, Shape2, CheckBox1})
        c->SetVisible(false);
    // The card, print and close buttons close up from the panel's left edge, so that no
    // gaps show where the hidden buttons stood.
    SpeedButton6->SetLeft(5);
    SpeedButton4->SetLeft(40);
    SpeedButton5->SetLeft(72);
    Panel1->SetHeight(40);
}

void Tffinwentamort::porzuc() {
    wiersze.clear();
    // The rows are dropped and a rebuild is flagged, so nothing is drawn from a position that may
    // be gone.
    do_przebudowy = true;
    if (Visible()) Close();
}

// ---- the list contract ----------------------------------------------------------------------

void Tffinwentamort::przed_odswiezeniem() {
    if (tylko_odczyt) return; // the colour square stays hidden
    Shape2->SetVisible(aplikacja().opcje && aplikacja().opcje->swoje_kolory != 0);
}

void Tffinwentamort::po_odswiezeniu() {
    Panel1->SetCaption(QString::number(ile_wierszy()) + " ");
}

std::int32_t Tffinwentamort::dodaj_rekord(std::int32_t) {
    TPoz* p = poz();
    if (!p || tylko_odczyt) return -1;
    // A zero instalment with a placeholder comment and colour 0x0000FF; the returned index is the
    // new last one, for example 4 after four existing instalments.
    p->dodaj_rate(0, 0, 0, 0, 0, rtl::pl("Niezdefiniowana"), 0x0000FF);
    oznacz_zmiane_rejestru();
    return static_cast<std::int32_t>(p->raty.rozmiar()) - 1;
}

bool Tffinwentamort::usun_rekord(std::int32_t rekord) {
    // The instalment of the cursor row, whichever it is.
    TPoz* p = poz();
    // Any out-of-range record index is refused rather than removed.
    if (!p || tylko_odczyt || rekord < 0 || static_cast<std::size_t>(rekord) >= p->raty.rozmiar())
        return false;
    p->raty.usun(static_cast<std::size_t>(rekord));
    oznacz_zmiane_rejestru();
    return true;
}

bool Tffinwentamort::podaj_kolumne(std::int32_t i, std::int32_t& id) {
    const TOpcje* o = aplikacja().opcje;
    // An index at or past the visible count ends the columns.
    if (!o || i >= o->liczba_widocznych(tab_amortyzacja)) return false;
    id = o->widoczny(tab_amortyzacja, i);
    return true;
}

bool Tffinwentamort::podaj_wiersz(std::int32_t i, bool& ukryty) {
    ukryty = false;
    const TPoz* p = poz();
    // Rows exist exactly while the index is below the number of instalments, and none is hidden.
    return p && i >= 0 && static_cast<std::size_t>(i) < p->raty.rozmiar();
}

std::int32_t Tffinwentamort::indeks_raty(int y) const {
    const TPoz* p = poz();
    if (!p || y < 0 || y >= ile_wierszy()) return -1;
    // The grid row is mapped to its instalment index, which is checked again against the schedule.
    const std::int32_t r = wiersz(y);
    return r >= 0 && static_cast<std::size_t>(r) < p->raty.rozmiar() ? r : -1;
}

TAmort* Tffinwentamort::rata_wiersza(int y) const {
    const std::int32_t r = indeks_raty(y);
    return r < 0 ? nullptr : &poz()->raty[static_cast<std::size_t>(r)];
}

bool Tffinwentamort::w_danych(int x, int y) const {
    return x >= 0 && x < ile_kolumn() && rata_wiersza(y) != nullptr;
}

void Tffinwentamort::CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& Ato) {
    const std::int32_t r = x >= 0 && x < ile_kolumn() ? indeks_raty(y) : -1;
    // Cells outside the columns or the instalments show the empty filler.
    if (r < 0) {
        wpisz_kropki(Ato, 0);
        return;
    }
    const TRaty& raty = poz()->raty;
    const TAmort* a = &raty[static_cast<std::size_t>(r)];
    const TOpcje& o = *aplikacja().opcje;
    Ato.ustaw_tekst(0, qs(raty.tekst(static_cast<std::size_t>(r), kolumna(x))));
    TColor kolor;
    if (o.swoje_kolory)
        kolor = raty.kolor(static_cast<std::size_t>(r));
    else
        kolor = a->data < rtl::today() ? o.kolor_raty_zrealizowanej : o.kolor_raty_zaplanowanej;
    // The cursor row is brightened by 60, which is why CellEdi1ZmianaKomorki repaints rows when
    // the cursor moves.
    if (y == Sender->GetKury()) kolor = rozjasnij(kolor, 60);
    Ato.ustaw_kolor(kolor);
}

// ---- editing --------------------------------------------------------------------------------

bool Tffinwentamort::zablokowane() const {
    return CheckBox1->Checked() || tylko_odczyt;
}

void Tffinwentamort::wpisz_zaznaczonym(int x, const std::function<void(TRaty&, std::size_t)>& zmiana) {
    CellEdi1->ini_sel_iterator(2);
    int sx = 0, sy = 0;
    while (CellEdi1->sel_iterator(sx, sy)) {
        const std::int32_t r = indeks_raty(sy);
        // Selected rows without an instalment are skipped.
        if (r < 0) continue;
        zmiana(poz()->raty, static_cast<std::size_t>(r));
        // x < 0 marks a change to the whole row, such as its colour, so the whole row is
        // repainted.
        if (x < 0)
            CellEdi1->OdswiezRow(sy);
        else
            CellEdi1->OdswiezCell(x, sy);
    }
    // Marked once for the whole selection.
    oznacz_zmiane_rejestru();
}

void Tffinwentamort::CellEdi1AkcjaEdit(TCellEdi*, int x, int y, WORD& Key, int Button) {
    if (zablokowane() || !w_danych(x, y)) return;
    const auto r = static_cast<std::size_t>(indeks_raty(y));
    TAmort& a = poz()->raty[r];
    const int id = kolumna(x);
    int klawisz = Key;
    if (id == kolumna_daty) {
        double data = a.data;
        // A date whose whole-day part is 0 counts as empty.
        const bool pusta = std::trunc(data) == 0;
        int kier = kierunek(Button);
        if (!TOgolne::edytuj_date(data, klawisz, kier, -1)) return;
        // The key is consumed only when the editor accepted it.
        Key = 0;
        // The click that gave an empty date today's date does not also step it.
        if (pusta && std::trunc(data) != 0 && Button != 0) mysz_aktywna = false;
        wpisz_zaznaczonym(x, [data](TRaty& r, std::size_t i) { r[i].data = data; });
    } else if (id >= 1 && id <= 4) {
        TMiniEdi* edytor = aplikacja().miniedi;
        double wartosc = kwota(a, id);
        if (!edytor || !edytor->edytuj_liczbe(wartosc, klawisz, kierunek(Button), 1.0, 0, najwieksza_kwota, 2,
                                              this, x, y, pozycja))
            return;
        Key = 0;
        wpisz_zaznaczonym(x, [wartosc, id](TRaty& r, std::size_t i) { kwota(r[i], id) = wartosc; });
    } else if (id == kolumna_komentarza) {
        TMiniEdi* edytor = aplikacja().miniedi;
        std::string tekst = poz()->raty.komentarz(r);
        if (!edytor || !edytor->edytuj_tekst(tekst, klawisz, int(najdluzszy_tekst_komorki), false)) return;
        Key = 0;
        // tekst is captured by reference; wpisz_zaznaczonym runs before this scope ends.
        wpisz_zaznaczonym(x, [&tekst](TRaty& r, std::size_t i) { r.ustaw_komentarz(i, tekst); });
    }
}

void Tffinwentamort::CellEdi1MyszWOczkuAkcja(TCellEdi* Sender, int x, int y, int xm, int, int Button) {
    if (zablokowane() || !w_danych(x, y)) return;
    // Swallows exactly one mouse action after the click that filled an empty date.
    if (!mysz_aktywna) {
        mysz_aktywna = true;
        return;
    }
    const int szer = Sender->GetSzerIo(x);
    if (kolumna(x) != kolumna_daty || kierunek(Button) == 0 || szer <= 0) return;
    // The third of the cell that was clicked selects which part of the date steps; in a 120-pixel
    // cell, xm = 50 gives 150 / 120 = 1, the middle.
    const int czesc = std::clamp(xm * 3 / szer, 0, 2);
    // Not null, because w_danych has already checked the row.
    double data = rata_wiersza(y)->data;
    int klawisz = 0, kier = kierunek(Button);
    if (!TOgolne::edytuj_date(data, klawisz, kier, czesc)) return;
    wpisz_zaznaczonym(x, [data](TRaty& r, std::size_t i) { r[i].data = data; });
}

void Tffinwentamort::CellEdi1ZmianaKomorki(TCellEdi* Sender, int, int oldy) {
    // The brightening moves with the cursor.
    const int y = Sender->GetKury();
    if (y == oldy) return;
    // Both the old and the new row are repainted, so the highlight leaves one row and reaches the
    // other.
    Sender->OdswiezRow(oldy);
    Sender->OdswiezRow(y);
}

void Tffinwentamort::Shape2MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    if (tylko_odczyt) return;
    if (const std::int32_t r = indeks_raty(CellEdi1->GetKury()); r >= 0) {
        // The dialog starts from the cursor row's colour; the choice is applied to every selected
        // row.
        ColorDialog1->Color = poz()->raty.kolor(static_cast<std::size_t>(r));
        if (ColorDialog1->Execute()) {
            const TColor kolor = ColorDialog1->Color;
            wpisz_zaznaczonym(-1, [kolor](TRaty& r, std::size_t i) { r.ustaw_kolor(i, kolor); });
        }
    }
    // Focus returns to the grid whether or not a colour was chosen.
    CellEdi1->SetFocus();
}

// ---- commands --------------------------------------------------------------------------------

void Tffinwentamort::CheckBox1Click(TObject*) {
    if (tylko_odczyt) return;
    // Unchecking unlocks: the four editing buttons are enabled and the panel loses its lock
    // colour.
    const bool wolno = !CheckBox1->Checked();
    for (TSpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton7, SpeedButton8})
        b->SetEnabled(wolno);
    ustaw_kolor_panelu(wolno ? clBtnFace : kolor_blokady);
    if (Visible()) CellEdi1->SetFocus();
}

void Tffinwentamort::przelicz(int od) {
    TPoz* p = poz();
    if (!p || tylko_odczyt) return;
    // The planner works on a copy: a failure leaves the schedule, and the rows that show
    // it, as they were.
    TPoz kopia = *p;
    TOgolne* o = aplikacja().ogolne;
    // The planner can set the modified flag before failing; the earlier value is put back on
    // failure.
    const bool zmieniono_wczesniej = o && o->zmodyfikowano;
    try {
        bool stan = false;
        kopia.planuj_amortyzacje(stan, od);
    } catch (int kod) {
        if (o) o->zmodyfikowano = zmieniono_wczesniej;
        EOrvanError blad(kod);
        CellEdi1->SetFocus();
        return;
    }
    *p = std::move(kopia);
    odswiez_liste(true, false, true);
    CellEdi1->SetFocus();
}

void Tffinwentamort::SpeedButton7Click(TObject*) {
    przelicz(0);
}

void Tffinwentamort::SpeedButton8Click(TObject*) {
    // The row below the cursor: with the cursor on row 3, recomputation starts at the instalment
    // of row 4. On the last row there is none, and nothing happens.
    const int r = CellEdi1->Kury() + 1;
    if (r < 0 || r >= ile_wierszy()) return;
    przelicz(wiersz(r));
}

void Tffinwentamort::SpeedButton6Click(TObject*) {
    // The card is shown only when a position is open and the hook is set.
    if (poz() && haki.pokaz_karte) haki.pokaz_karte(pozycja);
}
