// Label sheets: the window's counts, preview and page range; sheets printed to PDF whose
// every code zbarimg reads back; pages drawn at 96, 300 and 600 dpi with their outlines,
// quiet zones and shortened bars; labels too small for a code.
#include "reports/Fskandruk.h"

#include <QPainter>

#include "dostawca_testowy.h"
#include "narzedzia.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/printers.h"
#include "platform/ui/stdctrls.h"
#include "reports/Barcodec39.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Labels "Krzesło nr N" with the codes "$1000" + N.
TListaEtykiet etykiety(int ile, int od = 0) {
    TListaEtykiet l;
    for (int i = od; i < od + ile; ++i)
        l.push_back({rtl::pl("Krzesło nr ") + std::to_string(i), "$" + std::to_string(1000 + i)});
    return l;
}

// Every code zbarimg reads in a picture, one entry per symbol found.
std::vector<std::string> odczytaj_kody(const QString& plik) {
    std::vector<std::string> kody;
    const std::string wynik = wyjscie_programu("zbarimg", {"--raw", "-q", plik});
    std::size_t p = 0;
    while (p < wynik.size()) {
        std::size_t k = wynik.find('\n', p);
        if (k == std::string::npos) k = wynik.size();
        if (k > p) kody.push_back(wynik.substr(p, k - p));
        p = k + 1;
    }
    std::sort(kody.begin(), kody.end());
    return kody;
}

std::vector<std::string> kody_listy(const TListaEtykiet& l, int od, int dokad) {
    std::vector<std::string> k;
    for (int i = od; i < dokad; ++i)
        k.push_back(l[std::size_t(i)].kod);
    std::sort(k.begin(), k.end());
    return k;
}

// A white image of a resolution, standing in for a printer's page.
struct Strona {
    TBitmap bmp;
    int dpi;
    Strona(int w, int h, int dpi_) : dpi(dpi_) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        img.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
        img.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
        bmp.Assign(img);
    }
    TStronaDrukarki drukarka() { return {bmp.Width(), bmp.Height(), dpi, dpi}; }
    bool czarny(int x, int y) { return (bmp.Canvas()->Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; }
    std::vector<std::string> kody(QTemporaryDir& katalog) {
        bmp.Canvas()->Flush();
        const QString plik = katalog.filePath("strona.png");
        bmp.SaveToFile(plik);
        return odczytaj_kody(plik);
    }
};

class Fskandruk : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    ZDostawca dostawca;
    TPrinter drukarka;
    std::unique_ptr<Tffskandruk> okno;
    QString pdf;

    void SetUp() override {
        drukarka.SetPrinterIndex(int(drukarka.Printers().size()) - 1); // the PDF printer
        pdf = katalog.filePath("etykiety.pdf");
        drukarka.SetPdfFile(pdf);
        okno = std::make_unique<Tffskandruk>(nullptr, &drukarka);
    }
    // Opens the window for a list and runs steps inside it.
    void otworz(const TListaEtykiet& l, std::function<void(Tffskandruk&)> kroki) {
        dostawca->przy_modalnym = [&](TForm*) { kroki(*okno); };
        okno->drukuj_etykiety(rtl::pl("Wydruk etykiet widocznych zasobów"), l);
        dostawca->przy_modalnym = nullptr;
    }
    // The labels the preview shows: the slots whose rectangle's bottom right corner is grey.
    int prostokaty_podgladu(Tffskandruk& o) {
        const QImage obraz = o.PaintBox1->widget()->grab().toImage();
        const int kw = o.podglad.szerokosc_komorki(o.uklad.kolumny),
                  kh = o.podglad.wysokosc_komorki(o.uklad.wiersze);
        int n = 0;
        for (int r = 0; r < o.uklad.wiersze; ++r)
            for (int c = 0; c < o.uklad.kolumny; ++c) {
                const QPoint p(o.podglad.lewy + (c + 1) * kw - 1, o.podglad.gorny + (r + 1) * kh - 1);
                if (obraz.valid(p) && (obraz.pixel(p) & 0xFFFFFF) == 0x808080) ++n;
            }
        return n;
    }
    // Codes read from every page of the printed PDF, rendered at 300 dpi.
    std::vector<std::string> kody_pdf(int strony) {
        std::vector<std::string> kody;
        wyjscie_programu("pdftoppm", {"-r", "300", "-png", pdf, katalog.filePath("s")});
        for (int s = 1; s <= strony; ++s) {
            const QString plik = katalog.filePath(strony >= 10 ? QString("s-%1.png").arg(s, 2, 10, QChar('0'))
                                                               : QString("s-%1.png").arg(s));
            const std::vector<std::string> k = odczytaj_kody(plik);
            kody.insert(kody.end(), k.begin(), k.end());
        }
        std::sort(kody.begin(), kody.end());
        return kody;
    }
    int strony_pdf() {
        const std::string info = wyjscie_programu("pdfinfo", {pdf});
        const auto p = info.find("Pages:");
        return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
    }
};

