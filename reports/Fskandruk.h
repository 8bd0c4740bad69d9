// Tffskandruk: label sheets. A grid of equal labels on every printed page, each with a
// caption on top and the Code 39 symbol of its code below. The user sets the margins, the
// columns and rows per page and one of three label sizes, looks at a 200-pixel preview of a
// page, picks the printer and the range of pages, and prints. The caller owns the label
// list; the window only reads it while it is open.
#pragma once
#include "model/uklad_etykiet.h"
#include "platform/ui/forms.h"

#include <string>

class TButton;
class TCanvas;
class TEdit;
class TGroupBox;
class TLabel;
class TPaintBox;
class TPanel;
class TPrinter;
class TPrinterSetupDialog;
class TRadioGroup;
class TUpDown;

class Tffskandruk : public TForm {
  public:
    // drukarka: the printer to print on (the program's printer when null).
    explicit Tffskandruk(TControl* owner = nullptr, TPrinter* drukarka = nullptr);
    ~Tffskandruk() override;

    // The entry: shows the window, titled `tytul` (Windows-1250), for the labels of the list,
    // from page 1 and with the page range 1 .. all pages; returns when it closes.
    void drukuj_etykiety(const std::string& tytul, const TListaEtykiet& lista);

    // Recomputes the layout from the controls and the printer.
    void przelicz_etykiety();
    // The settings the controls hold.
    TUstawieniaArkusza ustawienia() const;
    // Draws the labels of page `strona` (from 1) on a canvas: the printer's, or an image's
    // of any resolution. The canvas's font is set to the labels' font.
    void rysuj_strone(TCanvas& plotno, const TUkladArkusza& u, int strona);

    // ---- components ------------------------------------------------------------------------
    TPanel* Panel_gorny;
    TLabel* Label6;  // the current printer's name
    TLabel* Label11; // "<<"
    TLabel* Label12; // "Strona 1  >>"
    TGroupBox* GroupBox1;
    TEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
    TUpDown *UpDown1, *UpDown2, *UpDown3, *UpDown4, *UpDown5, *UpDown6;
    TLabel* Label14;
    TRadioGroup* RadioGroup1;
    TPanel* Panel1;
    TLabel* Label2; // pages and labels
    TEdit *Edit7, *Edit8;
    TUpDown *UpDown7, *UpDown8;
    TPanel* Panel4; // the page being printed
    TPaintBox* PaintBox1;
    TButton* Button3; // "Opcje"
    TButton* Button1; // "Drukuj"
    TButton* Button2; // "Zamknij"
    TPrinterSetupDialog* PrinterSetupDialog1;

    // ---- state -----------------------------------------------------------------------------
    TPrinter* drukarka;
    int ile_etykiet = 0;
    int ile_stron = 1;
    int biezaca_strona = 1; // the preview's page; the page counter while printing
    const TListaEtykiet* etykiety = nullptr;
    TUkladArkusza uklad;
    TPodglad podglad;

    // ---- handlers --------------------------------------------------------------------------
    void PaintBox1Paint(TObject* Sender);
    void Button1Click(TObject* Sender); // "Drukuj"
    void Label11Click(TObject* Sender);
    void Label12Click(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    void Edit7Change(TObject* Sender);
    void Edit8Change(TObject* Sender);
    void Button3Click(TObject* Sender); // "Opcje"
    void Button2Click(TObject* Sender); // "Zamknij"
    void FormKeyPress(TObject* Sender, char& Key);

  private:
    void drukuj();
    // Controls are being set from code: their change handlers wait.
    bool ustawianie_ = false;
};

extern Tffskandruk* ffskandruk;
