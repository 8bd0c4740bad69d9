// Rotating backup copies of the register: every so many saves the next numbered copy is
// written into a folder, and once the run has written the most copies kept, the oldest
// is dropped and the others move one number down.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a writer says of a copy it was asked to write.
struct ZapisKopii {
    enum class Stan {
        zapisana,     // written whole
        brak_miejsca, // the file system had no room for it
        inny_powod,   // not written, for a reason other than room
        nieudana,     // not written, for a reason the writer does not know
    };
    Stan stan = Stan::nieudana;
    // The bytes the copy takes, where it was not written; 0 when the writer does not know.
    std::uint64_t rozmiar = 0;
};

// The writer of the copies (in Dumvel the load/save form, through Tfasundointerface).
class TCelKopii {
  public:
    virtual ~TCelKopii() = default;
    // Restore from a file; the backups never call it.
    virtual void odczytaj_z_pliku(const std::string& nazwa) = 0;
    // Writes the whole register to the file; true when it was written whole.
    virtual bool zapisz_do_pliku(const std::string& nazwa) = 0;
    // Writes the copy and says how it went. A writer that knows why a write failed and how
    // large the copy is says so here; this one has only zapisz_do_pliku's answer, and the
    // system's reason where that writer wrote on the calling thread and left it in errno.
    virtual ZapisKopii zapisz_kopie(const std::string& nazwa);
};

// What the last call of zapamietaj did.
enum class WynikKopii {
    niepotrzebna,         // no copy was due
    zapisana,             // the copy was written
    nieudana,             // the copy could not be written (no room, a failed write)
    folder_niebezpieczny, // the folder is no private folder of the user, or the copy's name
                          // holds a link or what is not the user's: nothing written
    nieaktywna,           // before inicjuj or without a writer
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
    // Dumvel's settings: a copy at every save, 10 copies "<month tag><n>.inw" in the per-user
    // temporary folder; nothing is written when that folder cannot be made or is not private.
    void inicjuj_kopie_programu(TCelKopii* cel);
    // Counts one save and writes a copy when one is due. True when nothing was due or the
    // copy was written; false before inicjuj or when the copy could not be written (what
    // happened is in ostatni_wynik). The folder is checked at every copy: unless it is a
    // private folder of the user (mode 0700, the user's, no link) nothing is written there,
    // nor through a slot that holds a link or anything not the user's own. Each copy is
    // written under a working name and renamed into its slot, so an earlier run's copy there
    // is replaced even where it was made read-only. A copy that finds too little room first
    // clears what killed copies of any month left, then makes room by dropping copies, oldest
    // first whatever their month, and tries again, so a full folder does not stop the copies
    // for good. A copy is dropped only where the file system's own figures (its free bytes and
    // free inodes) show that dropping makes the room, and only one that gives room back and
    // that the system lets go: a copy that would not fit even with every such copy dropped, or
    // that the system refuses though the figures say it fits (a quota), drops none. A failed
    // copy takes no slot (but one that holds what no copy can replace, a folder, is passed
    // over) and never stops the next ones.
    bool zapamietaj();
    WynikKopii ostatni_wynik = WynikKopii::nieaktywna;
    // The free bytes of the copies' folder (tests stand in a folder that is nearly full).
    std::function<std::uint64_t(const std::string&)> wolne_miejsce;

    // Renames the copy of the slot to the slot below it; fails when that one exists.
    bool przesun_kopie(int slot);
    bool usun_kopie(int slot);
    std::string nazwa_kopii(int slot) const;

  private:
    // A copy found in the folder, of this month or another.
    struct KopiaWFolderze {
        std::string nazwa;
        int slot = 0;
        bool tego_miesiaca = false;
        std::uint64_t rozmiar = 0;
        // The room its removal gives back to the folder's file system; none where it gives
        // nothing back (other names keep the file, or its blocks are shared or cannot be shown
        // to be its own) or the system will not let it go.
        std::optional<std::uint64_t> oddaje;
        std::int64_t czas = 0; // last written, in nanoseconds
    };
    std::string nazwa_kopii(const std::string& znacznik, int slot) const;
    std::string nazwa_robocza(const std::string& znacznik) const;
    // The month tags whose copies are this folder's: this month's first.
    std::vector<std::string> znaczniki() const;
    // The writer's word on the copy; an exception it raised is a failure with no reason.
    ZapisKopii zapisz_do(const std::string& nazwa);
    // Writes the copy; while that fails for want of room, drops the oldest copies and writes
    // once more.
    bool zapisz_robiac_miejsce(const std::string& nazwa);
    // The room that the copies dropped for one copy gave back, as counted over its tries: the
    // free bytes after the last drop, and whether an inode is free.
    struct Policzone {
        std::uint64_t wolne = 0;
        bool inoda = false;
    };
    // Makes room for a copy that failed as `zapis` says: clears what killed copies left, or
    // else drops copies, oldest first, where the figures show that this makes the room; false
    // when no room was made, as none can be made for it or none is wanting. `policzone`
    // carries what was counted over the tries of one copy.
    bool zrob_miejsce(const ZapisKopii& zapis, Policzone& policzone);
    // Every copy in the folder, oldest first.
    std::vector<KopiaWFolderze> kopie_w_folderze() const;
    // Removes what killed copies of any month left; true when anything went.
    bool usun_pozostalosci() const;
    // The free room of the folder, and the room a file of `bajty` takes or gives back there.
    std::uint64_t wolne() const;
    std::uint64_t miejsce_na(std::uint64_t bajty) const;
    std::uint64_t zwalnia(const KopiaWFolderze& k) const;
    WynikKopii kopiuj();
    std::string nazwa_robocza() const;
};
