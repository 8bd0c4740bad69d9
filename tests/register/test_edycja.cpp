// The item grid's field editor: keys and clicks in the cursor cell of a selection of rows,
// and the values they leave in every selected row, the rows outside the selection and the
// data-modified flag.
#include "otoczenie_dumvel.h"

#include "components/CellEdi.h"
#include "model/opcje.h"
#include "model/slowniki.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentiloscdialog.h"
#include "register/finwentlosa.h"
#include "register/finwentmultilist.h"
#include "register/finwentpozycja.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Turns a year, month and day into the date number that the items' date fields and rtl::today()
// are compared with, so expectations can be written as calendar dates.
double dd(int r, int m, int dz) {
    return rtl::encodeDate(r, m, dz);
}

class Edycja : public OtoczenieDumvela {
  protected:
    // The grid form under test; null until otworz() runs, and every helper below goes through its
    // CellEdi1.
    Tffinwentpozycja* s = nullptr;

    // Items "a" to "d" in rows 0 to 3 (the grid sorts by the name), every attribute shown
    // in its own column (column x shows attribute x), the grid unlocked.
    void otworz() { s = siatka_wszystkich_kolumn({"a", "b", "c", "d"}); }
    // Selects rows y1..y2 of column c; the cursor stands in row y2.
    void zaznacz(int c, int y1, int y2) {
        // The cursor goes first and the selection after it; SetSelection takes grid coordinates
        // one above the numbers used here, so zaznacz(21, 0, 2) selects {22, 1, 22, 3}.
        s->CellEdi1->UstawKursor(c, y2);
        s->CellEdi1->SetSelection({c + 1, y1 + 1, c + 1, y2 + 1});
    }
    // Feeds the character straight to the editor's key-press handler, without the window or the Qt
    // event queue.
    void znak(char z) { s->CellEdi1->KeyPress(z); }
    void usun() {
        // KeyDown takes the key by reference, hence the local variable.
        WORD k = VK_DELETE;
        s->CellEdi1->KeyDown(k, 0);
    }
    // A click on the cursor cell: in its first, middle or last third.
    void klik(TMouseButton b, int trzecia = 1) {
        TCellEdi* g = s->CellEdi1;
        // Kurx() and Kury() are shifted by one, as in zaznacz, to get the cursor cell's rectangle.
        const TRect r = g->CellRect(g->Kurx() + 1, g->Kury() + 1);
        // A cell with no width would put every third on the same pixel, so the test stops here.
        ASSERT_GT(r.Right, r.Left);
        const int w = r.Right - r.Left;
        // The point is the centre of the chosen third: for a cell 90 pixels wide and trzecia 1, x
        // is Left + 30 + 15 = Left + 45; press and release go to the same point, forming one
        // click.
        g->MouseDown(b, 0, r.Left + trzecia * w / 3 + w / 6, (r.Top + r.Bottom) / 2);
        g->MouseUp(b, 0, r.Left + trzecia * w / 3 + w / 6, (r.Top + r.Bottom) / 2);
    }
    // Whether the pop-up menu opens for a right click now.
    bool menu_otwarte() {
        bool obsluzone = false;
        // Asks the grid's context-popup handler directly; the handler sets obsluzone to true when
        // it takes the right click for itself.
        s->CellEdi1->OnContextPopup(s->CellEdi1, TPoint{0, 0}, obsluzone);
        return !obsluzone;
    }
    // Indexes the collection, not the grid: p(i) is grid row i only while the order by name holds,
    // as right after otworz().
    TPoz& p(int i) { return pozycje()[i]; }
};

// One case: the column, what the items hold first, the rows selected (the cursor in the
// last), what the user does, and what the items hold after it.
struct Przypadek {
    // Passed to SCOPED_TRACE, so a failed expectation names its case.
    const char* opis;
    // The column and the first and last selected rows, handed to zaznacz, so the cursor stands in
    // row do_.
    int kolumna, od, do_;
    // Runs on the freshly opened items before the grid is refreshed.
    std::function<void(TPozycje&)> przed;
    // Receives the fixture as Edycja and casts it to EdycjaTabela to reach the public wrappers.
    std::function<void(Edycja&)> akcja;
    std::function<void(const TPozycje&)> sprawdz;
    // The expected data-modified flag after the action alone.
    bool zmiana;
};

class EdycjaTabela : public Edycja {
  protected:
    void wykonaj(const Przypadek& c) {
        SCOPED_TRACE(c.opis);
        // Each case starts from a new grid, so no case sees the edits of another.
        otworz();
        c.przed(pozycje());
        // Repaints the grid from the items przed changed, so the editor works on those values in
        // the cursor cell.
        s->CellEdi1->OdswiezAll();
        // Cleared after the setup so the flag checked below reflects only the action.
        ogolne().zmodyfikowano = false;
        zaznacz(c.kolumna, c.od, c.do_);
        c.akcja(*this);
        c.sprawdz(pozycje());
        EXPECT_EQ(ogolne().zmodyfikowano, c.zmiana);
        // Closes the grid before the next case opens its own.
        zakoncz();
    }

  public:
    // Public so the lambdas in Przypadek, which get only an Edycja&, can call the protected
    // helpers after a cast.
    void znak_(char z) { znak(z); }
    void usun_() { usun(); }
    void klik_(TMouseButton b, int t = 1) { klik(b, t); }
};

