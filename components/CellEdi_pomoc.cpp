/*
 * Helpers for the grid: spreadsheet-style column labels, turning a rectangle of cell texts into
 * tab- and CR LF-separated clipboard text, parsing such text back cell by cell, and writing and
 * reading the "2005" layout block of fonts, colours and sizes. Excel style adds quoting on export
 * and undoes it on parsing. Reading a layout block fills a local copy and hands it over only when
 * every field passes its checks; otherwise the stream is rewound.
 */
#include "components/CellEdi_pomoc.h"

#include "platform/rtl/strumien.h"

namespace Celledi {

std::string etykieta_kolumny(int x) {
    if (x < 0) return {};
    // Single letters get a leading space, so x = 2 gives " C".
    if (x < 26) return std::string(" ") + char('A' + x);
    // Letters as spreadsheets count them: A..Z, AA..ZZ, AAA..; x = 26 is "AA".
    std::string s;
    // Each pass takes one letter as bijective base 26. For x = 27: n = 28, then 27 gives 'B' and n
    // = 1, then 0 gives 'A', so the label is "AB".
    long n = x + 1L;
    while (n > 0) {
        --n;
        s.insert(s.begin(), char('A' + n % 26));
        n /= 26;
    }
    return s;
}

namespace {

// CR LF and lone CR become LF.
std::string bez_cr(const std::string& t) {
    std::string r;
    r.reserve(t.size());
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (t[k] == '\r') {
            r += '\n';
            // The LF of a CR LF pair is skipped so the pair yields a single LF.
            if (k + 1 < t.size() && t[k + 1] == '\n') ++k;
        } else {
            r += t[k];
        }
    }
    return r;
}

} // namespace

std::string oczka_tekst(int x1, int y1, int x2, int y2, bool excel,
                        const std::function<std::string(int, int)>& tekst_oczka) {
    std::string wynik;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            // A missing callback gives empty cells. Line breaks are reduced to LF so the quoting
            // check sees one form.
            std::string t = tekst_oczka ? bez_cr(tekst_oczka(x, y)) : std::string();
            // In Excel style, a cell holding a line break or quote is wrapped in quotes with inner
            // quotes doubled: a"b becomes "a""b".
            if (excel && t.find_first_of("\n\"") != std::string::npos) {
                wynik += '"';
                for (char c : t) {
                    if (c == '"') wynik += '"';
                    wynik += c;
                }
                wynik += '"';
            } else {
                wynik += t;
            }
            wynik += '\t';
        }
        // This drops the separator after the row's last cell, so cells "1" and "2" give
        // "1\t2\r\n". The emptiness check protects back() when the first row has no cells.
        if (!wynik.empty() && wynik.back() == '\t') wynik.pop_back();
        wynik += "\r\n";
    }
    return wynik;
}

void rozbierz_schowek(std::string_view tekst, bool excel,
                      const std::function<void(int, int, std::string&)>& dostarcz) {
    // Text beyond max_schowek bytes is ignored.
    if (tekst.size() > max_schowek) tekst = tekst.substr(0, max_schowek);
    int i = 0, j = 0;
    std::string oczko;
    bool cudzyslow = false;
    bool zaczete = false; // something of the current cell was read since the last delivery
    auto oddaj = [&] {
        dostarcz(i, j, oczko);
        oczko.clear();
        zaczete = false;
    };
    for (std::size_t k = 0; k < tekst.size(); ++k) {
        char c = tekst[k];
        switch (c) {
        case '\t':
            // A tab right before CR is a trailing separator, so "a\t\r\n" delivers one cell rather
            // than an extra empty one.
            if (k + 1 < tekst.size() && tekst[k + 1] == '\r') break;
            oddaj();
            ++i;
            break;
        case '\n':
            // Inside quotes a newline stays in the cell, stored as CR LF.
            if (cudzyslow) {
                oczko += "\r\n";
                zaczete = true;
                break;
            }
            oddaj();
            i = 0;
            ++j;
            break;
        case '\r':
            // A bare CR is dropped everywhere; quoted line breaks are rebuilt as CR LF above.
            break;
        case '"':
            // A quote counts as content even when it is dropped, so a cell written as "" is still
            // delivered, empty.
            zaczete = true;
            if (!excel) break;
            // A doubled quote inside quotes stands for one literal quote.
            if (cudzyslow && k + 1 < tekst.size() && tekst[k + 1] == '"') {
                oczko += '"';
                ++k;
            } else {
                cudzyslow = !cudzyslow;
            }
            break;
        default:
            oczko += c;
            zaczete = true;
            break;
        }
    }
    // The last cell is delivered only if something was read, so a trailing newline adds no empty
    // cell and empty text delivers nothing.
    if (zaczete) oddaj();
}

// ---- the "2005" layout block ----

bool zapisz_font(rtl::Stream& s, const TOpisFontu& f) {
    return s.writeU32(static_cast<std::uint32_t>(f.nazwa.size())) && s.writeBytes(f.nazwa) &&
           s.writeI32(f.rozmiar) && s.writeU8(f.pogrubiona) && s.writeU8(f.kursywa) &&
           s.writeU8(f.podkreslona) && s.writeU8(f.przekreslona) && s.writeU32(f.kolor) &&
           s.writeU8(f.zestaw);
}

