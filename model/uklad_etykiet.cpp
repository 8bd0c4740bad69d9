/*
 * Implements the label list as runs and the sheet arithmetic built on it. The list keeps one entry
 * per run of equal labels, holding the number one past its last label, so finding a label is a
 * binary search over runs. uloz_etykiety turns millimetre margins into printer pixels, cuts them
 * until each label keeps a pixel, and derives label size and page count; pierwsza, koniec and
 * miejsce then address labels page by page. podglad_strony scales that layout for the preview, and
 * dopasuj_kod fits a Code 39 symbol into one label. Products that could pass the int range are
 * taken in 64 bits.
 */
#include "model/uklad_etykiet.h"

#include <algorithm>
#include <cstdint>

TListaEtykiet::TListaEtykiet(std::initializer_list<TEtykieta> etykiety) {
    for (const TEtykieta& e : etykiety)
        dodaj(e, 1);
}

void TListaEtykiet::dodaj(const TEtykieta& e, std::size_t ile) {
    if (ile == 0) return;
    // Merging with the last run keeps equal neighbours in one run: dodaj(A, 3), dodaj(A, 2),
    // dodaj(B, 1) give runs {A, 5} and {B, 6}.
    if (!serie_.empty() && serie_.back().etykieta == e)
        serie_.back().koniec += ile;
    else
        serie_.push_back({e, size() + ile});
}

const TEtykieta& TListaEtykiet::operator[](std::size_t j) const {
    // The first run whose end lies above j holds label j: with runs {A, 5} and {B, 6}, j = 4 gives
    // A and j = 5 gives B.
    const auto s = std::upper_bound(serie_.begin(), serie_.end(), j,
                                    [](std::size_t n, const Seria& r) { return n < r.koniec; });
    return s->etykieta;
}

namespace {

constexpr double cal_na_mm = 0.0393700787;

// Cuts a pair of opposite margins down to `dostepne` pixels together, each in proportion
// to what the user set, so that the labels between them keep their room.
void przytnij_pare(int& a, int& b, int dostepne) {
    // A page narrower than count + 1 pixels gives a negative room, and both margins then become 0.
    // Past the early return the sum exceeds a room of at least 0, so it is a positive divisor.
    dostepne = std::max(dostepne, 0);
    const std::int64_t suma = std::int64_t{a} + b;
    if (suma <= dostepne) return;
    // Each margin keeps its share: a = 300, b = 100 with 200 available gives a = 150 and b = 50.
    a = static_cast<int>(std::int64_t{a} * dostepne / suma);
    b = dostepne - a;
}

// 200 × a / b without overflow; b > 0.
int skaluj(int a, int b) {
    return static_cast<int>(std::int64_t{200} * a / b);
}

} // namespace

TMiaryKodu miary_kodu(TRozmiarEtykiety rozmiar) {
    switch (rozmiar) {
    case TRozmiarEtykiety::mniejsza:
        return {4, 7};
    case TRozmiarEtykiety::wieksza:
        return {6, 9};
    case TRozmiarEtykiety::normalna:
        break;
    }
    return {5, 8};
}

int mm_na_piksele(int dpi, double mm) {
    const double na_mm = dpi * cal_na_mm;
    return static_cast<int>(na_mm * mm);
}

int TUkladArkusza::pierwsza(int strona) const {
    // With 61 labels and 60 per page, page 2 covers [60, 61); a page past the last gives an empty
    // range at the count.
    return std::min<std::int64_t>(ile_etykiet, std::int64_t{strona - 1} * na_stronie());
}

int TUkladArkusza::koniec(int strona) const {
    return std::min<std::int64_t>(ile_etykiet, std::int64_t{strona} * na_stronie());
}

TMiejsceEtykiety TUkladArkusza::miejsce(int k) const {
    // With 3 columns, k = 4 lies in column 1 of row 1.
    return {margines_lewy + (k % kolumny) * szerokosc_etykiety,
            margines_gorny + (k / kolumny) * wysokosc_etykiety};
}