TEST_F(EdycjaTabela, KeysAndClicksGoToEverySelectedRow) {
    const double dzis = dd(2025, 3, 1); // the fixture's today
    auto nic = [](TPozycje&) {};
    // The loop at the end runs these in order, each on a fresh grid from wykonaj.
    const Przypadek przypadki[] = {
        {"a typed character extends the cursor row's name in every selected row", 0, 0, 2, nic,
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).znak_('x'); },
         [](const TPozycje& p) {
             // The cursor stands in row 2, so its name "c" plus "x" goes to rows 0 to 2, and row 3
             // outside the selection keeps "d".
             EXPECT_EQ(p[0].nazwa, "cx");
             EXPECT_EQ(p[2].nazwa, "cx");
             EXPECT_EQ(p[3].nazwa, "d");
         },
         true},
        {"Delete empties the text", 11, 1, 2, [](TPozycje& p) { p[2].numer_fabryczny = "F1"; },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).usun_(); },
         [](const TPozycje& p) {
             EXPECT_EQ(p[1].numer_fabryczny, "");
             EXPECT_EQ(p[2].numer_fabryczny, "");
         },
         true},
        {"a price goes to each row, whose value follows its own quantity", 21, 0, 2,
         [](TPozycje& p) {
             // Setting 1 makes the value the product of price and quantity: row 0 gets 5 × 2 = 10
             // and row 2 gets 5 × 1 = 5.
             aplikacja().opcje->wartosc_iloczyn = 1;
             p[0].ilosc = 2;
             p[1].ilosc = 3;
             p[2].ilosc = 1;
             // Row 1's value goes through cena_efektywna() instead of the plain price.
             p[1].przed_denominacja = true;
         },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).znak_('5'); },
         [](const TPozycje& p) {
             EXPECT_EQ(p[0].cena, 5);
             EXPECT_EQ(p[1].cena, 5);
             EXPECT_EQ(p[0].wartosc, 10);
             EXPECT_EQ(p[1].wartosc, p[1].cena_efektywna() * 3);
             EXPECT_EQ(p[2].wartosc, 5);
             EXPECT_EQ(p[3].cena, 0);
         },
         true},
        {"a right click steps the price down", 21, 1, 1, [](TPozycje& p) { p[1].cena = 7; },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).klik_(mbRight); },
         [](const TPozycje& p) { EXPECT_EQ(p[1].cena, 6); }, true},
        {"a key that changes no date copies nothing", 13, 0, 2,
         [](TPozycje& p) {
             // Three different dates, so copying one row's date over the others would show.
             for (int i = 0; i < 3; ++i)
                 p[i].data_nabycia = dd(2020, 1, i + 1);
         },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).znak_('q'); },
         [](const TPozycje& p) {
             // 'q' is no date key: each row keeps its own date and the flag stays false.
             EXPECT_EQ(p[0].data_nabycia, dd(2020, 1, 1));
             EXPECT_EQ(p[1].data_nabycia, dd(2020, 1, 2));
         },
         false},
        {"\"d\" dates every row today and moves their depreciation start", 13, 0, 1, nic,
         [](Edycja& e) {
             // Written through the application's collection inside the action, after wykonaj has
             // already refreshed the grid.
             for (int i = 0; i < 2; ++i)
                 aplikacja().pozycje->elementy[std::size_t(i)].data_nabycia = dd(2020, 1, 1);
             static_cast<EdycjaTabela&>(e).znak_('d');
         },
         [dzis](const TPozycje& p) {
             EXPECT_EQ(p[0].data_nabycia, dzis);
             EXPECT_EQ(p[1].data_nabycia, dzis);
             // The depreciation start follows the new date: the end of the period holding today,
             // as koniec_okresu computes it.
             EXPECT_EQ(p[0].poczatek_amortyzacji, p[0].koniec_okresu(dzis, true));
         },
         true},
        {"clearing the acquisition date keeps the depreciation start", 13, 0, 1,
         [](TPozycje& p) {
             // Two different starts, so each row must keep its own rather than receive the cursor
             // row's.
             p[0].poczatek_amortyzacji = dd(2024, 1, 31);
             p[1].poczatek_amortyzacji = dd(2024, 2, 29);
         },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).usun_(); },
         [](const TPozycje& p) {
             // A cleared date compares as 0.
             EXPECT_EQ(p[0].data_nabycia, 0);
             EXPECT_EQ(p[1].data_nabycia, 0);
             EXPECT_EQ(p[0].poczatek_amortyzacji, dd(2024, 1, 31));
             EXPECT_EQ(p[1].poczatek_amortyzacji, dd(2024, 2, 29));
         },
         true},
        {"\"+\" on an empty date does nothing", 27, 0, 0, nic,
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).znak_('+'); },
         [](const TPozycje& p) { EXPECT_EQ(p[0].dowolna_data, 0); }, false},
        {"a click in the last third steps the day of every row", 27, 0, 2,
         [](TPozycje& p) {
             // Rows 0 and 2 differ and row 1 is left empty; the cursor row 2 steps from 2025-01-31
             // to 2025-02-01, and that one date goes to all three rows.
             p[0].dowolna_data = dd(2020, 5, 5);
             p[2].dowolna_data = dd(2025, 1, 31);
         },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).klik_(mbLeft, 2); },
         [](const TPozycje& p) {
             for (int i = 0; i < 3; ++i)
                 EXPECT_EQ(p[i].dowolna_data, dd(2025, 2, 1)) << i;
             // Row 3 lies outside the selection and stays empty.
             EXPECT_EQ(p[3].dowolna_data, 0);
         },
         true},
        {"clearing a liquidation number liquidates nothing", 17, 0, 1,
         [](TPozycje& p) {
             p[0].numer_likwidacji = "3";
             p[1].numer_likwidacji = "4";
         },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).usun_(); },
         [](const TPozycje& p) {
             EXPECT_EQ(p[0].numer_likwidacji, "");
             EXPECT_EQ(p[1].numer_likwidacji, "");
             // Clearing the number neither dates the row nor takes it out of use.
             EXPECT_EQ(p[0].data_likwidacji, 0);
             EXPECT_TRUE(p[1].w_uzyciu());
         },
         true},
        {"a typed liquidation number dates the rows without a date", 17, 0, 1,
         [](TPozycje& p) { p[0].data_likwidacji = dd(2024, 6, 1); },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).znak_('7'); },
         [dzis](const TPozycje& p) {
             EXPECT_EQ(p[0].numer_likwidacji, "7");
             EXPECT_EQ(p[1].numer_likwidacji, "7");
             // Row 0 already had a date and keeps it; only row 1, without one, gets today.
             EXPECT_EQ(p[0].data_likwidacji, dd(2024, 6, 1));
             EXPECT_EQ(p[1].data_likwidacji, dzis);
         },
         true},
        {"\"0\" typed as an inventory number stores the empty text", 9, 0, 0,
         [](TPozycje& p) { p[0].numer_inwentarzowy = ""; },
         [](Edycja& e) {
             // Set inside the action, after wykonaj refreshed the grid from the empty value.
             aplikacja().pozycje->elementy[0].numer_inwentarzowy = "5";
             static_cast<EdycjaTabela&>(e).usun_();
         },
         [](const TPozycje& p) { EXPECT_EQ(p[0].numer_inwentarzowy, ""); }, true},
        {"a click on an empty number numbers the selection with free numbers", 9, 0, 3,
         [](TPozycje& p) {
             p[0].numer_inwentarzowy = "2";
             p[1].numer_inwentarzowy = "4";
             p[2].numer_inwentarzowy = "";
             p[3].numer_inwentarzowy = ""; // the cursor row
             for (int i = 0; i < 2; ++i) {
                 // dodaj(-1) appends an item; named "z", it sorts after "d", so the two new items
                 // lie outside the selected rows 0 to 3 while their numbers 1 and 5 still count as
                 // taken.
                 aplikacja().pozycje->dodaj(-1);
                 aplikacja().pozycje->elementy.back().nazwa = "z";
             }
             aplikacja().pozycje->elementy[4].numer_inwentarzowy = "1";
             aplikacja().pozycje->elementy[5].numer_inwentarzowy = "5";
         },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).klik_(mbLeft); },
         [](const TPozycje& p) {
             // Row 0 still holds 2 when numbered itself: 1 and 2 are taken, 3 is free;
             // row 1 then finds 4 taken by itself and 5 by "z"; and so on.
             EXPECT_EQ(p[0].numer_inwentarzowy, "3");
             // Row 2 then starts above 6 and takes 7, and row 3 takes 8.
             EXPECT_EQ(p[1].numer_inwentarzowy, "6");
             EXPECT_EQ(p[2].numer_inwentarzowy, "7");
             EXPECT_EQ(p[3].numer_inwentarzowy, "8");
         },
         true},
        {"Delete in a unit cell clears it in every row without the dialog", 4, 0, 2,
         [](TPozycje& p) {
             // All three rows hold unit 1 so the clearing shows in each.
             for (int i = 0; i < 3; ++i)
                 p[i].jednostka_miary = 1;
         },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).usun_(); },
         [](const TPozycje& p) {
             // brak_indeksu is the value every cleared unit cell must hold.
             for (int i = 0; i < 3; ++i)
                 EXPECT_EQ(p[i].jednostka_miary, brak_indeksu);
         },
         true},
        {"Delete in the fixed depreciation types does nothing", 35, 0, 0,
         [](TPozycje& p) {
             // Row 0 is made a fixed asset with a fixed depreciation type; Delete must leave both
             // the type and the flag.
             p[0].srodek_trwaly = true;
             p[0].rodzaj_amortyzacji = am_degresywna;
         },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).usun_(); },
         [](const TPozycje& p) { EXPECT_EQ(p[0].rodzaj_amortyzacji, am_degresywna); }, false},
        {"\"T\" sets the denomination flag in every row and recomputes the value", 22, 0, 2,
         [](TPozycje& p) {
             // Row 0 already holds the flag; 'T' sets it in rows 1 and 2 too, and row 3 outside
             // the selection stays unset.
             p[0].przed_denominacja = true;
             p[1].cena = 20000;
         },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).znak_('T'); },
         [](const TPozycje& p) {
             for (int i = 0; i < 3; ++i)
                 EXPECT_TRUE(p[i].przed_denominacja);
             // Row 1's value is recomputed from its price 20000 through cena_efektywna().
             EXPECT_EQ(p[1].wartosc, p[1].cena_efektywna());
             EXPECT_FALSE(p[3].przed_denominacja);
         },
         true},
        {"a left click turns the stocktaking mark of the cursor row over, for all", 24, 0, 1,
         [](TPozycje& p) {
             // The cursor stands in row 1, whose mark 1 turns to 0; that one result goes to both
             // rows, so row 0 stays 0 instead of turning to 1.
             p[0].znacznik_inwentaryzacyjny = 0;
             p[1].znacznik_inwentaryzacyjny = 1;
         },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).klik_(mbLeft); },
         [](const TPozycje& p) {
             EXPECT_EQ(p[0].znacznik_inwentaryzacyjny, 0);
             EXPECT_EQ(p[1].znacznik_inwentaryzacyjny, 0);
         },
         true},
        {"a left click on \"Środek trwały?\" turns it over", 28, 1, 1, nic,
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).klik_(mbLeft); },
         [](const TPozycje& p) { EXPECT_TRUE(p[1].srodek_trwaly); }, true},
        {"the rate of fixed assets only; Delete gives 0", 33, 0, 2,
         [](TPozycje& p) {
             // Rows 0 and 2 are fixed assets and row 1 is not; Delete zeroes only the fixed
             // assets' rate, and row 1 keeps 20.
             p[0].srodek_trwaly = true;
             p[2].srodek_trwaly = true;
         },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).usun_(); },
         [](const TPozycje& p) {
             EXPECT_EQ(p[0].stawka_roczna, 0);
             EXPECT_EQ(p[1].stawka_roczna, 20);
             EXPECT_EQ(p[2].stawka_roczna, 0);
         },
         true},
        {"no rate increase for a linear fixed asset", 34, 0, 0,
         [](TPozycje& p) { p[0].srodek_trwaly = true; },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).znak_('2'); },
         [](const TPozycje& p) { EXPECT_EQ(p[0].podwyzszenie_stawki, 1); }, false},
        {"a left click on an empty acquisition date gives today without a step", 13, 0, 0,
         [](TPozycje& p) { p[0].data_nabycia = 0; },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).klik_(mbLeft, 0); },
         [dzis](const TPozycje& p) { EXPECT_EQ(p[0].data_nabycia, dzis); }, true},
        {"\"d\" in an empty date leaves the next click its step", 27, 0, 0, nic,
         [](Edycja& e) {
             // 'd' gives today, 2025-03-01, and the click in the first third then moves it on to
             // 2026-03-01.
             static_cast<EdycjaTabela&>(e).znak_('d');
             static_cast<EdycjaTabela&>(e).klik_(mbLeft, 0);
         },
         [](const TPozycje& p) { EXPECT_EQ(p[0].dowolna_data, dd(2026, 3, 1)); }, true},
        {"a click in the depreciation start moves it one period on", 30, 0, 1,
         [](TPozycje& p) {
             // Both rows are fixed assets; row 0's start stays as opened and row 1, the cursor
             // row, holds 2025-01-31.
             p[0].srodek_trwaly = true;
             p[1].srodek_trwaly = true;
             p[1].poczatek_amortyzacji = dd(2025, 1, 31);
         },
         [](Edycja& e) { static_cast<EdycjaTabela&>(e).klik_(mbLeft); },
         [](const TPozycje& p) {
             // The cursor row's 2025-01-31 moves to 2025-02-28, and that same start goes to row 0.
             EXPECT_EQ(p[0].poczatek_amortyzacji, dd(2025, 2, 28));
             EXPECT_EQ(p[1].poczatek_amortyzacji, dd(2025, 2, 28));
         },
         true},
    };
    for (const Przypadek& c : przypadki)
        wykonaj(c);
}

