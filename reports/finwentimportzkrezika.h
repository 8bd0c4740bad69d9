// Tffinwentimportzkrezika: merging another register. The user picks a data file of another
// site; its items are appended to the register in memory with their dictionary references
// carried over by text, and the result is saved under a new name. The window is modeless
// and stays open after a merge, for the save.
#pragma once
#include "platform/ui/forms.h"

class TButton;
class TLabel;

class Tffinwentimportzkrezika : public TForm {
  public:
    Tffinwentimportzkrezika();
    ~Tffinwentimportzkrezika() override;

    TLabel* Label1;   // the warning
    TLabel* Label2;   // what is about to happen
    TLabel* Label3;   // make a copy first
    TLabel* Label4;   // "1."
    TLabel* Label5;   // step 1
    TLabel* Label6;   // "2."
    TLabel* Label7;   // step 2
    TButton* Button1; // "Wskaż plik"
    TButton* Button2; // "Zapisz dane"
    TButton* Button3; // "Koniec"

    // The merge: the other file is read into objects of the merge's own, so the register
    // in memory changes only when the file was read whole and passed the numbers check.
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
};

extern Tffinwentimportzkrezika* ffinwentimportzkrezika;
