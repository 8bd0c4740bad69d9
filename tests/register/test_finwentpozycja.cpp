// The item grid: a fixture register of equipment and fixed assets, in use and liquidated,
// shown with its colours, the lock, the row filter, adding, copying and deleting items,
// and the row masks of the views kept in step with the collection.
#include "otoczenie_dumvel.h"

#include <QTest>
#include <algorithm>

#include "listforms/finwentfiltr.h"
#include "listforms/finwentmikrookienko.h"
#include "listforms/finwentpytanie.h"
#include "model/opcje.h"
#include "model/slowniki.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"
#include "register/finwentpozycja.h"

namespace {

class Siatka : public OtoczenieDumvela {
  protected:
    Tffinwentpozycja* s = nullptr;

    // krzeslo: equipment in use; stol: liquidated equipment; komputer: a fixed asset;
    // serwer: a liquidated fixed asset.
    void otworz() {
        uruchom();
        dodaj_pozycje("krzeslo");
        dodaj_pozycje("stol");
        pozycje()[1].data_likwidacji = rtl::encodeDate(2024, 5, 6);
        dodaj_pozycje("komputer");
        pozycje()[2].srodek_trwaly = true;
        dodaj_pozycje("serwer");
        pozycje()[3].srodek_trwaly = true;
        pozycje()[3].numer_likwidacji = "12";
        ogolne().zmodyfikowano = false;
        s = ffinwentpozycja;
        ffinwentmain->Bazadanych->Click();
    }
    void odblokuj() {
        s->CheckBox1->SetChecked(false);
        s->CheckBox1Click(s->CheckBox1);
    }
    std::vector<std::string> nazwy_wierszy() const {
        std::vector<std::string> n;
        for (int j = 0; j < s->ile_wierszy(); ++j)
            n.push_back(pozycje()[s->wiersz(j)].nazwa);
        return n;
    }
    TPozycje& pozycje() const { return *aplikacja().pozycje; }
    // The display position of an attribute in the item view.
    static int pozycja_kolumny(int atrybut) {
        const TOpcje& o = *aplikacja().opcje;
        for (int i = 0; i < o.liczba_widocznych(tab_baza); ++i)
            if (o.widoczny(tab_baza, i) == atrybut) return i;
        return -1;
    }
};

TEST(Rozjasnij, RaisesEveryChannelByThirtyUpTo255) {
    const struct {
        TColor z, na;
    } przypadki[] = {{0xF0F0F0, 0xFFFFFF}, {0x102030, 0x2E3E4E}, {0x000000, 0x1E1E1E}, {0xFFE100, 0xFFFF1E}};
    for (const auto& p : przypadki)
        EXPECT_EQ(rozjasnij(p.z, 30), p.na) << std::hex << p.z;
}

TEST_F(Siatka, ShowsEveryItemInTheColourOfItsState) {
    otworz();
    EXPECT_TRUE(s->Visible());
    EXPECT_EQ(s->Caption(), QString::fromUtf8("Główna baza danych"));
    EXPECT_EQ(s->ile_wierszy(), 4);
    EXPECT_EQ(s->Panel1->Caption(), "4 ");
    EXPECT_EQ(nazwy_wierszy(), (std::vector<std::string>{"komputer", "krzeslo", "serwer", "stol"}));

    const TColor wlasny = 0x123456;
    const TColor oczekiwane[] = {wlasny, 0x9696FA, 0x96FA96, 0x96FA96};
    for (int r = 0; r < 4; ++r) {
        TTekstOczka t(wlasny, 0, 0);
        s->tekst_pozycji(0, r, t);
        EXPECT_EQ(t.daj_tekst(0), q(pozycje()[r].nazwa));
        EXPECT_EQ(t.podoczka[0].kolor, oczekiwane[r]) << pozycje()[r].nazwa;
    }
    TTekstOczka foto;
    s->tekst_pozycji(5, 0, foto);
    EXPECT_EQ(foto.podoczka[0].just_vert, 2);

    aplikacja().opcje->swoje_kolory = 1; // every row in its own colour, silver when unchosen
    pozycje()[2].kolor = 0x00FF00;
    for (int r : {1, 2}) {
        TTekstOczka t(wlasny, 0, 0);
        s->tekst_pozycji(0, r, t);
        EXPECT_EQ(t.podoczka[0].kolor, r == 2 ? 0x00FF00u : 0xC0C0C0u);
    }

    // The cursor row is brightened; cells outside the data show dots.
    TTekstOczka kursor, inny, poza;
    s->CellEdi1Oczko(s->CellEdi1, 0, 0, kursor);
    s->CellEdi1Oczko(s->CellEdi1, 0, 1, inny);
    EXPECT_EQ(kursor.podoczka[0].kolor, rozjasnij(0x00FF00, 30)); // komputer, sorted first
    EXPECT_EQ(inny.podoczka[0].kolor, 0xC0C0C0u);
    s->CellEdi1Oczko(s->CellEdi1, s->ile_kolumn(), 0, poza);
    EXPECT_EQ(poza.daj_tekst(0), ".....");
}

TEST_F(Siatka, MenusHoldTheirEntriesInOrderWithTheirShortcuts) {
    utworz();
    s = ffinwentpozycja;
    const auto u = [](const char* t) { return QString::fromUtf8(t); };
    using V = std::vector<QString>;
    TMenuItem* menu = s->MainMenu1->Items();
    EXPECT_EQ(podpisy(menu), (V{"&Pliki", "&Edycja", "&Karta pozycji"}));
    EXPECT_EQ(podpisy(menu->Items(0)),
              (V{ze_skrotem("&Zapisz wszystko", ShortCut('S', ssCtrl)), "&Drukuj", "&Zamknij"}));
    EXPECT_EQ(
        podpisy(menu->Items(1)),
        (V{ze_skrotem("&Dodaj pozycję", ShortCut(VK_INSERT, 0)), "Dodaj wiele pozycji", u("&Usuń pozycję"),
           ze_skrotem("&Wyszukaj pozycję", ShortCut('F', ssCtrl)), u("Amortyzuj &bieżącą pozycję"),
           "&Amortyzuj hurtem zaznaczone pozycje", u("Pokaż pozycje, które teraz należy amortyzować"),
           u("Pokaż zdublowane numery inwentarzowe"), u("Pokaż zdublowane numery ubytków"),
           u("Emisja dokumentów"), ze_skrotem("Mikrookienko edycyjne", ShortCut(VK_F2, 0))}));
    EXPECT_EQ(
        podpisy(s->PopupMenu1->Items()),
        (V{ze_skrotem("&Dodaj pozycję", ShortCut(VK_INSERT, 0)), "Dodaj wiele pozycji", u("&Usuń pozycję"),
           "-", ze_skrotem("Kopiuj", ShortCut('C', ssCtrl)), ze_skrotem("Wklej", ShortCut('V', ssCtrl)), "-",
           ze_skrotem("Wyszukaj", ShortCut('F', ssCtrl)), "-", u("Amortyzuj &bieżącą pozycję"),
           "&Amortyzuj hurtem zaznaczone pozycje", "-", "&Karta pozycji mienia", "-",
           ze_skrotem("Zapisz", ShortCut('S', ssCtrl)), "&Drukuj", "&Zamknij"}));
}

TEST_F(Siatka, FilterTextsFilterTheColumnAtTheirDisplayPosition) {
    otworz();
    const int nazwa = pozycja_kolumny(0);
    ASSERT_GE(nazwa, 0);
    s->filtry[size_t(nazwa)] = "K";
    s->odswiez_liste(true, true, true);
    EXPECT_EQ(nazwy_wierszy(), (std::vector<std::string>{"komputer", "krzeslo"}));
    EXPECT_EQ(s->Panel1->Caption(), "2 ");
    s->filtry[size_t(nazwa)].clear();
    s->filtry[size_t(nazwa + 1)] = "komputer"; // another column holds no such text
    s->odswiez_liste(true, true, true);
    EXPECT_EQ(s->ile_wierszy(), 0);

    // A compound query is parsed only with its option on; otherwise it is one text.
    s->filtry[size_t(nazwa + 1)].clear();
    s->filtry[size_t(nazwa)] = "stol lub serwer";
    s->odswiez_liste(true, true, true);
    EXPECT_EQ(s->ile_wierszy(), 0);
    aplikacja().opcje->pytania_zlozone = 1;
    s->odswiez_liste(true, true, true);
    EXPECT_EQ(nazwy_wierszy(), (std::vector<std::string>{"serwer", "stol"}));
}

TEST_F(Siatka, TheFilterDialogFiltersTheRowsAndItsMatchModeCounts) {
    otworz();
    const int nazwa = pozycja_kolumny(0);
    int trybu = 0;
    d->w_oknie = [&](TForm* f) {
        if (f != ffinwentfiltr) return;
        ffinwentfiltr->pola[size_t(nazwa)]->SetText(trybu == 2 ? "stol" : "s");
        ffinwentfiltr->RadioGroup1->SetItemIndex(trybu);
        ffinwentfiltr->Button1Click(nullptr);
    };
    s->IsShortCut(ShortCut('F', ssCtrl));
    EXPECT_EQ(nazwy_wierszy(), (std::vector<std::string>{"krzeslo", "serwer", "stol"})); // anywhere
    EXPECT_TRUE(s->filtr_aktywny());
    trybu = 1;
    s->SpeedButton3->Click();
    EXPECT_EQ(nazwy_wierszy(), (std::vector<std::string>{"serwer", "stol"})); // at the start
    trybu = 2;
    s->SpeedButton3->Click();
    EXPECT_EQ(nazwy_wierszy(), (std::vector<std::string>{"stol"})); // the whole text
}

TEST_F(Siatka, F2TogglesTheFloatingCellWindowAndClosingTheGridHidesIt) {
    otworz();
    Tffinwentmikrookienko* m = ffinwentmikrookienko;
    ASSERT_NE(m, nullptr);
    QTest::keyClick(s->CellEdi1, Qt::Key_F2);
    EXPECT_TRUE(m->Visible());
    EXPECT_EQ(m->okno_listy, s);
    QTest::keyClick(s->CellEdi1, Qt::Key_F2);
    EXPECT_FALSE(m->Visible());
    s->Mikrookienkoedycyjne1->Click();
    EXPECT_TRUE(m->Visible());
    s->SpeedButton5->Click(); // "Koniec"
    EXPECT_FALSE(s->Visible());
    EXPECT_FALSE(m->Visible());
}

TEST_F(Siatka, CtrlSSavesThroughTheMainWindowWithABackup) {
    otworz();
    const std::string a = folder + "a.inw";
    ffinwentlosa->SaveDialog1->FileName = q(a);
    ogolne().zmodyfikowano = true;
    s->IsShortCut(ShortCut('S', ssCtrl));
    EXPECT_TRUE(rtl::fileExists(a));
    EXPECT_FALSE(ogolne().zmodyfikowano);
    EXPECT_EQ(ffinwentmain->StatusBar1->SimpleText(), q(a));
    EXPECT_TRUE(rtl::fileExists(tmp + "ma0.inw"));
}

TEST_F(Siatka, OpensLockedAndAnActiveFilterKeepsAddingDisabledInBothStates) {
    otworz();
    EXPECT_TRUE(s->CheckBox1->Checked());
    EXPECT_FALSE(s->SpeedButton1->Enabled());
    EXPECT_FALSE(s->SpeedButton2->Enabled());
    EXPECT_FALSE(s->Dodajpozycje1->Enabled());
    EXPECT_FALSE(s->Usunpozycje2->Enabled());
    EXPECT_EQ(s->Panel1->Color(), 0xB09FF4u);
    EXPECT_FALSE(s->SpeedButton8->Visible());
    EXPECT_FALSE(s->Label2->Visible());
    EXPECT_EQ(s->Shape3->Width(), 20);
    aplikacja().opcje->skaner = 1; // the scanner's controls follow the option at each refresh
    s->odswiez_liste(true, true, true);
    EXPECT_TRUE(s->SpeedButton8->Visible());
    EXPECT_TRUE(s->Label2->Visible());
    EXPECT_EQ(s->Shape3->Width(), 120);
    // The depreciation table, the label sheets and the item card are not part of the
    // program: their buttons and entries stay disabled, also when unlocked.
    EXPECT_FALSE(s->SpeedButton8->Enabled());
    for (TMenuItem* m : {s->Kartapozycji1, s->Kartapozycjimienia1})
        EXPECT_FALSE(m->Enabled());
    EXPECT_FALSE(s->SpeedButton6->Enabled());

    odblokuj();
    EXPECT_FALSE(s->SpeedButton7->Enabled());
    EXPECT_FALSE(s->SpeedButton8->Enabled());
    EXPECT_TRUE(s->SpeedButton1->Enabled());
    EXPECT_TRUE(s->SpeedButton2->Enabled());
    EXPECT_TRUE(s->Dodajpozycje1->Enabled());
    EXPECT_TRUE(s->Dodajpozycje2->Enabled());
    EXPECT_TRUE(s->Usunpozycje1->Enabled());
    EXPECT_EQ(s->Panel1->Color(), clBtnFace);

    s->filtry[0] = "k";
    s->odswiez_liste(true, true, true);
    EXPECT_FALSE(s->SpeedButton1->Enabled());
    EXPECT_FALSE(s->Dodajpozycje1->Enabled());
    EXPECT_EQ(s->SpeedButton1->Hint(),
              QString::fromUtf8("Filtr jest aktywny - dodawanie przedmiotów zabronione ..."));
    EXPECT_EQ(s->Shape1->Brush()->Color(), clRed);

    s->CheckBox1->SetChecked(true);
    s->CheckBox1Click(s->CheckBox1);
    s->filtry[0].clear();
    s->odswiez_liste(true, true, true);
    EXPECT_FALSE(s->SpeedButton1->Enabled()); // locked: adding stays off, the hint as it was
    EXPECT_EQ(s->SpeedButton1->Hint(),
              QString::fromUtf8("Filtr jest aktywny - dodawanie przedmiotów zabronione ..."));
    EXPECT_EQ(s->Shape1->Brush()->Color(), s->Panel1->Color());

    s->filtry[0] = "k"; // unlocking under a filter: deleting yes, adding no
    s->odswiez_liste(true, true, true);
    odblokuj();
    EXPECT_TRUE(s->SpeedButton2->Enabled());
    EXPECT_FALSE(s->SpeedButton1->Enabled());
}

TEST_F(Siatka, WhereTheProgramHasAnItemCardItsCommandsOpenItForTheCursorRow) {
    utworz();
    s = ffinwentpozycja;
    std::vector<int> karty;
    s->haki.pokaz_karte = [&](int rekord) { karty.push_back(rekord); };
    pokaz();
    dodaj_pozycje("a");
    dodaj_pozycje("b");
    ffinwentmain->Bazadanych->Click();
    EXPECT_TRUE(s->SpeedButton6->Enabled());
    s->CellEdi1->SetKury(1);
    s->Kartapozycji1->Click();
    s->Kartapozycjimienia1->Click();
    EXPECT_EQ(karty, (std::vector<int>{s->wiersz(1), s->wiersz(1)}));
    s->haki.pokaz_karte = nullptr;
}

TEST_F(Siatka, OwnColourGoesToTheSelectedRowsAndTheSquareFollowsTheCursor) {
    otworz(); // locked: choosing colours is allowed all the same
    aplikacja().opcje->swoje_kolory = 1;
    s->odswiez_liste(true, true, true);
    EXPECT_TRUE(s->Shape2->Visible());
    d->kolor = 0x3366CC;
    s->CellEdi1->UstawKursor(0, 1); // krzeslo
    s->Shape2->OnMouseDown(s->Shape2, mbRight, 0, 1, 1);
    EXPECT_EQ(pozycje()[0].kolor, 0x3366CCu);
    EXPECT_EQ(pozycje()[1].kolor, kolor_niewybrany);
    EXPECT_TRUE(ogolne().zmodyfikowano); // colours are saved: they are a change
    ogolne().zmodyfikowano = false;

    s->CellEdi1->UstawKursor(0, 0); // komputer: the square shows its colour, unchosen
    EXPECT_EQ(s->Shape2->Brush()->Color(), kolor_niewybrany);
    s->CellEdi1->UstawKursor(0, 1);
    EXPECT_EQ(s->Shape2->Brush()->Color(), 0x3366CCu);

    d->kolor = clNone; // Cancel changes nothing
    s->Shape2->OnMouseDown(s->Shape2, mbLeft, 0, 1, 1);
    EXPECT_EQ(pozycje()[0].kolor, 0x3366CCu);
    EXPECT_FALSE(ogolne().zmodyfikowano);
}

TEST_F(Siatka, AddsCopiesAndDeletesItems) {
    otworz();
    odblokuj();
    QTest::keyClick(s->CellEdi1, Qt::Key_Insert);
    ASSERT_EQ(pozycje().rozmiar(), 5);
    pozycje()[4].nazwa = "nowa";
    EXPECT_TRUE(ogolne().zmodyfikowano);
    EXPECT_EQ(s->ile_wierszy(), 5);
    EXPECT_EQ(s->wiersz(1), 4); // the new row right below the cursor
    EXPECT_EQ(s->Panel1->Caption(), "5 ");

    EXPECT_EQ(s->dodaj_rekord(2), 5); // a copy of the fixed asset
    EXPECT_EQ(pozycje()[5].nazwa, "komputer");
    EXPECT_TRUE(pozycje()[5].srodek_trwaly);

    int pytan = 0;
    d->w_oknie = [&](TForm* f) {
        if (f != ffinwentpytanie) return;
        ++pytan;
        EXPECT_EQ(ffinwentpytanie->Label1->Caption(), QString::fromUtf8("Rzeczywiście usunąć?"));
        ffinwentpytanie->Przycisk1Click(nullptr);
    };
    s->odswiez_liste(true, true, true);
    const auto nazwy = nazwy_wierszy();
    s->CellEdi1->SetKury(int(std::find(nazwy.begin(), nazwy.end(), "nowa") - nazwy.begin()));
    s->SpeedButton2->Click(); // deletes record 4; the copy, record 5, moves up to 4
    EXPECT_EQ(pytan, 1);
    ASSERT_EQ(pozycje().rozmiar(), 5);
    EXPECT_EQ(pozycje()[4].nazwa, "komputer");
    auto po = nazwy_wierszy();
    std::sort(po.begin(), po.end());
    EXPECT_EQ(po, (std::vector<std::string>{"komputer", "komputer", "krzeslo", "serwer", "stol"}));
}

TEST_F(Siatka, TheDuplicateViewsHideRowsOnlyWhileTheirNumberColumnIsShown) {
    otworz();
    const struct {
        TMenuItem* widok;
        TUCharWektor* maska;
        int atrybut;
    } przypadki[] = {
        {s->Pokazdublowanenumeryinwentarzowe1, &s->maska_numerow_inwentarzowych, 9},
        {s->Pokazdublowanenumeryubytkw1, &s->maska_numerow_likwidacji, 17},
    };
    TOpcje& o = *aplikacja().opcje;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.atrybut);
        p.widok->SetChecked(true);
        p.maska->wypelnij(4, 0);
        (*p.maska)[1] = 1; // stol
        ASSERT_GE(pozycja_kolumny(p.atrybut), 0);
        s->odswiez_liste(true, true, true);
        EXPECT_EQ(nazwy_wierszy(), std::vector<std::string>{"stol"});