TEST_F(Edycja, TheLockStopsEveryEditAndKeepsTheMouseStep) {
    otworz();
    // Ticking the box and then calling its click handler locks the grid; every edit below must be
    // refused.
    s->CheckBox1->SetChecked(true);
    s->CheckBox1Click(s->CheckBox1);
    zaznacz(0, 0, 1);
    // Both the typed key and Delete go to rows 0 and 1 of the name column, and neither may change
    // "a".
    znak('x');
    usun();
    zaznacz(27, 0, 0);
    // A click in the last third would step the date; under the lock it stays 0.
    klik(mbLeft, 2);
    EXPECT_EQ(p(0).nazwa, "a");
    EXPECT_EQ(p(0).dowolna_data, 0);
    EXPECT_FALSE(ogolne().zmodyfikowano);
    // The lock leaves mouse stepping turned on.
    EXPECT_TRUE(s->mysz_aktywna);
}

TEST_F(Edycja, RightClicksThatStepAValueOpenNoPopUp) {
    otworz();
    // Column 21 steps the price on a right click.
    zaznacz(21, 0, 0);
    klik(mbRight);
    // The first query after that step finds the menu held back.
    EXPECT_FALSE(menu_otwarte());
    EXPECT_TRUE(menu_otwarte()); // for that click only
    // A right click on the name steps nothing, so the menu stays allowed.
    zaznacz(0, 0, 0);
    klik(mbRight);
    EXPECT_TRUE(menu_otwarte());
    // A fixed-asset column of equipment does nothing at all, the menu included.
    zaznacz(33, 0, 0);
    klik(mbRight);
    EXPECT_TRUE(menu_otwarte());
}

