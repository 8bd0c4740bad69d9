// Tffinwentinwentaryzacja: stocktaking. Every item of the register in one list, so that
// the person taking stock records each as found: by hand in the column of the found flag,
// with a scanner that types into the window, or from a text file of scans made on a phone.
// The sums row counts the found items on screen.
#pragma once
#include "reports/lista_z_sumami.h"

#include <string>
#include <vector>

class TLabel;
class TOpenDialog;

class Tffinwentinwentaryzacja : public TListaZSumami {
  public:
    explicit Tffinwentinwentaryzacja(TControl* owner = nullptr);
    ~Tffinwentinwentaryzacja() override;

    TSpeedButton* SpeedButton7; // "Wczytaj skany ze smartfona (urządzenia mobilnego)"
    TOpenDialog* OpenDialog1;   // "Odczyt pliku ze skanami."
    TLabel* Label1;             // the result of the last scan file

    // Rebuilds the list and shows it modally; the filters stay as they were.
    void pokaz();

    // Marks the items of the given codes as found, each looked up among the rows on
    // screen; sets "Przeczytanych N, nowych M" and refreshes. Empty codes are skipped.
    void zaznacz_kody(const std::vector<std::string>& kody);
    // Reads a scan file and marks its codes; true when it was read. A file that cannot be
    // read is reported and changes no mark.
    bool wczytaj_plik_skanow(const std::string& sciezka);

    // ---- the list contract ---------------------------------------------------------------
    bool podaj_wiersz(std::int32_t i, bool& ukryty) override;

    // ---- handlers ------------------------------------------------------------------------
    void CellEdi1AkcjaEdit(TCellEdi* Sender, int x, int y, WORD& Key, int Button);
    // "Wczytaj skany ...": the open dialog, then the scan file.
    void wczytaj_skany(TObject* Sender);

  protected:
    void po_skanie(int wiersz) override;
};

extern Tffinwentinwentaryzacja* ffinwentinwentaryzacja;
