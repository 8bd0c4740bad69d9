// Canvas output checked by pixels.
#include "platform/ui/graphics.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The bounding box of the pixels that differ from the background, or an empty rectangle.
TRect inked(TBitmap& b, TColor background = clWhite) {
    // The box starts inverted so the first differing pixel sets all four sides. Right and Bottom
    // lie one past the pixel, so a single ink pixel at (3, 2) gives {3, 2, 4, 3}.
    const QImage& img = b.image();
    TRect r{img.width(), img.height(), 0, 0};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (fromQColor(img.pixelColor(x, y)) != background) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    // Right still zero means no pixel differed from the background.
    return r.Right == 0 ? TRect{} : r;
}

TEST(Canvas, ColoursAreBgr) {
    TBitmap b(4, 4);
    b.Canvas()->Brush()->SetColor(clNavy);
    // FillRect leaves out the right and bottom edges: Rect(0, 0, 2, 4) fills columns 0 and 1 only.
    b.Canvas()->FillRect(Rect(0, 0, 2, 4));
    // clNavy must reach the image as pure blue 0x80, so the red and blue bytes are not swapped on
    // the way to Qt.
    EXPECT_EQ(b.image().pixelColor(0, 0), QColor(0, 0, 0x80));
    EXPECT_EQ(b.image().pixelColor(2, 0), QColor(Qt::white)); // right edge is outside
    EXPECT_EQ(b.Canvas()->Pixel(1, 3), clNavy);
    EXPECT_EQ(fromQColor(toQColor(0x123456)), 0x123456u);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0u);
}

TEST(Canvas, ChannelsMoveTogetherAndStayWithinAByte) {
    // static_assert requires rozjasnij to work at compile time.
    static_assert(rozjasnij(0x102030, 0x10) == 0x203040);
    // Each byte is clamped on its own instead of carrying: the middle byte, 0xF0 + 0x20, stops at
    // 0xFF, and below 0x10 - 0x18 stops at zero.
    EXPECT_EQ(rozjasnij(0x10F030, 0x20), 0x30FF50u);
    EXPECT_EQ(rozjasnij(0x102030, -0x18), 0x000818u);
    EXPECT_EQ(rozjasnij(0x102030, 0), 0x102030u);
}

