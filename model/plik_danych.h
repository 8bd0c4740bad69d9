// The register data file (".inw", also the catalogue file "Inwentarz.kat"): a version byte,
// the items, the eleven dictionaries, the options and the state blocks of the windows.
// Reading goes into fresh objects that replace the register in memory only when the whole
// read succeeded; every count and length is checked against the bytes left first.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/asundo.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "model/slowniki.h"
#include "platform/rtl/strumien.h"

struct Aplikacja;

inline constexpr std::uint8_t wersja_zapisu = 103;
inline constexpr int najstarsza_wersja = 60;

// The largest data file read. The format keeps every length and count in 32 bits and its
// lengths signed, and the program it comes from addressed its files with 32-bit positions:
// no register it can hold reaches 2 GiB. A larger file (a huge or sparse file, a wrong file)
// fails as an unreadable one before anything is allocated for it.
inline constexpr std::uint64_t najwiekszy_plik_danych = 0x7FFFFFFF;

// Whether a version byte (taken as a signed byte) can be read: 60 to 103.
bool wersja_obslugiwana(std::uint8_t bajt);

// The state blocks of the windows, in file order after the options.
enum bloki_okien : int {
    blok_glowne = 0,     // main window: bounds
    blok_pozycje,        // item grid: bounds, grid layout
    blok_amortyzacja,    // depreciation table: bounds, grid layout
    blok_ewidencja,      // registers: bounds, grid layout
    blok_slowniki,       // dictionary editor: bounds, grid layout
    blok_wybor,          // choice dialog: bounds, two grid layouts
    blok_filtr,          // filter dialog: bounds
    blok_karta,          // item card: bounds, grid layout
    blok_inwentaryzacja, // stocktaking (from version 93): bounds, grid layout
};
inline constexpr int liczba_blokow_okien = 9;

// How many grid layout blocks follow the bounds rectangle in a window's state block.
int liczba_ukladow_bloku(int blok);

// A window that keeps its state in the data file takes its block over with these two.
struct TObslugaBloku {
    std::function<void(rtl::Stream&)> zapisz;   // writes the window's block
    std::function<void(rtl::Stream&)> odczytaj; // applies a whole block read from a file
};

// The window state blocks of the register. A block that no window has taken over is kept
// as its bytes were read and written back unchanged, so no save loses a layout.
class TStanyOkien {
  public:
    std::array<std::string, liczba_blokow_okien> surowe; // "" = none known yet
    std::array<TObslugaBloku, liczba_blokow_okien> obsluga;

    void przejmij(int blok, TObslugaBloku o);
    void zwolnij(int blok);
    // The bytes of a block as they would be written now ("" when none is known).
    std::string blok(int numer) const;
};

// A register read from a file, before it replaces the one in memory.
struct TRejestr {
    std::int8_t wersja = 103;
    TPozycje pozycje;
    std::array<TStrItemy, liczba_slownikow> slowniki;
    std::optional<TOpcje> opcje;                                       // full read only
    std::array<std::optional<std::string>, liczba_blokow_okien> bloki; // blocks found in the file
};

enum class WynikOdczytu { ok, zla_wersja, uszkodzony };

// How many bytes a read takes from its file at a time: enough that reading costs few calls,
// little enough that the file is never held whole. Tests lower it to make a read cross from
// one piece to the next inside every kind of element. Returns the size it replaces.
inline constexpr std::size_t domyslny_kawalek_odczytu = std::size_t{256} << 10;
std::size_t ustaw_kawalek_odczytu(std::size_t bajty);

// Reads a whole data file from the stream into r, piece by piece: the version byte and the
// item count are judged against the bytes the stream holds before the rest is read, and the
// stream's bytes are never held whole. In a full read r.opcje must hold the options in memory
// (the settings that older versions lack keep their values). Import mode reads the items and
// the dictionaries only. The stream is left after the bytes read (where it was on a failure).
WynikOdczytu czytaj_rejestr(rtl::Stream& s, bool import, TRejestr& r);
// The same from the file's bytes in memory.
WynikOdczytu czytaj_rejestr(std::string_view bajty, bool import, TRejestr& r);

// The bytes of a complete version-103 data file of the register in memory, written into one
// buffer of the file's size worked out first; "" when the register cannot be written.
std::string zapisz_rejestr(const Aplikacja& a, const TStanyOkien* stany);

// Reads the data file into the program-wide objects. A wrong version reports error 4 and
// then error 1, any other failure error 1; memory is then left exactly as it was. A full
// read sets TOgolne::wersja, applies the window blocks and clears the modified flag.
bool odczytaj_plik_danych(const std::string& nazwa, bool import, Aplikacja& a, TStanyOkien* stany);
// Reads the items and dictionaries of a data file into r alone (import mode), reporting a
// failure as odczytaj_plik_danych does; the register in memory is not touched.
bool odczytaj_plik_importu(const std::string& nazwa, const Aplikacja& a, TRejestr& r);
// Writes the register (through a temporary file renamed over the target). A failure
// reports error 3 and leaves the previous file intact. Unless zachowaj_zmiane is set a
// successful write clears the modified flag.
bool zapisz_plik_danych(const std::string& nazwa, bool zachowaj_zmiane, Aplikacja& a,
                        const TStanyOkien* stany);
// The same write without a report and with the modified flag left alone: a backup copy,
// whose failure is reported as a failed backup, not as a failed save. Says whether the copy
// was written, found no room (whichever thread wrote it) or failed otherwise, and, where it
// was not written, how many bytes it takes.
ZapisKopii zapisz_kopie_danych(const std::string& nazwa, const Aplikacja& a, const TStanyOkien* stany);
