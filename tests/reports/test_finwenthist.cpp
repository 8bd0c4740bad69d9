// The charts: the age and value classes on a fixture with a fixed "today", the four menu
// commands, the bars counted in the painted chart (the smallest class that holds items has
// a bar), the exact clipboard text, and the chart printed to PDF.
#include "otoczenie_raportow.h"

#include "narzedzia.h"
#include "platform/ui/printers.h"
#include "platform/ui/stdctrls.h"
#include "reports/finwenthist.h"
#include "testprovider.h"
#include "zrzuty.h"

namespace {

class Wykresy : public OtoczenieRaportow {
  protected:
    // An item of one kind acquired `dni` days before today (no date for dni < 0) with a value.
    void dodaj(bool trwaly, double dni, double wartosc = 0) {
        dodaj_pozycje("p");
        TPoz& p = pozycje()[pozycje().rozmiar() - 1];
        p.srodek_trwaly = trwaly;
        p.data_nabycia = dni < 0 ? 0 : rtl::today() - dni;
        p.wartosc = wartosc;
    }
    // Runs a chart command and keeps what the open chart showed.
    struct Wynik {
        QString podpis, schowek;
        QImage obraz;
        int y_dolu = 0;
    };
    Wynik otworz(const char* polecenie) {
        Wynik w;
        d->w_oknie = [&](TForm* f) {
            ASSERT_EQ(f, ffinwenthist);
            w.podpis = f->Caption();
            ffinwenthist->SpeedButton3->Click();
            w.schowek = Clipboard()->AsText();
            w.obraz = ffinwenthist->PaintBox1->widget()->grab().toImage();
            w.y_dolu = ffinwenthist->PaintBox1->Height() - 20;
            zapisz_zrzut_jako(f, QString("ffinwenthist_") + polecenie);
        };
        ffinwentmain->pozycja_menu(polecenie)->Click();
        d->w_oknie = nullptr;
        return w;
    }
    // The bars standing on the bottom line: runs of bar-blue pixels one row above it.
    static int slupki(const Wynik& w) {
        int ile = 0;
        bool w_slupku = false;
        for (int x = 0; x < w.obraz.width(); ++x) {
            const bool niebieski = w.obraz.pixelColor(x, w.y_dolu - 1) == QColor(0, 0, 255);
            if (niebieski && !w_slupku) ++ile;
            w_slupku = niebieski;
        }
        return ile;
    }
};

TEST_F(Wykresy, ItemsFallIntoAgeAndValueClassesAtTheirEdges) {
    uruchom();
    const struct {
        double dni;
        int klasa; // -1: not counted
    } wiek[] = {{729, 0},          {730, 1},      {3 * 365, 2}, {6 * 365, 5}, {20 * 365, 7},
                {21 * 365 - 1, 7}, {21 * 365, 8}, {0, -1},      {-3, -1},     {-1 /* no date */, -1}};
    for (const auto& p : wiek) {
        if (p.dni == -1)
            dodaj(false, -1);
        else if (p.dni == -3)
            dodaj(false, 0), pozycje()[pozycje().rozmiar() - 1].data_nabycia = rtl::today() + 3;
        else
            dodaj(false, p.dni);
    }
    dodaj(true, 729);                                // a fixed asset: only in the fixed-asset charts
    pozycje()[0].data_likwidacji = rtl::today() - 1; // liquidated items count too
    std::vector<double> oczekiwane(9, 0.0);
    for (const auto& p : wiek)
        if (p.klasa >= 0) oczekiwane[std::size_t(p.klasa)] += 1;
    const TDaneWykresu w = wykres_wieku(pozycje(), false, rtl::today());
    EXPECT_EQ(w.wartosci, oczekiwane);
    EXPECT_EQ(w.tytul, rtl::pl("Wiek wyposażenia"));
    EXPECT_EQ(wykres_wieku(pozycje(), true, rtl::today()).wartosci,
              (std::vector<double>{1, 0, 0, 0, 0, 0, 0, 0, 0}));

    pozycje().elementy.clear();
    const double wartosci[] = {1, 1.01, 10000, 10000.01, -5, 0, 50, 50.5, 1000};
    for (double v : wartosci)
        dodaj(true, 10, v);
    const TDaneWykresu v = wykres_wartosci(pozycje(), true);
    EXPECT_EQ(v.wartosci, (std::vector<double>{3, 1, 1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(v.etykiety.back(), rtl::pl("Pozostałe"));
    EXPECT_EQ(wykres_wartosci(pozycje(), false).wartosci, std::vector<double>(8, 0.0));
}

TEST_F(Wykresy, TheChartShowsABarForEveryClassThatHoldsItemsAndCopiesItsTable) {
    uruchom_z_raportami();
    // Equipment: 2 items of a year, 1 of two years, 3 older than twenty.
    for (double dni : {10.0, 400.0, 800.0, 8000.0, 9000.0, 10000.0})
        dodaj(false, dni, 20);
    dodaj(true, 800, 20000); // a fixed asset
    for (const char* nazwa : {"Wiek2", "Warto2", "Wiek1", "Warto1"})
        EXPECT_TRUE(ffinwentmain->pozycja_menu(nazwa)->Enabled()) << nazwa;

    const Wynik wiek = otworz("Wiek2");
    EXPECT_EQ(wiek.podpis, QString::fromUtf8("Wiek wyposażenia "));
    EXPECT_EQ(wiek.schowek,
              QString::fromUtf8("Wiek wyposażenia \t\rRok\t2\t\r2 lata\t1\t\r3 lata\t0\t\r4 lata\t0\t\r"
                                "5 lat\t0\t\r10 lat\t0\t\r15 lat\t0\t\r20 lat\t0\t\rStarsze\t3\t\r"));
    // The class of one item is the smallest that holds any, and still has its bar.
    EXPECT_EQ(slupki(wiek), 3);

    const Wynik wartosc = otworz("Warto1");
    EXPECT_EQ(wartosc.podpis, QString::fromUtf8("Wartości środków trwałych "));
    EXPECT_TRUE(wartosc.schowek.startsWith(QString::fromUtf8("Wartości środków trwałych \t\r1 zł\t0\t\r")));
    EXPECT_TRUE(wartosc.schowek.endsWith(QString::fromUtf8("Pozostałe\t1\t\r")));
    EXPECT_EQ(slupki(wartosc), 1);
    EXPECT_EQ(otworz("Warto2").podpis, QString::fromUtf8("Wartości wyposażenia "));
    EXPECT_EQ(otworz("Wiek1").podpis, QString::fromUtf8("Wiek środków trwałych "));
}

TEST_F(Wykresy, AnEmptyRegisterDrawsNoBarsAndThePrintoutIsTheWindowsImage) {
    uruchom_z_raportami();
    const Wynik pusty = otworz("Warto2");
    EXPECT_EQ(slupki(pusty), 0);
    EXPECT_EQ(ffinwenthist->y_min, 0);
    EXPECT_EQ(ffinwenthist->y_max, 1);

    dodaj(false, 10, 5);
    const QString pdf = q(folder + "wykres.pdf");
    printToPdf(pdf);
    bool przyciski_po = false;
    QString panel_po = "x";
    d->w_oknie = [&](TForm*) {
        ffinwenthist->SpeedButton1->Click();
        przyciski_po = ffinwenthist->SpeedButton1->Visible() && ffinwenthist->Label1->Visible();
        panel_po = ffinwenthist->Panel1->Caption();
    };
    ffinwentmain->pozycja_menu("Warto2")->Click();
    EXPECT_TRUE(przyciski_po);
    EXPECT_EQ(panel_po, "");
    const std::string info = wyjscie_programu("pdfinfo", {pdf});
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    // The page carries the window's picture: the blue bar is on it.
    wyjscie_programu("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, q(folder + "strona")});
    const QImage strona(q(folder + "strona.png"));
    ASSERT_FALSE(strona.isNull());
    int niebieskie = 0;
    for (int y = 0; y < strona.height(); ++y)
        for (int x = 0; x < strona.width(); ++x) {
            const QColor c = strona.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60) ++niebieskie;
        }
    EXPECT_GT(niebieskie, 0);
}

} // namespace
