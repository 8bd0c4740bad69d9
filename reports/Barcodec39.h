// Code 39 symbols drawn on a canvas (the label sheets draw them on the printer's page),
// in sizes given in millimetres, optionally with the characters under the bars and a frame.
// The pattern table and the scanner capture are in Barcodec39_logika.h.
#pragma once
#include "model/Barcodec39_logika.h"

#include <cstdint>
#include <string>

class TCanvas;

class TC39Druk {
  public:
    // szer_znaku_mm: width of one symbol character; wys_kresek_mm: bar height.
    // pomin: positions (1 = the opening "*") up to and including this one get no text.
    TC39Druk(TCanvas& plotno, int szer_znaku_mm, int wys_kresek_mm, bool drukuj_tekst, int pomin, bool ramka);

    // Draws "*" + tekst + "*" with its top left corner at pixel (x, y). Leaves the pen
    // colour as the last element set it (white), or black after a frame.
    void rysuj(const std::string& tekst, int x, int y);
    // The width that rysuj takes for tekst, in millimetres and in pixels.
    void szerokosc(const std::string& tekst, int& mm, int& piksele) const;

    std::string wzorce[c39_sloty];
    TCanvas& plotno;
    bool drukuj_tekst;
    bool ramka;
    std::int32_t pomin;
    double piksele_na_mm_x;
    double piksele_na_mm_y;
    std::int32_t waski;
    std::int32_t szeroki;
    std::int32_t margines_ramki_x = 5;
    std::int32_t margines_ramki_y = 1;
    std::int32_t wysokosc_kresek;
    std::int32_t wysokosc_tekstu;
    std::int32_t szerokosc_znaku;
};
