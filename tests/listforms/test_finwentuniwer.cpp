// The list window base over a small register: the rows built and capped, sorting by
// header clicks with the sort marker, the add / add many / delete commands, the keys, the
// window state block and the viewer's read-only build.
#include "listforms/finwentuniwer.h"

#include "dostawca_testowy.h"
#include "listforms/finwentpytanie.h"
#include "listforms/fopcje.h"
#include "listforms/haki_okien.h"

#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/plik_danych.h"
#include "model/pozycje.h"
#include "model/slowniki.h"
#include "platform/rtl/strumien.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stdctrls.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The program-wide objects of a small register, registered for one test.
struct Rejestr {
    // Members are set up before the constructor body runs, so poprzednia holds the program-wide
    // object as it was before the body points it at this register.
    TOpcje opcje;
    TOgolne ogolne;
    TPozycje pozycje;
    TStrItemy slowniki[liczba_slownikow];
    Aplikacja poprzednia = aplikacja();

    // Points the program-wide options, general state, items and every dictionary at this object's
    // members, so the window code reads and changes only this register.
    Rejestr() {
        opcje.ustaw_kolejnosc();
        Aplikacja& a = aplikacja();
        a.opcje = &opcje;
        a.ogolne = &ogolne;
        a.pozycje = &pozycje;
        for (int i = 0; i < liczba_slownikow; ++i)
            a.slowniki[i] = &slowniki[i];
    }
    // Puts back the snapshot, so no later test is left with pointers into this destroyed register.
    ~Rejestr() { aplikacja() = poprzednia; }

    // Appends one item. The name goes through rtl::pl and the inventory number is stored as given.
    void dodaj(const char* nazwa, const char* numer) {
        TPoz p;
        p.nazwa = rtl::pl(nazwa);
        p.numer_inwentarzowy = numer;
        pozycje.elementy.push_back(p);
    }
};

// An item list over the register: name, inventory number and price columns; an optional
// filter; records appended at the end, or put at a chosen index to show that the list
// takes the index the collection gives.
class ListaPozycji : public Tffinwentuniwer {
  public:
    // Column ids are answered by position. The header check shows id 9 is the inventory-number
    // column, so the second data column holds the number.
    std::vector<std::int32_t> atrybuty{0, 9, 21};
    std::function<bool(const TPoz&)> ukryj;
    int wstaw_na = -1;       // >= 0: a new record goes to this index
    int wolnych_miejsc = -1; // records that may still be added; -1 no limit
    int szukania = 0;
    bool wynik_szukania = true;

    // The window starts as a register list sorted by column id 9, so the first full refresh orders
    // the rows by inventory number.
    ListaPozycji() {
        rodzaj_listy = tab_baza;
        kolumna_sortu = 9;
    }
    TPozycje& p() { return *aplikacja().pozycje; }

    // Answers false at the first index past atrybuty, which ends the column list. The three
    // default ids give three data columns.
    bool podaj_kolumne(std::int32_t i, std::int32_t& id) override {
        if (i >= static_cast<std::int32_t>(atrybuty.size())) return false;
        id = atrybuty[static_cast<std::size_t>(i)];
        return true;
    }
    // False past the last item ends the rows. A set ukryj only marks an item hidden and does not
    // end the list.
    bool podaj_wiersz(std::int32_t i, bool& ukryty) override {
        if (i >= p().rozmiar()) return false;
        ukryty = ukryj && ukryj(p()[i]);
        return true;
    }
    // A limit of 0 refuses with -1, a positive limit is spent one per call, and -1 never refuses.
    // The new record's id is taken as the last index. With wstaw_na set, std::rotate moves that
    // last element to wstaw_na and shifts the ones from there up by one. Example: six items, so
    // the new one is 6; with wstaw_na 1 it lands at 1 and old ids 1..5 become 2..6.
    std::int32_t dodaj_rekord(std::int32_t zrodlo) override {
        if (wolnych_miejsc == 0) return -1;
        if (wolnych_miejsc > 0) --wolnych_miejsc;
        if (!p().dodaj(zrodlo)) return -1;
        if (wstaw_na < 0) return p().rozmiar() - 1;
        std::rotate(p().elementy.begin() + wstaw_na, p().elementy.end() - 1, p().elementy.end());
        return wstaw_na;
    }
    bool usun_rekord(std::int32_t r) override { return p().usun(r); }
    // Counts calls so a check can see whether a command or key reached the search, and answers the
    // preset result.
    bool szukaj() override {
        ++szukania;
        return wynik_szukania;
    }
    // Fills a cell from the item behind row y, using the column id behind x. Cells outside the
    // data columns or rows are left as the grid gave them.
    void CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& t) override {
        if (x < ile_kolumn() && y < ile_wierszy()) t.ustaw_tekst(0, qs(p()[wiersz(y)].tekst(kolumna(x))));
    }

    // Names of the rows in order (UTF-8).
    std::vector<std::string> nazwy() {
        // Maps each shown row through wiersz to its record, so the result is the on-screen order,
        // not the collection's.
        std::vector<std::string> n;
        for (int j = 0; j < ile_wierszy(); ++j)
            n.push_back(rtl::toUtf8(p()[wiersz(j)].nazwa));
        return n;
    }
};