TEST_F(Fskandruk, CountsPreviewAndPageRange) {
    const TListaEtykiet l45 = etykiety(45);
    otworz(l45, [&](Tffskandruk& o) {
        EXPECT_EQ(o.Caption(), QString::fromUtf8("Wydruk etykiet widocznych zasobów"));
        EXPECT_EQ(o.Label2->Caption(), "1 strona, 45 etykiet.");
        EXPECT_EQ(o.Label6->Caption(), drukarka.PrinterName());
        EXPECT_EQ(o.PaintBox1->Width(), 200); // A4 portrait
        EXPECT_EQ(o.PaintBox1->Height(), 200 * drukarka.PageHeight() / drukarka.PageWidth());
        EXPECT_EQ(prostokaty_podgladu(o), 45);
    });
    const TListaEtykiet l61 = etykiety(61);
    otworz(l61, [&](Tffskandruk& o) {
        EXPECT_EQ(o.Label2->Caption(), "2 strony, 61 etykiet.");
        EXPECT_EQ(o.UpDown7->Position(), 1);
        EXPECT_EQ(o.UpDown8->Position(), 2);
        EXPECT_EQ(o.UpDown8->Max(), 2);
        EXPECT_EQ(prostokaty_podgladu(o), 60);
        EXPECT_EQ(o.Label12->Caption(), "Strona 1 >>");
        o.Label12->Click();
        EXPECT_EQ(o.biezaca_strona, 2);
        EXPECT_EQ(prostokaty_podgladu(o), 1);
        EXPECT_EQ(o.Label12->Caption(), "Strona 2 >>");
        o.Label12->Click(); // no page 3
        EXPECT_EQ(o.biezaca_strona, 2);
        // Any change of the layout goes back to page 1.
        o.UpDown5->SetPosition(4);
        EXPECT_EQ(o.biezaca_strona, 1);
        EXPECT_EQ(o.Label2->Caption(), "1 strona, 61 etykiet.");
        EXPECT_EQ(o.UpDown8->Position(), 1);
        EXPECT_EQ(o.UpDown7->Max(), 1);
        o.UpDown5->SetPosition(1);
        o.UpDown6->SetPosition(1);
        EXPECT_EQ(o.Label2->Caption(), "61 stron, 61 etykiet.");
        o.RadioGroup1->SetItemIndex(2);
        EXPECT_EQ(o.uklad.miary.znak_mm, 6);
        // The range: "do strony" takes the pages there are, "Drukuj od" never passes it.
        o.Edit8->SetText("70");
        EXPECT_EQ(o.UpDown8->Position(), 61);
        EXPECT_EQ(o.Edit8->Text(), "61");
        o.Edit8->SetText("5");
        o.Edit7->SetText("9");
        EXPECT_EQ(o.UpDown7->Position(), 5);
        EXPECT_EQ(o.biezaca_strona, 5);
        o.Edit7->SetText(""); // being typed: left alone
        EXPECT_EQ(o.Edit7->Text(), "");
        o.Label11->Click();
        EXPECT_EQ(o.biezaca_strona, 4);
    });
    // The settings stay for the next use; the range starts over.
    otworz(l45, [&](Tffskandruk& o) {
        EXPECT_EQ(o.UpDown5->Position(), 1);
        EXPECT_EQ(o.Label2->Caption(), "45 stron, 45 etykiet.");
        EXPECT_EQ(o.UpDown7->Position(), 1);
        EXPECT_EQ(o.UpDown8->Position(), 45);
    });
    const TListaEtykiet pusta;
    otworz(pusta, [&](Tffskandruk& o) {
        o.UpDown5->SetPosition(3);
        o.UpDown6->SetPosition(20);
        EXPECT_EQ(o.Label2->Caption(), "1 strona, 0 etykiet.");
        EXPECT_EQ(prostokaty_podgladu(o), 0);
    });
}

