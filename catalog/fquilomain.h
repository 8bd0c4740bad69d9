// Tffquilomain: Wirlon's one list window, the catalogue (list kind 8). It shows the items of
// the catalogue file that Dumvel published, with the columns, captions, colours and photo
// folder of the catalogue view of the published options; the user filters and sorts it,
// prints it, opens an item's card, its photo and a fixed asset's depreciation table, and
// can restrict the list to the items due for a write-off today. Nothing here changes the
// catalogue: the base's adding, deleting and saving are cut (its read-only build).
//
// The window owns the program-wide objects of the viewer (options, general state, the item
// collection and the eleven dictionaries, all empty until the catalogue is read).
#pragma once
#include "listforms/finwentuniwer.h"
#include "model/filtr.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCheckBox;
class TOpcje;
class TOgolne;
class TPozycje;
class TStrItemy;

class Tffquilomain : public Tffinwentuniwer {
  public:
    Tffquilomain();
    ~Tffquilomain() override;

    static constexpr int liczba_filtrow = 42;
    // Column filters by the position of the column among the visible columns of kind 8.
    std::array<std::string, liczba_filtrow> filtry;
    std::array<TFiltrParser, liczba_filtrow> parsery;
    // One byte per item while "Amortyzowane dzisiaj" is ticked (1 = shown); empty otherwise.
    std::vector<std::uint8_t> maska_do_amortyzacji;

    TSpeedButton* SpeedButton7; // the depreciation table of the current fixed asset
    TCheckBox* CheckBox1;       // "Amortyzowane dzisiaj"

    // Whether the catalogue was read at this start (false also before the first showing).
    bool katalog_wczytany = false;

    // The start's work once the caption is set: the catalogue read (on failure the caption
    // says so), then the options' column order and the layout file, and the list built and
    // sorted. False when the catalogue could not be read.
    bool otworz_katalog();

    bool filtr_aktywny() const;
    // The cell of attribute c of record r: its text into the first sub-cell, the row colour
    // by the options, photos aligned to the bottom.
    void tekst_pozycji(int c, int r, TTekstOczka& Ato) const;
    // The item of the cursor row; -1 when the cursor is on no shown row.
    std::int32_t rekord_kursora() const;

    // ---- the list contract -------------------------------------------------------------
    void przed_odswiezeniem() override;
    void po_odswiezeniu() override;
    bool szukaj() override;
    bool podaj_kolumne(std::int32_t i, std::int32_t& id) override;
    bool podaj_wiersz(std::int32_t i, bool& ukryty) override;
    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& Ato) override;
    bool moze_edytowac() override { return false; }
    std::string tekst_biezacy() override;

    // ---- handlers ------------------------------------------------------------------------
    void FormCreate(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void CheckBox1Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    void CellEdi1ZmianaKomorki(TCellEdi* Sender, int oldx, int oldy);

  private:
    std::unique_ptr<TOpcje> opcje_;
    std::unique_ptr<TOgolne> ogolne_;
    std::unique_ptr<TPozycje> pozycje_;
    std::array<std::unique_ptr<TStrItemy>, 11> slowniki_;
    std::vector<TFiltrKolumny> filtry_kolumn_; // prepared for one pass over the items
    bool pokazane_ = false;

    // Reloads the floating cell window from this window.
    void odswiez_okienko();
};

extern Tffquilomain* ffquilomain;
