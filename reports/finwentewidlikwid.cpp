/*
 * Modal register window built on TListaZSumami. przygotuj sets the register kind and mode, the
 * caption and the controls the mode uses, clears the filters and rebuilds the rows. The list asks
 * podaj_wiersz about each item, and w_rejestrze together with the column filters decides which
 * items are hidden. In the usuwanie and przeszacowanie modes, Button1Click deletes or revalues
 * every item currently shown and then rebuilds the list. Either picker's change also rebuilds it,
 * so membership follows the chosen days.
 */
#include "reports/finwentewidlikwid.h"

#include "listforms/finwentpytanie.h"
#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/liczby.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"

#include <algorithm>
#include <cmath>

Tffinwentewidlikwid* ffinwentewidlikwid = nullptr;

namespace {

TLabel* etykieta(TControl* rodzic, int lewo, int gora, const char* tekst) {
    auto* l = new TLabel(rodzic);
    l->SetBounds(lewo, gora, 36, 16);
    l->SetCaption(QString::fromUtf8(tekst));
    l->SetTransparent(true);
    return l;
}

TDateTimePicker* kalendarz(TControl* rodzic, int lewo, int gora) {
    auto* d = new TDateTimePicker(rodzic);
    d->SetBounds(lewo, gora, 110, 21);
    d->SetDate(rtl::today());
    return d;
}

// Registers of items in use. The other two of the four are liquidation registers.
bool rejestr_uzywanych(int rodzaj) {
    return rodzaj == tab_ewidencja_wyposazenia || rodzaj == tab_ewidencja_trwalych;
}
// Fixed-asset registers, in use or liquidated. Together with rejestr_uzywanych this picks out one
// of the four registers.
bool rejestr_trwalych(int rodzaj) {
    return rodzaj == tab_ewidencja_trwalych || rodzaj == tab_likwidacja_trwalych;
}

} // namespace

Tffinwentewidlikwid::Tffinwentewidlikwid(TControl* owner) : TListaZSumami(owner) {
    Name = "ffinwentewidlikwid";
    // Two rows of date controls stand on the panel, so it is taller than the base's.
    Panel1->SetHeight(56);
    // The base's first two buttons are hidden and the rest shifted left, which leaves room for the
    // date panel at x 150.
    SpeedButton1->Hide();
    SpeedButton2->Hide();
    SpeedButton3->SetLeft(5);
    Shape1->SetLeft(5);
    SpeedButton6->SetLeft(40);
    SpeedButton4->SetLeft(75);
    SpeedButton5->SetLeft(110);

    Shape6 = new TShape(Panel1);
    Shape6->SetBounds(150, 2, 330, 52);
    Shape6->SetBrushColor(clWhite);
    Shape6->SetPenColor(clWhite);
    Label1 = etykieta(Panel1, 160, 8, "Od:");
    Label3 = etykieta(Panel1, 160, 32, "Do:");
    DateTimePicker1 = kalendarz(Panel1, 199, 4);
    DateTimePicker2 = kalendarz(Panel1, 199, 28);
    Label4 = etykieta(Panel1, 320, 8, "Procent:");
    Label4->SetWidth(60);
    Edit1 = new TEdit(Panel1);
    Edit1->SetBounds(320, 28, 60, 21);
    Edit1->SetText("0");
    Button1 = new TButton(Panel1);
    Button1->SetBounds(392, 16, 80, 25);
    Button1->SetCaption("Usuń");
    // SpeedButton3 now stands at the same left edge as Shape1 and is raised above it.
    SpeedButton3->BringToFront();

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    DateTimePicker1->OnChange = [this](TObject* s) { DateTimePicker1Change(s); };
    // Both pickers share one handler, so a change of either day rebuilds the rows.
    DateTimePicker2->OnChange = [this](TObject* s) { DateTimePicker1Change(s); };
    // The date, percent and action controls start hidden; przygotuj shows those its mode uses.
    for (TControl* c : std::initializer_list<TControl*>{Shape6, Label1, Label3, DateTimePicker1,
                                                        DateTimePicker2, Label4, Edit1, Button1})
        c->Hide();
}

