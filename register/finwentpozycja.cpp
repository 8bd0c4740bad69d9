/*
 * The main register window lists the items of aplikacja().pozycje in the grid CellEdi1, on top of
 * the base Tffinwentuniwer, whose buttons it moves and whose button handlers its menus reuse. The
 * constructor lays out the toolbar, wires the grid's events, builds both menus and starts locked;
 * polacz_okna later attaches the hooks of other windows, and each menu entry is enabled only once
 * it has a handler. Before each refresh, przed_odswiezeniem prepares the column filters and sizes
 * three row masks to the record count; podaj_wiersz then hides rows by ticked view, mask and
 * filter. The lock switch CheckBox1 disables adding, deleting and depreciation and tints the
 * panel.
 */
#include "register/finwentpozycja.h"

#include "components/RysunekOczka.h"
#include "listforms/finwentfiltr.h"
#include "listforms/finwentmikrookienko.h"
#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentile.h"
#include "register/finwentmain.h"
#include "register/finwentstringedit.h"
#include "register/okna.h"

#include <algorithm>

// Global pointer to the open window; the destructor clears it only when it still points at that
// window.
Tffinwentpozycja* ffinwentpozycja = nullptr;

namespace {

// Panel colour while editing is locked, set at opening and whenever CheckBox1 is ticked.
constexpr TColor kolor_blokady = 0xB09FF4;
const char* const podpowiedz_filtru = "Filtr jest aktywny - dodawanie przedmiotów zabronione ...";

// Makes a flat 28 x 28 toolbar button at the given place on the parent, with a UTF-8 hint; the
// caller sets its picture and handler.
TSpeedButton* przycisk(TControl* rodzic, int lewo, int gora, const char* podpowiedz) {
    auto* b = new TSpeedButton(rodzic);
    b->SetBounds(lewo, gora, 28, 28);
    b->SetFlat(true);
    b->SetHint(QString::fromUtf8(podpowiedz));
    return b;
}

// A byte of a view's mask; a record the mask does not reach is not in the view.
bool w_widoku(const TUCharWektor& maska, int r) {
    // A negative index, an index past the mask's end (for example 5 in a 3-byte mask) and a zero
    // byte all mean "not in the view"; any non-zero byte counts as in it.
    return r >= 0 && std::size_t(r) < maska.rozmiar() && maska[std::size_t(r)] != 0;
}

} // namespace

