// Tffinwentzestawienie: the per-dictionary summaries. For one dictionary and one class of
// items (equipment or fixed assets), how often each entry is used, with the sums of the
// prices and values of those items and their averages, and a total row; restricted to the
// items in use, the liquidated ones or both. The table goes to the clipboard as
// tab-separated text for a spreadsheet.
#pragma once
#include "listforms/finwentuniwer.h"
#include "model/filtr.h"
#include "model/opcje.h"

#include <array>
#include <cstdint>
#include <string>

class TCheckBox;
class TLabel;
struct TStrItem;
class TStrItemy;

class Tffinwentzestawienie : public Tffinwentuniwer {
  public:
    explicit Tffinwentzestawienie(TControl* owner = nullptr);
    ~Tffinwentzestawienie() override;

    static constexpr int liczba_kolumn = 6;

    TSpeedButton* SpeedButton7; // "Dane do Excela"
    TLabel* Label1;             // how to paste into a spreadsheet
    TCheckBox* CheckBox1;       // "Istniejące": count the items in use
    TCheckBox* CheckBox2;       // "Zlikwidowane": count the liquidated items
    // Column filters by visible column position.
    std::array<std::string, liczba_kolumn> filtry;
    std::array<TFiltrParser, liczba_kolumn> parsery;
    // The total row, by column id.
    std::array<double, liczba_kolumn> sumy{};
    std::int32_t kod = tab_zestawienie; // the summary code 21..31
    TStrItemy* slownik = nullptr;       // the dictionary shown (not owned)
    bool trwale = false;                // fixed assets (else equipment)

    // Opens the summary of code 21..31 for fixed assets or equipment, modally.
    void pokaz_zestawienie(int kod_, bool trwale_);
    // The same without showing: dictionary, caption, counts and rows as pokaz_zestawienie
    // sets them.
    void przygotuj(int kod_, bool trwale_);
    // Recounts the dictionary's usage with the two boxes' choice, clears the filters and
    // rebuilds the rows.
    void przelicz_zestawienie();
    bool filtr_aktywny() const;
    // The cell of column id c for entry e.
    void tekst_zestawienia(int c, int e, TTekstOczka& Ato) const;
    // The table as "Dane do Excela" puts it on the clipboard (Windows-1250).
    std::string dane_do_excela();

    // ---- the list contract ---------------------------------------------------------------
    void przed_odswiezeniem() override;
    void po_odswiezeniu() override;
    bool szukaj() override;
    bool podaj_kolumne(std::int32_t i, std::int32_t& id) override;
    bool podaj_wiersz(std::int32_t i, bool& ukryty) override;
    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& Ato) override;

    // ---- handlers ------------------------------------------------------------------------
    // The header of grid column p: the caption of the column it shows.
    void CellEdi1TopInfo(TCellEdi* Sender, int p, TTekstOczka& Ato);
    void CheckBox1Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);

  private:
    // The text of column id c for an entry ("???" for an empty entry's text).
    static std::string tekst_kolumny(int c, const TStrItem& wpis);
    std::string tekst_sumy(int c) const;
};

extern Tffinwentzestawienie* ffinwentzestawienie;
