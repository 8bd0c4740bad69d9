// Rotating backup copies of the register: every so many saves the next numbered copy is
// written into a folder, and once the run has written the most copies kept, the oldest
// is dropped and the others move one number down.
#pragma once
#include <string>

// The writer of the copies (in Dumvel the load/save form, through Tfasundointerface).
class TCelKopii {
  public:
    virtual ~TCelKopii() = default;
    // Restore from a file; the backups never call it.
    virtual void odczytaj_z_pliku(const std::string& nazwa) = 0;
    // Writes the whole register to the file; true when it was written whole.
    virtual bool zapisz_do_pliku(const std::string& nazwa) = 0;
};

// The month tag of a month 1..12 ("st", "lu", ... "gr"); "" outside.
std::string znacznik_miesiaca(int miesiac);

class Tfasundo {
  public:
    TCelKopii* cel = nullptr; // not owned
    std::string folder;       // ends with "/"
    std::string przedrostek;
    std::string rozszerzenie; // without the dot
    std::string miesiac;      // month tag or ""
    bool aktywny = false;
    int co_ile = 1;
    int licznik_zapisow = 1;
    int maks_kopii = 10;
    int liczba_kopii = 0;

    // Sets the fields; with z_miesiacem the tag of today's month (taken once, here).
    void inicjuj(int co_ile, int maks_kopii, const std::string& folder, const std::string& przedrostek,
                 const std::string& rozszerzenie, bool z_miesiacem, TCelKopii* cel);
    // Dumvel's settings: a copy at every save, 10 copies "<month tag><n>.inw" in the private
    // per-user temporary folder; nothing is written when that folder cannot be made.
    void inicjuj_kopie_programu(TCelKopii* cel);
    // Counts one save and writes a copy when one is due. True when nothing was due or the
    // copy was written; false before inicjuj or when the copy could not be written.
    bool zapamietaj();

    bool zapisz_kopie(int slot);
    // Renames the copy of the slot to the slot below it; fails when that one exists.
    bool przesun_kopie(int slot);
    bool usun_kopie(int slot);
    std::string nazwa_kopii(int slot) const;

  private:
    bool zapisz_do(const std::string& nazwa);
    std::string nazwa_robocza() const;
};
