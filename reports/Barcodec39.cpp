/*
 * Draws a Code 39 symbol as one-pixel vertical lines on a canvas, sizing its elements from
 * millimetres and the canvas's resolution. The constructor turns the millimetre sizes into pixel
 * widths once. rysuj then walks "*" + text + "*" drawing each character's elements, optionally
 * with its character under the bars and a frame around everything, and szerokosc predicts that
 * width without drawing. The public fields can be changed between construction and rysuj.
 */
#include "reports/Barcodec39.h"

#include <QPainter> // graphics.h keeps a QPainter in a unique_ptr

#include "platform/ui/graphics.h"

namespace {

constexpr double cal_w_mm = 0.0393700787;

} // namespace

TC39Druk::TC39Druk(TCanvas& plotno_, int szer_znaku_mm, int wys_kresek_mm, bool drukuj_tekst_, int pomin_,
                   bool ramka_)
    : plotno(plotno_), drukuj_tekst(drukuj_tekst_), ramka(ramka_), pomin(pomin_) {
    for (int i = 0; i < c39_sloty; ++i)
        wzorce[i] = c39_wzorce[i];
    // Pixels per inch times inches per millimetre (1/25.4) gives pixels per millimetre.
    piksele_na_mm_x = plotno.PixelsPerInchX() * cal_w_mm;
    piksele_na_mm_y = plotno.PixelsPerInchY() * cal_w_mm;
    szerokosc_znaku = static_cast<std::int32_t>(szer_znaku_mm * piksele_na_mm_x);
    wysokosc_kresek = static_cast<std::int32_t>(wys_kresek_mm * piksele_na_mm_y);
    // Measured with the canvas's font as it is now, so the font must be set before construction.
    wysokosc_tekstu = drukuj_tekst ? plotno.TextHeight("A") : 0;
    // szerokosc counts each character as 7 narrow and 3 wide elements, that is 16 narrow units,
    // hence the division. At 300 dpi a 4 mm character is 47 pixels, so narrow is 2 and wide is 6.
    waski = szerokosc_znaku / 16;
    if (waski == 0) waski = 1;
    szeroki = 3 * waski;
}

void TC39Druk::rysuj(const std::string& tekst, int x, int y) {
    const std::string s = "*" + tekst + "*";
    const int n = static_cast<int>(s.size());
    int przesuniecie = 0;
    for (int i = 1; i <= n; ++i) {
        const unsigned char c = c39_znak(static_cast<unsigned char>(s[i - 1]));
        const std::string& wzorzec = wzorce[c - c39_pierwszy];
        const int start = przesuniecie;
        for (int e = 0; e < 10; ++e) {
            const char el = e < 9 ? wzorzec[e] : '0'; // a narrow space between characters
            // Elements '0' and '1' are spaces and the rest are bars; '0' and '2' are narrow and
            // the rest are wide.
            plotno.Pen()->SetColor(el == '0' || el == '1' ? 0xFFFFFF : 0x000000);
            const int w = el == '0' || el == '2' ? waski : szeroki;
            for (int k = 0; k < w; ++k) {
                plotno.MoveTo(x + przesuniecie, y);
                plotno.LineTo(x + przesuniecie, y + wysokosc_kresek);
                ++przesuniecie;
            }
        }
        // Positions up to pomin, and the closing "*", get no text.
        if (drukuj_tekst && pomin < i && i < n)
            plotno.TextOut(x + start, y + wysokosc_kresek, QString(c == '`' ? QChar(' ') : QChar(c)));
    }
    if (ramka) {
        const int mx = static_cast<int>(margines_ramki_x * piksele_na_mm_x);
        const int my = static_cast<int>(margines_ramki_y * piksele_na_mm_y);
        const int dol = y + wysokosc_kresek + my + wysokosc_tekstu;
        plotno.Pen()->SetColor(0x000000);
        plotno.MoveTo(x - mx, y - my);
        plotno.LineTo(x + przesuniecie + mx, y - my);
        plotno.LineTo(x + przesuniecie + mx, dol);
        plotno.LineTo(x - mx, dol);
        plotno.LineTo(x - mx, y - my);
    }
}

void TC39Druk::szerokosc(const std::string& tekst, int& mm, int& piksele) const {
    const double ramki = ramka ? 2 * margines_ramki_x * piksele_na_mm_x : 0;
    piksele = static_cast<int>((static_cast<double>(tekst.size()) + 2) * (7 * waski + 3 * szeroki) + ramki);
    mm = static_cast<int>(piksele / piksele_na_mm_x);
}
