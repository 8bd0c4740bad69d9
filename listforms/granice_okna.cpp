/*
 * Reads a stored rectangle, fits it to the desktop and applies it as position and size; writing
 * stores the window's current bounds rectangle as it stands.
 */
#include "listforms/granice_okna.h"

#include <algorithm>

void odczytaj_granice(rtl::Stream& s, TForm& okno) {
    TGranice g;
    if (!czytaj_granice(s, g)) return;
    const TRect d = Screen()->DesktopRect();
    g = dopasuj_do_pulpitu(g, TGranice{d.Left, d.Top, d.Right, d.Bottom});
    const auto wymiar = [](std::int32_t od, std::int32_t do_) {
        // Right minus left is taken in 64 bits and clamped to 0..2^20, so inverted or huge stored
        // edges give 0 or the cap instead of overflowing.
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{do_} - od, 0, 1 << 20));
    };
    okno.SetBounds(g.lewo, g.gora, wymiar(g.lewo, g.prawo), wymiar(g.gora, g.dol));
}

void zapisz_granice(rtl::Stream& s, const TForm& okno) {
    const TRect r = okno.BoundsRect();
    zapisz_granice(s, TGranice{r.Left, r.Top, r.Right, r.Bottom});
}