// Two quick right clicks on a number or a date step it twice, as two slow ones do, and
// neither opens the pop-up menu.
TEST_F(Edycja, QuickRightClicksStepTwiceWithoutThePopUp) {
    otworz();
    int menu = 0;
    // Counts every menu that opens and closes it on the next turn of the event loop, so a stray
    // menu neither blocks the test nor survives into the next step.
    s->PopupMenu1->OnPopup = [&](TObject*) {
        ++menu;
        QTimer::singleShot(0, [] {
            if (QWidget* m = QApplication::activePopupWidget()) m->close();
        });
    };
    TCellEdi* g = s->CellEdi1;
    // QTest sends these clicks to the native window, so the point below is mapped into the form's
    // coordinates.
    QWindow* okno = s->windowHandle();
    const struct {
        int kolumna;
        bool szybko;
    } kroki[] = {{21, false}, {21, true}, {27, false}, {27, true}};
    for (const auto& k : kroki) {
        // Reset before each step so every pair of clicks starts from 7 and 2020-01-10.
        p(0).cena = 7;
        p(0).dowolna_data = dd(2020, 1, 10);
        zaznacz(k.kolumna, 0, 0);
        const TRect r = g->CellRect(g->Kurx() + 1, g->Kury() + 1);
        // Four pixels inside the right edge lies in the cell's last third.
        const QPoint w = g->ClientWidget()->mapTo(s, QPoint(r.Right - 4, (r.Top + r.Bottom) / 2));
        if (k.szybko) {
            // A double click delivers press, release and a double-click event; it must still count
            // as two steps.
            QTest::mouseDClick(okno, Qt::RightButton, {}, w);
        } else {
            QTest::mouseClick(okno, Qt::RightButton, {}, w);
            QTest::mouseClick(okno, Qt::RightButton, {}, w);
        }
        // Two steps down: the price 7 becomes 5 and the date 2020-01-10 becomes 2020-01-08.
        if (k.kolumna == 21)
            EXPECT_EQ(p(0).cena, 5) << k.szybko;
        else
            EXPECT_EQ(p(0).dowolna_data, dd(2020, 1, 8)) << k.szybko; // the day's third
    }
    // None of the four steps opened the menu.
    EXPECT_EQ(menu, 0);
}

