/*
 * Builds the per-dictionary summary on the shared list form. The constructor trims the inherited
 * toolbar and adds the clipboard button and two state checkboxes. przygotuj picks a dictionary
 * from the summary code, sets the caption and recounts through the general model for one class and
 * the chosen states. The list refresh then calls przed_odswiezeniem, podaj_wiersz for each entry
 * and po_odswiezeniu, which totals the listed rows. Cells are built from the entry fields through
 * the column mapping, with one extra total row below the entries.
 */
#include "reports/finwentzestawienie.h"

#include "components/RysunekOczka.h"
#include "listforms/finwentfiltr.h"
#include "model/aplikacja.h"
#include "model/liczba.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/slowniki.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stdctrls.h"

#include <algorithm>

Tffinwentzestawienie* ffinwentzestawienie = nullptr;

namespace {

// The column ids.
constexpr int kol_brzmienie = 0, kol_liczba = 1, kol_cena = 2, kol_wartosc = 3, kol_cena_srednia = 4,
              kol_wartosc_srednia = 5;

// Captions are indexed by summary code minus tab_zestawienie; the leading space is kept in the
// window caption, and the class suffix is appended after it.
const char* const nazwy_slownikow[liczba_slownikow] = {
    " Rodzaje",           " Klucze",        " Jednostki miary",   " Placówki", " Lokalizacje",
    " Odpowiedzialni",    " Formy nabycia", " Powody likwidacji", " Działy",   " Rodzaje amortyzacji",
    " Okresy amortyzacji"};

// Every amount in the grid, the totals included, goes through TLiczba with two decimals.
std::string pieniadze(double x) {
    return TLiczba(x).tekst(2);
}

} // namespace

Tffinwentzestawienie::Tffinwentzestawienie(TControl* owner) : Tffinwentuniwer(owner) {
    Name = "ffinwentzestawienie";
    SetCaption("Zestawienie");
    SetHelpContext(450);
    SetClientWidth(740);
    Panel1->SetHeight(56);
    SpeedButton1->Hide();
    SpeedButton2->Hide();
    SpeedButton6->Hide();
    Shape2->Hide();
    SpeedButton3->SetLeft(5);
    Shape1->SetLeft(10);
    SpeedButton4->SetLeft(75);
    SpeedButton5->SetLeft(110);

    // The new button is placed at x 40, between SpeedButton3 (moved to 5) and SpeedButton4 (moved
    // to 75).
    SpeedButton7 = new TSpeedButton(Panel1);
    SpeedButton7->SetBounds(40, 6, 28, 28);
    SpeedButton7->SetFlat(true);
    SpeedButton7->SetHint("Dane do Excela");
    SpeedButton7->SetCaption("X");
    SpeedButton7->Font()->SetStyle(fsBold);
    SpeedButton7->Font()->SetColor(clGreen);
    SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };

    CheckBox1 = new TCheckBox(Panel1);
    CheckBox1->SetBounds(160, 6, 110, 17);
    CheckBox1->SetCaption(QString::fromUtf8("Istniejące"));
    CheckBox1->SetChecked(true);
    CheckBox2 = new TCheckBox(Panel1);
    CheckBox2->SetBounds(160, 30, 110, 17);
    CheckBox2->SetCaption("Zlikwidowane");
    // Both boxes share one handler, because a change to either needs the same recount with both
    // boxes' current states.
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    CheckBox2->OnClick = [this](TObject* s) { CheckBox1Click(s); };

    Label1 = new TLabel(Panel1);
    Label1->SetAutoSize(false);
    Label1->SetWordWrap(true);
    Label1->SetBounds(290, 4, 330, 48);
    Label1->Font()->SetName("Arial");
    Label1->Font()->SetPixelHeight(11);
    Label1->Font()->SetStyle(0);
    Label1->Font()->SetColor(clNavy);
    Label1->SetTransparent(true);
    Label1->SetCaption(QString::fromUtf8("Po kliknięciu w przycisk z literą X otwórz Excela, stań w pustym "
                                         "obszarze i wykonaj operację Wklej (ctrl + V)."));
    Shape3->SetLeft(640);
    Shape4->SetLeft(650);
    Shape5->SetLeft(660);

    CellEdi1->OnTopInfo = [this](TCellEdi* s, int p, TTekstOczka& t) { CellEdi1TopInfo(s, p, t); };
    // The entries stay in the dictionary's order: no header shows a sort marker.
    CellEdi1->OnGrafOczko = nullptr;
    // The widths follow grid position across the six columns: the first is wider than the five
    // numeric ones.
    const int szerokosci[liczba_kolumn] = {200, 100, 100, 100, 100, 100};
    CellEdi1->SetIlx(liczba_kolumn);
    for (int i = 0; i < liczba_kolumn; ++i)
        CellEdi1->SetSzerIo(i, szerokosci[i]);
}

Tffinwentzestawienie::~Tffinwentzestawienie() {
    if (ffinwentzestawienie == this) ffinwentzestawienie = nullptr;
}