struct Lista : ::testing::Test {
    Rejestr r;
    std::unique_ptr<ListaPozycji> w;

    // The five items have inventory numbers 5, 3, 1, 4, 2, shuffled against names that mix case
    // and Polish letters, so ordering by number and ordering by name give different sequences. The
    // window is shown and events processed so the grid has the geometry that header clicks and
    // painting need.
    void SetUp() override {
        for (auto [n, nr] :
             {std::pair{"Żuk", "5"}, {"ananas", "3"}, {"Cegła", "1"}, {"bób", "4"}, {"Dąb", "2"}})
            r.dodaj(n, nr);
        w = std::make_unique<ListaPozycji>();
        w->SetBounds(10, 10, 660, 320);
        w->Show();
        QApplication::processEvents();
    }
    // A click on the header of data column x.
    void klik_naglowka(int x, TMouseButton b = mbLeft) {
        TControl* g = w->CellEdi1;
        // The grid's column x + 1 holds data column x. Press and release land 5 px inside that
        // header cell's top-left corner.
        const TRect R = w->CellEdi1->CellRect(x + 1, 0);
        g->MouseDown(b, 0, R.Left + 5, R.Top + 5);
        g->MouseUp(b, 0, R.Left + 5, R.Top + 5);
    }
    void klawisz(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // Focus comes first so the key goes to the grid's widget.
        w->CellEdi1->SetFocus();
        QTest::keyClick(w->CellEdi1->widget(), k, m);
    }
};

using Nazwy = std::vector<std::string>;

// A list that is not backed by items: n records, none hidden, optional gap.
class ListaLiczb : public Tffinwentuniwer {
  public:
    int rekordow = 0;
    int przerwa = -1; // podaj_wiersz answers false here
    int pytan = 0;    // podaj_wiersz calls
    std::function<bool(int)> ukryj;
    // Ids equal indexes: two data columns, ids 0 and 1.
    bool podaj_kolumne(std::int32_t i, std::int32_t& id) override {
        id = i;
        return i < 2;
    }
    // Hands out ids 0, 1, 2, ... in order, each new record taking the current count.
    std::int32_t dodaj_rekord(std::int32_t) override { return rekordow++; }
    bool podaj_wiersz(std::int32_t i, bool& ukryty) override {
        // Every call is counted so a check can tell whether a refresh asked for rows at all.
        ++pytan;
        ukryty = ukryj && ukryj(i);
        return i < rekordow && i != przerwa;
    }
};

} // namespace

// ---- building -------------------------------------------------------------------------

TEST(ListaBudowa, RowsAreCappedAndStopAtTheFirstMissingRecord) {
    // wierszy is the expected row count, pierwszy and ostatni the record ids of the first and last
    // row, and siatka the grid's row count, which can differ from wierszy.
    struct Przypadek {
        const char* opis;
        int rekordow, przerwa;
        std::function<bool(int)> ukryj;
        int wierszy, pierwszy, ostatni, siatka;
    };
    // Traces: an empty list has no rows yet the grid keeps one. A gap at record 3 of 10 stops
    // after rows 0, 1, 2. 60,000 records give rows 0..49,999, while the grid holds 49,999. Hiding
    // records below 49,995 leaves only 49,995..49,999, since later records are never listed.
    const Przypadek przypadki[] = {
        {"empty list keeps one grid row", 0, -1, nullptr, 0, -1, -1, 1},
        {"gap ends the rebuild", 10, 3, nullptr, 3, 0, 2, 3},
        {"60,000 records list the first 50,000", 60000, -1, nullptr, 50000, 0, 49999, 49999},
        {"filters cannot reach past record 49,999", 60000, -1, [](int i) { return i < 49995; }, 5, 49995,
         49999, 5},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        ListaLiczb w;
        w.rekordow = c.rekordow;
        w.przerwa = c.przerwa;
        w.ukryj = c.ukryj;
        w.odswiez_liste(true, true, true);
        ASSERT_EQ(w.ile_wierszy(), c.wierszy);
        EXPECT_EQ(w.ile_kolumn(), 2);
        if (c.wierszy > 0) {
            EXPECT_EQ(w.wiersz(0), c.pierwszy);
            EXPECT_EQ(w.wiersz(c.wierszy - 1), c.ostatni);
        }
        EXPECT_EQ(w.CellEdi1->Ily(), c.siatka);
        EXPECT_EQ(w.CellEdi1->Ilx(), 2);
        // A finished rebuild clears do_przebudowy.
        EXPECT_FALSE(w.do_przebudowy);
    }
}

