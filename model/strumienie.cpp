/*
 * Thin wrappers over rtl file and trim calls, plus the reading, writing and on-screen placement of
 * window rectangles.
 */
#include "model/strumienie.h"

#include "platform/rtl/pliki.h"
#include "platform/rtl/tekst.h"

#include <algorithm>
#include <limits>

namespace {

std::int32_t nasycony(std::int64_t v) {
    // For example, lewo -2147483648 with prawo 2147483647 gives a width of 4294967295, which is
    // held at 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

bool czytaj_plik(const std::string& nazwa, std::string& tekst) {
    return rtl::readFile(nazwa, tekst);
}

bool zapisz_plik(const std::string& tekst, const std::string& nazwa) {
    return rtl::writeFileAtomic(nazwa, tekst);
}

void przytnij(std::string& tekst) {
    tekst = rtl::trim(tekst);
}

bool czytaj_granice(rtl::Stream& s, TGranice& g) {
    TGranice n;
    // The fields go into n, and g is assigned only after all four reads succeed.
    if (!s.readI32(n.lewo) || !s.readI32(n.gora) || !s.readI32(n.prawo) || !s.readI32(n.dol)) return false;
    g = n;
    return true;
}

bool zapisz_granice(rtl::Stream& s, const TGranice& g) {
    return s.writeI32(g.lewo) && s.writeI32(g.gora) && s.writeI32(g.prawo) && s.writeI32(g.dol);
}

TGranice dopasuj_do_pulpitu(const TGranice& g, const TGranice& pulpit) {
    TGranice w = g;
    // 64-bit arithmetic: a hostile rectangle must not overflow.
    if (g.lewo < pulpit.lewo || std::int64_t{g.lewo} > std::int64_t{pulpit.prawo} - 10) {
        w.lewo = 0;
        w.prawo = nasycony(std::int64_t{g.prawo} - g.lewo);
    }
    if (g.gora < pulpit.gora || std::int64_t{g.gora} > std::int64_t{pulpit.dol} - 10) {
        w.gora = 0;
        w.dol = nasycony(std::int64_t{g.dol} - g.gora);
    }
    return w;
}