Tffinwentpozycja::Tffinwentpozycja() {
    Name = "ffinwentpozycja";
    SetCaption("Główna baza danych");
    SetHelpContext(110);
    // tab_baza is the list kind whose visible columns podaj_kolumne and przygotuj_filtry read from
    // the options.
    rodzaj_listy = tab_baza;

    // The base's buttons, moved to this window's places.
    SpeedButton1->SetLeft(5);
    SpeedButton2->SetLeft(35);
    SpeedButton3->SetLeft(67);
    Shape1->SetLeft(72);
    SpeedButton6->SetLeft(103);
    SpeedButton6->SetHint("Karta zasobu");
    SpeedButton4->SetLeft(175);
    SpeedButton5->SetLeft(207);
    // These two buttons are created here rather than taken from the base.
    SpeedButton7 = przycisk(Panel1, 140, 6, "Formularz amortyzacji bieżącego środka trwałego");
    SpeedButton8 = przycisk(Panel1, 359, 7, "Drukuj kody kreskowe dla widocznych zasobów");
    Shape2->SetBounds(330, 6, 28, 28);
    Shape2->SetHint("Kolor zaznaczonych zasobów");
    // A click on the colour shape recolours the selected rows (Shape2MouseDown).
    Shape2->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        Shape2MouseDown(s, b, sh, x, y);
    };
    Shape4->SetLeft(396);
    Shape5->SetLeft(404);
    Shape3->SetLeft(414);
    // Label2 sits over Shape3; po_odswiezeniu shows it only with the scanner option and widens
    // Shape3 to hold it.
    Label2 = new TLabel(Panel1);
    Label2->SetAutoSize(false);
    Label2->SetBounds(417, 7, 109, 16);
    Label2->SetTransparent(true);
    Label2->SetCaption("Skaner aktywny");
    // Shape1 now starts at 72, just right of SpeedButton3's left edge at 67, so the button is
    // raised above the shape.
    SpeedButton3->BringToFront();
    // The base's buttons bring their pictures; these two are this window's own.
    SpeedButton7->SetToolIcon(TToolIcon::Depreciation);
    SpeedButton8->SetToolIcon(TToolIcon::BarcodeLabels);

    // CheckBox1 is the lock switch; CheckBox1Click switches the editing commands off or on.
    CheckBox1 = pole_bez_zmian(248);
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };

    CellEdi1->OnZmianaKomorki = [this](TCellEdi* s, int x, int y) { CellEdi1ZmianaKomorki(s, x, y); };
    CellEdi1->OnAkcjaEdit = [this](TCellEdi* s, int x, int y, WORD& k, int b) {
        CellEdi1AkcjaEdit(s, x, y, k, b);
    };
    CellEdi1->OnMyszWOczkuAkcja = [this](TCellEdi* s, int x, int y, int xm, int ym, int b) {
        CellEdi1MyszWOczkuAkcja(s, x, y, xm, ym, b);
    };
    // A right click that stepped a value down opens no pop-up menu.
    CellEdi1->OnContextPopup = [this](TObject*, TPoint, bool& obsluzone) {
        // Each suppression is used once: the flag goes back to true, so the next right click opens
        // the menu again.
        obsluzone = !pozwol_menu_;
        pozwol_menu_ = true;
    };
    CellEdi1->OnClipboardToOczko = [this](TCellEdi* s, int x, int y, std::string& t, rtl::Stream* st) {
        CellEdi1ClipboardToOczko(s, x, y, t, st);
    };
    OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

    // The menus must exist before the wlacz calls below, which read their items.
    buduj_menu();

    // As the form opens: locked, except that SpeedButton7 and the pop-up's two depreciation
    // entries start enabled; the entries follow the cursor row from its first change on.
    wlacz_dodawanie(false);
    wlacz(Usunpozycje1, false);
    wlacz(Usunpozycje2, false);
    SpeedButton2->SetEnabled(false);
    // SpeedButton7 gets its handler in polacz_okna, so here it is enabled only if a handler was
    // already set.
    SpeedButton7->SetEnabled(bool(SpeedButton7->OnClick));
    // Without the label sheets the button shows with the scanner option, disabled.
    SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
    SpeedButton8->SetEnabled(false);
    wlacz(Amortyzujbiecpozycj1, false);
    wlacz(Amortyzujzaznaczonepozycje1, false);
    // wlacz also requires a handler: Amortyzujbiecpozycj2 has none from buduj_menu and stays
    // disabled until polacz_okna, while Amortyzujzaznaczonepozycje2 (handler hurtem) is enabled.
    wlacz(Amortyzujbiecpozycj2, true);
    wlacz(Amortyzujzaznaczonepozycje2, true);
    wlacz_karte();
    ustaw_kolor_panelu(kolor_blokady);
    // The masks follow the items that other windows delete, and end with the register.
    aplikacja().dodaj_sledzacego(this);
}

Tffinwentpozycja::~Tffinwentpozycja() {
    aplikacja().usun_sledzacego(this);
    // Clears the global only when it refers to this window, so that another window's pointer is
    // never reset.
    if (ffinwentpozycja == this) ffinwentpozycja = nullptr;
}