void Tffinwentzestawienie::przygotuj(int kod_, bool trwale_) {
    // The code is clamped into the dictionary range, so an out-of-range code shows the first or
    // last dictionary instead of indexing past nazwy_slownikow. For example, with tab_zestawienie
    // at 21 and eleven dictionaries, 35 becomes 31 and 5 becomes 21.
    kod = std::clamp(kod_, int(tab_zestawienie), int(tab_zestawienie) + liczba_slownikow - 1);
    trwale = trwale_;
    const int s = kod - tab_zestawienie;
    // slownik points into the application's dictionary table; the form does not own it.
    slownik = aplikacja().slowniki[s];
    SetCaption(QString::fromUtf8(nazwy_slownikow[s]) +
               QString::fromUtf8(trwale ? " - środki trwałe" : " - wyposażenie"));
    // The recount runs last, so the dictionary and class it uses are already set.
    przelicz_zestawienie();
}

void Tffinwentzestawienie::pokaz_zestawienie(int kod_, bool trwale_) {
    przygotuj(kod_, trwale_);
    ShowModal();
}

void Tffinwentzestawienie::przelicz_zestawienie() {
    // The second and third flags are always opposites, so a summary covers fixed assets or
    // equipment, never both. Without the general model no recount runs, and the entries keep the
    // counts they already hold.
    if (const TOgolne* o = aplikacja().ogolne)
        o->licz_statystyke(kod, trwale, !trwale, CheckBox1->Checked(), CheckBox2->Checked());
    // Filters are cleared so that rows rebuilt after a recount are never hidden by a filter typed
    // against earlier figures.
    for (std::string& f : filtry)
        f.clear();
    odswiez_liste(true, true, true);
}

bool Tffinwentzestawienie::filtr_aktywny() const {
    return std::any_of(filtry.begin(), filtry.end(), [](const std::string& f) { return !f.empty(); });
}

// ---- cells ----------------------------------------------------------------------------------

std::string Tffinwentzestawienie::tekst_kolumny(int c, const TStrItem& w) {
    // The count is held as a double so that the averages divide in floating point. An entry with
    // no use shows a zero average instead of dividing by zero; for example, price 300 with count 4
    // gives 75.00.
    const double n = w.liczba_wystapien;
    switch (c) {
    case kol_brzmienie:
        return w.brzmienie.empty() ? std::string("???") : w.brzmienie;
    case kol_liczba:
        return std::to_string(w.liczba_wystapien);
    case kol_cena:
        return pieniadze(w.cena);
    case kol_wartosc:
        return pieniadze(w.wartosc);
    case kol_cena_srednia:
        return pieniadze(n >= 1 ? w.cena / n : 0);
    case kol_wartosc_srednia:
        return pieniadze(n >= 1 ? w.wartosc / n : 0);
    default:
        return {};
    }
}

void Tffinwentzestawienie::tekst_zestawienia(int c, int e, TTekstOczka& Ato) const {
    // A missing dictionary, or an entry index outside it, draws kropki instead of reading out of
    // range.
    if (!slownik || e < 0 || e >= slownik->rozmiar()) {
        wpisz_kropki(Ato, 0);
        return;
    }
    const TStrItem& w = slownik->wpisy[std::size_t(e)];
    if (c == kol_brzmienie && w.brzmienie.empty()) {
        wpisz_pytajniki(Ato, 0);
        return;
    }
    Ato.ustaw_tekst(0, qs(tekst_kolumny(c, w)));
}

std::string Tffinwentzestawienie::tekst_sumy(int c) const {
    // Ids outside the six columns yield an empty total.
    if (c < 0 || c >= liczba_kolumn) return {};
    // The total of the counts is a number of uses, not an amount.
    if (c == kol_liczba) return std::to_string(static_cast<long long>(sumy[std::size_t(c)]));
    return pieniadze(sumy[std::size_t(c)]);
}

void Tffinwentzestawienie::CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& Ato) {
    // Valid rows run up to ile_wierszy inclusive: the last one is the total row, so n listed
    // entries make n+1 grid rows.
    if (x < 0 || y < 0 || x >= ile_kolumn() || y > ile_wierszy()) {
        wpisz_kropki(Ato, 0);
        return;
    }
    if (y < ile_wierszy()) {
        tekst_zestawienia(kolumna(x), wiersz(y), Ato);
        return;
    }
    // The total row takes the non-editable colour. Its first grid position shows the label
    // whichever column sits there; every other position shows the total of the column id it maps
    // to.
    Ato.ustaw_kolor(aplikacja().opcje->kolor_nieedytowalnych);
    Ato.ustaw_tekst(0, x == 0 ? QString("R A Z E M") : qs(tekst_sumy(kolumna(x))));
}

void Tffinwentzestawienie::CellEdi1TopInfo(TCellEdi*, int p, TTekstOczka& Ato) {
    if (p < 0 || p >= ile_kolumn()) return;
    const TOpcja* tabela = aplikacja().opcje->tabela(kod);
    const int c = kolumna(p);
    // Each header names the column it stands over, wherever the options put that column.
    Ato.ustaw_tekst(0, tabela && c >= 0 && c < liczba_kolumn ? qs(tabela[c].nazwa) : QString("???"));
}

