/*
 * Edits one dictionary at a time in the grid of the shared list window. edytuj_slownik picks the
 * dictionary by list kind, counts its usage, builds the list and shows it modally. The base then
 * drives the list through the overridden hooks: przed_odswiezeniem prepares the filters,
 * podaj_wiersz hides rows that fail them, CellEdi1Oczko and tekst_slowa fill the cells, and
 * po_odswiezeniu updates the row count and the filter mark. Text reaches an entry either from the
 * mini editor (CellEdi1AkcjaEdit) or from the floating window (zapisz_tekst); both write brzmienie
 * and mark the register changed. The state they share is slownik, rodzaj_listy and the filters,
 * set by edytuj_slownik before anything is shown.
 */
#include "register/finwentstringedit.h"

#include "components/RysunekOczka.h"
#include "listforms/finwentfiltr.h"
#include "listforms/finwentmikrookienko.h"
#include "model/aplikacja.h"
#include "model/dlugosci_tekstow.h"
#include "model/liczba.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "model/slowniki.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/icons.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"
#include "register/okna.h"

#include <algorithm>

// The single instance, created with the other windows; the destructor clears it.
Tffinwentstringedit* ffinwentstringedit = nullptr;

namespace {

// The window's caption by dictionary code (UTF-8); the file keys come from the dictionaries.
const char* const podpisy[liczba_slownikow] = {
    " Rodzaje",
    " Klucze",
    " Jednostki miary",
    " Placówki użytkujące",
    " Lokalizacje",
    " Odpowiedzialni materialnie",
    " Formy nabycia",
    " Powody likwidacji",
    " Działy",
    " Typy amortyzacji",
    " Okresy amortyzacji",
};

} // namespace

Tffinwentstringedit::Tffinwentstringedit(TControl* owner) : Tffinwentuniwer(owner) {
    Name = "ffinwentstringedit";
    SetCaption("Dane uzupełniające");
    SetHelpContext(130);
    SetClientWidth(560);
    SetClientHeight(360);

    // Entries are never added here: they come from the choice dialog, pasting, imports and
    // merging another register.
    SpeedButton1->SetVisible(false);
    // With these two hidden, the remaining buttons are moved left to close the gaps; the two new
    // buttons sit at 75 and 105.
    SpeedButton6->SetVisible(false);
    SpeedButton2->SetLeft(5);
    SpeedButton3->SetLeft(40);
    Shape1->SetLeft(45);
    SpeedButton8 = przycisk_panelu(75, "Eksportuj dane", TToolIcon::ExportList);
    SpeedButton9 = przycisk_panelu(105, "Importuj dane", TToolIcon::ImportList);
    Shape2->SetLeft(140);
    Shape2->SetHint("Kolor");
    SpeedButton4->SetLeft(175);
    SpeedButton5->SetLeft(205);
    SpeedButton3->BringToFront();
    Shape3->SetVisible(false);
    Shape4->SetVisible(false);
    Shape5->SetVisible(false);
    Label1 = new TLabel(Panel1);
    Label1->SetCaption("F2 - edytorek brzmienia danej uzupełniającej.");
    Label1->SetBounds(245, 14, 250, 15);
    Label1->SetTransparent(true);
    Label1->Font()->SetStyle(0);
    Label1->Font()->SetPixelHeight(11);
    Label1->Font()->SetColor(clNavy);

    // Four grid columns, the first, at 200, being the wide text column and the other three 50
    // each.
    CellEdi1->SetSzerInfo(40);
    CellEdi1->SetDefaultWysIo(14);
    CellEdi1->SetIlx(4);
    const int szerokosci[4] = {200, 50, 50, 50};
    for (int i = 0; i < 4; ++i)
        CellEdi1->SetSzerIo(i, szerokosci[i]);

    // Each handler is a lambda that captures this, valid for as long as the form lives.
    SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
    SpeedButton9->OnClick = [this](TObject* s) { SpeedButton9Click(s); };
    Shape2->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        Shape2MouseDown(s, b, sh, x, y);
    };
    CellEdi1->OnAkcjaEdit = [this](TCellEdi* s, int x, int y, WORD& k, int b) {
        CellEdi1AkcjaEdit(s, x, y, k, b);
    };
    CellEdi1->OnZmianaKomorki = [this](TCellEdi* s, int x, int y) { CellEdi1ZmianaKomorki(s, x, y); };
    OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