void Tffinwentpozycja::buduj_menu() {
    // h binds a base-class handler to this window; hp binds one of this class's handlers; both
    // give a TNotifyEvent usable on any menu item.
    auto h = [this](void (Tffinwentuniwer::*f)(TObject*)) {
        return TNotifyEvent([this, f](TObject* s) { (this->*f)(s); });
    };
    auto hp = [this](void (Tffinwentpozycja::*f)(TObject*)) {
        return TNotifyEvent([this, f](TObject* s) { (this->*f)(s); });
    };
    // Adds a named item and enables it only if it has a handler, so items created without one
    // (Dodajwielepozycji1, Amortyzujbiecpozycj1, Emisjadokumentw1) start disabled.
    auto dodaj = [](TMenuItem* rodzic, const char* podpis, const char* nazwa, TNotifyEvent zdarzenie = {},
                    TShortCut sc = 0) {
        TMenuItem* m = rodzic->Add(QString::fromUtf8(podpis), std::move(zdarzenie), sc);
        m->Name = nazwa;
        wlacz(m, true);
        return m;
    };
    // The same handlers serve the main menu, the pop-up and the base's buttons, so each command
    // runs one code path however it is invoked.
    const TNotifyEvent dodaj_jeden = h(&Tffinwentuniwer::SpeedButton1Click);
    const TNotifyEvent usun = h(&Tffinwentuniwer::SpeedButton2Click);
    const TNotifyEvent szukaj_ = h(&Tffinwentuniwer::SpeedButton3Click);
    const TNotifyEvent karta = h(&Tffinwentuniwer::SpeedButton6Click);
    const TNotifyEvent drukuj = h(&Tffinwentuniwer::SpeedButton4Click);
    const TNotifyEvent zamknij = h(&Tffinwentuniwer::SpeedButton5Click);
    const TNotifyEvent zapisz = hp(&Tffinwentpozycja::Zapiszwszystko1Click);

    MainMenu1 = new TMainMenu(this);
    TMenuItem* pliki = MainMenu1->Items()->Add("&Pliki");
    Zapiszwszystko1 = dodaj(pliki, "&Zapisz wszystko", "Zapiszwszystko1", zapisz, ShortCut('S', ssCtrl));
    Drukuj1 = dodaj(pliki, "&Drukuj", "Drukuj1", drukuj);
    Zamknij1 = dodaj(pliki, "&Zamknij", "Zamknij1", zamknij);
    TMenuItem* edycja = MainMenu1->Items()->Add("&Edycja");
    Dodajpozycje1 = dodaj(edycja, "&Dodaj pozycję", "Dodajpozycje1", dodaj_jeden, ShortCut(VK_INSERT, 0));
    Dodajwielepozycji1 = dodaj(edycja, "Dodaj wiele pozycji", "Dodajwielepozycji1");
    Usunpozycje1 = dodaj(edycja, "&Usuń pozycję", "Usunpozycje1", usun);
    Wyszukajpozycje1 = dodaj(edycja, "&Wyszukaj pozycję", "Wyszukajpozycje1", szukaj_, ShortCut('F', ssCtrl));
    Amortyzujbiecpozycj1 = dodaj(edycja, "Amortyzuj &bieżącą pozycję", "Amortyzujbiecpozycj1");
    const TNotifyEvent hurtem = hp(&Tffinwentpozycja::Amortyzujzaznaczonepozycje1Click);
    Amortyzujzaznaczonepozycje1 =
        dodaj(edycja, "&Amortyzuj hurtem zaznaczone pozycje", "Amortyzujzaznaczonepozycje1", hurtem);
    Pokapozycjektreteraznaleyamortyzowa1 =
        dodaj(edycja, "Pokaż pozycje, które teraz należy amortyzować", "Pokapozycjektreteraznaleyamortyzowa1",
              hp(&Tffinwentpozycja::Pokapozycjektreteraznaleyamortyzowa1Click));
    Pokazdublowanenumeryinwentarzowe1 =
        dodaj(edycja, "Pokaż zdublowane numery inwentarzowe", "Pokazdublowanenumeryinwentarzowe1",
              hp(&Tffinwentpozycja::Pokazdublowanenumeryinwentarzowe1Click));
    Pokazdublowanenumeryubytkw1 =
        dodaj(edycja, "Pokaż zdublowane numery ubytków", "Pokazdublowanenumeryubytkw1",
              hp(&Tffinwentpozycja::Pokazdublowanenumeryubytkw1Click));
    // Ticking an entry toggles it before its handler runs.
    for (TMenuItem* m : {Pokapozycjektreteraznaleyamortyzowa1, Pokazdublowanenumeryinwentarzowe1,
                         Pokazdublowanenumeryubytkw1})
        m->SetAutoCheck(true);
    Emisjadokumentw1 = dodaj(edycja, "Emisja dokumentów", "Emisjadokumentw1");
    Mikrookienkoedycyjne1 = dodaj(edycja, "Mikrookienko edycyjne", "Mikrookienkoedycyjne1",
                                  hp(&Tffinwentpozycja::Mikrookienkoedycyjne1Click), ShortCut(VK_F2, 0));
    // The card entry is added straight to the menu bar, not under a submenu.
    Kartapozycji1 = dodaj(MainMenu1->Items(), "&Karta pozycji", "Kartapozycji1", karta);
    MainMenu1->Rebuild();

    PopupMenu1 = new TPopupMenu(this);
    TMenuItem* p = PopupMenu1->Items();
    // The pop-up repeats the main menu's shortcuts (Insert, Ctrl+F, Ctrl+S) for the same handlers.
    Dodajpozycje2 = dodaj(p, "&Dodaj pozycję", "Dodajpozycje2", dodaj_jeden, ShortCut(VK_INSERT, 0));
    Dodajwielepozycji2 = dodaj(p, "Dodaj wiele pozycji", "Dodajwielepozycji2");
    Usunpozycje2 = dodaj(p, "&Usuń pozycję", "Usunpozycje2", usun);
    p->Add("-");
    Kopiuj1 = dodaj(p, "Kopiuj", "Kopiuj1", hp(&Tffinwentpozycja::Kopiuj1Click), ShortCut('C', ssCtrl));
    Wklej1 = dodaj(p, "Wklej", "Wklej1", hp(&Tffinwentpozycja::Wklej1Click), ShortCut('V', ssCtrl));
    p->Add("-");
    Wyszukaj1 = dodaj(p, "Wyszukaj", "Wyszukaj1", szukaj_, ShortCut('F', ssCtrl));
    p->Add("-");
    Amortyzujbiecpozycj2 = dodaj(p, "Amortyzuj &bieżącą pozycję", "Amortyzujbiecpozycj2");
    Amortyzujzaznaczonepozycje2 =
        dodaj(p, "&Amortyzuj hurtem zaznaczone pozycje", "Amortyzujzaznaczonepozycje2", hurtem);
    p->Add("-");
    Kartapozycjimienia1 = dodaj(p, "&Karta pozycji mienia", "Kartapozycjimienia1", karta);
    p->Add("-");
    Zapisz2 = dodaj(p, "Zapisz", "Zapisz2", zapisz, ShortCut('S', ssCtrl));
    Drukuj2 = dodaj(p, "&Drukuj", "Drukuj2", drukuj);
    Zamknij2 = dodaj(p, "&Zamknij", "Zamknij2", zamknij);
    CellEdi1->SetPopupMenu(PopupMenu1);
}

