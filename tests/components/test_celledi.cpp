// TCellEdi on Qt's offscreen platform: painted pixels, events of keys and clicks, the
// selection walks, copy and paste, and the layout block of a real grid.
#include "components/CellEdi.h"
#include "components/RysunekOczka.h"
#include "model/liczba.h"
#include "platform/rtl/pliki.h"
#include "platform/rtl/strumien.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

TColor px(const QImage& img, int x, int y) {
    return fromQColor(img.pixelColor(x, y));
}

// A grid on screen with a known client area and no scroll bars in the way.
struct Siatka : ::testing::Test {
    TCellEdi g{nullptr};
    void SetUp() override {
        g.SetScrollBars(ssNone);
        g.SetBounds(0, 0, 640, 200);
        g.widget()->show();
        QApplication::processEvents();
    }
    QImage obraz() { return g.ClientWidget()->grab().toImage(); }
    // Client point inside grid cell (c, r).
    TPoint w_oczku(int c, int r, int dx = 5, int dy = 5) {
        TRect R = g.CellRect(c, r);
        return {R.Left + dx, R.Top + dy};
    }
    void klik(int c, int r, TMouseButton b = mbLeft, TShiftState s = 0) {
        TPoint p = w_oczku(c, r);
        g.MouseDown(b, s, p.x, p.y);
        g.MouseUp(b, s, p.x, p.y);
    }
};

// Paints one cell description on an image through the grid's painter.
struct Kreslarz : ::testing::Test {
    TCellEdi g{nullptr};
    TBitmap bmp{120, 40};
    void SetUp() override {
        bmp.Canvas()->Brush()->SetColor(0x123456);
        bmp.Canvas()->FillRect({0, 0, 120, 40});
        g.SetEkstraKolorZmiana(0);
    }
    // Prints one cell holding `tekst` in black 11-pixel letters on a white 600-dpi sheet
    // of w x h device pixels; the box around the printed letters (null when none).
    QRect na_kartce(const QString& tekst, int w, int h) {
        QImage kartka(w, h, QImage::Format_RGB32);
        kartka.setDotsPerMeterX(23622);
        kartka.setDotsPerMeterY(23622);
        kartka.fill(Qt::white);
        TCanvas plotno(&kartka);
        g.Font()->SetPixelHeight(11);
        g.Font()->SetColor(clBlack);
        g.OnOczko = [tekst](TCellEdi*, int, int, TTekstOczka& o) {
            o.ustaw_kolor(clWhite);
            o.ustaw_tekst(0, tekst);
        };
        g.kresl_oczko(&plotno, true, 1, 1, {0, 0, w, h}, 0, 0, 1.0);
        plotno.Flush();
        QRect pudelko;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (GetRValue(px(kartka, x, y)) < 100) pudelko |= QRect(x, y, 1, 1);
        return pudelko;
    }
    QImage kresl(int c, int r, TRect R, TGridDrawState st = 0, int tryb = 1, bool druk = false,
                 double skala = 1.0) {
        g.kresl_oczko(bmp.Canvas(), druk, c, r, R, st, tryb, skala);
        bmp.Canvas()->Flush();
        return bmp.image();
    }
};

} // namespace

// ---- construction and sizes ----

TEST(CellEdiNowy, DefaultsOfANewGrid) {
    TCellEdi g(nullptr);
    EXPECT_EQ(g.Ilx(), 5);
    EXPECT_EQ(g.Ily(), 5);
    EXPECT_EQ(g.SzerInfo(), 50);
    EXPECT_EQ(g.WysInfo(), 14);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g.GetSzerIo(i), 100);
        EXPECT_EQ(g.GetWysIo(i), 14);
    }
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.InfoKolor(), 0xFFB0B0u);
    EXPECT_EQ(g.OczkoKolor(), 0xFFD0D0u);
    EXPECT_EQ(g.ZaznaczKolor(), 0xD0A0A0u);
    EXPECT_EQ(g.KursorKolor(), 0xA07070u);
    EXPECT_EQ(g.EkstraKolorZmiana(), 40);
    EXPECT_EQ(g.FontKursor()->Color(), clWhite);
    EXPECT_TRUE(g.Options() & goRowSizing);
    EXPECT_TRUE(g.Options() & goColSizing);
    EXPECT_TRUE(g.Options() & goRangeSelect);
    EXPECT_TRUE(g.SchowekExcelStyl());
    EXPECT_FALSE(g.SchowekFile());
    EXPECT_EQ(g.Kurx(), 0);
    EXPECT_EQ(g.Kury(), 0);
}

TEST(CellEdiNowy, CountsAreClampedAndNewColumnsTakeTheLastWidth) {
    TCellEdi g(nullptr);
    g.SetIlx(0);
    EXPECT_EQ(g.Ilx(), 1);
    g.SetIlx(50000);
    EXPECT_EQ(g.Ilx(), 49999);
    g.SetIly(-3);
    EXPECT_EQ(g.Ily(), 1);
    g.SetIlx(3);
    g.SetSzerIo(2, 77);
    g.SetSzerIo(3, 999); // past the last data column: ignored
    g.SetIlx(6);
    EXPECT_EQ(g.GetSzerIo(2), 77);
    EXPECT_EQ(g.GetSzerIo(3), 77);
    EXPECT_EQ(g.GetSzerIo(5), 77);
    // Fewer data columns than fixed ones lowers the fixed count.
    g.SetFixedCols(4);
    g.SetIlx(2);
    EXPECT_EQ(g.FixedCols(), 2);
    // DefaultSzerIo reaches the columns that scroll, not the fixed ones.
    g.SetIlx(5);
    g.SetDefaultSzerIo(60);
    EXPECT_EQ(g.GetSzerIo(0), 100);
    EXPECT_EQ(g.GetSzerIo(1), 60);
    EXPECT_EQ(g.GetSzerIo(4), 60);
}

// ---- cursor ----

TEST(CellEdiNowy, HeaderColumnHoldsTheLargestRowNumber) {
    TCellEdi g(nullptr);
    const int numer = QFontMetrics(g.FontInfo()->toQFont(), g.ClientWidget()).horizontalAdvance("49999");
    g.SetSzerInfo(20);
    EXPECT_EQ(g.SzerInfo(), 20); // wide enough for "5"
    g.SetIly(49999);
    EXPECT_GE(g.SzerInfo(), numer + 2);
    g.SetSzerInfo(20);
    EXPECT_GE(g.SzerInfo(), numer + 2);
    g.SetSzerInfo(90);
    EXPECT_EQ(g.SzerInfo(), 90);
}

TEST(CellEdiKursor, SettersClampAndReportTheCellLeftOnce) {
    TCellEdi g(nullptr);
    std::vector<std::pair<int, int>> zdarzenia;
    g.OnZmianaKomorki = [&](TCellEdi*, int x, int y) { zdarzenia.push_back({x, y}); };
    g.UstawKursor(g.Ilx(), g.Ily());
    EXPECT_EQ(g.Kurx(), 4);
    EXPECT_EQ(g.Kury(), 4);
    g.UstawKursor(4, 4); // already there
    g.UstawKursor(-5, -5);
    EXPECT_EQ(g.Kurx(), 0);
    EXPECT_EQ(g.Kury(), 0);
    g.SetKurx(3);
    g.SetKury(2);
    g.SetKury(2);
    using P = std::pair<int, int>;
    EXPECT_EQ(zdarzenia, (std::vector<P>{{0, 0}, {4, 4}, {0, 0}, {3, 0}}));
}

