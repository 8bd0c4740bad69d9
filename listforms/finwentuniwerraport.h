// Tffinwentuniwerraport: the window every report window derives from (the item card and
// the statistics reports). A report is a two-column table of labelled values: the derived
// window fills `dane` in wypelnij, and the base shows, prints and copies the rows and
// keeps the window's layout.
#pragma once
#include "components/CellEdi.h"
#include "listforms/haki_okien.h"
#include "model/wektor.h"
#include "platform/ui/forms.h"

#include <cstdint>
#include <string>

namespace rtl {
class Stream;
}
struct TObslugaBloku;
class TPanel;
class TSpeedButton;
class TCheckBox;

// One row of a report.
struct TDana {
    std::string etykieta;           // label (Windows-1250)
    double wartosc = 0;             // numeric value
    std::string tresc;              // text value (Windows-1250)
    std::int32_t format = 1;        // 0 integer, 1 money, 2 text
    std::uint32_t kolor = 0xC0C0C0; // background of the row

    TDana() = default;
    TDana(std::string etykieta, double wartosc, std::string tresc, std::int32_t format, std::uint32_t kolor)
        : etykieta(std::move(etykieta)), wartosc(wartosc), tresc(std::move(tresc)), format(format),
          kolor(kolor) {}
};

// The value text of a row: format 0 the value truncated toward zero, 1 money, 2 the text,
// any other format "".
std::string tekst_danej(const TDana& d);

class Tffinwentuniwerraport : public TForm {
  public:
    explicit Tffinwentuniwerraport(TControl* owner = nullptr);
    ~Tffinwentuniwerraport() override;

    TWektor<TDana> dane;
    // The print and appearance dialogs; filled in by the program.
    THakiOkien haki;

    TPanel* Panel1;
    TSpeedButton* SpeedButton1; // "Drukuj"
    TSpeedButton* SpeedButton2; // "Koniec"
    TCheckBox* CheckBox1;       // "Zawsze na wierzchu"
    TCellEdi* CellEdi1;

    // Fills `dane` and sets the grid's row count.
    virtual void wypelnij();
    // wypelnij, then show the window (not modally).
    void pokaz_raport();

    void odczytaj_stan(rtl::Stream& s);
    void zapisz_stan(rtl::Stream& s);
    TObslugaBloku obsluga_bloku();

    void CellEdi1TopInfo(TCellEdi* Sender, int poz, TTekstOczka& Ato);
    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& Ato);
    void CellEdi1OczkoToClipboard(TCellEdi* Sender, int x, int y, std::string& txt, rtl::Stream* schowek);
    void CellEdi1LeftTopAkcja(TCellEdi* Sender, int Button, TShiftState Shift);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
};
