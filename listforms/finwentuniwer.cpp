// Tffinwentuniwer: the form, the header events with the sort marker, the commands, the
// keys and the window state block. The list building is in finwentuniwer_lista.cpp.
#include "listforms/finwentuniwer.h"

#include "components/RysunekOczka.h"
#include "listforms/finwentfiltr.h"
#include "listforms/finwentpytanie.h"
#include "listforms/stan_okna.h"
#include "model/aplikacja.h"
#include "model/dlugosci_tekstow.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"

namespace {

// A flat 28 x 28 speed button with its hint and its action's picture.
TSpeedButton* przycisk(TControl* rodzic, int lewo, const char* podpowiedz, TToolIcon obraz) {
    // Every panel button sits 6 pixels from the top of its parent.
    auto* b = new TSpeedButton(rodzic);
    b->SetBounds(lewo, 6, 28, 28);
    b->SetFlat(true);
    b->SetHint(QString::fromUtf8(podpowiedz));
    b->SetToolIcon(obraz);
    return b;
}

// A square with side bok, also 6 pixels from the top, drawn with the given fill and pen colours.
TShape* kwadrat(TControl* rodzic, int lewo, int bok, TColor wypelnienie, TColor pioro) {
    auto* s = new TShape(rodzic);
    s->SetBounds(lewo, 6, bok, bok);
    s->Brush()->SetColor(wypelnienie);
    s->Pen()->SetColor(pioro);
    return s;
}

} // namespace

Tffinwentuniwer::Tffinwentuniwer(TControl* owner) : TForm(owner) {
    SetCaption("Forma uniwersalna");
    SetClientWidth(660);
    SetClientHeight(275);
    SetKeyPreview(true);

    // A 41-pixel title panel carries the tool buttons and the colour legend.
    Panel1 = panel_tytulu(this, 41);

    SpeedButton1 = przycisk(Panel1, 5, "Dodaj", TToolIcon::Add);
    SpeedButton2 = przycisk(Panel1, 40, "Skasuj", TToolIcon::Delete);
    // Shape1 starts in the panel's own colour, so it is invisible; pokaz_filtr paints it red while
    // a filter is active. It lies behind SpeedButton3 (left 80 against 75, 28 wide).
    Shape1 = kwadrat(Panel1, 80, 28, Panel1->Color(), Panel1->Color());
    SpeedButton3 = przycisk(Panel1, 75, "Szukaj, filtruj, ukryj, ...", TToolIcon::Search);
    SpeedButton6 = przycisk(Panel1, 114, "Karta przedmiotu", TToolIcon::Card);
    Shape2 = kwadrat(Panel1, 154, 28, 0xFFD5AA, 0xEC7600);
    SpeedButton4 = przycisk(Panel1, 190, "Drukuj", TToolIcon::Print);
    SpeedButton5 = przycisk(Panel1, 222, "Koniec", TToolIcon::Close);
    // The colour legend leaves room on its right for the panel's caption, right-aligned:
    // the row count of a full list ("50000 ") stands whole beside it, not under it.
    Shape3 = kwadrat(Panel1, 560, 20, 0xFFD5AA, 0xEC7600);
    Shape4 = kwadrat(Panel1, 570, 20, 0xB3B3FF, 0x0000CC);
    Shape5 = kwadrat(Panel1, 580, 20, 0xAEFFAE, 0x00BB00);
    // Keeps the search button on top of Shape1 so that the button stays clickable.
    SpeedButton3->BringToFront();

    CellEdi1 = new TCellEdi(this);
    CellEdi1->SetAlign(alClient);
    CellEdi1->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect |
                         goRowSizing | goColSizing);
    CellEdi1->SetOczkoKolor(clAqua);
    TFont siatka = *CellEdi1->Font();
    siatka.SetName("Arial");
    siatka.SetPixelHeight(11);
    CellEdi1->SetFont(siatka);
    // The header uses the same face as the cells, and the cursor text is the same face in white.
    CellEdi1->SetFontInfo(siatka);
    siatka.SetColor(clWhite);
    CellEdi1->SetFontKursor(siatka);
    CellEdi1->SetIly(1);
    CellEdi1->SetSzerInfo(20);
    CellEdi1->SetWysInfo(28);
    CellEdi1->SetDefaultSzerIo(80);
    CellEdi1->SetDefaultWysIo(28);

    ColorDialog1 = new TColorDialog(this);

    CellEdi1->OnTopInfo = [this](TCellEdi* s, int poz, TTekstOczka& t) { CellEdi1TopInfo(s, poz, t); };
    CellEdi1->OnGrafOczko = [this](TCellEdi* s, int x, int y, int x0, int y0) {
        CellEdi1GrafOczko(s, x, y, x0, y0);
    };
    CellEdi1->OnOczkoToClipboard = [this](TCellEdi* s, int x, int y, std::string& txt, rtl::Stream* schowek) {
        CellEdi1OczkoToClipboard(s, x, y, txt, schowek);
    };
    CellEdi1->OnLeftTopAkcja = [this](TCellEdi* s, int b, TShiftState sh) { CellEdi1LeftTopAkcja(s, b, sh); };
    CellEdi1->OnTopInfoAkcja = [this](TCellEdi* s, int poz, int b, TShiftState sh) {
        CellEdi1TopInfoAkcja(s, poz, b, sh);
    };
    CellEdi1->OnOczko = [this](TCellEdi* s, int x, int y, TTekstOczka& t) { CellEdi1Oczko(s, x, y, t); };
    // Windows with cursor handling of their own call karta_za_kursorem from it.
    CellEdi1->OnZmianaKomorki = [this](TCellEdi* s, int, int oldy) {
        // Only a change of row reloads the card; moving within the same row leaves it as it is.
        if (s->Kury() != oldy) karta_za_kursorem();
    };

    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
    OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