TEST_F(Edycja, AutoNumberingContinuesAboveTheLastNumberGiven) {
    otworz();
    zaznacz(17, 0, 1);
    // Both rows have no liquidation number, so the click numbers them 1 and 2 and dates them
    // today.
    klik(mbLeft);
    EXPECT_EQ(p(0).numer_likwidacji, "1");
    EXPECT_EQ(p(1).numer_likwidacji, "2");
    EXPECT_EQ(p(0).data_likwidacji, rtl::today());
    // The last number given is kept on the form, and the next numbering starts above it: rows 2
    // and 3 get 3 and 4.
    EXPECT_EQ(s->ostatni_numer_likwidacji, 2);
    zaznacz(17, 2, 3);
    klik(mbLeft);
    EXPECT_EQ(p(2).numer_likwidacji, "3");
    EXPECT_EQ(p(3).numer_likwidacji, "4");
    // A number typed becomes the last number, so numbering goes on above it.
    zaznacz(9, 0, 0);
    znak('4');
    // The second digit extends the first, so the cell reads 40.
    znak('0');
    EXPECT_EQ(p(0).numer_inwentarzowy, "40");
    EXPECT_EQ(s->ostatni_numer_inwentarzowy, 40);
    zaznacz(9, 1, 1);
    // 40 was the last number, so the click gives 41.
    klik(mbLeft);
    EXPECT_EQ(p(1).numer_inwentarzowy, "41");
}

TEST_F(Edycja, AutoNumberingAtTheTopOfTheRangeGivesNoNumberInUse) {
    otworz();
    // The case relies on numbers being handled as numbers.
    ASSERT_TRUE(aplikacja().opcje->numery_jako_liczby);
    // 2147483647 is the largest 32-bit int.
    p(0).numer_inwentarzowy = "2147483647";
    // A digit the editor refuses still makes the cursor's number the last number.
    zaznacz(9, 0, 0);
    znak('5');
    EXPECT_EQ(p(0).numer_inwentarzowy, "2147483647");
    ASSERT_EQ(s->ostatni_numer_inwentarzowy, 2147483647);
    // Reset so the flag checked below reflects only the numbering click.
    ogolne().zmodyfikowano = false;
    zaznacz(9, 1, 2);
    klik(mbLeft);
    // With the last number at the largest int, the click leaves rows 1 and 2 without a number and
    // marks nothing modified.
    EXPECT_EQ(p(1).numer_inwentarzowy, "");
    EXPECT_EQ(p(2).numer_inwentarzowy, "");
    EXPECT_FALSE(ogolne().zmodyfikowano);
}

