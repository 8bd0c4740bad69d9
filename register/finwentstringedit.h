// Tffinwentstringedit: the dictionary editor, the one list window in which the user keeps
// any of the eleven dictionaries. It lists the entries with their usage statistics (uses,
// price sum, value sum), renames entries, colours them, deletes an entry while bringing
// every item's references in line, and exports or imports the dictionary as an exchange
// file. The fixed dictionaries (depreciation types and periods) refuse deletion, renaming
// and import. The list kind is 10 + the dictionary code.
#pragma once
#include "listforms/finwentuniwer.h"
#include "model/filtr.h"

#include <array>
#include <string>

class TLabel;
class TStrItemy;
class Tffinwentmikrookienko;

class Tffinwentstringedit : public Tffinwentuniwer {
  public:
    explicit Tffinwentstringedit(TControl* owner = nullptr);
    ~Tffinwentstringedit() override;

    // ---- components besides the base's -------------------------------------------------
    TSpeedButton* SpeedButton8; // "Eksportuj dane"
    TSpeedButton* SpeedButton9; // "Importuj dane"
    TLabel* Label1;

    // ---- state ---------------------------------------------------------------------------
    static constexpr int liczba_filtrow = 4;
    // The filter texts of the four columns; they stay from one opening to the next.
    std::array<std::string, liczba_filtrow> filtry;
    std::array<TFiltrParser, liczba_filtrow> parsery;
    std::string nazwa_pliku;      // the dictionary's file key, default name of its exchange file
    TStrItemy* slownik = nullptr; // the dictionary being edited (not owned)
    // The floating cell window (not owned); null when the program has none.
    Tffinwentmikrookienko* mikrookienko = nullptr;

    // Opens the editor of list kind 10..20 modally: counts the usage statistics over every
    // item and builds the list. A kind outside 10..20 opens nothing.
    void edytuj_slownik(int rodzaj);
    // Whether the dictionary being edited is a fixed list.
    bool zablokowany() const;

    // ---- the list contract ---------------------------------------------------------------
    void przed_odswiezeniem() override;
    void po_odswiezeniu() override;
    bool usun_rekord(std::int32_t rekord) override;
    bool szukaj() override;
    bool podaj_kolumne(std::int32_t i, std::int32_t& id) override;
    bool podaj_wiersz(std::int32_t i, bool& ukryty) override;
    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& Ato) override;
    bool moze_edytowac() override;
    std::string tekst_biezacy() override;
    bool zapisz_tekst(std::string& tekst) override;

    // Describes the cell of column id `kolumna` of entry `wpis`.
    void tekst_slowa(int kolumna, int wpis, TTekstOczka& cell) const;

    // ---- handlers ------------------------------------------------------------------------
    void CellEdi1AkcjaEdit(TCellEdi* Sender, int x, int y, WORD& Key, int Button);
    void CellEdi1ZmianaKomorki(TCellEdi* Sender, int oldx, int oldy);
    void Shape2MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void SpeedButton8Click(TObject* Sender);
    void SpeedButton9Click(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormClose(TObject* Sender, TCloseAction& Action);

  private:
    // The entry index of the cursor row when the cursor stands in the text column of an
    // existing row; -1 otherwise.
    int wpis_w_kolumnie_tekstu() const;
    // The entry index of a shown row, -1 for none.
    int wpis_wiersza(int y) const;
    void licz_statystyke();
    void odswiez_mikrookienko();
};

extern Tffinwentstringedit* ffinwentstringedit;