TEST(ListaBudowa, UnsortedKindKeepsRecordOrderAndRefreshStepsAreOptional) {
    Rejestr r;
    ListaLiczb w;
    // Before the first refresh the grid has one data row and the grid's own column count.
    EXPECT_EQ(w.CellEdi1->Ily(), 1);
    EXPECT_EQ(w.CellEdi1->Ilx(), TCellEdi(nullptr).Ilx());
    w.rekordow = 4;
    w.odswiez_liste(true, true, true);
    // A list of kind -1 keeps records in collection order.
    EXPECT_EQ(w.wiersze, (std::vector<std::int32_t>{0, 1, 2, 3}));
    w.rekordow = 6;
    // The call count is remembered so the next refresh can be shown not to have asked for any row.
    const int pytania = w.pytan;
    w.odswiez_liste(false, true, true); // no rebuild: the rows stay as they were
    EXPECT_EQ(w.pytan, pytania);
    EXPECT_EQ(w.ile_wierszy(), 4);
    EXPECT_EQ(r.ogolne.rodzaj_sortu, -1); // a list of kind -1 never sorts
}

TEST(ListaBudowa, AddManyStopsWhereNoListCanShowTheRecords) {
    ListaLiczb w;
    w.rekordow = 49997;
    w.odswiez_liste(true, false, true);
    // Asks for a million records. The add stops once record 49,999 exists, the last id a list can
    // show.
    w.haki.zapytaj_ile = [](bool&) { return 1000000; };
    w.dodaj_wiele(nullptr);
    EXPECT_EQ(w.rekordow, 50000); // 49,997 to 49,999 added, then it stops
    EXPECT_EQ(w.ile_wierszy(), 50000);
    // Added records go below the cursor row with the last one first, so row 1 holds 49,999,
    // followed by 49,998 and 49,997.
    EXPECT_EQ(w.wiersz(1), 49999);
    // The grid again shows one row fewer than the 50,000 listed.
    EXPECT_EQ(w.CellEdi1->Ily(), 49999);
}

// ---- sorting --------------------------------------------------------------------------

TEST_F(Lista, HeaderClicksSortBothWaysAndOtherButtonsDoNothing) {
    // The initial sort column is id 9, so rows follow numbers 1 to 5.
    w->odswiez_liste(true, true, true);
    EXPECT_EQ(w->nazwy(), (Nazwy{"Cegła", "Dąb", "ananas", "bób", "Żuk"})); // by number
    klik_naglowka(0); // another column: ascending as before
    EXPECT_EQ(w->kolumna_sortu, 0);
    // Sorting by name ignores case (ananas before Cegła), and Ż sorts after D.
    EXPECT_EQ(w->nazwy(), (Nazwy{"ananas", "bób", "Cegła", "Dąb", "Żuk"}));
    // The click also stores the list kind, column and, as checked below, direction in the
    // register's general state.
    EXPECT_EQ(r.ogolne.rodzaj_sortu, tab_baza);
    EXPECT_EQ(r.ogolne.kolumna_sortu, 0);
    klik_naglowka(0); // the same column flips the direction
    EXPECT_TRUE(w->malejaco);
    EXPECT_TRUE(r.ogolne.malejaco);
    EXPECT_EQ(w->nazwy(), (Nazwy{"Żuk", "Dąb", "Cegła", "bób", "ananas"}));
    klik_naglowka(1); // another column keeps descending
    // kolumna_sortu holds the column id, not the index: data column 1 is id 9, so rows run by
    // number 5, 4, 3, 2, 1.
    EXPECT_EQ(w->nazwy(), (Nazwy{"Żuk", "bób", "ananas", "Dąb", "Cegła"}));
    // Right and middle clicks change neither column nor direction, as the next lines check.
    klik_naglowka(0, mbRight);
    klik_naglowka(0, mbMiddle);
    EXPECT_EQ(w->kolumna_sortu, 9);
    EXPECT_TRUE(w->malejaco);
}

