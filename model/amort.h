// One instalment of an item's depreciation schedule.
#pragma once
#include "platform/rtl/strumien.h"

#include <cstdint>
#include <string>

// The options' colour of planned instalments (its default when no options object exists).
std::uint32_t kolor_raty_planowanej();

class TAmort {
  public:
    double data;             // date of the instalment (day count)
    double odpis_roczny = 0; // write-off of the instalment's year
    double rata = 0;         // the instalment
    double pozostalosc = 0;  // remaining value after the instalment
    double umorzenie = 0;    // written-off value after the instalment
    std::string komentarz;   // Windows-1250
    std::uint32_t kolor;     // the instalment's own row colour

    // Five doubles, an empty S1 comment and the colour.
    static constexpr std::uint64_t najmniejszy_zapis = 5 * 8 + 1 + 4;

    // Dated today, in the options' colour of planned instalments (its default when no
    // options object exists).
    TAmort();
    TAmort(double data, double odpis_roczny, double rata, double pozostalosc, double umorzenie,
           std::string komentarz, std::uint32_t kolor);

    // The cell text of a column of the depreciation table: 0 the date, 1 the yearly
    // write-off (empty for 0), 2..4 the instalment, remaining and written-off values
    // ("0,00" for 0), 5 the comment; any other column empty.
    std::string tekst(int kolumna) const;

    bool odczytaj(rtl::Stream& s);
    bool zapisz(rtl::Stream& s) const;

    friend bool operator==(const TAmort&, const TAmort&) = default;
};