TEST_F(Fskandruk, PrintedSheetsDecodeToEveryCode) {
    const TListaEtykiet l = etykiety(61);
    otworz(l, [&](Tffskandruk& o) {
        o.Button1->Click();
        EXPECT_EQ(o.Panel4->Caption(), "Strona 2");
        o.Button2->Click();
    });
    EXPECT_TRUE(dostawca->komunikaty.empty());
    EXPECT_FALSE(drukarka.Printing());
    ASSERT_EQ(strony_pdf(), 2);
    EXPECT_EQ(kody_pdf(2), kody_listy(l, 0, 61)); // no label lost, none printed twice
    const std::string tekst = wyjscie_programu("pdftotext", {"-f", "2", "-l", "2", pdf, "-"});
    EXPECT_NE(tekst.find("Krzesło nr 60"), std::string::npos);
    EXPECT_EQ(tekst.find("$"), std::string::npos); // the number under the bars goes without "$"
    EXPECT_EQ(tekst.find("nr 59"), std::string::npos);
}

TEST_F(Fskandruk, PageRangeAndEnterPrintAndClose) {
    const TListaEtykiet l = etykiety(150);
    otworz(l, [&](Tffskandruk& o) {
        EXPECT_EQ(o.ile_stron, 3);
        o.Edit7->SetText("2");
        o.Edit8->SetText("3");
        QTest::keyClick(o.Edit5, Qt::Key_Return); // anywhere in the window
        EXPECT_NE(o.ModalResult(), mrNone);
    });
    ASSERT_EQ(strony_pdf(), 2);
    EXPECT_EQ(kody_pdf(2), kody_listy(l, 60, 150));
    // A range ending before it starts prints nothing; Esc closes without printing.
    QFile::remove(pdf);
    otworz(l, [&](Tffskandruk& o) {
        o.Edit7->SetText("3");
        o.Edit8->SetText("2");
        EXPECT_EQ(o.UpDown7->Position(), 2);
        QTest::keyClick(o.Edit1, Qt::Key_Escape);
        EXPECT_NE(o.ModalResult(), mrNone);
    });
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(Fskandruk, AFailedPrintoutIsReported) {
    drukarka.SetPdfFile(katalog.filePath("brak/folderu/etykiety.pdf"));
    otworz(etykiety(3), [&](Tffskandruk& o) { o.Button1->Click(); });
    ASSERT_EQ(dostawca->komunikaty.size(), 1u);
    EXPECT_FALSE(drukarka.Printing());
}

TEST(FskandrukBezDrukarki, ThePdfPrinterStandsIn) {
    // The program's printer, as the system gives it: with no printer installed it is the
    // PDF printer, and the layout still has a page to divide.
    Tffskandruk o;
    o.przelicz_etykiety();
    EXPECT_EQ(o.Label6->Caption(), Printer()->PrinterName());
    if (Printer()->Printers().size() == 1) {
        EXPECT_EQ(o.Label6->Caption(), TPrinter::PdfPrinterName());
    }
    EXPECT_GT(o.uklad.szerokosc_strony, 0);
    EXPECT_GT(o.uklad.szerokosc_etykiety, 1);
    EXPECT_GE(o.PaintBox1->Height(), 200);
}

// Pages of 105 × 74 mm drawn on images at three resolutions.
TEST(FskandrukStrona, OutlinesAndCodesAtThreeResolutions) {
    QTemporaryDir katalog;
    const TListaEtykiet l = etykiety(7);
    for (int dpi : {96, 300, 600}) {
        Strona s(mm_na_piksele(dpi, 105), mm_na_piksele(dpi, 74), dpi);
        Tffskandruk o;
        o.etykiety = &l;
        TUstawieniaArkusza u;
        u.lewy_mm = u.gorny_mm = 5;
        u.kolumny = 2;
        u.wiersze = 3;
        const TUkladArkusza w = uloz_etykiety(u, s.drukarka(), 7);
        ASSERT_EQ(w.ile_stron, 2);
        o.rysuj_strone(*s.bmp.Canvas(), w, 1);
        s.bmp.Canvas()->Flush();
        for (int k = 0; k < 6; ++k) {
            const TMiejsceEtykiety m = w.miejsce(k);
            EXPECT_TRUE(s.czarny(m.x, m.y)) << dpi << " " << k;
            EXPECT_TRUE(s.czarny(m.x + w.szerokosc_etykiety, m.y + w.wysokosc_etykiety - 1))
                << dpi << " " << k;
            EXPECT_TRUE(s.czarny(m.x + w.szerokosc_etykiety / 2, m.y + w.wysokosc_etykiety))
                << dpi << " " << k;
        }
        EXPECT_FALSE(s.czarny(w.margines_lewy - 1, w.margines_gorny + 3)) << dpi;
        EXPECT_EQ(s.kody(katalog), kody_listy(l, 0, 6)) << dpi;
    }
}

// A label smaller than the code's nominal size: the code keeps ten narrow widths of white
// inside each side, its bars end above the text and the label's bottom, and every code still
// reads; a label that has no pixel to spare gets its caption alone.
TEST(FskandrukStrona, CodesShrinkIntoSmallLabels) {
    QTemporaryDir katalog;
    const TListaEtykiet l = etykiety(40);
    Strona s(mm_na_piksele(300, 105), mm_na_piksele(300, 74), 300);
    Tffskandruk o;
    o.etykiety = &l;
    TUstawieniaArkusza u;
    u.kolumny = 4;
    u.wiersze = 10;
    u.rozmiar = TRozmiarEtykiety::wieksza;
    const TUkladArkusza w = uloz_etykiety(u, s.drukarka(), 40);
    o.rysuj_strone(*s.bmp.Canvas(), w, 1);
    s.bmp.Canvas()->Flush();

    TCanvas& c = *s.bmp.Canvas();
    const int t = c.TextHeight("Ay");
    TC39Druk nominalny(c, 6, 9, true, 2, false);
    const TKodWEtykiecie k =
        dopasuj_kod(w.szerokosc_etykiety, w.wysokosc_etykiety, w.wciecie, t, nominalny.wysokosc_tekstu, 5,
                    nominalny.waski, nominalny.wysokosc_kresek);
    ASSERT_TRUE(k.jest);
    EXPECT_LT(k.waski, nominalny.waski);
    EXPECT_LT(k.kreski, nominalny.wysokosc_kresek);
    for (int e = 0; e < 40; ++e) {
        const TMiejsceEtykiety m = w.miejsce(e);
        const int gora = m.y + k.y, dol = m.y + k.y + k.kreski;
        // White between the outline and the symbol, along the whole bar height.
        for (int y = gora; y < dol; ++y) {
            for (int x = m.x + 1; x < m.x + k.x; ++x)
                ASSERT_FALSE(s.czarny(x, y)) << e << " left " << x << "," << y;
            for (int x = m.x + k.x + k.szerokosc; x < m.x + w.szerokosc_etykiety; ++x)
                ASSERT_FALSE(s.czarny(x, y)) << e << " right " << x << "," << y;
        }
        EXPECT_GE(k.x - 1, 10 * k.waski);
        // The first bar (of the opening "*", with no text under it) stops at the bar height.
        EXPECT_TRUE(s.czarny(m.x + k.x, dol - 1)) << e;
        EXPECT_FALSE(s.czarny(m.x + k.x, dol)) << e;
        EXPECT_LE(dol + nominalny.wysokosc_tekstu, m.y + w.wysokosc_etykiety) << e;
    }
    EXPECT_EQ(s.kody(katalog), kody_listy(l, 0, 40));

    // 8 columns at 96 dpi: no room for a code, the captions alone.
    Strona mala(mm_na_piksele(96, 105), mm_na_piksele(96, 74), 96);
    u.kolumny = 8;
    u.wiersze = 4;
    const TUkladArkusza wm = uloz_etykiety(u, mala.drukarka(), 32);
    o.rysuj_strone(*mala.bmp.Canvas(), wm, 1);
    mala.bmp.Canvas()->Flush();
    EXPECT_TRUE(mala.kody(katalog).empty());
    int czarne = 0;
    const TMiejsceEtykiety m = wm.miejsce(0);
    for (int y = m.y + 1; y < m.y + wm.wysokosc_etykiety; ++y)
        for (int x = m.x + 1; x < m.x + wm.szerokosc_etykiety; ++x)
            czarne += mala.czarny(x, y);
    EXPECT_GT(czarne, 0); // the caption

    // 50 rows: a label lower than its caption line clips the caption at its bottom edge.
    Strona niska(mm_na_piksele(96, 105), mm_na_piksele(96, 74), 96);
    const TListaEtykiet jedna = etykiety(1);
    o.etykiety = &jedna;
    u.kolumny = 1;
    u.wiersze = 50;
    const TUkladArkusza wn = uloz_etykiety(u, niska.drukarka(), 1);
    ASSERT_LT(wn.wysokosc_etykiety, 10);
    o.rysuj_strone(*niska.bmp.Canvas(), wn, 1);
    niska.bmp.Canvas()->Flush();
    int pod_etykieta = 0;
    for (int y = wn.wysokosc_etykiety + 1; y < 40; ++y)
        for (int x = 0; x < niska.bmp.Width(); ++x)
            pod_etykieta += niska.czarny(x, y);
    EXPECT_EQ(pod_etykieta, 0);
}

} // namespace
