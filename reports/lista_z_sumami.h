// TListaZSumami: what the register window and the stocktaking list share. Both list items
// of one options view, filtered by one text per visible column, with one sums row under
// the item rows ("R A Z E M" and the sums of the money columns and of the found flags);
// both describe item cells as the item grid does, brighten the cursor row, and take codes
// from a hand-held scanner. The sums row is never an item: the commands that act on a row
// ask rekord_wiersza, which answers -1 for it.
#pragma once
#include "listforms/finwentuniwer.h"
#include "model/filtr.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TLabel;

class TListaZSumami : public Tffinwentuniwer {
  public:
    explicit TListaZSumami(TControl* owner = nullptr);

    static constexpr int liczba_filtrow = 42;
    static constexpr int liczba_sum = 42;

    TLabel* Label2; // "Skaner aktywny"
    // Column filters by the position of the column among the visible columns.
    std::array<std::string, liczba_filtrow> filtry;
    std::array<TFiltrParser, liczba_filtrow> parsery;
    // The sums row, by attribute id.
    std::array<double, liczba_sum> sumy{};
    // The filters of the visible columns, prepared at each refresh for its pass over the items.
    std::vector<TFiltrKolumny> filtry_kolumn;

    // Any filter text set.
    bool filtr_aktywny() const;
    // The sums over the rows on screen, the row count, the filter square and the scanner
    // label; runs after every refresh.
    void przelicz_sumy();
    // The text of the sums row's cell of an attribute: money with 2 decimals, the number
    // of found items as a count; empty for 0.
    std::string tekst_sumy(int atrybut) const;
    // The record shown in grid row y; -1 for the sums row and every row that shows no item.
    std::int32_t rekord_wiersza(int y) const;

    // ---- the list contract -------------------------------------------------------------
    void przed_odswiezeniem() override;
    void po_odswiezeniu() override { przelicz_sumy(); }
    bool szukaj() override;
    bool podaj_kolumne(std::int32_t i, std::int32_t& id) override;
    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& Ato) override;

    // ---- handlers ----------------------------------------------------------------------
    // Repaints the row the cursor left and the one it reached, so the brightening moves.
    void CellEdi1ZmianaKomorki(TCellEdi* Sender, int oldx, int oldy);
    // With the scanner option on, every key goes through the scanner capture first; a
    // complete, non-empty code is looked up among the rows (po_skanie). A key the capture
    // left goes on to the base (Esc closes).
    void FormKeyPress(TObject* Sender, char& Key);

  protected:
    // Whether the item of record r passes every column filter of this list's view.
    bool spelnia_filtry(std::int32_t r) const;
    // A scanned code was looked up: `wiersz` is the first row on screen whose item has it,
    // or -1.
    virtual void po_skanie(int wiersz) = 0;
};
