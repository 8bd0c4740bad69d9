// The depreciation table of one item: opening from the item grid, the cells and their
// colours, edits by keys and by clicks in the thirds of a date cell going to every
// selected row, adding, deleting the row under the cursor, replanning (also after a
// failure), colours, the lock, the card button, and the table letting go of an item that
// is deleted or a register that is replaced. One run as a user: edit, close with the save
// question, reopen.
#include "otoczenie_raportow.h"

#include "reports/finwentewidlikwid.h"

#include "listforms/finwentpytanie.h"
#include "model/liczba.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"

#include <QTest>

namespace {

class Tabela : public OtoczenieRaportow {
  protected:
    Tffinwentamort* t = nullptr;

    // The register, the item grid on komputer and its table opened by the grid's command.
    void otworz() {
        uruchom_z_raportami();
        rejestr();
        siatka_na(2);
        ffinwentpozycja->Amortyzujbiecpozycj2->Click();
        t = ffinwentamort;
        ASSERT_TRUE(t->Visible());
    }
    void odblokuj() {
        t->CheckBox1->SetChecked(false);
        t->CheckBox1Click(t->CheckBox1);
    }
    TPoz& komputer() { return pozycje()[2]; }
    // Gives komputer five instalments at the ends of January to May 2025 and reopens.
    void piec_rat() {
        TPoz& k = komputer();
        k.raty.wyczysc();
        for (int m = 1; m <= 5; ++m)
            k.dodaj_rate(dzien(2025, m, rtl_dni(2025, m)), 2400, 200, 12000 - 200 * m, 200 * m, "", 0xC0C0C0);
        t->pokaz(2);
    }
    static int rtl_dni(int r, int m) { return TOgolne::dni_w_miesiacu(r, m); }
    int kolumna_id(int id) const {
        for (int i = 0; i < t->ile_kolumn(); ++i)
            if (t->kolumna(i) == id) return i;
        return -1;
    }
    // Selects rows od..do of grid column x with the cursor on row do.
    void zaznacz(int x, int od, int do_) { t->CellEdi1->SetSelection({x + 1, od + 1, x + 1, do_ + 1}); }
    // A click into a third (0, 1, 2) of a cell, which must hold the cursor.
    void klik(int x, int y, TMouseButton b, int trzecia) {
        const TRect r = t->CellEdi1->CellRect(x + 1, y + 1);
        const int w = r.Right - r.Left;
        const int px = r.Left + w * trzecia / 3 + w / 6, py = (r.Top + r.Bottom) / 2;
        t->CellEdi1->MouseDown(b, 0, px, py);
        t->CellEdi1->MouseUp(b, 0, px, py);
    }
    void klawisze(const QString& tekst) {
        for (QChar c : tekst)
            QTest::sendKeyEvent(QTest::Click, t->CellEdi1->widget(), Qt::Key_unknown, QString(c), {});
    }
    std::string data_raty(int i) { return rtl::dateToStr(komputer().raty[std::size_t(i)].data); }
};

TEST_F(Tabela, OpensOnTheCurrentInstalmentWithItsColoursAndLocked) {
    otworz();
    EXPECT_EQ(t->Caption(), qs(komputer().tytul()));
    EXPECT_EQ(t->rodzaj_listy, tab_amortyzacja);
    ASSERT_EQ(komputer().raty.rozmiar(), 60u);
    EXPECT_EQ(t->ile_wierszy(), 60);
    EXPECT_EQ(t->ile_kolumn(), 6);
    EXPECT_EQ(t->CellEdi1->Kury(), 2); // 2025-03-31, the first after today (2025-03-01)
    EXPECT_EQ(t->Panel1->Caption(), "60 ");
    EXPECT_EQ(t->Panel1->Color(), 0xB09FF4u);
    for (TSpeedButton* b : {t->SpeedButton1, t->SpeedButton2, t->SpeedButton7, t->SpeedButton8})
        EXPECT_FALSE(b->Enabled());
    EXPECT_TRUE(t->SpeedButton6->Enabled());
    EXPECT_FALSE(t->SpeedButton3->Visible());
    EXPECT_FALSE(t->Shape2->Visible());

    EXPECT_EQ(tekst_oczka(t->CellEdi1, 0, 0), "2025-01-31");
    EXPECT_EQ(tekst_oczka(t->CellEdi1, 1, 0), "2 400,00");
    EXPECT_EQ(tekst_oczka(t->CellEdi1, 2, 0), "200,00");
    EXPECT_EQ(tekst_oczka(t->CellEdi1, 3, 59), "0,00");
    EXPECT_EQ(tekst_oczka(t->CellEdi1, 4, 59), "12 000,00");
    EXPECT_EQ(tekst_oczka(t->CellEdi1, 6, 0), ".....");
    EXPECT_EQ(tekst_oczka(t->CellEdi1, 0, 60), ".....");
    // Realised before today, planned from today on; the cursor row brightened by 60.
    komputer().raty[1].data = rtl::today();
    auto kolor = [&](int y) {
        TTekstOczka c;
        t->CellEdi1->OnOczko(t->CellEdi1, 0, y, c);
        return c.daj_podoczko(0, 0).kolor;
    };
    EXPECT_EQ(kolor(0), 0x96FA96u);
    EXPECT_EQ(kolor(1), 0x9696FAu);
    EXPECT_EQ(kolor(2), rozjasnij(0x9696FA, 60));
    EXPECT_EQ(rozjasnij(0x9696FA, 60), 0xD2D2FFu);

    // Header clicks never sort this list.
    t->CellEdi1->OnTopInfoAkcja(t->CellEdi1, 1, 1, 0);
    EXPECT_EQ(t->wiersz(0), 0);
    EXPECT_EQ(t->kolumna_sortu, 0);

    // The command does nothing for equipment.
    t->Close();
    siatka_na(0);
    ffinwentpozycja->Amortyzujbiecpozycj2->Click();
    EXPECT_FALSE(t->Visible());

    // A left click in a depreciation column of a fixed asset opens its table too.
    Tffinwentpozycja* s = ffinwentpozycja;
    s->CheckBox1->SetChecked(false);
    s->CheckBox1Click(nullptr);
    for (int atrybut : {37, 38, 39, 40})
        aplikacja().opcje->kolumny[tab_baza][std::size_t(atrybut)].pozycja = std::uint8_t(200 + atrybut);
    aplikacja().opcje->ustaw_kolejnosc();
    for (int atrybut : {37, 38, 39, 40}) {
        SCOPED_TRACE(atrybut);
        t->Close();
        t->pozycja = -1;
        siatka_na(2);
        int x = -1;
        for (int i = 0; i < s->ile_kolumn(); ++i)
            if (s->kolumna(i) == atrybut) x = i;
        ASSERT_GE(x, 0);
        WORD k = 0;
        s->CellEdi1->OnAkcjaEdit(s->CellEdi1, x, s->CellEdi1->Kury(), k, 1);
        EXPECT_TRUE(t->Visible());
        EXPECT_EQ(t->pozycja, 2);
    }
}

TEST_F(Tabela, AnEmptyScheduleShowsOneRowOfDotsAndDeletesNothing) {
    otworz();
    komputer().raty.wyczysc();
    t->pokaz(2);
    odblokuj();
    EXPECT_EQ(t->ile_wierszy(), 0);
    EXPECT_EQ(t->CellEdi1->Ily(), 1);
    EXPECT_EQ(t->CellEdi1->Kury(), 0);
    EXPECT_EQ(tekst_oczka(t->CellEdi1, 0, 0), ".....");
    t->haki.pytaj = [](const std::string&) { return true; };
    t->SpeedButton2->Click();
    EXPECT_TRUE(komputer().raty.pusty());
    EXPECT_FALSE(ogolne().zmodyfikowano);
}

TEST_F(Tabela, EditsGoToEverySelectedRow) {
    otworz();
    const int xd = kolumna_id(0), xr = kolumna_id(2), xk = kolumna_id(5);
    ASSERT_GE(xd, 0);
    struct Przypadek {
        const char* opis;
        int x;
        std::function<void()> edycja;
        std::vector<std::string> daty; // of rows 1..3 after the edit
    };
    auto mysz = [&](TMouseButton b, int trzecia) { return [=, this] { klik(xd, 3, b, trzecia); }; };
    const Przypadek przypadki[] = {
        {"d: today", xd, [&] { klawisze("d"); }, {"2025-03-01", "2025-03-01", "2025-03-01"}},
        {"Delete: no date",
         xd,
         [&] { QTest::keyClick(t->CellEdi1->widget(), Qt::Key_Delete); },
         {"", "", ""}},
        {"+: a day on", xd, [&] { klawisze("+"); }, {"2025-05-01", "2025-05-01", "2025-05-01"}},
        {"left, middle third: a month on", xd, mysz(mbLeft, 1), {"2025-05-30", "2025-05-30", "2025-05-30"}},
        {"left, right third: a day on", xd, mysz(mbLeft, 2), {"2025-05-01", "2025-05-01", "2025-05-01"}},
        {"right, left third: a year back", xd, mysz(mbRight, 0), {"2024-04-30", "2024-04-30", "2024-04-30"}},
        {"x: the cursor's date to all",
         xd,
         [&] { klawisze("x"); },
         {"2025-04-30", "2025-04-30", "2025-04-30"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        piec_rat();
        odblokuj();
        ogolne().zmodyfikowano = false;
        aplikacja().miniedi->resetuj();
        t->CellEdi1->SetFocus();
        zaznacz(p.x, 1, 3);
        p.edycja();
        EXPECT_EQ(data_raty(0), "2025-01-31");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(data_raty(i + 1), p.daty[std::size_t(i)]) << i;
        EXPECT_EQ(data_raty(4), "2025-05-31");
        EXPECT_TRUE(ogolne().zmodyfikowano);
    }

    // Amounts: typed digits, Delete for zero, clicks step by 1, the upper bound holds.
    piec_rat();
    odblokuj();
    t->CellEdi1->SetFocus();
    zaznacz(xr, 1, 3);
    QTest::keyClick(t->CellEdi1->widget(), Qt::Key_Delete);
    EXPECT_EQ(komputer().raty[2].rata, 0);
    klawisze("125");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(komputer().raty[std::size_t(i)].rata, 125) << i;
    EXPECT_EQ(komputer().raty[0].rata, 200);
    EXPECT_EQ(komputer().raty[4].rata, 200);
    klik(xr, 3, mbRight, 1);
    EXPECT_EQ(komputer().raty[1].rata, 124);
    QTest::keyClick(t->CellEdi1->widget(), Qt::Key_Delete);
    klawisze("1000000");
    EXPECT_EQ(komputer().raty[3].rata, 1000000);
    klawisze("1"); // would pass 1,000,000: refused
    EXPECT_EQ(komputer().raty[3].rata, 1000000);

    // The comment takes at most 100 characters, Polish letters included.
    zaznacz(xk, 0, 0);
    klawisze(QString(99, 'a') + "ą");
    EXPECT_EQ(komputer().raty.komentarz(0), std::string(99, 'a') + rtl::pl("ą"));
    klawisze("b");
    EXPECT_EQ(komputer().raty.komentarz(0).size(), 100u);
    EXPECT_EQ(komputer().raty.komentarz(1), "");
}

TEST_F(Tabela, DateClicksOnSingleCells) {
    otworz();
    const int xd = kolumna_id(0);
    piec_rat();
    odblokuj();
    // 31 January and a month on: the last day of February.
    zaznacz(xd, 0, 0);
    klik(xd, 0, mbLeft, 1);
    EXPECT_EQ(data_raty(0), "2025-02-28");
    // A left click on an empty date puts today's date and does not also step it; the next
    // click steps again.
    komputer().raty[2].data = 0;
    zaznacz(xd, 2, 2);
    klik(xd, 2, mbLeft, 0);
    EXPECT_EQ(data_raty(2), "2025-03-01");
    klik(xd, 2, mbLeft, 0);
    EXPECT_EQ(data_raty(2), "2026-03-01");

    // Locked: keys and clicks change nothing.
    t->CheckBox1->SetChecked(true);
    t->CheckBox1Click(t->CheckBox1);
    ogolne().zmodyfikowano = false;
    klawisze("d");
    klik(xd, 2, mbLeft, 2);
    EXPECT_EQ(data_raty(2), "2026-03-01");
    EXPECT_FALSE(ogolne().zmodyfikowano);
}

TEST_F(Tabela, AddAppendsAnUndefinedRedInstalmentAndDeleteRemovesTheCursorRow) {
    otworz();
    piec_rat();
    odblokuj();
    t->CellEdi1->UstawKursor(0, 1);
    ogolne().zmodyfikowano = false;
    t->SpeedButton1->Click();
    ASSERT_EQ(komputer().raty.rozmiar(), 6u);
    const TAmort& n = komputer().raty[5];
    EXPECT_EQ(n.data, 0);
    EXPECT_EQ(n.rata, 0);
    EXPECT_EQ(komputer().raty.komentarz(5), rtl::pl("Niezdefiniowana"));
    EXPECT_EQ(komputer().raty.kolor(5), 0x0000FFu);
    EXPECT_TRUE(ogolne().zmodyfikowano);
    EXPECT_EQ(t->ile_wierszy(), 6);
    EXPECT_EQ(t->wiersz(2), 5); // shown right below the cursor until the next rebuild
    EXPECT_EQ(t->Panel1->Caption(), "6 ");

    // Delete: the instalment under the cursor, after the question.
    t->pokaz(2);
    t->CellEdi1->UstawKursor(0, 1); // 2025-02-28
    ogolne().zmodyfikowano = false;
    d->w_oknie = [](TForm* f) {
        if (f != ffinwentpytanie) return;
        EXPECT_EQ(ffinwentpytanie->Label1->Caption(), QString::fromUtf8("Rzeczywiście usunąć?"));
        ffinwentpytanie->Przycisk1Click(nullptr);
    };
    t->SpeedButton2->Click();
    d->w_oknie = nullptr;
    ASSERT_EQ(komputer().raty.rozmiar(), 5u);
    EXPECT_EQ(data_raty(0), "2025-01-31");
    EXPECT_EQ(data_raty(1), "2025-03-31");
    EXPECT_EQ(komputer().raty.komentarz(4), rtl::pl("Niezdefiniowana"));
    EXPECT_TRUE(ogolne().zmodyfikowano);
    EXPECT_EQ(t->ile_wierszy(), 5);
    for (int j = 0; j < t->ile_wierszy(); ++j)
        EXPECT_EQ(t->wiersz(j), j);
    // "Nie" deletes nothing.
    t->SpeedButton2->Click();
    EXPECT_EQ(komputer().raty.rozmiar(), 5u);
}

TEST_F(Tabela, ReplansTheWholeTableOrBelowTheCursorAndAFailureChangesNothing) {
    otworz();
    piec_rat();
    odblokuj();
    komputer().raty[1].rata = 999;
    komputer().raty[3].rata = 999;
    t->CellEdi1->UstawKursor(0, 1);
    t->SpeedButton8->Click(); // from row 2 on
    ASSERT_EQ(komputer().raty.rozmiar(), 60u);
    EXPECT_EQ(komputer().raty[1].rata, 999);
    EXPECT_EQ(komputer().raty[3].rata, 200);
    EXPECT_EQ(t->ile_wierszy(), 60);
    EXPECT_EQ(t->Panel1->Caption(), "60 ");

    t->CellEdi1->UstawKursor(0, 59); // the last row: nothing to replan
    komputer().raty[59].rata = 7;
    t->SpeedButton8->Click();
    EXPECT_EQ(komputer().raty[59].rata, 7);

    t->SpeedButton7->Click();
    EXPECT_EQ(komputer().raty[1].rata, 200);
    EXPECT_EQ(komputer().raty[59].rata, 200);

    // No start date: error 7, and the schedule and its rows stay as they were.
    komputer().poczatek_amortyzacji = 0;
    ogolne().zmodyfikowano = false;
    t->SpeedButton7->Click();
    EXPECT_EQ(bledy.numery, std::vector<int>{7});
    EXPECT_EQ(komputer().raty.rozmiar(), 60u);
    EXPECT_EQ(t->ile_wierszy(), 60);
    EXPECT_FALSE(ogolne().zmodyfikowano);
}

TEST_F(Tabela, ColoursGoToSelectedRowsAlsoWhenLockedAndTheLockTogglesTheButtons) {
    otworz();
    piec_rat();
    aplikacja().opcje->swoje_kolory = 1;
    t->pokaz(2);
    EXPECT_TRUE(t->Shape2->Visible());
    zaznacz(0, 1, 2);
    d->kolor = 0x123456;
    ogolne().zmodyfikowano = false;
    t->Shape2->OnMouseDown(t->Shape2, mbLeft, 0, 1, 1);
    EXPECT_EQ(komputer().raty.kolor(1), 0x123456u);
    EXPECT_EQ(komputer().raty.kolor(2), 0x123456u);
    EXPECT_EQ(komputer().raty.kolor(0), 0xC0C0C0u);
    EXPECT_TRUE(ogolne().zmodyfikowano);
    TTekstOczka c; // the own colour paints the row
    t->CellEdi1->OnOczko(t->CellEdi1, 0, 1, c);
    EXPECT_EQ(c.daj_podoczko(0, 0).kolor, 0x123456u);

    odblokuj();
    for (TSpeedButton* b : {t->SpeedButton1, t->SpeedButton2, t->SpeedButton7, t->SpeedButton8})
        EXPECT_TRUE(b->Enabled());
    EXPECT_EQ(t->Panel1->Color(), clBtnFace);
    t->CheckBox1->SetChecked(true);
    t->CheckBox1Click(t->CheckBox1);
    EXPECT_FALSE(t->SpeedButton7->Enabled());
    EXPECT_EQ(t->Panel1->Color(), 0xB09FF4u);
    // The lock stays as the user left it when another item opens.
    odblokuj();
    pozycje()[3].dodaj_rate(dzien(2025, 1, 31), 0, 1, 2, 3, "", 0);
    t->pokaz(3);
    EXPECT_FALSE(t->CheckBox1->Checked());
}

TEST_F(Tabela, TheCardButtonOpensTheCardOfTheTablesItem) {
    otworz();
    t->CellEdi1->UstawKursor(0, 7);
    t->SpeedButton6->Click();
    ASSERT_TRUE(ffinwentkarta->Visible());
    EXPECT_EQ(ffinwentkarta->pozycja, 2);
    EXPECT_EQ(ffinwentkarta->Panel1->Caption(), "komputer");
}

TEST_F(Tabela, FollowsItsItemAndClosesWhenItIsDeletedOrTheRegisterReplaced) {
    otworz();
    pozycje().usun(0); // an earlier item: the table follows komputer
    EXPECT_TRUE(t->Visible());
    EXPECT_EQ(t->pozycja, 1);
    EXPECT_EQ(t->poz()->nazwa, "komputer");
    pozycje().usun(2); // a later one
    EXPECT_EQ(t->pozycja, 1);
    pozycje().usun(1); // its own item
    EXPECT_FALSE(t->Visible());
    EXPECT_EQ(t->pozycja, -1);
    EXPECT_EQ(t->ile_wierszy(), 0);
    t->SpeedButton7->Click(); // nothing left to act on
    t->SpeedButton6->Click();
    EXPECT_FALSE(ffinwentkarta->Visible());

    // Deleting through the item grid, as the user does.
    pozycje().elementy.clear();
    rejestr();
    t->pokaz(2);
    ASSERT_TRUE(t->Visible());
    siatka_na(2);
    ffinwentpozycja->haki.pytaj = [](const std::string&) { return true; };
    ffinwentpozycja->CheckBox1->SetChecked(false);
    ffinwentpozycja->CheckBox1Click(nullptr);
    ffinwentpozycja->SpeedButton2->Click();
    EXPECT_FALSE(t->Visible());

    // "Nowy" and reading a file let go of the item.
    const std::string plik = folder + "r.inw";
    ASSERT_TRUE(ffinwentlosa->zapisz_dane(plik, false));
    t->pokaz(2);
    ogolne().zmodyfikowano = true;
    d->odpowiedzi = {IDNO};
    ffinwentmain->Nowykasujwszystko1->Click();
    EXPECT_FALSE(t->Visible());
    EXPECT_EQ(t->pozycja, -1);
    rejestr();
    t->pokaz(2);
    aplikacja().zglos_zastapienie_pozycji(); // what a file read reports
    EXPECT_EQ(t->pozycja, -1);
    rejestr();
    t->pokaz(2);
    t->Hide(); // a hidden table lets go too
    ogolne().zmodyfikowano = true;
    d->odpowiedzi = {IDNO};
    d->pliki = {q(plik)};
    ffinwentmain->Odczytaj1->Click();
    EXPECT_EQ(t->pozycja, -1);
}

TEST_F(Tabela, FollowsItsItemWhenTheRegistersWindowDeletesItems) {
    otworz();
    // The item grid under the view of duplicate inventory numbers.
    const char* numery[] = {"5", "7", "7", "8", "5"};
    for (int i = 0; i < 5; ++i)
        pozycje()[i].numer_inwentarzowy = numery[i];
    Tffinwentpozycja* s = ffinwentpozycja;
    s->pozycja_widoku(Tffinwentpozycja::TWidokPozycji::numery_inwentarzowe)->action()->trigger();
    ASSERT_EQ(nazwy(*s), (std::vector<std::string>{"komputer", "krzeslo", "lampa", "stol"}));

    // The registers window deletes the liquidated equipment acquired in 2020 (stol, an
    // item before komputer).
    pozycje()[1].data_nabycia = dzien(2020, 3, 1);
    Tffinwentewidlikwid* e = ffinwentewidlikwid;
    e->haki.pytaj = [](const std::string&) { return true; };
    e->DateTimePicker1->SetDate(dzien(2020, 1, 1));
    e->DateTimePicker2->SetDate(dzien(2021, 1, 1));
    e->przygotuj(2, TTrybEwidencji::usuwanie);
    ASSERT_EQ(nazwy(*e), (std::vector<std::string>{"stol"}));
    e->Button1->Click();
    ASSERT_EQ(pozycje().rozmiar(), 4);
    EXPECT_TRUE(t->Visible());
    EXPECT_EQ(t->pozycja, 1);
    EXPECT_EQ(t->poz()->nazwa, "komputer");
    // The grid's view stays on, its mask closed up over the deleted item.
    EXPECT_TRUE(s->Pokazdublowanenumeryinwentarzowe1->Checked());
    EXPECT_EQ(s->maska_numerow_inwentarzowych.rozmiar(), 4u);
    EXPECT_EQ(nazwy(*s), (std::vector<std::string>{"komputer", "krzeslo", "lampa"}));

    // Then the fixed assets in use acquired in January 2025: komputer itself.
    e->DateTimePicker1->SetDate(dzien(2025, 1, 1));
    e->DateTimePicker2->SetDate(dzien(2025, 2, 1));
    e->przygotuj(3, TTrybEwidencji::usuwanie);
    ASSERT_EQ(nazwy(*e), (std::vector<std::string>{"komputer"}));
    e->Button1->Click();
    EXPECT_FALSE(t->Visible());
    EXPECT_EQ(t->pozycja, -1);
    EXPECT_EQ(nazwy(*s), (std::vector<std::string>{"krzeslo", "lampa"}));
}

// A bulk replanning that stops at a later item leaves the table's item with its new
// schedule: the open table shows every instalment of it.
TEST_F(Tabela, ABulkReplanningStoppedPartWayLeavesTheTableShowingTheNewSchedule) {
    otworz();
    const std::size_t raty = komputer().raty.rozmiar();
    ASSERT_GT(raty, 1u);
    komputer().raty.wyczysc();
    komputer().dodaj_rate(dzien(2030, 1, 31), 0, 0, 0, 0, "", 0xC0C0C0);
    t->pokaz(2);
    ASSERT_EQ(t->ile_wierszy(), 1);
    // The grid's rows by name: komputer, krzeslo, ...; krzeslo, made a fixed asset without
    // a start of depreciation, stops the planner.
    pozycje()[0].srodek_trwaly = true;
    pozycje()[0].poczatek_amortyzacji = 0;
    Tffinwentpozycja* s = ffinwentpozycja;
    ASSERT_EQ(pozycje()[s->wiersz(1)].nazwa, "krzeslo");
    s->CellEdi1->UstawKursor(0, 1);
    s->CellEdi1->SetSelection({1, 1, 1, 2});
    s->Amortyzujzaznaczonepozycje1Click(nullptr);
    ASSERT_EQ(bledy.numery, std::vector<int>{bl_data_odpisu});
    ASSERT_EQ(komputer().raty.rozmiar(), raty);
    EXPECT_TRUE(t->Visible());
    EXPECT_EQ(t->ile_wierszy(), int(raty));
    EXPECT_EQ(t->Panel1->Caption(), QString::number(int(raty)) + " ");
}

// Digits typed into an amount continue only that item's text: the table reopened for
// another item starts from that item's value.
TEST_F(Tabela, DigitsTypedIntoAnotherItemsTableStartFromItsValue) {
    otworz();
    TPoz& serwer = pozycje()[3];
    serwer.raty = komputer().raty;
    komputer().raty[0].rata = 10;
    serwer.raty[0].rata = 20;
    const int xr = kolumna_id(2);
    for (int indeks : {2, 3}) {
        t->pokaz(indeks);
        odblokuj();
        t->CellEdi1->SetFocus();
        zaznacz(xr, 0, 0);
        klawisze(indeks == 2 ? "5" : "7");
    }
    EXPECT_EQ(komputer().raty[0].rata, 105);
    EXPECT_EQ(serwer.raty[0].rata, 207);
}

TEST_F(Tabela, AUsersCorrectionsSurviveClosingWithTheSaveQuestionAndReopening) {
    otworz();
    const std::string plik = folder + "amort.inw";
    ffinwentlosa->SaveDialog1->FileName = q(plik);
    ffinwentlosa->OpenDialog1->FileName = q(plik);
    odblokuj();
    const int xd = kolumna_id(0), xr = kolumna_id(2), xk = kolumna_id(5);
    t->CellEdi1->SetFocus();
    zaznacz(xd, 3, 3); // 2025-04-30 and a year on
    klik(xd, 3, mbLeft, 0);
    zaznacz(xr, 4, 4);
    QTest::keyClick(t->CellEdi1->widget(), Qt::Key_Delete);
    klawisze("250");
    zaznacz(xk, 4, 4);
    klawisze("korekta");
    t->SpeedButton1->Click();
    t->CellEdi1->UstawKursor(0, 0);
    t->haki.pytaj = [](const std::string&) { return true; };
    t->SpeedButton2->Click(); // the first instalment
    t->CellEdi1->UstawKursor(0, 40);
    t->SpeedButton8->Click(); // replanned from row 41
    const TRaty oczekiwane = komputer().raty;
    ASSERT_GE(oczekiwane.rozmiar(), 4u);
    EXPECT_EQ(rtl::dateToStr(oczekiwane[2].data), "2026-04-30");
    EXPECT_EQ(oczekiwane[3].rata, 250);
    EXPECT_EQ(oczekiwane.komentarz(3), "korekta");
    EXPECT_TRUE(ogolne().zmodyfikowano);

    d->odpowiedzi = {IDYES};
    ASSERT_TRUE(zamknij());
    ASSERT_EQ(d->pytania.size(), 1u);
    EXPECT_EQ(d->pytania[0].tekst, QString::fromUtf8("Zapisać zmiany na dysku?"));
    zakoncz();

    uruchom_z_raportami();
    ASSERT_EQ(pozycje().rozmiar(), 5);
    EXPECT_EQ(pozycje()[2].raty, oczekiwane);
}

} // namespace