TEST_F(Lista, HeaderClickAfterAddingByHandRebuildsFirst) {
    // Hides items with an empty name.
    w->ukryj = [](const TPoz& p) { return p.nazwa.empty(); };
    w->odswiez_liste(true, true, true);
    ASSERT_EQ(w->ile_wierszy(), 5);
    w->SpeedButton1Click(nullptr); // an empty record: the filter would hide it
    EXPECT_EQ(w->ile_wierszy(), 6);
    // Adding by hand shows the record at once and marks the list for a rebuild instead of
    // refiltering.
    EXPECT_TRUE(w->do_przebudowy);
    // The click rebuilds before sorting, so the filter now drops the empty record and the list is
    // back to 5 rows.
    klik_naglowka(0);
    EXPECT_EQ(w->ile_wierszy(), 5);
    EXPECT_FALSE(w->do_przebudowy);
}

namespace {
// The colour at the middle of the sort triangle of header column x.
TColor srodek_trojkata(Tffinwentuniwer& w, int x, bool w_gore) {
    // Grabs the grid's painted pixels. x is the middle of the header cell and y is 8 px above the
    // header's bottom edge. The sample is one pixel below that point for the upward case and two
    // above otherwise.
    const QImage img = w.CellEdi1->ClientWidget()->grab().toImage();
    const TRect R = w.CellEdi1->CellRect(x + 1, 0);
    const int cx = R.Left + w.CellEdi1->GetSzerIo(x) / 2;
    const int cy = R.Top + w.CellEdi1->WysInfo() - 8;
    return fromQColor(img.pixelColor(cx, w_gore ? cy + 1 : cy - 2));
}
} // namespace

TEST_F(Lista, MarkerIsBlackAndLockedSortingIgnoresClicksWithARedMarker) {
    w->odswiez_liste(true, true, true);
    QApplication::processEvents();
    // Ascending, the sort column id 9 (data column 1) carries a black marker.
    EXPECT_EQ(srodek_trojkata(*w, 1, false), clBlack);
    EXPECT_NE(srodek_trojkata(*w, 0, false), clBlack); // only the sort column has one
    w->malejaco = true;
    // Descending draws the marker the other way, so it is found black at the upward sample.
    EXPECT_EQ(srodek_trojkata(*w, 1, true), clBlack);

    w->sortowanie_zablokowane = true;
    // With sorting locked, both header clicks must leave rows, column and direction untouched.
    const auto przed = w->wiersze;
    klik_naglowka(0);
    klik_naglowka(1);
    EXPECT_EQ(w->wiersze, przed);
    EXPECT_EQ(w->kolumna_sortu, 9);
    EXPECT_TRUE(w->malejaco);
    // The locked marker is drawn red.
    EXPECT_EQ(srodek_trojkata(*w, 1, true), clRed);
}

TEST(ListaSortowanie, DictionaryEditorsSortByTheChosenColumn) {
    Rejestr r;
    // The editor only counts rows. The window sorts them by the dictionary chosen through
    // rodzaj_listy.
    for (int kod : {slo_rodzaje, slo_dzialy}) {
        SCOPED_TRACE(kod);
        TStrItemy& s = r.slowniki[kod];
        for (auto [t, n] : {std::pair{"b", 2}, {"C", 3}, {"a", 1}}) {
            TStrItem e(t);
            // Counts are b 8, C 7, a 9, so count order differs from text order.
            e.liczba_wystapien = 10 - n;
            s.wpisy.push_back(e);
        }
        class Edytor : public Tffinwentuniwer {
          public:
            int ile = 0;
            bool podaj_kolumne(std::int32_t i, std::int32_t& id) override {
                id = i;
                return i < 2;
            }
            bool podaj_wiersz(std::int32_t i, bool& ukryty) override {
                ukryty = false;
                return i < ile;
            }
        } w;
        w.ile = s.rozmiar();
        // The kind selects the dictionary by its offset from tab_slownik.
        w.rodzaj_listy = tab_slownik + kod;
        w.kolumna_sortu = 0;
        w.odswiez_liste(true, true, true);
        EXPECT_EQ(w.wiersze, (std::vector<std::int32_t>{2, 0, 1})); // a, b, C
        w.kolumna_sortu = 1;
        // Without a rebuild, the existing rows are reordered by column 1, giving ids 1, 0, 2.
        w.odswiez_liste(false, true, false);
        EXPECT_EQ(w.wiersze, (std::vector<std::int32_t>{1, 0, 2})); // uses 7, 8, 9
    }
}