TUkladArkusza uloz_etykiety(const TUstawieniaArkusza& u, const TStronaDrukarki& s, int ile_etykiet) {
    TUkladArkusza w;
    w.szerokosc_strony = s.szerokosc;
    w.wysokosc_strony = s.wysokosc;
    w.kolumny = std::max(1, u.kolumny);
    w.wiersze = std::max(1, u.wiersze);
    w.ile_etykiet = std::max(0, ile_etykiet);
    w.margines_lewy = mm_na_piksele(s.dpi_x, u.lewy_mm);
    w.margines_prawy = mm_na_piksele(s.dpi_x, u.prawy_mm);
    w.margines_gorny = mm_na_piksele(s.dpi_y, u.gorny_mm);
    w.margines_dolny = mm_na_piksele(s.dpi_y, u.dolny_mm);
    // A label is (page − margins − 1) div count pixels: at least one when the margins
    // leave count + 1 pixels.
    przytnij_pare(w.margines_lewy, w.margines_prawy, s.szerokosc - 1 - w.kolumny);
    przytnij_pare(w.margines_gorny, w.margines_dolny, s.wysokosc - 1 - w.wiersze);
    w.szerokosc_etykiety = std::max(1, (s.szerokosc - w.margines_lewy - w.margines_prawy - 1) / w.kolumny);
    w.wysokosc_etykiety = std::max(1, (s.wysokosc - w.margines_gorny - w.margines_dolny - 1) / w.wiersze);
    w.wciecie = mm_na_piksele(s.dpi_y, 0.25);
    const int na_stronie = w.na_stronie();
    // Rounds up: 61 labels at 60 a page make 2 pages; no labels still make one page.
    w.ile_stron = w.ile_etykiet / na_stronie + (w.ile_etykiet % na_stronie ? 1 : 0);
    if (w.ile_stron == 0) w.ile_stron = 1;
    w.miary = miary_kodu(u.rozmiar);
    return w;
}

std::string opis_stron(int ile_stron, int ile_etykiet) {
    auto slowo = [](int n, const char* jedna, const char* kilka, const char* wiele) {
        // One takes the first word, two to four the second, anything else (0, 5, 22) the third.
        return std::string(n == 1 ? jedna : n >= 2 && n <= 4 ? kilka : wiele);
    };
    return std::to_string(ile_stron) + slowo(ile_stron, " strona, ", " strony, ", " stron, ") +
           std::to_string(ile_etykiet) + slowo(ile_etykiet, " etykieta.", " etykiety.", " etykiet.");
}

int TPodglad::szerokosc_komorki(int kolumny) const {
    return std::max(1, (szerokosc - lewy - prawy - 1) / std::max(1, kolumny));
}

int TPodglad::wysokosc_komorki(int wiersze) const {
    return std::max(1, (wysokosc - gorny - dolny - 1) / std::max(1, wiersze));
}

TPodglad podglad_strony(const TUkladArkusza& u) {
    TPodglad p;
    const int sz = u.szerokosc_strony, wy = u.wysokosc_strony;
    if (sz <= 0 || wy <= 0) return p; // no page to scale: an empty square
    // The shorter side keeps its 200 pixels and the longer grows in proportion: a 4960 × 7016 page
    // gives a 200 × 282 preview.
    if (wy > sz)
        p.wysokosc = skaluj(wy, sz);
    else
        p.szerokosc = skaluj(sz, wy);
    // Each margin is scaled by the preview-to-page ratio of its own axis.
    p.lewy = static_cast<int>(std::int64_t{p.szerokosc} * u.margines_lewy / sz);
    p.prawy = static_cast<int>(std::int64_t{p.szerokosc} * u.margines_prawy / sz);
    p.gorny = static_cast<int>(std::int64_t{p.wysokosc} * u.margines_gorny / wy);
    p.dolny = static_cast<int>(std::int64_t{p.wysokosc} * u.margines_dolny / wy);
    return p;
}

TKodWEtykiecie dopasuj_kod(int w, int h, int wciecie, int podpis_px, int tekst_px, std::size_t dlugosc_kodu,
                           int waski, int kreski) {
    TKodWEtykiecie k;
    // The symbol starts one inset below the caption line, which itself sits one inset down.
    k.y = podpis_px + 2 * wciecie;
    // The bars and the text under them end an inset above the label's bottom edge.
    k.kreski = std::min(kreski, h - k.y - tekst_px - wciecie);
    // Inside the outline (w − 1 pixels): the symbol and ten narrow widths of white each side.
    const std::int64_t znaki = static_cast<std::int64_t>(std::min<std::size_t>(dlugosc_kodu, 1u << 20)) + 2;
    const std::int64_t waskie = znaki * c39_waskie_na_znak + 2 * c39_strefa_ciszy;
    // An 8-character code takes 10 × 16 + 20 = 180 narrow widths; a 361-pixel label allows 360 /
    // 180 = 2 pixels each at most.
    k.waski = static_cast<int>(std::min<std::int64_t>(waski, std::max(0, w - 1) / waskie));
    // With no room for a narrow element or a bar, every field returns at its default, jest false.
    if (k.waski < 1 || k.kreski < 1) return TKodWEtykiecie{};
    k.szerokosc = static_cast<int>(znaki * c39_waskie_na_znak * k.waski);
    // Centred within the w − 1 pixels past the outline: a 320-pixel symbol in a 361-pixel label
    // starts at x = 21.
    k.x = 1 + (w - 1 - k.szerokosc) / 2;
    k.jest = true;
    return k;
}
