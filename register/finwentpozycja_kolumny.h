// The item grid's columns as its editors see them (the field editor, pasting and the
// floating cell window): a number column's field, step and bounds, a dictionary column's
// dictionary and prompt, the dictionary index an attribute stores, the start of
// depreciation that follows the acquisition date, and the reading of a cell's text as the
// grid shows it.
#pragma once
#include <string_view>

class TPoz;

// A number column: its field, step, bounds, and whether "~" (Delete) is taken by the
// column itself, with the value it gives.
struct TLiczbowa {
    double TPoz::*pole;
    double krok, minimum, maksimum;
    bool wlasne_usun;
    double po_usunieciu;
    bool tylko_trwale;
    int miejsca = 2; // decimals kept
};
// Attributes 3, 21, 23, 25, 32, 33 and 34; null for any other.
const TLiczbowa* kolumna_liczbowa(int c);

// A dictionary column: its dictionary code and the choice dialog's prompt (UTF-8).
struct TSlownikowa {
    int kod;
    const char* zacheta;
};
// The attributes that refer to a dictionary (1, 2, 4, 6, 7, 8, 10, 15, 19, 35, 36); null
// for any other.
const TSlownikowa* kolumna_slownikowa(int c);
// The index field of a single-entry dictionary attribute; null for any other attribute
// (the lists 1 and 2 included).
unsigned short* pole_slownika(TPoz& p, int c);

// The start of depreciation after the acquisition date `data`; an item without that date
// keeps its start (the period end of "no date" is no start anyone means).
void ustaw_poczatek(TPoz& p, double data);

// A number as the grid shows it: blanks (also no-break spaces) between groups of digits,
// a decimal comma or point, a leading sign. The empty text stands for 0, as an amount of 0
// shows as an empty cell. False when the text is no such number.
bool liczba_komorki(std::string_view tekst, double& wynik);
// A date as the grid shows it (the short date format); the empty text is no date (0).
// False when the text is no date.
bool data_komorki(std::string_view tekst, double& wynik);
