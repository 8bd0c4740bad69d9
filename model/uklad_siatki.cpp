#include "model/uklad_siatki.h"

#include "platform/rtl/strumien.h"

namespace Celledi {

bool zapisz_font(rtl::Stream& s, const TOpisFontu& f) {
    return s.writeU32(static_cast<std::uint32_t>(f.nazwa.size())) && s.writeBytes(f.nazwa) &&
           s.writeI32(f.rozmiar) && s.writeU8(f.pogrubiona) && s.writeU8(f.kursywa) &&
           s.writeU8(f.podkreslona) && s.writeU8(f.przekreslona) && s.writeU32(f.kolor) &&
           s.writeU8(f.zestaw);
}

bool zapisz_uklad2005(rtl::Stream& s, std::uint8_t znacznik, const TUklad2005& u) {
    bool ok = s.writeU8(znacznik) && zapisz_font(s, u.font) && zapisz_font(s, u.font_info) &&
              zapisz_font(s, u.font_kursor) && s.writeI32(u.just) && s.writeI32(u.just_vert) &&
              s.writeI32(rozmiar_oczka(u.szer_io)) && s.writeI32(rozmiar_oczka(u.wys_io)) &&
              s.writeU8(u.hor_grad) && s.writeI32(u.kolor_zmiana) && s.writeU32(u.info_kolor) &&
              s.writeU32(u.kursor_kolor) && s.writeU32(u.oczko_kolor) && s.writeU32(u.ruch_kolor) &&
              s.writeU32(u.drag_kolor) && s.writeU8(u.turbo) && s.writeI32(u.fixed_cols) &&
              s.writeI32(u.fixed_rows);
    ok = ok && s.writeI32(static_cast<std::int32_t>(u.szerokosci.size()));
    for (std::int32_t w : u.szerokosci)
        ok = ok && s.writeI32(rozmiar_oczka(w));
    ok = ok && s.writeI32(static_cast<std::int32_t>(u.wysokosci.size()));
    for (std::int32_t h : u.wysokosci)
        ok = ok && s.writeI32(rozmiar_oczka(h));
    return ok;
}

namespace {

// The block's elements in its order, each as the file holds it; a name or a count is
// checked only against the bytes left, so nothing is allocated beyond the stream.
bool czytaj_font(rtl::Stream& s, TOpisFontu& f) {
    std::uint32_t n = 0;
    std::uint8_t b[4] = {};
    if (!s.readU32(n) || !s.readBytes(f.nazwa, n) || !s.readI32(f.rozmiar) || !s.readExact(b, 4) ||
        !s.readU32(f.kolor) || !s.readU8(f.zestaw))
        return false;
    f.pogrubiona = b[0] != 0;
    f.kursywa = b[1] != 0;
    f.podkreslona = b[2] != 0;
    f.przekreslona = b[3] != 0;
    return true;
}

// The count of a list of sizes, four bytes each, that the bytes left can hold.
bool czytaj_liczbe_rozmiarow(rtl::Stream& s, std::int32_t& n) {
    return s.readI32(n) && n >= 0 && s.left() >= std::uint64_t(n) * 4;
}

bool czytaj_rozmiary(rtl::Stream& s, std::vector<std::int32_t>& v) {
    std::int32_t n = 0;
    if (!czytaj_liczbe_rozmiarow(s, n)) return false;
    v.resize(std::size_t(n));
    for (auto& w : v)
        if (!s.readI32(w)) return false;
    return true;
}

// A count of sizes and the sizes, passed over where they lie.
bool przeskocz_rozmiary(rtl::Stream& s) {
    std::int32_t n = 0;
    return czytaj_liczbe_rozmiarow(s, n) && s.seek(s.position() + std::uint64_t(n) * 4);
}

// The block's elements before the column widths and row heights.
bool czytaj_bez_rozmiarow(rtl::Stream& s, TUklad2005& u) {
    std::uint8_t grad = 0, turbo = 0;
    const bool ok = czytaj_font(s, u.font) && czytaj_font(s, u.font_info) && czytaj_font(s, u.font_kursor) &&
                    s.readI32(u.just) && s.readI32(u.just_vert) && s.readI32(u.szer_io) &&
                    s.readI32(u.wys_io) && s.readU8(grad) && s.readI32(u.kolor_zmiana) &&
                    s.readU32(u.info_kolor) && s.readU32(u.kursor_kolor) && s.readU32(u.oczko_kolor) &&
                    s.readU32(u.ruch_kolor) && s.readU32(u.drag_kolor) && s.readU8(turbo) &&
                    s.readI32(u.fixed_cols) && s.readI32(u.fixed_rows);
    u.hor_grad = grad != 0;
    u.turbo = turbo != 0;
    return ok;
}

bool czytaj_uklad(rtl::Stream& s, TUklad2005& u) {
    return czytaj_bez_rozmiarow(s, u) && czytaj_rozmiary(s, u.szerokosci) && czytaj_rozmiary(s, u.wysokosci);
}

// The limits a grid accepts.
bool font_w_granicach(const TOpisFontu& f) {
    // A negative size counts the cell height rather than the character height.
    return f.nazwa.size() <= max_nazwa_fontu && f.rozmiar != 0 && f.rozmiar >= -max_punkty &&
           f.rozmiar <= max_punkty;
}

// No size may be negative; a merely large one (a grid widened before sizes were limited)
// is brought down to the limit rather than costing the block its fonts and colours.
bool rozmiary_w_granicach(std::vector<std::int32_t>& v) {
    if (v.size() < 2 || v.size() > std::size_t(max_oczek)) return false;
    for (std::int32_t& w : v) {
        if (w < 0) return false;
        w = rozmiar_oczka(w);
    }
    return true;
}

bool uklad_w_granicach(TUklad2005& u) {
    // The default sizes become real sizes when the window later grows the grid.
    const bool domyslne = u.szer_io >= 0 && u.wys_io >= 0;
    u.szer_io = rozmiar_oczka(u.szer_io);
    u.wys_io = rozmiar_oczka(u.wys_io);
    // The header column and row always stay fixed; at least one column and row scrolls.
    const bool stale = u.fixed_cols >= 1 && u.fixed_cols < std::int32_t(u.szerokosci.size()) &&
                       u.fixed_rows >= 1 && u.fixed_rows < std::int32_t(u.wysokosci.size());
    return font_w_granicach(u.font) && font_w_granicach(u.font_info) && font_w_granicach(u.font_kursor) &&
           rozmiary_w_granicach(u.szerokosci) && rozmiary_w_granicach(u.wysokosci) && domyslne && stale;
}

} // namespace

bool odczytaj_font(rtl::Stream& s, TOpisFontu& f) {
    TOpisFontu r;
    if (!czytaj_font(s, r) || !font_w_granicach(r)) return false;
    f = std::move(r);
    return true;
}

TWynikUkladu odczytaj_uklad2005(rtl::Stream& s, TUklad2005& wynik) {
    const std::uint64_t start = s.position();
    std::uint8_t znacznik = 0;
    if (!s.readU8(znacznik)) return TWynikUkladu::brak;
    TUklad2005 u;
    if (!czytaj_uklad(s, u) || !uklad_w_granicach(u)) {
        s.seek(start);
        return TWynikUkladu::zly;
    }
    wynik = std::move(u);
    return TWynikUkladu::dobry;
}

bool przeskocz_uklad2005(rtl::Stream& s) {
    std::uint8_t znacznik = 0;
    TUklad2005 u;
    // The sizes, four bytes each and as many as the bytes left allow, are not read: a block
    // of millions of them is passed over at the cost of its bytes.
    return s.readU8(znacznik) && czytaj_bez_rozmiarow(s, u) && przeskocz_rozmiary(s) && przeskocz_rozmiary(s);
}

} // namespace Celledi