Tffinwentewidlikwid::~Tffinwentewidlikwid() {
    if (ffinwentewidlikwid == this) ffinwentewidlikwid = nullptr;
}

void Tffinwentewidlikwid::przygotuj(int rodzaj, TTrybEwidencji tryb_) {
    rodzaj_listy = rodzaj;
    tryb = tryb_;
    struct Opis {
        const char* podpis;
        int pomoc;
    };
    static const Opis opisy[] = {{"Ewidencja wyposażenia", 430},
                                 {"Ewidencja zlikwidowanego wyposażenia", 440},
                                 {"Ewidencja środków trwałych", 430},
                                 {"Ewidencja zlikwidowanych środków trwałych", 440}};
    // opisy is indexed by rodzaj − 1, and a kind outside 1..4 takes the nearest entry: 0 gives the
    // first, 7 the last.
    const Opis& o = opisy[std::clamp(rodzaj, 1, 4) - 1];
    QString podpis = QString::fromUtf8(o.podpis);
    SetHelpContext(o.pomoc);

    // Both period modes show two days and the action button. The wstecz mode shows only the second
    // picker, relabelled "Na dzień:".
    const bool okres = tryb == TTrybEwidencji::usuwanie || tryb == TTrybEwidencji::przeszacowanie;
    const bool wstecz = tryb == TTrybEwidencji::wstecz;
    Shape6->SetVisible(okres);
    Label1->SetVisible(okres);
    DateTimePicker1->SetVisible(okres);
    Label3->SetVisible(okres || wstecz);
    DateTimePicker2->SetVisible(okres || wstecz);
    Label4->SetVisible(tryb == TTrybEwidencji::przeszacowanie);
    Edit1->SetVisible(tryb == TTrybEwidencji::przeszacowanie);
    Button1->SetVisible(okres);
    // The pickers show the program's date format, set once the program has started.
    for (TDateTimePicker* d : {DateTimePicker1, DateTimePicker2})
        d->setDisplayFormat(QString::fromStdString(rtl::shortDateFormat()));
    if (okres) {
        // The bounds are set again because the wstecz branch moves Label3 and DateTimePicker2, and
        // the window can be prepared again in another mode.
        Label3->SetCaption("Do:");
        Label3->SetBounds(160, 32, 36, 16);
        DateTimePicker2->SetBounds(199, 28, 110, 21);
        const bool usuwanie = tryb == TTrybEwidencji::usuwanie;
        Button1->SetCaption(QString::fromUtf8(usuwanie ? "Usuń" : "Przeszacuj"));
        podpis += QString::fromUtf8(usuwanie ? " + usuwanie starszych niż ..."
                                             : " + przeszacowanie starszych niż ...");
    } else if (wstecz) {
        Label3->SetCaption(QString::fromUtf8("Na dzień:"));
        Label3->SetBounds(160, 18, 66, 16);
        DateTimePicker2->SetBounds(230, 14, 110, 21);
        podpis += QString::fromUtf8(" z datą wsteczną");
    }
    SetCaption(podpis);
    // The filters are cleared, so each register opens unfiltered.
    for (std::string& f : filtry)
        f.clear();
    odswiez_liste(true, true, true);
}

void Tffinwentewidlikwid::pokaz(int rodzaj, TTrybEwidencji tryb_) {
    przygotuj(rodzaj, tryb_);
    ShowModal();
}

// ---- rows ---------------------------------------------------------------------------------

