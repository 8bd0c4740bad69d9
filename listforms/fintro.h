// Tffintro: the modal window that shows an RTF text (the readme at start and from "Info",
// the price list), a button with the makers' web address and, for the readme, the box
// "Więcej nie pokazuj ..." whose tick the configuration file keeps between runs.
#pragma once
#include "platform/ui/forms.h"

#include <string>

namespace rtl {
class Stream;
}
class TCheckBox;
class TPrzycisk;
class TRichEdit;

class Tffintro : public TForm {
  public:
    explicit Tffintro(TControl* owner = nullptr);

    bool oczekuje = true; // no text has been shown yet in this run
    int link = 0;         // the contact set whose web address Przycisk1 shows and opens

    TPanel* Panel1;
    TCheckBox* CheckBox1; // "Więcej nie pokazuj ..."
    TPrzycisk* Przycisk1; // the web address
    TPrzycisk* Przycisk2; // "Zamknij"
    TRichEdit* RichEdit1;

    // Shows an RTF file (a UTF-8 path) modally. With `raz` it shows only while no text
    // was shown yet in this run; unless `wymuszony`, a ticked box shows nothing. A file
    // that cannot be loaded shows nothing and reports nothing. White (0xFFFFFF) as the
    // background becomes 0xE6E6FF.
    void pokaz(int link, const std::string& plik, bool wymuszony, bool z_polem, bool raz, TColor kolor);

    // The tick's byte in the configuration file: reading a byte ticks the box exactly when
    // it is not 0; writing stores 1 or 0.
    void odczytaj_stan(rtl::Stream& s);
    void zapisz_stan(rtl::Stream& s);

    void Przycisk1Click(TObject* Sender);
    void Przycisk2Click(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);

  private:
    void rozmiesc();
};

extern Tffintro* ffintro;
