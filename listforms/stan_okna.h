// What list and report windows share: their title panel, and their state block in the
// data file and in the viewer's layout file: the window's bounds rectangle (left, top,
// right, bottom as int32), then its grid's "2005" layout block marked with the
// data-format version of the general state.
#pragma once
#include "model/plik_danych.h"

namespace rtl {
class Stream;
}
class TForm;
class TCellEdi;
class TControl;
class TPanel;

// The panel along the window's top, its caption right-aligned in bold maroon.
TPanel* panel_tytulu(TControl* okno, int wysokosc);

namespace stan_okna {
void zapisz(rtl::Stream& s, TForm& okno, TCellEdi& siatka);
// Applies the bounds (kept on the desktop) only when all 16 bytes are there, and the
// layout block only when a whole, sound one follows.
void odczytaj(rtl::Stream& s, TForm& okno, TCellEdi& siatka);
// The block's writer and reader for the data file's table of window blocks.
TObslugaBloku obsluga(TForm& okno, TCellEdi& siatka);
} // namespace stan_okna