Tffinwentstringedit::~Tffinwentstringedit() {
    // Cleared only while it still points here, so deleting some other instance leaves the pointer
    // alone.
    if (ffinwentstringedit == this) ffinwentstringedit = nullptr;
}

bool Tffinwentstringedit::zablokowany() const {
    // With no dictionary chosen the editor counts as locked, so every editing path refuses.
    return !slownik || slownik->zablokowany;
}

void Tffinwentstringedit::licz_statystyke() {
    // Skipped when the program has no general data.
    if (TOgolne* o = aplikacja().ogolne) o->licz_statystyke(rodzaj_listy, true, true, true, true);
}

void Tffinwentstringedit::edytuj_slownik(int rodzaj) {
    // The code is the kind's offset from tab_slownik: a kind one past it gives code 1 and the
    // caption " Klucze". Out-of-range kinds and absent dictionaries return at once, keeping the
    // previous state and showing nothing.
    const int kod = rodzaj - tab_slownik;
    if (kod < 0 || kod >= liczba_slownikow || !aplikacja().slowniki[kod]) return;
    // The state is set before counting and refreshing, because both read rodzaj_listy and slownik.
    rodzaj_listy = rodzaj;
    slownik = aplikacja().slowniki[kod];
    SetCaption(QString::fromUtf8(podpisy[kod]));
    nazwa_pliku = rdzen_pliku_slownika(kod);
    mikrookienko = ffinwentmikrookienko;
    licz_statystyke();
    odswiez_liste(true, true, true);
    ShowModal();
}

// ---- the list contract ------------------------------------------------------------------

void Tffinwentstringedit::przed_odswiezeniem() {
    const TOpcje* o = aplikacja().opcje;
    // The colour swatch is useful only when entries carry their own colours.
    Shape2->SetVisible(o && o->swoje_kolory);
    // Each compound query is parsed once here, not again for every row.
    if (o && o->pytania_zlozone)
        for (std::size_t i = 0; i < filtry.size(); ++i)
            parsery[i] = TFiltrParser(filtry[i]);
}

void Tffinwentstringedit::po_odswiezeniu() {
    odswiez_mikrookienko();
    // Shows the number of rows left after filtering.
    Panel1->SetCaption(QString::number(ile_wierszy()) + " ");
    const bool filtr =
        std::any_of(filtry.begin(), filtry.end(), [](const std::string& f) { return !f.empty(); });
    pokaz_filtr(filtr);
}

bool Tffinwentstringedit::usun_rekord(std::int32_t rekord) {
    // Locked dictionaries and indexes outside the entries are refused before the dictionary is
    // touched.
    if (zablokowany() || rekord < 0 || rekord >= slownik->rozmiar()) return false;
    if (!slownik->usun(rekord)) return false;
    if (TPozycje* p = aplikacja().pozycje)
        p->po_usunieciu_wpisu(rodzaj_listy - tab_slownik, static_cast<unsigned short>(rekord));
    return true;
}

bool Tffinwentstringedit::szukaj() {
    Tffinwentfiltr* f = filtr_list();
    // The filter dialog gets pointers to filtry and parsery and edits them in place; without the
    // dialog the search reports false.
    return f && f->pokaz(rodzaj_listy, filtry.data(), parsery.data(), this, true);
}

bool Tffinwentstringedit::podaj_kolumne(std::int32_t i, std::int32_t& id) {
    // Column ids equal their positions 0 to 3.
    if (i < 0 || i >= liczba_filtrow) return false;
    id = i;
    return true;
}

// Returns true for each existing entry and reports filtering through ukryty; false only past the
// end of the dictionary.
bool Tffinwentstringedit::podaj_wiersz(std::int32_t i, bool& ukryty) {
    ukryty = false;
    if (!slownik || i < 0 || i >= slownik->rozmiar()) return false;
    const TOpcje* o = aplikacja().opcje;
    const bool zlozone = o && o->pytania_zlozone;
    const int tryb = tryb_szukania();
    const TStrItem& w = slownik->wpisy[std::size_t(i)];
    // Filters combine as AND: the row is hidden at the first non-empty filter that fails. With
    // filters {"ab", "", "", ""} only column 0 is tested.
    for (int k = 0; k < liczba_filtrow; ++k) {
        const std::string& filtr = filtry[std::size_t(k)];
        if (filtr.empty()) continue; // an empty filter matches every cell
        const std::string tekst = w.tekst(k);
        // Compound mode uses the parsers built in przed_odswiezeniem; otherwise the raw filter
        // text is matched.
        const bool pasuje = zlozone ? TOgolne::spelnia_zapytanie(tekst, parsery[std::size_t(k)], tryb)
                                    : TOgolne::pasuje(tekst, filtr, tryb);
        if (!pasuje) {
            ukryty = true;
            return true;
        }
    }
    return true;
}

