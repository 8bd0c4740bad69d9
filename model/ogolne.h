// The program-wide general state: the data-modified flag, the data-format version, the sort
// and scanner state handed between operations, and the start-up parameters (folders and
// command line). Paths are UTF-8; folders end with "/".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TFiltrParser;

class TParametryUruchomieniowe {
  public:
    std::string folder_programu;             // the running program's folder
    std::string folder_dokumentow;           // the user's documents, else the program folder
    std::string folder_dokumentow_wspolnych; // documents shared by all users
    std::string folder_danych_lokalnych;     // the user's application data
    std::string folder_danych_wspolnych;     // application data shared by all users
    std::string folder_programow;            // installed programs
    std::string folder_tymczasowy;           // the per-user temporary folder, else the program folder
    bool jest_plik = false;                  // a data file was named on the command line
    bool jest_r = false;
    bool jest_w = false;
    bool jest_a = false;
    std::string plik; // that data file, made absolute
    std::string wartosc_r;
    std::string wartosc_w;

    // Fills the folders and parses the arguments (the program's own path excluded):
    // "A=...", "R=value", "W=value" (letter in either case) are switches, an argument with
    // another letter before "=" is ignored, anything else names the data file (relative
    // names are taken from the program folder).
    explicit TParametryUruchomieniowe(const std::vector<std::string>& argumenty = {});

    // The data file to open at start: the command line's, else the name given.
    std::string plik_startowy(const std::string& nazwa) const;
    // The name under which the configuration file remembers the data file.
    std::string plik_zapisu(const std::string& nazwa) const;

  private:
    void ustaw_foldery();
    void przetworz_argument(const std::string& argument);
};

class TOgolne {
  public:
    bool zmodyfikowano = false; // the register changed since it was last read or saved
    // Counts every change marked by oznacz_zmiane_rejestru; what is kept from the items
    // between operations (the filter's upper-cased texts) is valid only for one count.
    std::uint64_t zmiany = 0;
    std::int8_t wersja = 103; // data-format version of the file last read
    TParametryUruchomieniowe parametry;
    std::int32_t rodzaj_sortu = -1;  // list kind being sorted
    std::int32_t kolumna_sortu = -1; // attribute id or column sorted by
    bool malejaco = false;           // descending
    std::int32_t rodzaj_skanu = -1;  // list kind of the window that got the last scanner code
    std::string kod_skanu;           // the last scanner code (Windows-1250)

    explicit TOgolne(const std::vector<std::string>& argumenty = {});

    // One key or mouse step on a date cell. kierunek: 0 none, 1 up, 2 down (in/out);
    // czesc: 0 year, 1 month, 2 day. Keys: "d"/"D" today, klawisz_usun no date, "+"/"-" a
    // day up/down. True when applied (key and direction are then cleared, except after
    // klawisz_usun); false when the step would leave the range of dates.
    static bool edytuj_date(double& data, int& klawisz, int& kierunek, int czesc);
    // Days of a month 1..12 of a Gregorian year (the runtime's calendar); 0 outside 1..12.
    static int dni_w_miesiacu(int rok, int miesiac);

    // ---- Dictionary usage statistics and the filter match ----------------------------
    // Declared here by the item model (their code lives in the item model's own files).

    // Fills the usage statistics of one dictionary over the item collection: list kind
    // 10..20 (dictionary editor) or 21..31 (summary) names the dictionary; an item counts
    // when its kind (fixed asset, equipment) and its state (in use, liquidated) are chosen.
    void licz_statystyke(int rodzaj, bool trwale, bool wyposazenie, bool w_uzyciu, bool zlikwidowane) const;
    // The text match of every filter. tryb: 0 anywhere, 1 at the start, 2 the whole text.
    // A pattern starting with "<" or ">" compares dates; an empty one accepts every cell.
    static bool pasuje(std::string_view komorka, std::string_view wzorzec, int tryb);
    // A parsed compound query against a cell that may hold comma-separated values.
    static bool spelnia_zapytanie(std::string_view komorka, const TFiltrParser& zapytanie, int tryb);
    // ---- end of the item model's members -------------------------------------------------
};

// The running program's folder: the general state's start-up parameter (tests point it at a
// folder of their own), else the executable's folder.
std::string folder_programu();

// Marks the program's register as changed since it was last read or saved and drops what
// was kept from its items (every change of an item or a dictionary comes through here);
// nothing when the program has no general state (as in some tests).
void oznacz_zmiane_rejestru();