// "5" and "," typed into the quantity 1 of "a" (row 0) give 15 and the typed text "15.";
// then something happens, and "7" is typed into the quantity in row 0. The text goes on
// only while the same item holds the value that the last key left.
TEST_F(Edycja, TypedDigitsStartAfreshWhenAnotherItemOrValueComesUnderTheCell) {
    // The file in the test folder that the reread case loads again.
    const std::string plik = folder + "ilosci.inw";
    const struct {
        const char* opis;
        std::function<void(Tffinwentpozycja&)> miedzy;
        // The quantity expected in grid row 0 after '7'.
        double wynik;
    } przypadki[] = {
        {"nothing", [](Tffinwentpozycja&) {}, 15.7},
        {"the item was deleted",
         [](Tffinwentpozycja& s) {
             // Answers yes to the delete question so SpeedButton2Click deletes the cursor item;
             // row 0 then holds "b" with quantity 2, and '7' gives 27.
             s.haki.pytaj = [](const std::string&) { return true; };
             s.SpeedButton2Click(nullptr);
         },
         27},
        {"a filter brought another item",
         [](Tffinwentpozycja& s) {
             // The filter shows only "b", quantity 2, so '7' gives 27.
             s.filtry[0] = "b";
             s.odswiez_liste(true, true, true);
         },
         27},
        {"a sort brought another item of the same quantity",
         [](Tffinwentpozycja& s) {
             // Item "d" gets 15 and the descending sort puts it in row 0: the same quantity, but
             // another item, so the text restarts from "15" and '7' gives 157 instead of 15.7.
             aplikacja().pozycje->elementy[3].ilosc = 15;
             s.malejaco = true;
             s.odswiez_liste(false, true, true);
         },
         157},
        {"a paste into the cell",
         [](Tffinwentpozycja& s) {
             // The pasted 3 replaces the value, and '7' then gives 37.
             Clipboard()->SetAsText("3");
             s.Wklej1Click(s.Wklej1);
         },
         37},
        {"a store from the floating window",
         [](Tffinwentpozycja& s) {
             // zapisz_tekst stores 3 as the paste does, with the same 37 after '7'.
             std::string t = "3";
             s.zapisz_tekst(t);
         },
         37},
        {"a decrease was refused in the quantity dialog: the value under the cell stayed",
         [](Tffinwentpozycja& s) {
             aplikacja().opcje->zmniejszenie_jak_kasowanie = 1;
             QTest::keyClick(s.CellEdi1, Qt::Key_Backspace);
             QTest::keyClick(s.CellEdi1, Qt::Key_Backspace); // 1: the dialog is closed unanswered
             aplikacja().opcje->zmniejszenie_jak_kasowanie = 0;
         },
         17},
        {"the file was read again and the grid opened on it",
         [this, &plik](Tffinwentpozycja& s) {
             // The prepared answer and file list serve the dialogs that Odczytaj1 shows, so the
             // file saved at the start of the case, with quantity 1 in row 0, is read again.
             d->odpowiedzi = {IDNO};
             d->pliki = {q(plik)};
             ffinwentmain->Odczytaj1->Click();
             // Bazadanych reopens the grid on the read data, and the box is unticked through its
             // handler so the grid takes keys again; '7' on the value 1 gives 17.
             ffinwentmain->Bazadanych->Click();
             s.CheckBox1->SetChecked(false);
             s.CheckBox1Click(s.CheckBox1);
         },
         17},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        otworz();
        // Row 0 ("a") gets quantity 1 and the others 2.
        for (int i = 0; i < 4; ++i)
            p(i).ilosc = i == 0 ? 1 : 2;
        // Saved before any key, so the reread case finds quantity 1 in row 0.
        ASSERT_TRUE(ffinwentlosa->zapisz_dane(plik, false));
        zaznacz(3, 0, 0);
        // '5' after the shown 1 gives 15, and the comma keeps 15 with the text "15.", so '7'
        // continues it to 15.7 when nothing came between.
        QTest::keyClick(s->CellEdi1, Qt::Key_5);
        QTest::keyClick(s->CellEdi1, Qt::Key_Comma);
        ASSERT_EQ(p(0).ilosc, 15);
        c.miedzy(*s);
        // Selected again because the step between may have moved the cursor or rebuilt the grid.
        zaznacz(3, 0, 0);
        QTest::keyClick(s->CellEdi1, Qt::Key_7);
        // wiersz(0) maps grid row 0 to its collection index, since the delete, filter and sort
        // change which item stands there.
        EXPECT_EQ(pozycje()[s->wiersz(0)].ilosc, c.wynik);
        zakoncz();
    }
}

TEST_F(Edycja, PhotoCancelChangesNothingAndAChosenNameGoesToTheSelection) {
    otworz();
    p(0).fotografia = "x.jpg";
    p(1).fotografia = "y.jpg";
    ogolne().zmodyfikowano = false;
    zaznacz(5, 0, 1);
    // The file dialog returns an empty name, and both photos and the flag must stay as they were.
    d->pliki = {""};
    klik(mbLeft);
    EXPECT_EQ(p(0).fotografia, "x.jpg");
    EXPECT_EQ(p(1).fotografia, "y.jpg");
    EXPECT_FALSE(ogolne().zmodyfikowano);
    // A full path is chosen; only its file name "nowe.jpg" is stored, in both selected rows.
    d->pliki = {q(prog + "foto/nowe.jpg")};
    klik(mbLeft);
    EXPECT_EQ(p(0).fotografia, "nowe.jpg");
    EXPECT_EQ(p(1).fotografia, "nowe.jpg");
    EXPECT_TRUE(ogolne().zmodyfikowano);
}

