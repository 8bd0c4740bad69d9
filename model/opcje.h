// Column options: for every list of the programs, which columns are visible, in which
// order, under which caption and on which colour; plus the program-wide option switches,
// the signal colours, a palette and the photo subfolder. Texts are Windows-1250.
#pragma once
#include "platform/rtl/strumien.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// List kinds. The dictionary editor of dictionary code c is tab_slownik + c (10..20), the
// summary of code c is tab_zestawienie + c (21..31).
enum tabele : int {
    tab_baza = 0,
    tab_ewidencja_wyposazenia = 1,
    tab_likwidacja_wyposazenia = 2,
    tab_ewidencja_trwalych = 3,
    tab_likwidacja_trwalych = 4,
    tab_karta_wyposazenia = 5,
    tab_karta_trwalego = 6,
    tab_amortyzacja = 7,
    tab_katalog = 8,
    tab_inwentaryzacja = 9,
    tab_slownik = 10,
    tab_zestawienie = 21,
};

inline constexpr int liczba_atrybutow = 42;
inline constexpr int liczba_rodzajow_list = 32;
inline constexpr int liczba_tabel_opcji = 12;
// Option tables 0..9 serve list kinds 0..9; these two serve the dictionary editor and the
// summaries.
inline constexpr int tabela_slownika = 10;
inline constexpr int tabela_zestawienia = 11;

// One column setting.
struct TOpcja {
    std::uint8_t pozycja = 0;       // display position; 0 = hidden
    std::string nazwa;              // caption
    std::uint32_t kolor = 0xC0C0C0; // background of the column's cells, 0x00BBGGRR

    TOpcja() = default;
    TOpcja(std::uint8_t pozycja, std::string nazwa, std::uint32_t kolor)
        : pozycja(pozycja), nazwa(std::move(nazwa)), kolor(kolor) {}

    // The caption with its first blank (not the last character) turned into a line break (13).
    std::string zawin_naglowek() const;

    bool odczytaj(rtl::Stream& s);
    bool zapisz(rtl::Stream& s) const;

    friend bool operator==(const TOpcja&, const TOpcja&) = default;
};

// A text in Polish upper case.
std::string wielkie_litery(std::string_view tekst);
// The RTF template placeholder of a column: "$DOWOD_NABYCIA$" for "Dowód nabycia".
std::string nazwa_znacznika(const TOpcja& opcja);

class TOpcje {
  public:
    // Per option table, the ids of its visible columns by position; rebuilt by
    // ustaw_kolejnosc, never stored.
    std::array<std::vector<std::int32_t>, liczba_tabel_opcji> widoczne;
    // The option tables, indexed by attribute id (or column number): 42 rows for tables
    // 0..6, 8 and 9, 6 for table 7, 4 for the dictionary table, 6 for the summary table.
    std::array<std::vector<TOpcja>, liczba_tabel_opcji> kolumny;

    // Option switches, 0 off, 1 on.
    std::uint8_t numery_jako_liczby = 1;
    std::uint8_t sledz_kalendarz = 1;
    std::uint8_t skaner = 0;
    std::uint8_t pytania_zlozone = 0;
    std::uint8_t wartosc_iloczyn = 0;
    std::uint8_t zmniejszenie_jak_kasowanie = 0;
    std::uint8_t etykiety_wg_ilosci = 0;
    // Kept as read, written back unchanged.
    std::array<std::uint8_t, 7> zarezerwowane{};
    std::uint8_t swoje_kolory = 0;

    std::uint32_t kolor_zlikwidowanej = 0x9696FA;
    std::uint32_t kolor_amortyzowanej = 0x96FA96;
    std::uint32_t kolor_nieedytowalnych = 0xB4B4B4;
    std::uint32_t kolor_raty_zrealizowanej = 0x96FA96;
    std::uint32_t kolor_raty_zaplanowanej = 0x9696FA;
    std::array<std::uint32_t, 10> paleta;
    std::string podkatalog_foto = "foto";

    // The default option set; the lists of visible ids stay empty until ustaw_kolejnosc.
    TOpcje();

    void ustaw_kolejnosc();
    // Visible columns of a list kind 0..31 (0 for any other kind).
    int liczba_widocznych(int rodzaj) const;
    // The id shown in display column i of a list kind; -1 for a column or kind out of range.
    int widoczny(int rodzaj, int i) const;
    // The option table number (0..11) of a list kind 0..31; -1 for any other kind.
    static int numer_tabeli(int rodzaj);
    // The option table of a list kind 0..31 (indexed by id); nullptr for any other kind.
    TOpcja* tabela(int rodzaj);
    const TOpcja* tabela(int rodzaj) const;
    // Whether id a's position in option table t is smaller than id b's (unsigned bytes).
    bool porownaj_kolejnosc(int t, int a, int b) const;

    // The options block of a data file of the given version; the settings the version lacks
    // keep their values in memory. Ends with ustaw_kolejnosc (also after a failed read).
    bool odczytaj(rtl::Stream& s, int wersja);
    // Always the complete block of version 103.
    bool zapisz(rtl::Stream& s) const;
};