// ---- commands ------------------------------------------------------------------------

TEST_F(Lista, AddPutsTheNewRecordBelowTheCursorUnderItsOwnIndex) {
    // Filtered: 3 rows of 5 records, so the new record's index (5) is not the row count.
    w->ukryj = [](const TPoz& p) { return p.numer_inwentarzowy == "2" || p.numer_inwentarzowy == "4"; };
    // With numbers 2 and 4 hidden, the visible records 0 (number 5), 1 (3) and 2 (1) sort by
    // number to rows 2, 1, 0.
    w->odswiez_liste(true, true, true);
    ASSERT_EQ(w->wiersze, (std::vector<std::int32_t>{2, 1, 0}));
    // With the cursor on row 0, the new record 5 goes to row 1.
    w->CellEdi1->SetKury(0);
    w->SpeedButton1Click(nullptr);
    EXPECT_EQ(w->wiersze, (std::vector<std::int32_t>{2, 5, 1, 0}));
    EXPECT_EQ(w->CellEdi1->Ily(), 4);

    // A collection that puts the new record at index 1: later ids move up one place.
    w->wstaw_na = 1;
    // Six items, so the new one is appended as 6 and rotated to index 1. Ids 1, 2, 5 become 2, 3,
    // 6, turning rows 2, 5, 1, 0 into 3, 6, 2, 0. The new id 1 then goes below the cursor on row 3
    // (record 0).
    w->CellEdi1->SetKury(3);
    w->SpeedButton1Click(nullptr);
    EXPECT_EQ(w->wiersze, (std::vector<std::int32_t>{3, 6, 2, 0, 1}));
    // Every row must still point inside the collection after the shift.
    for (int j = 0; j < w->ile_wierszy(); ++j)
        EXPECT_LT(w->wiersz(j), r.pozycje.rozmiar());

    w->wolnych_miejsc = 0; // the window refuses: nothing changes
    const auto przed = w->wiersze;
    w->SpeedButton1Click(nullptr);
    EXPECT_EQ(w->wiersze, przed);
}

TEST_F(Lista, AddManyCopiesTheCursorRecordAndStopsAtTheFirstRefusal) {
    // Five "x" records, ids 5..9, all numbered 9.
    for (int i = 0; i < 5; ++i)
        r.dodaj("x", "9");
    w->odswiez_liste(true, true, true); // by number: 1, 2, 3, 4, 5, then the five "9"
    // Re-sorted by name, rows 4 to 8 are the "x" records, so row 5 is one of them and becomes the
    // source.
    w->kolumna_sortu = 0;
    w->odswiez_liste(true, true, true);
    bool kopiuj = true;
    int ile = 3;
    // The hook reports whether to copy the cursor record and how many to add; 0 cancels.
    w->haki.zapytaj_ile = [&](bool& k) {
        k = kopiuj;
        return ile;
    };
    w->CellEdi1->SetKury(5);
    const std::int32_t zrodlo = w->wiersz(5);
    // Records 10, 11, 12 are added, each right below the cursor row, so rows 6 to 8 read 12, 11,
    // 10.
    w->dodaj_wiele(nullptr);
    ASSERT_EQ(w->ile_wierszy(), 13);
    EXPECT_EQ(w->wiersz(6), 12); // the last appended first
    EXPECT_EQ(w->wiersz(7), 11);
    EXPECT_EQ(w->wiersz(8), 10);
    for (int j = 6; j <= 8; ++j)
        EXPECT_EQ(r.pozycje[w->wiersz(j)].nazwa, r.pozycje[zrodlo].nazwa);

    kopiuj = false;
    // Only two of the three requested get in before the limit refuses. The command stops there,
    // with the blank records starting at row 6.
    w->wolnych_miejsc = 2;
    w->dodaj_wiele(nullptr);
    EXPECT_EQ(w->ile_wierszy(), 15);
    EXPECT_TRUE(r.pozycje[w->wiersz(6)].nazwa.empty());

    ile = 0; // cancelled
    w->dodaj_wiele(nullptr);
    EXPECT_EQ(w->ile_wierszy(), 15);
}

