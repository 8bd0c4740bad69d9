/*
 * Builds the read-only catalogue list window on top of Tffinwentuniwer and supplies the base's
 * list contract. The constructor rearranges the toolbar, adds the depreciation button and the
 * "Amortyzowane dzisiaj" box, and binds every event. FormCreate makes the shared objects that
 * aplikacja() hands to other code, and FormDestroy withdraws them. The first FormShow reads the
 * catalogue through fquilolosa and rebuilds the list. In each rebuild, przed_odswiezeniem prepares
 * the column filters that podaj_wiersz then applies item by item, together with the due-today mask
 * that CheckBox1Click builds; cursor moves refresh the depreciation button, the card and the
 * floating cell window.
 */
#include "catalog/fquilomain.h"

#include "catalog/quilolosa.h"
#include "components/RysunekOczka.h"
#include "listforms/finwentfiltr.h"
#include "listforms/finwentmikrookienko.h"
#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "model/slowniki.h"
#include "platform/rtl/daty.h"
#include "platform/ui/graphics.h"
#include "platform/ui/stdctrls.h"
#include "reports/finwentamort.h"
#include "reports/finwentkarta.h"

#include <algorithm>

// Cleared by the destructor only while it still points at the window being destroyed.
Tffquilomain* ffquilomain = nullptr;

namespace {
// The attribute whose cell tekst_biezacy turns into a photo in the floating window instead of
// text.
constexpr int atrybut_fotografii = 5;
// Appended to the caption once, on the first showing.
constexpr const char* rok_katalogu = "2025";

// Searched for anew on each call rather than kept, so a closed or destroyed floating window is
// never reached through a stale pointer; nullptr when no such form exists.
Tffinwentmikrookienko* okienko() {
    TApplication* a = Application();
    for (int i = 0; i < a->FormCount(); ++i)
        if (auto* f = dynamic_cast<Tffinwentmikrookienko*>(a->Forms(i))) return f;
    return nullptr;
}
} // namespace

Tffquilomain::Tffquilomain() {
    Name = "ffquilomain";
    rodzaj_listy = tab_katalog;
    tylko_odczyt = true;
    SetCaption(QString::fromUtf8("Katalog zasobów Krezika"));
    SetTop(71);
    SetClientHeight(347);

    SpeedButton1->SetVisible(false);
    SpeedButton2->SetVisible(false);
    Shape2->SetVisible(false);
    // The red filter square frames the filter button from behind while a filter is active.
    SpeedButton3->SetLeft(5);
    Shape1->SetBounds(10, 10, Shape1->Width(), Shape1->Height());
    SpeedButton3->BringToFront();
    SpeedButton6->SetLeft(44);
    // The new button starts disabled; CellEdi1ZmianaKomorki enables it only while the cursor row
    // is a fixed asset.
    SpeedButton7 =
        przycisk_panelu(82, "Formularz amortyzacji bieżącego środka trwałego", TToolIcon::Depreciation);
    SpeedButton7->SetEnabled(false);
    SpeedButton4->SetLeft(122);
    SpeedButton5->SetLeft(161);
    CheckBox1 = new TCheckBox(Panel1);
    CheckBox1->SetBounds(296, 8, 185, 17);
    CheckBox1->SetCaption("Amortyzowane dzisiaj");
    CheckBox1->SetChecked(false);

    CellEdi1->OnZmianaKomorki = [this](TCellEdi* s, int x, int y) { CellEdi1ZmianaKomorki(s, x, y); };
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

Tffquilomain::~Tffquilomain() {
    // FormDestroy withdraws only pointers that still name this window's objects, so a second call
    // after OnDestroy changes nothing.
    FormDestroy(this);
    if (ffquilomain == this) ffquilomain = nullptr;
}

// ---- program-wide objects -----------------------------------------------------------------

void Tffquilomain::FormCreate(TObject*) {
    // The window owns the objects through its unique_ptrs, and aplikacja() only borrows raw
    // pointers to them; FormDestroy must clear those pointers before the objects are freed.
    Aplikacja& a = aplikacja();
    opcje_ = std::make_unique<TOpcje>();
    ogolne_ = std::make_unique<TOgolne>();
    pozycje_ = std::make_unique<TPozycje>();
    a.opcje = opcje_.get();
    a.ogolne = ogolne_.get();
    a.pozycje = pozycje_.get();
    // Empty: the viewer adds no default entries.
    for (int kod = 0; kod < liczba_slownikow; ++kod) {
        slowniki_[static_cast<std::size_t>(kod)] = std::make_unique<TStrItemy>();
        a.slowniki[kod] = slowniki_[static_cast<std::size_t>(kod)].get();
    }
}

// Each shared pointer is cleared only when it still points at this window's object, so an object
// installed by other code is left alone; all pointers are cleared before any reset, so none
// dangles.
void Tffquilomain::FormDestroy(TObject*) {
    Aplikacja& a = aplikacja();
    if (a.opcje == opcje_.get()) a.opcje = nullptr;
    if (a.ogolne == ogolne_.get()) a.ogolne = nullptr;
    if (a.pozycje == pozycje_.get()) a.pozycje = nullptr;
    for (int kod = 0; kod < liczba_slownikow; ++kod)
        if (a.slowniki[kod] == slowniki_[static_cast<std::size_t>(kod)].get()) a.slowniki[kod] = nullptr;
    for (auto& s : slowniki_)
        s.reset();
    pozycje_.reset();
    ogolne_.reset();
    opcje_.reset();
}

// ---- start and closing ----------------------------------------------------------------------

void Tffquilomain::FormShow(TObject*) {
    // Later showings return at once, so the year suffix and the catalogue read happen only once.
    if (pokazane_) return;
    pokazane_ = true;
    SetCaption(Caption() + " " + rok_katalogu);
    otworz_katalog();
    CellEdi1->SetFocus();
}

bool Tffquilomain::otworz_katalog() {
    // A missing loader counts as a failed read.
    katalog_wczytany = fquilolosa && fquilolosa->odczytaj_katalog();
    if (katalog_wczytany) {
        aplikacja().opcje->ustaw_kolejnosc();
        // The layout file is read only after a successful catalogue read; on failure
        // pomin_konfiguracje marks an existing layout file to be kept, so closing does not
        // overwrite it.
        fquilolosa->odczytaj_konfiguracje();
    } else {
        SetCaption("Nie odczytano pliku o nazwie \"Inwentarz.kat\"");
        if (fquilolosa) fquilolosa->pomin_konfiguracje();
    }
    // The list is rebuilt either way; after a failed read the collection is still empty.
    odswiez_liste(true, true, true);
    return katalog_wczytany;
}

void Tffquilomain::FormActivate(TObject*) {
    if (fquilolosa) fquilolosa->pokaz_opis(false, true);
}

void Tffquilomain::FormClose(TObject*, TCloseAction&) {
    // The floating window, the card and the depreciation table are closed before the layout is
    // saved, and only if they are visible; a null global is skipped.
    Tffinwentmikrookienko* m = okienko();
    for (TForm* f :
         {static_cast<TForm*>(m), static_cast<TForm*>(ffinwentkarta), static_cast<TForm*>(ffinwentamort)})
        if (f && f->Visible()) f->Close();
    if (fquilolosa) fquilolosa->zapisz_konfiguracje();
}

// ---- keys and commands ------------------------------------------------------------------------

void Tffquilomain::FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) {
    if (Key == VK_F2) {
        // Zeroing the key keeps the base handler from acting on F2 as well.
        Key = 0;
        if (Tffinwentmikrookienko* m = okienko()) {
            if (m->Visible()) {
                m->Close();
            } else {
                // Refreshed before showing, so the window opens on the current cell rather than on
                // old content.
                m->odswiez(this);
                m->Show();
            }
        }
        CellEdi1->SetFocus();
        return;
    }
    Tffinwentuniwer::FormKeyDown(Sender, Key, Shift);
}

