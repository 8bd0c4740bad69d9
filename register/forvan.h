// Tfforvan: the about window. It shows one set of the makers' contact data on black and
// opens that set's web address when the address is clicked.
#pragma once
#include "listforms/kontakty.h"
#include "platform/ui/forms.h"

class TImage;

class Tfforvan : public TForm {
  public:
    explicit Tfforvan(TControl* owner = nullptr);

    int zestaw = 0; // the contact set shown

    TImage* Image1;
    TLabel* Label1; // name
    TLabel* Label2; // street address
    TLabel* Label3; // postal code and town
    TLabel* Label4; // phone
    TLabel* Label5; // web address, opened by a click

    // Fills the labels from a contact set and shows the window modally.
    void pokaz_firme(int zestaw);

    void Label5Click(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
};

extern Tfforvan* fforvan;