// An item without a handler is never enabled: wlacz(m, true) on such an item leaves it disabled.
void Tffinwentpozycja::wlacz(TMenuItem* m, bool e) {
    m->SetEnabled(e && bool(m->OnClick));
}

// One switch for the add button and the four add entries, so they always share one state.
void Tffinwentpozycja::wlacz_dodawanie(bool e) {
    SpeedButton1->SetEnabled(e);
    wlacz(Dodajpozycje1, e);
    wlacz(Dodajpozycje2, e);
    wlacz(Dodajwielepozycji1, e);
    wlacz(Dodajwielepozycji2, e);
}

void Tffinwentpozycja::wlacz_amortyzacje(bool e) {
    wlacz(Amortyzujbiecpozycj1, e);
    wlacz(Amortyzujbiecpozycj2, e);
    wlacz(Amortyzujzaznaczonepozycje1, e);
    wlacz(Amortyzujzaznaczonepozycje2, e);
}

// Runs once the other windows exist; each hook is set only if still empty, so a repeated call
// keeps the first one.
void Tffinwentpozycja::polacz_okna() {
    if (ffinwentile && !haki.zapytaj_ile)
        haki.zapytaj_ile = [](bool& kopiuj) {
            const TPozycje* p = aplikacja().pozycje;
            // The dialog is offered the remaining room: with 40 items it gets maks_rekordow_listy
            // - 40, and with no collection it gets the whole limit.
            return ffinwentile->zapytaj(kopiuj, maks_rekordow_listy - (p ? p->rozmiar() : 0));
        };
    // "Dodaj wiele pozycji" asks the count in its own dialog; without one it stays disabled.
    if (haki.zapytaj_ile)
        for (TMenuItem* m : {Dodajwielepozycji1, Dodajwielepozycji2})
            m->OnClick = [this](TObject* s) { dodaj_wiele(s); };
    // The right click in a dictionary cell opens that dictionary's editor.
    if (ffinwentstringedit && !edytuj_slownik)
        edytuj_slownik = [this](int rodzaj) {
            ffinwentstringedit->edytuj_slownik(rodzaj);
            // Entries may have been renamed or deleted: the grid shows their texts anew.
            CellEdi1->OdswiezAll();
        };
    // May be null when no micro-window exists; every use checks it first.
    mikrookienko = ffinwentmikrookienko;
    // The label button is enabled only when the drukuj_etykiety hook is set.
    SpeedButton8->SetEnabled(bool(drukuj_etykiety));
    // The depreciation table is a window of its own; with it, the button and the pop-up's
    // entry start enabled and the main menu's entry follows the cursor row.
    if (haki.pokaz_amortyzacje) {
        const TNotifyEvent amortyzuj = [this](TObject* s) { Amortyzujbiecpozycj1Click(s); };
        SpeedButton7->OnClick = amortyzuj;
        Amortyzujbiecpozycj1->OnClick = amortyzuj;
        Amortyzujbiecpozycj2->OnClick = amortyzuj;
        SpeedButton7->SetEnabled(true);
        // Amortyzujbiecpozycj1 gets the handler but stays disabled until CellEdi1ZmianaKomorki
        // finds a fixed asset under the cursor.
        wlacz(Amortyzujbiecpozycj2, true);
    }
    // Called again because haki.pokaz_karte may have been set since the constructor ran.
    wlacz_karte();
}

