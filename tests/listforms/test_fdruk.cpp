// The print dialog: grids printed to PDF and read back with pdfinfo and pdftotext, two
// tables on one sheet, the preview, the page range and a printout that cannot start.
#include "listforms/Fdruk.h"

#include <QPainter>

#include "components/CellEdi.h"
#include "dostawca_testowy.h"
#include "narzedzia.h"
#include "platform/ui/printers.h"
#include "platform/ui/stdctrls.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A window with a grid whose cells read "K<x>W<y>" and whose headers read "Kol<x>".
struct OknoZSiatka {
    TForm okno;
    TCellEdi* siatka;
    explicit OknoZSiatka(int kolumny, int wiersze, const char* znak = "") : siatka(new TCellEdi(&okno)) {
        const std::string z = znak;
        siatka->SetBounds(0, 0, 400, 300);
        siatka->SetIlx(kolumny);
        siatka->SetIly(wiersze);
        siatka->OnOczko = [z](TCellEdi*, int x, int y, TTekstOczka& o) {
            o.ustaw_tekst(0, QString::fromStdString(z + "K" + std::to_string(x) + "W" + std::to_string(y)));
        };
        siatka->OnTopInfo = [z](TCellEdi*, int x, TTekstOczka& o) {
            o.ustaw_tekst(0, QString::fromStdString(z + "Kol" + std::to_string(x)));
        };
    }
};

struct Pdf {
    std::string plik;
    int strony() const {
        const std::string info = wyjscie_programu("pdfinfo", {QString::fromStdString(plik)});
        const auto p = info.find("Pages:");
        return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
    }
    std::string tekst(int strona = 0) const {
        QStringList argumenty{"-layout"};
        if (strona > 0) argumenty << "-f" << QString::number(strona) << "-l" << QString::number(strona);
        return wyjscie_programu("pdftotext", argumenty << QString::fromStdString(plik) << "-");
    }
};

// A coordinate (in points) of the first word `slowo` on page 1, read by pdftotext -bbox;
// -1 when the word is not there.
double wspolrzedna(const Pdf& pdf, const std::string& slowo, const std::string& atrybut) {
    const std::string html =
        wyjscie_programu("pdftotext", {"-bbox", "-f", "1", "-l", "1", QString::fromStdString(pdf.plik), "-"});
    const auto koniec = html.find(">" + slowo + "</word>");
    if (koniec == std::string::npos) return -1;
    const auto poczatek = html.rfind("<word", koniec);
    const auto a = html.find(atrybut + "=\"", poczatek);
    if (a == std::string::npos || a > koniec) return -1;
    return std::stod(html.substr(a + atrybut.size() + 2));
}

// Page 1 of the PDF rendered at `dpi` dots per inch.
QImage strona_pdf(const Pdf& pdf, int dpi) {
    QTemporaryDir d;
    const QString rdzen = d.filePath("strona");
    wyjscie_programu("pdftoppm", {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-singlefile", "-png",
                                  QString::fromStdString(pdf.plik), rdzen});
    return QImage(rdzen + ".png");
}

class Fdruk : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    ZDostawca dostawca;
    TPrinter drukarka;
    std::unique_ptr<Tffdruk> dialog;
    Pdf pdf;

    void SetUp() override {
        drukarka.SetPrinterIndex(drukarka.Printers().size() - 1); // the PDF printer
        ASSERT_TRUE(drukarka.IsPdf());
        pdf.plik = katalog.filePath("wydruk.pdf").toStdString();
        drukarka.SetPdfFile(QString::fromStdString(pdf.plik));
        dialog = std::make_unique<Tffdruk>(nullptr, &drukarka);
    }
    // Opens the dialog for a grid and runs steps inside it.
    QString drukuj(TCellEdi* siatka, const QString& tytul, std::function<void(Tffdruk&)> kroki) {
        dostawca->przy_modalnym = [&](TForm*) { kroki(*dialog); };
        QString wynik = dialog->drukuj(siatka, tytul);
        dostawca->przy_modalnym = nullptr;
        return wynik;
    }
};

