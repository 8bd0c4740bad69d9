#include "model/asundo.h"

#include "platform/rtl/daty.h"
#include "platform/rtl/pliki.h"

#include <algorithm>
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

// Copies from the oldest to the newest: the slot the next copy takes and the ones above it
// hold earlier runs' copies (the one to be replaced first), then come this run's copies from
// slot 0 up.
int Tfasundo::najstarsza_kopia() const {
    const int nastepny = std::min(liczba_kopii, maks_kopii);
    for (int i = 0; i < maks_kopii; ++i) {
        const int slot = (nastepny + i) % maks_kopii;
        if (rtl::fileExists(nazwa_kopii(slot))) return slot;
    }
    return -1;
}

bool Tfasundo::zapisz_robiac_miejsce(const std::string& nazwa) {
    if (zapisz_do(nazwa)) return true;
    // Too little room is likely when a copy the size of the oldest does not fit now;
    // dropping that one then makes the room.
    const int najstarsza = najstarsza_kopia();
    if (najstarsza < 0) return false;
    const std::string zastepowana = nazwa_kopii(najstarsza);
    const std::uint64_t rozmiar = rtl::fileSize(zastepowana);
    const std::uint64_t wolne = wolne_miejsce ? wolne_miejsce(folder) : rtl::freeSpace(folder);
    if (rozmiar == 0 || wolne >= rozmiar) return false;
    if (!rtl::deleteFile(zastepowana)) return false;
    return zapisz_do(nazwa);
}

WynikKopii Tfasundo::kopiuj() {
    if (!rtl::isPrivateFolder(folder)) return WynikKopii::folder_niebezpieczny;
    const bool rotacja = liczba_kopii >= maks_kopii;
    // A copy of an earlier run in the slot is overwritten anyway; a link or what is not the
    // user's own there is never written through.
    const std::string nazwa = rotacja ? nazwa_robocza() : nazwa_kopii(liczba_kopii);
    const rtl::Occupant zajete = rtl::occupantOf(nazwa);
    if (zajete == rtl::Occupant::linkOrForeign) return WynikKopii::folder_niebezpieczny;
    if (zajete == rtl::Occupant::ownOther) {
        // No copy can replace it (a folder): the slot is passed over, so the next copies go on.
        if (!rotacja) ++liczba_kopii;
        return WynikKopii::nieudana;
    }
    if (!zapisz_robiac_miejsce(nazwa)) {
        if (rotacja) rtl::deleteFile(nazwa);
        return WynikKopii::nieudana;
    }
    // Only a copy written takes a slot: the next one goes where a failed one would have.
    if (!rotacja) {
        ++liczba_kopii;
        return WynikKopii::zapisana;
    }
    // Results of the delete and the moves are ignored: a slot that cannot be moved stays,
    // and the new copy then takes the newest slot whatever lies there.
    usun_kopie(0);
    for (int slot = 1; slot < maks_kopii; ++slot)
        przesun_kopie(slot);
    if (!rtl::renameFile(nazwa, nazwa_kopii(maks_kopii - 1))) {
        rtl::deleteFile(nazwa);
        return WynikKopii::nieudana;
    }
    // The moves and the new copy's name last only once the folder is synced.
    return rtl::syncFolder(folder) ? WynikKopii::zapisana : WynikKopii::nieudana;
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
