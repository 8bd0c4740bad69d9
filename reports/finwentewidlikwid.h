// Tffinwentewidlikwid: the registers. One modal list window serves the four registers
// (equipment in use, liquidated equipment, fixed assets in use, liquidated fixed assets),
// now or as of a past day, and, for the maintenance wizard, deleting or revaluing the items
// of a register acquired in a period. Under the item rows stands the sums row.
#pragma once
#include "reports/lista_z_sumami.h"

class TButton;
class TDateTimePicker;
class TEdit;
class TLabel;
class TShape;

// What the register window does besides listing.
enum class TTrybEwidencji : std::int32_t {
    teraz = 0,          // the register as it stands
    usuwanie = 1,       // delete the items acquired in a period ("Usuń")
    przeszacowanie = 2, // revalue the items acquired in a period ("Przeszacuj")
    wstecz = 4,         // the register as of a past day ("Na dzień:")
};

class Tffinwentewidlikwid : public TListaZSumami {
  public:
    explicit Tffinwentewidlikwid(TControl* owner = nullptr);
    ~Tffinwentewidlikwid() override;

    TShape* Shape6;                   // white background of the date and percent controls
    TLabel* Label1;                   // "Od:"
    TLabel* Label3;                   // "Do:" or "Na dzień:"
    TDateTimePicker* DateTimePicker1; // the "Od" day
    TDateTimePicker* DateTimePicker2; // the "Do" day, or the "Na dzień" day
    TButton* Button1;                 // "Usuń" or "Przeszacuj"
    TEdit* Edit1;                     // the revaluation percentage
    TLabel* Label4;                   // "Procent:"
    TTrybEwidencji tryb = TTrybEwidencji::teraz;

    // Opens register `rodzaj` (tab_ewidencja_wyposazenia .. tab_likwidacja_trwalych) in a
    // mode, modally.
    void pokaz(int rodzaj, TTrybEwidencji tryb_);
    // The same without showing: the window's kind, mode, caption, controls and rows are
    // set as pokaz sets them (pokaz runs it first).
    void przygotuj(int rodzaj, TTrybEwidencji tryb_);

    // ---- the list contract ---------------------------------------------------------------
    bool podaj_wiersz(std::int32_t i, bool& ukryty) override;

    // ---- handlers ------------------------------------------------------------------------
    void Button1Click(TObject* Sender);
    void DateTimePicker1Change(TObject* Sender);

  protected:
    void po_skanie(int wiersz) override;

  private:
    // Whether item r belongs to this register in this mode (before the column filters).
    bool w_rejestrze(std::int32_t r) const;
    void usun_widoczne();
    void przeszacuj_widoczne();
};

extern Tffinwentewidlikwid* ffinwentewidlikwid;