TEST_F(Fdruk, ListPrintedToPdf) {
    OknoZSiatka o(3, 150);
    int strony = 0;
    const QString tytul = drukuj(o.siatka, "Spis sprzętu", [&](Tffdruk& d) {
        strony = d.ile_stron;
        EXPECT_EQ(d.Label2->Caption().toStdString(), liczba_stron_slownie(strony));
        EXPECT_EQ(d.UpDown7->Position(), strony);
        EXPECT_EQ(d.Label6->Caption(), drukarka.PrinterName());
        d.Edit1->SetText("Spis sprzętu 2025");
        d.Button1->Click();
        d.Button2->Click();
    });
    EXPECT_EQ(tytul, "Spis sprzętu 2025"); // the title as the user left it
    ASSERT_GE(strony, 2);
    EXPECT_FALSE(drukarka.Printing());
    EXPECT_EQ(pdf.strony(), strony);
    const std::string s1 = pdf.tekst(1);
    EXPECT_NE(s1.find("Spis sprzętu 2025"), std::string::npos);
    EXPECT_NE(s1.find("Kol0"), std::string::npos);
    EXPECT_NE(s1.find("K2W0"), std::string::npos);
    const std::string s2 = pdf.tekst(2);
    EXPECT_NE(s2.find("[x=1 : y=2]"), std::string::npos);
    EXPECT_EQ(s2.find("Kol0"), std::string::npos); // column labels only on the first row page
    EXPECT_EQ(s2.find("Spis"), std::string::npos);
    EXPECT_NE(pdf.tekst(strony).find("K2W149"), std::string::npos);
    EXPECT_TRUE(dostawca->komunikaty.empty());
    // The title stands in the 10 mm band right above the table.
    const double tytul_gora = wspolrzedna(pdf, "Spis", "yMin"), tytul_dol = wspolrzedna(pdf, "Spis", "yMax");
    const double tabela = wspolrzedna(pdf, "Kol0", "yMin");
    ASSERT_GE(tytul_gora, 0);
    EXPECT_LT(tytul_dol, tabela);
    EXPECT_GT(tytul_gora, tabela - 10 / 25.4 * 72);
}

TEST_F(Fdruk, CutCellTextsEndInAnEllipsisOnPaper) {
    OknoZSiatka o(2, 3);
    o.siatka->SetSzerIo(0, 60);
    o.siatka->OnOczko = [](TCellEdi*, int x, int y, TTekstOczka& t) {
        t.ustaw_tekst(0, x == 0 && y == 0 ? QString::fromUtf8("Komputer przenośny z torbą i zasilaczem")
                                          : QString("IT/173"));
    };
    drukuj(o.siatka, "Spis", [](Tffdruk& d) {
        d.Button1->Click();
        d.Button2->Click();
    });
    const std::string t = pdf.tekst(1);
    EXPECT_NE(t.find("Komputer"), std::string::npos);
    EXPECT_NE(t.find("…"), std::string::npos) << t;
    EXPECT_EQ(t.find("zasilaczem"), std::string::npos);
    EXPECT_NE(t.find("IT/173"), std::string::npos); // a text that fits is printed whole
}

TEST_F(Fdruk, PrinterNameStaysClearOfThePageArrows) {
    OknoZSiatka o(2, 3);
    drukuj(o.siatka, "Nazwa", [&](Tffdruk& d) {
        d.Label6->SetCaption("Drukarka laserowa w sekretariacie, drugie piętro, pokój 214");
        for (TLabel* strzalka : {d.Label11, d.Label12})
            EXPECT_FALSE(d.Label6->widget()->geometry().intersects(strzalka->widget()->geometry()));
    });
}

