// Tffinwentiloscdialog: applies a new quantity to an item. When the quantity of an item in
// use falls and the options treat a decrease as a liquidation, it asks whether the decrease
// liquidates a part of the item, and may split that part off as a new, liquidated item.
#pragma once
#include "platform/ui/forms.h"

class TBevel;
class TButton;
class TCheckBox;
class TEdit;
class TLabel;

class Tffinwentiloscdialog : public TForm {
  public:
    Tffinwentiloscdialog();

    TLabel* Label1;
    TLabel* Label2; // the name
    TLabel* Label3; // the old quantity
    TLabel* Label4;
    TEdit* Edit1; // the new quantity
    TBevel* Bevel1;
    TLabel* Label5; // the difference
    TCheckBox* CheckBox1;
    TButton* Button2; // "OK"
    TButton* Button3; // "Anuluj"

    // What the last call did.
    enum Wynik : int { anulowany = 0, zapisany = 1, dodany = 2 };
    int wynik = anulowany;
    int indeks = -1;
    double stara_ilosc = 0;
    double nowa_ilosc = 0;

    // Gives item `indeks` of the program's collection the quantity `nowa`: stored at once,
    // or after the dialog when a decrease may liquidate part of the item. A partial
    // liquidation appends the liquidated part to the collection (result 2); the caller
    // then rebuilds its lists.
    int zmien_ilosc(int indeks, double nowa);

    void Edit1Exit(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);

  private:
    void wypelnij_etykiety();
    // The edit's text as a quantity; false (with a message) when it is no number.
    bool czytaj_edycje();
};

extern Tffinwentiloscdialog* ffinwentiloscdialog;