// Fields are read into a local copy, so f is left unchanged when reading fails.
bool odczytaj_font(rtl::Stream& s, TOpisFontu& f) {
    std::uint32_t n = 0;
    // The name length is checked before any name bytes are read.
    if (!s.readU32(n) || n > max_nazwa_fontu) return false;
    TOpisFontu r;
    std::uint8_t b[4] = {};
    if (!s.readBytes(r.nazwa, n) || !s.readI32(r.rozmiar) || !s.readExact(b, 4) || !s.readU32(r.kolor) ||
        !s.readU8(r.zestaw))
        return false;
    // A negative size counts the cell height rather than the character height.
    if (r.rozmiar == 0 || r.rozmiar < -max_punkty || r.rozmiar > max_punkty) return false;
    r.pogrubiona = b[0] != 0;
    r.kursywa = b[1] != 0;
    r.podkreslona = b[2] != 0;
    r.przekreslona = b[3] != 0;
    f = std::move(r);
    return true;
}

// Fields are written in the order odczytaj_uklad2005 reads them. Because of short-circuiting,
// nothing more is written after the first failed write.
bool zapisz_uklad2005(rtl::Stream& s, std::uint8_t znacznik, const TUklad2005& u) {
    bool ok = s.writeU8(znacznik) && zapisz_font(s, u.font) && zapisz_font(s, u.font_info) &&
              zapisz_font(s, u.font_kursor) && s.writeI32(u.just) && s.writeI32(u.just_vert) &&
              s.writeI32(rozmiar_oczka(u.szer_io)) && s.writeI32(rozmiar_oczka(u.wys_io)) &&
              s.writeU8(u.hor_grad) && s.writeI32(u.kolor_zmiana) && s.writeU32(u.info_kolor) &&
              s.writeU32(u.kursor_kolor) && s.writeU32(u.oczko_kolor) && s.writeU32(u.ruch_kolor) &&
              s.writeU32(u.drag_kolor) && s.writeU8(u.turbo) && s.writeI32(u.fixed_cols) &&
              s.writeI32(u.fixed_rows);
    // Each size list is preceded by its count.
    ok = ok && s.writeI32(static_cast<std::int32_t>(u.szerokosci.size()));
    for (std::int32_t w : u.szerokosci)
        ok = ok && s.writeI32(rozmiar_oczka(w));
    ok = ok && s.writeI32(static_cast<std::int32_t>(u.wysokosci.size()));
    for (std::int32_t h : u.wysokosci)
        ok = ok && s.writeI32(rozmiar_oczka(h));
    return ok;
}

namespace {

// A count of grid columns or rows and that many sizes: none negative, a large one
// brought down to the limit.
bool czytaj_rozmiary(rtl::Stream& s, std::vector<std::int32_t>& v) {
    std::int32_t n = 0;
    // There must be at least two entries: the header plus one more.
    if (!s.readI32(n) || n < 2 || n > max_oczek) return false;
    // The stream must hold four bytes per entry before the vector is resized, so a huge count
    // cannot allocate first.
    if (s.left() < std::uint64_t(n) * 4) return false;
    v.resize(std::size_t(n));
    for (auto& w : v) {
        if (!s.readI32(w) || w < 0) return false;
        w = rozmiar_oczka(w);
    }
    return true;
}

} // namespace

TWynikUkladu odczytaj_uklad2005(rtl::Stream& s, TUklad2005& wynik) {
    // The position before the marker is kept for rewinding on a bad block.
    const std::uint64_t start = s.position();
    std::uint8_t znacznik = 0;
    // An exhausted stream reports brak and consumes nothing.
    if (!s.readU8(znacznik)) return TWynikUkladu::brak;
    TUklad2005 u;
    std::uint8_t grad = 0, turbo = 0;
    bool ok = odczytaj_font(s, u.font) && odczytaj_font(s, u.font_info) && odczytaj_font(s, u.font_kursor) &&
              s.readI32(u.just) && s.readI32(u.just_vert) && s.readI32(u.szer_io) && s.readI32(u.wys_io) &&
              s.readU8(grad) && s.readI32(u.kolor_zmiana) && s.readU32(u.info_kolor) &&
              s.readU32(u.kursor_kolor) && s.readU32(u.oczko_kolor) && s.readU32(u.ruch_kolor) &&
              s.readU32(u.drag_kolor) && s.readU8(turbo) && s.readI32(u.fixed_cols) &&
              s.readI32(u.fixed_rows) && czytaj_rozmiary(s, u.szerokosci) && czytaj_rozmiary(s, u.wysokosci);
    // The default sizes become real sizes when the window later grows the grid.
    ok = ok && u.szer_io >= 0 && u.wys_io >= 0;
    u.szer_io = rozmiar_oczka(u.szer_io);
    u.wys_io = rozmiar_oczka(u.wys_io);
    // The header column and row always stay fixed; at least one column and row scrolls.
    ok = ok && u.fixed_cols >= 1 && u.fixed_cols < std::int32_t(u.szerokosci.size()) && u.fixed_rows >= 1 &&
         u.fixed_rows < std::int32_t(u.wysokosci.size());
    // A bad block rewinds the stream to its start and leaves wynik untouched.
    if (!ok) {
        s.seek(start);
        return TWynikUkladu::zly;
    }
    u.hor_grad = grad != 0;
    u.turbo = turbo != 0;
    wynik = std::move(u);
    return TWynikUkladu::dobry;
}

} // namespace Celledi