TEST_F(Fdruk, SelectionRangeRepeatedTitleAndPreview) {
    OknoZSiatka o(4, 200);
    o.siatka->SetSelection(TGridRect{2, 5, 3, 7}); // data columns 1-2, rows 4-6
    drukuj(o.siatka, "Zaznaczenie", [&](Tffdruk& d) {
        const int wszystkie = d.ile_stron;
        d.CheckBox1->SetChecked(true);
        EXPECT_EQ(d.ile_stron, 1);
        d.CheckBox1->SetChecked(false);
        EXPECT_EQ(d.ile_stron, wszystkie);
        d.CheckBox1->SetChecked(true);
        d.CheckBox5->SetChecked(true);
        // The preview draws the page scaled down.
        TBitmap podglad(d.PaintBox1->Width(), d.PaintBox1->Height());
        podglad.Canvas()->Brush()->SetColor(clWhite);
        podglad.Canvas()->FillRect(Rect(0, 0, podglad.Width(), podglad.Height()));
        int u = 0;
        EXPECT_TRUE(d.DrukujStrone(podglad.Canvas(), 0, u, "Zaznaczenie", true, true));
        EXPECT_GT(u, 0);
        EXPECT_LT(u, podglad.Height());
        int nad = 0, pod = 0;
        for (int y = 0; y < podglad.Height(); ++y)
            for (int x = 0; x < podglad.Width(); ++x)
                if ((podglad.Canvas()->Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++(y <= u ? nad : pod);
        EXPECT_GT(nad, 100);
        EXPECT_EQ(pod, 0);
        d.Button1->Click();
    });
    const std::string t = pdf.tekst();
    EXPECT_NE(t.find("K1W4"), std::string::npos);
    EXPECT_NE(t.find("K2W6"), std::string::npos);
    EXPECT_EQ(t.find("K0W4"), std::string::npos);
    EXPECT_EQ(t.find("K1W7"), std::string::npos);
    EXPECT_NE(t.find("Kol1"), std::string::npos);
}

TEST_F(Fdruk, ColouringModes) {
    OknoZSiatka o(2, 5);
    o.siatka->SetOczkoKolor(0x00FF00);
    drukuj(o.siatka, "Kolory", [&](Tffdruk& d) {
        for (int tryb : {0, 1, 2}) {
            d.RadioGroup1->SetItemIndex(tryb);
            EXPECT_EQ(d.uklad.tryb_kolorow, tryb);
            TBitmap podglad(d.PaintBox1->Width(), d.PaintBox1->Height());
            int u = 0;
            d.DrukujStrone(podglad.Canvas(), 0, u, "Kolory", true, false);
            int zielone = 0;
            for (int y = 0; y < podglad.Height(); ++y)
                for (int x = 0; x < podglad.Width(); ++x)
                    if ((podglad.Canvas()->Pixel(x, y) & 0xFFFFFF) == 0x00FF00) ++zielone;
            // Only "Koloruj jak na ekranie" paints the cells' background.
            if (tryb == 1)
                EXPECT_GT(zielone, 100);
            else
                EXPECT_EQ(zielone, 0) << tryb;
        }
    });
}

TEST_F(Fdruk, PreviewPagesAndPageRange) {
    OknoZSiatka o(2, 300);
    drukuj(o.siatka, "Strony", [&](Tffdruk& d) {
        ASSERT_GE(d.ile_stron, 3);
        d.Label11Click(nullptr);
        EXPECT_EQ(d.strona_podgladu, 0);
        d.Label12Click(nullptr);
        d.Label12Click(nullptr);
        EXPECT_EQ(d.strona_podgladu, 2);
        d.PaintBox1->grab(); // paints the preview
        EXPECT_EQ(d.Label12->Caption(), "Strona 3    >>");
        for (int i = 0; i < d.ile_stron + 2; ++i)
            d.Label12Click(nullptr);
        EXPECT_EQ(d.strona_podgladu, d.ile_stron - 1);
        // "Drukuj od" never above "do strony".
        d.UpDown7->SetPosition(2);
        d.UpDown6->SetPosition(2);
        d.UpDown6->Step(btNext);
        EXPECT_EQ(d.UpDown6->Position(), 2);
        d.UpDown6->SetPosition(1);
        d.UpDown7->Step(btPrev);
        d.UpDown7->Step(btPrev);
        EXPECT_EQ(d.UpDown7->Position(), 1);
        d.UpDown7->SetPosition(2);
        d.UpDown6->SetPosition(2);
        d.Button1->Click();
        // A range that ends before the last page ends the job even with the tick off.
        EXPECT_FALSE(drukarka.Printing());
    });
    EXPECT_EQ(pdf.strony(), 1);
    EXPECT_NE(pdf.tekst().find("[x=1 : y=2]"), std::string::npos);
}

TEST_F(Fdruk, TwoTablesOnOneSheet) {
    OknoZSiatka a(2, 3, "A"), b(2, 3, "B");
    drukuj(a.siatka, "Tabela pierwsza", [&](Tffdruk& d) {
        d.CheckBox4->SetChecked(false);
        d.Button1->Click();
    });
    EXPECT_TRUE(drukarka.Printing());
    EXPECT_GT(dialog->uzyta_wysokosc, 0);
    const int dol_pierwszej = dialog->uzyta_wysokosc;
    drukuj(b.siatka, "Tabela druga", [&](Tffdruk& d) {
        // The second table is laid out below the first one, and the preview shows what the
        // sheet already holds in its own colour.
        EXPECT_EQ(d.uklad.OpisStrony(0).y0, dol_pierwszej + d.uklad.pasek_tytulu);
        const QImage podglad = d.PaintBox1->grab().toImage();
        int arkusz = 0;
        for (int y = 0; y < podglad.height(); ++y)
            for (int x = 0; x < podglad.width(); ++x)
                if ((podglad.pixel(x, y) & 0xFFFFFF) == 0x8080C8) ++arkusz;
        EXPECT_GT(arkusz, 50);
        d.CheckBox4->SetChecked(true);
        d.Button1->Click();
    });
    EXPECT_FALSE(drukarka.Printing());
    EXPECT_EQ(pdf.strony(), 1);
    const std::string t = pdf.tekst();
    const auto t1 = t.find("Tabela pierwsza"), a2 = t.find("AK1W2"), t2 = t.find("Tabela druga"),
               b2 = t.find("BK1W2");
    ASSERT_NE(b2, std::string::npos);
    EXPECT_LT(t1, a2);
    EXPECT_LT(a2, t2);
    EXPECT_LT(t2, b2);
}

TEST_F(Fdruk, SecondTableThatDoesNotFitStartsANewSheet) {
    OknoZSiatka a(1, 1, "A"), b(1, 3, "B");
    drukuj(a.siatka, "Pierwsza", [&](Tffdruk& d) {
        d.CheckBox4->SetChecked(false);
        // One row so high that the second table's title band and column labels do not
        // fit below it (the band is 10 mm, about 38 screen pixels; the labels 14).
        a.siatka->SetWysIo(0, drukarka.PageHeight() * 96 / drukarka.YDpi() - 75);
        d.przelicz_strony();
        d.Button1->Click();
    });
    ASSERT_TRUE(drukarka.Printing());
    drukuj(b.siatka, "Druga", [&](Tffdruk& d) {
        EXPECT_TRUE(d.uklad.nowa_kartka);
        d.CheckBox4->SetChecked(true);
        d.Button1->Click();
    });
    EXPECT_EQ(pdf.strony(), 2);
    EXPECT_NE(pdf.tekst(1).find("Pierwsza"), std::string::npos);
    EXPECT_EQ(pdf.tekst(1).find("Druga"), std::string::npos);
    EXPECT_NE(pdf.tekst(2).find("Druga"), std::string::npos);
    EXPECT_NE(pdf.tekst(2).find("BK0W2"), std::string::npos);
}

TEST_F(Fdruk, FiftyThousandRowsPrintToTheLastPage) {
    OknoZSiatka o(1, 49999);
    o.siatka->SetSzerInfo(20); // as narrow as the list windows ask for
    drukuj(o.siatka, "Duzo", [&](Tffdruk& d) {
        ASSERT_GT(d.ile_stron, 500);
        d.UpDown7->SetPosition(d.ile_stron);
        d.UpDown6->SetPosition(d.ile_stron);
        d.Button1->Click();
    });
    EXPECT_EQ(pdf.strony(), 1);
    const std::string t = pdf.tekst();
    EXPECT_NE(t.find("K0W49998"), std::string::npos);
    // The row numbers are whole.
    EXPECT_GT(wspolrzedna(pdf, "49995", "xMin"), 0);
    EXPECT_EQ(t.find("…"), std::string::npos);
}

TEST_F(Fdruk, RowNumbersStandOnTheLineOfTheirRowsTexts) {
    OknoZSiatka o(2, 3);
    o.siatka->SetDefaultWysIo(28); // the list windows' rows, texts at the top
    drukuj(o.siatka, "Wiersze", [](Tffdruk& d) {
        d.Button1->Click();
        d.Button2->Click();
    });
    const double numer = wspolrzedna(pdf, "1", "yMin"), tekst = wspolrzedna(pdf, "K0W0", "yMin");
    ASSERT_GT(numer, 0);
    EXPECT_NEAR(numer, tekst, 0.5);
}

TEST_F(Fdruk, EnterPrintsAndClosesOptionsDropTheOpenSheet) {
    OknoZSiatka o(2, 3);
    drukuj(o.siatka, "Klawisz", [&](Tffdruk& d) {
        d.CheckBox4->SetChecked(false);
        d.Button1->Click();
        ASSERT_TRUE(drukarka.Printing());
        d.Button3->Click(); // "Opcje": the open sheet is discarded
        EXPECT_FALSE(drukarka.Printing());
        EXPECT_EQ(d.uzyta_wysokosc, 0);
        d.CheckBox4->SetChecked(true);
        QTest::keyClick(d.Edit1, Qt::Key_Return);
        EXPECT_NE(d.ModalResult(), mrNone); // closing
    });
    EXPECT_EQ(pdf.strony(), 1);
    EXPECT_NE(pdf.tekst().find("Klawisz"), std::string::npos);
}

TEST_F(Fdruk, PrintingThatCannotStartSaysWhy) {
    drukarka.SetPdfFile(""); // the PDF printer asks for a file, and the user cancels
    OknoZSiatka o(2, 2);
    drukuj(o.siatka, "Nic", [&](Tffdruk& d) {
        d.Button1->Click();
        EXPECT_EQ(d.Panel4->Caption(), "Wydruk się nie powiódł...");
    });
    ASSERT_EQ(dostawca->komunikaty.size(), 1u);
    EXPECT_TRUE(dostawca->komunikaty[0].contains("PDF"));
    EXPECT_FALSE(drukarka.Printing());
}

// A PDF file that cannot be written whole (here a pipe) fails the printout with a message
// that names it, instead of hanging the program or printing into the pipe.
TEST_F(Fdruk, PdfThatCannotBeWrittenSaysWhy) {
    const QString potok = katalog.filePath("potok.pdf");
    ASSERT_EQ(mkfifo(potok.toLocal8Bit().constData(), 0600), 0);
    const int czytelnik = open(potok.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK); // no hang
    ASSERT_GE(czytelnik, 0);
    drukarka.SetPdfFile(potok);
    OknoZSiatka o(2, 2);
    drukuj(o.siatka, "Lista", [&](Tffdruk& d) {
        d.CheckBox4->SetChecked(true);
        d.Button1->Click();
        EXPECT_EQ(d.Panel4->Caption(), "Wydruk się nie powiódł...");
    });
    char bajt = 0;
    EXPECT_LE(read(czytelnik, &bajt, 1), 0); // nothing went into the pipe
    close(czytelnik);
    ASSERT_EQ(dostawca->komunikaty.size(), 1u);
    EXPECT_TRUE(dostawca->komunikaty[0].contains(potok)) << dostawca->komunikaty[0].toStdString();
    EXPECT_FALSE(drukarka.Printing());
}

TEST_F(Fdruk, DialogThatCannotOpenEndsTheOpenSheetWhenAsked) {
    OknoZSiatka a(2, 3, "A"), b(2, 3, "B");
    drukuj(a.siatka, "Tabela pierwsza", [&](Tffdruk& d) {
        d.CheckBox4->SetChecked(false);
        d.Button1->Click();
        d.CheckBox4->SetChecked(true); // ticked again, then closed without printing
    });
    ASSERT_TRUE(drukarka.Printing());
    // The printer now reports no usable page, so the preview cannot be sized.
    ASSERT_TRUE(drukarka.qprinter()->setPageMargins(QMarginsF(150, 10, 150, 10), QPageLayout::Millimeter));
    dialog->pierwsze_pokazanie = true;
    bool pokazano = false;
    drukuj(b.siatka, "Tabela druga", [&](Tffdruk&) { pokazano = true; });
    EXPECT_FALSE(pokazano);
    EXPECT_EQ(dialog->Panel4->Caption(), "Wydruk się nie powiódł...");
    EXPECT_EQ(dostawca->komunikaty.size(), 1u);
    // The sheet with the first table came out.
    EXPECT_FALSE(drukarka.Printing());
    EXPECT_EQ(dialog->uzyta_wysokosc, 0);
    EXPECT_EQ(pdf.strony(), 1);
    EXPECT_NE(pdf.tekst().find("AK1W2"), std::string::npos);
}

TEST_F(Fdruk, CellsAreOutlinedInBlackInEveryColourMode) {
    OknoZSiatka o(2, 3);
    for (int tryb : {0, 1, 2}) {
        // A label sheet printed before leaves the canvases' pen white (its bars end in a space).
        drukarka.Canvas()->Pen()->SetColor(clWhite);
        drukuj(o.siatka, "Linie", [&](Tffdruk& d) {
            d.RadioGroup1->SetItemIndex(tryb);
            TBitmap podglad(d.PaintBox1->Width(), d.PaintBox1->Height());
            podglad.Canvas()->Pen()->SetColor(clWhite);
            int u = 0;
            ASSERT_TRUE(d.DrukujStrone(podglad.Canvas(), 0, u, "Linie", true, false));
            TRozkladStrony r;
            ASSERT_TRUE(
                d.uklad.rozmiesc(0, "Linie", false, d.uklad.podglad_skala_x, d.uklad.podglad_skala_y, 10, r));
            // Every vertical and horizontal edge of the preview's cells, halfway along.
            for (std::size_t i = 0; i + 1 < r.gory.size(); ++i)
                for (int x : r.lewe)
                    EXPECT_EQ(podglad.Canvas()->Pixel(x, (r.gory[i] + r.gory[i + 1]) / 2) & 0xFFFFFF, clBlack)
                        << tryb << " x " << x;
            for (std::size_t j = 0; j + 1 < r.lewe.size(); ++j)
                for (int y : r.gory)
                    EXPECT_EQ(podglad.Canvas()->Pixel((r.lewe[j] + r.lewe[j + 1]) / 2, y) & 0xFFFFFF, clBlack)
                        << tryb << " y " << y;
            d.Button1->Click();
        });
        // On paper, rendered at 300 dpi: every edge, halfway along, is dark (within a pixel of
        // where the layout puts it).
        constexpr int dpi = 300;
        const QImage kartka = strona_pdf(pdf, dpi);
        ASSERT_FALSE(kartka.isNull());
        TRozkladStrony r;
        ASSERT_TRUE(dialog->uklad.rozmiesc(0, "Linie", false, 1, 1, 10, r));
        const QPointF poczatek = drukarka.qprinter()->pageLayout().paintRectPoints().topLeft();
        const double na_punkty = 72.0 / drukarka.XDpi();
        const auto ciemny = [&](int px, int py) {
            const int x = int((poczatek.x() + px * na_punkty) * dpi / 72),
                      y = int((poczatek.y() + py * na_punkty) * dpi / 72);
            int najciemniejszy = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    najciemniejszy = std::min(najciemniejszy, qGray(kartka.pixel(x + dx, y + dy)));
            return najciemniejszy < 80;
        };
        for (std::size_t i = 0; i + 1 < r.gory.size(); ++i)
            for (int x : r.lewe)
                EXPECT_TRUE(ciemny(x, (r.gory[i] + r.gory[i + 1]) / 2)) << tryb << " x " << x;
        for (std::size_t j = 0; j + 1 < r.lewe.size(); ++j)
            for (int y : r.gory)
                EXPECT_TRUE(ciemny((r.lewe[j] + r.lewe[j + 1]) / 2, y)) << tryb << " y " << y;
    }
}

} // namespace