// The mask is rebuilt from scratch on every click; unticking leaves it empty, which turns the
// filter off.
void Tffquilomain::CheckBox1Click(TObject*) {
    maska_do_amortyzacji.clear();
    if (CheckBox1->Checked()) {
        // Only the due items among the rows shown at this moment.
        const TPozycje& p = *aplikacja().pozycje;
        // One zero byte per item. Only items behind rows shown right now can become 1, so the
        // column filters already in force narrow the mask. Example: 10 items, shown rows map to
        // items 2, 5 and 7, and only 5 is due: the mask has 10 bytes with only byte 5 set. If no
        // shown item is due, the mask holds only zeros, and podaj_wiersz hides every item.
        maska_do_amortyzacji.assign(static_cast<std::size_t>(p.rozmiar()), 0);
        const double dzis = rtl::today();
        for (int j = 0; j < ile_wierszy(); ++j) {
            const std::int32_t r = wiersz(j);
            if (r >= 0 && r < p.rozmiar() && p[r].do_amortyzacji(dzis))
                maska_do_amortyzacji[std::size_t(r)] = 1;
        }
    }
    odswiez_liste(true, true, true);
    CellEdi1->SetFocus();
}

std::int32_t Tffquilomain::rekord_kursora() const {
    const TPozycje* p = aplikacja().pozycje;
    // Kury counts shown rows; wiersz maps a shown row to its item index in the collection.
    const int y = CellEdi1->Kury();
    if (!p || y < 0 || y >= ile_wierszy()) return -1;
    const std::int32_t r = wiersz(y);
    return r >= 0 && r < p->rozmiar() ? r : -1;
}

void Tffquilomain::SpeedButton7Click(TObject*) {
    const std::int32_t r = rekord_kursora();
    // The table opens only for a fixed asset, and only when the depreciation form exists.
    if (r >= 0 && (*aplikacja().pozycje)[r].jest_srodkiem_trwalym() && ffinwentamort) ffinwentamort->pokaz(r);
}