        const std::uint8_t pozycja = o.kolumny[0][size_t(p.atrybut)].pozycja;
        o.kolumny[0][size_t(p.atrybut)].pozycja = 0; // the number column hidden
        o.ustaw_kolejnosc();
        s->odswiez_liste(true, true, true);
        EXPECT_EQ(s->ile_wierszy(), 4);

        o.kolumny[0][size_t(p.atrybut)].pozycja = pozycja;
        o.ustaw_kolejnosc();
        p.widok->SetChecked(false);
        p.maska->wyczysc();
    }
}

TEST_F(Siatka, RowMasksStayInStepWithTheCollection) {
    otworz();
    odblokuj();
    // The due view on, as its command leaves it: records 0 and 2 in the view.
    s->Pokapozycjektreteraznaleyamortyzowa1->SetChecked(true);
    s->maska_do_amortyzacji.wypelnij(4, 0);
    s->maska_do_amortyzacji[0] = 1;
    s->maska_do_amortyzacji[2] = 1;
    s->odswiez_liste(true, true, true);
    EXPECT_EQ(nazwy_wierszy(), (std::vector<std::string>{"komputer", "krzeslo"}));

    // Deleting record 1 moves the later bytes with their records.
    ASSERT_TRUE(s->usun_rekord(1));
    s->odswiez_liste(true, true, true);
    EXPECT_EQ(s->maska_do_amortyzacji.rozmiar(), 3u);
    EXPECT_EQ(nazwy_wierszy(), (std::vector<std::string>{"komputer", "krzeslo"}));

    // A record appended while the view is on stays in sight.
    EXPECT_EQ(s->dodaj_rekord(-1), 3);
    pozycje()[3].nazwa = "nowa";
    s->odswiez_liste(true, true, true);
    EXPECT_EQ(s->maska_do_amortyzacji.rozmiar(), 4u);
    EXPECT_EQ(nazwy_wierszy(), (std::vector<std::string>{"komputer", "krzeslo", "nowa"}));

    // Items added behind the grid's back still find their byte at the next refresh.
    pozycje().dodaj(-1);
    pozycje().dodaj(-1);
    s->odswiez_liste(true, true, true);
    EXPECT_EQ(s->maska_do_amortyzacji.rozmiar(), 6u);

    // "Nowy" replaces the register: the views are off.
    d->odpowiedzi = {IDNO};
    ffinwentmain->Nowykasujwszystko1->Click();
    EXPECT_TRUE(s->maska_do_amortyzacji.pusty());
    EXPECT_FALSE(s->Pokapozycjektreteraznaleyamortyzowa1->Checked());
    EXPECT_FALSE(s->filtr_aktywny());

    // So does reading a data file.
    const std::string a = folder + "a.inw";
    dodaj_pozycje("x");
    ASSERT_TRUE(ffinwentlosa->zapisz_dane(a, false));
    s->maska_numerow_inwentarzowych.wypelnij(1, 1);
    s->Pokazdublowanenumeryinwentarzowe1->SetChecked(true);
    d->pliki = {q(a)};
    ffinwentmain->Odczytaj1->Click();
    EXPECT_TRUE(s->maska_numerow_inwentarzowych.pusty());
    EXPECT_FALSE(s->Pokazdublowanenumeryinwentarzowe1->Checked());
    ffinwentmain->Bazadanych->Click();
    EXPECT_EQ(s->ile_wierszy(), 1);
}

} // namespace