void Tffinwentstringedit::CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& Ato) {
    const int w = wpis_wiersza(y);
    // Cells outside the columns or the shown rows get dots instead of text.
    if (x < 0 || x >= ile_kolumn() || w < 0) {
        wpisz_kropki(Ato, 0);
        return;
    }
    tekst_slowa(kolumna(x), w, Ato);
}

void Tffinwentstringedit::tekst_slowa(int kolumna_, int wpis, TTekstOczka& cell) const {
    if (!slownik || wpis < 0 || wpis >= slownik->rozmiar()) return;
    const TStrItem& w = slownik->wpisy[std::size_t(wpis)];
    cell.ustaw_tekst(0, qs(w.tekst(kolumna_)));
    const TOpcje* o = aplikacja().opcje;
    // The colour is applied only with own colours on, matching the swatch's visibility.
    if (o && o->swoje_kolory) cell.ustaw_kolor(w.kolor);
}

// Maps a shown row through the base's row order to an entry index; -1 when the row or its entry
// does not exist.
int Tffinwentstringedit::wpis_wiersza(int y) const {
    if (!slownik || y < 0 || y >= ile_wierszy()) return -1;
    const int w = wiersz(y);
    return w >= 0 && w < slownik->rozmiar() ? w : -1;
}

int Tffinwentstringedit::wpis_w_kolumnie_tekstu() const {
    const int x = CellEdi1->GetKurx();
    // Only column id 0 holds the editable text; the other columns give -1.
    if (x < 0 || x >= ile_kolumn() || kolumna(x) != 0) return -1;
    return wpis_wiersza(CellEdi1->GetKury());
}

bool Tffinwentstringedit::moze_edytowac() {
    return !zablokowany() && wpis_w_kolumnie_tekstu() >= 0;
}

// Unlike editing, reading works in any column, so the floating window can show statistics cells
// too.
std::string Tffinwentstringedit::tekst_biezacy() {
    const int x = CellEdi1->GetKurx();
    const int w = wpis_wiersza(CellEdi1->GetKury());
    if (x < 0 || x >= ile_kolumn() || w < 0) return {};
    return slownik->wpisy[std::size_t(w)].tekst(kolumna(x));
}

bool Tffinwentstringedit::zapisz_tekst(std::string& tekst) {
    if (zablokowany()) return false;
    const int w = wpis_w_kolumnie_tekstu();
    if (w < 0) return false;
    // An entry is one line: a line break (CR LF, CR or LF) would split it in two in an
    // exchange file, and becomes one blank. It is taken up to the length typing takes.
    std::string jedna_linia;
    // "a\r\nb" becomes "a b": the CR before an LF is dropped and the LF turns into a blank.
    // "a\n\nb" becomes "a  b" with two blanks.
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') continue;
        jedna_linia += c == '\r' || c == '\n' ? ' ' : c;
    }
    utnij_tekst_okienka(jedna_linia, najdluzszy_wpis_edytora);
    std::string& brzmienie = slownik->wpisy[std::size_t(w)].brzmienie;
    // The register is marked changed, and the cell redrawn, only when the stored text really
    // differs.
    if (brzmienie != jedna_linia) {
        brzmienie = jedna_linia;
        oznacz_zmiane_rejestru();
        CellEdi1->OdswiezCell(CellEdi1->GetKurx(), CellEdi1->GetKury());
    }
    // False means the caller's text was stored unaltered, even when that stored text is new.
    if (jedna_linia == tekst) return false;
    // The floating window shows the entry as it was stored.
    tekst = jedna_linia;
    return true;
}

// ---- handlers ---------------------------------------------------------------------------

