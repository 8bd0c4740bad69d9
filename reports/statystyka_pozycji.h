// The counts and values behind the statistics reports: one pass over the whole item
// collection (no filter of any list applies), by class (equipment, fixed assets) and by
// state (in use, liquidated).
#pragma once
#include "listforms/finwentuniwerraport.h"

class TPozycje;

struct TStanKlasy {
    int w_uzyciu = 0, zlikwidowanych = 0;
    double wartosc_w_uzyciu = 0, wartosc_zlikwidowanych = 0; // sums of "Wartość"
};

struct TStatystykaPozycji {
    TStanKlasy wyposazenie, trwale;
};

TStatystykaPozycji policz_pozycje(const TPozycje& pozycje);

// Fills a class report (equipment or fixed assets) with its six rows and its title.
void wypelnij_raport_klasy(Tffinwentuniwerraport& raport, bool trwale);

// Report row colours: totals, items in use, liquidated items.
inline constexpr std::uint32_t kolor_sumy = 0xFAC8C8;
inline constexpr std::uint32_t kolor_w_uzyciu = 0xC8FAC8;
inline constexpr std::uint32_t kolor_zlikwidowanych = 0xC8C8FA;