TEST(Canvas, BitmapIsSavedWholeInTheFormatOfItsExtension) {
    QTemporaryDir dir;
    TBitmap b(6, 4);
    b.Canvas()->Brush()->SetColor(clTeal);
    b.Canvas()->FillRect(Rect(0, 0, 6, 4));
    const QString png = dir.filePath("obraz.png");
    ASSERT_TRUE(b.SaveToFile(png));
    TBitmap wczytany;
    ASSERT_TRUE(wczytany.LoadFromFile(png));
    EXPECT_EQ(wczytany.Width(), 6);
    EXPECT_EQ(wczytany.Canvas()->Pixel(5, 3), clTeal);
    // A name without a known picture format writes nothing and leaves the old file as it was.
    const QString inny = dir.filePath("obraz.xyz");
    {
        QFile f(inny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    // Both the old content and the file count show that nothing was written or created.
    EXPECT_FALSE(b.SaveToFile(inny));
    QFile f(inny);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("stary"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    // A pipe named like a picture is refused at once, not waited on.
    const QString potok = dir.filePath("potok.png");
    // Opening a named pipe for reading blocks until a writer appears. alarm(20) ends the process
    // if LoadFromFile waits, alarm(0) cancels it, and the failed load keeps the 6-pixel-wide
    // picture.
    ASSERT_EQ(mkfifo(potok.toLocal8Bit().constData(), 0600), 0);
    alarm(20);
    EXPECT_FALSE(wczytany.LoadFromFile(potok));
    alarm(0);
    EXPECT_EQ(wczytany.Width(), 6);
}

// lastIn is the pixel one step before the end; the end stays white while PenPos still moves onto
// it.
TEST(Canvas, LinesLeaveOutTheirEndPixel) {
    struct Case {
        TPoint from, to, lastIn, end;
    } cases[] = {
        {{1, 5}, {11, 5}, {10, 5}, {11, 5}}, // right
        {{11, 7}, {1, 7}, {2, 7}, {1, 7}},   // left
        {{3, 1}, {3, 12}, {3, 11}, {3, 12}}, // down
        {{5, 12}, {5, 2}, {5, 3}, {5, 2}},   // up
        {{0, 0}, {6, 6}, {5, 5}, {6, 6}},    // diagonal
        {{12, 0}, {2, 10}, {3, 9}, {2, 10}}, // other diagonal
    };
    for (const Case& c : cases) {
        TBitmap b(14, 14);
        TCanvas* cv = b.Canvas();
        cv->Pen()->SetColor(clRed);
        cv->MoveTo(c.from.x, c.from.y);
        cv->LineTo(c.to.x, c.to.y);
        EXPECT_EQ(cv->Pixel(c.from.x, c.from.y), clRed);
        EXPECT_EQ(cv->Pixel(c.lastIn.x, c.lastIn.y), clRed);
        EXPECT_EQ(cv->Pixel(c.end.x, c.end.y), clWhite) << c.to.x << "," << c.to.y;
        EXPECT_EQ(cv->PenPos(), c.to);
    }
}

TEST(Canvas, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    TBitmap b(12, 12);
    TCanvas* c = b.Canvas();
    c->Pen()->SetColor(clRed);
    c->Brush()->SetColor(clLime);
    // With right and bottom exclusive, the outline lies on rows and columns 2 and 8, and the
    // inside takes the brush.
    c->Rectangle(2, 2, 9, 9);
    EXPECT_EQ(c->Pixel(2, 2), clRed);
    EXPECT_EQ(c->Pixel(8, 8), clRed);
    EXPECT_EQ(c->Pixel(5, 8), clRed);
    EXPECT_EQ(c->Pixel(5, 5), clLime);
    EXPECT_EQ(c->Pixel(9, 9), clWhite);
    EXPECT_EQ(inked(b), Rect(2, 2, 9, 9));
    c->Brush()->SetStyle(bsClear);
    c->Rectangle(0, 0, 12, 12);
    EXPECT_EQ(c->Pixel(5, 5), clLime);
}

TEST(Canvas, RoundRectAndPolygonStayInsideTheirBounds) {
    TBitmap b(40, 30);
    TCanvas* c = b.Canvas();
    // The pen matches the background, so only the fill shows; (0, 0) and (1, 1) lie outside the
    // rounded corners.
    c->Pen()->SetColor(clWhite);
    c->Brush()->SetColor(clAqua);
    c->RoundRect(0, 0, 40, 30, 20, 20);
    EXPECT_EQ(c->Pixel(20, 15), clAqua);
    EXPECT_EQ(c->Pixel(0, 0), clWhite); // the rounded corner leaves the background
    EXPECT_EQ(c->Pixel(1, 1), clWhite);
    TBitmap p(20, 20);
    p.Canvas()->Pen()->SetColor(clBlack);
    p.Canvas()->Brush()->SetColor(clBlue);
    // The polygon draws its vertices inclusive, so corners at 13 put ink up to 13 and the box ends
    // at 14.
    p.Canvas()->Polygon({{5, 5}, {13, 5}, {13, 13}, {5, 13}});
    EXPECT_EQ(p.Canvas()->Pixel(9, 9), clBlue);
    EXPECT_EQ(p.Canvas()->Pixel(5, 5), clBlack);
    EXPECT_EQ(inked(p), Rect(5, 5, 14, 14));
}

TEST(Canvas, GradientRunsFromTheFirstColourToTheSecond) {
    for (bool horizontal : {false, true}) {
        TBitmap b(11, 11);
        // Over 11 pixels the ends are exactly the two colours, and pixel 5, halfway, is 127 in
        // each channel.
        b.Canvas()->GradientFill(Rect(0, 0, 11, 11), clBlack, clWhite, horizontal);
        auto at = [&](int i) { return horizontal ? b.Canvas()->Pixel(i, 3) : b.Canvas()->Pixel(3, i); };
        EXPECT_EQ(at(0), clBlack);
        EXPECT_EQ(at(10), clWhite);
        EXPECT_EQ(at(5), RGB(127, 127, 127));
        // The other direction is uniform.
        EXPECT_EQ(horizontal ? b.Canvas()->Pixel(4, 0) : b.Canvas()->Pixel(0, 4),
                  horizontal ? b.Canvas()->Pixel(4, 10) : b.Canvas()->Pixel(10, 4));
    }
}

TEST(Canvas, DrawTextBreaksLinesAlignsAndClips) {
    TBitmap b(200, 100);
    TCanvas* c = b.Canvas();
    c->Font()->SetName("Arial");
    c->Font()->SetPixelHeight(12);
    c->Font()->SetColor(clBlack);
    c->Brush()->SetStyle(bsClear);
    const int lh = c->TextHeight("X");
    TRect r = Rect(20, 10, 180, 90);
    // A lone "\r" breaks the line, and right alignment puts the ink past x = 100.
    c->DrawText("MMMM\rWW", r, DT_RIGHT);
    TRect ink = inked(b);
    EXPECT_GT(ink.Left, 100); // right-aligned
    EXPECT_LE(ink.Right, 180);
    EXPECT_GT(ink.Bottom, 10 + lh); // a second line
    EXPECT_LE(ink.Bottom, 10 + 2 * lh);

    TBitmap b2(200, 100);
    c = b2.Canvas();
    c->Font()->SetPixelHeight(12);
    c->Font()->SetColor(clBlack);
    c->Brush()->SetStyle(bsClear);
    r = Rect(20, 10, 60, 90);
    // Without DT_WORDBREAK the long line is clipped to columns 20 to 60, not wrapped.
    c->DrawText("WWWWWWWWWWWWWWWW\r\nWW", r, DT_LEFT); // much wider than the rectangle
    ink = inked(b2);
    EXPECT_GE(ink.Left, 20);
    EXPECT_LE(ink.Right, 60);
    EXPECT_LE(ink.Bottom, 10 + 2 * lh);

    TBitmap b3(200, 100);
    c = b3.Canvas();
    c->Font()->SetPixelHeight(12);
    c->Font()->SetColor(clBlack);
    c->Brush()->SetStyle(bsClear);
    r = Rect(0, 0, 200, 100);
    // DT_SINGLELINE ignores the "\r", and the one line is centred near row 50 and x = 100.
    c->DrawText("AB\rCD", r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ink = inked(b3);
    EXPECT_GT(ink.Top, 40);
    EXPECT_LT(ink.Bottom, 60);
    EXPECT_NEAR((ink.Left + ink.Right) / 2, 100, 3);

    // Word breaking: each word of a narrow rectangle on a line of its own, as far as the
    // rectangle reaches.
    TBitmap b4(200, 100);
    c = b4.Canvas();
    c->Font()->SetPixelHeight(12);
    c->Font()->SetColor(clBlack);
    c->Brush()->SetStyle(bsClear);
    // The rectangle is four M wide, so "MMM MMM" breaks at the space. It is two lines tall, so the
    // third line is cut and the call returns 2 * lh.
    r = Rect(20, 10, 20 + c->TextWidth("MMMM"), 10 + 2 * lh);
    EXPECT_EQ(c->DrawText("MMM MMM\rMMM", r, DT_WORDBREAK), 2 * lh);
    ink = inked(b4);
    EXPECT_GT(ink.Bottom, 10 + lh);
    EXPECT_LE(ink.Bottom, 10 + 2 * lh);
    EXPECT_LE(ink.Right, r.Right);
    r.Bottom = 10 + 3 * lh;
    EXPECT_EQ(c->DrawText("MMM MMM\rMMM", r, DT_WORDBREAK | DT_NOCLIP), 3 * lh);

    TRect calc = Rect(0, 0, 0, 0);
    // "\r\n" and a lone "\r" each count as one break, giving three lines, and the measured height
    // goes into calc.Bottom.
    EXPECT_EQ(c->DrawText("a\r\nb\rc", calc, DT_CALCRECT), 3 * lh);
    EXPECT_EQ(calc.Bottom, 3 * lh);
}

TEST(Canvas, TextOutFillsItsCellWithASolidBrush) {
    TBitmap b(100, 40);
    TCanvas* c = b.Canvas();
    c->Font()->SetPixelHeight(14);
    c->Font()->SetColor(clWhite);
    c->Brush()->SetColor(clNavy);
    // A solid brush fills the whole text cell, so the ink is exactly TextWidth by TextHeight from
    // (10, 5), and the pen ends after the text.
    c->TextOut(10, 5, "Żółw");
    const int w = c->TextWidth("Żółw"), h = c->TextHeight("Żółw");
    EXPECT_EQ(inked(b), Rect(10, 5, 10 + w, 5 + h));
    EXPECT_EQ(c->PenPos().x, 10 + w);
    EXPECT_EQ(c->PixelsPerInchX(), 96);
}

TEST(Canvas, FontNamesLinuxLacksAreMapped) {
    // Names are matched without regard to case ("verdana"); a name with no substitute comes back
    // unchanged.
    EXPECT_EQ(mapFontFamily("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(mapFontFamily("verdana"), "DejaVu Sans");
    EXPECT_EQ(mapFontFamily("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(mapFontFamily("Courier New"), "Liberation Mono");
    EXPECT_EQ(mapFontFamily("DejaVu Sans"), "DejaVu Sans");
    TFont f;
    f.SetPixelHeight(16);
    EXPECT_EQ(f.toQFont().pixelSize(), 16);
    // Height gives the pixel size as a negative number, so 16 pixels read back as -16.
    EXPECT_EQ(f.Height(), -16);
}

} // namespace
