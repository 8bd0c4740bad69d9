// Code 39 drawing: measures from the device resolution, the bars and texts on a canvas,
// and symbols that an independent decoder (zbarimg) reads back.
#include "reports/Barcodec39.h"

#include <QPainter> // graphics.h keeps a QPainter in a unique_ptr

#include "platform/ui/graphics.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include "narzedzia.h"

namespace {

// A white image of the given resolution to draw on.
struct Arkusz {
    TBitmap bmp;
    Arkusz(int w, int h, int dpi) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        img.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
        img.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
        bmp.Assign(img);
    }
    TCanvas& plotno() { return *bmp.Canvas(); }
    bool czarny(int x, int y) { return (bmp.Canvas()->Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; }
};

// What zbarimg reads from the image ("" when it finds no symbol).
std::string odczytaj(Arkusz& a) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("kod.png");
    a.plotno().Flush();
    if (!a.bmp.SaveToFile(plik)) return "?";
    std::string wynik = wyjscie_programu("zbarimg", {"--raw", "-q", plik});
    while (!wynik.empty() && (wynik.back() == '\n' || wynik.back() == '\r'))
        wynik.pop_back();
    return wynik;
}

TEST(C39Druk, MeasuresFromTheResolution) {
    {
        Arkusz a(10, 10, 600);
        TC39Druk d(a.plotno(), 5, 10, false, 1, false);
        EXPECT_EQ(d.szerokosc_znaku, 118);
        EXPECT_EQ(d.waski, 7);
        EXPECT_EQ(d.szeroki, 21);
        EXPECT_EQ(d.wysokosc_kresek, 236);
        EXPECT_EQ(d.wysokosc_tekstu, 0);
        int mm = 0, px = 0;
        d.szerokosc("1234", mm, px);
        EXPECT_EQ(px, 672);
        EXPECT_EQ(mm, 28);
        d.ramka = true;
        d.szerokosc("1234", mm, px);
        EXPECT_EQ(px, 672 + 236);
    }
    Arkusz a(10, 10, 96);
    TC39Druk d(a.plotno(), 4, 10, true, 1, false);
    EXPECT_EQ(d.waski, 1);
    EXPECT_EQ(d.szeroki, 3);
    EXPECT_GT(d.wysokosc_tekstu, 0);
    EXPECT_EQ(d.margines_ramki_x, 5);
    EXPECT_EQ(d.margines_ramki_y, 1);
    EXPECT_EQ(d.wzorce['*' - c39_pierwszy], "212030302");
}

TEST(C39Druk, BarsFollowThePatterns) {
    Arkusz a(400, 60, 96);
    TC39Druk d(a.plotno(), 6, 10, false, 1, false); // waski 1, szeroki 3
    d.rysuj("a", 10, 5);
    // Each element is painted for its whole width, spaces white, bars black; a narrow gap
    // follows each character.
    std::string oczekiwane;
    for (const char* w : {"212030302", "302021203", "212030302"}) {
        for (const char* e = w; *e; ++e)
            oczekiwane += std::string(*e == '1' || *e == '3' ? 3 : 1, *e >= '2' ? 'X' : '.');
        oczekiwane += '.';
    }
    std::string odczyt;
    for (int x = 10; x < 10 + static_cast<int>(oczekiwane.size()); ++x)
        odczyt += a.czarny(x, 20) ? 'X' : '.';
    EXPECT_EQ(odczyt, oczekiwane);
    EXPECT_EQ(oczekiwane.size(), 3u * 16);
    // Bars span the bar height exactly (the end pixel of a line is not painted).
    EXPECT_TRUE(a.czarny(10, 5));
    EXPECT_TRUE(a.czarny(10, 5 + d.wysokosc_kresek - 1));
    EXPECT_FALSE(a.czarny(10, 5 + d.wysokosc_kresek));
    EXPECT_FALSE(a.czarny(10, 4));
    EXPECT_EQ(a.plotno().Pen()->Color(), 0xFFFFFFu); // the last element is a space
}

TEST(C39Druk, TextUnderTheBarsAndFrame) {
    // Is anything painted under the bars of character i (1 = the opening "*")?
    auto tekst_pod = [](int pomin, bool ramka) {
        Arkusz a(900, 200, 96);
        a.plotno().Font()->SetName("Arial");
        a.plotno().Font()->SetSize(10);
        TC39Druk d(a.plotno(), 10, 10, true, pomin, ramka);
        const int x = 40, y = 30, szer = 16 * d.waski;
        d.rysuj("a#b", x, y);
        std::string slady;
        for (int i = 0; i < 5; ++i) {
            bool cos = false;
            for (int px = x + i * szer; px < x + (i + 1) * szer - 2; ++px)
                for (int py = y + d.wysokosc_kresek + 1; py < y + d.wysokosc_kresek + d.wysokosc_tekstu - 1;
                     ++py)
                    cos = cos || a.czarny(px, py);
            slady += cos ? 'T' : '-';
        }
        if (ramka) {
            const int mx = static_cast<int>(5 * d.piksele_na_mm_x);
            const int my = static_cast<int>(1 * d.piksele_na_mm_y);
            EXPECT_TRUE(a.czarny(x - mx, y - my));
            EXPECT_TRUE(a.czarny(x + 5 * szer + mx, y + d.wysokosc_kresek + my + d.wysokosc_tekstu - 1));
            EXPECT_EQ(a.plotno().Pen()->Color(), 0u);
        }
        return slady;
    };
    // "#" prints as a blank; the closing "*" never prints.
    EXPECT_EQ(tekst_pod(1, false), "-T-T-");
    EXPECT_EQ(tekst_pod(0, false), "TT-T-");
    EXPECT_EQ(tekst_pod(2, true), "---T-");
}

TEST(C39Druk, DecoderReadsTheSymbolsBack) {
    struct {
        const char* tekst;
        int dpi, mm;
        const char* odczyt;
    } const przypadki[] = {
        {"ABC-123", 96, 6, "ABC-123"},
        {"$1234/56", 300, 5, "$1234/56"},
        {"xyz.9+%", 300, 4, "XYZ.9+%"},
        {"0123456789", 600, 3, "0123456789"},
        {"KLMNOPQRST", 200, 5, "KLMNOPQRST"},
        {"UVWDEFGHIJ", 200, 5, "UVWDEFGHIJ"},
        {"a#b", 300, 5, "A B"},
    };
    for (auto p : przypadki) {
        Arkusz a(2400, 400, p.dpi);
        TC39Druk d(a.plotno(), p.mm, 12, false, 1, false);
        int mm = 0, px = 0;
        d.szerokosc(p.tekst, mm, px);
        ASSERT_LT(px + 100, 2400) << p.tekst;
        d.rysuj(p.tekst, 50, 50);
        EXPECT_EQ(odczytaj(a), p.odczyt) << p.tekst << " at " << p.dpi << " dpi";
    }
}

} // namespace
