// A window's bounds rectangle in the data file and the layout file: read back onto the
// desktop, and written as the window stands.
#pragma once
#include "model/strumienie.h"
#include "platform/ui/forms.h"

// Reads 16 bytes; when fewer arrive the window stays as it is. A left or top edge off the
// desktop (or within 10 pixels of its far edge) becomes 0, keeping the size.
void odczytaj_granice(rtl::Stream& s, TForm& okno);
void zapisz_granice(rtl::Stream& s, const TForm& okno);
