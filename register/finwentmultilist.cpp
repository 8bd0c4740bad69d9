/*
 * Runs a modal picker for dictionary entries, for either several entries or one. wybierz_wiele and
 * wybierz_jeden point slownik at the dictionary and fill wybrane, and then pokaz_z_klawiszem seeds
 * the search text and shows the form. After ShowModal returns they read wybrane back.
 * odswiez_listy is the single place that rebuilds niewybrane: it takes the dictionary minus the
 * chosen ids, keeps those that match the search, sorts them by text, resizes both grids and
 * updates Label1, Button3 and Button4. The grids draw each row through opisz_wpis, while the
 * buttons, clicks and keys change wybrane through dolacz or usun and then call odswiez_listy.
 * Nothing refreshes until slownik is set.
 */
#include "register/finwentmultilist.h"

#include "components/CellEdi.h"
#include "listforms/fopcje.h"
#include "listforms/stan_okna.h"
#include "model/aplikacja.h"
#include "model/dlugosci_tekstow.h"
#include "model/liczba.h"
#include "model/ogolne.h"
#include "model/slowniki.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"
#include "register/okna.h"

#include <algorithm>

// Starts null, and this file never assigns it.
Tffinwentmultilist* ffinwentmultilist = nullptr;

namespace {

// Counts only ASCII letters and digits, so a key such as 'ł' neither starts nor extends the search
// text.
bool litera_lub_cyfra(int k) {
    return (k >= '0' && k <= '9') || (k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z');
}

// Each grid has one column and starts with one row. Row moving is turned on only where przesuwanie
// is set, so only the grid built with it can be reordered by dragging.
TCellEdi* siatka(TControl* rodzic, TAlign strona, int szerokosc, bool przesuwanie) {
    auto* g = new TCellEdi(rodzic);
    g->SetAlign(strona);
    g->SetWidth(szerokosc);
    TGridOptions o = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColSizing;
    if (przesuwanie) o = o | goRowMoving;
    g->SetOptions(o);
    g->SetIlx(1);
    g->SetIly(1);
    g->SetSzerInfo(30);
    g->SetDefaultSzerIo(150);
    g->SetSzerIo(0, 150);
    g->SetDefaultWysIo(14);
    g->SetWysInfo(18);
    TFont f = *g->Font();
    f.SetName("Arial");
    f.SetPixelHeight(11);
    g->SetFont(f);
    g->SetFontInfo(f);
    return g;
}

// Every button is 25 pixels high, and its caption and hint are read as UTF-8 so the Polish letters
// survive.
TButton* przycisk(TControl* rodzic, int lewo, int gora, int szer, const char* napis, const char* podpowiedz) {
    auto* b = new TButton(rodzic);
    b->SetBounds(lewo, gora, szer, 25);
    b->SetCaption(QString::fromUtf8(napis));
    b->SetHint(QString::fromUtf8(podpowiedz));
    return b;
}

} // namespace

Tffinwentmultilist::Tffinwentmultilist() {
    Name = "ffinwentmultilist";
    SetCaption(QString::fromUtf8("Uzupełnianie zasobów"));
    SetHelpContext(140);
    SetClientWidth(461);
    SetClientHeight(360);
    // Key preview lets FormKeyDown and FormKeyPress see Enter, Escape, Delete and typed letters
    // before whichever control has the focus.
    SetKeyPreview(true);
    SetBorderIcons(biSystemMenu);
    // It keeps its bounds in the data file: it opens where they put it, later where the user
    // left it (the first time, with none saved, over the window it opens from).

    Panel1 = new TPanel(this);
    Panel1->SetAlign(alTop);
    Panel1->SetHeight(57);
    Shape1 = new TShape(Panel1);
    Shape1->SetBounds(4, 4, 453, 49);
    Shape1->Brush()->SetStyle(bsClear);
    Shape1->Pen()->SetColor(clGray);
    Button4 = przycisk(Panel1, 10, 8, 50, "Dodaj", "Dodaj do wybranych");
    Memo1 = new TEdit(Panel1);
    Memo1->SetBounds(66, 8, 270, 26);
    // "Dodaj" adds this text as an entry: it takes no more than an entry keeps.
    Memo1->SetMaxLength(int(najdluzszy_wpis));
    Button3 = przycisk(Panel1, 342, 8, 50, "Dodaj", "Dodaj do niewybranych");
    SpeedButton1 = new TSpeedButton(Panel1);
    SpeedButton1->SetBounds(420, 8, 28, 28);
    SpeedButton1->SetFlat(true);
    SpeedButton1->SetHint("Zamknij");
    SpeedButton1->SetToolIcon(TToolIcon::Close);
    Label1 = new TLabel(Panel1);
    Label1->SetBounds(66, 36, 270, 16);
    Label1->SetCaption(QString::fromUtf8("Nie ma w słowniku"));
    TFont f;
    f.SetName("Verdana");
    f.SetPixelHeight(12);
    f.SetStyle(fsBold);
    f.SetColor(clRed);
    Label1->SetFont(f);
    // Stays hidden until odswiez_listy finds that the search text is not an entry of the
    // dictionary.
    Label1->SetVisible(false);

    // Chosen entries go on the left and can be reordered by dragging; entries not chosen go on the
    // right and cannot.
    CellEdi1 = siatka(this, alLeft, 201, true);
    CellEdi2 = siatka(this, alRight, 200, false);
    Button1 = przycisk(this, 207, 140, 48, "<<", "Dołącz do wybranych");
    Button2 = przycisk(this, 207, 180, 48, ">>", "Wyklucz z wybranych");

    CellEdi1->OnTopInfo = [](TCellEdi*, int, TTekstOczka& t) { t.ustaw_tekst(0, "Wybrane"); };
    CellEdi2->OnTopInfo = [](TCellEdi*, int, TTekstOczka& t) { t.ustaw_tekst(0, "Niewybrane"); };
    // Exactly one list is passed and the other is null, and that is how opisz_wpis knows which
    // list y indexes.
    CellEdi1->OnOczko = [this](TCellEdi*, int, int y, TTekstOczka& t) {
        opisz_wpis(&wybrane, nullptr, y, t);
    };
    CellEdi2->OnOczko = [this](TCellEdi*, int, int y, TTekstOczka& t) {
        opisz_wpis(nullptr, &niewybrane, y, t);
    };
    // A left click on the cursor cell moves its entry to the other list.
    CellEdi1->OnMyszWOczkuAkcja = [this](TCellEdi*, int, int, int, int, int b) {
        if (b == 1) Button2Click(CellEdi1);
    };
    CellEdi2->OnMyszWOczkuAkcja = [this](TCellEdi*, int, int, int, int, int b) {
        if (b == 1) Button1Click(CellEdi2);
    };
    // After a drag, the same two positions are swapped in wybrane so the order the user sees is
    // the order returned.
    CellEdi1->OnPrzeniesionoRow = [this](TCellEdi* s, int z, int na) { CellEdi1PrzeniesionoRow(s, z, na); };
    // The corner cell opens the appearance dialog of its grid; what it changes is layout only.
    for (TCellEdi* g : {CellEdi1, CellEdi2})
        g->OnLeftTopAkcja = [g](TCellEdi*, int, TShiftState) {
            // Does nothing when ffopcje is null.
            if (ffopcje) ffopcje->wykonaj(g, false, false, false, false);
        };

    // The search puts its first match under the not-chosen list's cursor.
    Memo1->OnChange = [this](TObject*) {
        // Every keystroke refilters the lists. The odswiezanie_ guard stops the recursion when
        // odswiez_listy itself empties the memo.
        odswiez_listy();
        CellEdi2->SetKury(0);
    };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
}

// ---- calls ----------------------------------------------------------------------------------

bool Tffinwentmultilist::wybierz_wiele(TStrItemy& s, TIndeksy& lista, int& klawisz, const QString& zacheta) {
    // Only the pointer is kept, so the dictionary must outlive the dialog. wybrane starts as a
    // copy of the caller's list.
    slownik = &s;
    wybrane = lista;
    SetCaption(zacheta);
    wiele = true;
    anulowano = false;
    // With the key '~' or klawisz_usun, nothing is shown, wybrane is emptied, and the caller gets
    // an empty list and true.
    pokaz_z_klawiszem(klawisz);
    lista = wybrane;
    return !anulowano;
}

bool Tffinwentmultilist::wybierz_jeden(TStrItemy& s, unsigned short& indeks, int& klawisz,
                                       const QString& zacheta) {
    slownik = &s;
    wybrane.wyczysc();
    // brak_indeksu means no current entry, so the dialog opens with nothing chosen.
    if (indeks != brak_indeksu) wybrane.dodaj(indeks);
    SetCaption(zacheta);
    wiele = false;
    anulowano = false;
    pokaz_z_klawiszem(klawisz);
    // Takes the first chosen id. Cancelling, or closing with nothing chosen, gives brak_indeksu.
    indeks = anulowano || wybrane.pusty() ? brak_indeksu : wybrane[0];
    return !anulowano;
}

void Tffinwentmultilist::pokaz_z_klawiszem(int& klawisz) {
    // Both paths put klawisz back to 0 so the caller does not act on the key a second time.
    if (klawisz == klawisz_usun || klawisz == '~') {
        klawisz = 0;
        wybrane.wyczysc();
        return;
    }
    // For example, klawisz 'k' opens with the search text "k"; any other key, such as Enter, opens
    // with an empty search.
    ustaw_szukany(litera_lub_cyfra(klawisz) ? QString(QChar(klawisz)) : QString());
    klawisz = 0;
    odswiez_listy();
    // Both cursors go to row 0 before showing, so no row index left over from an earlier opening
    // can point past the new lists.
    CellEdi1->SetKury(0);
    CellEdi2->SetKury(0);
    ShowModal();
}

void Tffinwentmultilist::ustaw_szukany(const QString& tekst) {
    Memo1->SetText(tekst);
    // Puts the caret after the seeded character so that further typing appends to it.
    Memo1->setCursorPosition(int(tekst.size()));
}

// ---- lists ----------------------------------------------------------------------------------

QString Tffinwentmultilist::tekst_szukany() const {
    // A locked dictionary ignores the search, which leaves the lists unfiltered and stops anything
    // from being added.
    if (slownik && slownik->zablokowany) return {};
    // Trims surrounding blanks, so "  abc " searches for "abc".
    return qs(rtl::trim(cp(Memo1->Text())));
}

bool Tffinwentmultilist::jest_w_slowniku() const {
    if (!slownik) return false;
    const std::string t = cp(tekst_szukany());
    // An empty search text stands for the first entry of a dictionary that has one.
    if (t.empty()) return slownik->rozmiar() > 0;
    return slownik->znajdz(t) != brak_indeksu;
}

bool Tffinwentmultilist::jest_wsrod_wybranych() const {
    if (!slownik) return false;
    const std::string t = cp(tekst_szukany());
    // Compares the whole text with case ignored. It is not a prefix match as in the filter.
    return std::any_of(wybrane.begin(), wybrane.end(),
                       [&](unsigned short id) { return rtl::sameText(slownik->tekst_wpisu(id), t); });
}

bool Tffinwentmultilist::pasuje_do_wybranego(const std::string& szukany) const {
    return std::any_of(wybrane.begin(), wybrane.end(), [&](unsigned short id) {
        // Skips ids at or past the end of the dictionary before indexing wpisy.
        return id < slownik->rozmiar() && TOgolne::pasuje(slownik->wpisy[id].brzmienie, szukany, 1);
    });
}

void Tffinwentmultilist::odswiez_listy() {
    if (odswiezanie_ || !slownik) return;
    odswiezanie_ = true; // emptying the memo below raises its change event again
    const bool staly = slownik->zablokowany;
    Memo1->SetEnabled(!staly);
    // Setting the text raises OnChange again, and the odswiezanie_ flag set above makes that
    // nested call return at once.
    if (staly && !Memo1->Text().isEmpty()) Memo1->SetText("");
    const std::string szukany = cp(tekst_szukany());

    niewybrane.wyczysc();
    const int n = slownik->rozmiar();
    // One flag per dictionary entry marks the chosen ones; chosen ids outside the dictionary are
    // ignored.
    std::vector<char> wybrany(std::size_t(n), 0);
    for (unsigned short id : wybrane)
        if (id < n) wybrany[id] = 1;
    // Ids are kept below brak_indeksu, so a listed id never equals the "no entry" value.
    for (int i = 0; i < n && i < brak_indeksu; ++i) {
        if (wybrany[std::size_t(i)]) continue;
        if (!szukany.empty() && !TOgolne::pasuje(slownik->wpisy[std::size_t(i)].brzmienie, szukany, 1))
            continue;
        niewybrane.dodaj(TYPozIndeksu(i));
    }
    // A stable sort keeps dictionary order among entries whose texts compare equal.
    std::stable_sort(niewybrane.begin(), niewybrane.end(), [this](TYPozIndeksu a, TYPozIndeksu b) {
        return rtl::compareText(slownik->wpisy[std::size_t(a.indeks)].brzmienie,
                                slownik->wpisy[std::size_t(b.indeks)].brzmienie) < 0;
    });

    CellEdi1->SetIly(std::max<int>(1, int(wybrane.rozmiar())));
    CellEdi1->OdswiezAll();
    CellEdi2->SetIly(std::max<int>(1, int(niewybrane.rozmiar())));

    // With an empty search this is true whenever the dictionary has entries, so the "Nie ma w
    // słowniku" label shows for an empty search only when the dictionary is empty.
    const bool jest = jest_w_slowniku();
    Label1->SetVisible(!jest);
    Button3->SetEnabled(!jest);
    // Adding to the chosen entries needs a search text that no chosen entry already equals, with
    // case ignored.
    Button4->SetEnabled(!szukany.empty() && !jest_wsrod_wybranych());
    CellEdi2->OdswiezAll();
    odswiezanie_ = false;
}

void Tffinwentmultilist::opisz_wpis(const TIndeksy* lista1, const TWektor<TYPozIndeksu>* lista2, int y,
                                    TTekstOczka& Ato) const {
    const std::size_t rozmiar = lista1 ? lista1->rozmiar() : lista2->rozmiar();
    if (!slownik || y < 0 || std::size_t(y) >= rozmiar) {
        Ato.ustaw_tekst(0, "???");
        return;
    }
    const int id = lista1 ? (*lista1)[std::size_t(y)] : (*lista2)[std::size_t(y)].indeks;
    // An id past the dictionary's end (a file not yet checked may hold one) shows "?".
    if (id < 0 || id >= slownik->rozmiar()) {
        Ato.ustaw_tekst(0, "?");
        return;
    }
    const TStrItem& w = slownik->wpisy[std::size_t(id)];
    Ato.ustaw_tekst(0, qs(w.brzmienie));
    // The entry's own colour is carried into the cell.
    Ato.ustaw_kolor(w.kolor);
}

// ---- moving and adding ----------------------------------------------------------------------

void Tffinwentmultilist::dolacz(unsigned short id) {
    // With a single choice, the new id replaces whatever was chosen.
    if (!wiele) {
        wybrane.wyczysc();
        wybrane.dodaj(id);
        return;
    }
    const int c = CellEdi1->Kury();
    const bool pusta = wybrane.pusty();
    // Inserts just after the cursor row. For example, with wybrane [5, 9] and the cursor on 0,
    // adding 7 gives [5, 7, 9] and moves the cursor to row 1.
    wybrane.wstaw(pusta ? 0 : std::size_t(c) + 1, id);
    if (wybrane.rozmiar() > 1) {
        // The row count is raised before the cursor moves, so the new cursor row exists. With a
        // single entry the grid already has its one row.
        CellEdi1->SetIly(int(wybrane.rozmiar()));
        CellEdi1->SetKury(c + 1);
    }
}

void Tffinwentmultilist::Button1Click(TObject*) {
    const int r = CellEdi2->Kury();
    // Returns when the not-chosen list has no row under the cursor.
    if (r < 0 || std::size_t(r) >= niewybrane.rozmiar()) return;
    dolacz(static_cast<unsigned short>(niewybrane[std::size_t(r)].indeks));
    oznacz_zmiane_rejestru();
    // Rebuilding drops the moved id from the not-chosen list, because it is now in wybrane.
    odswiez_listy();
    CellEdi1->SetFocus();
}

void Tffinwentmultilist::Button2Click(TObject*) {
    if (!wybrane.pusty()) {
        const int c = CellEdi1->Kury();
        // Removes the entry under the chosen list's cursor; a cursor outside the list removes
        // nothing but still refreshes.
        if (c >= 0 && std::size_t(c) < wybrane.rozmiar()) wybrane.usun(std::size_t(c));
        oznacz_zmiane_rejestru();
        odswiez_listy();
    }
    CellEdi1->SetFocus();
}

void Tffinwentmultilist::CellEdi1PrzeniesionoRow(TCellEdi*, int z, int na) {
    const std::size_t n = wybrane.rozmiar();
    if (z >= 0 && na >= 0 && std::size_t(z) < n && std::size_t(na) < n)
        std::swap(wybrane[std::size_t(z)], wybrane[std::size_t(na)]);
    odswiez_listy();
}

void Tffinwentmultilist::Button3Click(TObject*) {
    if (!slownik) return;
    bool dodano = false;
    // Uses the memo text as typed, not the trimmed search text, and finds an existing entry before
    // adding one.
    const unsigned short id = slownik->znajdz_lub_dodaj(dodano, cp(Memo1->Text()));
    // Returns when no id came back.
    if (id >= brak_indeksu) return;
    oznacz_zmiane_rejestru();
    odswiez_listy();
}

void Tffinwentmultilist::Button4Click(TObject*) {
    if (!slownik) return;
    bool dodano = false;
    const unsigned short id = slownik->znajdz_lub_dodaj(dodano, cp(Memo1->Text()));
    if (id >= brak_indeksu) return;
    // An entry that is already chosen is not added a second time; the dictionary still gets the
    // text if it was missing.
    if (!wybrane.zawiera(id)) dolacz(id);
    oznacz_zmiane_rejestru();
    odswiez_listy();
    CellEdi1->SetFocus();
}

void Tffinwentmultilist::wez_znaleziony() {
    if (!slownik) return;
    const std::string szukany = cp(tekst_szukany());
    if (!szukany.empty()) {
        // An entry equal to the search text is taken first.
        unsigned short id = slownik->znajdz(szukany);
        if (id == brak_indeksu) {
            const int r = CellEdi2->Kury();
            if (r < 0 || std::size_t(r) >= niewybrane.rozmiar()) {
                // Only entries already chosen match: the choice stands as it is. Nothing
                // matches at all: the dialog stays open, "Nie ma w słowniku" shown.
                if (pasuje_do_wybranego(szukany)) SetModalResult(mrOk);
                return;
            }
            // Otherwise the not-chosen entry under the cursor is taken, which after a search is
            // the first match.
            id = static_cast<unsigned short>(niewybrane[std::size_t(r)].indeks);
        }
        if (!wybrane.zawiera(id)) {
            dolacz(id);
            oznacz_zmiane_rejestru();
            odswiez_listy();
        }
    }
    // Closes accepted, and with no search text it keeps the choice as it is.
    SetModalResult(mrOk);
}

void Tffinwentmultilist::SpeedButton1Click(TObject*) {
    // Closing this way leaves anulowano false, so the caller treats it as accepted.
    Close();
}

// ---- keys -----------------------------------------------------------------------------------

void Tffinwentmultilist::FormShow(TObject*) {
    // When the dictionary is locked the memo is disabled, so the focus goes to the not-chosen
    // grid.
    if (slownik && slownik->zablokowany)
        CellEdi2->SetFocus();
    else
        Memo1->SetFocus();
}

void Tffinwentmultilist::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    switch (Key) {
    case VK_RETURN:
        // Clearing Key stops the key from reaching the focused control.
        Key = 0;
        wez_znaleziony();
        break;
    case VK_ESCAPE:
        Key = 0;
        anulowano = true;
        SetModalResult(mrCancel);
        break;
    case VK_DELETE:
        Key = 0;
        // Delete empties the whole search, even while the memo has the focus.
        ustaw_szukany({});
        break;
    default:
        break;
    }
}

void Tffinwentmultilist::FormKeyPress(TObject*, char& Key) {
    if (Key == '~') {
        Key = 0;
        ustaw_szukany({});
    } else if (litera_lub_cyfra(static_cast<unsigned char>(Key)) && !Memo1->Focused() && Memo1->Enabled()) {
        Memo1->insert(QString(QChar(static_cast<unsigned char>(Key))));
        Key = 0;
    }
}

// ---- state block ----------------------------------------------------------------------------

void Tffinwentmultilist::zapisz_stan(rtl::Stream& s) {
    // Writes the bounds and the chosen grid first, then the not-chosen grid. odczytaj_stan must
    // read them in the same order.
    stan_okna::zapisz(s, *this, *CellEdi1);
    const TOgolne* o = aplikacja().ogolne;
    // Falls back to 103 when there is no general settings object.
    CellEdi2->zapisz2005(s, static_cast<std::uint8_t>(o ? o->wersja : 103));
}

void Tffinwentmultilist::odczytaj_stan(rtl::Stream& s) {
    stan_okna::odczytaj(s, *this, *CellEdi1);
    CellEdi2->odczytaj2005(s);
}
