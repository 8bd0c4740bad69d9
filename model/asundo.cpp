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

// Every new copy is written here first: it replaces its slot whole, and in a rotation the
// oldest copy is dropped only once the newest one exists.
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

// Copies of other months carry their own month's tag: the user's own regular files of those
// names (never a link or what is not the user's), the one last written longest ago; "" when
// there is none.
std::string Tfasundo::najstarsza_kopia_innego_miesiaca() const {
    if (miesiac.empty()) return {};
    std::string najstarsza;
    std::int64_t najstarszy_czas = 0;
    for (int m = 1; m <= 12; ++m) {
        const std::string znacznik = znacznik_miesiaca(m);
        if (znacznik == miesiac) continue;
        for (int slot = 0; slot < maks_kopii; ++slot) {
            const std::string nazwa =
                folder + przedrostek + znacznik + std::to_string(slot) + "." + rozszerzenie;
            std::int64_t czas = 0;
            if (rtl::occupantOf(nazwa) != rtl::Occupant::ownFile || !rtl::modificationTime(nazwa, czas))
                continue;
            if (najstarsza.empty() || czas < najstarszy_czas) {
                najstarsza = nazwa;
                najstarszy_czas = czas;
            }
        }
    }
    return najstarsza;
}

// The copy to drop for room: this month's oldest; where there is none, the oldest of other
// months, which are kept as long as this month's copies can make the room.
std::string Tfasundo::kopia_do_usuniecia() const {
    const int najstarsza = najstarsza_kopia();
    return najstarsza >= 0 ? nazwa_kopii(najstarsza) : najstarsza_kopia_innego_miesiaca();
}

bool Tfasundo::zapisz_robiac_miejsce(const std::string& nazwa) {
    for (;;) {
        if (zapisz_do(nazwa)) return true;
        // What a failed write left would take room and might refuse the next write.
        if (rtl::occupantOf(nazwa) == rtl::Occupant::ownFile) rtl::deleteFile(nazwa);
        // Too little room is likely when a copy the size of the one to drop does not fit
        // now; dropping that one then makes the room. Once it would fit, the failure has
        // another cause, and nothing more is dropped for it.
        const std::string zastepowana = kopia_do_usuniecia();
        if (zastepowana.empty()) return false;
        const std::uint64_t rozmiar = rtl::fileSize(zastepowana);
        const std::uint64_t wolne = wolne_miejsce ? wolne_miejsce(folder) : rtl::freeSpace(folder);
        if (rozmiar == 0 || wolne >= rozmiar) return false;
        if (!rtl::deleteFile(zastepowana)) return false;
    }
}

WynikKopii Tfasundo::kopiuj() {
    if (!rtl::isPrivateFolder(folder)) return WynikKopii::folder_niebezpieczny;
    const bool rotacja = liczba_kopii >= maks_kopii;
    // Every copy is written under the working name and takes its slot by a rename, so an
    // earlier run's copy there (also one made read-only) is replaced without its permission.
    // A link or what is not the user's own, at the slot or the working name, is never
    // written through.
    const std::string robocza = nazwa_robocza();
    const std::string slot = nazwa_kopii(rotacja ? maks_kopii - 1 : liczba_kopii);
    const rtl::Occupant w_slocie = rotacja ? rtl::Occupant::none : rtl::occupantOf(slot);
    const rtl::Occupant pod_robocza = rtl::occupantOf(robocza);
    if (w_slocie == rtl::Occupant::linkOrForeign || pod_robocza == rtl::Occupant::linkOrForeign)
        return WynikKopii::folder_niebezpieczny;
    if (w_slocie == rtl::Occupant::ownOther) {
        // No copy can replace it (a folder): the slot is passed over, so the next copies go on.
        ++liczba_kopii;
        return WynikKopii::nieudana;
    }
    if (pod_robocza == rtl::Occupant::ownOther) return WynikKopii::nieudana;
    // A copy killed before its rename left its file there.
    if (pod_robocza == rtl::Occupant::ownFile) rtl::deleteFile(robocza);
    if (!zapisz_robiac_miejsce(robocza)) return WynikKopii::nieudana;
    if (rotacja) {
        // Results of the delete and the moves are ignored: a slot that cannot be moved
        // stays, and the new copy then takes the newest slot whatever lies there.
        usun_kopie(0);
        for (int s = 1; s < maks_kopii; ++s)
            przesun_kopie(s);
    }
    if (!rtl::renameFile(robocza, slot)) {
        rtl::deleteFile(robocza);
        return WynikKopii::nieudana;
    }
    // Only a copy written takes a slot: the next one goes where a failed one would have.
    if (!rotacja) ++liczba_kopii;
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