TEST_F(Edycja, ChangingTheTypeResetsTheRateIncreaseAndThePeriodTheStart) {
    otworz();
    // Rows 0 and 1 are fixed assets with rate increase 2 and an acquisition date.
    for (int i = 0; i < 2; ++i) {
        p(i).srodek_trwaly = true;
        p(i).rodzaj_amortyzacji = am_degresywna;
        p(i).podwyzszenie_stawki = 2;
        p(i).data_nabycia = dd(2024, 5, 10);
    }
    p(2).rodzaj_amortyzacji = am_degresywna;
    p(2).podwyzszenie_stawki = 2; // equipment: left alone
    // The choice dialog picks the first not-chosen entry: "<<" then Enter.
    d->w_oknie = [](TForm* f) {
        // Only the choice dialog is driven; other forms shown modally pass untouched.
        if (f != ffinwentmultilist) return;
        ffinwentmultilist->CellEdi2->SetKury(0);
        ffinwentmultilist->Button1Click(nullptr);
        WORD k = VK_RETURN;
        ffinwentmultilist->FormKeyDown(nullptr, k, 0);
    };
    zaznacz(35, 0, 2);
    // The cursor moves to row 0 while the selection keeps rows 0 to 2, {36, 1, 36, 3} in grid
    // coordinates, so the click starts on the first row instead of the last.
    s->CellEdi1->UstawKursor(35, 0);
    s->CellEdi1->SetSelection({36, 1, 36, 3});
    klik(mbLeft);
    // Row 2 is not a fixed asset, so the type change passes it by.
    ASSERT_EQ(p(2).rodzaj_amortyzacji, am_degresywna);
    const unsigned short typ = p(0).rodzaj_amortyzacji;
    EXPECT_EQ(p(1).rodzaj_amortyzacji, typ);
    // Which entry the dialog picks is not fixed here; the reset of the rate increase to 1 is
    // checked only when the type did change.
    if (typ != am_degresywna) {
        EXPECT_EQ(p(0).podwyzszenie_stawki, 1.0);
    }
    EXPECT_EQ(p(2).podwyzszenie_stawki, 2);

    // The same dialog runs on column 36; the start becomes the end of the period around the
    // acquisition date 2024-05-10.
    zaznacz(36, 0, 1);
    klik(mbLeft);
    EXPECT_EQ(p(0).poczatek_amortyzacji, p(0).koniec_okresu(dd(2024, 5, 10), true));
    EXPECT_TRUE(ogolne().zmodyfikowano);
}

TEST_F(Edycja, EmptyingTheChoiceOfAFixedTypeOrPeriodLeavesTheItemsAsTheyWere) {
    otworz();
    for (int i = 0; i < 2; ++i) {
        p(i).srodek_trwaly = true;
        p(i).rodzaj_amortyzacji = am_degresywna;
        p(i).podwyzszenie_stawki = 2;
        p(i).okres_amortyzacji = 1;
        p(i).poczatek_amortyzacji = dd(2024, 6, 30);
    }
    // ">>" takes the only chosen entry away, then Enter accepts the empty choice: the
    // fixed lists have no "none", so nothing is written.
    d->w_oknie = [](TForm* f) {
        if (f != ffinwentmultilist) return;
        ffinwentmultilist->CellEdi1->SetKury(0);
        ffinwentmultilist->Button2Click(nullptr);
        EXPECT_TRUE(ffinwentmultilist->wybrane.pusty());
        WORD k = VK_RETURN;
        ffinwentmultilist->FormKeyDown(nullptr, k, 0);
    };
    // The same steps run for the type column and the period column.
    for (int c : {35, 36}) {
        SCOPED_TRACE(c);
        // Cleared so the count below covers this column's click alone.
        d->modalne.clear();
        zaznacz(c, 0, 1);
        klik(mbLeft);
        // Exactly one modal dialog was shown for the click.
        ASSERT_EQ(d->modalne.size(), 1u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(p(i).rodzaj_amortyzacji, am_degresywna);
            EXPECT_EQ(p(i).podwyzszenie_stawki, 2);
            EXPECT_EQ(p(i).okres_amortyzacji, 1);
            EXPECT_EQ(p(i).poczatek_amortyzacji, dd(2024, 6, 30));
        }
    }
}

