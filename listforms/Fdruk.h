// Tffdruk: the print preview and print dialog of every grid. The window hands over its grid
// and a title; the user sets margins, size, headers, colouring, title and page range,
// looks through the pages and prints. One program-wide dialog serves all grids: a table
// printed without "Wysuń kartkę po wydrukowaniu tej tabeli." leaves the sheet in the
// printer, and the next table printed, from any window, continues on it below the first.
#pragma once
#include "listforms/Fdruk_strony.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/graphics.h"

#include <QString>
#include <memory>

class TCellEdi;
class TCheckBox;
class TEdit;
class TGroupBox;
class TPaintBox;
class TPrinter;
class TPrinterSetupDialog;
class TRadioGroup;
class TUpDown;

class Tffdruk : public TForm {
  public:
    // drukarka: the printer to print on (the program's printer when null).
    explicit Tffdruk(TControl* owner = nullptr, TPrinter* drukarka = nullptr);
    ~Tffdruk() override;

    // Shows the dialog for a grid; returns the title as the user left it.
    QString drukuj(TCellEdi* siatka, const QString& tytul);

    // Draws one page of the grid on a canvas (the printer's, or the preview's with
    // podglad); `uzyta` receives the bottom of the table. False when nothing was drawn.
    bool DrukujStrone(TCanvas* plotno, int strona, int& uzyta, const QString& tytul, bool podglad,
                      bool powtarzaj_tytul);

    TLabel* Label1;
    TEdit* Edit1; // "Tytuł"
    TGroupBox* GroupBox1;
    TEdit *Edit3, *Edit4, *Edit5, *Edit6; // margins
    TUpDown *UpDown1, *UpDown2, *UpDown3, *UpDown4;
    TEdit* Edit2; // "Rozmiar [%]"
    TUpDown* UpDown5;
    TCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5;
    TLabel* Label2;       // page count
    TEdit *Edit7, *Edit8; // "Drukuj od", "do strony"
    TUpDown *UpDown6, *UpDown7;
    TRadioGroup* RadioGroup1;
    TPanel* Panel4; // status line
    TLabel *Label6, *Label11, *Label12;
    TPaintBox* PaintBox1;
    TButton *Button3, *Button1, *Button2; // "Opcje", "Drukuj", "Zamknij"
    TPrinterSetupDialog* PrinterSetupDialog1;

    // ---- state --------------------------------------------------------------------------
    TCellEdi* siatka = nullptr;
    TPrinter* drukarka;
    TBitmap arkusz; // what the open sheet already holds, at preview size
    bool pierwsze_pokazanie = true;
    int ile_stron = 0;
    int strona_podgladu = 0; // 0-based
    int uzyta_wysokosc = 0;  // used height of the open sheet, printer pixels
    TUkladStron uklad;       // the pages of the grid being printed

    void przelicz_strony();
    void ustaw_podglad();
    void wyczysc_podglad();

    void Button1Click(TObject* Sender); // "Drukuj"
    void Button2Click(TObject* Sender); // "Zamknij"
    void Button3Click(TObject* Sender); // "Opcje"
    void PaintBox1Paint(TObject* Sender);
    void Label11Click(TObject* Sender);
    void Label12Click(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);

  private:
    void rysuj_podglad(TCanvas* plotno, int szer, int wys);
    void porazka(const QString& powod);
    void zakoncz_zadanie();
    bool drukuj_strony();
    bool zmiana_ustawien_ = false; // set while the dialog fills its own controls
};