void Tffinwentstringedit::CellEdi1AkcjaEdit(TCellEdi* Sender, int x, int y, WORD& Key, int) {
    // A zero key has already been used elsewhere, so nothing is done.
    if (zablokowany() || Key == 0) return;
    const int w = wpis_wiersza(y);
    // Only the text column of an existing row opens the mini editor.
    if (w < 0 || x < 0 || x >= ile_kolumn() || kolumna(x) != 0) return;
    TMiniEdi* edytor = aplikacja().miniedi;
    if (!edytor) return;
    std::string tekst = slownik->wpisy[std::size_t(w)].brzmienie;
    int klawisz = Key;
    if (edytor->edytuj_tekst(tekst, klawisz, int(najdluzszy_wpis_edytora), false)) {
        // The editor may change the key, and it is handed back so the grid sees the key the editor
        // left. On a true result the text is stored and the register marked changed without
        // comparing the old text.
        Key = WORD(klawisz);
        slownik->wpisy[std::size_t(w)].brzmienie = tekst;
        Sender->OdswiezCell(x, y);
        odswiez_mikrookienko();
        oznacz_zmiane_rejestru();
    }
}

void Tffinwentstringedit::CellEdi1ZmianaKomorki(TCellEdi* Sender, int, int) {
    // Keeps the floating window and the swatch on the entry under the cursor.
    odswiez_mikrookienko();
    const int w = wpis_wiersza(Sender->GetKury());
    if (w >= 0) Shape2->SetBrushColor(slownik->wpisy[std::size_t(w)].kolor);
}

void Tffinwentstringedit::Shape2MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    const int w = wpis_wiersza(CellEdi1->GetKury());
    if (w >= 0) {
        ColorDialog1->Color = slownik->wpisy[std::size_t(w)].kolor;
        if (ColorDialog1->Execute()) {
            bool zmieniono = false;
            // The chosen colour goes to the entry of every selected row, not only the cursor row.
            CellEdi1->ini_sel_iterator(2);
            int sx = 0, sy = 0;
            while (CellEdi1->sel_iterator(sx, sy)) {
                const int ws = wpis_wiersza(sy);
                if (ws < 0) continue;
                std::uint32_t& kolor = slownik->wpisy[std::size_t(ws)].kolor;
                if (kolor != ColorDialog1->Color) {
                    kolor = ColorDialog1->Color;
                    zmieniono = true;
                }
                CellEdi1->OdswiezRow(sy);
            }
            // The colours are saved with the dictionary: a change must not be lost at close.
            if (zmieniono) oznacz_zmiane_rejestru();
            // The swatch takes the chosen colour even when no entry changed.
            Shape2->SetBrushColor(ColorDialog1->Color);
        }
    }
    // Focus returns to the grid whether or not a colour was chosen.
    CellEdi1->SetFocus();
}

void Tffinwentstringedit::SpeedButton8Click(TObject*) {
    // Export only reads the dictionary, so it is allowed for locked dictionaries too.
    if (slownik && ffinwentlosa) ffinwentlosa->eksportuj_slownik(nazwa_pliku, *slownik);
    CellEdi1->SetFocus();
}

void Tffinwentstringedit::SpeedButton9Click(TObject*) {
    if (zablokowany() || !ffinwentlosa) return;
    ffinwentlosa->importuj_slownik(nazwa_pliku, *slownik);
    // Marked changed without checking what the import did; statistics are recounted and the list
    // rebuilt because entries may have been added or altered.
    oznacz_zmiane_rejestru();
    licz_statystyke();
    odswiez_liste(true, true, true);
    CellEdi1->SetFocus();
}

void Tffinwentstringedit::odswiez_mikrookienko() {
    if (mikrookienko) mikrookienko->odswiez(this);
}

void Tffinwentstringedit::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    // The base's Insert, Ctrl+F and Ctrl+S are not part of this window.
    if (Key != VK_F2 || !mikrookienko) return;
    // Zeroing the key keeps F2 from reaching any other handler.
    Key = 0;
    if (mikrookienko->Visible()) {
        mikrookienko->Hide();
    } else {
        mikrookienko->Show();
        // Refreshed after Show so the window opens on the current cell.
        mikrookienko->odswiez(this);
    }
}

void Tffinwentstringedit::FormClose(TObject*, TCloseAction&) {
    // Hides the floating window so it does not stay on screen after the modal editor closes.
    if (mikrookienko && mikrookienko->Visible()) mikrookienko->Hide();
}