Tffinwentuniwer::~Tffinwentuniwer() = default;

// ---- contract defaults ------------------------------------------------------------------

std::int32_t Tffinwentuniwer::dodaj_rekord(std::int32_t) {
    // The base list adds nothing: -1 means no record was created.
    return -1;
}
bool Tffinwentuniwer::usun_rekord(std::int32_t) {
    // The base list reports every delete as successful.
    return true;
}

bool Tffinwentuniwer::podaj_wiersz(std::int32_t, bool& ukryty) {
    // The base list reports no row and marks it not hidden.
    ukryty = false;
    return false;
}

void Tffinwentuniwer::CellEdi1Oczko(TCellEdi*, int, int, TTekstOczka&) {}

// ---- header events ----------------------------------------------------------------------

void Tffinwentuniwer::CellEdi1TopInfo(TCellEdi*, int poz, TTekstOczka& Ato) {
    // Positions outside the shown columns leave the grid's header text untouched.
    if (poz < 0 || poz >= ile_kolumn()) return;
    const TOpcje* o = aplikacja().opcje;
    const int t = TOpcje::numer_tabeli(rodzaj_listy);
    const int id = kolumna(poz);
    if (!o || t < 0 || id < 0 || id >= static_cast<int>(o->kolumny[static_cast<std::size_t>(t)].size())) {
        Ato.ustaw_tekst(0, "???");
        return;
    }
    const TOpcja& opcja = o->kolumny[static_cast<std::size_t>(t)][static_cast<std::size_t>(id)];
    Ato.ustaw_tekst(0, qs(opcja.zawin_naglowek()));
    Ato.ustaw_kolor(opcja.kolor);
}

void Tffinwentuniwer::CellEdi1GrafOczko(TCellEdi* Sender, int x, int y, int x0, int y0) {
    // Only the header row (y == -1) of the currently sorted column gets the marker.
    if (y != -1 || x < 0 || x >= ile_kolumn() || kolumna(x) != kolumna_sortu) return;
    // Centred at the bottom of the header cell; pointing down ascending, up descending.
    TRysunekOczka r;
    r.plotno = Sender->Canvas();
    r.lewo = x0;
    r.gora = y0;
    r.szer = Sender->GetSzerIo(x);
    r.wys = Sender->WysInfo();
    // A red marker shows that sorting is locked and header clicks will not re-sort.
    r.rysuj_trojkat(1, 2, malejaco, sortowanie_zablokowane ? clRed : clBlack);
}

void Tffinwentuniwer::CellEdi1OczkoToClipboard(TCellEdi* Sender, int x, int y, std::string& txt,
                                               rtl::Stream*) {
    TTekstOczka t;
    // The clipboard gets whatever CellEdi1Oczko fills into the first text slot of that cell,
    // converted to 8-bit text; the stream argument is not used.
    CellEdi1Oczko(Sender, x, y, t);
    txt = cp(t.daj_tekst(0));
}

void Tffinwentuniwer::CellEdi1LeftTopAkcja(TCellEdi*, int, TShiftState) {
    // The register is marked changed only when the appearance dialog reports a change.
    if (haki.pokaz_wyglad(CellEdi1, true, true, false, false)) oznacz_zmiane_rejestru();
}

void Tffinwentuniwer::CellEdi1TopInfoAkcja(TCellEdi*, int poz, int Button, TShiftState) {
    // Only mouse button 1 re-sorts. Clicking the sorted column flips the direction; clicking
    // another column sorts by it and keeps the current direction.
    if (sortowanie_zablokowane || poz < 0 || poz >= ile_kolumn() || Button != 1) return;
    if (kolumna(poz) == kolumna_sortu)
        malejaco = !malejaco;
    else
        kolumna_sortu = kolumna(poz);
    // The rebuild flag is passed on as it currently stands.
    odswiez_liste(do_przebudowy, true, true);
}