TEST_F(Siatka, UnlockingRepaintsTheToolPanelAtOnce) {
    otworz();
    const QImage zablokowany = s->Panel1->grab().toImage();
    // The filter square peeks out right of the search button.
    EXPECT_EQ(fromQColor(zablokowany.pixelColor(97, 20)), 0xB09FF4u);
    odblokuj();
    const QImage odblokowany = s->Panel1->grab().toImage();
    EXPECT_EQ(fromQColor(odblokowany.pixelColor(97, 20)), ColorToRGB(clBtnFace));
    EXPECT_EQ(s->Shape1->Brush()->Color(), s->Panel1->Color());
}

TEST_F(Siatka, ToolButtonsShowTheirOwnActionsAndTheWindowOpensOverTheMainOne) {
    otworz();
    const Tffinwentmain& m = *ffinwentmain;
    // Each action one picture: the main window's "Baza" is not the grid's "Drukuj", its
    // "Opcje" not the grid's item card.
    auto obraz = [](const TSpeedButton* b) { return b->icon().pixmap(22, 22).toImage(); };
    EXPECT_EQ(m.SpeedButton2->ToolIcon(), TToolIcon::Database);
    EXPECT_EQ(s->SpeedButton4->ToolIcon(), TToolIcon::Print);
    EXPECT_NE(obraz(m.SpeedButton2), obraz(s->SpeedButton4));
    EXPECT_NE(obraz(m.SpeedButton3), obraz(s->SpeedButton6));
    std::vector<const TSpeedButton*> przyciski = {
        m.SpeedButton1,  m.SpeedButton2,  m.SpeedButton3,  m.SpeedButton4,  m.SpeedButton5,
        s->SpeedButton1, s->SpeedButton2, s->SpeedButton3, s->SpeedButton4, s->SpeedButton5,
        s->SpeedButton6, s->SpeedButton7, s->SpeedButton8};
    for (std::size_t i = 0; i < przyciski.size(); ++i)
        for (std::size_t j = i + 1; j < przyciski.size(); ++j)
            EXPECT_NE(przyciski[i]->ToolIcon(), przyciski[j]->ToolIcon()) << i << " " << j;
    // With no saved bounds the grid opens centred on the main window, not in a corner.
    const QPoint od = s->frameGeometry().center() - m.frameGeometry().center();
    const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
    if (s->frameGeometry().top() > ekran.top() && s->frameGeometry().left() > ekran.left()) {
        EXPECT_LE(od.manhattanLength(), 6); // a frame and odd sizes round by a few pixels
    }
    EXPECT_GE(s->frameGeometry().top(), ekran.top());
    EXPECT_FALSE(s->Left() == 0 && s->Top() == 0);
}