TEST_F(Lista, DeleteAsksAndRemovesOnlyTheCursorRecordOnYes) {
    w->odswiez_liste(true, true, true); // records by number: 2, 4, 1, 3, 0
    std::vector<std::string> pytania;
    bool odpowiedz = false;
    // The hook records each question and gives the preset answer.
    w->haki.pytaj = [&](const std::string& q) {
        pytania.push_back(rtl::toUtf8(q));
        return odpowiedz;
    };
    w->CellEdi1->SetKury(1);
    // Cursor row 1 is record 4. A "no" leaves the collection and the rows as they were.
    w->SpeedButton2Click(nullptr);
    EXPECT_EQ(pytania, (std::vector<std::string>{"Rzeczywiście usunąć?"}));
    EXPECT_EQ(r.pozycje.rozmiar(), 5);
    EXPECT_EQ(w->wiersze, (std::vector<std::int32_t>{2, 4, 1, 3, 0}));

    odpowiedz = true;
    w->SpeedButton2Click(nullptr);
    EXPECT_EQ(r.pozycje.rozmiar(), 4);
    EXPECT_EQ(w->wiersze, (std::vector<std::int32_t>{2, 1, 3, 0})); // record 4 gone, nothing above it
    w->CellEdi1->SetKury(0);
    w->SpeedButton2Click(nullptr); // record 2 goes: 3 becomes 2
    EXPECT_EQ(w->wiersze, (std::vector<std::int32_t>{1, 2, 0}));
    // Records left are ananas, bób (formerly 3) and Żuk.
    EXPECT_EQ(w->nazwy(), (Nazwy{"ananas", "bób", "Żuk"}));

    // Without a question to ask nothing is deleted.
    w->haki.pytaj = nullptr;
    w->SpeedButton2Click(nullptr);
    EXPECT_EQ(r.pozycje.rozmiar(), 3);
}

TEST_F(Lista, DeleteAsksTheProgramsYesNoDialogWhenNoHookIsSet) {
    // The program's yes/no form is reached through the global ffinwentpytanie. It points at a
    // local here and is cleared at the end so it never outlives it.
    Tffinwentpytanie pytanie;
    ffinwentpytanie = &pytanie;
    ZDostawca dostawca;
    int klawisz = 0; // 0: the dialog is closed without an answer
    // While the form is modal, the hook either closes it or sends the current case's key to it.
    dostawca.d->przy_modalnym = [&](TForm* f) {
        if (klawisz == 0)
            f->Close();
        else
            QTest::keyClick(f->windowHandle(), static_cast<Qt::Key>(klawisz));
    };
    w->odswiez_liste(true, true, true);
    struct Przypadek {
        const char* opis;
        int klawisz, zostaje;
    };
    for (const Przypadek& c :
         {Przypadek{"closed", 0, 5}, {"Esc: no", Qt::Key_Escape, 5}, {"Enter: yes", Qt::Key_Return, 4}}) {
        SCOPED_TRACE(c.opis);
        klawisz = c.klawisz;
        w->SpeedButton2Click(nullptr);
        EXPECT_EQ(r.pozycje.rozmiar(), c.zostaje);
        EXPECT_EQ(w->ile_wierszy(), c.zostaje);
    }
    ffinwentpytanie = nullptr;
}

TEST_F(Lista, SearchCardPrintAndAppearanceGoThroughTheirWindows) {
    w->odswiez_liste(true, true, true);
    // The search button calls szukaj once.
    w->SpeedButton3Click(nullptr);
    EXPECT_EQ(w->szukania, 1);

    std::vector<int> karty;
    w->haki.pokaz_karte = [&](int rekord) { karty.push_back(rekord); };
    w->CellEdi1->SetKury(2);
    // The card button passes the record id of the cursor row.
    w->SpeedButton6Click(nullptr);
    EXPECT_EQ(karty, (std::vector<int>{w->wiersz(2)}));

    std::vector<QString> tytuly;
    // The hook's return becomes the next offered title: the first print offers "Orvan", the second
    // the "Spis 1" the first returned.
    w->haki.drukuj = [&](TCellEdi* g, const QString& t) {
        EXPECT_EQ(g, w->CellEdi1);
        tytuly.push_back(t);
        return QString("Spis %1").arg(tytuly.size());
    };
    w->SpeedButton4Click(nullptr);
    w->SpeedButton4Click(nullptr);
    EXPECT_EQ(tytuly, (std::vector<QString>{"Orvan", "Spis 1"}));

    bool zmiana = false;
    // The list window asks with the first two flags on and the last two off.
    w->haki.wyglad = [&](TCellEdi*, bool kol, bool fk, bool fw, bool pion) {
        EXPECT_TRUE(kol && fk && !fw && !pion);
        return zmiana;
    };
    // The register is marked modified only when the dialog reports a change.
    r.ogolne.zmodyfikowano = false;
    w->CellEdi1LeftTopAkcja(w->CellEdi1, 1, 0);
    EXPECT_FALSE(r.ogolne.zmodyfikowano);
    zmiana = true;
    w->CellEdi1LeftTopAkcja(w->CellEdi1, 1, 0);
    EXPECT_TRUE(r.ogolne.zmodyfikowano);
}

