/*
 * Converts between a block of grid cells and tab-separated clipboard text. oczka_tekst asks a
 * callback for each cell, row by row, and joins the results. rozbierz_schowek walks the text one
 * character at a time, keeping column i, row j and a quote flag, and hands each finished cell to a
 * callback.
 */
#include "model/CellEdi_pomoc.h"

namespace Celledi {

std::string etykieta_kolumny(int x) {
    if (x < 0) return {};
    // Single letters carry a leading space; the longer labels do not.
    if (x < 26) return std::string(" ") + char('A' + x);
    // Letters as spreadsheets count them: A..Z, AA..ZZ, AAA..; x = 26 is "AA".
    std::string s;
    // Example: x = 27 gives n = 28. The first pass takes 27 % 26 = 1 ('B') and leaves n = 1; the
    // second takes 0 ('A'). The result is "AB".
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
            // Without a callback every cell is empty, but the cells are still separated by TABs.
            std::string t = tekst_oczka ? bez_cr(tekst_oczka(x, y)) : std::string();
            if (excel && t.find_first_of("\n\"\t") != std::string::npos) {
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
        // Drops the separator after the row's last cell; a row range with no columns adds only CR
        // LF.
        if (!wynik.empty() && wynik.back() == '\t') wynik.pop_back();
        wynik += "\r\n";
    }
    return wynik;
}

void rozbierz_schowek(std::string_view tekst, bool excel,
                      const std::function<void(int, int, std::string&)>& dostarcz) {
    // Text beyond max_schowek bytes is cut off before splitting, so the last cell may end in
    // mid-text.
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
            // Inside quotes a TAB belongs to the cell's text.
            if (cudzyslow) {
                oczko += c;
                zaczete = true;
                break;
            }
            // For "a\t\r\n" this TAB is skipped, the CR is dropped, and the LF delivers "a" as the
            // row's only cell.
            if (k + 1 < tekst.size() && tekst[k + 1] == '\r') break;
            oddaj();
            ++i;
            break;
        case '\n':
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
            break;
        case '"':
            // A quote counts as content even when it is dropped, so text of just "" still delivers
            // one empty cell.
            zaczete = true;
            if (!excel) break;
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
    // Text ending in a line end adds no extra empty cell, because delivery has already cleared
    // zaczete.
    if (zaczete) oddaj();
}

} // namespace Celledi
