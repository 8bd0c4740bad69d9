/*
 * Writes placeholder texts into sub-cells of a cell description, and places figures inside one
 * grid cell rectangle given by lewo, gora, szer and wys. rysuj_trojkat centres its triangle with
 * pozycja_x and pozycja_y at half-size 7, and draws nothing when no canvas is set.
 */
#include "components/RysunekOczka.h"

#include "components/CellEdi.h"
#include "model/liczba.h"

void wpisz_kropki(TTekstOczka& opis, int i) {
    opis.ustaw_tekst(i, qs(kropki()));
}

void wpisz_pytajniki(TTekstOczka& opis, int i) {
    opis.ustaw_tekst(i, "???");
    opis.ustaw_kolor(0xFFFFFF);
}

int TRysunekOczka::pozycja_x(int just, int h) const {
    if (just == 0) return lewo + h + 1;
    if (just == 2) return lewo + szer - h - 1;
    return lewo + szer / 2;
}

int TRysunekOczka::pozycja_y(int just, int h) const {
    if (just == 0) return gora + h + 1;
    if (just == 2) return gora + wys - h - 1;
    return gora + wys / 2;
}

void TRysunekOczka::rysuj_trojkat(int just, int just_vert, bool wgore, TColor kolor) {
    if (!plotno) return;
    const int cx = pozycja_x(just, 7), cy = pozycja_y(just_vert, 7);
    // Example: with just_vert 0 and gora 0, cy is 0+7+1 = 8; an upward triangle has its base at y
    // 11 and its apex at y 4.
    const int podstawa = wgore ? cy + 3 : cy - 4;
    const int wierzcholek = wgore ? cy - 4 : cy + 3;
    plotno->Brush()->SetColor(kolor);
    plotno->Polygon({{cx - 7, podstawa}, {cx + 7, podstawa}, {cx, wierzcholek}, {cx - 7, podstawa}});
}