TEST(CellEdiKursor, SettersReachFurtherFixedColumnsAndRowsKeysDoNot) {
    // Fixed columns and rows past the headers hold data: the program may put the cursor
    // there, and it stays there while the counts change; the arrows move only among the
    // scrolling cells.
    TCellEdi g(nullptr);
    g.SetFixedCols(2);
    g.SetFixedRows(3);
    g.UstawKursor(-5, -5);
    EXPECT_EQ(g.Kurx(), 0);
    EXPECT_EQ(g.Kury(), 0);
    g.SetIly(8);
    EXPECT_EQ(g.Kury(), 0);
    g.SetKury(1);
    EXPECT_EQ(g.Kury(), 1);
    WORD k = VK_DOWN;
    g.KeyDown(k, 0);
    EXPECT_EQ(g.Kury(), 2);
    k = VK_LEFT;
    g.KeyDown(k, 0);
    EXPECT_EQ(g.Kurx(), 1);
}

TEST(CellEdiKursor, ArrowsReportTheMoveWithoutAnyPainting) {
    // A grid that was never shown: moves made by the keys are still reported.
    TCellEdi g(nullptr);
    std::vector<std::pair<int, int>> zdarzenia;
    g.OnZmianaKomorki = [&](TCellEdi*, int x, int y) { zdarzenia.push_back({x, y}); };
    WORD k = VK_RIGHT;
    g.KeyDown(k, 0);
    k = VK_DOWN;
    g.KeyDown(k, 0);
    EXPECT_EQ(g.Kurx(), 1);
    EXPECT_EQ(g.Kury(), 1);
    // Shift+arrow makes a range: no cell change is reported while more than one is selected.
    k = VK_RIGHT;
    g.KeyDown(k, ssShift);
    EXPECT_EQ(g.Selection(), (TGridRect{2, 2, 3, 2}));
    // Back to a single cell, the one reported last: nothing new to report.
    k = VK_LEFT;
    g.KeyDown(k, 0);
    using P = std::pair<int, int>;
    EXPECT_EQ(zdarzenia, (std::vector<P>{{0, 0}, {1, 0}}));
    EXPECT_EQ(g.Kurx(), 1);
    // The grid shrinking under the cursor is reported too.
    g.SetIlx(1);
    EXPECT_EQ(zdarzenia.back(), (P{1, 1}));
    EXPECT_EQ(g.Kurx(), 0);
}

// ---- painting ----

TEST_F(Kreslarz, PlainBackgroundOfEachModeAndSelection) {
    const TRect R{10, 5, 60, 25};
    g.OnOczko = [](TCellEdi*, int, int, TTekstOczka& o) { o.ustaw_kolor(0x00C000); };
    const struct {
        TGridDrawState st;
        int tryb;
        bool druk;
        TColor tlo;
    } przypadki[] = {
        {0, 1, false, 0x00C000},
        {0, 0, true, clWhite},
        {0, 1, true, 0x00C000},
        {0, 2, true, clWhite},
        {0, 3, false, 0xFF90F0},
        {0, 4, false, 0xFFFFFF},
        // The cursor cell is (1, 1) of a new grid; another selected cell gets ZaznaczKolor.
        {gdSelected, 1, false, 0xA07070},
    };
    for (const auto& p : przypadki) {
        QImage img = kresl(1, 1, R, p.st, p.tryb, p.druk);
        EXPECT_EQ(px(img, 30, 15), p.tlo) << p.tryb;
        EXPECT_EQ(px(img, 9, 15), 0x123456u) << "painted outside the cell";
        EXPECT_EQ(px(img, 60, 15), 0x123456u) << "right edge is exclusive";
    }
    QImage img = kresl(2, 3, R, gdSelected);
    EXPECT_EQ(px(img, 30, 15), 0xD0A0A0u);
}

TEST_F(Kreslarz, GradientRunsDownOrAcrossByDepth) {
    g.SetEkstraKolorZmiana(41); // d = 20
    g.OnOczko = [](TCellEdi*, int, int, TTekstOczka& o) { o.ustaw_kolor(RGB(100, 250, 10)); };
    QImage img = kresl(1, 1, {0, 0, 50, 21});
    EXPECT_EQ(px(img, 25, 0), RGB(80, 230, 0));
    EXPECT_EQ(px(img, 25, 20), RGB(120, 255, 30));
    EXPECT_EQ(px(img, 0, 10), px(img, 49, 10));
    g.SetEkstraKolorHorGrad(true);
    img = kresl(1, 1, {0, 0, 50, 21});
    EXPECT_EQ(px(img, 0, 10), RGB(80, 230, 0));
    EXPECT_EQ(px(img, 49, 10), RGB(120, 255, 30));
    // Printing never shades.
    img = kresl(1, 1, {0, 0, 50, 21}, 0, 1, true);
    EXPECT_EQ(px(img, 0, 0), RGB(100, 250, 10));
    EXPECT_EQ(px(img, 49, 20), RGB(100, 250, 10));
}

TEST_F(Kreslarz, SubCellsInnerLinesAndBorder) {
    g.OnOczko = [](TCellEdi*, int, int, TTekstOczka& o) {
        o.ustaw_podzial(2, 1);
        o.daj_podoczko(0, 0).kolor = 0x0000FF;
        o.daj_podoczko(1, 0).kolor = 0x00FF00;
        o.kolor_linii = 0x000000;
        o.szer_linii = 1;
        o.kolor_ramki = 0xFF0000;
        o.szer_ramki = 1;
        o.boki_ramki = 1 | 8; // top and left
    };
    QImage img = kresl(1, 1, {0, 0, 101, 30});
    EXPECT_EQ(px(img, 49, 15), 0x0000FFu);
    EXPECT_EQ(px(img, 50, 15), 0x000000u); // the inner line at 50
    EXPECT_EQ(px(img, 51, 15), 0x00FF00u);
    EXPECT_EQ(px(img, 100, 15), 0x00FF00u); // the second sub-cell is 51 wide
    EXPECT_EQ(px(img, 20, 0), 0xFF0000u);   // top border
    EXPECT_EQ(px(img, 0, 15), 0xFF0000u);   // left border
    EXPECT_EQ(px(img, 20, 29), 0x0000FFu);  // no bottom border
    // Right and bottom edges are drawn on the lines just past the cell, as grid lines are.
    g.OnOczko = [](TCellEdi*, int, int, TTekstOczka& o) {
        o.kolor_ramki = 0xFF0000;
        o.boki_ramki = 2 | 4;
    };
    img = kresl(1, 1, {0, 0, 101, 30});
    EXPECT_EQ(px(img, 101, 15), 0xFF0000u);
    EXPECT_EQ(px(img, 50, 30), 0xFF0000u);
    EXPECT_EQ(px(img, 50, 0), 0xFFD0D0u);
}