void Tffinwentpozycja::wlacz_karte() {
    // The item card is a window of its own: without it, its button and entries stay disabled.
    const bool karta = bool(haki.pokaz_karte);
    // Gated on the hook alone, not on the item handler as wlacz does.
    SpeedButton6->SetEnabled(karta);
    Kartapozycji1->SetEnabled(karta);
    Kartapozycjimienia1->SetEnabled(karta);
}

// ---- opening ----------------------------------------------------------------------------------

void Tffinwentpozycja::pokaz_baze(bool do_amortyzacji) {
    rodzaj_listy = tab_baza;
    odswiez_liste(true, true, true);
    // The view of the items due today belongs to the view commands; where they are not
    // part of the program, the grid opens with every item.
    if (do_amortyzacji && Pokapozycjektreteraznaleyamortyzowa1->OnClick) {
        // Ticked first, as a user's click would leave it, then the handler runs as it would after
        // that click.
        Pokapozycjektreteraznaleyamortyzowa1->SetChecked(true);
        Pokapozycjektreteraznaleyamortyzowa1->OnClick(Pokapozycjektreteraznaleyamortyzowa1);
    }
    // Shown only if hidden; the grid always takes the focus.
    if (!Visible()) Show();
    CellEdi1->SetFocus();
}

bool Tffinwentpozycja::ma_widok_do_amortyzacji() const {
    // True exactly when the due-for-depreciation view has a handler.
    return bool(Pokapozycjektreteraznaleyamortyzowa1->OnClick);
}

// ---- masks --------------------------------------------------------------------------------

bool Tffinwentpozycja::filtr_aktywny() const {
    // The display counts as filtered when any filter text is set, any view entry is ticked or any
    // mask is non-empty; po_odswiezeniu and CheckBox1Click then keep adding disabled.
    for (const std::string& f : filtry)
        if (!f.empty()) return true;
    // A view is on while its entry is ticked, also over an empty register, whose mask is
    // empty: an item added then would be hidden by the view at once.
    for (TMenuItem* m : {Pokapozycjektreteraznaleyamortyzowa1, Pokazdublowanenumeryinwentarzowe1,
                         Pokazdublowanenumeryubytkw1})
        if (m->Checked()) return true;
    return !maska_do_amortyzacji.pusty() || !maska_numerow_inwentarzowych.pusty() ||
           !maska_numerow_likwidacji.pusty();
}

void Tffinwentpozycja::dopasuj_maski() {
    // n is the current record count, 0 when there is no collection.
    const std::size_t n = aplikacja().pozycje ? std::size_t(aplikacja().pozycje->rozmiar()) : 0;
    for (TUCharWektor* m :
         {&maska_do_amortyzacji, &maska_numerow_inwentarzowych, &maska_numerow_likwidacji}) {
        // An empty mask means its view is off and is left empty.
        if (m->pusty()) continue;
        // Records appended while the view was on count as in it, so they stay in sight.
        while (m->rozmiar() < n)
            m->dodaj(1);
        // Growth and shrinking: a 5-byte mask over 7 records gains two 1 bytes, so records 5 and 6
        // show; a 7-byte mask over 5 records is cut to 5.
        if (m->rozmiar() > n) m->ustaw_rozmiar(n);
    }
}

