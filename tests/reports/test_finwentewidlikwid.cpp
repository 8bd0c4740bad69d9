// The registers: which items each kind shows now and as of a past day, the period of the
// maintenance modes, deleting (after a question) and revaluing, the sums row, the scanner,
// the menu commands and a printed register read back from PDF.
#include "otoczenie_raportow.h"

#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "listforms/Fdruk.h"
#include "model/Barcodec39_logika.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentmain.h"
#include "register/finwentpozycja.h"
#include "reports/finwentewidlikwid.h"
#include "testprovider.h"

namespace {

using Nazwy = std::vector<std::string>;
using T = TTrybEwidencji;

class Ewidencja : public OtoczenieRaportow {
  protected:
    // Points at the register form, taken after uruchom_z_raportami has started the program with
    // its reports.
    Tffinwentewidlikwid* e = nullptr;
    void SetUp() override {
        OtoczenieRaportow::SetUp();
        uruchom_z_raportami();
        e = ffinwentewidlikwid;
    }
    // Equipment and fixed assets around the turn of 2020.
    void rejestr() {
        const double stare = dzien(2019, 6, 1);
        dodaj("w_stare", false, stare);
        dodaj("w_1", false, dzien(2020, 1, 1));
        dodaj("w_2", false, dzien(2020, 1, 2));
        // Same acquisition day as w_stare; only the liquidation day differs, so a past day can put
        // w_lik1 and w_lik2 into different registers.
        dodaj("w_lik1", false, stare).data_likwidacji = dzien(2020, 1, 1);
        dodaj("w_lik2", false, stare).data_likwidacji = dzien(2020, 1, 2);
        // Liquidated by number alone, with no liquidation day, so it stays in the liquidated
        // register on any past day.
        dodaj("w_num", false, stare).numer_likwidacji = "12";
        // A liquidation number of "0" leaves the item in the in-use register, as the cases below
        // show for kinds 1 and 2.
        dodaj("w_zero", false, stare).numer_likwidacji = "0";
        dodaj("t_1", true, dzien(2020, 1, 1));
        dodaj("t_lik", true, stare).data_likwidacji = dzien(2020, 1, 1);
        // Cleared so the deleting test can tell that only a confirmed delete sets the flag.
        ogolne().zmodyfikowano = false;
    }
};

// The four kinds are in-use equipment, liquidated equipment, fixed assets and liquidated fixed
// assets.
TEST_F(Ewidencja, EachKindAndModeListsItsItems) {
    rejestr();
    const struct {
        int rodzaj;
        T tryb;
        double od, dzien;
        Nazwy nazwy;
    } przypadki[] = {
        {1, T::teraz, 0, 0, {"w_1", "w_2", "w_stare", "w_zero"}},
        {2, T::teraz, 0, 0, {"w_lik1", "w_lik2", "w_num"}},
        {3, T::teraz, 0, 0, {"t_1"}},
        {4, T::teraz, 0, 0, {"t_lik"}},
        // As of a day: liquidated after it or by number alone is in use; acquired after it
        // is in neither register.
        {1, T::wstecz, 0, dzien(2020, 1, 1), {"w_1", "w_lik2", "w_num", "w_stare", "w_zero"}},
        {2, T::wstecz, 0, dzien(2020, 1, 1), {"w_lik1"}},
        {3, T::wstecz, 0, dzien(2020, 1, 1), {"t_1"}},
        {4, T::wstecz, 0, dzien(2020, 1, 1), {"t_lik"}},
        {1, T::wstecz, 0, dzien(2019, 12, 31), {"w_lik1", "w_lik2", "w_num", "w_stare", "w_zero"}},
        {2, T::wstecz, 0, dzien(2019, 12, 31), {}},
        {3, T::wstecz, 0, dzien(2019, 12, 31), {"t_lik"}},
        {2, T::wstecz, 0, dzien(2020, 1, 2), {"w_lik1", "w_lik2"}},
        // The period of the maintenance modes: from "Od" included to "Do" excluded.
        {1, T::usuwanie, dzien(2020, 1, 1), dzien(2020, 1, 2), {"w_1"}},
        {2, T::usuwanie, dzien(2019, 1, 1), dzien(2020, 1, 1), {"w_lik1", "w_lik2", "w_num"}},
        {2, T::usuwanie, dzien(2019, 6, 2), dzien(2021, 1, 1), {}},
        {3, T::przeszacowanie, dzien(2000, 1, 1), dzien(2030, 1, 1), {"t_1"}},
    };
    // Zero dates leave the pickers as the previous case set them; the "teraz" cases do not read
    // them.
    for (const auto& p : przypadki) {
        if (p.od) e->DateTimePicker1->SetDate(p.od);
        if (p.dzien) e->DateTimePicker2->SetDate(p.dzien);
        e->przygotuj(p.rodzaj, p.tryb);
        EXPECT_EQ(nazwy(*e), p.nazwy) << p.rodzaj << " " << int(p.tryb) << " " << p.dzien;
        // The panel shows the row count followed by a space, e.g. "4 " for the first case.
        EXPECT_EQ(e->Panel1->Caption(), QString::number(p.nazwy.size()) + " ");
    }
}

// Kinds 1 and 4 give different help contexts, 430 and 440. The maintenance modes show Button1 with
// their verb, and only revaluing shows Edit1 for its percent.
TEST_F(Ewidencja, CaptionsAndControlsFollowKindAndMode) {
    const auto u = [](const char* t) { return QString::fromUtf8(t); };
    e->przygotuj(1, T::teraz);
    EXPECT_EQ(e->Caption(), u("Ewidencja wyposażenia"));
    EXPECT_EQ(e->HelpContext(), 430);
    EXPECT_FALSE(e->DateTimePicker2->Visible());
    EXPECT_FALSE(e->Button1->Visible());
    e->przygotuj(4, T::wstecz);
    EXPECT_EQ(e->Caption(), u("Ewidencja zlikwidowanych środków trwałych z datą wsteczną"));
    EXPECT_EQ(e->HelpContext(), 440);
    EXPECT_EQ(e->Label3->Caption(), u("Na dzień:"));
    EXPECT_TRUE(e->DateTimePicker2->Visible());
    EXPECT_FALSE(e->DateTimePicker1->Visible());
    e->przygotuj(2, T::usuwanie);
    EXPECT_EQ(e->Caption(), u("Ewidencja zlikwidowanego wyposażenia + usuwanie starszych niż ..."));
    EXPECT_EQ(e->Button1->Caption(), u("Usuń"));
    EXPECT_FALSE(e->Edit1->Visible());
    e->przygotuj(3, T::przeszacowanie);
    EXPECT_EQ(e->Caption(), u("Ewidencja środków trwałych + przeszacowanie starszych niż ..."));
    EXPECT_EQ(e->Button1->Caption(), "Przeszacuj");
    EXPECT_TRUE(e->Edit1->Visible());
    EXPECT_EQ(e->Label3->Caption(), "Do:");
}

// The money columns add up each shown item. A count column counts the marked items instead.
TEST_F(Ewidencja, SumsRowAddsMoneyAndCountsFoundItems) {
    // No items were added, so the grid holds one row: the sums row at index 0.
    e->przygotuj(1, T::teraz);
    // An empty register: the sums row alone, with empty sums.
    EXPECT_EQ(e->Panel1->Caption(), "0 ");
    EXPECT_EQ(e->CellEdi1->Ily(), 1);
    EXPECT_EQ(komorka(*e, 0, 0), "R A Z E M");

    // Adds the columns of attributes 21, 23, 24 and 32 to the equipment register so their sums can
    // be read.
    for (int a : {21, 23, 24, 32})
        pokaz_atrybut(1, a);
    TPoz& a = dodaj("a", false, dzien(2020, 1, 1));
    a.cena = 1234.5;
    a.wartosc = 2000;
    a.znacznik_inwentaryzacyjny = 1;
    TPoz& b = dodaj("b", false, dzien(2020, 1, 1));
    // A price from before the denomination counts divided by 10000: 1234.5 + 1.00 gives 1 235,50.
    // The value column is not converted: 2000 + 0.25 gives 2 000,25.
    b.cena = 10000; // before the denomination: 1,00
    b.przed_denominacja = true;
    b.wartosc = 0.25;
    b.znacznik_inwentaryzacyjny = 1;
    dodaj("c", false, dzien(2020, 1, 1)).wartosc_koncowa = 3;
    // Its liquidation number sends it to the liquidated register, so three rows remain.
    dodaj("lik", false, 0).numer_likwidacji = "5"; // another register
    e->przygotuj(1, T::teraz);
    ASSERT_EQ(e->ile_wierszy(), 3);
    EXPECT_EQ(e->CellEdi1->Ily(), 4);
    // The sums row follows the item rows, so its index equals the row count.
    const int suma = e->ile_wierszy();
    EXPECT_EQ(komorka(*e, 0, suma), "R A Z E M");
    EXPECT_EQ(komorka(*e, kolumna_atrybutu(*e, 21), suma), "1 235,50");
    EXPECT_EQ(komorka(*e, kolumna_atrybutu(*e, 23), suma), "2 000,25");
    EXPECT_EQ(komorka(*e, kolumna_atrybutu(*e, 24), suma), "2"); // a count, not money
    EXPECT_EQ(komorka(*e, kolumna_atrybutu(*e, 32), suma), "3,00");
    // Cells past the data, below the sums row or right of the last column, show ".....".
    EXPECT_EQ(komorka(*e, kolumna_atrybutu(*e, 0), suma + 1), ".....");
    TTekstOczka t;
    // Drawing a cell of the sums row paints it in the colour for cells that cannot be edited.
    e->CellEdi1Oczko(e->CellEdi1, 1, suma, t);
    EXPECT_EQ(t.podoczka[0].kolor, aplikacja().opcje->kolor_nieedytowalnych);
    EXPECT_EQ(komorka(*e, e->ile_kolumn(), 0), ".....");
}

// Deletion in the liquidated equipment register, limited to items acquired between the two picked
// days.
TEST_F(Ewidencja, DeletingAsksFirstAndRemovesExactlyTheRowsOnScreen) {
    rejestr();
    e->DateTimePicker1->SetDate(dzien(2019, 1, 1));
    e->DateTimePicker2->SetDate(dzien(2020, 1, 2));
    e->przygotuj(2, T::usuwanie);
    ASSERT_EQ(e->ile_wierszy(), 3);
    // A column filter narrows what goes.
    e->filtry[size_t(kolumna_atrybutu(*e, 0))] = "lik";
    e->odswiez_liste(true, true, true);
    ASSERT_EQ(nazwy(*e), (Nazwy{"w_lik1", "w_lik2"}));

    // "Nie" keeps every item; the question names how many would go.
    std::vector<std::string> pytania;
    // Records each question and answers "no".
    e->haki.pytaj = [&](const std::string& p) {
        pytania.push_back(p);
        return false;
    };
    e->Button1->Click();
    EXPECT_EQ(pozycje().rozmiar(), 9);
    ASSERT_EQ(pytania.size(), 1u);
    EXPECT_EQ(pytania[0], rtl::pl("Rzeczywiście usunąć? Liczba pozycji do usunięcia: 2"));
    EXPECT_FALSE(ogolne().zmodyfikowano);
    // A refused delete keeps the filtered list as it was.
    EXPECT_EQ(e->ile_wierszy(), 2);

    e->haki.pytaj = [](const std::string&) { return true; };
    e->Button1->Click();
    EXPECT_EQ(pozycje().rozmiar(), 7);
    for (const TPoz& p : pozycje().elementy)
        EXPECT_TRUE(p.nazwa != "w_lik1" && p.nazwa != "w_lik2") << p.nazwa;
    EXPECT_TRUE(ogolne().zmodyfikowano);
    // After the confirmed delete the filter still applies and matches nothing.
    EXPECT_EQ(e->ile_wierszy(), 0);
}

TEST_F(Ewidencja, RevaluingChangesTheValueOfTheRowsOnScreen) {
    dodaj("a", false, dzien(2010, 1, 1)).wartosc = 100;
    dodaj("b", false, dzien(2010, 1, 1)).wartosc = 100;
    // Acquired after "Do", so revaluing never touches it.
    dodaj("nowy", false, dzien(2024, 1, 1)).wartosc = 100;
    e->DateTimePicker1->SetDate(dzien(2000, 1, 1));
    e->DateTimePicker2->SetDate(dzien(2020, 1, 1));
    // Shown and closed, so the clicks below run on a closed form.
    e->pokaz(1, T::przeszacowanie); // shown and closed, as the maintenance wizard opens it
    EXPECT_EQ(e->ile_wierszy(), 2);
    const struct {
        const char* procent;
        double a;
        const char* tekst_po;
    } kroki[] = {{"10", 110, "10"}, {"-10", 99, "-10"}, {"5,5", 104.45, "5,5"}, {"dużo", 104.45, "0,0"}};
    for (const auto& k : kroki) {
        e->Edit1->SetText(QString::fromUtf8(k.procent));
        e->Button1->Click();
        EXPECT_DOUBLE_EQ(pozycje()[0].wartosc, k.a) << k.procent;
        EXPECT_EQ(e->Edit1->Text(), QString::fromUtf8(k.tekst_po));
    }
    // Item b went through the same steps as a.
    EXPECT_DOUBLE_EQ(pozycje()[1].wartosc, 104.45);
    EXPECT_DOUBLE_EQ(pozycje()[2].wartosc, 100); // acquired outside the period
}

TEST_F(Ewidencja, ScannerPutsTheCursorOnTheItemNeverOnTheSumsRow) {
    rejestr();
    // Numbers follow item order, so w_zero (index 6) is N6 and w_lik1 (index 3) is N3.
    for (int i = 0; i < pozycje().rozmiar(); ++i)
        pozycje()[i].numer_inwentarzowy = "N" + std::to_string(i);
    aplikacja().opcje->skaner = 1;
    stan_skanera() = {};
    e->przygotuj(1, T::teraz);
    e->CellEdi1->SetKury(0);
    auto skanuj = [&](const char* klawisze) {
        for (const char* k = klawisze; *k; ++k) {
            char c = *k;
            // Keys go to the form one by one: "$" opens a code and "\r" ends it.
            e->FormKeyPress(e, c);
        }
    };
    skanuj("$n6\r"); // w_zero, found with case ignored
    ASSERT_GE(e->CellEdi1->Kury(), 0);
    // Maps the grid row to the item's index in the register.
    EXPECT_EQ(pozycje()[e->wiersz(e->CellEdi1->Kury())].nazwa, "w_zero");
    EXPECT_EQ(ogolne().kod_skanu, "n6");
    EXPECT_EQ(ogolne().rodzaj_skanu, 1);
    const int przed = e->CellEdi1->Kury();
    // A code not in this register is still stored, and the cursor stays where it was.
    skanuj("$N3\r"); // w_lik1: not in this register
    EXPECT_EQ(ogolne().kod_skanu, "N3");
    skanuj("$\r"); // an empty code names nothing and is not stored
    // The cursor is unchanged after both the unknown and the empty code.
    EXPECT_EQ(e->CellEdi1->Kury(), przed);
    EXPECT_EQ(ogolne().kod_skanu, "N3");
    // An index below the row count means the cursor is on an item row, not the sums row.
    EXPECT_LT(e->CellEdi1->Kury(), e->ile_wierszy());
    aplikacja().opcje->skaner = 0;
}

TEST_F(Ewidencja, MenuCommandsOpenEachRegister) {
    const struct {
        const char* polecenie;
        int rodzaj;
        T tryb;
    } polecenia[] = {{"KsiegaInwentarzowaWyposazenia", 1, T::teraz},
                     {"RejestrLikwidacjiWyposazenia", 2, T::teraz},
                     {"KsigaInwentarzowawyposaeniazdatwsteczn1", 1, T::wstecz},
                     {"RejestrLikwidacjiwyposaeniazdatwsteczn1", 2, T::wstecz},
                     {"KsiegaInwentarzowaTrwalych", 3, T::teraz},
                     {"RejestrLikwidacjiTrwalych", 4, T::teraz},
                     {"KsigaInwentarzowarodkwtrwaychzdatwsteczn1", 3, T::wstecz},
                     {"RejestrLikwidacjirodkwtrwaychzdatwsteczn1", 4, T::wstecz}};
    for (const auto& p : polecenia) {
        TMenuItem* m = ffinwentmain->pozycja_menu(p.polecenie);
        ASSERT_NE(m, nullptr) << p.polecenie;
        EXPECT_TRUE(m->Enabled()) << p.polecenie;
        // Cleared on each command so the size check counts only the windows opened by this click.
        d->modalne.clear();
        m->Click();
        ASSERT_EQ(d->modalne.size(), 1u) << p.polecenie;
        EXPECT_EQ(d->modalne[0], e);
        EXPECT_EQ(e->rodzaj_listy, p.rodzaj);
        EXPECT_EQ(e->tryb, p.tryb);
        // The register opened as a modal window and is hidden once it returns.
        EXPECT_FALSE(e->Visible());
    }
}

TEST_F(Ewidencja, PrintedRegisterReadsBackFromPdf) {
    rejestr();
    // Items 0 and 1 are w_stare and w_1. Their values give the column sum 1 750,50 on the
    // printout.
    pozycje()[0].wartosc = 1500;
    pozycje()[1].wartosc = 250.5;
    pokaz_atrybut(1, 23);
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath("ksiega.pdf");
    printToPdf(pdf);
    // The hook runs when a window opens. The register starts printing, and the print dialog gets a
    // title and its two buttons clicked.
    d->w_oknie = [&](TForm* f) {
        if (f == e) {
            e->SpeedButton4->Click();
        } else if (f == ffdruk) {
            ffdruk->Edit1->SetText(QString::fromUtf8("Księga inwentarzowa"));
            ffdruk->Button1->Click();
            ffdruk->Button2->Click();
        }
    };
    ffinwentmain->pozycja_menu("KsiegaInwentarzowaWyposazenia")->Click();
    // Removed so later windows in this test run without it.
    d->w_oknie = nullptr;
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(tekst.contains(QString::fromUtf8("Księga inwentarzowa"))) << tekst.toStdString();
    // pdftotext joins the spaced letters of the sums row's label.
    for (const char* n : {"w_stare", "w_1", "w_2", "w_zero", "RAZEM", "1 750,50"})
        EXPECT_TRUE(tekst.contains(n)) << n << "\n" << tekst.toStdString();
    // Liquidated items are not in the in-use equipment register and do not reach the printout.
    EXPECT_FALSE(tekst.contains("w_lik1"));
}

} // namespace