TEST_F(Kreslarz, TextFollowsTheAlignments) {
    // Where the dark text pixels of a sub-cell lie, for each horizontal alignment.
    auto zakres = [&](int just, int just_vert) {
        g.OnOczko = [=](TCellEdi*, int, int, TTekstOczka& o) {
            o.ustaw_kolor(clWhite);
            o.daj_podoczko(0, 0).just = just;
            o.daj_podoczko(0, 0).just_vert = just_vert;
            o.ustaw_tekst(0, "WW");
        };
        g.Font()->SetColor(clBlack);
        g.Font()->SetSize(10);
        QImage img = kresl(1, 1, {0, 0, 120, 40});
        int x0 = 999, x1 = -1, y0 = 999, y1 = -1;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 120; ++x)
                if (GetRValue(px(img, x, y)) < 100) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        return std::tuple{x0, x1, y0, y1};
    };
    auto [l0, l1, t0, t1] = zakres(0, 0);
    EXPECT_LT(l0, 6);
    EXPECT_LT(t0, 8);
    auto [r0, r1, b0, b1] = zakres(2, 2);
    EXPECT_GT(r1, 112);
    EXPECT_GT(b1, 32);
    auto [c0, c1, m0, m1] = zakres(1, 1);
    EXPECT_NEAR((c0 + c1) / 2.0, 60, 3);
    EXPECT_NEAR((m0 + m1) / 2.0, 20, 4);
    (void)l1, (void)t1, (void)r0, (void)b0;
}

TEST_F(Kreslarz, HeadersAndCornerMarks) {
    // Headers are filled with InfoKolor; the corner shows three squares once it can be clicked.
    QImage img = kresl(0, 0, {0, 0, 70, 30});
    EXPECT_EQ(px(img, 15, 15), 0xFFB0B0u);
    g.OnLeftTopAkcja = [](TCellEdi*, int, TShiftState) {};
    img = kresl(0, 0, {0, 0, 70, 30});
    // w7 = 10, h3 = 10: red from (9, 9) to (21, 21), green from (29, 9), blue from (49, 9).
    EXPECT_EQ(px(img, 15, 15), 0x0000FFu);
    EXPECT_EQ(px(img, 35, 15), 0x008000u);
    EXPECT_EQ(px(img, 55, 15), 0xFF0000u);
    EXPECT_EQ(px(img, 9, 9), clWhite); // the white outline
    EXPECT_EQ(px(img, 25, 15), 0xFFB0B0u);
    // Printing draws no marks.
    img = kresl(0, 0, {0, 0, 70, 30}, 0, 1, true);
    EXPECT_EQ(px(img, 15, 15), 0xFFB0B0u);
}

TEST_F(Kreslarz, PrintingWithColouredTextAndScaledFont) {
    // Mode 2: white paper; the text takes the cell colour, black for the grid's own colours.
    for (TColor tlo : {g.OczkoKolor(), TColor(clWhite), TColor(0x0000C0)}) {
        g.OnOczko = [=](TCellEdi*, int, int, TTekstOczka& o) { o.ustaw_kolor(tlo); };
        kresl(1, 1, {0, 0, 50, 20}, 0, 2, true);
        EXPECT_EQ(bmp.Canvas()->Font()->Color(), tlo == 0x0000C0 ? tlo : clBlack);
    }
    g.Font()->SetSize(8);
    kresl(1, 1, {0, 0, 50, 20}, 0, 1, true, 0.2);
    EXPECT_EQ(bmp.Canvas()->Font()->Size(), 2);
}

TEST_F(Kreslarz, PrintedTextFollowsThePrintersResolution) {
    // A grid font given in screen pixels is printed by its size in points: at 600 dpi and
    // zoom 1.0 an 11-pixel (8-point) "H" stands about 45 device pixels tall, not 8.
    const QRect tekst = na_kartce("H", 300, 150);
    ASSERT_FALSE(tekst.isNull()) << "no text printed";
    EXPECT_GT(tekst.height(), 30);
    // The smallest size is 2 points, also at scale 1.0 on screen.
    g.Font()->SetSize(1);
    kresl(1, 1, {0, 0, 50, 20});
    EXPECT_EQ(bmp.Canvas()->Font()->Size(), 2);
}

TEST_F(Kreslarz, PrintedTextKeepsTheScreensMarginOffTheCellLine) {
    // On screen the text stands one pixel inside the cell; on paper that pixel is scaled
    // like the cell, so at 600 dpi a text starting with a full block stands six device
    // pixels off the line instead of touching it.
    const QRect tekst = na_kartce(QString::fromUtf8("█IT/173"), 400, 150);
    ASSERT_FALSE(tekst.isNull()) << "no text printed";
    EXPECT_GE(tekst.left(), 5);
    EXPECT_GE(tekst.top(), 5);
    // On screen the margin stays one pixel.
    g.OnOczko = [](TCellEdi*, int, int, TTekstOczka& o) {
        o.ustaw_kolor(clWhite);
        o.ustaw_tekst(0, QString::fromUtf8("█"));
    };
    kresl(1, 1, {0, 0, 50, 20});
    bmp.Canvas()->Flush();
    const QImage ekran = bmp.image();
    EXPECT_EQ(px(ekran, 0, 10), clWhite);
    EXPECT_NE(px(ekran, 1, 10), clWhite);
}

TEST(CellEdiTekst, ACutTextEndsInAnEllipsisOnScreenAndOnPaper) {
    QImage a(60, 20, QImage::Format_RGB32), b(60, 20, QImage::Format_RGB32);
    const QString dlugi = QString::fromUtf8("Komputer przenośny z torbą");
    for (QImage* img : {&a, &b}) {
        img->fill(Qt::white);
        TCanvas c(img);
        c.Brush()->SetStyle(bsClear);
        TRect r{0, 0, 60, 20};
        c.DrawText(img == &a ? dlugi
                             : QFontMetrics(c.Font()->toQFont()).elidedText(dlugi, Qt::ElideRight, 60),
                   r, DT_SINGLELINE | DT_VCENTER | (img == &a ? DT_END_ELLIPSIS : 0));
        c.Flush();
    }
    EXPECT_EQ(a, b);
}

TEST(CellEdiTekst, AMegabyteTextPaintsAsFastAndTheSameAsItsStart) {
    // A pasted text of megabytes: one line, and lines broken in between; what the cell
    // shows is what the start of each line shows.
    QString linia;
    while (linia.size() < 2'500'000)
        linia += QString::fromUtf8("Zażółć gęślą jaźń, ffi 1234; ");
    const QString krotka = QString::fromUtf8("Krótka linia");
    const QString dlugie[] = {linia + linia, linia + "\r\n" + krotka + "\r\n" + linia};
    const QString poczatki[] = {linia.left(2000),
                                linia.left(2000) + "\r\n" + krotka + "\r\n" + linia.left(2000)};
    TCellEdi g(nullptr);
    g.SetEkstraKolorZmiana(0);
    QString tekst;
    g.OnOczko = [&](TCellEdi*, int, int, TTekstOczka& o) { o.ustaw_tekst(0, tekst); };
    const auto maluj = [&](const QString& t, int just, int just_vert, double* sekundy) {
        TBitmap b(200, 45);
        g.SetDefaultJust(just);
        g.SetDefaultJustVert(just_vert);
        tekst = t;
        QElapsedTimer zegar;
        zegar.start();
        g.kresl_oczko(b.Canvas(), false, 1, 1, {0, 0, 200, 45}, 0, 1, 1.0);
        b.Canvas()->Flush();
        if (sekundy) *sekundy += zegar.nsecsElapsed() / 1e9;
        return b.image();
    };
    double czas = 0;
    for (int i = 0; i < 2; ++i)
        for (int just = 0; just < 3; ++just)
            for (int just_vert = 0; just_vert < 3; ++just_vert)
                EXPECT_EQ(maluj(dlugie[i], just, just_vert, &czas),
                          maluj(poczatki[i], just, just_vert, nullptr))
                    << i << " " << just << " " << just_vert;
    EXPECT_LT(czas, 0.2); // eighteen cells; laying out the whole texts took seconds each
}

