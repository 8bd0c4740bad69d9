// The eleven dictionaries that items refer to by index, their entries with usage
// statistics, and the dictionary codes with their default entries.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/wektor.h"

class TPoz;
struct Aplikacja;

// An index that names no entry; also the cap on a dictionary's size.
inline constexpr unsigned short brak_indeksu = 32000;
inline constexpr std::uint32_t kolor_niewybrany = 0xC0C0C0;

// The dictionary codes (slowniki), also the places of the dictionaries in
// Aplikacja::slowniki. Plain ints, as list kinds are computed from them (tab_slownik + code).
inline constexpr int slo_rodzaje = 0;
inline constexpr int slo_klucze = 1;
inline constexpr int slo_jedn_miary = 2;
inline constexpr int slo_placowki = 3;
inline constexpr int slo_lokalizacje = 4;
inline constexpr int slo_odpowiedzialni = 5;
inline constexpr int slo_formy_nabycia = 6;
inline constexpr int slo_powody_likwid = 7;
inline constexpr int slo_dzialy = 8;
inline constexpr int slo_typy_amort = 9;
inline constexpr int slo_okresy_amort = 10;
inline constexpr int liczba_slownikow = 11;

// The dictionary code of a list kind: its dictionary editor (tab_slownik + code) or its
// summary (tab_zestawienie + code); -1 for any other list kind.
int kod_slownika_listy(int rodzaj);

// The file stem of a dictionary's exchange file (Windows-1250), "" for a bad code.
std::string rdzen_pliku_slownika(int kod);
// The attribute id of the item that refers to the dictionary, -1 for a bad code.
int atrybut_slownika(int kod);

// One dictionary entry. Only the text and the colour are saved; the statistics are a
// cache filled by TOgolne::licz_statystyke.
struct TStrItem {
    std::string brzmienie;
    std::uint32_t kolor = kolor_niewybrany;
    std::int32_t liczba_wystapien = 0;
    double cena = 0;
    double wartosc = 0;

    TStrItem() = default;
    explicit TStrItem(std::string tekst) : brzmienie(std::move(tekst)) {}

    // Column text of the dictionary editor and the summaries: 0 text, 1 uses,
    // 2 price sum, 3 value sum; empty for any other column.
    std::string tekst(int kolumna) const;
};

// The entry text a text gives: trimmed, and cut to what an entry keeps (najdluzszy_wpis
// bytes, up to a zero byte); `uciety` tells whether it had to cut.
std::string tekst_wpisu_z(std::string_view tekst, bool& uciety);

// Less-than of two entries by the sort column in TOgolne::kolumna_sortu.
bool porownaj_wpisy_wg_kolumny(const TStrItem& a, const TStrItem& b);

// One dictionary.
class TStrItemy {
  public:
    static constexpr std::size_t maks_wpisow = 31999;

    std::vector<TStrItem> wpisy;
    bool zablokowany = false; // fixed list: nothing is added or removed

    int rozmiar() const { return static_cast<int>(wpisy.size()); }
    // The entry's text, "" for brak_indeksu and "?" for any other index out of range.
    std::string tekst_wpisu(unsigned short indeks) const;

    // Index of the first entry equal to the text (both trimmed, case ignored);
    // brak_indeksu when none is.
    unsigned short znajdz(std::string_view tekst) const;
    // The entry for the text as tekst_wpisu_z makes it, added with the colour when absent.
    // brak_indeksu for an empty text, a fixed list or a full dictionary. `uciety`, when
    // given, tells whether the text was cut to an entry's length.
    unsigned short znajdz_lub_dodaj(bool& dodano, std::string_view tekst,
                                    std::uint32_t kolor = kolor_niewybrany, bool* uciety = nullptr);
    bool dodaj(std::string_view tekst, std::uint32_t kolor);
    bool usun(int indeks);

    // The entries' texts of an index list joined with ", ".
    std::string lista_tekstow(const TIndeksy& lista) const;
    // The same text written into `wynik` (its buffer is reused: no allocation per call
    // once it has grown, which matters to a sort by such a column).
    void lista_tekstow(const TIndeksy& lista, std::string& wynik) const;
    // Comma-separated texts to an index list, adding unknown texts as entries; the parts
    // that had to be cut to an entry's length are counted in `uciete`.
    TIndeksy parsuj_liste(std::string_view tekst, int* uciete = nullptr);

    void zeruj_statystyke();
    void dolicz(int indeks, const TPoz& poz);
};

// Finds and adds entries exactly as TStrItemy::znajdz_lub_dodaj does, through an index of the
// entries built once, so adding many texts (an exchange file) stays linear. Valid while the
// dictionary changes only through it.
class TIndeksWpisow {
  public:
    explicit TIndeksWpisow(TStrItemy& slownik);
    // The first entry equal to the text as TStrItemy::znajdz finds it, without adding;
    // brak_indeksu for an empty text and a text the dictionary lacks.
    unsigned short znajdz(std::string_view tekst) const;
    unsigned short znajdz_lub_dodaj(bool& dodano, std::string_view tekst,
                                    std::uint32_t kolor = kolor_niewybrany, bool* uciety = nullptr);
    // As TStrItemy::parsuj_liste, through the index.
    TIndeksy parsuj_liste(std::string_view tekst, int* uciete = nullptr);

  private:
    TStrItemy& slownik_;
    std::unordered_map<std::string, unsigned short> indeks_; // key of the trimmed text -> first entry
};

// Gives a new dictionary the default entries of its code (Dumvel at start and at
// "Nowy"); the depreciation types and periods then become fixed lists. Leaves the
// data-modified flag as it was.
void wypelnij_domyslnymi(TStrItemy& slownik, int kod);

// The 11 dictionaries of a new register, each with its default entries and registered in
// the program-wide objects; the caller owns them.
std::vector<std::unique_ptr<TStrItemy>> utworz_slowniki(Aplikacja& a);
