// Tffwirlon: publishing the catalogue. "Utwórz plik" writes the whole register, in the data
// file format, as "Inwentarz.kat" in the program folder, for the catalogue viewer; the
// register's modified flag and current file name stay as they are. Esc closes the dialog
// as "Zamknij" does.
#pragma once
#include "platform/ui/forms.h"

class TLabel;
class TPrzycisk;

class Tffwirlon : public TForm {
  public:
    Tffwirlon();
    ~Tffwirlon() override;

    TPrzycisk* Przycisk1; // "Utwórz plik"
    TPrzycisk* Przycisk2; // "Zamknij"
    TLabel* Label1;       // where the file appears
    TLabel* Label2;       // it is a data file under another name
    TLabel* Label3;       // the file was written (shown after a successful export)

    // Hides the result and shows the dialog modally.
    void pokaz();
    void Przycisk1Click(TObject* Sender);
    void Przycisk2Click(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
};

extern Tffwirlon* ffwirlon;