void Tffquilomain::CellEdi1ZmianaKomorki(TCellEdi* Sender, int, int oldy) {
    // The floating window follows every cell change, column moves included; the rest runs only
    // when the row changed.
    odswiez_okienko();
    const int y = Sender->Kury();
    if (y == oldy) return;
    const std::int32_t r = rekord_kursora();
    if (r >= 0) {
        SpeedButton7->SetEnabled((*aplikacja().pozycje)[r].jest_srodkiem_trwalym());
        karta_za_kursorem();
    }
    // Both rows are repainted because CellEdi1Oczko lightens whichever row holds the cursor.
    Sender->OdswiezRow(oldy);
    Sender->OdswiezRow(y);
}

void Tffquilomain::odswiez_okienko() {
    if (Tffinwentmikrookienko* m = okienko()) m->odswiez(this);
}

// ---- the list contract --------------------------------------------------------------------------

bool Tffquilomain::filtr_aktywny() const {
    // The mask is non-empty only while the box is ticked, so ticking alone counts as an active
    // filter.
    return !maska_do_amortyzacji.empty() ||
           std::any_of(filtry.begin(), filtry.end(), [](const std::string& f) { return !f.empty(); });
}

void Tffquilomain::przed_odswiezeniem() {
    // The column filters, prepared once for the pass over the items.
    filtry_kolumn_ = filtry_kolumn_listy(*aplikacja().opcje, tab_katalog, filtry.data(), parsery.data(),
                                         liczba_filtrow, tryb_szukania());
}

// The panel caption shows the count of rows now shown. pokaz_filtr uses the same test as
// filtr_aktywny, so the filter marker matches the mask and the filter texts.
void Tffquilomain::po_odswiezeniu() {
    odswiez_okienko();
    Panel1->SetCaption(QString::number(ile_wierszy()) + " ");
    pokaz_filtr(filtr_aktywny());
}

bool Tffquilomain::szukaj() {
    return filtruj(tab_katalog, filtry.data(), parsery.data());
}

bool Tffquilomain::podaj_kolumne(std::int32_t i, std::int32_t& id) {
    return kolumna_widoku(tab_katalog, i, id);
}

// Returns false only for an index outside the collection; otherwise returns true, and ukryty
// decides visibility. The mask is consulted only while the box is ticked, and an item beyond the
// mask's length is hidden. Otherwise the item must pass every prepared column filter; with no
// filters, all_of yields true and the item shows.
bool Tffquilomain::podaj_wiersz(std::int32_t i, bool& ukryty) {
    ukryty = false;
    const TPozycje& p = *aplikacja().pozycje;
    if (i < 0 || i >= p.rozmiar()) return false;
    if (CheckBox1->Checked() && !maska_do_amortyzacji.empty() &&
        (std::size_t(i) >= maska_do_amortyzacji.size() || maska_do_amortyzacji[std::size_t(i)] == 0)) {
        ukryty = true;
        return true;
    }
    ukryty = !std::all_of(filtry_kolumn_.begin(), filtry_kolumn_.end(),
                          [&](const TFiltrKolumny& f) { return f.przepuszcza(p, i); });
    return true;
}

void Tffquilomain::tekst_pozycji(int c, int r, TTekstOczka& Ato) const {
    opisz_pozycje(c, r, Ato);
}

// A cell outside the shown range, or whose row maps past the collection, gets wpisz_kropki instead
// of item text.
void Tffquilomain::CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& Ato) {
    const TPozycje* p = aplikacja().pozycje;
    if (x < 0 || y < 0 || x >= ile_kolumn() || y >= ile_wierszy() || !p || wiersz(y) >= p->rozmiar()) {
        wpisz_kropki(Ato, 0);
        return;
    }
    tekst_pozycji(kolumna(x), wiersz(y), Ato);
    // The first sub-cell's colour, lightened by 50, is applied to all sub-cells of the cursor row.
    if (y == Sender->Kury()) Ato.ustaw_kolor(rozjasnij(Ato.daj_podoczko(0, 0).kolor, 50));
}

// Supplies the floating window's content for the cursor cell; empty outside the shown range.
std::string Tffquilomain::tekst_biezacy() {
    const int x = CellEdi1->Kurx(), y = CellEdi1->Kury();
    Tffinwentmikrookienko* m = okienko();
    if (x < 0 || y < 0 || x >= ile_kolumn() || y >= ile_wierszy()) return {};
    const int c = kolumna(x);
    const std::int32_t r = wiersz(y);
    const TPozycje& p = *aplikacja().pozycje;
    if (r >= p.rozmiar()) return {};
    // A photo is loaded only while the floating window is visible; loading it into the window's
    // bitmap also shows it, and the photo's name is returned as the text.
    if (c == atrybut_fotografii && m && m->Visible()) {
        const std::string& nazwa = p[r].fotografia;
        if (fquilolosa && fquilolosa->wczytaj_zdjecie(*m->Image1->Picture()->Bitmap(), nazwa)) {
            m->pokaz_obraz();
            return nazwa;
        }
        // The memo keeps its visibility: after a photo nothing is shown.
        m->Image1->SetVisible(false);
        return {};
    }
    // Any other column switches the window back to text, and its text is the first sub-cell of the
    // same description the grid paints.
    if (m) m->pokaz_tekst();
    TTekstOczka t;
    tekst_pozycji(c, r, t);
    return cp(t.daj_tekst(0));
}
