// What the item list keeps from its items between operations: the upper-cased display texts
// of an attribute column (a filter pass only searches them) and the items' places in the
// order of a sort column (a sort only orders the rows by them). Each is made on first use
// and everything is dropped when the register changes (TOgolne::zmiany moves on) or the
// number of items differs; without a general state nothing is kept.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/opcje.h"

class TOgolne;
class TPozycje;

class TPamiecPozycji {
  public:
    // The upper-cased text of attribute c of item r (r within the items); empty for an
    // attribute id that names no attribute. Valid until the next call.
    std::string_view tekst_wielki(const TPozycje& p, int c, int r);
    // The place of every item in the order of sort column c (porownaj_pozycje's order with
    // the given reading of numbers): equal places for items that tie.
    const std::vector<std::uint32_t>& rangi(const TPozycje& p, int c, bool numery_jako_liczby);

  private:
    struct Kolumna {
        bool gotowa = false;
        std::string bufor;                // the texts one after another
        std::vector<std::uint32_t> konce; // where text r ends in the buffer
    };
    struct Rangi {
        bool gotowe = false;
        std::vector<std::uint32_t> rangi;
    };
    // Drops everything kept when the register changed since it was kept; false when nothing
    // can be kept (no general state).
    bool sprawdz(const TPozycje& p);

    std::array<Kolumna, liczba_atrybutow> kolumny_;
    std::array<Rangi, 2 * liczba_atrybutow> rangi_; // by column, then by the reading of numbers
    Kolumna roboczy_;                               // a text made afresh
    std::vector<std::uint32_t> rangi_robocze_;      // places made afresh
    const TOgolne* ogolne_ = nullptr;
    std::uint64_t zmiany_ = 0;
    std::size_t ile_ = 0;
};