TEST_F(Kreslarz, GrafOczkoOnlyOnScreenWithDataCoordinates) {
    std::vector<std::vector<int>> z;
    g.OnGrafOczko = [&](TCellEdi*, int x, int y, int x0, int y0) { z.push_back({x, y, x0, y0}); };
    kresl(0, 3, {4, 7, 50, 20});
    kresl(2, 2, {4, 7, 50, 20}, 0, 1, true);
    EXPECT_EQ(z, (std::vector<std::vector<int>>{{-1, 2, 4, 7}}));
}

TEST_F(Siatka, WholeGridShowsLabelsCursorAndLines) {
    std::vector<int> wiersze, kolumny;
    g.OnOczko = [](TCellEdi*, int x, int, TTekstOczka& o) {
        if (x == 1) o.ustaw_kolor(0x00FFFF);
    };
    g.SetEkstraKolorZmiana(0);
    QImage img = obraz();
    // Row header, column header, an ordinary cell, a coloured column, the cursor cell.
    EXPECT_EQ(px(img, 5, 20), 0xFFB0B0u);
    EXPECT_EQ(px(img, 60, 2), 0xFFB0B0u);
    TPoint p = w_oczku(3, 2);
    EXPECT_EQ(px(img, p.x, p.y), 0xFFD0D0u);
    p = w_oczku(2, 3);
    EXPECT_EQ(px(img, p.x, p.y), 0x00FFFFu);
    p = w_oczku(1, 1);
    EXPECT_EQ(px(img, p.x, p.y), 0xA07070u);
    // Grid lines: black between fixed cells, silver between data cells.
    TRect R = g.CellRect(2, 2);
    EXPECT_EQ(px(img, R.Right, R.Top + 3), clSilver);
    R = g.CellRect(2, 0);
    EXPECT_EQ(px(img, R.Right, R.Top + 3), clBlack);
    // The header column is 50 wide, data columns 100, all rows 14, lines 1.
    EXPECT_EQ(g.CellRect(2, 3), (TRect{50 + 1 + 101, 15 + 15 * 2, 50 + 1 + 101 + 100, 15 + 30 + 14}));
    // Past the last column the grid's colour shows.
    EXPECT_EQ(px(img, 630, 20), ColorToRGB(g.Color()));
}

TEST_F(Siatka, PaintingRaisesNoCursorEvent) {
    int zdarzenia = 0;
    g.OnZmianaKomorki = [&](TCellEdi*, int, int) { ++zdarzenia; };
    g.SetSelection({3, 3, 3, 3}); // a program's own selection: not reported, not by painting
    obraz();
    EXPECT_EQ(zdarzenia, 0);
    WORD k = VK_DOWN;
    g.KeyDown(k, 0);
    EXPECT_EQ(zdarzenia, 1);
    obraz();
    EXPECT_EQ(zdarzenia, 1);
}

TEST_F(Siatka, HeaderUnderTheMouseIsHighlighted) {
    g.SetEkstraKolorZmiana(0);
    TPoint p = w_oczku(3, 2);
    g.MouseMove(0, p.x, p.y);
    QImage img = obraz();
    TPoint kol = w_oczku(3, 0), wie = w_oczku(0, 2), inna = w_oczku(2, 0);
    EXPECT_EQ(px(img, kol.x, kol.y), 0xFF90F0u);
    EXPECT_EQ(px(img, wie.x, wie.y), 0xFF90F0u);
    EXPECT_EQ(px(img, inna.x, inna.y), 0xFFB0B0u);
}

TEST_F(Siatka, ScrollingShowsLaterRowsUnderFixedOnes) {
    g.SetIly(1000);
    std::vector<int> opisane;
    g.OnLeftInfo = [&](TCellEdi*, int poz, TTekstOczka&) { opisane.push_back(poz); };
    g.SetTopRow(501);
    obraz();
    ASSERT_FALSE(opisane.empty());
    EXPECT_EQ(opisane.front(), 500);
    EXPECT_LT(opisane.back(), 520);
    EXPECT_EQ(g.MouseCoord(5, 20).Y, 501);
    // The wheel moves the cursor a row per notch, and the view with it.
    g.UstawKursor(0, 500);
    g.MouseWheel(0, -240, 5, 20);
    g.MouseWheel(0, -60, 5, 20);
    EXPECT_EQ(g.Kury(), 502);
    g.MouseWheel(0, 180, 5, 20);
    EXPECT_EQ(g.Kury(), 501);
    // Moving the cursor far away scrolls it into view.
    g.UstawKursor(0, 900);
    EXPECT_GT(g.TopRow(), 850);
    EXPECT_LE(g.TopRow(), 901);
    EXPECT_GT(g.CellRect(1, 901).Bottom, 0);
}

TEST_F(Siatka, LastCellShowsWholeWithScrollBars) {
    g.SetScrollBars(ssBoth);
    g.SetIlx(20);
    g.SetIly(1000);
    QApplication::processEvents();
    WORD k = VK_END;
    g.KeyDown(k, ssCtrl);
    EXPECT_EQ(g.Kurx(), 19);
    EXPECT_EQ(g.Kury(), 999);
    const TRect R = g.CellRect(20, 1000);
    EXPECT_GT(R.Bottom, 0);
    EXPECT_LE(R.Bottom, g.ClientHeight());
    EXPECT_LE(R.Right, g.ClientWidth());
    k = VK_HOME;
    g.KeyDown(k, ssCtrl);
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_EQ(g.LeftCol(), 1);
}

// ---- placeholders and the sort triangle ----

TEST(Zaslepki, DotsAndQuestionMarks) {
    TTekstOczka o(0x00FF00, 0, 0);
    o.ustaw_podzial(2, 1);
    wpisz_kropki(o, 1);
    EXPECT_EQ(o.daj_tekst(1), ".....");
    EXPECT_EQ(o.daj_tekst(0), "");
    wpisz_pytajniki(o, 0);
    EXPECT_EQ(o.daj_tekst(0), "???");
    EXPECT_EQ(o.daj_podoczko(0, 0).kolor, 0xFFFFFFu);
    EXPECT_EQ(o.daj_podoczko(1, 0).kolor, 0xFFFFFFu);
    wpisz_kropki(o, 7); // past the last sub-cell: ignored
    EXPECT_EQ(o.daj_tekst(7), "");
}

TEST(Trojkat, PositionsByAlignment) {
    TRysunekOczka r;
    r.lewo = 10;
    r.gora = 20;
    r.szer = 101;
    r.wys = 31;
    EXPECT_EQ(r.pozycja_x(0, 7), 18);
    EXPECT_EQ(r.pozycja_x(2, 7), 103);
    EXPECT_EQ(r.pozycja_x(1, 7), 60);
    EXPECT_EQ(r.pozycja_x(5, 7), 60);
    EXPECT_EQ(r.pozycja_y(0, 7), 28);
    EXPECT_EQ(r.pozycja_y(2, 7), 43);
    EXPECT_EQ(r.pozycja_y(1, 7), 35);
}

