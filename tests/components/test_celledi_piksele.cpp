// A whole grid repainted on screen has, pixel for pixel, the picture of a plain painter
// that draws every cell on its own: the background cleared first, each cell filled (or its
// gradient filled line by line), its text measured, elided, placed and drawn clipped to the
// cell, in the cell's font and colour set afresh, and its two lines filled.
#include "components/CellEdi.h"
#include "model/CellEdi_pomoc.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What the grid's window says of data cell (x, y): text, background, alignments.
struct Opis {
    QString tekst;
    TColor kolor;
    // Alignments as the plain painter reads them: 1 centres, 2 puts the text at the right or
    // bottom, and any other value at the left or top.
    int just, just_vert;
};

// Builds the description from the cell's data coordinates alone, so the grid's OnOczko and the
// plain painter get identical content for each cell.
Opis opis_danych(int x, int y) {
    static const char* const teksty[] = {"Krzesło biurowe „Żubr” nr 12",
                                         "fj ŁÓDŹ",
                                         "1 234,56",
                                         "Bardzo długi tekst, który nie mieści się w komórce",
                                         "",
                                         "jąkała ffi Wąż",
                                         "W",
                                         "  spacje  "};
    // The text cycles through the eight samples by (x*3+y)%8; for example x=1, y=2 picks index 5,
    // with just 1 and just_vert 0.
    Opis o{QString::fromUtf8(teksty[(x * 3 + y) % 8]), 0xFFD0D0, x % 3, (x + y) % 3};
    if (y % 4 == 1) o.kolor = 0xE0FFE0;
    // Applied after the row rule, so data column 2 keeps this colour even on rows where y%4==1.
    if (x == 2) o.kolor = 0x80C0FF;
    return o;
}

// One rendering setup: which of the four grid-line flags are on, the gradient strength, and
// whether the data font is italic.
struct Wariant {
    TGridOptions linie;
    int kolor_zmiana;
    bool kursywa;
};

// The plain painter over the same cells: everything is set again for every cell.
QImage zwyczajnie(TCellEdi& g, const Wariant& w, QSize rozmiar) {
    QImage img(rozmiar, QImage::Format_RGB32);
    const QWidget* klient = g.ClientWidget();
    // Clearing to the client's background colour first makes pixels outside every cell match the
    // screen.
    img.fill(klient->palette().color(klient->backgroundRole()));
    QPainter q(&img);
    const TGridRect sel = g.Selection();
    const int W = g.ClientWidth(), H = g.ClientHeight();
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) {
            const TRect R = g.CellRect(c, r);
            // Cells that are not shown report an empty rectangle; only the corner cell (0,0) is
            // still drawn when its rectangle is empty.
            if (R == TRect{} && (c > 0 || r > 0)) continue; // not shown
            if (R.Left >= W || R.Top >= H) continue;
            const bool stala = c == 0 || r == 0;
            const bool zaznaczone =
                !stala && c >= sel.Left && c <= sel.Right && r >= sel.Top && r <= sel.Bottom;
            // Fixed cells start with the info colour and centred text. Row headers then take the
            // grid's default vertical alignment, and column headers take the label for the
            // zero-based data column.
            Opis o{QString(), g.InfoKolor(), 1, 1};
            if (c == 0 && r > 0) {
                o.tekst = QString::number(r);
                o.just_vert = g.DefaultJustVert(); // on the line of its row's texts
            }
            if (r == 0 && c > 0) o.tekst = QString::fromLatin1(Celledi::etykieta_kolumny(c - 1));
            if (!stala) o = opis_danych(c - 1, r - 1);
            TColor tlo = o.kolor;
            TFont font = stala ? *g.FontInfo() : zaznaczone ? *g.FontKursor() : *g.Font();
            // Within the selection, the cursor cell gets the cursor colour and every other
            // selected cell gets the selection colour.
            if (zaznaczone) tlo = c == g.Col() && r == g.Row() ? g.KursorKolor() : g.ZaznaczKolor();
            if (R.Width() > 0 && R.Height() > 0) {
                if (w.kolor_zmiana < 1) {
                    q.fillRect(R.Left, R.Top, R.Width(), R.Height(), toQColor(tlo));
                } else {
                    const int d = w.kolor_zmiana / 2, n = R.Height(), m = std::max(1, n - 1);
                    const TColor c1 = rozjasnij(tlo, -d), c2 = rozjasnij(tlo, d);
                    for (int i = 0; i < n; ++i) {
                        auto mix = [&](int a, int b) { return a + (b - a) * i / m; };
                        q.fillRect(R.Left, R.Top + i, R.Width(), 1,
                                   QColor(mix(GetRValue(c1), GetRValue(c2)),
                                          mix(GetGValue(c1), GetGValue(c2)),
                                          mix(GetBValue(c1), GetBValue(c2))));
                    }
                }
                // Text is laid out and clipped one pixel inside each edge of the cell.
                const QRect T(R.Left + 1, R.Top + 1, R.Width() - 2, R.Height() - 2);
                if (!o.tekst.isEmpty()) {
                    const QFont qf = font.toQFont();
                    const QFontMetrics fm(qf, &img);
                    q.setClipRect(T);
                    q.setFont(qf);
                    QString l = o.tekst;
                    // Eliding happens only when the text is too wide, and the width is clamped at
                    // 0 for cells narrower than 2 pixels.
                    if (fm.horizontalAdvance(l) > T.width())
                        l = fm.elidedText(l, Qt::ElideRight, std::max(0, T.width()));
                    const int lw = fm.horizontalAdvance(l), lh = fm.height();
                    // For example, T.width() 58 and lw 40 put centred text at T.left()+9.
                    const int x = o.just == 1   ? T.left() + (T.width() - lw) / 2
                                  : o.just == 2 ? T.left() + T.width() - lw
                                                : T.left();
                    const int y = o.just_vert == 1   ? T.top() + (T.height() - lh) / 2
                                  : o.just_vert == 2 ? T.top() + T.height() - lh
                                                     : T.top();
                    q.setPen(toQColor(font.Color()));
                    // y is the top of the text line, so the ascent is added to reach the baseline
                    // drawText expects.
                    q.drawText(x, y + fm.ascent(), l);
                    // Clipping is turned off so the grid lines at R.Right and R.Bottom can be
                    // drawn outside T.
                    q.setClipping(false);
                }
            }
            const QColor linia = stala ? Qt::black : QColor(0xC0, 0xC0, 0xC0);
            if (w.linie & (stala ? goFixedVertLine : goVertLine))
                q.fillRect(R.Right, R.Top, 1, R.Height() + 1, linia);
            if (w.linie & (stala ? goFixedHorzLine : goHorzLine))
                q.fillRect(R.Left, R.Bottom, R.Width() + 1, 1, linia);
        }
    q.end();
    return img;
}

