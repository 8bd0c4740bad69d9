// Tffopcje, "Wygląd tabeli": changes the look of one grid while the user watches it:
// header and cell sizes, fixed columns and rows, alignments, the three fonts, six colours
// and the depth of the shading. Every change goes to the grid at once; there is no cancel.
#pragma once
#include "platform/ui/forms.h"

#include <vector>

class TCellEdi;
class TCheckBox;
class TColorDialog;
class TEdit;
class TFontDialog;
class TRadioGroup;
class TShape;
class TUpDown;

class Tffopcje : public TForm {
  public:
    explicit Tffopcje(TControl* owner = nullptr);

    // Shows the dialog for a grid. kolumny_osobno: cell sizes as percentages of each
    // column's and row's size at opening. Returns whether anything was changed.
    bool wykonaj(TCellEdi* siatka, bool kolumny_osobno, bool stale_kolumny, bool stale_wiersze,
                 bool wyrownanie_pionowe);

    TEdit *Edit3, *Edit1, *Edit2, *Edit4, *Edit5, *Edit6, *Edit7;
    TUpDown *UpDown1, *UpDown2, *UpDown3, *UpDown4, *UpDown5, *UpDown6, *UpDown7;
    TLabel *Label5, *Label6; // captions of the fixed columns and rows
    TRadioGroup *RadioGroup1, *RadioGroup2;
    TButton *Button2, *Button1, *Button3, *Button4;
    TFontDialog *FontDialog2, *FontDialog1, *FontDialog3;
    TCheckBox *CheckBox2, *CheckBox3; // "Jak tabeli"
    TShape *Shape1, *Shape2, *Shape3, *Shape4, *Shape5, *Shape6;
    TColorDialog* ColorDialog1;

    TCellEdi* siatka = nullptr;
    bool zmieniono = false;
    bool ustawianie = false; // handlers do nothing while the dialog fills its controls
    bool kolumny_osobno = false;
    std::vector<int> szerokosci, wysokosci; // data column widths and row heights at opening

  private:
    void strzalki(TUpDown* u);
    void zmien_czcionke(TFontDialog* d);
    void zmien_kolor(TShape* s);
};