TEST(Trojkat, PointsUpOrDown) {
    TBitmap bmp(60, 40);
    bmp.Canvas()->Brush()->SetColor(clWhite);
    bmp.Canvas()->FillRect({0, 0, 60, 40});
    bmp.Canvas()->Pen()->SetColor(0x0000FF);
    TRysunekOczka r{bmp.Canvas(), 0, 0, 60, 40};
    r.rysuj_trojkat(1, 1, true, 0x00FF00); // centre (30, 20): base at row 23, apex (30, 16)
    bmp.Canvas()->Flush();
    QImage img = bmp.image();
    EXPECT_EQ(px(img, 30, 21), 0x00FF00u); // inside, near the base
    EXPECT_EQ(px(img, 25, 17), clWhite);   // beside the apex: outside
    EXPECT_EQ(px(img, 30, 25), clWhite);   // below the base
    EXPECT_EQ(px(img, 23, 23), 0x0000FFu); // the base's outline in the pen
    TBitmap dol(60, 40);
    dol.Canvas()->Brush()->SetColor(clWhite);
    dol.Canvas()->FillRect({0, 0, 60, 40});
    TRysunekOczka d{dol.Canvas(), 0, 0, 60, 40};
    d.rysuj_trojkat(0, 0, false, 0x00FF00); // centre (8, 8): base at row 4, apex (8, 11)
    dol.Canvas()->Flush();
    img = dol.image();
    EXPECT_EQ(px(img, 8, 6), 0x00FF00u);
    EXPECT_EQ(px(img, 3, 10), clWhite);
    EXPECT_EQ(px(img, 8, 2), clWhite);
}

// ---- keys ----