// ---- commands ----------------------------------------------------------------------------

void Tffinwentuniwer::SpeedButton1Click(TObject*) {
    if (!tylko_odczyt) {
        // -1 asks for a blank record; a negative result means nothing was added.
        const std::int32_t r = dodaj_rekord(-1);
        if (r >= 0) {
            // The new row goes directly under the cursor row.
            wstaw_wiersz(CellEdi1->Kury() + 1, r);
            odswiez_liste(false, false, true);
        }
    }
    // Focus returns to the grid even when nothing was added or the list is read-only.
    CellEdi1->SetFocus();
}

void Tffinwentuniwer::dodaj_wiele(TObject*) {
    if (!tylko_odczyt && haki.zapytaj_ile) {
        bool kopiuj = false;
        // The hook returns the count and sets kopiuj to request copies of the cursor row's record.
        const int ile = haki.zapytaj_ile(kopiuj);
        if (ile > 0) {
            const int kury = CellEdi1->Kury();
            // The cursor row keeps the source record: every new row goes below it.
            const bool ze_zrodla = kopiuj && kury < ile_wierszy();
            for (int i = 0; i < ile; ++i) {
                // Adding stops at the first failure; the rows already inserted stay in place.
                const std::int32_t r = dodaj_rekord(ze_zrodla ? wiersz(kury) : -1);
                if (r < 0) break;
                // Each insert goes to kury + 1 and pushes the earlier ones down, so the order
                // comes out reversed. Adding r1, r2, r3 gives r3 at kury+1, r2 at kury+2 and r1 at
                // kury+3.
                wstaw_wiersz(kury + 1, r);
                // Past the first 50,000 records no list can show what is added.
                if (r >= maks_rekordow_listy - 1) break;
            }
            odswiez_liste(false, false, true);
        }
    }
    CellEdi1->SetFocus();
}

void Tffinwentuniwer::SpeedButton2Click(TObject*) {
    if (!tylko_odczyt && potwierdz(rtl::pl("Rzeczywiście usunąć?"))) {
        const int kury = CellEdi1->Kury();
        // A shown card follows the cursor: deleting its item closes it, and it comes back
        // with the item that the deletion brought under the cursor.
        const bool karta = haki.karta_pokazana && haki.karta_pokazana();
        // The bound check covers an empty list or a cursor past the last row. The grid row is
        // removed only when the record's deletion succeeded.
        if (kury < ile_wierszy() && usun_rekord(wiersz(kury))) {
            usun_wiersz(kury);
            odswiez_liste(false, false, true);
            // Opens the card for the row that is now under the cursor.
            if (karta) karta_za_kursorem(true);
        }
    }
    CellEdi1->SetFocus();
}

bool Tffinwentuniwer::kolumna_widoku(int rodzaj, std::int32_t i, std::int32_t& id) {
    const TOpcje* o = aplikacja().opcje;
    // Returns false when there are no options or i is past the visible columns; id is then left
    // unchanged.
    if (!o || i >= o->liczba_widocznych(rodzaj)) return false;
    id = o->widoczny(rodzaj, i);
    return true;
}

bool Tffinwentuniwer::filtruj(int rodzaj, std::string* teksty, TFiltrParser* parsery) {
    Tffinwentfiltr* f = filtr_list();
    // The final true makes every Zastosuj in the dialog re-sort the list.
    return f && f->pokaz(rodzaj, teksty, parsery, this, true);
}

bool Tffinwentuniwer::potwierdz(const std::string& pytanie) {
    // A hook, when set, decides first; the global dialog is used only without one.
    if (haki.pytaj) return haki.pytaj(pytanie);
    if (ffinwentpytanie) return ffinwentpytanie->pytaj(pytanie);
    return false; // nobody to ask: nothing is confirmed
}

bool Tffinwentuniwer::utnij_tekst_okienka(std::string& tekst, std::size_t najdluzszy) {
    // utnij_do_zachowanego returns true only when it shortened the text; the warning then states
    // the limit through %1.
    if (!utnij_do_zachowanego(tekst, najdluzszy)) return false;
    Application()->MessageBox(QString::fromUtf8("Tekst był dłuższy, niż to pole przechowuje (najwyżej %1 "
                                                "znaków). Zachowano jego początek.")
                                  .arg(najdluzszy),
                              Caption(), MB_OK | MB_ICONWARNING);
    return true;
}

void Tffinwentuniwer::SpeedButton3Click(TObject*) {
    // The list is refreshed only when szukaj reports a change.
    if (szukaj()) odswiez_liste(true, true, true);
}

