// The report window base: value texts of its rows, the rows in the grid, copying,
// printing, the appearance dialog, the keys and the state block.
#include "listforms/finwentuniwerraport.h"

#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "platform/rtl/strumien.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

// Format 0 truncates toward zero and gives nothing for NaN or values no integer holds. Format 1
// shows money with space-grouped thousands and a decimal comma, and nothing for zero. Format 2
// shows the text, and any other format shows nothing.
TEST(RaportDana, ValueTextByFormat) {
    struct Przypadek {
        int format;
        double wartosc;
        const char* tresc;
        const char* tekst;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Przypadek przypadki[] = {
        {0, -3.7, "", "-3"}, {0, 2.9, "x", "2"},
        {0, 1e20, "", ""}, // no integer holds it: nothing rather than a wrapped number
        {0, nan, "", ""},    {1, 1234567.891, "", "1 234 567,89"},
        {1, 0, "", ""},      {2, 99, "Łódź", "Łódź"},
        {3, 5, "abc", ""},   {-1, 5, "abc", ""},
    };
    for (const auto& c : przypadki) {
        TDana d("etykieta", c.wartosc, rtl::pl(c.tresc), c.format, 0xC0C0C0);
        EXPECT_EQ(rtl::toUtf8(tekst_danej(d)), c.tekst) << c.format << " " << c.wartosc;
    }
    // A default value is an empty money row, as the base report's fill relies on.
    const TDana d;
    EXPECT_EQ(d.format, 1);
    EXPECT_EQ(d.kolor, 0xC0C0C0u);
}

namespace {

class RaportProbny : public Tffinwentuniwerraport {
  public:
    // Clears the rows, then adds a count, a money value and a text row, and sizes the grid to
    // them. 12.8 in format 0 shows as 12.
    void wypelnij() override {
        dane.wyczysc();
        dane.dodaj(TDana(rtl::pl("Liczba pozycji"), 12.8, "", 0, 0xAAFFAA));
        dane.dodaj(TDana(rtl::pl("Wartość"), 1234.5, "", 1, 0xFFAAAA));
        dane.dodaj(TDana(rtl::pl("Uwagi"), 0, rtl::pl("brak"), 2, 0xC0C0C0));
        CellEdi1->SetIly(static_cast<int>(dane.rozmiar()));
    }
};

struct Raport : ::testing::Test {
    TOgolne ogolne;
    Aplikacja poprzednia = aplikacja();
    RaportProbny w;
    void SetUp() override {
        // Points the program-wide general state at the fixture's own; TearDown restores the
        // snapshot taken in poprzednia.
        aplikacja().ogolne = &ogolne;
        // The panel caption is the title printing offers.
        w.Panel1->SetCaption("Statystyka");
        w.pokaz_raport();
        QApplication::processEvents();
    }
    void TearDown() override { aplikacja() = poprzednia; }
    // Asks the grid's cell handler for cell (x, y).
    TTekstOczka oczko(int x, int y) {
        TTekstOczka t;
        w.CellEdi1->OnOczko(w.CellEdi1, x, y, t);
        return t;
    }
};

} // namespace

TEST_F(Raport, RowsShowLabelsValuesAndColourInBothCells) {
    ASSERT_TRUE(w.Visible());
    EXPECT_EQ(w.CellEdi1->Ily(), 3);
    EXPECT_EQ(w.CellEdi1->Ilx(), 2);
    EXPECT_EQ(oczko(0, 0).daj_tekst(0), "Liczba pozycji");
    EXPECT_EQ(oczko(1, 0).daj_tekst(0), "12");
    EXPECT_EQ(oczko(1, 1).daj_tekst(0), "1 234,50");
    EXPECT_EQ(oczko(1, 2).daj_tekst(0), "brak");
    // A row's colour fills both its label cell and its value cell.
    for (int x = 0; x < 2; ++x)
        EXPECT_EQ(oczko(x, 1).daj_podoczko(0, 0).kolor, 0xFFAAAAu);
    TTekstOczka poza = oczko(1, 3); // past the rows: as the grid described it
    EXPECT_EQ(poza.daj_tekst(0), "");
    EXPECT_EQ(poza.daj_podoczko(0, 0).kolor, TTekstOczka().daj_podoczko(0, 0).kolor);

    TTekstOczka n0, n1;
    w.CellEdi1->OnTopInfo(w.CellEdi1, 0, n0);
    w.CellEdi1->OnTopInfo(w.CellEdi1, 1, n1);
    EXPECT_EQ(n0.daj_tekst(0), "Dana");
    EXPECT_EQ(n1.daj_tekst(0), "Wartość");

    // Copying as text joins cells with tabs and ends each row with CR LF.
    EXPECT_EQ(w.CellEdi1->oczka_to_txt(false),
              rtl::pl("Liczba pozycji\t12\r\nWartość\t1 234,50\r\nUwagi\tbrak\r\n"));
}

TEST_F(Raport, DefaultFillIsOneEmptyMoneyRow) {
    Tffinwentuniwerraport baza;
    // Without an override, the base fill gives one row labelled "Dane" with an empty value.
    baza.pokaz_raport();
    ASSERT_EQ(baza.dane.rozmiar(), 1u);
    EXPECT_EQ(baza.dane[0].etykieta, "Dane");
    EXPECT_EQ(tekst_danej(baza.dane[0]), "");
    EXPECT_EQ(baza.CellEdi1->Ily(), 1);
    baza.Close();
}

TEST_F(Raport, PrintOffersThePanelCaptionAndAppearanceNeverMarksTheRegister) {
    std::vector<QString> tytuly;
    w.haki.drukuj = [&](TCellEdi* g, const QString& t) {
        EXPECT_EQ(g, w.CellEdi1);
        tytuly.push_back(t);
        return QString("zmieniony");
    };
    // Unlike the list window, the report keeps no title the hook returns: both prints offer the
    // caption.
    w.SpeedButton1Click(nullptr);
    w.SpeedButton1Click(nullptr);
    EXPECT_EQ(tytuly, (std::vector<QString>{"Statystyka", "Statystyka"}));

    int otwarcia = 0;
    w.haki.wyglad = [&](TCellEdi*, bool a, bool b, bool c, bool d) {
        EXPECT_FALSE(a || b || c || d);
        ++otwarcia;
        return true;
    };
    ogolne.zmodyfikowano = false;
    // The report asks for the dialog with all four flags off. It never marks the register
    // modified, even though the hook reports a change.
    w.CellEdi1->OnLeftTopAkcja(w.CellEdi1, 1, 0);
    EXPECT_EQ(otwarcia, 1);
    EXPECT_FALSE(ogolne.zmodyfikowano);
}

TEST_F(Raport, StayOnTopFollowsTheBoxAndEscCloses) {
    // Ticking the box keeps the window on top; unticking returns it to normal.
    w.CheckBox1->SetChecked(true);
    EXPECT_EQ(w.FormStyle(), fsStayOnTop);
    w.CheckBox1->SetChecked(false);
    EXPECT_EQ(w.FormStyle(), fsNormal);
    w.CellEdi1->SetFocus();
    QTest::keyClick(w.CellEdi1->widget(), Qt::Key_Escape);
    EXPECT_FALSE(w.Visible());
}

TEST_F(Raport, StateBlockRoundTrip) {
    w.SetBounds(30, 40, 420, 260);
    w.CellEdi1->SetSzerIo(0, 150);
    rtl::MemoryStream s;
    w.zapisz_stan(s);
    RaportProbny drugi;
    s.seek(0);
    // Bounds and column width come back in the second report.
    drugi.odczytaj_stan(s);
    EXPECT_EQ(drugi.BoundsRect(), w.BoundsRect());
    EXPECT_EQ(drugi.CellEdi1->GetSzerIo(0), 150);
    EXPECT_EQ(static_cast<std::int8_t>(s.data()[16]), ogolne.wersja); // the layout's marker
}
