// The configuration file "Dumvel2025.cfg" in the Documents folder: a version byte (103),
// the current data file's path as an S4 text, then the intro window's tick byte.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/rtl/strumien.h"

class TParametryUruchomieniowe;

inline constexpr std::uint8_t wersja_konfiguracji = 103;

// folder_dokumentow + "Dumvel2025.cfg".
std::string nazwa_pliku_konfiguracji(const std::string& folder_dokumentow);

enum class WynikKonfiguracji { ok, brak, zla_wersja, uszkodzona };

// What the configuration file holds: the data file's path (UTF-8; stored as Windows-1250)
// and the bytes after it, which the intro window reads (its tick).
struct TKonfiguracja {
    std::string sciezka;
    std::string reszta;
};

// The largest configuration file: the version, a path of up to four bytes per character of
// the longest path the system takes, and the intro window's bytes.
inline constexpr std::uint64_t najwiekszy_plik_konfiguracji = 64 * 1024;

// The path as the file keeps it: Windows-1250 wherever that holds every character of it (the
// form older files have); any other path as its own bytes behind a marker, the UTF-8 byte
// order mark, which no Windows-1250 path written without it can begin with (one that would is
// stored the marked way too).
std::string sciezka_do_pliku(const std::string& utf8);
std::string sciezka_z_pliku(const std::string& bajty);

// Reads the file's bytes; k changes only on success.
WynikKonfiguracji czytaj_konfiguracje_z(std::string bajty, TKonfiguracja& k);
// Reads the file; k changes only on success.
WynikKonfiguracji czytaj_konfiguracje(const std::string& plik, TKonfiguracja& k);
// Writes 103, the path and whatever dopisz writes (the intro window's tick); the previous
// file stays as it was when the write fails.
bool zapisz_konfiguracje(const std::string& plik, const std::string& sciezka,
                         const std::function<void(rtl::Stream&)>& dopisz);

// The start-up read: the configuration file of the Documents folder; on success the data
// file to open is the command line's when one was named (plik_startowy), otherwise the
// stored one. So a command-line file is opened only when the configuration file exists
// and is valid.
WynikKonfiguracji czytaj_konfiguracje_startowa(const TParametryUruchomieniowe& p, TKonfiguracja& k);