TEST(CellEdiPiksele, WholeGridRepaintEqualsThePlainPainterCellByCell) {
    const TGridOptions wszystkie = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
    // The four variants cross solid and gradient fills, plain and italic fonts, and different sets
    // of data-cell lines.
    const Wariant warianty[] = {{wszystkie, 0, false},
                                {wszystkie, 40, true},
                                {goFixedVertLine | goFixedHorzLine | goHorzLine, 0, true},
                                {goFixedVertLine | goVertLine, 40, false}};
    for (const Wariant& w : warianty) {
        TCellEdi g{nullptr};
        g.SetScrollBars(ssNone);
        g.SetBounds(0, 0, 560, 230);
        // Only the four line flags are replaced; every other option the grid already has is kept.
        g.SetOptions((g.Options() & ~wszystkie) | w.linie);
        g.SetIlx(7);
        g.SetIly(40);
        g.SetSzerIo(1, 60);
        g.SetSzerIo(3, 24);
        g.SetWysIo(2, 30);
        g.SetWysIo(4, 9);
        g.SetEkstraKolorZmiana(w.kolor_zmiana);
        g.Font()->SetName("Arial");
        g.Font()->SetPixelHeight(12);
        g.Font()->SetStyle(w.kursywa ? fsItalic : 0);
        g.FontInfo()->SetStyle(fsBold);
        g.FontKursor()->SetStyle(fsBold | fsItalic);
        // The grid gets its data through this callback from opis_danych, the same source
        // zwyczajnie reads.
        g.OnOczko = [](TCellEdi*, int x, int y, TTekstOczka& o) {
            const Opis d = opis_danych(x, y);
            o.ustaw_tekst(0, d.tekst);
            o.ustaw_kolor(d.kolor);
            o.daj_podoczko(0, 0).just = d.just;
            o.ustaw_just_vert(d.just_vert);
        };
        g.widget()->show();
        QApplication::processEvents();
        g.SetSelection({2, 3, 4, 5});
        const QImage ekran = g.ClientWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The reference is painted at the grabbed image's size, so the two images can be compared
        // pixel by pixel.
        const QImage wzor = zwyczajnie(g, w, ekran.size());
        ASSERT_EQ(ekran.size(), wzor.size());
        int rozne = 0;
        // rozne counts every differing pixel, but only the first five get a failure message.
        for (int y = 0; y < ekran.height(); ++y)
            for (int x = 0; x < ekran.width(); ++x)
                if (ekran.pixel(x, y) != wzor.pixel(x, y) && rozne++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << ekran.pixel(x, y)
                                  << " instead of " << wzor.pixel(x, y) << std::dec << " lines " << w.linie
                                  << " gradient " << w.kolor_zmiana << " italic " << w.kursywa;
        EXPECT_EQ(rozne, 0);
    }
}

} // namespace
