// Tffinwentmain: Dumvel's main window. It owns the program-wide data objects (options,
// general state, key editor, item collection, the eleven dictionaries), opens the last
// data file when it is first shown, tells how many items are due for depreciation today,
// carries the main menu, and on closing asks before unsaved changes are lost, writes the
// configuration file and leaves a backup copy.
#pragma once
#include "platform/ui/forms.h"

#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace rtl {
class Stream;
}
class TOpcje;
class TOgolne;
class TMiniEdi;
class TPozycje;
class TStrItemy;
class TMenuItem;
class TMainMenu;
class TPrinterSetupDialog;
class TSpeedButton;
class TShape;
class TStatusBar;

// The year that the program's titles, captions and file names carry.
inline constexpr const char* rok_programu = "2025";

// The due-today message: "Dzisiaj jest <date>. Krezik ..." with the count in its plural form.
QString tekst_amortyzacji_na_dzis(int liczba, double dzis);

class Tffinwentmain : public TForm {
  public:
    // argumenty: the command line without the program's own path.
    explicit Tffinwentmain(std::vector<std::string> argumenty = {});
    ~Tffinwentmain() override;

    // ---- components ----------------------------------------------------------------------
    TPanel* Panel1;
    TSpeedButton* SpeedButton1; // "Zapisz"
    TSpeedButton* SpeedButton5; // "Import danych z innego Krezika"
    TSpeedButton* SpeedButton2; // "Baza wyposażenia i środków trwałych"
    TSpeedButton* SpeedButton3; // "Opcje"
    TSpeedButton* SpeedButton4; // "Koniec"
    TShape* Shape1;
    TShape* Shape2;
    TShape* Shape3;
    TShape* Shape4;
    TShape* Shape5;
    TShape* Shape6;
    TLabel* Label1;   // the due-today message
    TButton* Button1; // "Pokaż te pozycje"
    TStatusBar* StatusBar1;
    TMainMenu* MainMenu1;
    TPrinterSetupDialog* PrinterSetupDialog1;

    // Menu items that the code reaches by name. Every item of the menu also carries its
    // component name (TComponent::Name), so the ones not listed here are found by it.
    TMenuItem* Pliki1;
    TMenuItem* Nowykasujwszystko1;
    TMenuItem* Odczytaj1;
    TMenuItem* Zapisz1;
    TMenuItem* Zapiszpodnownazw1;
    TMenuItem* Wydruki1;
    TMenuItem* Koniec1;
    TMenuItem* Dane1;
    TMenuItem* Bazadanych;
    TMenuItem* Kontroladanych1;
    TMenuItem* Statystyki1;
    TMenuItem* Opcje1;
    TMenuItem* Pomoc1;
    TMenuItem* Info1;
    TMenuItem* Spistreci1;
    TMenuItem* Cennik1;
    TMenuItem* Orvan051;

    // The menu item with this component name, searched through the whole menu; null when none.
    TMenuItem* pozycja_menu(const QString& nazwa) const;

    // ---- program-wide data ---------------------------------------------------------------
    void utworz_dane();
    // Frees the data; as the program ends (koniec_programu), the items are left to the
    // process's end instead.
    void usun_dane();
    bool koniec_programu = false;

    // ---- behaviour -----------------------------------------------------------------------
    void pokaz_amortyzacje_na_dzis();
    // The save question; true when the caller may go on (close, clear, open another file).
    // Yes goes on only when the register was really saved.
    bool zapytaj_o_zapis();
    // Closes every visible window of the program except this one and the merge window.
    void zamknij_okna();
    void zapisz_polozenie(rtl::Stream& s);
    void odczytaj_polozenie(rtl::Stream& s);

    // ---- handlers ------------------------------------------------------------------------
    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender);

    void Nowykasujwszystko1Click(TObject* Sender);
    void Odczytaj1Click(TObject* Sender);
    void Zapisz1Click(TObject* Sender);
    void Zapiszpodnownazw1Click(TObject* Sender);
    void Wydruki1Click(TObject* Sender);
    void Koniec1Click(TObject* Sender);
    void BazadanychClick(TObject* Sender);
    void Kontroladanych1Click(TObject* Sender);
    void Opcje1Click(TObject* Sender);
    void Info1Click(TObject* Sender);
    void Spistreci1Click(TObject* Sender);
    void Cennik1Click(TObject* Sender);
    void Orvan051Click(TObject* Sender);
    void Button1Click(TObject* Sender);

    // The save command's outcome: true when the register was written under its file name
    // (asking for one when there is none) and the backup copy followed.
    bool zapisz();

  private:
    void buduj_menu();
    void buduj_pasek();
    // A backup copy (when one is due); a copy that could not be written is reported as a
    // failed backup, after whatever the save before it reported.
    void zrob_kopie();
    // Binds the program's windows to one another; runs when all of them exist.
    void polacz_okna();

    std::vector<std::string> argumenty_;
    bool pokazane_ = false;
    std::unique_ptr<TOpcje> opcje_;
    std::unique_ptr<TOgolne> ogolne_;
    std::unique_ptr<TMiniEdi> miniedi_;
    std::unique_ptr<TPozycje> pozycje_;
    std::vector<std::unique_ptr<TStrItemy>> slowniki_;
};

extern Tffinwentmain* ffinwentmain;