void Tffinwentuniwer::SpeedButton6Click(TObject*) {
    const int kury = CellEdi1->Kury();
    // Opens the card of the record under the cursor, when there is a row there and a card hook.
    if (kury < ile_wierszy() && haki.pokaz_karte) haki.pokaz_karte(wiersz(kury));
}

void Tffinwentuniwer::karta_za_kursorem(bool otworz) {
    const int kury = CellEdi1->Kury();
    // otworz picks between opening and refreshing. Nothing happens without that hook, with the
    // card button hidden, or for a list kind that is not an item list.
    const auto& karta = otworz ? haki.pokaz_karte : haki.odswiez_karte;
    if (!karta || !SpeedButton6->Visible() || !lista_pozycji(rodzaj_listy)) return;
    if (kury >= 0 && kury < ile_wierszy()) karta(wiersz(kury));
}

TSpeedButton* Tffinwentuniwer::przycisk_panelu(int lewo, const char* podpowiedz, TToolIcon obraz) {
    return przycisk(Panel1, lewo, podpowiedz, obraz);
}

TCheckBox* Tffinwentuniwer::pole_bez_zmian(int lewo) {
    auto* c = new TCheckBox(Panel1);
    c->SetBounds(lewo, 19, 74, 17);
    c->SetCaption("Bez zmian");
    c->SetHint("Zablokuj zmiany w bazie danych");
    c->Font()->SetName("MS Sans Serif");
    c->Font()->SetPixelHeight(11);
    c->Font()->SetStyle(0);
    c->Font()->SetColor(clMaroon);
    // The box starts checked, so changes start out locked.
    c->SetChecked(true);
    return c;
}

void Tffinwentuniwer::SpeedButton4Click(TObject*) {
    // The print hook returns the title, which is kept and offered again on the next print.
    tytul_wydruku = haki.drukuj_siatke(CellEdi1, tytul_wydruku);
    CellEdi1->SetFocus();
}

void Tffinwentuniwer::SpeedButton5Click(TObject*) {
    Close();
}

bool Tffinwentuniwer::zapisz_rejestr() {
    // A read-only list never saves; the hook is not even called.
    return !tylko_odczyt && haki.zapisz_rejestr();
}

// ---- the tool panel -------------------------------------------------------------------------

void Tffinwentuniwer::pokaz_filtr(bool aktywny) {
    filtr_pokazany_ = aktywny;
    // The square is red while a filter is active; otherwise it blends into the panel.
    Shape1->SetBrushColor(aktywny ? clRed : Panel1->Color());
    Shape1->SetPenColor(Panel1->Color());
}

void Tffinwentuniwer::ustaw_kolor_panelu(TColor kolor) {
    Panel1->SetColor(kolor);
    // Re-applying the marker lets an inactive Shape1 take on the new panel colour.
    pokaz_filtr(filtr_pokazany_);
    Panel1->Invalidate();
}

// ---- keys -------------------------------------------------------------------------------

void Tffinwentuniwer::FormKeyPress(TObject*, char& Key) {
    if (Key == 27) {
        Key = 0;
        Close();
    }
}

void Tffinwentuniwer::FormKeyDown(TObject*, WORD& Key, TShiftState Shift) {
    if (Key == VK_INSERT) {
        // Insert adds a row only while the add button is shown and enabled; Shift+Insert is passed
        // on to the focused control.
        if (SpeedButton1->Visible() && SpeedButton1->Enabled() && !(Shift & ssShift)) {
            Key = 0;
            SpeedButton1Click(this);
        }
        return;
    }
    if (Key == 'F' && (Shift & ssCtrl)) {
        // Ctrl+F searches only while the search button is shown and enabled; otherwise the key
        // passes on.
        if (SpeedButton3->Visible() && SpeedButton3->Enabled()) {
            Key = 0;
            SpeedButton3Click(this);
        }
        return;
    }
    if (Key == 'S' && (Shift & ssCtrl) && !tylko_odczyt) {
        Key = 0;
        // Ctrl+S saves; the result of the save is not checked here.
        zapisz_rejestr();
    }
}

// ---- window state block -------------------------------------------------------------------

void Tffinwentuniwer::odczytaj_stan(rtl::Stream& s) {
    // stan_okna reads and writes the window and grid layout together; the read must match the
    // write.
    stan_okna::odczytaj(s, *this, *CellEdi1);
}
void Tffinwentuniwer::zapisz_stan(rtl::Stream& s) {
    stan_okna::zapisz(s, *this, *CellEdi1);
}

TObslugaBloku Tffinwentuniwer::obsluga_bloku() {
    // The block handler is bound to this window and its grid.
    return stan_okna::obsluga(*this, *CellEdi1);
}
