// The canvas paints gradients and cell texts with one fill and one text layout each, and
// the pixels are those of the plain painter: a gradient filled line by line, a text
// measured, elided where it is too wide, placed by its width and drawn.
#include "platform/ui/graphics.h"
#include "platform/ui/types.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// An image at screen resolution, or at a printer's.
QImage obraz(int dpi = 96) {
    // Printer resolution gets a larger image so text set at 300 dpi still fits. At 96 dpi it is
    // 260 by 60, at 300 dpi 1000 by 200.
    QImage i(dpi > 96 ? 1000 : 260, dpi > 96 ? 200 : 60, QImage::Format_RGB32);
    // 96 dpi gives qRound(96 / 0.0254) = 3780 dots per meter. A QFontMetrics built on the image
    // takes its resolution from these values, so the reference text is measured at the same dpi as
    // the canvas.
    i.setDotsPerMeterX(qRound(dpi / 0.0254));
    i.setDotsPerMeterY(qRound(dpi / 0.0254));
    i.fill(Qt::white);
    return i;
}

TEST(CanvasPiksele, GradientIsOneFillWithTheLinesOfThePlainPainter) {
    struct Przypadek {
        TRect r;
        TColor c1, c2;
        bool poziomo;
    };
    // The cases are a vertical band of 18 rows, a horizontal band of 195 columns, a 1 by 1
    // rectangle, and a one-row horizontal band of 240 columns running from white to black.
    const Przypadek przypadki[] = {{{3, 2, 120, 20}, 0x102030, 0xF0E0D0, false},
                                   {{5, 5, 200, 55}, 0x00FF00, 0xFF0000, true},
                                   {{0, 0, 1, 1}, 0x123456, 0x654321, false},
                                   {{10, 10, 250, 11}, 0xFFFFFF, 0x000000, true}};
    for (const Przypadek& p : przypadki) {
        // Painting the same gradient twice must leave exactly the pixels of one pass, because each
        // line is an opaque fill that overwrites what was there.
        for (int powtorka = 0; powtorka < 2; ++powtorka) { // the second time from the kept band
            QImage a = obraz(), b = obraz();
            {
                TCanvas k(&a);
                k.GradientFill(p.r, p.c1, p.c2, p.poziomo);
                if (powtorka) k.GradientFill(p.r, p.c1, p.c2, p.poziomo);
                // The canvas is flushed and destroyed inside the block, so all of its painting is
                // in `a` before the comparison.
                k.Flush();
            }
            QPainter q(&b);
            // The number of lines is the width for a horizontal gradient and the height otherwise.
            // d is clamped to 1 so that a single line does not divide by zero; that line then gets
            // c1 alone. For 18 rows, d is 17, and row 17 gets exactly c2.
            const int n = p.poziomo ? p.r.Width() : p.r.Height(), d = std::max(1, n - 1);
            for (int i = 0; i < n; ++i) {
                // Integer interpolation truncates toward zero. For example, red from 0x10 to 0xF0
                // at i = 8, d = 17 gives 16 + 224 * 8 / 17 = 16 + 105 = 121.
                auto mix = [&](int x, int y) { return x + (y - x) * i / d; };
                const QColor c(mix(GetRValue(p.c1), GetRValue(p.c2)), mix(GetGValue(p.c1), GetGValue(p.c2)),
                               mix(GetBValue(p.c1), GetBValue(p.c2)));
                if (p.poziomo)
                    q.fillRect(p.r.Left + i, p.r.Top, 1, p.r.Height(), c);
                else
                    q.fillRect(p.r.Left, p.r.Top + i, p.r.Width(), 1, c);
            }
            q.end();
            // QImage equality compares every pixel, so a single differing pixel fails the case.
            EXPECT_TRUE(a == b) << p.r.Left << " " << p.poziomo;
        }
    }
}

