#include "model/asundo.h"

#include "platform/rtl/daty.h"
#include "platform/rtl/pliki.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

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
    return nazwa_robocza(miesiac);
}

std::string Tfasundo::nazwa_robocza(const std::string& znacznik) const {
    return folder + przedrostek + znacznik + "_nowa." + rozszerzenie;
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

// This month's tag, then every other tag once (two months share one); without a tag only "".
std::vector<std::string> Tfasundo::znaczniki() const {
    std::vector<std::string> w = {miesiac};
    for (int m = 1; m <= 12 && !miesiac.empty(); ++m)
        if (std::find(w.begin(), w.end(), znacznik_miesiaca(m)) == w.end()) w.push_back(znacznik_miesiaca(m));
    return w;
}

// The copies in the folder: those of every month, each carrying its own month's tag, and
// only the user's own regular files of those names (never a link or what is not the user's).
// Without a tag there are only this run's. They come oldest first: by when they were written,
// whatever their month; written within the same tick of the file system's clock, other months'
// copies before this month's, and this month's in the order of the rotation: the slot the next
// copy takes and the ones above it hold earlier runs' copies (the one to be replaced first),
// then come this run's copies from slot 0 up.
std::vector<Tfasundo::KopiaWFolderze> Tfasundo::kopie_w_folderze() const {
    std::vector<KopiaWFolderze> kopie;
    for (const std::string& znacznik : znaczniki()) {
        for (int slot = 0; slot < maks_kopii; ++slot) {
            KopiaWFolderze k{nazwa_kopii(znacznik, slot), slot, znacznik == miesiac, 0, std::nullopt, 0};
            if (rtl::occupantOf(k.nazwa) != rtl::Occupant::ownFile || !rtl::modificationTime(k.nazwa, k.czas))
                continue;
            k.rozmiar = rtl::fileSize(k.nazwa);
            k.oddaje = rtl::roomGivenBack(k.nazwa);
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

// What killed copies of any month left: the writer's hidden temporaries of every month's
// working name, by the writer's own rule, and another month's working name once it was last
// written long ago (a run still in that month may be about to rename it into its slot). This
// month's working name is this run's own and is cleared before each copy.
bool Tfasundo::usun_pozostalosci() const {
    bool usunieto = false;
    for (const std::string& znacznik : znaczniki()) {
        const std::string robocza = nazwa_robocza(znacznik);
        if (rtl::removeSaveLeftovers(robocza)) usunieto = true;
        if (znacznik != miesiac && rtl::removeAbandonedFile(robocza)) usunieto = true;
    }
    return usunieto;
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
    return wolne_miejsce ? k.rozmiar : k.oddaje.value_or(0);
}

bool Tfasundo::zrob_miejsce(const ZapisKopii& zapis, Policzone& policzone) {
    if (zapis.stan == ZapisKopii::Stan::inny_powod) return false;
    // What killed copies left goes before any copy: the copy is tried again without it.
    if (usun_pozostalosci()) return true;
    const std::vector<KopiaWFolderze> kopie = kopie_w_folderze();
    // A writer that does not know the copy's size: the largest copy there stands in for it.
    std::uint64_t potrzeba = zapis.rozmiar;
    if (potrzeba == 0)
        for (const KopiaWFolderze& k : kopie)
            potrzeba = std::max(potrzeba, k.rozmiar);
    potrzeba = miejsce_na(potrzeba);
    // Only the file system's own figures decide: its free bytes, and its free inodes where it
    // has a fixed number of them (one the copy takes; each copy removed gives one back). What
    // the copies dropped for this copy gave back counts even where the figures do not show it
    // yet.
    std::uint64_t wolne_teraz = std::max(wolne(), policzone.wolne);
    const std::optional<std::uint64_t> inody = rtl::freeInodes(folder);
    bool inoda = policzone.inoda || !inody || *inody > 0;
    // Only copies that give room back and that the system lets go are counted and dropped.
    std::vector<const KopiaWFolderze*> do_usuniecia;
    std::uint64_t do_zwolnienia = 0;
    for (const KopiaWFolderze& k : kopie)
        if (k.oddaje) {
            do_usuniecia.push_back(&k);
            do_zwolnienia += zwalnia(k);
        }
    const auto miesci = [&](std::uint64_t wolne, bool z_inoda) { return wolne >= potrzeba && z_inoda; };
    // Whether the copies not yet tried, `zostalo` of them, can still make the room.
    const auto moga_zrobic = [&](std::size_t zostalo) {
        return miesci(wolne_teraz + do_zwolnienia, inoda || zostalo > 0);
    };
    // The figures say the copy fits: the refusal has a cause they do not show (a quota), and
    // no copy would make room for it.
    if (miesci(wolne_teraz, inoda)) return false;
    // Not even every such copy dropped would make the room: none is dropped for nothing.
    if (!moga_zrobic(do_usuniecia.size())) return false;
    // The oldest go until the copy fits. What each gives back is counted, not measured again:
    // a file system may show the room freed only later.
    for (std::size_t i = 0; i < do_usuniecia.size() && !miesci(wolne_teraz, inoda); ++i) {
        const KopiaWFolderze& k = *do_usuniecia[i];
        do_zwolnienia -= zwalnia(k);
        if (rtl::deleteFile(k.nazwa)) {
            wolne_teraz += zwalnia(k);
            inoda = true;
            policzone = {wolne_teraz, inoda};
        } else if (!moga_zrobic(do_usuniecia.size() - i - 1)) {
            // One that cannot be removed stays; the rest go only where they can still make the
            // room.
            return false;
        }
    }
    return miesci(wolne_teraz, inoda);
}

bool Tfasundo::zapisz_robiac_miejsce(const std::string& nazwa) {
    Policzone policzone;
    for (;;) {
        const ZapisKopii zapis = zapisz_do(nazwa);
        if (zapis.stan == ZapisKopii::Stan::zapisana) return true;
        // What a failed write left would take room and might refuse the next write.
        if (rtl::occupantOf(nazwa) == rtl::Occupant::ownFile) rtl::deleteFile(nazwa);
        if (!zrob_miejsce(zapis, policzone)) return false;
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
