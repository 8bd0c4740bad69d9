// Tffinwentkarta: the item card, one report row per attribute shown in the card view of
// the item's class (equipment or fixed asset), labelled by that view's captions. Opened by
// the card button of the list windows and of the depreciation table; while it is shown it
// follows the cursor of the item lists.
//
// The card keeps the item's index: it follows the item when an earlier item is deleted,
// and closes when its item is deleted or the register is replaced.
#pragma once
#include "listforms/finwentuniwerraport.h"
#include "model/aplikacja.h"

#include <cstdint>

class Tffinwentkarta : public Tffinwentuniwerraport, public TSledzacyJednejPozycji {
  public:
    Tffinwentkarta();
    ~Tffinwentkarta() override;

    std::int32_t rodzaj; // the card's view: tab_karta_wyposazenia or tab_karta_trwalego

    // Fills the card for the item and shows it (a shown card stays shown and is refilled).
    // Nothing for an index outside the collection.
    void pokaz(int indeks);
    void wypelnij() override;

  private:
    // Lets go of the item: no rows, the window closed.
    void porzuc() override;
};

extern Tffinwentkarta* ffinwentkarta;
