// Tffinwentile: the modal "Dodaj rekordy" dialog that asks how many records to add and
// whether they copy the current one. The count and the tick keep their values between calls.
#pragma once
#include "platform/ui/forms.h"

class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TShape;

class Tffinwentile : public TForm {
  public:
    Tffinwentile();

    TLabel* Label1;
    TShape* Shape1;
    TEdit* Edit1;
    TCheckBox* CheckBox1; // "Wypełnij jak bieżący"
    TButton* Button1;     // "Dodaj"
    TButton* Button2;     // "Anuluj"

    bool anulowano = false;

    // The number of records to add, 0 when cancelled (closed otherwise than by "Dodaj" or
    // Enter) or when the text is no integer (the edit then shows "0"). `kopiuj` takes the
    // tick only when the dialog was not cancelled.
    // A count above `miejsce` (the records the list can still take) is refused with a
    // message and the dialog stays open.
    int zapytaj(bool& kopiuj, int miejsce);

    void Przycisk1Click(TObject* Sender);
    void Przycisk2Click(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);

  private:
    int miejsce_ = 0;
};

// The message that refuses records past what a list can take: how many it can still take,
// or, for `miejsce` 0 or less, that it is full.
QString odmowa_dodania(int miejsce);

extern Tffinwentile* ffinwentile;
