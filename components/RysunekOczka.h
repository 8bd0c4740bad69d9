// Drawing aids of the list windows: the placeholders written into a cell description when
// a cell has no data of its own, and the triangle that marks the sort column's header.
#pragma once
#include "platform/ui/graphics.h"

#include <cstdint>

class TTekstOczka;

// Sub-cell i reads "....." (a cell outside the data).
void wpisz_kropki(TTekstOczka& opis, int i);
// Sub-cell i reads "???" (a value that cannot be shown) and the cell's background is white.
void wpisz_pytajniki(TTekstOczka& opis, int i);

// Drawing in one grid cell; the canvas is not owned.
class TRysunekOczka {
  public:
    TCanvas* plotno = nullptr;
    std::int32_t lewo = 0, gora = 0, szer = 0, wys = 0;

    // Centre of a figure of half-size h: alignment 0 near the left (top) edge, 2 near the
    // right (bottom) edge, any other in the middle.
    int pozycja_x(int just, int h) const;
    int pozycja_y(int just, int h) const;
    // A filled triangle 15 pixels wide and 8 high, pointing up when `wgore`, in the brush
    // colour `kolor`, outlined with the canvas's current pen.
    void rysuj_trojkat(int just, int just_vert, bool wgore, TColor kolor);
};
