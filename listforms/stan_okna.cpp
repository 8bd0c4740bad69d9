/*
 * Builds the title panel and writes or reads a window's state block: bounds first, then the grid's
 * layout. A reader must take them in that same order. obsluga packs both directions into one block
 * handler.
 */
#include "listforms/stan_okna.h"

#include "components/CellEdi.h"
#include "listforms/granice_okna.h"
#include "model/aplikacja.h"
#include "model/ogolne.h"

TPanel* panel_tytulu(TControl* okno, int wysokosc) {
    auto* p = new TPanel(okno);
    p->SetAlign(alTop);
    p->SetHeight(wysokosc);
    p->SetAlignment(taRightJustify);
    TFont f = *p->Font();
    f.SetName("MS Sans Serif");
    f.SetPixelHeight(13);
    f.SetStyle(fsBold);
    f.SetColor(clMaroon);
    p->SetFont(f);
    return p;
}

namespace stan_okna {

void zapisz(rtl::Stream& s, TForm& okno, TCellEdi& siatka) {
    zapisz_granice(s, okno);
    const TOgolne* o = aplikacja().ogolne;
    // Without a general state, the layout is marked with the version 103.
    siatka.zapisz2005(s, static_cast<std::uint8_t>(o ? o->wersja : 103));
}

void odczytaj(rtl::Stream& s, TForm& okno, TCellEdi& siatka) {
    odczytaj_granice(s, okno);
    siatka.odczytaj2005(s);
}

TObslugaBloku obsluga(TForm& okno, TCellEdi& siatka) {
    // The lambdas hold references, so the window and the grid must outlive the returned handler.
    return TObslugaBloku{[&okno, &siatka](rtl::Stream& s) { zapisz(s, okno, siatka); },
                         [&okno, &siatka](rtl::Stream& s) { odczytaj(s, okno, siatka); }};
}

} // namespace stan_okna