TEST_F(Lista, WithoutHooksThePrintAndAppearanceDialogsAreTheProgramsOwn) {
    w->odswiez_liste(true, true, true);
    w->SpeedButton4Click(nullptr); // no print dialog at all: the title stays
    EXPECT_EQ(w->tytul_wydruku, "Orvan");

    Tffopcje* wyglad = nullptr;
    // Without a hook, the appearance action shows the program's own options form, created through
    // the application. The provider records each modal form shown.
    Application()->CreateForm(wyglad);
    ZDostawca dostawca;
    std::vector<TForm*> pokazane;
    dostawca.d->przy_modalnym = [&](TForm* f) { pokazane.push_back(f); };
    w->CellEdi1LeftTopAkcja(w->CellEdi1, 1, 0);
    EXPECT_EQ(pokazane, (std::vector<TForm*>{wyglad}));
    // The created forms are destroyed so none is left for later checks.
    Application()->DestroyForms();
}

TEST_F(Lista, HeadersCopiesAndScannedNumbers) {
    // Id 77 is not a known column.
    w->atrybuty = {0, 9, 77};
    w->odswiez_liste(true, true, true);
    TTekstOczka t;
    // The header of data column 1 (id 9) is a two-line name with a \r break, coloured from
    // opcje.kolumny[0][9].
    w->CellEdi1TopInfo(w->CellEdi1, 1, t);
    EXPECT_EQ(t.daj_tekst(0), "Numer\rinwentarzowy");
    EXPECT_EQ(t.daj_podoczko(0, 0).kolor, r.opcje.kolumny[0][9].kolor);
    TTekstOczka bez;
    w->CellEdi1TopInfo(w->CellEdi1, 2, bez);
    EXPECT_EQ(bez.daj_tekst(0), "???");

    std::string txt;
    // Copying cell (0, 1) gives the name of row 1 in the program's text form from rtl::pl.
    w->CellEdi1OczkoToClipboard(w->CellEdi1, 0, 1, txt, nullptr);
    EXPECT_EQ(txt, rtl::pl("Dąb"));

    // Scanning matches record 3's number regardless of case, Polish letters included; here that
    // record is also row 3. It is found for the register and inventory kinds and never for the
    // catalogue or dictionary kinds (-1).
    r.pozycje[3].numer_inwentarzowy = rtl::pl("ab/ź");
    r.ogolne.kod_skanu = rtl::pl("AB/Ź");
    for (auto [rodzaj, oczekiwany] :
         {std::pair{tab_baza, 3}, {tab_inwentaryzacja, 3}, {tab_katalog, -1}, {tab_slownik, -1}}) {
        r.ogolne.rodzaj_skanu = rodzaj;
        EXPECT_EQ(w->szukaj_wiersza(), oczekiwany) << rodzaj;
    }
}

// ---- keys ----------------------------------------------------------------------------

