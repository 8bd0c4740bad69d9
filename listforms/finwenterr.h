// The error window: shows the message of a numbered error, modally, until the user closes
// it (any key, a click anywhere but "Skomentuj"). While it exists it is the program-wide
// reporter of numbered errors.
#pragma once
#include "model/bledy.h"
#include "platform/ui/forms.h"
#include "platform/ui/stdctrls.h"

class Tffinwenterr : public TForm, public TRaportBledow {
  public:
    Tffinwenterr();
    ~Tffinwenterr() override;

    TLabel* tekst;
    TSpeedButton* SpeedButton1; // "Zamknij"
    TSpeedButton* SpeedButton2; // "Skomentuj"
    // The help context of the message shown.
    int kontekst = 0;

    // Stores the help context, puts the message into the label and, unless the window is
    // already shown, shows it modally.
    void pokaz_blad(int numer) override;

    void FormKeyPress(TObject* Sender, char& Key);
    void FormClick(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
};