bool Tffinwentewidlikwid::w_rejestrze(std::int32_t r) const {
    const TPoz& p = (*aplikacja().pozycje)[r];
    // First, the fixed-asset flag must match the register's kind.
    if (p.srodek_trwaly != rejestr_trwalych(rodzaj_listy)) return false;
    const bool uzywanych = rejestr_uzywanych(rodzaj_listy);
    if (tryb == TTrybEwidencji::wstecz) {
        const double dzien = DateTimePicker2->Date();
        // As of a day, an item acquired after it is in neither register; the liquidation
        // register holds the items liquidated on or before it (a liquidation number
        // without a date leaves the item in use, as on every other day).
        if (uzywanych) {
            bool brak_daty = false, numer_bez_daty = false;
            // The two flags are filled by the call but not used here.
            return p.istniala_w_dniu(dzien, brak_daty, numer_bez_daty);
        }
        return p.data_likwidacji != 0 && p.data_likwidacji <= dzien;
    }
    // Outside wstecz, w_uzyciu decides between the in-use and liquidation registers.
    if (p.w_uzyciu() != uzywanych) return false;
    if (tryb == TTrybEwidencji::usuwanie || tryb == TTrybEwidencji::przeszacowanie)
        return p.nabyta_w_okresie(DateTimePicker1->Date(), DateTimePicker2->Date());
    return true;
}

bool Tffinwentewidlikwid::podaj_wiersz(std::int32_t i, bool& ukryty) {
    ukryty = false;
    const TPozycje* p = aplikacja().pozycje;
    // An index outside the collection is refused, with ukryty left false.
    if (!p || i < 0 || i >= p->rozmiar()) return false;
    // A row is hidden when its item is outside the register or fails a column filter.
    ukryty = !w_rejestrze(i) || !spelnia_filtry(i);
    return true;
}

// ---- commands -----------------------------------------------------------------------------

void Tffinwentewidlikwid::Button1Click(TObject*) {
    // In the other modes the button is hidden; a click only rebuilds the list.
    if (tryb == TTrybEwidencji::usuwanie)
        usun_widoczne();
    else if (tryb == TTrybEwidencji::przeszacowanie)
        przeszacuj_widoczne();
    odswiez_liste(true, true, true);
}

void Tffinwentewidlikwid::usun_widoczne() {
    // Record indexes are gathered before anything is deleted. Rows that map to no record
    // (negative) are skipped.
    std::vector<int> rekordy;
    rekordy.reserve(std::size_t(ile_wierszy()));
    for (int j = 0; j < ile_wierszy(); ++j)
        if (const std::int32_t r = rekord_wiersza(j); r >= 0) rekordy.push_back(r);
    // With nothing shown, no question is asked.
    if (rekordy.empty()) return;
    // Deleting is not undone: the user confirms, told how many items go.
    const std::string pytanie =
        rtl::pl("Rzeczywiście usunąć? Liczba pozycji do usunięcia: ") + std::to_string(rekordy.size());
    if (!potwierdz(pytanie)) return;
    // The collection tells the windows that keep item indexes (the item grid, a
    // depreciation table) which items went.
    aplikacja().pozycje->usun_wiele(rekordy);
}

void Tffinwentewidlikwid::przeszacuj_widoczne() {
    std::string tekst = rtl::trim(cp(Edit1->Text()));
    // The decimal separator may be typed either way.
    std::replace(tekst.begin(), tekst.end(), ',', '.');
    double procent = 0;
    // An unreadable or infinite percentage resets the field to "0,0" and changes nothing.
    if (!rtl::parseDouble(tekst, procent) || !std::isfinite(procent)) {
        Edit1->SetText("0,0");
        return;
    }
    TPozycje& p = *aplikacja().pozycje;
    // Every shown item is revalued by the same percentage.
    for (int j = 0; j < ile_wierszy(); ++j)
        if (const std::int32_t r = rekord_wiersza(j); r >= 0) p[r].przeszacuj(procent);
    // The maintenance wizard marks the register as modified when this window closes; the
    // texts kept for filtering and sorting are out of date at once.
    if (TOgolne* o = aplikacja().ogolne) ++o->zmiany;
}

void Tffinwentewidlikwid::DateTimePicker1Change(TObject*) {
    // The list is rebuilt only once a register kind has been set (non-negative).
    if (rodzaj_listy >= 0) odswiez_liste(true, true, true);
}

void Tffinwentewidlikwid::po_skanie(int wiersz) {
    // A negative row means the scan found nothing, and the cursor stays where it was.
    if (wiersz >= 0) CellEdi1->SetKury(wiersz);
}