namespace {

struct Zdarzenie {
    std::string co;
    int x, y, klawisz, przycisk;
    bool operator==(const Zdarzenie&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Zdarzenie& z) {
    return os << z.co << "(" << z.x << "," << z.y << ",k" << z.klawisz << ",b" << z.przycisk << ")";
}

struct Nasluch {
    std::vector<Zdarzenie> z;
    std::vector<int> do_siatki; // keys that reached the grid base after the events
    void podlacz(TCellEdi& g) {
        g.OnAkcja = [this](TCellEdi*, int x, int y, WORD& k, int b, TShiftState) {
            z.push_back({"akcja", x, y, k, b});
        };
        g.OnAkcjaEdit = [this](TCellEdi*, int x, int y, WORD& k, int b) {
            z.push_back({"edit", x, y, k, b});
        };
        g.OnMyszWOczkuAkcja = [this](TCellEdi*, int x, int y, int xm, int ym, int b) {
            z.push_back({"mysz", x, y, xm * 1000 + ym, b});
        };
        g.OnKeyDown = [this](TObject*, WORD& k, TShiftState) { do_siatki.push_back(k); };
    }
};

} // namespace

TEST(CellEdiKlawisze, DeleteReachesTheEditHandlerAsItsOwnCode) {
    TCellEdi g(nullptr);
    Nasluch n;
    n.podlacz(g);
    g.UstawKursor(2, 3);
    WORD k = VK_DELETE;
    g.KeyDown(k, 0);
    EXPECT_EQ(n.z, (std::vector<Zdarzenie>{{"akcja", 2, 3, 46, 0}, {"edit", 2, 3, klawisz_usun, 0}}));
    EXPECT_EQ(n.do_siatki, std::vector<int>{46});
    // A typed "~" is an ordinary character.
    n.z.clear();
    char c = '~';
    g.KeyPress(c);
    EXPECT_EQ(n.z, (std::vector<Zdarzenie>{{"edit", 2, 3, '~', 0}}));
    EXPECT_EQ(c, '~');
    // An edit handler that takes the Delete key keeps it from the grid.
    g.OnAkcjaEdit = [](TCellEdi*, int, int, WORD& k, int) {
        if (k == klawisz_usun) k = 0;
    };
    n.do_siatki.clear();
    k = VK_DELETE;
    g.KeyDown(k, 0);
    EXPECT_EQ(n.do_siatki, std::vector<int>{0});
}

TEST(CellEdiKlawisze, ConsumedKeysSwallowOnlyTheirOwnCharacter) {
    QTemporaryDir dir;
    TCellEdi g(nullptr);
    Nasluch n;
    n.podlacz(g);
    g.OnOczkoToClipboard = [](TCellEdi*, int x, int y, std::string& t, rtl::Stream*) {
        t = std::to_string(x) + std::to_string(y);
    };
    std::string plik = dir.filePath("eksport.txt").toStdString();
    g.OnToTxtFile = [&](TCellEdi*, std::string& f, int&, int&, int& x2, int& y2) {
        f = plik;
        x2 = 2;
        y2 = 1;
    };
    // F5 writes the text file and types nothing; the next typed character still arrives.
    WORD k = VK_F5;
    g.KeyDown(k, 0);
    EXPECT_EQ(k, 0);
    std::string tekst;
    ASSERT_TRUE(rtl::readFile(plik, tekst));
    EXPECT_EQ(tekst, "00\t10\r\n");
    char c = 'a';
    k = 'A';
    g.KeyDown(k, 0);
    g.KeyPress(c);
    ASSERT_FALSE(n.z.empty());
    EXPECT_EQ(n.z.back(), (Zdarzenie{"edit", 0, 0, 'a', 0}));
    // Ctrl+C copies; the control character that the same key types is not reported.
    n.z.clear();
    k = 'C';
    g.KeyDown(k, ssCtrl);
    c = 3;
    g.KeyPress(c);
    EXPECT_TRUE(n.z.empty());
    // A key that the action handler takes swallows its character and never reaches the base.
    g.OnAkcja = [](TCellEdi*, int, int, WORD& k, int, TShiftState) {
        if (k == VK_RETURN) k = 0;
    };
    n.do_siatki.clear();
    k = VK_RETURN;
    g.KeyDown(k, 0);
    c = 13;
    g.KeyPress(c);
    EXPECT_TRUE(n.z.empty());
    EXPECT_TRUE(n.do_siatki.empty());
}

TEST(CellEdiKlawisze, F5WithoutExportHandlerReachesTheActionHandler) {
    TCellEdi g(nullptr);
    Nasluch n;
    n.podlacz(g);
    WORD k = VK_F5;
    g.KeyDown(k, 0);
    ASSERT_EQ(n.z.size(), 1u);
    EXPECT_EQ(n.z[0], (Zdarzenie{"akcja", 0, 0, 116, 0}));
    EXPECT_EQ(n.do_siatki, std::vector<int>{116});
}

TEST(CellEdiKlawisze, TextExportRefusedWithoutCellTextsOrWritableFile) {
    TCellEdi g(nullptr);
    QTemporaryDir dir;
    std::string plik = dir.filePath("x.txt").toStdString();
    EXPECT_FALSE(g.to_txt_file(plik, 0, 0, 0, 0));
    EXPECT_FALSE(rtl::fileExists(plik));
    g.OnOczkoToClipboard = [](TCellEdi*, int, int, std::string& t, rtl::Stream*) { t = "\xB9"; };
    EXPECT_FALSE(g.to_txt_file(dir.filePath("brak/x.txt").toStdString(), 0, 0, 0, 0));
    // x2, y2 of 0 mean the whole grid; the 8-bit text is written as it is.
    ASSERT_TRUE(g.to_txt_file(plik, 3, 4, 0, 0));
    std::string t;
    rtl::readFile(plik, t);
    EXPECT_EQ(t, "\xB9\t\xB9\r\n");
}

// ---- mouse ----

TEST_F(Siatka, ClickOnTheCursorCellRaisesActionsOtherCellsOnlyMoveIt) {
    Nasluch n;
    n.podlacz(g);
    g.UstawKursor(1, 2);
    TRect R = g.CellRect(2, 3);
    g.MouseDown(mbRight, 0, R.Left + 7, R.Top + 4);
    EXPECT_EQ(n.z,
              (std::vector<Zdarzenie>{{"akcja", 1, 2, 0, 2}, {"edit", 1, 2, 0, 2}, {"mysz", 1, 2, 7004, 2}}));
    n.z.clear();
    std::vector<std::pair<int, int>> zmiany;
    g.OnZmianaKomorki = [&](TCellEdi*, int x, int y) { zmiany.push_back({x, y}); };
    klik(4, 5);
    EXPECT_TRUE(n.z.empty());
    EXPECT_EQ(g.Kurx(), 3);
    EXPECT_EQ(g.Kury(), 4);
    EXPECT_EQ(zmiany, (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(Siatka, HeaderClicksAndDrags) {
    std::vector<std::string> z;
    auto zapisz = [&](std::string co, int a, int b) {
        z.push_back(co + std::to_string(a) + "," + std::to_string(b));
    };
    // Without header handlers a corner click selects all, header clicks a row or column.
    klik(0, 0);
    EXPECT_EQ(g.Selection(), (TGridRect{1, 1, 5, 5}));
    klik(0, 3);
    EXPECT_EQ(g.Selection(), (TGridRect{1, 3, 5, 3}));
    klik(2, 0);
    EXPECT_EQ(g.Selection(), (TGridRect{2, 1, 2, 5}));

    g.OnLeftTopAkcja = [&](TCellEdi*, int b, TShiftState) { zapisz("rog", b, 0); };
    g.OnLeftInfoAkcja = [&](TCellEdi*, int poz, int b, TShiftState) { zapisz("wiersz", poz, b); };
    g.OnTopInfoAkcja = [&](TCellEdi*, int poz, int b, TShiftState) { zapisz("kolumna", poz, b); };
    klik(0, 0, mbMiddle);
    klik(0, 4);
    klik(3, 0, mbRight);
    EXPECT_EQ(z, (std::vector<std::string>{"rog3,0", "wiersz3,1", "kolumna2,2"}));

    // Moving: a column dragged onto the corner, a row dragged onto another row.
    z.clear();
    g.OnTopInfoAkcja = nullptr;
    g.OnLeftInfoAkcja = nullptr;
    g.SetOptions(g.Options() | goColMoving | goRowMoving);
    g.OnPrzeniesionoCol = [&](TCellEdi*, int a, int b) { zapisz("col", a, b); };
    g.OnPrzeniesionoRow = [&](TCellEdi*, int a, int b) { zapisz("row", a, b); };
    TPoint p = w_oczku(3, 0), q = w_oczku(0, 0);
    g.MouseDown(mbLeft, 0, p.x, p.y);
    g.MouseUp(mbLeft, 0, q.x, q.y);
    p = w_oczku(0, 2);
    q = w_oczku(0, 5);
    g.MouseDown(mbLeft, 0, p.x, p.y);
    g.MouseUp(mbLeft, 0, q.x, q.y);
    // A drop on a data cell ends the drag without an event.
    p = w_oczku(2, 0);
    q = w_oczku(3, 3);
    g.MouseDown(mbLeft, 0, p.x, p.y);
    g.MouseUp(mbLeft, 0, q.x, q.y);
    EXPECT_EQ(z, (std::vector<std::string>{"col2,-1", "row1,4"}));
}

TEST_F(Siatka, FurtherFixedColumnsAndRowsBelongToWholeRowSelections) {
    // Fixed columns past the header still hold data: a row header click, a column header
    // click and the corner select them too, and a copy of the row includes them.
    g.SetFixedCols(2);
    g.SetFixedRows(2);
    g.OnOczkoToClipboard = [](TCellEdi*, int x, int y, std::string& t, rtl::Stream*) {
        t = std::to_string(x) + std::to_string(y);
    };
    klik(0, 3);
    EXPECT_EQ(g.Selection(), (TGridRect{1, 3, 5, 3}));
    EXPECT_EQ(g.oczka_to_txt(true), "02\t12\t22\t32\t42\r\n");
    klik(3, 0);
    EXPECT_EQ(g.Selection(), (TGridRect{3, 1, 3, 5}));
    klik(0, 0);
    EXPECT_EQ(g.Selection(), (TGridRect{1, 1, 5, 5}));
}

TEST_F(Siatka, HeaderClickThatLeavesOneCellReportsTheMove) {
    // In a grid of one column a row header click selects one cell: the cursor moved there.
    g.SetIlx(1);
    std::vector<std::pair<int, int>> z;
    g.OnZmianaKomorki = [&](TCellEdi*, int x, int y) { z.push_back({x, y}); };
    klik(0, 4);
    EXPECT_EQ(g.Kury(), 3);
    klik(0, 2);
    EXPECT_EQ(z, (std::vector<std::pair<int, int>>{{0, 0}, {0, 3}}));
}

TEST_F(Siatka, RefreshingAllOnlyWhileShowing) {
    std::vector<std::pair<int, int>> z;
    g.OnOdswiezenie = [&](TCellEdi*, int x, int y) { z.push_back({x, y}); };
    g.OdswiezAll();
    g.widget()->hide();
    g.OdswiezAll();
    g.OdswiezRow(2);
    g.OdswiezCol(1);
    EXPECT_EQ(z, (std::vector<std::pair<int, int>>{{-1, -1}, {-1, 2}, {1, -1}}));
}

TEST_F(Siatka, DraggingAColumnBorderSizesIt) {
    TRect R = g.CellRect(2, 0);
    g.MouseDown(mbLeft, 0, R.Right, R.Top + 3);
    g.MouseMove(ssLeft, R.Right + 25, R.Top + 3);
    g.MouseUp(mbLeft, 0, R.Right + 25, R.Top + 3);
    EXPECT_EQ(g.GetSzerIo(1), 125);
    R = g.CellRect(0, 2);
    g.MouseDown(mbLeft, 0, R.Left + 3, R.Bottom);
    g.MouseMove(ssLeft, R.Left + 3, R.Bottom - 4);
    g.MouseUp(mbLeft, 0, R.Left + 3, R.Bottom - 4);
    EXPECT_EQ(g.GetWysIo(1), 10);
    // A row header sizes only rows: on the header column's right border beside a further
    // fixed row the press is the row header's click, and the column keeps its width.
    g.SetFixedRows(2);
    std::vector<int> wiersze;
    g.OnLeftInfoAkcja = [&](TCellEdi*, int poz, int, TShiftState) { wiersze.push_back(poz); };
    R = g.CellRect(0, 1);
    g.MouseDown(mbLeft, 0, R.Right, R.Top + 5);
    g.MouseMove(ssLeft, R.Right + 30, R.Top + 5);
    g.MouseUp(mbLeft, 0, R.Right + 30, R.Top + 5);
    EXPECT_EQ(g.SzerInfo(), 50);
    EXPECT_EQ(wiersze, std::vector<int>{0});
}

// ---- selection walks ----

TEST(CellEdiZaznaczenie, WalksInEachMode) {
    TCellEdi g(nullptr);
    g.SetSelection({2, 3, 3, 5}); // data columns 1..2, rows 2..4
    using P = std::pair<int, int>;
    auto przejdz = [&](int tryb) {
        std::vector<P> v;
        g.ini_sel_iterator(tryb);
        int x = -9, y = -9;
        while (g.sel_iterator(x, y) && v.size() < 20)
            v.push_back({x, y});
        EXPECT_FALSE(g.sel_iterator(x, y)) << "walking past the end";
        return v;
    };
    EXPECT_EQ(przejdz(0), (std::vector<P>{{1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 4}}));
    EXPECT_EQ(przejdz(1), (std::vector<P>{{1, 2}, {2, 2}}));
    EXPECT_EQ(przejdz(2), (std::vector<P>{{1, 2}, {1, 3}, {1, 4}}));
    EXPECT_EQ(przejdz(3), std::vector<P>{});
    g.UstawKursor(4, 0);
    EXPECT_EQ(przejdz(0), (std::vector<P>{{4, 0}}));
}

// ---- clipboard ----

namespace {

struct Schowek : ::testing::Test {
    TCellEdi g{nullptr};
    std::map<std::pair<int, int>, std::string> oczka, wklejone;
    std::vector<std::pair<int, int>> odswiezone;
    void SetUp() override {
        g.OnOczkoToClipboard = [this](TCellEdi*, int x, int y, std::string& t, rtl::Stream*) {
            t = oczka[{x, y}];
        };
        g.OnClipboardToOczko = [this](TCellEdi*, int x, int y, std::string& t, rtl::Stream*) {
            EXPECT_TRUE(x >= 0 && x < g.Ilx() && y >= 0 && y < g.Ily()) << x << "," << y;
            wklejone[{x, y}] = t;
        };
    }
    void wklej(const QString& t) {
        Clipboard()->SetAsText(t);
        g.ze_schowka();
    }
};

} // namespace

TEST_F(Schowek, CopyGivesTabsLineEndsAndQuotes) {
    oczka = {{{0, 0}, "a"}, {{1, 0}, "b"}, {{0, 1}, "c"}, {{1, 1}, "dwie\r\nlinie"}};
    g.SetSelection({1, 1, 2, 2});
    g.do_schowka();
    EXPECT_EQ(Clipboard()->AsText(), "a\tb\r\nc\t\"dwie\nlinie\"\r\n");
    g.UstawKursor(0, 0);
    g.do_schowka();
    EXPECT_EQ(Clipboard()->AsText(), "a\r\n");
    // Windows-1250 texts reach the clipboard as Unicode; quotes inside quotes are doubled.
    oczka[{0, 0}] = "\xB9 \"x\"";
    g.do_schowka();
    EXPECT_EQ(Clipboard()->AsText(), QString::fromUtf8("\"ą \"\"x\"\"\"\r\n"));
    g.SetSchowekExcelStyl(false);
    g.do_schowka();
    EXPECT_EQ(Clipboard()->AsText(), QString::fromUtf8("ą \"x\"\r\n"));
}

TEST_F(Schowek, PasteFromTheCursorCell) {
    g.SetIlx(10);
    g.SetIly(10);
    g.UstawKursor(2, 5);
    wklej("x\ty\r\n");
    EXPECT_EQ(wklejone, (decltype(wklejone){{{2, 5}, "x"}, {{3, 5}, "y"}}));
    wklejone.clear();
    wklej("x\ty"); // no line end: the last cell still arrives
    EXPECT_EQ(wklejone, (decltype(wklejone){{{2, 5}, "x"}, {{3, 5}, "y"}}));
    wklejone.clear();
    wklej(QString::fromUtf8("\"ż\nź\"\tc\r\n"));
    EXPECT_EQ(wklejone, (decltype(wklejone){{{2, 5}, "\xBF\r\n\x9F"}, {{3, 5}, "c"}}));
}

TEST_F(Schowek, PasteNeverReachesPastTheGrid) {
    // 10 columns into 5 data columns with the cursor in column 2: columns 2 to 4 only.
    g.UstawKursor(2, 3);
    wklej("0\t1\t2\t3\t4\t5\t6\t7\t8\t9\r\n0\t1\t2\t3\t4\t5\t6\t7\t8\t9\r\nnie\r\n");
    EXPECT_EQ(wklejone,
              (decltype(wklejone){
                  {{2, 3}, "0"}, {{3, 3}, "1"}, {{4, 3}, "2"}, {{2, 4}, "0"}, {{3, 4}, "1"}, {{4, 4}, "2"}}));
}

TEST_F(Schowek, CopyPastedBackGivesTheSameTexts) {
    oczka = {{{0, 0}, "a\"b"}, {{1, 0}, "\"cytat\""}, {{0, 1}, "dwie\r\nlinie"}, {{1, 1}, "\""}};
    g.SetSelection({1, 1, 2, 2});
    g.do_schowka();
    g.SetIlx(10);
    g.SetIly(10);
    g.UstawKursor(5, 5);
    g.ze_schowka();
    EXPECT_EQ(wklejone[std::make_pair(5, 5)], "a\"b");
    EXPECT_EQ(wklejone[std::make_pair(6, 5)], "\"cytat\"");
    EXPECT_EQ(wklejone[std::make_pair(5, 6)], "dwie\r\nlinie");
    EXPECT_EQ(wklejone[std::make_pair(6, 6)], "\"");
}

TEST_F(Schowek, WithoutHandlersOrTextTheKeyGoesOnToTheAction) {
    Nasluch n;
    n.podlacz(g);
    Clipboard()->Clear();
    g.ze_schowka(); // empty clipboard: no paste
    g.OnOczkoToClipboard = nullptr;
    g.do_schowka(); // no copy handler
    EXPECT_EQ(n.z, (std::vector<Zdarzenie>{{"akcja", 0, 0, 'V', 0}, {"akcja", 0, 0, 'C', 0}}));
    EXPECT_TRUE(wklejone.empty());
}

TEST_F(Schowek, OwnDataStreamCarriesTheCellsWhenAsked) {
    g.SetSchowekFile(true);
    g.OnOczkoToClipboard = [](TCellEdi*, int x, int y, std::string& t, rtl::Stream* s) {
        if (s) s->writeI32(x * 100 + y);
        t = "t";
    };
    std::vector<std::vector<int>> z;
    g.OnClipboardToOczko = [&](TCellEdi*, int x, int y, std::string&, rtl::Stream* s) {
        std::int32_t v = 0;
        ASSERT_NE(s, nullptr);
        s->readI32(v);
        z.push_back({x, y, v});
    };
    g.SetSelection({2, 2, 3, 3});
    g.do_schowka();
    g.SetSelection({3, 4, 3, 4});
    g.ze_schowka();
    EXPECT_EQ(z, (std::vector<std::vector<int>>{{2, 3, 101}, {3, 3, 201}, {2, 4, 102}, {3, 4, 202}}));
}

// ---- layout block ----

TEST(CellEdiUklad, DefaultGridWritesTheExpectedSize) {
    TCellEdi g(nullptr);
    g.Font()->SetName("MS Sans Serif");
    g.SetFontInfo(*g.Font());
    TFont a = *g.Font();
    a.SetName("Arial");
    g.SetFontKursor(a);
    rtl::MemoryStream s;
    g.zapisz2005(s, 103);
    EXPECT_EQ(s.data().size(), 1u + (17 + 13) * 2 + (17 + 5) + 58 + 24 + 24);
    EXPECT_EQ(std::uint8_t(s.data()[0]), 103);
    EXPECT_EQ(s.data().substr(1, 17), std::string("\x0D\0\0\0MS Sans Serif", 17));
}

TEST(CellEdiUklad, ReadBackRestoresCountsSizesAndFixedCounts) {
    TCellEdi g(nullptr);
    g.SetIlx(4);
    g.SetIly(7);
    g.SetSzerIo(3, 33);
    g.SetWysIo(6, 21);
    g.SetSzerInfo(25);
    g.SetFixedCols(2);
    g.SetOczkoKolor(0x00FFFF);
    g.SetEkstraKolorHorGrad(true);
    g.FontInfo()->SetStyle(fsBold | fsItalic);
    rtl::MemoryStream s;
    g.zapisz2005(s, 99);
    s.seek(0);

    TCellEdi h(nullptr);
    h.SetIlx(1);
    h.SetIly(1);
    h.SetZaznaczKolor(0x010203);
    ASSERT_TRUE(h.odczytaj2005(s));
    EXPECT_EQ(h.Ilx(), 4);
    EXPECT_EQ(h.Ily(), 7);
    EXPECT_EQ(h.GetSzerIo(3), 33);
    EXPECT_EQ(h.GetWysIo(6), 21);
    EXPECT_EQ(h.SzerInfo(), 25);
    EXPECT_EQ(h.FixedCols(), 2);
    EXPECT_EQ(h.FixedRows(), 1);
    EXPECT_EQ(h.OczkoKolor(), 0x00FFFFu);
    EXPECT_TRUE(h.EkstraKolorHorGrad());
    EXPECT_EQ(h.FontInfo()->Style(), fsBold | fsItalic);
    EXPECT_EQ(h.ZaznaczKolor(), 0x010203u); // not part of the block
    EXPECT_EQ(h.uklad(), g.uklad());
    EXPECT_EQ(s.left(), 0u);
}

TEST(CellEdiUklad, MissingOrBadBlocksChangeNothing) {
    TCellEdi g(nullptr);
    g.SetIlx(3);
    g.SetFixedCols(3);
    rtl::MemoryStream wzor;
    g.zapisz2005(wzor, 103);
    const std::string dobry = wzor.data();

    TCellEdi h(nullptr);
    h.SetOczkoKolor(0x445566);
    const Celledi::TUklad2005 przed = h.uklad();
    rtl::MemoryStream pusty;
    EXPECT_FALSE(h.odczytaj2005(pusty));
    for (std::size_t dl : {std::size_t(1), std::size_t(40), dobry.size() - 1}) {
        rtl::MemoryStream s(dobry.substr(0, dl));
        EXPECT_FALSE(h.odczytaj2005(s)) << dl;
        EXPECT_EQ(s.position(), 0u);
        EXPECT_EQ(h.uklad(), przed) << dl;
    }
}

// ---- the grid through Qt's own events ----

TEST_F(Siatka, QtMouseEventsReachTheGrid) {
    std::vector<std::pair<int, int>> zmiany;
    g.OnZmianaKomorki = [&](TCellEdi*, int x, int y) { zmiany.push_back({x, y}); };
    TPoint p = w_oczku(3, 4);
    QWidget* v = g.ClientWidget();
    QMouseEvent wcisk(QEvent::MouseButtonPress, QPointF(p.x, p.y), v->mapToGlobal(QPointF(p.x, p.y)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &wcisk);
    QMouseEvent puszczenie(QEvent::MouseButtonRelease, QPointF(p.x, p.y), v->mapToGlobal(QPointF(p.x, p.y)),
                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v, &puszczenie);
    EXPECT_EQ(g.Kurx(), 2);
    EXPECT_EQ(g.Kury(), 3);
    EXPECT_EQ(zmiany, (std::vector<std::pair<int, int>>{{0, 0}}));
}

// A focused grid on a shown form, keys reaching it through the form's key routing; the
// characters that reach the edit handler are kept, and copying gives "t".
struct CellEdiNaFormie : ::testing::Test {
    TForm f;
    TCellEdi* g = new TCellEdi(&f);
    std::vector<int> edit;
    void SetUp() override {
        g->SetBounds(0, 0, 300, 150);
        f.Show();
        g->SetFocus();
        QApplication::processEvents();
        g->OnAkcjaEdit = [this](TCellEdi*, int, int, WORD& k, int) { edit.push_back(k); };
        g->OnOczkoToClipboard = [](TCellEdi*, int, int, std::string& t, rtl::Stream*) { t = "t"; };
    }
};

TEST_F(CellEdiNaFormie, KeysThroughTheWindowsKeyRouting) {
    // Real key events on a form: F5 exports, Delete edits, the next typed letters arrive.
    QTemporaryDir dir;
    std::string plik = dir.filePath("f5.txt").toStdString();
    g->OnToTxtFile = [&](TCellEdi*, std::string& p, int&, int&, int&, int&) { p = plik; };
    QWidget* cel = g->widget();
    QTest::keyClick(cel, Qt::Key_F5);
    QTest::keyClick(cel, Qt::Key_A);
    QTest::keyClick(cel, Qt::Key_Delete);
    QTest::keyClick(cel, Qt::Key_AsciiTilde, Qt::ShiftModifier);
    EXPECT_TRUE(rtl::fileExists(plik));
    EXPECT_EQ(edit, (std::vector<int>{'a', klawisz_usun, '~'}));
}

TEST_F(CellEdiNaFormie, EveryTypedCharacterArrivesOnceWhateverCameBefore) {
    // A Polish letter or a shifted mark typed right after a copy, a paste or a key the grid
    // consumed reaches the edit handler like a plain letter does.
    g->OnClipboardToOczko = [](TCellEdi*, int, int, std::string&, rtl::Stream*) {};
    g->OnAkcja = [](TCellEdi*, int, int, WORD& k, int, TShiftState s) {
        if (k == VK_INSERT && !s) k = 0; // the window adds a row
    };
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* typed; // UTF-8
        int code;          // Windows-1250
    } cases[] = {
        {Qt::Key_C, Qt::ControlModifier, "ż", 0xBF},      {Qt::Key_V, Qt::ControlModifier, "ą", 0xB9},
        {Qt::Key_Insert, Qt::ControlModifier, "ł", 0xB3}, {Qt::Key_Insert, Qt::ShiftModifier, "Ź", 0x8F},
        {Qt::Key_Insert, Qt::NoModifier, "!", '!'},       {Qt::Key_C, Qt::ControlModifier, "?", '?'},
        {Qt::Key_V, Qt::ControlModifier, "Ś", 0x8C},      {Qt::Key_F5, Qt::NoModifier, "ę", 0xEA},
    };
    QWidget* cel = g->widget();
    for (const Case& c : cases) {
        Clipboard()->SetAsText("x");
        edit.clear();
        QTest::keyClick(cel, c.key, c.mods);
        const QString t = QString::fromUtf8(c.typed);
        const Qt::KeyboardModifiers shift =
            t[0].isUpper() || t == "!" || t == "?" ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Press, cel, Qt::Key_unknown, t, shift);
        QTest::sendKeyEvent(QTest::Release, cel, Qt::Key_unknown, t, shift);
        EXPECT_EQ(edit, std::vector<int>{c.code}) << c.typed << " after key " << c.key;
    }
}
