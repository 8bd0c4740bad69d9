// TPozycje: the register's item table. Items are addressed everywhere by their index in
// it; list windows keep lists of such indexes as their rows.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/pamiec_pozycji.h"
#include "model/poz.h"

class TPozycje {
  public:
    std::vector<TPoz> elementy;

    int rozmiar() const { return static_cast<int>(elementy.size()); }
    TPoz& operator[](int i) { return elementy[static_cast<std::size_t>(i)]; }
    const TPoz& operator[](int i) const { return elementy[static_cast<std::size_t>(i)]; }

    // Appends a new item (zrodlo -1) or an exact copy of the item at zrodlo; sets the
    // data-modified flag. False, with nothing added, for a source index out of range.
    bool dodaj(int zrodlo);
    // Removes the item at the index; later items move one place forward. Sets the
    // data-modified flag. False, with nothing removed, for an index out of range.
    bool usun(int indeks);
    // Removes the items at the given indexes (any order, repeats and indexes out of range
    // ignored) in one pass; the others keep their order. Sets the data-modified flag when
    // anything was removed and, for the program's collection, tells the windows that keep
    // item indexes (as `usun` does). Returns how many items were removed.
    int usun_wiele(const std::vector<int>& indeksy);
    // The smallest number above `ostatni` that no item uses (rodzaj 0: inventory numbers,
    // any other: liquidation numbers); 0 when every number up to INT_MAX is taken.
    int nastepny_numer(int rodzaj, int ostatni) const;
    // True when every item's inventory and liquidation numbers are integers or empty.
    bool numery_liczbowe() const;
    // The upper-cased display text of attribute c of item r, kept between filter passes
    // until the register changes.
    std::string_view tekst_wielki(int c, int r) const { return pamiec_.tekst_wielki(*this, c, r); }
    // Sorts rows (item indexes within the items) by column c as std::sort with
    // porownaj_pozycje would, ties included, by the items' places in that order kept until
    // the register changes.
    void sortuj(std::vector<std::int32_t>& wiersze, int c, bool numery_jako_liczby, bool malejaco) const;
    // The data check of every item; the total of repairs. The message ends up holding the
    // last repair's text (untouched when nothing was repaired).
    int kontrola(std::string& komunikat);
    // Brings every item's references to dictionary `kod` in line after its entry `usuniety`
    // was removed: a reference to it becomes none (a list of kinds or keys drops every copy
    // of it) and every later index moves down by one. One pass over the items.
    void po_usunieciu_wpisu(int kod, unsigned short usuniety);

  private:
    mutable TPamiecPozycji pamiec_;
};

// The inventory (rodzaj 0) or liquidation numbers in use, sorted once, for numbering many
// items in a row: each next free number costs a lookup and a walk over the numbers in use
// that it skips, so numbering a whole selection stays linear.
class TWolneNumery {
  public:
    TWolneNumery(const TPozycje& pozycje, int rodzaj);
    // The smallest number above `ostatni` that is in use by no item; 0 when there is none
    // up to INT_MAX.
    int nastepny(int ostatni) const;
    // An item's number `tekst` is being replaced: its leading integer is in use once less.
    void zwolnij(const std::string& tekst);

  private:
    std::vector<long long> numery; // distinct leading integers, ascending
    std::vector<int> uzycia;       // how many items use each
};

// Hands a register no one uses any more over to the end of the process, as the program ends:
// the system takes the process's memory back whole, much faster than the items are freed one
// by one. It stays reachable, so a leak checker does not count it.
void zostaw_do_konca_procesu(std::unique_ptr<TPozycje> pozycje);