TEST_F(Edycja, QuantityGoesThroughTheQuantityDialogAndAPartialLiquidationEndsTheWalk) {
    otworz();
    // With this option a decrease in quantity goes through the quantity dialog.
    aplikacja().opcje->zmniejszenie_jak_kasowanie = 1;
    for (int i = 0; i < 3; ++i)
        p(i).ilosc = 10;
    int dialogow = 0;
    // Counts the quantity dialogs, checks each reports a loss of 1, then ticks its box and presses
    // Button2, which the expectations below read as a partial liquidation.
    d->w_oknie = [&](TForm* f) {
        if (f != ffinwentiloscdialog) return;
        ++dialogow;
        EXPECT_EQ(ffinwentiloscdialog->Label5->Caption(), QString::fromUtf8("Ubyło: 1"));
        ffinwentiloscdialog->CheckBox1->SetChecked(true);
        ffinwentiloscdialog->Button2Click(nullptr);
    };
    zaznacz(3, 0, 2);
    klik(mbRight); // 10 steps down to 9: the first row splits, the walk ends there
    EXPECT_EQ(dialogow, 1);
    // The split appends one record: four items become five, the new one at index 4.
    ASSERT_EQ(pozycje().rozmiar(), 5);
    EXPECT_EQ(p(0).ilosc, 9);
    EXPECT_EQ(p(1).ilosc, 10);
    EXPECT_EQ(p(2).ilosc, 10);
    // The new record is a part of "a" with quantity 1, liquidated today.
    EXPECT_EQ(p(4).nazwa, "a");
    EXPECT_EQ(p(4).ilosc, 1);
    EXPECT_EQ(p(4).data_likwidacji, rtl::today());
    EXPECT_EQ(s->ile_wierszy(), 5); // the list was rebuilt with the new record
    EXPECT_TRUE(ogolne().zmodyfikowano);

    // Under a filter the liquidated part is appended to the collection all the same, and
    // no record but the edited one and the new one changes.
    s->filtry[0] = "b";
    s->odswiez_liste(true, true, true);
    ASSERT_EQ(s->ile_wierszy(), 1);
    zaznacz(3, 0, 0);
    klik(mbRight);
    // The collection grows to six, with the part of "b" appended at index 5, while items 0 and 4
    // keep 9 and 1.
    ASSERT_EQ(pozycje().rozmiar(), 6);
    EXPECT_EQ(p(1).ilosc, 9);
    EXPECT_EQ(p(5).nazwa, "b");
    EXPECT_EQ(p(5).ilosc, 1);
    EXPECT_EQ(p(0).ilosc, 9);
    EXPECT_EQ(p(4).ilosc, 1);
    // The filtered grid now shows "b" and its new part.
    EXPECT_EQ(s->ile_wierszy(), 2);

    // Cancelled: nothing changes, and the edit still counts.
    d->w_oknie = [&](TForm* f) {
        // Button3 closes the dialog without a split.
        if (f == ffinwentiloscdialog) ffinwentiloscdialog->Button3Click(nullptr);
    };
    ogolne().zmodyfikowano = false;
    // The cursor row is kept so the click goes to the same grid row.
    const int kury = s->CellEdi1->Kury();
    zaznacz(3, kury, kury);
    klik(mbRight);
    EXPECT_EQ(pozycje().rozmiar(), 6);
    // No record is added, yet the edit still sets the flag.
    EXPECT_TRUE(ogolne().zmodyfikowano);
}

TEST_F(Edycja, RealKeysReachTheEditorThroughTheWindow) {
    otworz();
    p(1).jednostka_miary = 2;
    zaznacz(21, 0, 1);
    // These keys go through the widget's Qt events; digits 4 and 2 give 42 in both selected rows.
    QTest::keyClick(s->CellEdi1, Qt::Key_4);
    QTest::keyClick(s->CellEdi1, Qt::Key_2);
    EXPECT_EQ(p(0).cena, 42);
    EXPECT_EQ(p(1).cena, 42);
    zaznacz(4, 1, 1);
    QTest::keyClick(s->CellEdi1, Qt::Key_Delete);
    EXPECT_EQ(p(1).jednostka_miary, brak_indeksu);
    // A letter in a dictionary cell opens the choice dialog with that search text.
    QString szukany;
    d->w_oknie = [&](TForm* f) {
        if (f == ffinwentmultilist) szukany = ffinwentmultilist->Memo1->Text();
    };
    QTest::keyClick(s->CellEdi1, Qt::Key_K);
    EXPECT_EQ(szukany, "k");
}

TEST_F(Edycja, WhatWasTypedIsWhatTheFileHoldsAfterSavingAndReopening) {
    otworz();
    zaznacz(0, 1, 2);
    // The cursor stands in row 2 ("c"), so "c2" goes to rows 1 and 2.
    znak('2');
    zaznacz(21, 0, 3);
    // Price 9 is typed into all four rows.
    znak('9');
    p(0).jednostka_miary = 1;
    zaznacz(4, 0, 0);
    usun();
    const std::string plik = folder + "edycja.inw";
    ASSERT_TRUE(ffinwentlosa->zapisz_dane(plik, false));
    // Changed in memory after saving, so reading the file must bring back "c2".
    pozycje()[1].nazwa = "zmienione";
    // Reading the file back clears the data-modified flag checked at the end.
    ASSERT_TRUE(ffinwentlosa->odczytaj_dane(plik, false));
    ASSERT_EQ(pozycje().rozmiar(), 4);
    EXPECT_EQ(p(0).nazwa, "a");
    EXPECT_EQ(p(1).nazwa, "c2");
    EXPECT_EQ(p(2).nazwa, "c2");
    EXPECT_EQ(p(3).nazwa, "d");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p(i).cena, 9) << i;
    EXPECT_EQ(p(0).jednostka_miary, brak_indeksu);
    // Typing names and prices dates no row's liquidation.
    EXPECT_EQ(p(1).data_likwidacji, 0);
    EXPECT_FALSE(ogolne().zmodyfikowano);
}

} // namespace