TEST_F(Lista, KeysAddSearchSaveAndClose) {
    w->odswiez_liste(true, true, true);
    // Ctrl+Insert adds a record.
    klawisz(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(r.pozycje.rozmiar(), 6);
    klawisz(Qt::Key_Insert, Qt::ShiftModifier); // paste, not add
    EXPECT_EQ(r.pozycje.rozmiar(), 6);
    // Plain Insert adds nothing while the add button is disabled, nor while it is hidden.
    w->SpeedButton1->SetEnabled(false);
    klawisz(Qt::Key_Insert);
    w->SpeedButton1->SetEnabled(true);
    w->SpeedButton1->Hide();
    klawisz(Qt::Key_Insert);
    EXPECT_EQ(r.pozycje.rozmiar(), 6);

    // Ctrl+F searches only while the search button is visible.
    klawisz(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(w->szukania, 1);
    w->SpeedButton3->Hide();
    klawisz(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(w->szukania, 1);

    // Ctrl+S hands on the save's real outcome.
    int zapisy = 0;
    bool udany = false;
    w->haki.zapisz = [&] {
        ++zapisy;
        return udany;
    };
    // Ctrl+S calls the save hook once; zapisz_rejestr passes on whatever the hook returns.
    klawisz(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(zapisy, 1);
    EXPECT_FALSE(w->zapisz_rejestr());
    udany = true;
    EXPECT_TRUE(w->zapisz_rejestr());
    w->haki.zapisz = nullptr;
    EXPECT_FALSE(w->zapisz_rejestr()); // no save available is no success

    ASSERT_TRUE(w->Visible());
    // Esc hides the window.
    klawisz(Qt::Key_Escape);
    EXPECT_FALSE(w->Visible());
}

// The program's load/save form as the list windows see it: a form that saves the register.
struct FormaZapisu : TForm, TZapisRejestru {
    int zapisy = 0;
    bool udany = true;
    bool zapisz_rejestr() override {
        ++zapisy;
        return udany;
    }
};

TEST_F(Lista, CtrlSWithoutAHookSavesThroughTheProgramsLoadSaveForm) {
    w->odswiez_liste(true, true, true);
    EXPECT_FALSE(w->zapisz_rejestr()); // neither a hook nor a form: no success
    FormaZapisu* forma = nullptr;
    Application()->CreateForm(forma);
    // Ctrl+S reaches the registered form.
    klawisz(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(forma->zapisy, 1);
    forma->udany = false;
    // A failed save comes back as false.
    EXPECT_FALSE(w->zapisz_rejestr());
    EXPECT_EQ(forma->zapisy, 2);
    // Destroying the forms keeps later windows from finding this one.
    Application()->DestroyForms();
}

// ---- the viewer's build --------------------------------------------------------------

TEST_F(Lista, ReadOnlyBuildNeverChangesTheRegister) {
    // In the read-only build, add, add many, delete, Insert and Ctrl+S all leave the register as
    // it was, even though every hook would agree.
    w->tylko_odczyt = true;
    w->odswiez_liste(true, true, true);
    w->haki.pytaj = [](const std::string&) { return true; };
    w->haki.zapytaj_ile = [](bool&) { return 3; };
    int zapisy = 0;
    // The hook both counts and succeeds, so any save attempt would show in zapisy.
    w->haki.zapisz = [&] { return ++zapisy > 0; };
    w->SpeedButton1Click(nullptr);
    w->dodaj_wiele(nullptr);
    w->SpeedButton2Click(nullptr);
    klawisz(Qt::Key_Insert);
    klawisz(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(r.pozycje.rozmiar(), 5);
    EXPECT_EQ(w->ile_wierszy(), 5);
    EXPECT_EQ(zapisy, 0);
    EXPECT_FALSE(w->zapisz_rejestr());
    klawisz(Qt::Key_F, Qt::ControlModifier); // search still works
    EXPECT_EQ(w->szukania, 1);
}

// ---- window state block ----------------------------------------------------------------

TEST_F(Lista, StateBlockRestoresBoundsAndGridLayout) {
    w->odswiez_liste(true, true, true);
    w->SetBounds(40, 50, 500, 300);
    w->CellEdi1->SetSzerIo(1, 133);
    w->CellEdi1->SetWysInfo(31);
    // The stream receives the bounds, the width of grid column 1 and the header height.
    rtl::MemoryStream s;
    w->zapisz_stan(s);

    ListaPozycji drugie;
    drugie.odswiez_liste(true, true, true);
    s.seek(0);
    // Reading into a second window restores all three and consumes the whole block.
    drugie.odczytaj_stan(s);
    EXPECT_EQ(s.left(), 0u);
    EXPECT_EQ(drugie.BoundsRect(), w->BoundsRect());
    EXPECT_EQ(drugie.CellEdi1->GetSzerIo(1), 133);
    EXPECT_EQ(drugie.CellEdi1->WysInfo(), 31);

    // Claimed in the data file's block table, the window writes the same block.
    TStanyOkien stany;
    stany.przejmij(blok_ewidencja, w->obsluga_bloku());
    EXPECT_EQ(stany.blok(blok_ewidencja), s.data());

    // A block cut inside the bounds applies nothing.
    ListaPozycji trzecie;
    trzecie.SetBounds(7, 8, 300, 200);
    const TRect przed = trzecie.BoundsRect();
    const int szer = trzecie.CellEdi1->GetSzerIo(0);
    // Only the first 12 bytes are kept, cutting the block inside the bounds.
    rtl::MemoryStream krotki(s.data().substr(0, 12));
    // A short block is rejected whole: bounds and column width stay as set.
    trzecie.odczytaj_stan(krotki);
    EXPECT_EQ(trzecie.BoundsRect(), przed);
    EXPECT_EQ(trzecie.CellEdi1->GetSzerIo(0), szer);
}
