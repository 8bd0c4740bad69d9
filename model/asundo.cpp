#include "model/asundo.h"

#include "platform/rtl/daty.h"
#include "platform/rtl/pliki.h"

#include <algorithm>
#include <array>
#include <cerrno>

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
    return nazwa_kopii(miesiac, slot);
}

std::string Tfasundo::nazwa_kopii(const std::string& znacznik, int slot) const {
    return folder + przedrostek + znacznik + std::to_string(slot) + "." + rozszerzenie;
}

// Every new copy is written here first: it replaces its slot whole, and in a rotation the
// oldest copy is dropped only once the newest one exists.
std::string Tfasundo::nazwa_robocza() const {
    return folder + przedrostek + miesiac + "_nowa." + rozszerzenie;
}

bool Tfasundo::zapisz_do(const std::string& nazwa, bool& brak_miejsca) {
    brak_miejsca = false;
    if (!cel) return false;
    try {
        errno = 0;
        if (cel->zapisz_do_pliku(nazwa)) return true;
        brak_miejsca = errno == ENOSPC || errno == EDQUOT;
    } catch (...) {
    }
    return false;
}

bool Tfasundo::przesun_kopie(int slot) {
    const std::string cel_nazwa = nazwa_kopii(slot - 1);
    if (rtl::fileExists(cel_nazwa)) return false;
    return rtl::renameFile(nazwa_kopii(slot), cel_nazwa);
}

bool Tfasundo::usun_kopie(int slot) {
    return rtl::deleteFile(nazwa_kopii(slot));
}

// Copies of every month carry their own month's tag: the user's own regular files of those
// names (never a link or what is not the user's). Without a tag there are only this run's.
std::vector<Tfasundo::KopiaWFolderze> Tfasundo::kopie_w_folderze() const {
    std::vector<KopiaWFolderze> kopie;
    for (int m = 0; m <= 12; ++m) {
        // This month's tag first, then every other tag once (two months share one).
        const std::string znacznik = m == 0 ? miesiac : znacznik_miesiaca(m);
        if (m > 0 && miesiac.empty()) break;
        bool byl = m > 0 && znacznik == miesiac;
        for (int w = 1; w < m && !byl; ++w)
            byl = znacznik_miesiaca(w) == znacznik;
        if (byl) continue;
        for (int slot = 0; slot < maks_kopii; ++slot) {
            KopiaWFolderze k{nazwa_kopii(znacznik, slot), slot, m == 0, 0, 0};
            if (rtl::occupantOf(k.nazwa) != rtl::Occupant::ownFile || !rtl::modificationTime(k.nazwa, k.czas))
                continue;
            k.rozmiar = rtl::fileSize(k.nazwa);
            kopie.push_back(std::move(k));
        }
    }
    return kopie;
}

// The copy to drop for room: this month's oldest; where there is none, the one of other
// months last written longest ago, so that other months' copies are kept as long as this
// month's can make the room. This month's copies go from the oldest to the newest: the slot
// the next copy takes and the ones above it hold earlier runs' copies (the one to be replaced
// first), then come this run's copies from slot 0 up.
std::string Tfasundo::kopia_do_usuniecia(const std::vector<KopiaWFolderze>& kopie) const {
    const int nastepny = std::min(liczba_kopii, maks_kopii);
    const auto kolejnosc = [&](int slot) { return (slot - nastepny + maks_kopii) % maks_kopii; };
    const auto starsza = [&](const KopiaWFolderze& a, const KopiaWFolderze& b) {
        if (a.tego_miesiaca != b.tego_miesiaca) return a.tego_miesiaca;
        return a.tego_miesiaca ? kolejnosc(a.slot) < kolejnosc(b.slot) : a.czas < b.czas;
    };
    const auto wybrana = std::min_element(kopie.begin(), kopie.end(), starsza);
    return wybrana != kopie.end() ? wybrana->nazwa : std::string();
}

bool Tfasundo::zapisz_robiac_miejsce(const std::string& nazwa) {
    for (;;) {
        bool brak_miejsca = false;
        if (zapisz_do(nazwa, brak_miejsca)) return true;
        // What a failed write left would take room and might refuse the next write.
        if (rtl::occupantOf(nazwa) == rtl::Occupant::ownFile) rtl::deleteFile(nazwa);
        const std::vector<KopiaWFolderze> kopie = kopie_w_folderze();
        const std::string zastepowana = kopia_do_usuniecia(kopie);
        if (zastepowana.empty()) return false;
        if (!brak_miejsca) {
            // The writer did not say it ran out of room. That is still likely while the folder
            // has less free room than the largest copy there takes; once such a copy would
            // fit, the failure has another cause, and nothing more is dropped for it.
            std::uint64_t potrzeba = 0;
            for (const KopiaWFolderze& k : kopie)
                potrzeba = std::max(potrzeba, k.rozmiar);
            const std::uint64_t wolne = wolne_miejsce ? wolne_miejsce(folder) : rtl::freeSpace(folder);
            if (potrzeba == 0 || wolne >= potrzeba) return false;
        }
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
