// Tffinwentkonserwacja: the maintenance wizard. Four steps delete old liquidated items or
// revalue old items safely: save the current data, save under a new name, delete or
// revalue in the register window, save the result. A step can be taken once every step
// before it is done; a step is done only when what it does succeeded, and doing a step
// again undoes the later ones. Its group box turns green when it is done.
#pragma once
#include "platform/ui/forms.h"

#include <cstdint>

class TButton;
class TGroupBox;
class TLabel;
class TSpeedButton;

// The four maintenance commands of the "Dane" menu.
enum class TTrybKonserwacji : std::int32_t {
    usuwanie_wyposazenia = 1,       // delete liquidated equipment acquired in a period
    przeszacowanie_wyposazenia = 2, // revalue equipment in use acquired in a period
    usuwanie_trwalych = 3,          // delete liquidated fixed assets acquired in a period
    przeszacowanie_trwalych = 4,    // revalue fixed assets in use acquired in a period
};

class Tffinwentkonserwacja : public TForm {
  public:
    Tffinwentkonserwacja();
    ~Tffinwentkonserwacja() override;

    TPanel* Panel1;
    TSpeedButton* SpeedButton1; // "Koniec"
    TLabel* Numery[4];          // "1." to "4."
    TGroupBox* GroupBox[4];     // one per step; green when the step is done
    TLabel* Teksty[4];          // the steps' texts (Label5 is the third, set by mode)
    TButton* Button1;           // save now
    TButton* Button2;           // save under a new name
    TButton* Button3;           // delete or revalue (set by mode)
    TButton* Button4;           // save the result

    TColor kolor_zwykly;                    // a step not done
    const TColor kolor_zrobiony = 0x00FF00; // a step done
    TTrybKonserwacji tryb = TTrybKonserwacji::usuwanie_wyposazenia;

    // Opens the wizard in a mode, modally, with no step done.
    void pokaz(TTrybKonserwacji tryb_);
    // Whether step k (1..4) is done.
    bool zrobiony(int krok) const;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);

  private:
    // Step k done; the later steps not done.
    void zrob(int krok);
    // Whether every step before k is done.
    bool mozna(int krok) const;
};

extern Tffinwentkonserwacja* ffinwentkonserwacja;