TEST(CanvasPiksele, CellTextIsLaidOutOnceWithThePixelsOfThePlainPainter) {
    const QString teksty[] = {
        QString::fromUtf8("Krzesło biurowy Żubr 123"),
        QString::fromUtf8("ŁÓDŹ, Gęś — zażółć jaźń"),
        "1 234,56",
        "  spacje na końcu  ",
        "",
        QString::fromUtf8("Bardzo długi tekst, który nie mieści się w wąskiej komórce siatki")};
    const unsigned wyrownania[] = {0, DT_CENTER, DT_RIGHT};
    const unsigned pionowo[] = {0, DT_VCENTER | DT_SINGLELINE, DT_BOTTOM | DT_SINGLELINE};
    const TFontStyles style[] = {0, fsBold, fsItalic | fsUnderline};
    const int szerokosci[] = {240, 90, 20};
    // There are 2 * 6 * 3 * 3 * 3 * 3 * 2 = 1944 combinations, each drawn once by the canvas and
    // once by the reference painter.
    for (int dpi : {96, 300})
        for (const QString& t : teksty)
            for (unsigned w : wyrownania)
                for (unsigned v : pionowo)
                    for (TFontStyles s : style)
                        for (int szer : szerokosci)
                            for (bool pelny : {false, true}) {
                                const unsigned flagi = DT_NOPREFIX | DT_END_ELLIPSIS | w | v;
                                // The cell runs from x = 4 to 4 + szer and from y = 3 to 40, so it
                                // is 37 pixels tall. A width of 20 forces elision of every
                                // non-empty text.
                                TRect r{4, 3, 4 + szer, 40};
                                QImage a = obraz(dpi), b = obraz(dpi);
                                TFont font;
                                font.SetName("MS Sans Serif");
                                font.SetSize(9);
                                font.SetStyle(s);
                                // The pen at the reference side is QColor(0x80, 0x20, 0x20), so
                                // the low byte of a TColor is red.
                                font.SetColor(0x202080);
                                {
                                    TCanvas k(&a);
                                    *k.Font() = font;
                                    k.Brush()->SetColor(0xE0FFE0);
                                    if (!pelny) k.Brush()->SetStyle(bsClear);
                                    // DrawText may change the rectangle it is given. The copy
                                    // keeps r intact for the reference drawing.
                                    TRect rr = r;
                                    k.DrawText(t, rr, flagi);
                                    k.Flush();
                                }
                                // The plain painter: measure, elide, place, fill, draw.
                                QPainter q(&b);
                                const QFont qf = font.toQFont();
                                // Metrics are taken on image b, so widths, heights and ascent
                                // follow the dpi set by obraz.
                                const QFontMetrics fm(qf, &b);
                                // Clipping to the cell keeps an overflowing or right-aligned text
                                // from painting outside it.
                                q.setClipRect(QRect(r.Left, r.Top, r.Width(), r.Height()));
                                q.setFont(qf);
                                QString l = t;
                                // Text is elided only when it is wider than the cell. std::max
                                // guards elidedText against a negative width.
                                if (fm.horizontalAdvance(l) > r.Width())
                                    l = fm.elidedText(l, Qt::ElideRight, std::max(0, r.Width()));
                                const int lw = fm.horizontalAdvance(l), lh = fm.height();
                                // With szer = 90 and lw = 60, centred text starts at 4 + (90 - 60)
                                // / 2 = 19 and right-aligned text at 94 - 60 = 34.
                                const int x = w == DT_CENTER  ? r.Left + (r.Width() - lw) / 2
                                              : w == DT_RIGHT ? r.Right - lw
                                                              : r.Left;
                                // With the cell height of 37 and lh = 15, centred text starts at y
                                // = 3 + 11 = 14 and bottom-aligned text at 40 - 15 = 25. A v of 0
                                // keeps the text at the top.
                                const int y = (v & DT_VCENTER)  ? r.Top + (r.Height() - lh) / 2
                                              : (v & DT_BOTTOM) ? r.Bottom - lh
                                                                : r.Top;
                                // The brush fills only the text's own box, lw by lh, and not the
                                // whole cell. With bsClear nothing is filled.
                                if (pelny) q.fillRect(x, y, lw, lh, QColor(0xE0, 0xFF, 0xE0));
                                q.setPen(QColor(0x80, 0x20, 0x20));
                                // drawText takes a baseline, so the top of the line is moved down
                                // by the ascent.
                                q.drawText(x, y + fm.ascent(), l);
                                q.end();
                                // ASSERT ends the test at the first differing combination, and the
                                // streamed values name it.
                                ASSERT_TRUE(a == b) << dpi << " " << t.toStdString() << " " << w << " " << v
                                                    << " " << s << " " << szer << " " << pelny;
                            }
}

} // namespace
