// The item grid's views (items due for depreciation, duplicate inventory and liquidation
// numbers) over small registers, their masks while items are deleted and added, the
// scanner lookup, the bulk replanning of the selected fixed assets and Ctrl+S.
#include "otoczenie_dumvel.h"

#include "components/CellEdi.h"
#include "model/amort.h"
#include "model/asundo.h"
#include "platform/rtl/tekst.h"
#include "register/finwentlosa.h"
#include "zrzuty.h"

#include <QTest>
#include <algorithm>
#include <filesystem>

namespace {

using TWidok = Tffinwentpozycja::TWidokPozycji;

double dd(int r, int m, int dz) {
    return rtl::encodeDate(r, m, dz);
}

class Widoki : public OtoczenieDumvela {
  protected:
    Tffinwentpozycja* s = nullptr;

    // Items named after their inventory numbers' places ("p0", "p1", ...), with these
    // inventory numbers.
    void otworz(std::initializer_list<const char*> numery) {
        s = siatka_wszystkich_kolumn({});
        int i = 0;
        for (const char* n : numery) {
            dodaj_pozycje("p" + std::to_string(i++));
            pozycje()[pozycje().rozmiar() - 1].numer_inwentarzowy = n;
        }
        s->odswiez_liste(true, true, true);
        ogolne().zmodyfikowano = false;
    }
    // The names of the shown rows, sorted.
    std::vector<std::string> pokazane() {
        std::vector<std::string> n;
        for (int j = 0; j < s->ile_wierszy(); ++j)
            n.push_back(pozycje()[s->wiersz(j)].nazwa);
        std::sort(n.begin(), n.end());
        return n;
    }
    // The user's click on a view's entry: it ticks or unticks it, then runs its handler.
    void przelacz(TWidok w) { s->pozycja_widoku(w)->action()->trigger(); }
    // A fixed asset whose instalment of 2025-02-28 is due (today is 2025-03-01).
    static void do_odpisu(TPoz& p) {
        p.srodek_trwaly = true;
        p.data_stanu = dd(2025, 1, 31);
        p.raty.dodaj(TAmort(dd(2025, 1, 31), 0, 1, 0, 0), 0, "");
        p.raty.dodaj(TAmort(dd(2025, 2, 28), 0, 1, 0, 0), 0, "");
    }
};

TEST_F(Widoki, TheDuplicateViewKeepsEveryEqualNumberWhateverLiesBetween) {
    // With numbers kept as numbers the grid sorts "a7" and "A7" as 0, among the empty
    // numbers; 15 and 15 sit apart in the collection.
    otworz({"15", "a7", "16", "", "3", "15", "", "A7", "100", "2"});
    przelacz(TWidok::numery_inwentarzowe);
    EXPECT_EQ(pokazane(), (std::vector<std::string>{"p0", "p1", "p3", "p5", "p6", "p7"}));
    EXPECT_EQ(s->Caption(), QString::fromUtf8("Pozycje o zdublowanych numerach inwentarzowych"));
    for (TWidok inny : {TWidok::do_amortyzacji, TWidok::numery_likwidacji}) {
        EXPECT_FALSE(s->pozycja_widoku(inny)->Enabled());
        EXPECT_FALSE(s->pozycja_widoku(inny)->Checked());
    }
    EXPECT_TRUE(s->filtr_aktywny());
    EXPECT_FALSE(s->SpeedButton1->Enabled()); // no adding while a view is on

    // The rows keep the order the user chose.
    s->kolumna_sortu = 0;
    s->malejaco = true;
    s->odswiez_liste(true, true, true);
    EXPECT_EQ(pozycje()[s->wiersz(0)].nazwa, "p7");

    przelacz(TWidok::numery_inwentarzowe);
    EXPECT_EQ(s->ile_wierszy(), 10);
    EXPECT_EQ(s->Caption(), "Pozycje");
    EXPECT_TRUE(s->maska_numerow_inwentarzowych.pusty());
    for (TWidok inny : {TWidok::do_amortyzacji, TWidok::numery_likwidacji})
        EXPECT_TRUE(s->pozycja_widoku(inny)->Enabled());
    EXPECT_FALSE(s->filtr_aktywny());
}

TEST_F(Widoki, TheLiquidationNumberViewComparesTextsIgnoringCase) {
    otworz({"1", "2", "3", "4"});
    aplikacja().opcje->numery_jako_liczby = 0;
    const char* likwidacje[] = {"x/1", "y", "X/1", "z"};
    for (int i = 0; i < 4; ++i)
        pozycje()[i].numer_likwidacji = likwidacje[i];
    przelacz(TWidok::numery_likwidacji);
    EXPECT_EQ(pokazane(), (std::vector<std::string>{"p0", "p2"}));
    EXPECT_EQ(s->Caption(), QString::fromUtf8("Pozycje o zdublowanych numerach likwidacji"));
}

TEST_F(Widoki, TheDueViewFlagsTheDueRowsShownWhenItIsSwitchedOn) {
    otworz({"1", "2", "3", "4"});
    do_odpisu(pozycje()[0]);
    do_odpisu(pozycje()[1]);
    do_odpisu(pozycje()[2]);
    pozycje()[2].data_stanu = dd(2025, 2, 28); // its status already follows the instalment
    // A filter on the name hides p1 when the view is switched on.
    s->filtry[0] = "p0";
    s->odswiez_liste(true, true, true);
    przelacz(TWidok::do_amortyzacji);
    EXPECT_EQ(pokazane(), std::vector<std::string>{"p0"});
    EXPECT_EQ(s->Caption(), QString::fromUtf8("Pozycje przeznaczone do odpisania rat amortyzacyjnych"));
    s->filtry[0].clear();
    s->odswiez_liste(true, true, true);
    EXPECT_EQ(pokazane(), std::vector<std::string>{"p0"});
    // Off and on again: every due item.
    przelacz(TWidok::do_amortyzacji);
    przelacz(TWidok::do_amortyzacji);
    EXPECT_EQ(pokazane(), (std::vector<std::string>{"p0", "p1"}));

    // The main window's "Pokaż te pozycje" opens the grid with the view on.
    przelacz(TWidok::do_amortyzacji);
    s->Hide();
    ffinwentmain->pokaz_amortyzacje_na_dzis();
    ASSERT_TRUE(ffinwentmain->Button1->Visible());
    ASSERT_TRUE(ffinwentmain->Button1->Enabled());
    ffinwentmain->Button1->Click();
    EXPECT_TRUE(s->Visible());
    EXPECT_TRUE(s->Pokapozycjektreteraznaleyamortyzowa1->Checked());
    EXPECT_EQ(pokazane(), (std::vector<std::string>{"p0", "p1"}));
}

TEST_F(Widoki, MasksFollowDeletionsAnywhereAndViewsEndWithTheRegister) {
    otworz({"5", "6", "5", "6", "7"});
    przelacz(TWidok::numery_inwentarzowe);
    ASSERT_EQ(pokazane(), (std::vector<std::string>{"p0", "p1", "p2", "p3"}));

    // Deleting a shown row under the view (the question answered yes).
    s->haki.pytaj = [](const std::string&) { return true; };
    const int j = int(std::find_if(s->wiersze.begin(), s->wiersze.end(),
                                   [&](int r) { return pozycje()[r].nazwa == "p1"; }) -
                      s->wiersze.begin());
    s->CellEdi1->UstawKursor(0, j);
    s->CellEdi1->SetSelection({1, j + 1, 1, j + 1});
    s->SpeedButton2Click(s->SpeedButton2);
    EXPECT_EQ(pokazane(), (std::vector<std::string>{"p0", "p2", "p3"}));
    EXPECT_EQ(s->maska_numerow_inwentarzowych.rozmiar(), 4u);

    // Another window deletes an item of the collection: the bytes after it move along.
    pozycje().usun(0);
    s->odswiez_liste(true, true, true);
    EXPECT_EQ(s->maska_numerow_inwentarzowych.rozmiar(), 3u);
    EXPECT_EQ(pokazane(), (std::vector<std::string>{"p2", "p3"}));

    // An item appended while the view is on (a partial liquidation) comes into sight.
    pozycje().dodaj(1);
    pozycje()[3].nazwa = "p3b";
    s->odswiez_liste(true, true, true);
    EXPECT_EQ(pokazane(), (std::vector<std::string>{"p2", "p3", "p3b"}));

    // A register read from a file switches the views off.
    const std::string plik = folder + "w.inw";
    ASSERT_TRUE(ffinwentlosa->zapisz_dane(plik, false));
    d->pliki = {q(plik)};
    ffinwentmain->Odczytaj1->Click();
    EXPECT_FALSE(s->Pokazdublowanenumeryinwentarzowe1->Checked());
    EXPECT_TRUE(s->maska_numerow_inwentarzowych.pusty());
    EXPECT_TRUE(s->Pokapozycjektreteraznaleyamortyzowa1->Enabled());
}

TEST_F(Widoki, EachViewGoesOnAndOffAndFollowsDeletionsUnderIt) {
    otworz({"1", "2", "3", "4", "5", "6"});
    aplikacja().opcje->numery_jako_liczby = 0;
    for (int i : {1, 3, 5})
        do_odpisu(pozycje()[i]);
    const char* likwidacje[] = {"L", "", "l", "M", "m", "N"};
    for (int i = 0; i < 6; ++i)
        pozycje()[i].numer_likwidacji = likwidacje[i];
    s->haki.pytaj = [](const std::string&) { return true; };
    // The user puts the cursor on the row of `nazwa` and deletes it.
    auto usun = [&](const char* nazwa) {
        const auto w = std::find_if(s->wiersze.begin(), s->wiersze.end(),
                                    [&](int r) { return pozycje()[r].nazwa == nazwa; });
        ASSERT_NE(w, s->wiersze.end());
        const int j = int(w - s->wiersze.begin());
        s->CellEdi1->UstawKursor(0, j);
        s->CellEdi1->SetSelection({1, j + 1, 1, j + 1});
        s->SpeedButton2Click(s->SpeedButton2);
    };

    przelacz(TWidok::do_amortyzacji);
    EXPECT_EQ(pokazane(), (std::vector<std::string>{"p1", "p3", "p5"}));
    usun("p3");
    EXPECT_EQ(pokazane(), (std::vector<std::string>{"p1", "p5"}));
    s->odswiez_liste(true, true, true); // the bytes moved with the records
    EXPECT_EQ(pokazane(), (std::vector<std::string>{"p1", "p5"}));
    przelacz(TWidok::do_amortyzacji);
    EXPECT_EQ(s->ile_wierszy(), 5);
    EXPECT_EQ(s->Caption(), "Pozycje");

    // "l" and "L" are one number; "m" lost its twin with p3.
    przelacz(TWidok::numery_likwidacji);
    EXPECT_EQ(pokazane(), (std::vector<std::string>{"p0", "p2"}));
    zapisz_zrzut_jako(s, "siatka_zdublowane_likwidacje");
    usun("p0");
    s->odswiez_liste(true, true, true);
    EXPECT_EQ(pokazane(), std::vector<std::string>{"p2"}); // not recomputed while on
    przelacz(TWidok::numery_likwidacji);
    EXPECT_EQ(s->ile_wierszy(), 4);

    przelacz(TWidok::numery_inwentarzowe);
    EXPECT_TRUE(pokazane().empty());
    // "Nowy" switches the view off with the register it described.
    d->odpowiedzi = {IDNO};
    ffinwentmain->Nowykasujwszystko1->Click();
    EXPECT_FALSE(s->Pokazdublowanenumeryinwentarzowe1->Checked());
    EXPECT_TRUE(s->maska_numerow_inwentarzowych.pusty());
    for (TWidok w : {TWidok::do_amortyzacji, TWidok::numery_inwentarzowe, TWidok::numery_likwidacji})
        EXPECT_TRUE(s->pozycja_widoku(w)->Enabled());
}

TEST_F(Widoki, AViewOverAnEmptyRegisterStillBarsAdding) {
    otworz({});
    s->pokaz_baze(false);
    ASSERT_TRUE(s->SpeedButton1->Enabled());
    for (TWidok w : {TWidok::do_amortyzacji, TWidok::numery_inwentarzowe, TWidok::numery_likwidacji}) {
        SCOPED_TRACE(int(w));
        przelacz(w);
        // An item added now would lie outside the view at once: adding waits for the view
        // to be switched off, as with any item.
        EXPECT_TRUE(s->filtr_aktywny());
        EXPECT_FALSE(s->SpeedButton1->Enabled());
        EXPECT_FALSE(s->Dodajpozycje2->Enabled());
        przelacz(w);
        EXPECT_FALSE(s->filtr_aktywny());
        EXPECT_TRUE(s->SpeedButton1->Enabled());
    }
}

TEST_F(Widoki, AScannedCodeMovesTheCursorToItsItem) {
    otworz({"7", "12", "", "12"});
    aplikacja().opcje->skaner = 1;
    s->odswiez_liste(true, true, true);
    s->CellEdi1->UstawKursor(11, 0); // a text column: a key that got through would be typed
    auto skanuj = [&](const char* kod) {
        for (const char* z = kod; *z; ++z)
            QTest::keyClick(s->CellEdi1, *z);
        QTest::keyClick(s->CellEdi1, Qt::Key_Return);
    };
    auto numer_kursora = [&] { return pozycje()[s->wiersz(s->CellEdi1->Kury())].numer_inwentarzowy; };
    skanuj("$12");
    EXPECT_EQ(numer_kursora(), "12");
    EXPECT_EQ(s->CellEdi1->Kurx(), 11);
    EXPECT_EQ(ogolne().kod_skanu, "12");
    const int wiersz = s->CellEdi1->Kury();
    EXPECT_EQ(pozycje()[s->wiersz(wiersz)].nazwa, "p1"); // the first such row in the order shown
    skanuj("$99");
    EXPECT_EQ(s->CellEdi1->Kury(), wiersz);
    skanuj("$");
    EXPECT_EQ(numer_kursora(), "");
    // The scanned keys typed nothing into the cells.
    for (int i = 0; i < pozycje().rozmiar(); ++i)
        EXPECT_EQ(pozycje()[i].numer_fabryczny, "") << i;
    EXPECT_FALSE(ogolne().zmodyfikowano);
    // Without the scanner option the same keys are typed.
    aplikacja().opcje->skaner = 0;
    skanuj("$1");
    EXPECT_EQ(pozycje()[s->wiersz(s->CellEdi1->Kury())].numer_fabryczny, "$1");
}

TEST_F(Widoki, TheCursorItemsDepreciationTableOpensOnlyForAFixedAsset) {
    otworz({"1", "2"});
    pozycje()[1].srodek_trwaly = true;
    s->odswiez_liste(true, true, true);
    std::vector<int> otwarte;
    s->haki.pokaz_amortyzacje = [&](int r) { otwarte.push_back(r); };
    for (int j = 0; j < 2; ++j) {
        s->CellEdi1->UstawKursor(0, j);
        s->Amortyzujbiecpozycj1Click(nullptr);
    }
    EXPECT_EQ(otwarte, std::vector<int>{1});
}

TEST_F(Widoki, BulkReplanningStopsAtTheFirstItemThePlannerRefuses) {
    otworz({"1", "2", "3", "4"});
    for (int i = 0; i < 3; ++i) {
        TPoz& p = pozycje()[i];
        p.srodek_trwaly = true;
        p.wartosc = 1200;
        p.poczatek_amortyzacji = dd(2024, 1, 31);
    }
    pozycje()[1].poczatek_amortyzacji = 0; // no date to plan from
    bool zamknieto = false;
    s->zamknij_amortyzacje = [&] { zamknieto = true; };
    ogolne().zmodyfikowano = false;
    // Rows 0..3 selected: p0, p1, p2 fixed assets, p3 equipment.
    s->CellEdi1->UstawKursor(0, 3);
    s->CellEdi1->SetSelection({1, 1, 1, 4});
    s->Amortyzujzaznaczonepozycje1Click(nullptr);
    EXPECT_FALSE(pozycje()[0].raty.pusty());
    EXPECT_TRUE(pozycje()[1].raty.pusty());
    EXPECT_TRUE(pozycje()[2].raty.pusty());
    EXPECT_EQ(bledy.numery, std::vector<int>{bl_data_odpisu});
    EXPECT_FALSE(zamknieto);
    EXPECT_TRUE(ogolne().zmodyfikowano);

    pozycje()[1].poczatek_amortyzacji = dd(2024, 1, 31);
    s->Amortyzujzaznaczonepozycje1Click(nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pozycje()[i].raty.rozmiar(), pozycje()[0].raty.rozmiar()) << i;
    EXPECT_TRUE(pozycje()[3].raty.pusty());
    EXPECT_TRUE(zamknieto);
}

TEST_F(Widoki, TheLabelListRepeatsAnItemByItsQuantityUpToAThousand) {
    otworz({"7", "", "12", "13"});
    TListaEtykiet podane;
    int wywolania = 0;
    s->drukuj_etykiety = [&](const std::string& tytul, const TListaEtykiet& l) {
        EXPECT_EQ(tytul, rtl::pl("Wydruk etykiet widocznych zasobów"));
        podane = l;
        ++wywolania;
    };
    pozycje()[0].ilosc = 3;
    pozycje()[2].ilosc = 0.5;
    pozycje()[3].ilosc = 2.9;
    pozycje()[0].nazwa = rtl::pl("Krzesło");
    const TEtykieta krzeslo{rtl::pl("Krzesło"), "$7"}, p2{"p2", "$12"}, p3{"p3", "$13"};
    // One label per numbered item, in display order, while the option is off.
    s->SpeedButton8Click(nullptr);
    EXPECT_EQ(podane, (TListaEtykiet{krzeslo, p2, p3}));

    // With the option on and "Ilość" shown: the whole quantity each.
    aplikacja().opcje->etykiety_wg_ilosci = 1;
    s->SpeedButton8Click(nullptr);
    EXPECT_EQ(podane, (TListaEtykiet{krzeslo, krzeslo, krzeslo, p3, p3}));
    EXPECT_TRUE(d->pytania.empty());

    // A quantity of a million gives a thousand labels, and the user is told.
    pozycje()[3].ilosc = 1e6;
    s->SpeedButton8Click(nullptr);
    EXPECT_EQ(podane.size(), 3u + 1000u);
    EXPECT_EQ(podane.back(), p3);
    EXPECT_EQ(podane.liczba_serii(), 2u); // the copies are made as the sheets print them
    ASSERT_EQ(d->pytania.size(), 1u);
    EXPECT_TRUE(d->pytania[0].tekst.contains("1000"));

    // "Ilość" hidden: one label each again.
    TOpcje& o = *aplikacja().opcje;
    o.kolumny[tab_baza][3].pozycja = 0;
    o.ustaw_kolejnosc();
    s->odswiez_liste(true, true, true);
    s->SpeedButton8Click(nullptr);
    EXPECT_EQ(podane, (TListaEtykiet{krzeslo, p2, p3}));

    // No shown item with a number: the sheets still open, with no label.
    s->filtry[0] = "p1";
    s->odswiez_liste(true, true, true);
    s->SpeedButton8Click(nullptr);
    EXPECT_TRUE(podane.empty());
    EXPECT_EQ(wywolania, 5);
}

TEST_F(Widoki, CtrlSSavesWithABackupCopy) {
    otworz({"1"});
    const std::string plik = folder + "ctrl_s.inw";
    d->pliki = {q(plik)};
    QTest::keyClick(s->CellEdi1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(std::filesystem::exists(plik));
    EXPECT_FALSE(ogolne().zmodyfikowano);
    bool kopia = false;
    for (const auto& e : std::filesystem::directory_iterator(tmp))
        kopia = kopia || e.path().extension() == ".inw";
    EXPECT_TRUE(kopia);
}

} // namespace
