// The catalogue viewer's layout file "Quilo2025.cfg" in the Documents folder: a version byte
// (103), the intro window's "Więcej nie pokazuj ..." tick, then the state blocks of the
// catalogue window, the item card and the depreciation table, each a bounds rectangle
// (left, top, right, bottom as int32) followed by its grid's "2005" layout block.
//
// The file is read whole and checked before anything is applied: every length is checked
// against the bytes left and every count and size against the grid's limits. Reading stops
// at the first element that is cut short or out of range; that element and everything after
// it are not applied, so those windows keep their designed layout.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/uklad_siatki.h"

inline constexpr std::uint8_t wersja_ukladu_katalogu = 103;

// The windows whose state the file keeps, in file order.
enum okna_katalogu : int {
    okno_katalogu = 0, // the catalogue window
    okno_karty,        // the item card
    okno_amortyzacji,  // the depreciation table
};
inline constexpr int liczba_okien_katalogu = 3;

// The largest layout file read: three windows whose grids hold the most columns and rows a
// grid has, with their fonts, fit well within it.
inline constexpr std::uint64_t najwiekszy_plik_ukladu = 4u << 20;

// folder_dokumentow + "Quilo2025.cfg".
std::string nazwa_pliku_ukladu_katalogu(const std::string& folder_dokumentow);

// One window's state as read: the bounds (16 bytes, as the data file keeps them) and the
// grid layout, each only when it was there whole and sound.
struct TStanOknaKatalogu {
    std::optional<std::string> granice;
    std::optional<Celledi::TUklad2005> uklad;
};

struct TUkladKatalogu {
    std::optional<bool> bez_intro; // the intro window's tick
    std::array<TStanOknaKatalogu, liczba_okien_katalogu> okna;
};

enum class WynikUkladuKatalogu {
    ok,         // read (a file that ends early gives what it holds)
    brak,       // no file
    pusty,      // the file holds no version byte
    zla_wersja, // the version byte is outside 60 to 103
    uszkodzony, // the file cannot be read (a special file, too large, unreadable)
};

// The bytes of a whole layout file: the version 103, the tick (0 when none is given), then
// every window's bounds and grid layout, the layout blocks marked with `znacznik` (the
// data-format version of the general state). "" when a window's state is missing: a file
// without it would misplace the windows after it.
std::string zapisz_uklad_katalogu(const TUkladKatalogu& u, std::uint8_t znacznik);

// Reads the bytes of a layout file; u is filled with what they hold.
WynikUkladuKatalogu czytaj_uklad_katalogu(std::string_view bajty, TUkladKatalogu& u);
// Reads the file at the path (UTF-8).
WynikUkladuKatalogu czytaj_plik_ukladu_katalogu(const std::string& plik, TUkladKatalogu& u);