// On new data every view is unticked and its entry re-enabled (if it has a handler), all masks are
// cleared, and the row list is marked for rebuilding; the caption changes only if a view had been
// on.
void Tffinwentpozycja::nowe_dane() {
    TMenuItem* widoki[] = {Pokapozycjektreteraznaleyamortyzowa1, Pokazdublowanenumeryinwentarzowe1,
                           Pokazdublowanenumeryubytkw1};
    bool byl_widok = false;
    for (TMenuItem* m : widoki) {
        byl_widok = byl_widok || m->Checked();
        m->SetChecked(false);
        wlacz(m, true);
    }
    for (TUCharWektor* m :
         {&maska_do_amortyzacji, &maska_numerow_inwentarzowych, &maska_numerow_likwidacji}) {
        byl_widok = byl_widok || !m->pusty();
        m->wyczysc();
    }
    if (byl_widok) SetCaption("Pozycje");
    wiersze.clear();
    do_przebudowy = true;
}

// ---- the list contract ----------------------------------------------------------------------

void Tffinwentpozycja::przed_odswiezeniem() {
    // Filters first, then the masks are sized to the record count, so that podaj_wiersz never
    // reads a mask of another length.
    const TOpcje& o = *aplikacja().opcje;
    przygotuj_filtry();
    Shape2->SetVisible(o.swoje_kolory != 0);
    SpeedButton8->SetVisible(o.skaner != 0);
    dopasuj_maski();
}

void Tffinwentpozycja::po_odswiezeniu() {
    odswiez_mikrookienko();
    // The panel caption shows the number of rows shown.
    Panel1->SetCaption(QString::number(ile_wierszy()) + " ");
    if (filtr_aktywny()) {
        SpeedButton1->SetHint(QString::fromUtf8(podpowiedz_filtru));
        wlacz_dodawanie(false);
        pokaz_filtr(true);
    } else {
        // With no filter, adding comes back only while the lock is off.
        if (!CheckBox1->Checked()) {
            SpeedButton1->SetHint("Dodaj");
            wlacz_dodawanie(true);
        }
        pokaz_filtr(false);
    }
    const bool skaner = aplikacja().opcje->skaner != 0;
    // The scanner widens Shape3 from 20 to 120 so that Label2 fits on it.
    Shape3->SetWidth(skaner ? 120 : 20);
    Label2->SetVisible(skaner);
}

// Returns the new record's index, the last one, or -1 when the collection refuses it: with 10
// records a successful add returns 10, and the masks grow so record 10 is in any active view.
std::int32_t Tffinwentpozycja::dodaj_rekord(std::int32_t zrodlo) {
    TPozycje& p = *aplikacja().pozycje;
    if (!p.dodaj(zrodlo)) return -1;
    dopasuj_maski();
    return p.rozmiar() - 1;
}

bool Tffinwentpozycja::usun_rekord(std::int32_t rekord) {
    TPozycje& p = *aplikacja().pozycje;
    // The collection reports the deletion (pozycja_usunieta), which moves the mask bytes.
    if (!p.usun(rekord)) return false;
    // Trims the masks after the collection has moved their bytes.
    dopasuj_maski();
    return true;
}

bool Tffinwentpozycja::szukaj() {
    Tffinwentfiltr* f = filtr_list();
    // False when there is no filter window or it returns false; otherwise it is shown with this
    // window's filter texts and parsers.
    return f && f->pokaz(tab_baza, filtry.data(), parsery.data(), this, true);
}

bool Tffinwentpozycja::podaj_kolumne(std::int32_t i, std::int32_t& id) {
    const TOpcje& o = *aplikacja().opcje;
    // A column index past the visible count returns false; the id is the options' column at that
    // index.
    if (i >= o.liczba_widocznych(tab_baza)) return false;
    id = o.widoczny(tab_baza, i);
    return true;
}

