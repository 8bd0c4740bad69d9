#include "model/asundo.h"

#include "platform/rtl/daty.h"
#include "platform/rtl/pliki.h"

#include <array>

std::string znacznik_miesiaca(int miesiac) {
    static const std::array<const char*, 12> znaczniki = {"st", "lu", "ma", "kw", "mj", "cz",
                                                          "li", "si", "wr", "pa", "li", "gr"};
    if (miesiac < 1 || miesiac > 12) return {};
    return znaczniki[static_cast<std::size_t>(miesiac - 1)];
}

void Tfasundo::inicjuj(int co_ile_, int maks_kopii_, const std::string& folder_,
                       const std::string& przedrostek_, const std::string& rozszerzenie_, bool z_miesiacem,
                       TCelKopii* cel_) {
    co_ile = co_ile_;
    maks_kopii = maks_kopii_;
    folder = folder_;
    przedrostek = przedrostek_;
    rozszerzenie = rozszerzenie_;
    cel = cel_;
    miesiac.clear();
    if (z_miesiacem) {
        int r = 0, m = 0, d = 0;
        rtl::decodeDate(rtl::today(), r, m, d);
        miesiac = znacznik_miesiaca(m);
    }
    licznik_zapisow = 1;
    liczba_kopii = 0;
    aktywny = true;
}

void Tfasundo::inicjuj_kopie_programu(TCelKopii* cel_) {
    const std::string folder_prywatny = rtl::privateTempFolder();
    inicjuj(1, 10, folder_prywatny, "", "inw", true, cel_);
    if (folder_prywatny.empty()) aktywny = false;
}

std::string Tfasundo::nazwa_kopii(int slot) const {
    return folder + przedrostek + miesiac + std::to_string(slot) + "." + rozszerzenie;
}

// The new copy is written here first, so the oldest copy is dropped only once the newest
// one exists.
std::string Tfasundo::nazwa_robocza() const {
    return folder + przedrostek + miesiac + "_nowa." + rozszerzenie;
}

bool Tfasundo::zapisz_do(const std::string& nazwa) {
    if (!cel) return false;
    try {
        return cel->zapisz_do_pliku(nazwa);
    } catch (...) {
        return false;
    }
}

bool Tfasundo::zapisz_kopie(int slot) {
    return zapisz_do(nazwa_kopii(slot));
}

bool Tfasundo::przesun_kopie(int slot) {
    const std::string cel_nazwa = nazwa_kopii(slot - 1);
    if (rtl::fileExists(cel_nazwa)) return false;
    return rtl::renameFile(nazwa_kopii(slot), cel_nazwa);
}

bool Tfasundo::usun_kopie(int slot) {
    return rtl::deleteFile(nazwa_kopii(slot));
}

bool Tfasundo::zapisz_robiac_miejsce(const std::string& nazwa, const std::string& zastepowana) {
    if (zapisz_do(nazwa)) return true;
    // Too little room is likely when a copy the size of the one replaced does not fit now;
    // dropping that one then makes the room.
    const std::uint64_t rozmiar = rtl::fileSize(zastepowana);
    const std::uint64_t wolne = wolne_miejsce ? wolne_miejsce(folder) : rtl::freeSpace(folder);
    if (rozmiar == 0 || wolne >= rozmiar) return false;
    if (!rtl::deleteFile(zastepowana)) return false;
    return zapisz_do(nazwa);
}

WynikKopii Tfasundo::kopiuj() {
    if (!rtl::isPrivateFolder(folder)) return WynikKopii::folder_niebezpieczny;
    bool wynik = false;
    if (liczba_kopii < maks_kopii) {
        // A copy of an earlier run in this slot is overwritten anyway.
        wynik = zapisz_robiac_miejsce(nazwa_kopii(liczba_kopii), nazwa_kopii(liczba_kopii));
        ++liczba_kopii;
    } else {
        const std::string robocza = nazwa_robocza();
        wynik = zapisz_robiac_miejsce(robocza, nazwa_kopii(0));
        if (wynik) {
            // Results of the delete and the moves are ignored: a slot that cannot be moved
            // stays, and the new copy then takes the newest slot whatever lies there.
            usun_kopie(0);
            for (int slot = 1; slot < maks_kopii; ++slot)
                przesun_kopie(slot);
            wynik = rtl::renameFile(robocza, nazwa_kopii(maks_kopii - 1));
        }
        if (!wynik) rtl::deleteFile(robocza);
    }
    return wynik ? WynikKopii::zapisana : WynikKopii::nieudana;
}

bool Tfasundo::zapamietaj() {
    if (!aktywny || maks_kopii < 1 || !cel) {
        ostatni_wynik = WynikKopii::nieaktywna;
        return false;
    }
    if (licznik_zapisow != co_ile) {
        ++licznik_zapisow;
        ostatni_wynik = WynikKopii::niepotrzebna;
        return true;
    }
    licznik_zapisow = 1;
    ostatni_wynik = kopiuj();
    return ostatni_wynik == WynikKopii::zapisana;
}