// ---- the list contract ----------------------------------------------------------------------

void Tffinwentzestawienie::przed_odswiezeniem() {
    // Parsers are rebuilt from the filter texts only when compound queries are on, because
    // podaj_wiersz reads them only in that mode.
    if (aplikacja().opcje->pytania_zlozone)
        for (std::size_t i = 0; i < filtry.size(); ++i)
            parsery[i] = TFiltrParser(filtry[i]);
}

bool Tffinwentzestawienie::podaj_kolumne(std::int32_t i, std::int32_t& id) {
    return kolumna_widoku(kod, i, id);
}

bool Tffinwentzestawienie::podaj_wiersz(std::int32_t e, bool& ukryty) {
    ukryty = false;
    if (!slownik || e < 0 || e >= slownik->rozmiar()) return false;
    const TOpcje& o = *aplikacja().opcje;
    const TStrItem& w = slownik->wpisy[std::size_t(e)];
    // Only visible positions are checked, capped at six because filtry has six slots; filters are
    // indexed by grid position, and the column id comes from the options.
    const int widoczne = std::min(o.liczba_widocznych(kod), liczba_kolumn);
    const int tryb = tryb_szukania();
    for (int p = 0; p < widoczne; ++p) {
        const std::string& filtr = filtry[std::size_t(p)];
        if (filtr.empty()) continue; // an empty filter matches every cell
        const std::string tekst = tekst_kolumny(o.widoczny(kod, p), w);
        const bool pasuje = o.pytania_zlozone
                                ? TOgolne::spelnia_zapytanie(tekst, parsery[std::size_t(p)], tryb)
                                : TOgolne::pasuje(tekst, filtr, tryb);
        // The first failing filter hides the row but still returns true. false is kept for indexes
        // that fall outside the dictionary.
        if (!pasuje) {
            ukryty = true;
            return true;
        }
    }
    return true;
}

bool Tffinwentzestawienie::szukaj() {
    // Searching is given the same filter and parser arrays that podaj_wiersz checks rows against.
    return filtruj(kod, filtry.data(), parsery.data());
}

void Tffinwentzestawienie::po_odswiezeniu() {
    // The totals restart from zero and add up only the listed rows, so entries hidden by filters
    // contribute nothing.
    sumy.fill(0);
    for (int j = 0; j < ile_wierszy(); ++j) {
        const std::int32_t e = wiersz(j);
        if (!slownik || e < 0 || e >= slownik->rozmiar()) continue;
        const TStrItem& w = slownik->wpisy[std::size_t(e)];
        sumy[kol_liczba] += w.liczba_wystapien;
        sumy[kol_cena] += w.cena;
        sumy[kol_wartosc] += w.wartosc;
    }
    // The averages weigh each entry by its count.
    if (sumy[kol_liczba] != 0) {
        // Example: counts 2 and 3 with prices 100 and 400 give a price total of 500 and an average
        // of 500/5 = 100, not the 91.67 that averaging the row averages would give. With no uses
        // at all, both averages stay 0 from the fill.
        sumy[kol_cena_srednia] = sumy[kol_cena] / sumy[kol_liczba];
        sumy[kol_wartosc_srednia] = sumy[kol_wartosc] / sumy[kol_liczba];
    }
    Panel1->SetCaption(QString::number(ile_wierszy()) + " ");
    // The extra grid row holds the totals.
    CellEdi1->SetIly(ile_wierszy() + 1);
    pokaz_filtr(filtr_aktywny());
}

// ---- handlers -------------------------------------------------------------------------------

void Tffinwentzestawienie::CheckBox1Click(TObject*) {
    // The recount clears the filters and rebuilds the rows; OdswiezAll then repaints every cell
    // with the new figures.
    przelicz_zestawienie();
    CellEdi1->OdswiezAll();
}

std::string Tffinwentzestawienie::dane_do_excela() {
    // Every line, the header's too, ends with a TAB and a CR alone.
    std::string t = cp(Caption()) + "\t\r";
    // Headers are taken from CellEdi1TopInfo by grid position, so the columns appear in the order
    // the grid shows them.
    for (int p = 0; p < liczba_kolumn; ++p) {
        TTekstOczka h;
        CellEdi1TopInfo(CellEdi1, p, h);
        t += cp(h.daj_tekst(0)) + "\t";
    }
    t += "\r";
    // y runs up to ile_wierszy inclusive, so the total row is exported too. Each cell comes from
    // CellEdi1Oczko and therefore carries the same text the grid draws.
    for (int y = 0; y <= ile_wierszy(); ++y) {
        for (int x = 0; x < liczba_kolumn; ++x) {
            TTekstOczka c;
            CellEdi1Oczko(CellEdi1, x, y, c);
            t += cp(c.daj_tekst(0)) + "\t";
        }
        t += "\r";
    }
    return t;
}

void Tffinwentzestawienie::SpeedButton7Click(TObject*) {
    // The text built with cp is placed on the clipboard as Windows-1250 text.
    Clipboard()->SetAsText1250(dane_do_excela());
}
