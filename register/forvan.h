// Tfforvan: the about window. It shows one set of the makers' contact data on black and
// opens that set's web address when the address is clicked. The contact sets are also the
// source of the web address that the intro window's button shows.
#pragma once
#include "platform/ui/forms.h"

#include <QString>

class TImage;

// One set of contact data. The e-mail address is kept but shown nowhere.
struct TKontakt {
    QString nazwa;
    QString adres;
    QString kod_miasto;
    QString www;
    QString email;
    QString telefon;
};

inline constexpr int liczba_kontaktow = 2;
// Set 0 is the makers' own, set 1 another firm's; any other index gives set 0.
const TKontakt& kontakt(int zestaw);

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
