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

ZapisKopii TCelKopii::zapisz_kopie(const std::string& nazwa) {
    errno = 0;
    if (zapisz_do_pliku(nazwa)) return {ZapisKopii::Stan::zapisana, 0};
    return {rtl::isNoRoom(errno) ? ZapisKopii::Stan::brak_miejsca : ZapisKopii::Stan::nieudana, 0};
}

ZapisKopii Tfasundo::zapisz_do(const std::string& nazwa) {
    if (!cel) return {};
    try {
        return cel->zapisz_kopie(nazwa);
    } catch (...) {
    }
    return {};
}

bool Tfasundo::przesun_kopie(int slot) {
    const std::string cel_nazwa = nazwa_kopii(slot - 1);
    if (rtl::fileExists(cel_nazwa)) return false;
    return rtl::renameFile(nazwa_kopii(slot), cel_nazwa);
}

bool Tfasundo::usun_kopie(int slot) {
    return rtl::deleteFile(nazwa_kopii(slot));
}

// The copies that may be dropped for room: those of every month, each carrying its own
// month's tag, and only the user's own regular files of those names (never a link or what is
// not the user's). Without a tag there are only this run's. They come oldest first: by when
// they were written, whatever their month; written within the same tick of the file system's
// clock, other months' copies before this month's, and this month's in the order of the
// rotation: the slot the next copy takes and the ones above it hold earlier runs' copies
// (the one to be replaced first), then come this run's copies from slot 0 up.
std::vector<Tfasundo::KopiaWFolderze> Tfasundo::kopie_w_folderze() const {
    // This month's tag, then every other tag once (two months share one).
    std::vector<std::string> znaczniki = {miesiac};
    for (int m = 1; m <= 12 && !miesiac.empty(); ++m)
        if (std::find(znaczniki.begin(), znaczniki.end(), znacznik_miesiaca(m)) == znaczniki.end())
            znaczniki.push_back(znacznik_miesiaca(m));
    std::vector<KopiaWFolderze> kopie;
    for (const std::string& znacznik : znaczniki) {
        for (int slot = 0; slot < maks_kopii; ++slot) {
            KopiaWFolderze k{nazwa_kopii(znacznik, slot), slot, znacznik == miesiac, 0, 0, 0};
            if (rtl::occupantOf(k.nazwa) != rtl::Occupant::ownFile || !rtl::modificationTime(k.nazwa, k.czas))
                continue;
            k.rozmiar = rtl::fileSize(k.nazwa);
            k.zajmuje = rtl::spaceTaken(k.nazwa);
            kopie.push_back(std::move(k));
        }
    }
    const int nastepny = std::min(liczba_kopii, maks_kopii);
    const auto kolejnosc = [&](int slot) { return (slot - nastepny + maks_kopii) % maks_kopii; };
    std::stable_sort(kopie.begin(), kopie.end(), [&](const KopiaWFolderze& a, const KopiaWFolderze& b) {
        if (a.czas != b.czas) return a.czas < b.czas;
        if (a.tego_miesiaca != b.tego_miesiaca) return b.tego_miesiaca;
        return a.tego_miesiaca && kolejnosc(a.slot) < kolejnosc(b.slot);
    });
    return kopie;
}

// Tests stand in a folder whose free room they count in bytes of the files' sizes; the real
// one is counted as its file system counts it, in blocks.
std::uint64_t Tfasundo::wolne() const {
    return wolne_miejsce ? wolne_miejsce(folder) : rtl::freeSpace(folder);
}

std::uint64_t Tfasundo::miejsce_na(std::uint64_t bajty) const {
    return wolne_miejsce ? bajty : rtl::spaceFor(folder, bajty);
}

std::uint64_t Tfasundo::zwalnia(const KopiaWFolderze& k) const {
    return wolne_miejsce ? k.rozmiar : k.zajmuje;
}

bool Tfasundo::zrob_miejsce(const ZapisKopii& zapis, bool& na_slowo) {
    if (zapis.stan == ZapisKopii::Stan::inny_powod) return false;
    const std::vector<KopiaWFolderze> kopie = kopie_w_folderze();
    if (kopie.empty()) return false;
    // A writer that does not know the copy's size: the largest copy there stands in for it,
    // and one copy goes before each new try.
    const bool znany = zapis.rozmiar > 0;
    std::uint64_t potrzeba = zapis.rozmiar;
    if (potrzeba == 0)
        for (const KopiaWFolderze& k : kopie)
            potrzeba = std::max(potrzeba, k.rozmiar);
    potrzeba = miejsce_na(potrzeba);
    std::uint64_t wolne_teraz = wolne();
    std::uint64_t do_zwolnienia = 0;
    for (const KopiaWFolderze& k : kopie)
        do_zwolnienia += zwalnia(k);
    // Not even every copy dropped would make the room: none is dropped for nothing.
    if (potrzeba > wolne_teraz + do_zwolnienia) return false;
    const bool brak_miejsca = zapis.stan == ZapisKopii::Stan::brak_miejsca;
    if (wolne_teraz >= potrzeba) {
        // A writer that gave no reason, where the copy would fit: the failure has another cause.
        if (!brak_miejsca) return false;
        // The file system said there was no room though the figures say the copy fits (its
        // inodes ran out, or a quota that the free room does not show): one copy goes on the
        // writer's word, once for a copy of known size, so such a limit costs no more.
        if (znany && na_slowo) return false;
        na_slowo = znany;
    }
    // The oldest go until the copy fits, one at least. What each gives back is counted, not
    // measured again: a file system may show the room freed only later.
    bool usunieta = false;
    for (const KopiaWFolderze& k : kopie) {
        if (usunieta && (!znany || wolne_teraz >= potrzeba)) break;
        // One that cannot be removed stays; the next oldest goes instead.
        if (!rtl::deleteFile(k.nazwa)) continue;
        usunieta = true;
        wolne_teraz += zwalnia(k);
    }
    return usunieta;
}

bool Tfasundo::zapisz_robiac_miejsce(const std::string& nazwa) {
    bool na_slowo = false;
    for (;;) {
        const ZapisKopii zapis = zapisz_do(nazwa);
        if (zapis.stan == ZapisKopii::Stan::zapisana) return true;
        // What a failed write left would take room and might refuse the next write.
        if (rtl::occupantOf(nazwa) == rtl::Occupant::ownFile) rtl::deleteFile(nazwa);
        if (!zrob_miejsce(zapis, na_slowo)) return false;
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
