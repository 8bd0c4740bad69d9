// TPoz: one inventory item with its 42 attributes (ids 0 to 41, by which options, grid
// columns, filters, the comparator and the field editor address them), its row colour,
// its depreciation schedule and its depreciation status as of the day it was last planned.
// A plain value class: the item collection holds items by value and copies them whole.
#pragma once
#include <cstdint>
#include <string>

#include "model/amort.h"
#include "model/opcje.h"
#include "model/slowniki.h"
#include "model/tekst_pozycji.h"
#include "model/wektor.h"

// Depreciation types and periods: the places of the fixed entries of their dictionaries.
enum rodzaje_amortyzacji : unsigned short { am_liniowa = 0, am_degresywna = 1, am_jednorazowa = 2 };
enum okresy_amortyzacji : unsigned short { ok_miesieczny = 0, ok_kwartalny = 1, ok_roczny = 2 };

class TPoz {
  public:
    // The attributes grouped by size, so that an item takes no padding between them.
    // Planning scratch, never saved: the yearly write-off and the monthly instalment of
    // the instalment being planned.
    double odpis_roboczy = 0;
    double rata_robocza = 0;
    double ilosc = 1;                 // 3
    double data_nabycia = 0;          // 13 today for a new item
    double data_likwidacji = 0;       // 16
    double cena = 0;                  // 21
    double wartosc = 0;               // 23
    double dowolna_liczba = 0;        // 25
    double dowolna_data = 0;          // 27
    double poczatek_amortyzacji = 0;  // 30 date of the first instalment
    double koniec_amortyzacji = 0;    // 31 date of the last one
    double wartosc_koncowa = 0;       // 32 residual value
    double stawka_roczna = 20;        // 33 percent
    double podwyzszenie_stawki = 1;   // 34 degressive factor
    double data_stanu = 0;            // the day the status last changed
    double wartosc_pozostala = 0;     // 37
    double wartosc_zamortyzowana = 0; // 38
    double liczba_rat_odpisanych = 0; // 39

    TTekst nazwa;                 // 0
    TTekst fotografia;            // 5  file name without folder
    TTekst numer_inwentarzowy;    // 9
    TTekst numer_fabryczny;       // 11
    TTekst numer_kpir;            // 12
    TTekst dowod_nabycia;         // 14
    TTekst numer_likwidacji;      // 17
    TTekst dowod_likwidacji;      // 18
    TTekst opis;                  // 20
    TTekst dowolny_tekst;         // 26
    TTekst klasyfikacja;          // 29
    TTekst komentarz_amortyzacji; // 41

    TIndeksy rodzaje; // 1  slo_rodzaje
    TIndeksy klucze;  // 2  slo_klucze
    TRaty raty;       // 40 is its entry count

    std::int32_t znacznik_inwentaryzacyjny = 0;       // 24 1 = found by stocktaking
    std::uint32_t kolor = kolor_niewybrany;           // own row colour
    unsigned short jednostka_miary = brak_indeksu;    // 4  slo_jedn_miary
    unsigned short placowka = brak_indeksu;           // 6  slo_placowki
    unsigned short lokalizacja = brak_indeksu;        // 7  slo_lokalizacje
    unsigned short odpowiada = brak_indeksu;          // 8  slo_odpowiedzialni
    unsigned short dzial = brak_indeksu;              // 10 slo_dzialy
    unsigned short forma_nabycia = brak_indeksu;      // 15 slo_formy_nabycia
    unsigned short powod_likwidacji = brak_indeksu;   // 19 slo_powody_likwid
    unsigned short rodzaj_amortyzacji = am_liniowa;   // 35 slo_typy_amort
    unsigned short okres_amortyzacji = ok_miesieczny; // 36 slo_okresy_amort
    bool przed_denominacja = false;                   // 22 price in pre-denomination units
    bool srodek_trwaly = false;                       // 28 fixed asset

    // Every attribute takes its default; the acquisition date is today and the start of
    // depreciation the last day of the next month.
    TPoz();
    TPoz(const TPoz&) = default;
    TPoz& operator=(const TPoz&) = default;
    // Moving leaves no copy behind: the collection grows, compacts and takes in merged
    // items without copying every text of every item.
    TPoz(TPoz&&) noexcept = default;
    TPoz& operator=(TPoz&&) noexcept = default;

    // Derived values (poz.cpp).
    std::string tytul() const;
    bool numery_liczbowe() const;
    double cena_efektywna() const;
    void przelicz_wartosc();
    bool w_uzyciu() const;
    bool istniala_w_dniu(double dzien, bool& brak_daty_nabycia, bool& numer_bez_daty) const;
    bool nabyta_w_okresie(double od, double do_) const;
    void przeszacuj(double procent);
    bool jest_srodkiem_trwalym() const { return srodek_trwaly; }
    // A fixed asset with an instalment after its status date and not after today (dzis, the
    // day it is asked for; the clock's day when not given).
    bool do_amortyzacji() const;
    bool do_amortyzacji(double dzis) const;
    int biezaca_rata() const;
    // A liquidation number that, trimmed, sorts after "0" in the system's text order.
    bool ma_numer_likwidacji() const;
    // Stores a liquidation number; a number that liquidates (ma_numer_likwidacji) given to
    // an item without a liquidation date dates the liquidation `dzis`.
    void wpisz_numer_likwidacji(std::string numer, double dzis);

    // Attribute texts and the data check (poz_teksty.cpp).
    std::string tekst(int atrybut) const;
    int kontrola(std::string& komunikat);

    // The depreciation planner (planowanie.cpp).
    double koniec_okresu(double data, bool nastepny) const;
    double odpis_roczny(double podstawa, double pozostalo) const;
    double rata_miesieczna() const;
    double odpis_w_roku(double data, double limit) const;
    double rata_okresu(double data, double limit) const;
    int planuj_amortyzacje(bool& zmieniono, int od_indeksu);
    bool aktualizuj_stan();
    bool dodaj_rate(double data, double odpis_roczny, double rata, double pozostalosc, double umorzenie,
                    const std::string& komentarz, std::uint32_t kolor);
    bool usun_ostatnia_rate();
};

// Less-than of two items by the sort column in TOgolne::kolumna_sortu (poz_teksty.cpp).
bool porownaj_pozycje(const TPoz& a, const TPoz& b);
// Appends the sort key of an item for column c (see sortuj_kluczami): keys compare as
// porownaj_pozycje compares the items with c as the sort column and the options' choice of
// reading inventory and liquidation numbers as numbers.
void dopisz_klucz_sortu(const TPoz& p, int c, bool numery_jako_liczby, std::string& klucz);
// The leading integer of a number text: blanks skipped, optional sign, digits up to the
// first other character; 0 when there is none. Saturates at the int range.
long long wiodaca_liczba(std::string_view tekst);
