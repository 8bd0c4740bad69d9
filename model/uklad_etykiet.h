// Label sheets without the windowing layer: the label list the item grid hands over, the
// layout of a grid of equal labels on a printed page, the page and label count text, the
// 200-pixel preview's measures and the fit of a Code 39 symbol inside one label. All sizes
// are device pixels of the printer (or of the image a page is drawn on).
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// One label: the caption on top and the code drawn as bars below (Windows-1250 texts).
struct TEtykieta {
    std::string podpis;
    std::string kod;
    bool operator==(const TEtykieta&) const = default;
};

// The label list the item grid hands over, label j (from 0) being the j-th. It keeps runs of
// equal labels, so an item's copies take the room of one: its memory grows with the items,
// not with the labels (50,000 items of a thousand copies each are 50,000 runs), and the
// sheets make each label as they print it. Equal neighbours always share one run, so two
// lists with the same labels compare equal.
class TListaEtykiet {
  public:
    TListaEtykiet() = default;
    TListaEtykiet(std::initializer_list<TEtykieta> etykiety);
    // Appends `ile` copies of a label.
    void dodaj(const TEtykieta& e, std::size_t ile);
    void push_back(const TEtykieta& e) { dodaj(e, 1); }

    std::size_t size() const { return serie_.empty() ? 0 : serie_.back().koniec; }
    bool empty() const { return serie_.empty(); }
    std::size_t liczba_serii() const { return serie_.size(); }
    // Label j, for j below size().
    const TEtykieta& operator[](std::size_t j) const;
    const TEtykieta& back() const { return serie_.back().etykieta; }
    bool operator==(const TListaEtykiet&) const = default;

  private:
    struct Seria {
        TEtykieta etykieta;
        std::size_t koniec; // one past the run's last label number
        bool operator==(const Seria&) const = default;
    };
    std::vector<Seria> serie_;
};

// The three label sizes of the sheet window, in its order.
enum class TRozmiarEtykiety { mniejsza, normalna, wieksza };

// The width of one symbol character and the bar height of a label size, in millimetres.
struct TMiaryKodu {
    int znak_mm;
    int kreska_mm;
};
TMiaryKodu miary_kodu(TRozmiarEtykiety rozmiar);

// trunc(dpi × 0.0393700787 × mm): millimetres to device pixels at a resolution.
int mm_na_piksele(int dpi, double mm);

// What the user sets in the sheet window.
struct TUstawieniaArkusza {
    int lewy_mm = 0, prawy_mm = 0, gorny_mm = 0, dolny_mm = 0; // 0 .. 200 each
    int kolumny = 3;                                           // labels across a page, 1 .. 50
    int wiersze = 20;                                          // labels down a page, 1 .. 50
    TRozmiarEtykiety rozmiar = TRozmiarEtykiety::normalna;
};

// The page a printer gives: its printable size in pixels and its resolution.
struct TStronaDrukarki {
    int szerokosc = 0, wysokosc = 0;
    int dpi_x = 0, dpi_y = 0;
};

// The place of a label on its page: its outline runs from (x, y) to (x + w, y + h).
struct TMiejsceEtykiety {
    int x = 0, y = 0;
    bool operator==(const TMiejsceEtykiety&) const = default;
};

struct TUkladArkusza {
    int szerokosc_strony = 0, wysokosc_strony = 0;
    // The margins in pixels, cut where they would leave a label no room.
    int margines_lewy = 0, margines_prawy = 0, margines_gorny = 0, margines_dolny = 0;
    int kolumny = 1, wiersze = 1;
    int ile_etykiet = 0;
    int ile_stron = 1; // at least 1
    // Label width and height (at least 1 pixel each) and the inset of 0.25 mm.
    int szerokosc_etykiety = 1, wysokosc_etykiety = 1;
    int wciecie = 0;
    TMiaryKodu miary{5, 8};

    int na_stronie() const { return kolumny * wiersze; }
    // Labels of page s (from 1): numbers [pierwsza(s), koniec(s)).
    int pierwsza(int strona) const;
    int koniec(int strona) const;
    // The k-th label of a page (k from 0), placed row by row from the top left.
    TMiejsceEtykiety miejsce(int k) const;
};

// The layout of `ile_etykiet` labels. A page of no size (no printer could tell one) gives
// labels of 1 pixel and divides by nothing; margins that leave less than one pixel per label
// across or down shrink in proportion until every label keeps at least one pixel.
TUkladArkusza uloz_etykiety(const TUstawieniaArkusza& u, const TStronaDrukarki& s, int ile_etykiet);

// "2 strony, 61 etykiet." and the like: the counts with their Polish words.
std::string opis_stron(int ile_stron, int ile_etykiet);

// The page preview: 200 pixels along the page's longer side, the margins scaled alike.
struct TPodglad {
    int szerokosc = 200, wysokosc = 200;
    int lewy = 0, prawy = 0, gorny = 0, dolny = 0;
    // One label place in the preview (at least 1 pixel each way).
    int szerokosc_komorki(int kolumny) const;
    int wysokosc_komorki(int wiersze) const;
};
TPodglad podglad_strony(const TUkladArkusza& u);

// Where a code goes in a label of width w and height h whose caption line is `podpis_px`
// high: below the caption, centred, with a quiet zone of ten narrow widths each side inside
// the outline. The narrow width shrinks from `waski` until the symbol and its quiet zones
// fit, the bars shorten from `kreski` until they and the `tekst_px` high text under them fit;
// with less than one pixel for a narrow element or for the bars there is no code.
struct TKodWEtykiecie {
    bool jest = false;
    int waski = 0;    // narrow element, pixels
    int kreski = 0;   // bar height, pixels
    int x = 0, y = 0; // top left of the symbol, relative to the label's (x, y)
    int szerokosc = 0;
};
TKodWEtykiecie dopasuj_kod(int w, int h, int wciecie, int podpis_px, int tekst_px, std::size_t dlugosc_kodu,
                           int waski, int kreski);

// Narrow widths a symbol of a code takes ("*" + code + "*", 16 each) and its quiet zones.
inline constexpr int c39_waskie_na_znak = 16;
inline constexpr int c39_strefa_ciszy = 10;
