// Tffinwentamort: the depreciation table of one item, a modeless list (kind 7) with one row
// per instalment of the item's schedule and one column per instalment field. The user
// corrects dates, amounts and comments in place (when "Bez zmian" is not ticked), appends
// and deletes instalments, replans the whole schedule or the part below the cursor, colours
// instalments and opens the item's card. Every change goes straight into the item in the
// program's collection.
//
// The window keeps the item's index: it follows the item when an earlier item is deleted,
// and closes when its item is deleted or the register is replaced.
#pragma once
#include "listforms/finwentuniwer.h"
#include "model/aplikacja.h"

#include <cstdint>
#include <functional>

class TCheckBox;
class TPoz;
class TAmort;
class TRaty;

class Tffinwentamort : public Tffinwentuniwer, public TSledzacyJednejPozycji {
  public:
    Tffinwentamort();
    ~Tffinwentamort() override;

    TCheckBox* CheckBox1;       // "Bez zmian"
    TSpeedButton* SpeedButton7; // replan the whole table
    TSpeedButton* SpeedButton8; // replan below the cursor

    bool mysz_aktywna = true; // the next mouse action in a date cell is taken

    // Opens the table for an item (nothing for an index outside the collection).
    void pokaz(int indeks);
    // The viewer's build: the editing buttons, the colour square and "Bez zmian" hidden, the
    // card, print and close buttons moved up to the left, a lower panel; no key, click or
    // button changes the schedule.
    void ustaw_tylko_odczyt();
    // The item shown; null when the window shows none.
    TPoz* poz() const;
    // Rebuilds the rows from the item's schedule as it now is (replanned elsewhere).
    void odswiez_raty();

    // ---- the list contract ---------------------------------------------------------------
    void przed_odswiezeniem() override;
    void po_odswiezeniu() override;
    std::int32_t dodaj_rekord(std::int32_t zrodlo) override;
    bool usun_rekord(std::int32_t rekord) override;
    bool podaj_kolumne(std::int32_t i, std::int32_t& id) override;
    bool podaj_wiersz(std::int32_t i, bool& ukryty) override;
    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& Ato) override;

    // ---- handlers ------------------------------------------------------------------------
    void CellEdi1AkcjaEdit(TCellEdi* Sender, int x, int y, WORD& Key, int Button);
    void CellEdi1MyszWOczkuAkcja(TCellEdi* Sender, int x, int y, int xm, int ym, int Button);
    void CellEdi1ZmianaKomorki(TCellEdi* Sender, int oldx, int oldy);
    void CheckBox1Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    void Shape2MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

  private:
    // The index in the schedule of a shown row's instalment; -1 outside the rows or the schedule.
    std::int32_t indeks_raty(int y) const;
    // The instalment of a shown row; null outside the rows or the schedule.
    TAmort* rata_wiersza(int y) const;
    bool w_danych(int x, int y) const;
    bool zablokowane() const;
    // Writes one change into the instalment of every selected row and repaints its cell
    // in column x (x < 0: the whole row).
    void wpisz_zaznaczonym(int x, const std::function<void(TRaty&, std::size_t)>& zmiana);
    // Replans from instalment `od` on a copy of the item, taken over only on success.
    void przelicz(int od);
    // Lets go of the item: no rows, the window closed.
    void porzuc() override;
};

extern Tffinwentamort* ffinwentamort;