// A date typed into "Na dzień" changes it, wherever in the field the click put the cursor,
// and the list follows at once.
TEST_F(Ewidencja, TypedDigitsChangeThePickedDayAndTheListFollows) {
    rejestr();
    // This d is the picker and hides the fixture's d inside this test.
    TDateTimePicker* d = e->DateTimePicker2;
    d->SetDate(dzien(2020, 1, 1));
    e->przygotuj(2, T::wstecz);
    e->Show();
    e->activateWindow();
    // Key and mouse events below go through the window, so it must be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(e));
    ASSERT_EQ(nazwy(*e), (Nazwy{"w_lik1"}));
    QWindow* okno = e->windowHandle();
    const QLineEdit* pole = d->findChild<QLineEdit*>();
    ASSERT_TRUE(pole);
    const QFontMetrics fm = pole->fontMetrics();
    // Clicks on the day's last digit and on the year's second one.
    const QPoint dzien_pole(fm.horizontalAdvance(d->text()), pole->height() / 2);
    const QPoint rok_pole(fm.horizontalAdvance("20"), dzien_pole.y());
    const struct {
        QPoint pole;
        const char* cyfry;
        QDate data;
        Nazwy nazwy;
    } kroki[] = {
        {dzien_pole, "02", QDate(2020, 1, 2), {"w_lik1", "w_lik2"}},
        {rok_pole, "2019", QDate(2019, 1, 2), {}},
    };
    for (const auto& k : kroki) {
        // The point is in the field's coordinates; mapTo turns it into the form's, where the
        // window receives clicks.
        QTest::mouseClick(okno, Qt::LeftButton, {}, pole->mapTo(e, k.pole));
        for (const char* c = k.cyfry; *c; ++c)
            QTest::keyClick(okno, static_cast<Qt::Key>(*c));
        EXPECT_EQ(d->date(), k.data) << k.cyfry;
        // Day 2 brings w_lik2 into the liquidated register. The year 2019 then empties it, while
        // the day keeps its 2.
        EXPECT_EQ(nazwy(*e), k.nazwy) << k.cyfry;
    }
}