// Returns false past the last record; otherwise true, with ukryty set. The tests run in order: the
// depreciation view (whatever columns are shown), the duplicate views, then the column filters.
bool Tffinwentpozycja::podaj_wiersz(std::int32_t r, bool& ukryty) {
    ukryty = false;
    const TPozycje& p = *aplikacja().pozycje;
    if (r < 0 || r >= p.rozmiar()) return false;
    if (Pokapozycjektreteraznaleyamortyzowa1->Checked() && !w_widoku(maska_do_amortyzacji, r)) {
        ukryty = true;
        return true;
    }
    // A duplicate view hides rows only while its number column is shown.
    if ((widac_numer_inw_ && Pokazdublowanenumeryinwentarzowe1->Checked() &&
         !w_widoku(maska_numerow_inwentarzowych, r)) ||
        (widac_numer_lik_ && Pokazdublowanenumeryubytkw1->Checked() &&
         !w_widoku(maska_numerow_likwidacji, r))) {
        ukryty = true;
        return true;
    }
    ukryty = !w_filtrach(p, r);
    return true;
}

void Tffinwentpozycja::przygotuj_filtry() {
    const TOpcje& o = *aplikacja().opcje;
    // The filters of the visible columns, prepared for a pass over the items; the pass
    // asks only those with a text.
    filtry_kolumn =
        filtry_kolumn_listy(o, tab_baza, filtry.data(), parsery.data(), liczba_filtrow, tryb_szukania());
    czynne_filtry_.clear();
    // Capped at liczba_filtrow so the filter arrays are never indexed past their size.
    const int widoczne = std::min(o.liczba_widocznych(tab_baza), liczba_filtrow);
    widac_numer_inw_ = widac_numer_lik_ = false;
    for (int i = 0; i < widoczne; ++i) {
        // Only filters with a text are kept, so w_filtrach visits no empty ones.
        if (std::size_t(i) < filtry_kolumn.size() && !filtry_kolumn[std::size_t(i)].pusty())
            czynne_filtry_.push_back(std::size_t(i));
        const int c = o.widoczny(tab_baza, i);
        // Column ids 9 and 17 are the columns the two duplicate views depend on in podaj_wiersz.
        widac_numer_inw_ = widac_numer_inw_ || c == 9;
        widac_numer_lik_ = widac_numer_lik_ || c == 17;
    }
}

bool Tffinwentpozycja::w_filtrach(const TPozycje& p, std::int32_t r) const {
    // The cell's text as the grid shows it (tekst_pozycji) is the record's text.
    for (std::size_t i : czynne_filtry_)
        if (!filtry_kolumn[i].przepuszcza(p, r)) return false;
    // With no active filter every row passes; otherwise it must pass all of them.
    return true;
}

void Tffinwentpozycja::CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& Ato) {
    // Cells outside the shown rows and columns get wpisz_kropki instead of a record's text.
    if (x < 0 || y < 0 || x >= ile_kolumn() || y >= ile_wierszy()) {
        wpisz_kropki(Ato, 0);
        return;
    }
    tekst_pozycji(kolumna(x), wiersz(y), Ato);
    // The cursor row is drawn 30 lighter than its first sub-cell's colour; CellEdi1ZmianaKomorki
    // redraws the old and new rows so the highlight moves.
    if (y == Sender->GetKury()) Ato.ustaw_kolor(rozjasnij(Ato.podoczka.front().kolor, 30));
}

void Tffinwentpozycja::tekst_pozycji(int c, int r, TTekstOczka& cell) {
    opisz_pozycje(c, r, cell);
}

// ---- handlers -------------------------------------------------------------------------------

void Tffinwentpozycja::CheckBox1Click(TObject*) {
    // Ticked: every editing command is off and the panel takes the lock colour.
    if (CheckBox1->Checked()) {
        wlacz_dodawanie(false);
        SpeedButton2->SetEnabled(false);
        SpeedButton7->SetEnabled(false);
        wlacz(Usunpozycje1, false);
        wlacz(Usunpozycje2, false);
        wlacz_amortyzacje(false);
        ustaw_kolor_panelu(kolor_blokady);
    } else {
        // Unticked: adding returns only with no filter, and SpeedButton7 only if it has a handler.
        wlacz_dodawanie(!filtr_aktywny());
        SpeedButton2->SetEnabled(true);
        SpeedButton7->SetEnabled(bool(SpeedButton7->OnClick));
        wlacz(Usunpozycje1, true);
        wlacz(Usunpozycje2, true);
        wlacz_amortyzacje(true);
        ustaw_kolor_panelu(clBtnFace);
    }
    if (Visible()) CellEdi1->SetFocus();
}

