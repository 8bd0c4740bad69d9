// Tffinwentimport: the help window with the steps for copying rows from a spreadsheet into
// the item grid. While it is shown the item grid neither sorts by header clicks nor filters,
// so that pasted rows land where the spreadsheet's rows were counted.
#pragma once
#include "platform/ui/forms.h"

class TLabel;
class TPrzycisk;

class Tffinwentimport : public TForm {
  public:
    Tffinwentimport();

    TLabel* Label1[5]; // "1." to "5."
    TLabel* Kroki[5];  // the steps' texts
    TPrzycisk* Przycisk1;
    TLabel* Label6;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyPress(TObject* Sender, char& Key);
};

extern Tffinwentimport* ffinwentimport;