TPoz* Tffinwentpozycja::pozycja_wiersza(int y) {
    TPozycje& p = *aplikacja().pozycje;
    // Maps a grid row to its record through wiersz(y); null for a row outside the grid or a record
    // index outside the collection.
    if (y < 0 || y >= ile_wierszy() || wiersz(y) < 0 || wiersz(y) >= p.rozmiar()) return nullptr;
    return &p[wiersz(y)];
}

void Tffinwentpozycja::odswiez_mikrookienko() {
    if (mikrookienko) mikrookienko->odswiez(this);
}

void Tffinwentpozycja::CellEdi1ZmianaKomorki(TCellEdi* Sender, int, int oldy) {
    // The micro-window follows every cell change, including moves within one row.
    odswiez_mikrookienko();
    const int y = Sender->GetKury();
    if (y == oldy) return;
    if (TPoz* pp = pozycja_wiersza(y)) {
        const TPoz& poz = *pp;
        Shape2->SetBrushColor(poz.kolor);
        // Depreciation entries are on only for a fixed asset while unlocked; Shape2 shows the
        // row's colour.
        wlacz_amortyzacje(poz.jest_srodkiem_trwalym() && !CheckBox1->Checked());
        karta_za_kursorem();
    }
    Sender->OdswiezRow(oldy);
    Sender->OdswiezRow(y);
}

void Tffinwentpozycja::Shape2MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    // Only with a record under the cursor; the dialog starts from that record's colour.
    if (TPoz* kursor = pozycja_wiersza(CellEdi1->GetKury())) {
        ColorDialog1->Color = kursor->kolor;
        if (ColorDialog1->Execute()) {
            CellEdi1->ini_sel_iterator(2);
            int sx = 0, sy = 0;
            // Each selected row that maps to a record takes the chosen colour and is redrawn.
            while (CellEdi1->sel_iterator(sx, sy)) {
                if (TPoz* p = pozycja_wiersza(sy)) {
                    p->kolor = ColorDialog1->Color;
                    CellEdi1->OdswiezRow(sy);
                }
            }
            // Row colours are saved with the register: a new one is a change to keep.
            oznacz_zmiane_rejestru();
        }
    }
    // The grid takes the focus back whether or not the dialog was accepted.
    CellEdi1->SetFocus();
}

void Tffinwentpozycja::Mikrookienkoedycyjne1Click(TObject*) {
    if (!mikrookienko) return;
    // F2 and the menu entry toggle the window's visibility.
    if (mikrookienko->Visible()) {
        mikrookienko->Hide();
    } else {
        // Shown first: the photo column loads its picture only into a visible window.
        mikrookienko->Show();
        mikrookienko->odswiez(this);
    }
}

void Tffinwentpozycja::Amortyzujbiecpozycj1Click(TObject*) {
    const int y = CellEdi1->GetKury();
    const TPoz* p = pozycja_wiersza(y);
    // The hook gets the record index wiersz(y), not the grid row, and is called only for a fixed
    // asset.
    if (p && p->jest_srodkiem_trwalym() && haki.pokaz_amortyzacje) haki.pokaz_amortyzacje(wiersz(y));
}

void Tffinwentpozycja::Zapiszwszystko1Click(TObject* Sender) {
    // Saving is done by the main window, when it exists.
    if (ffinwentmain) ffinwentmain->Zapisz1Click(Sender);
}

void Tffinwentpozycja::Kopiuj1Click(TObject*) {
    CellEdi1->do_schowka();
}

void Tffinwentpozycja::FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) {
    if (Key == VK_F2) {
        // Key is zeroed so that the base's FormKeyDown does not act on F2 as well.
        Key = 0;
        Mikrookienkoedycyjne1Click(Sender);
        return;
    }
    // Shift+Insert pastes as Ctrl+V does (the pop-up entry's shortcut), as one paste.
    if (Key == VK_INSERT && (Shift & ssShift) && !(Shift & (ssCtrl | ssAlt))) {
        Key = 0;
        Wklej1Click(Sender);
        return;
    }
    // Every other key goes to the base's handler.
    Tffinwentuniwer::FormKeyDown(Sender, Key, Shift);
}

void Tffinwentpozycja::FormClose(TObject*, TCloseAction&) {
    // Closing the register also hides the micro-window, which would otherwise keep showing its
    // rows.
    if (mikrookienko && mikrookienko->Visible()) mikrookienko->Hide();
}
