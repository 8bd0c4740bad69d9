// Rotating backups: month tags, slots, rotation after the tenth copy, and the order of
// writing the new copy before dropping the oldest.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <linux/fiemap.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "bench/generator.h"
#include "flagi_pliku.h"
#include "folder_testowy.h"
#include "model/aplikacja.h"
#include "model/asundo.h"
#include "model/plik_danych.h"
#include "obserwacja_wywolan.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/pliki.h"
#include "platform/rtl/tekst.h"
#include "systemy_plikow.h"

namespace {

// Writes "copy N" into each file it is given; can be told to fail.
class PisarzTestowy : public TCelKopii {
  public:
    int numer = 0;
    bool awaria = false;
    bool wyjatek = false;
    std::vector<std::string> nazwy;
    void odczytaj_z_pliku(const std::string&) override {}
    bool zapisz_do_pliku(const std::string& nazwa) override {
        nazwy.push_back(nazwa);
        if (wyjatek) throw std::runtime_error("x");
        if (awaria) return false;
        std::string tresc = "kopia " + std::to_string(++numer);
        if (rozmiar) {
            tresc.resize(rozmiar, ' ');
            // A folder with room for `miejsce` bytes: a copy that does not fit fails, and a
            // plain write leaves what fitted.
            const std::uint64_t wolne = miejsce - std::min(miejsce, zajete(nazwa));
            struct stat st {};
            // A plain write does not open a file without write permission (nor does it for
            // root here, as the saves refuse such a file).
            if (zostawia_czesc && stat(nazwa.c_str(), &st) == 0 && (st.st_mode & 0222) == 0) return false;
            if (rozmiar > wolne) {
                if (zostawia_czesc) std::ofstream(nazwa, std::ios::binary) << tresc.substr(0, wolne);
                if (mowi_o_miejscu) errno = ENOSPC;
                return false;
            }
        }
        return rtl::writeFileAtomic(nazwa, tresc);
    }
    std::size_t rozmiar = 0; // copies of this size, 0: as short as their text
    std::uint64_t miejsce = 0;
    bool zostawia_czesc = false; // writes in place, as a plain write, rather than whole or not at all
    bool mowi_o_miejscu = false; // a failure for want of room says so, as the system does
    bool zna_rozmiar = false;    // tells its copy's size with a failure, as Dumvel's writer does
    bool zawsze_brak = false;    // says there is no room whatever the room (a quota, no inodes)
    ZapisKopii zapisz_kopie(const std::string& nazwa) override {
        if (zawsze_brak) return {ZapisKopii::Stan::brak_miejsca, rozmiar};
        ZapisKopii z = TCelKopii::zapisz_kopie(nazwa);
        if (zna_rozmiar && z.stan != ZapisKopii::Stan::zapisana) z.rozmiar = rozmiar;
        return z;
    }
    std::uint64_t zajete(const std::string& nazwa) const {
        std::uint64_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(rtl::extractFilePath(nazwa)))
            n += e.file_size();
        return n;
    }
};

// Whether the folder's file system shows which blocks of a file of so many bytes are its own
// (a file system kept in memory, or one that gives an extent map and keeps no such file inline
// in its own records): only there are copies dropped to make room.
bool pokazuje_wlasne_bloki(const std::string& folder, std::size_t bajty) {
    const std::string probka = folder + "probka.bin";
    const bool tak = rtl::writeFileAtomic(probka, std::string(bajty, 'p')) && rtl::roomGivenBack(probka);
    std::filesystem::remove(probka);
    return tak;
}

// For a test whose copies, as short as their texts, are dropped to make room.
#define W_FOLDERZE_Z_WLASNYMI_BLOKAMI()                                                                      \
    if (!pokazuje_wlasne_bloki(folder, 100))                                                                 \
        GTEST_SKIP() << "the test folder's file system does not show which blocks are a file's own";

class Kopie : public ::testing::Test {
  protected:
    std::string folder;
    PisarzTestowy pisarz;
    Tfasundo asundo;

    void SetUp() override {
        folder = nowy_folder_testowy("inw_kopie_");
        ASSERT_FALSE(folder.empty());
        rtl::setToday(rtl::encodeDate(2025, 12, 3));
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        rtl::resetClock();
    }
    std::string tresc(const std::string& nazwa) {
        std::string t;
        return rtl::readFile(folder + nazwa, t) ? t : "-";
    }
    std::vector<std::string> pliki() {
        std::vector<std::string> w;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            w.push_back(e.path().filename().string());
        std::sort(w.begin(), w.end());
        return w;
    }
};

TEST(ZnacznikMiesiaca, TwelveTagsJulyAndNovemberShareOne) {
    const char* oczekiwane[] = {"st", "lu", "ma", "kw", "mj", "cz", "li", "si", "wr", "pa", "li", "gr"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(znacznik_miesiaca(m), oczekiwane[m - 1]);
    EXPECT_EQ(znacznik_miesiaca(0), "");
    EXPECT_EQ(znacznik_miesiaca(13), "");
}

TEST_F(Kopie, NothingBeforeInicjuj) {
    EXPECT_FALSE(asundo.zapamietaj());
    EXPECT_TRUE(pisarz.nazwy.empty());
}

TEST_F(Kopie, ElevenCopiesInDecemberRotate) {
    asundo.inicjuj(1, 10, folder, "", "inw", true, &pisarz);
    EXPECT_EQ(asundo.nazwa_kopii(3), folder + "gr3.inw");
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(asundo.zapamietaj());
    for (int s = 0; s < 10; ++s)
        EXPECT_EQ(tresc("gr" + std::to_string(s) + ".inw"), "kopia " + std::to_string(s + 1));
    // The eleventh: gr0 is dropped, the others move down, the new copy is gr9.
    ASSERT_TRUE(asundo.zapamietaj());
    for (int s = 0; s < 10; ++s)
        EXPECT_EQ(tresc("gr" + std::to_string(s) + ".inw"), "kopia " + std::to_string(s + 2));
    ASSERT_TRUE(asundo.zapamietaj());
    EXPECT_EQ(tresc("gr0.inw"), "kopia 3");
    EXPECT_EQ(tresc("gr9.inw"), "kopia 12");
    EXPECT_EQ(pliki().size(), 10u);
    // A new run starts again at slot 0 and overwrites from there.
    Tfasundo nowy;
    nowy.inicjuj(1, 10, folder, "", "inw", true, &pisarz);
    ASSERT_TRUE(nowy.zapamietaj());
    EXPECT_EQ(tresc("gr0.inw"), "kopia 13");
    EXPECT_EQ(tresc("gr1.inw"), "kopia 4");
}

TEST_F(Kopie, ProgramCopiesGoToThePrivateTemporaryFolder) {
    const std::string dawny = getenv("TMPDIR") ? getenv("TMPDIR") : "";
    setenv("TMPDIR", folder.c_str(), 1);
    asundo.inicjuj_kopie_programu(&pisarz);
    EXPECT_TRUE(asundo.aktywny);
    EXPECT_EQ(asundo.folder, rtl::privateTempFolder());
    EXPECT_EQ(asundo.nazwa_kopii(0), rtl::privateTempFolder() + "gr0.inw");
    EXPECT_EQ(std::filesystem::status(asundo.folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    // Found open to others (left so, or made so by another user), the folder is neither
    // repaired nor trusted: a link planted there as a slot must not carry a copy onto a file
    // of the user's elsewhere, and the copies are refused, for the user to be told.
    const std::string ofiara = folder + "ofiara.inw";
    ASSERT_TRUE(rtl::writeFileAtomic(ofiara, "moje dane"));
    ASSERT_EQ(chmod(asundo.folder.c_str(), 0777), 0);
    ASSERT_EQ(symlink(ofiara.c_str(), asundo.nazwa_kopii(0).c_str()), 0);
    Tfasundo otwarty;
    otwarty.inicjuj_kopie_programu(&pisarz);
    EXPECT_FALSE(otwarty.zapamietaj());
    EXPECT_EQ(otwarty.ostatni_wynik, WynikKopii::folder_niebezpieczny);
    EXPECT_EQ(tresc("ofiara.inw"), "moje dane");
    EXPECT_EQ(std::filesystem::status(asundo.folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::all);
    // A temporary folder that cannot be made private: no copies at all.
    const std::string plik_zamiast = folder + "zajete";
    ASSERT_TRUE(rtl::writeFileAtomic(plik_zamiast, "x"));
    setenv("TMPDIR", (folder + "zajete").c_str(), 1);
    Tfasundo bez;
    bez.inicjuj_kopie_programu(&pisarz);
    EXPECT_FALSE(bez.zapamietaj());
    EXPECT_TRUE(pisarz.nazwy.empty());
    std::filesystem::remove_all(asundo.folder);
    if (dawny.empty())
        unsetenv("TMPDIR");
    else
        setenv("TMPDIR", dawny.c_str(), 1);
}

TEST_F(Kopie, MonthTagIsTakenOnceAtInicjuj) {
    rtl::setToday(rtl::encodeDate(2025, 7, 31));
    asundo.inicjuj(1, 10, folder, "k", "inw", true, &pisarz);
    rtl::setToday(rtl::encodeDate(2025, 8, 1));
    ASSERT_TRUE(asundo.zapamietaj());
    EXPECT_EQ(tresc("kli0.inw"), "kopia 1");
    Tfasundo bez;
    bez.inicjuj(1, 10, folder, "", "bak", false, &pisarz);
    EXPECT_EQ(bez.nazwa_kopii(0), folder + "0.bak");
}

TEST_F(Kopie, EveryThirdCallWritesWithCoIle3) {
    asundo.inicjuj(3, 10, folder, "", "inw", true, &pisarz);
    std::vector<std::size_t> zapisy;
    for (int i = 1; i <= 9; ++i) {
        ASSERT_TRUE(asundo.zapamietaj());
        zapisy.push_back(pisarz.nazwy.size());
    }
    EXPECT_EQ(zapisy, (std::vector<std::size_t>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
}

// Once ten copies exist, a copy that cannot be written must not cost the oldest one.
TEST_F(Kopie, FailedCopyDropsNothingAndIsReported) {
    asundo.inicjuj(1, 10, folder, "", "inw", true, &pisarz);
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(asundo.zapamietaj());
    const auto przed = pliki();
    pisarz.awaria = true;
    EXPECT_FALSE(asundo.zapamietaj());
    EXPECT_EQ(pliki(), przed);
    EXPECT_EQ(tresc("gr0.inw"), "kopia 1");
    pisarz.awaria = false;
    pisarz.wyjatek = true;
    EXPECT_FALSE(asundo.zapamietaj());
    EXPECT_EQ(pliki(), przed);
    pisarz.wyjatek = false;
    ASSERT_TRUE(asundo.zapamietaj());
    EXPECT_EQ(tresc("gr0.inw"), "kopia 2");
    EXPECT_EQ(tresc("gr9.inw"), "kopia 11");
}

// A copy that could not be written takes no slot: the next one goes where it would have gone,
// so no gap is left to walk down the slots. Only a slot that no copy can replace (a folder)
// is passed over.
TEST_F(Kopie, FailedCopiesTakeNoSlot) {
    asundo.inicjuj(1, 10, folder, "", "inw", true, &pisarz);
    pisarz.awaria = true;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(asundo.zapamietaj());
    pisarz.awaria = false;
    ASSERT_TRUE(asundo.zapamietaj());
    EXPECT_EQ(pliki(), std::vector<std::string>{"gr0.inw"});
    ASSERT_TRUE(std::filesystem::create_directory(folder + "gr1.inw"));
    EXPECT_FALSE(asundo.zapamietaj());
    EXPECT_EQ(asundo.ostatni_wynik, WynikKopii::nieudana);
    ASSERT_TRUE(asundo.zapamietaj());
    EXPECT_EQ(tresc("gr2.inw"), "kopia 2");
}

// A missing slot: its own move fails, the slots above still move down, so the gap moves
// down by one.
TEST_F(Kopie, MissingSlotMovesTheGapDown) {
    asundo.inicjuj(1, 10, folder, "", "inw", true, &pisarz);
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(asundo.zapamietaj());
    std::filesystem::remove(folder + "gr5.inw");
    ASSERT_TRUE(asundo.zapamietaj());
    EXPECT_EQ(tresc("gr3.inw"), "kopia 5");
    EXPECT_EQ(tresc("gr4.inw"), "-");
    EXPECT_EQ(tresc("gr5.inw"), "kopia 7");
    EXPECT_EQ(tresc("gr9.inw"), "kopia 11");
}

} // namespace

namespace {

// The backups' folder is checked at every copy, not once: replaced by a link, opened to others
// or given to another user, it gets nothing, and copies resume once it is private again.
TEST_F(Kopie, FolderIsCheckedAtEveryCopy) {
    const std::string prywatny = folder + "kopie/";
    const std::string inny = folder + "inny/";
    ASSERT_EQ(mkdir(prywatny.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(inny.c_str(), 0700), 0);
    asundo.inicjuj(1, 10, prywatny, "", "inw", true, &pisarz);
    ASSERT_TRUE(asundo.zapamietaj());
    EXPECT_EQ(asundo.ostatni_wynik, WynikKopii::zapisana);

    std::filesystem::rename(prywatny, folder + "stary");
    std::filesystem::create_directory_symlink(inny, folder + "kopie");
    EXPECT_FALSE(asundo.zapamietaj());
    EXPECT_EQ(asundo.ostatni_wynik, WynikKopii::folder_niebezpieczny);
    EXPECT_TRUE(std::filesystem::is_empty(inny));
    std::filesystem::remove(folder + "kopie");
    std::filesystem::rename(folder + "stary", prywatny);

    ASSERT_EQ(chmod(prywatny.c_str(), 0755), 0);
    EXPECT_FALSE(asundo.zapamietaj());
    EXPECT_EQ(asundo.ostatni_wynik, WynikKopii::folder_niebezpieczny);
    ASSERT_EQ(chmod(prywatny.c_str(), 0700), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(prywatny.c_str(), 65534, 65534), 0);
        EXPECT_FALSE(asundo.zapamietaj());
        EXPECT_EQ(asundo.ostatni_wynik, WynikKopii::folder_niebezpieczny);
        ASSERT_EQ(chown(prywatny.c_str(), 0, 0), 0);
    }
    EXPECT_EQ(pisarz.nazwy.size(), 1u);
    ASSERT_TRUE(asundo.zapamietaj());
    EXPECT_EQ(tresc("kopie/gr1.inw"), "kopia 2");
}

// A folder with room for ten copies and a half: the eleventh copy does not fit beside the
// ten, so the oldest makes room for it, and the copies go on for good.
TEST_F(Kopie, TightSpaceDropsTheOldestInsteadOfStopping) {
    W_FOLDERZE_Z_WLASNYMI_BLOKAMI();
    pisarz.rozmiar = 1000;
    pisarz.miejsce = 10500;
    asundo.wolne_miejsce = [&](const std::string& f) { return pisarz.miejsce - pisarz.zajete(f + "x"); };
    asundo.inicjuj(1, 10, folder, "", "inw", true, &pisarz);
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(asundo.zapamietaj());
    for (int i = 11; i <= 15; ++i) {
        const std::string najstarsza = rtl::trim(tresc("gr1.inw"));
        ASSERT_TRUE(asundo.zapamietaj()) << i;
        EXPECT_EQ(rtl::trim(tresc("gr9.inw")), "kopia " + std::to_string(pisarz.numer)) << i;
        EXPECT_EQ(rtl::trim(tresc("gr0.inw")), najstarsza) << i; // one dropped, the rest moved down
        EXPECT_EQ(pliki().size(), 10u);
    }
    // No room even for one copy: nothing is dropped for nothing.
    pisarz.miejsce = 9500;
    pisarz.awaria = true;
    EXPECT_FALSE(asundo.zapamietaj());
    EXPECT_EQ(asundo.ostatni_wynik, WynikKopii::nieudana);
    EXPECT_EQ(pliki().size(), 10u);
}

} // namespace

namespace {

// The newest copy in the folder: the one in the highest slot there is; "-" when there is none.
std::string najnowsza(const Tfasundo& a) {
    for (int slot = a.maks_kopii - 1; slot >= 0; --slot) {
        std::string t;
        if (rtl::readFile(a.nazwa_kopii(slot), t)) return rtl::trim(t);
    }
    return "-";
}

// With room for a few copies and a half, every save leaves its own copy as the newest over
// any number of saves, and the copies that fit beside it stay.
TEST_F(Kopie, InTightSpaceEverySaveLeavesItsOwnCopyNewest) {
    W_FOLDERZE_Z_WLASNYMI_BLOKAMI();
    for (const auto& [miejsce, mieszczace] : {std::pair{3500, 3}, std::pair{9500, 9}}) {
        SCOPED_TRACE(miejsce);
        const std::string ciasny = folder + std::to_string(miejsce) + "/";
        ASSERT_EQ(mkdir(ciasny.c_str(), 0700), 0);
        PisarzTestowy p;
        p.rozmiar = 1000;
        p.miejsce = static_cast<std::uint64_t>(miejsce);
        Tfasundo a;
        a.wolne_miejsce = [&](const std::string& f) { return p.miejsce - p.zajete(f + "x"); };
        a.inicjuj(1, 10, ciasny, "", "inw", true, &p);
        for (int zapis = 1; zapis <= 40; ++zapis) {
            ASSERT_TRUE(a.zapamietaj()) << zapis;
            EXPECT_EQ(najnowsza(a), "kopia " + std::to_string(p.numer)) << zapis;
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ciasny), {}),
                      std::min(zapis, mieszczace))
                << zapis;
        }
    }
}

// A slot that holds a link or another user's file is never written through, whether it is
// the next slot or the name the newest copy is written under before the others move down.
TEST_F(Kopie, NothingIsWrittenThroughAPlantedSlot) {
    const std::string ofiara = folder + "ofiara.inw";
    ASSERT_TRUE(rtl::writeFileAtomic(ofiara, "moje dane"));
    const struct {
        const char* opis;
        int kopii_przed;
        const char* podrzucone; // "link", "link to nothing", "foreign"
    } przypadki[] = {
        {"a link as the next slot", 0, "link"},
        {"a link to nothing as the next slot", 3, "link to nothing"},
        {"a link as the name of the newest copy", 11, "link"},
        {"another user's file as the next slot", 2, "foreign"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const bool obcy = std::string(p.podrzucone) == "foreign";
        if (obcy && geteuid() != 0) continue; // only root can give a file away
        const std::string kopie = folder + "kopie" + std::to_string(p.kopii_przed) + "/";
        ASSERT_EQ(mkdir(kopie.c_str(), 0700), 0);
        PisarzTestowy pisarz_kopii;
        Tfasundo a;
        a.inicjuj(1, 10, kopie, "", "inw", true, &pisarz_kopii);
        for (int i = 0; i < p.kopii_przed; ++i)
            ASSERT_TRUE(a.zapamietaj());
        // Where the next copy is written: the next slot, or once ten were written, the name
        // the last copy was written under.
        const std::string nastepna =
            p.kopii_przed < 10 ? a.nazwa_kopii(p.kopii_przed) : pisarz_kopii.nazwy.back();
        const std::string nigdzie = folder + "nowy.inw";
        if (obcy) {
            ASSERT_TRUE(rtl::writeFileAtomic(nastepna, "cudze"));
            ASSERT_EQ(chown(nastepna.c_str(), 65534, 65534), 0);
        } else {
            const std::string cel = std::string(p.podrzucone) == "link" ? ofiara : nigdzie;
            ASSERT_EQ(symlink(cel.c_str(), nastepna.c_str()), 0);
        }
        EXPECT_FALSE(a.zapamietaj());
        EXPECT_EQ(a.ostatni_wynik, WynikKopii::folder_niebezpieczny);
        EXPECT_EQ(tresc("ofiara.inw"), "moje dane");
        EXPECT_FALSE(std::filesystem::exists(nigdzie));
        std::string t;
        if (obcy) {
            EXPECT_TRUE(rtl::readFile(nastepna, t) && t == "cudze");
        } else {
            EXPECT_TRUE(std::filesystem::is_symlink(nastepna));
        }
        // Once what was put there is gone, the copies go on.
        ASSERT_TRUE(std::filesystem::remove(nastepna));
        EXPECT_TRUE(a.zapamietaj());
    }
}

// The moves of a rotation and the newest copy's name last: the folder is synced once the
// newest copy stands in the newest slot.
TEST_F(Kopie, RotationSyncsTheFolderOnceTheNewestCopyHasItsSlot) {
    asundo.inicjuj(1, 10, folder, "", "inw", true, &pisarz);
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(asundo.zapamietaj());
    struct stat st_folderu {};
    ASSERT_EQ(stat(folder.c_str(), &st_folderu), 0);
    int po_rotacji = 0;
    bool zapisana = false;
    const bool jest = pod_obserwacja(
        {{SYS_fsync}}, [&] { zapisana = asundo.zapamietaj(); },
        [&](const WywolanieSystemowe& w) {
            struct stat st {};
            if (fstat(static_cast<int>(w.args[0]), &st) == 0 && S_ISDIR(st.st_mode) &&
                st.st_ino == st_folderu.st_ino && tresc("gr9.inw") == "kopia 11" &&
                tresc("gr0.inw") == "kopia 2")
                ++po_rotacji;
        });
    if (!jest) GTEST_SKIP() << "no watch of system calls here";
    EXPECT_TRUE(zapisana);
    EXPECT_GE(po_rotacji, 1);
}

} // namespace

namespace {

// A run of Dumvel's copies over the test's folder in the month of `dzien`, `zapisy` saves
// long: every save must leave its own copy as the newest.
void przebieg(const std::string& folder, PisarzTestowy& p, double dzien, int zapisy,
              std::vector<int>* zapisane = nullptr) {
    rtl::setToday(dzien);
    Tfasundo a;
    a.wolne_miejsce = [&](const std::string& f) { return p.miejsce - p.zajete(f + "x"); };
    a.inicjuj(1, 10, folder, "", "inw", true, &p);
    for (int zapis = 1; zapis <= zapisy; ++zapis) {
        ASSERT_TRUE(a.zapamietaj()) << zapis;
        std::string t;
        EXPECT_TRUE(rtl::readFile(a.nazwa_kopii(std::min(a.liczba_kopii, a.maks_kopii) - 1), t));
        EXPECT_EQ(rtl::trim(t), "kopia " + std::to_string(p.numer)) << zapis;
        if (zapisane) zapisane->push_back(p.numer);
    }
}

// Room for three copies and a half: the copies dropped for room are the oldest, whatever
// their month, so at a change of month the earlier month's go first and the new month's
// copies stay beside the newest. A link or what is not the user's, under an earlier month's
// name, is never dropped.
TEST_F(Kopie, InTightSpaceTheCopiesGoOnIntoANewMonth) {
    W_FOLDERZE_Z_WLASNYMI_BLOKAMI();
    const std::string ofiara = folder + "ofiara.inw";
    ASSERT_TRUE(rtl::writeFileAtomic(ofiara, "moje dane"));
    for (const bool zostawia_czesc : {false, true}) {
        SCOPED_TRACE(zostawia_czesc ? "a writer that leaves what fitted" : "a writer of whole files");
        const std::string kopie = folder + (zostawia_czesc ? "kopie2/" : "kopie/");
        ASSERT_EQ(mkdir(kopie.c_str(), 0700), 0);
        ASSERT_EQ(symlink(ofiara.c_str(), (kopie + "pa0.inw").c_str()), 0);
        PisarzTestowy p;
        p.rozmiar = 1000;
        p.miejsce = 3500 + 9;
        p.zostawia_czesc = zostawia_czesc;
        // Made under a umask that takes every write bit, what a failed write leaves refuses
        // the next write.
        const mode_t dawna = umask(0222);
        if (!zostawia_czesc) umask(dawna);
        auto miesiace = [&] {
            std::map<std::string, int> m;
            for (const auto& e : std::filesystem::directory_iterator(kopie))
                ++m[e.path().filename().string().substr(0, 2)];
            return m;
        };
        przebieg(kopie, p, rtl::encodeDate(2025, 12, 3), 40);
        przebieg(kopie, p, rtl::encodeDate(2025, 12, 20), 5);
        EXPECT_EQ(miesiace(), (std::map<std::string, int>{{"gr", 3}, {"pa", 1}}));
        przebieg(kopie, p, rtl::encodeDate(2026, 1, 2), 1);
        EXPECT_EQ(miesiace(), (std::map<std::string, int>{{"gr", 2}, {"pa", 1}, {"st", 1}}));
        przebieg(kopie, p, rtl::encodeDate(2026, 1, 5), 5);
        // The oldest went first: December's, then January's own.
        EXPECT_EQ(miesiace(), (std::map<std::string, int>{{"pa", 1}, {"st", 3}}));
        umask(dawna);
        EXPECT_EQ(tresc("ofiara.inw"), "moje dane");
        EXPECT_TRUE(std::filesystem::is_symlink(kopie + "pa0.inw"));
    }
}

// The numbers of the copies in the folder, in order.
std::vector<int> numery(const std::string& folder) {
    std::vector<int> w;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        std::string t;
        if (rtl::readFile(e.path().string(), t) && t.rfind("kopia ", 0) == 0)
            w.push_back(std::stoi(t.substr(6)));
    }
    std::sort(w.begin(), w.end());
    return w;
}

// A register grown past the room its earlier copies left, with a writer that says it ran out
// of room and how large its copy is: the oldest copies go, whatever their month, until the new
// copy fits. A writer that does not tell the size has the largest copy there stand in for it:
// copies go only while the free room is below that copy, so a copy larger than every one there
// then fails for want of room, and so does one from a writer that gives no reason at all.
TEST_F(Kopie, ACopyLargerThanTheOldOnesMakesRoomForItself) {
    W_FOLDERZE_Z_WLASNYMI_BLOKAMI();
    std::vector<int> zapisane; // the numbers of the copies written, in order
    const auto najnowsze = [&](std::size_t ile) {
        return std::vector<int>(zapisane.end() - static_cast<long>(ile), zapisane.end());
    };
    pisarz.rozmiar = 1000;
    pisarz.miejsce = 10100;
    pisarz.mowi_o_miejscu = true;
    pisarz.zna_rozmiar = true;
    przebieg(folder, pisarz, rtl::encodeDate(2025, 12, 3), 10, &zapisane);
    pisarz.rozmiar = 1500;
    przebieg(folder, pisarz, rtl::encodeDate(2026, 1, 2), 1, &zapisane);
    EXPECT_EQ(numery(folder), najnowsze(9)); // two December copies made room for it
    przebieg(folder, pisarz, rtl::encodeDate(2026, 2, 5), 3, &zapisane);
    EXPECT_EQ(numery(folder), najnowsze(8));
    pisarz.rozmiar = 2600;
    przebieg(folder, pisarz, rtl::encodeDate(2026, 3, 6), 1, &zapisane);
    EXPECT_EQ(numery(folder), najnowsze(6));
    const auto nowy_przebieg = [&](Tfasundo& a, double dzien) {
        rtl::setToday(dzien);
        a.wolne_miejsce = [&](const std::string& f) { return pisarz.miejsce - pisarz.zajete(f + "x"); };
        a.inicjuj(1, 10, folder, "", "inw", true, &pisarz);
    };
    pisarz.zna_rozmiar = false;
    pisarz.rozmiar = 3500;
    Tfasundo kwiecien;
    nowy_przebieg(kwiecien, rtl::encodeDate(2026, 4, 1));
    EXPECT_FALSE(kwiecien.zapamietaj());
    EXPECT_EQ(numery(folder), najnowsze(4)); // then the largest copy there would fit
    pisarz.mowi_o_miejscu = false;
    pisarz.rozmiar = 5000;
    Tfasundo maj;
    nowy_przebieg(maj, rtl::encodeDate(2026, 5, 1));
    EXPECT_FALSE(maj.zapamietaj());
    EXPECT_EQ(numery(folder), najnowsze(4));
}

// A writer that tells its copy's size, where the figures of the folder mislead: the free room
// shows what copies gave back only later, the system says there is no room though the room
// would do (a quota), or a copy cannot be removed. No more copies go than the copy's size
// needs, none on the writer's word alone, also where the room they gave back does not show
// yet, and one that stays is passed over while the others can still make the room.
TEST_F(Kopie, MisleadingFiguresCostNoMoreCopiesThanTheSizeNeeds) {
    W_FOLDERZE_Z_WLASNYMI_BLOKAMI();
    const struct {
        const char* opis;
        bool wolne_pozno;         // the free room shows what was freed only later
        bool zawsze_brak;         // no room whatever the room
        bool nieusuwalna;         // the oldest copy cannot be removed
        std::size_t nowa;         // the new copy's size
        bool zapisana;            // the copy is written
        std::vector<int> zostaja; // the copies left of the five before
    } przypadki[] = {
        {"the room shows late", true, false, false, 1000, true, {2, 3, 4, 5}},
        {"no room though the room would do", false, true, false, 1000, false, {1, 2, 3, 4, 5}},
        {"no room though the room shows late", true, true, false, 1000, false, {2, 3, 4, 5}},
        {"the oldest copy stays", false, false, true, 1000, true, {1, 3, 4, 5}},
        {"the oldest copy stays, the copy needs every copy's room",
         false,
         false,
         true,
         5000,
         false,
         {1, 2, 3, 4, 5}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const std::string kopie = folder + std::to_string(&p - przypadki) + "/";
        ASSERT_EQ(mkdir(kopie.c_str(), 0700), 0);
        PisarzTestowy pisarz_kopii;
        pisarz_kopii.rozmiar = 1000;
        pisarz_kopii.miejsce = 5500;
        pisarz_kopii.mowi_o_miejscu = true;
        pisarz_kopii.zna_rozmiar = true;
        przebieg(kopie, pisarz_kopii, rtl::encodeDate(2025, 12, 3), 5);
        ASSERT_EQ(numery(kopie), (std::vector<int>{1, 2, 3, 4, 5}));
        rtl::setToday(rtl::encodeDate(2026, 1, 2));
        Tfasundo a;
        const std::uint64_t wolne_przed = 500;
        a.wolne_miejsce = [&](const std::string& f) {
            if (p.wolne_pozno) return wolne_przed;
            if (p.zawsze_brak) return std::uint64_t{1} << 30;
            return pisarz_kopii.miejsce - pisarz_kopii.zajete(f + "x");
        };
        a.inicjuj(1, 10, kopie, "", "inw", true, &pisarz_kopii);
        pisarz_kopii.zawsze_brak = p.zawsze_brak;
        pisarz_kopii.rozmiar = p.nowa;
        const std::string najstarsza = kopie + "gr0.inw";
        bool zapisana = false;
        const auto zapisz = [&] { zapisana = a.zapamietaj(); };
        if (p.nieusuwalna) {
            std::vector<long> usuwanie = {SYS_unlinkat};
#ifdef SYS_unlink
            usuwanie.push_back(SYS_unlink);
#endif
            const bool jest = pod_obserwacja_z_bledami({usuwanie}, zapisz, [&](const WywolanieSystemowe& w) {
                const auto* sciezka = reinterpret_cast<const char*>(w.args[w.nr == SYS_unlinkat ? 1 : 0]);
                return najstarsza == sciezka ? EPERM : 0;
            });
            if (!jest) continue; // no watch of system calls here
        } else {
            zapisz();
        }
        EXPECT_EQ(zapisana, p.zapisana);
        std::vector<int> zostaja = p.zostaja;
        if (p.zapisana) zostaja.push_back(pisarz_kopii.numer);
        EXPECT_EQ(numery(kopie), zostaja);
    }
}

// Copies an earlier run left read-only (made under a umask that takes every write bit, or
// protected by the user), and the working file of a copy killed before its rename, are
// replaced as any copy: every save of the next runs leaves its copy.
TEST_F(Kopie, ReadOnlyCopiesOfAnEarlierRunAreReplaced) {
    const mode_t dawna = umask(0222);
    przebieg(folder, pisarz, rtl::encodeDate(2025, 12, 3), 12);
    struct stat st {};
    ASSERT_EQ(stat((folder + "gr0.inw").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    ASSERT_TRUE(rtl::writeFileAtomic(folder + "gr_nowa.inw", "resztka"));
    for (int przebiegi = 0; przebiegi < 2; ++przebiegi)
        przebieg(folder, pisarz, rtl::encodeDate(2025, 12, 3), 14);
    umask(dawna);
    EXPECT_EQ(tresc("gr0.inw"), "kopia 31");
    EXPECT_EQ(tresc("gr9.inw"), "kopia 40");
    EXPECT_EQ(pliki().size(), 10u);
}

} // namespace

namespace {

// How a folder is given little room: a small tmpfs of the test's own, a plain folder whose
// writes fail with ENOSPC once its files would pass the room, or one whose writes fail so with
// EDQUOT, as under a quota that the file system's figures do not show.
enum class Ciasnota { tmpfs, wstrzyknieta, kwota };

// A folder with room for `miejsce` bytes, where the copies meet "no room" from the system
// whichever thread writes them.
// - A tmpfs of the test's own is mounted there, with `opcje` (nr_inodes, say) beside its size;
//   only where the system lets the test mount one.
// - Otherwise every write of the work, on every thread it starts, is watched: one into a file
//   of the folder that would take its files past the room fails. Where no room is injected,
//   the backups are told the folder's free room from the same count; under a quota they see
//   the file system's own figures.
class CiasnyFolder {
  public:
    CiasnyFolder(Ciasnota c, const std::string& gdzie, std::uint64_t bajty, const std::string& opcje = "")
        : miejsce(bajty), ciasnota_(c) {
        if (mkdir(gdzie.c_str(), 0700) != 0) return;
        if (c == Ciasnota::tmpfs) {
            if (!zamontuj_tmpfs(gdzie, bajty, opcje)) return;
            odmontuj_.folder = gdzie;
        }
        // Copies are dropped for room only where the file system shows which blocks are theirs.
        if (c != Ciasnota::tmpfs && !pokazuje_wlasne_bloki(gdzie + "/", 64 << 10)) return;
        folder = gdzie + "/";
    }

    std::string folder; // "" where the folder could not be had
    const std::uint64_t miejsce;

    // Runs the work with the folder's room; false (and the work not run) where the system
    // offers no watch of the writes. `bez_mapy`: the folder's file system gives no extent map
    // of its files, as a tmpfs does of itself, and elsewhere FUSE or a network file system.
    bool w_nim(const std::function<void()>& praca, bool bez_mapy = false) const {
        if (ciasnota_ == Ciasnota::tmpfs) {
            praca();
            return true;
        }
        const int blad = ciasnota_ == Ciasnota::kwota ? EDQUOT : ENOSPC;
        std::vector<long> obserwowane = {SYS_write};
        if (bez_mapy) obserwowane.push_back(SYS_ioctl);
        return pod_obserwacja_z_bledami({obserwowane}, praca, [&](const WywolanieSystemowe& w) {
            if (w.nr == SYS_ioctl) return w.args[1] == FS_IOC_FIEMAP ? EOPNOTSUPP : 0;
            const int fd = static_cast<int>(w.args[0]);
            char sciezka[PATH_MAX + 1] = {};
            const std::string przez_proc = "/proc/self/fd/" + std::to_string(fd);
            if (readlink(przez_proc.c_str(), sciezka, PATH_MAX) <= 0 ||
                std::string(sciezka).rfind(folder, 0) != 0)
                return 0;
            // An unnamed file being written takes room before it has a name in the folder.
            struct stat st {};
            const std::uint64_t pisany =
                fstat(fd, &st) == 0 && st.st_nlink == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
            return zajete() + pisany + w.args[2] > miejsce ? blad : 0;
        });
    }
    // Gives a run of the copies the folder's free room where no room is injected into a folder
    // that is no file system of its own.
    void podlacz(Tfasundo& a) const {
        if (ciasnota_ == Ciasnota::wstrzyknieta)
            a.wolne_miejsce = [this](const std::string&) { return miejsce - std::min(miejsce, zajete()); };
    }
    // Whether a copy of so many bytes fits in the folder alone.
    bool miesci(std::uint64_t bajty) const {
        return (ciasnota_ == Ciasnota::tmpfs ? rtl::spaceFor(folder, bajty) : bajty) <= miejsce;
    }

  private:
    // The bytes of the folder's files, each file once whatever names it has.
    std::uint64_t zajete() const {
        std::uint64_t n = 0;
        std::set<std::uint64_t> policzone;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            struct stat st {};
            if (lstat(e.path().c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                policzone.insert(st.st_ino).second)
                n += static_cast<std::uint64_t>(st.st_size);
        }
        return n;
    }
    Ciasnota ciasnota_;
    Odmontuj odmontuj_;
};

// Dumvel's own copy writer over the register in memory: the data file writer with its writer
// thread.
class PisarzRejestru : public TCelKopii {
  public:
    void odczytaj_z_pliku(const std::string&) override {}
    bool zapisz_do_pliku(const std::string& nazwa) override {
        return zapisz_kopie(nazwa).stan == ZapisKopii::Stan::zapisana;
    }
    ZapisKopii zapisz_kopie(const std::string& nazwa) override {
        ZapisKopii z = zapisz_kopie_danych(nazwa, aplikacja(), nullptr);
        if (inny_powod && z.stan == ZapisKopii::Stan::brak_miejsca) z.stan = ZapisKopii::Stan::inny_powod;
        if (ukrywa_rozmiar) z.rozmiar = 0;
        return z;
    }
    bool inny_powod = false;     // a failure for want of room is told as one for another reason
    bool ukrywa_rozmiar = false; // a failed copy's size is not told
};

// Saves of generated registers, each told apart by the text of its first item, and the copies
// each leaves in a folder with little room, given it in each of the two ways.
class KopieWCiasnymFolderze : public ::testing::TestWithParam<Ciasnota> {
  protected:
    std::string baza;
    PisarzRejestru pisarz;
    std::map<std::string, int> zapis_kopii; // a copy's bytes: the save that wrote it
    int zapisy = 0;
    int foldery = 0;

    void SetUp() override {
        baza = nowy_folder_testowy("inw_ciasny_");
        ASSERT_FALSE(baza.empty());
    }
    void TearDown() override {
        std::filesystem::remove_all(baza);
        rtl::resetClock();
    }
    // The bytes a copy of a register of n items takes.
    static std::uint64_t rozmiar_kopii(int n) {
        GenerowanyRejestr r(n);
        return zapisz_rejestr(aplikacja(), nullptr).size();
    }
    // A run of the copies in the folder, as Dumvel's.
    static void inicjuj(Tfasundo& a, const CiasnyFolder& f, PisarzRejestru& p) {
        a.inicjuj(1, 10, f.folder, "", "inw", true, &p);
        f.podlacz(a);
    }
    // A run of the copies begun on `dzien`: `ile` saves of a register of n items, each of which
    // must leave its copy; `po_zapisie` looks at the folder after each.
    void przebieg(const CiasnyFolder& f, double dzien, int ile, int n,
                  const std::function<void()>& po_zapisie = nullptr) {
        rtl::setToday(dzien);
        Tfasundo a;
        inicjuj(a, f, pisarz);
        for (int i = 0; i < ile; ++i) {
            ASSERT_TRUE(zapisz(a, n)) << zapisy;
            if (po_zapisie) po_zapisie();
        }
    }
    // One save of a register of n items in the run `a`: true when its copy was written.
    bool zapisz(Tfasundo& a, int n) {
        GenerowanyRejestr r(n);
        ++zapisy;
        r.pozycje.elementy[0].nazwa = "zapis " + std::to_string(zapisy);
        zapis_kopii[zapisz_rejestr(aplikacja(), nullptr)] = zapisy;
        return a.zapamietaj();
    }
    // The saves whose copies are in the folder, in order.
    std::vector<int> zapisy_w_folderze(const std::string& folder) {
        std::vector<int> w;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            std::string t;
            const auto z = rtl::readFile(e.path().string(), t) ? zapis_kopii.find(t) : zapis_kopii.end();
            w.push_back(z != zapis_kopii.end() ? z->second : -1);
        }
        std::sort(w.begin(), w.end());
        return w;
    }
    // The copies in the folder after the last save (`po`, as zapisy_w_folderze gives them) end
    // with its own, and what is left of the copies before it (`przed`) are the newest of them.
    void jej_kopia_i_najnowsze(const std::vector<int>& przed, const std::vector<int>& po) const {
        ASSERT_FALSE(po.empty());
        EXPECT_EQ(po.back(), zapisy);
        const std::vector<int> zostaly(po.begin(), po.end() - 1);
        ASSERT_LE(zostaly.size(), przed.size()) << zapisy;
        EXPECT_TRUE(
            std::equal(zostaly.begin(), zostaly.end(), przed.end() - static_cast<long>(zostaly.size())))
            << zapisy;
    }
    // The files in the folder, each with the save whose copy it holds (-1: none).
    std::map<std::string, int> kopie_zapisow(const std::string& folder) {
        std::map<std::string, int> w;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            std::string t;
            const auto z = rtl::readFile(e.path().string(), t) ? zapis_kopii.find(t) : zapis_kopii.end();
            w[e.path().filename().string()] = z != zapis_kopii.end() ? z->second : -1;
        }
        return w;
    }
    static std::map<std::string, std::string> tresci(const std::string& folder) {
        std::map<std::string, std::string> w;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            EXPECT_TRUE(rtl::readFile(e.path().string(), w[e.path().filename().string()]));
        return w;
    }
};

// A folder of the test's own with little room: the room, then any options of its tmpfs.
#define CIASNY_FOLDER(nazwa, ...)                                                                            \
    const CiasnyFolder nazwa(GetParam(), baza + #nazwa + std::to_string(foldery++), __VA_ARGS__);            \
    if (nazwa.folder.empty())                                                                                \
        GTEST_SKIP() << "no such folder here: no tmpfs of the test's own can be mounted, or the test "       \
                        "folder's file system does not show which blocks are a file's own";

#define W_CIASNYM_FOLDERZE(f, ...)                                                                           \
    if (!(f).w_nim(__VA_ARGS__)) GTEST_SKIP() << "no watch of system calls here";

// A copy that cannot fit in the folder even with every copy dropped fails and drops nothing:
// the ten December copies stay byte for byte.
TEST_P(KopieWCiasnymFolderze, ACopyThatCannotFitDropsNothing) {
    CIASNY_FOLDER(kopie, 512 << 10);
    ASSERT_FALSE(kopie.miesci(rozmiar_kopii(600)));
    ASSERT_TRUE(kopie.miesci(rozmiar_kopii(200)));
    W_CIASNYM_FOLDERZE(kopie, [&] {
        przebieg(kopie, rtl::encodeDate(2025, 12, 3), 10, 5);
        const auto przed = tresci(kopie.folder);
        EXPECT_EQ(przed.size(), 10u);
        rtl::setToday(rtl::encodeDate(2026, 1, 2));
        Tfasundo styczen;
        inicjuj(styczen, kopie, pisarz);
        EXPECT_FALSE(zapisz(styczen, 600));
        EXPECT_EQ(styczen.ostatni_wynik, WynikKopii::nieudana);
        EXPECT_TRUE(tresci(kopie.folder) == przed);
        // Nor where the writer does not tell the size: the largest copy there stands in for it,
        // and the free room already holds that.
        pisarz.ukrywa_rozmiar = true;
        for (int proba = 0; proba < 3; ++proba)
            EXPECT_FALSE(zapisz(styczen, 600));
        EXPECT_TRUE(tresci(kopie.folder) == przed);
        pisarz.ukrywa_rozmiar = false;
        // A copy that would fit once copies were dropped, but failed for another reason than
        // room, drops nothing either.
        pisarz.inny_powod = true;
        EXPECT_FALSE(zapisz(styczen, 200));
        EXPECT_TRUE(tresci(kopie.folder) == przed);
    });
}

// Room for four copies; six November saves, then twenty-four December saves of a register that
// grows by a hundred items each time. Every copy that fits in the folder alone is written, and
// the copies dropped for it are the oldest; one that cannot fit drops nothing.
TEST_P(KopieWCiasnymFolderze, AGrowingRegisterDropsTheOldestCopiesAndOnlyForRoom) {
    const std::uint64_t kopia = rozmiar_kopii(500);
    CIASNY_FOLDER(kopie, (4 * kopia + kopia / 2 + 4095) / 4096 * 4096);
    std::vector<bool> miesci_sie;
    for (int i = 1; i <= 24; ++i)
        miesci_sie.push_back(kopie.miesci(rozmiar_kopii(500 + 100 * i)));
    ASSERT_TRUE(miesci_sie.front());
    ASSERT_FALSE(miesci_sie.back());
    W_CIASNYM_FOLDERZE(kopie, [&] {
        przebieg(kopie, rtl::encodeDate(2025, 11, 20), 6, 500);
        rtl::setToday(rtl::encodeDate(2025, 12, 3));
        Tfasundo grudzien;
        inicjuj(grudzien, kopie, pisarz);
        for (int i = 1; i <= 24; ++i) {
            const std::vector<int> przed = zapisy_w_folderze(kopie.folder);
            const bool zapisana = zapisz(grudzien, 500 + 100 * i);
            const std::vector<int> po = zapisy_w_folderze(kopie.folder);
            if (!miesci_sie[static_cast<std::size_t>(i - 1)]) {
                EXPECT_FALSE(zapisana) << zapisy;
                EXPECT_EQ(po, przed) << zapisy;
                continue;
            }
            ASSERT_TRUE(zapisana) << zapisy;
            jej_kopia_i_najnowsze(przed, po);
        }
    });
}

// Room for three copies and a half, over December, December again, January and February:
// after every save its copy and the one of the save before are there.
TEST_P(KopieWCiasnymFolderze, EverySaveKeepsItsCopyAndTheOneBefore) {
    const std::uint64_t kopia = rozmiar_kopii(300);
    CIASNY_FOLDER(kopie, (3 * kopia + kopia / 2 + 4095) / 4096 * 4096);
    const std::pair<double, int> przebiegi[] = {{rtl::encodeDate(2025, 12, 3), 12},
                                                {rtl::encodeDate(2025, 12, 20), 6},
                                                {rtl::encodeDate(2026, 1, 2), 10},
                                                {rtl::encodeDate(2026, 2, 1), 5}};
    W_CIASNYM_FOLDERZE(kopie, [&] {
        for (const auto& [dzien, ile] : przebiegi)
            przebieg(kopie, dzien, ile, 300, [&] {
                const std::vector<int> w = zapisy_w_folderze(kopie.folder);
                EXPECT_EQ(w.size(), std::min<std::size_t>(zapisy, 3)) << zapisy;
                ASSERT_GE(w.size(), std::min<std::size_t>(zapisy, 2)) << zapisy;
                EXPECT_EQ(w[w.size() - 1], zapisy);
                if (zapisy > 1) {
                    EXPECT_EQ(w[w.size() - 2], zapisy - 1);
                }
            });
    });
}

// Room for four copies and a half, four December copies, and a January save that needs one of
// them to go, where the oldest has another name: kept by the user under a name of their own,
// or a second copy name of the same file. Removing a name that another keeps gives no room
// back: every name of that file stays, and only the next oldest copy goes.
TEST_P(KopieWCiasnymFolderze, ACopyWithAnotherNameStaysAndTheNextOldestGoes) {
    const std::uint64_t kopia = rozmiar_kopii(300);
    const struct {
        const char* opis;
        const char* druga_nazwa;
    } przypadki[] = {{"kept under the user's own name", "moja.inw"},
                     {"two copy names of one file", "li3.inw"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        CIASNY_FOLDER(kopie, (4 * kopia + kopia / 2 + 4095) / 4096 * 4096);
        W_CIASNYM_FOLDERZE(kopie, [&] {
            const int przed = zapisy;
            przebieg(kopie, rtl::encodeDate(2025, 12, 3), 4, 300);
            ASSERT_EQ(link((kopie.folder + "gr0.inw").c_str(), (kopie.folder + p.druga_nazwa).c_str()), 0);
            rtl::setToday(rtl::encodeDate(2026, 1, 2));
            Tfasundo styczen;
            inicjuj(styczen, kopie, pisarz);
            ASSERT_TRUE(zapisz(styczen, 300));
            EXPECT_EQ(kopie_zapisow(kopie.folder), (std::map<std::string, int>{{"gr0.inw", przed + 1},
                                                                               {p.druga_nazwa, przed + 1},
                                                                               {"gr2.inw", przed + 3},
                                                                               {"gr3.inw", przed + 4},
                                                                               {"st0.inw", zapisy}}));
        });
    }
}

// A copy the system will not let go (the immutable flag, which root sets) gives no room: where
// the new copy would fit only with that copy's room, nothing is dropped and the copy fails,
// whether it is the oldest copy or the newest; where the new copy fits without it, the oldest
// of the others goes and it stays.
TEST_P(KopieWCiasnymFolderze, ACopyTheSystemWillNotLetGoCountsForNoRoom) {
    const std::uint64_t kopia = rozmiar_kopii(300);
    const std::uint64_t duza = rozmiar_kopii(1200);
    const struct {
        const char* opis;
        const char* nieusuwalna;
        int pozycji;                      // of the January copy
        std::vector<std::string> zostaja; // December's copies left
    } przypadki[] = {
        {"the oldest copy, a copy that needs its room",
         "gr0.inw",
         1200,
         {"gr0.inw", "gr1.inw", "gr2.inw", "gr3.inw"}},
        {"the newest copy, a copy that needs its room",
         "gr3.inw",
         1200,
         {"gr0.inw", "gr1.inw", "gr2.inw", "gr3.inw"}},
        {"the oldest copy, a copy that fits without it", "gr0.inw", 300, {"gr0.inw", "gr2.inw", "gr3.inw"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Room for four copies, or for the large copy and half a copy more: the large copy fits
        // only once all four December copies go, the one the system keeps among them.
        CIASNY_FOLDER(kopie, (duza + kopia / 2 + 4095) / 4096 * 4096);
        ASSERT_TRUE(kopie.miesci(4 * kopia));
        ASSERT_FALSE(kopie.miesci(duza + kopia));
        W_CIASNYM_FOLDERZE(kopie, [&] {
            przebieg(kopie, rtl::encodeDate(2025, 12, 3), 4, 300);
            const std::string nieusuwalna = kopie.folder + p.nieusuwalna;
            if (!ustaw_flagi_pliku(nieusuwalna, FS_IMMUTABLE_FL)) GTEST_SKIP() << "no immutable flag here";
            const auto przed = tresci(kopie.folder);
            rtl::setToday(rtl::encodeDate(2026, 1, 2));
            Tfasundo styczen;
            inicjuj(styczen, kopie, pisarz);
            const bool zapisana = zapisz(styczen, p.pozycji);
            EXPECT_TRUE(ustaw_flagi_pliku(nieusuwalna, 0));
            auto po = tresci(kopie.folder);
            EXPECT_EQ(zapisana, po.erase("st0.inw") == 1);
            EXPECT_EQ(zapisana, p.pozycji == 300);
            std::map<std::string, std::string> zostaja;
            for (const std::string& n : p.zostaja)
                zostaja[n] = przed.at(n);
            EXPECT_TRUE(po == zostaja);
        });
    }
}

// What killed copies left takes room until it goes: the working name of an earlier month and
// the writer's hidden temporary file of it, both last written two hours ago, go before any copy,
// and the copy is written in the room they leave. Another month's working name written a
// moment ago stays: a run still in that month may be about to rename it.
TEST_P(KopieWCiasnymFolderze, LeftoversOfEveryMonthGoBeforeAnyCopy) {
    const std::uint64_t kopia = rozmiar_kopii(300);
    CIASNY_FOLDER(kopie, (5 * kopia + kopia / 2 + 4095) / 4096 * 4096);
    W_CIASNYM_FOLDERZE(kopie, [&] {
        przebieg(kopie, rtl::encodeDate(2025, 12, 3), 2, 300);
        const std::string resztka(kopia, 'r');
        const auto dwie_godziny_temu = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
        for (const char* nazwa : {"gr_nowa.inw", ".gr_nowa.inw.Ab3dE9.zapis", "pa_nowa.inw"}) {
            std::ofstream(kopie.folder + nazwa, std::ios::binary) << resztka;
            if (std::string(nazwa) != "pa_nowa.inw")
                std::filesystem::last_write_time(kopie.folder + nazwa, dwie_godziny_temu);
        }
        const auto przed = kopie_zapisow(kopie.folder);
        rtl::setToday(rtl::encodeDate(2026, 1, 2));
        Tfasundo styczen;
        inicjuj(styczen, kopie, pisarz);
        ASSERT_TRUE(zapisz(styczen, 300));
        auto oczekiwane = przed;
        oczekiwane.erase("gr_nowa.inw");
        oczekiwane.erase(".gr_nowa.inw.Ab3dE9.zapis");
        oczekiwane["st0.inw"] = zapisy;
        EXPECT_EQ(kopie_zapisow(kopie.folder), oczekiwane);
    });
}

// Where the file system gives no extent map of the copies, it cannot show that removing one
// makes room, as their blocks may be shared: room for three copies and a half, three December
// copies, and a January save that needs one of them to go. Nothing is dropped and the copy
// fails, but on a file system kept in memory, which shares no blocks (a tmpfs gives no extent
// map of itself): there the oldest goes and the copy is written.
TEST_P(KopieWCiasnymFolderze, WithoutAnExtentMapOnlyAMemoryFileSystemDropsCopies) {
    const std::uint64_t kopia = rozmiar_kopii(500);
    CIASNY_FOLDER(kopie, (3 * kopia + kopia / 2 + 4095) / 4096 * 4096);
    const bool pamiec = w_pamieci(kopie.folder);
    W_CIASNYM_FOLDERZE(
        kopie,
        [&] {
            przebieg(kopie, rtl::encodeDate(2025, 12, 3), 3, 500);
            const int przed = zapisy;
            const auto tresci_przed = tresci(kopie.folder);
            rtl::setToday(rtl::encodeDate(2026, 1, 2));
            Tfasundo styczen;
            inicjuj(styczen, kopie, pisarz);
            EXPECT_EQ(zapisz(styczen, 500), pamiec);
            if (pamiec) {
                EXPECT_EQ(kopie_zapisow(kopie.folder),
                          (std::map<std::string, int>{
                              {"gr1.inw", przed - 1}, {"gr2.inw", przed}, {"st0.inw", zapisy}}));
            } else {
                EXPECT_TRUE(tresci(kopie.folder) == tresci_przed);
            }
        },
        true);
}

INSTANTIATE_TEST_SUITE_P(Ciasnota, KopieWCiasnymFolderze,
                         ::testing::Values(Ciasnota::tmpfs, Ciasnota::wstrzyknieta),
                         [](const ::testing::TestParamInfo<Ciasnota>& i) {
                             return i.param == Ciasnota::tmpfs ? "Tmpfs" : "InjectedNoRoom";
                         });

// Under a quota that the file system's figures do not show, "no room" comes while the figures
// say every copy fits: no copy is dropped for it, whether the writer tells the copy's size or
// not. Four December copies under a quota with room for half a copy more, then twenty January
// saves of a copy larger than the quota and ten of copies growing from 800 items by 300.
using KopiePodKwota = KopieWCiasnymFolderze;

TEST_P(KopiePodKwota, ANoRoomTheFiguresDoNotShowDropsNothing) {
    const std::uint64_t kopia = rozmiar_kopii(500);
    for (const bool ukrywa_rozmiar : {false, true}) {
        SCOPED_TRACE(ukrywa_rozmiar ? "a writer that does not tell the size" : "Dumvel's writer");
        CIASNY_FOLDER(kopie, 4 * kopia + kopia / 2);
        ASSERT_FALSE(kopie.miesci(rozmiar_kopii(2500)));
        W_CIASNYM_FOLDERZE(kopie, [&] {
            przebieg(kopie, rtl::encodeDate(2025, 12, 3), 4, 500);
            const auto przed = tresci(kopie.folder);
            pisarz.ukrywa_rozmiar = ukrywa_rozmiar;
            rtl::setToday(rtl::encodeDate(2026, 1, 2));
            Tfasundo styczen;
            inicjuj(styczen, kopie, pisarz);
            for (int i = 0; i < 30; ++i) {
                EXPECT_FALSE(zapisz(styczen, i < 20 ? 2500 : 800 + 300 * (i - 20))) << zapisy;
                EXPECT_TRUE(tresci(kopie.folder) == przed) << zapisy;
            }
            pisarz.ukrywa_rozmiar = false;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Ciasnota, KopiePodKwota, ::testing::Values(Ciasnota::kwota),
                         [](const ::testing::TestParamInfo<Ciasnota>&) { return "InjectedQuota"; });

// A tmpfs with five inodes: its root and four files. Killed copies of November left two files
// there; then thirty saves across a change of month. Each save is written: the leftovers go
// first, then, with no inode left, one copy goes for each, so the folder always holds as many
// copies as its inodes allow.
using KopieNaTmpfs = KopieWCiasnymFolderze;

TEST_P(KopieNaTmpfs, WithNoInodeLeftLeftoversGoFirstThenOneCopyForEachSave) {
    CIASNY_FOLDER(kopie, 64 << 20, ",nr_inodes=5");
    ASSERT_TRUE(rtl::freeInodes(kopie.folder));
    const auto dwie_godziny_temu = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    for (const char* nazwa : {"li_nowa.inw", ".li_nowa.inw.Q1w2E3.zapis"}) {
        std::ofstream(kopie.folder + nazwa) << "resztka";
        std::filesystem::last_write_time(kopie.folder + nazwa, dwie_godziny_temu);
    }
    ASSERT_EQ(rtl::freeInodes(kopie.folder), 2u);
    std::vector<int> przed;
    const auto po_zapisie = [&] {
        std::vector<int> po = zapisy_w_folderze(kopie.folder);
        po.erase(std::remove(po.begin(), po.end(), -1), po.end()); // what is no copy
        ASSERT_EQ(po.size(), std::min(zapisy, 4)) << zapisy;
        jej_kopia_i_najnowsze(przed, po);
        przed = po;
    };
    przebieg(kopie, rtl::encodeDate(2025, 12, 3), 15, 50, po_zapisie);
    przebieg(kopie, rtl::encodeDate(2026, 1, 2), 15, 50, po_zapisie);
}

INSTANTIATE_TEST_SUITE_P(Ciasnota, KopieNaTmpfs, ::testing::Values(Ciasnota::tmpfs),
                         [](const ::testing::TestParamInfo<Ciasnota>&) { return "Tmpfs"; });

// The copies in a subvolume of a btrfs of the test's own, whose blocks a snapshot or the
// user's reflink copy may share; the folder's room is injected.
class KopieNaBtrfs : public KopieWCiasnymFolderze {
  protected:
    std::string folder_testu;
    std::unique_ptr<BtrfsTestowy> btrfs;

    void SetUp() override {
        KopieWCiasnymFolderze::SetUp();
        folder_testu = baza;
        btrfs = std::make_unique<BtrfsTestowy>(baza);
        if (btrfs->korzen.empty())
            GTEST_SKIP() << "no btrfs of the test's own can be made here (it takes root, mkfs.btrfs and a "
                            "loop device)";
    }
    void TearDown() override {
        btrfs.reset();
        baza = folder_testu;
        KopieWCiasnymFolderze::TearDown();
    }
};

// Room for three copies and a half. A copy whose blocks are all shared gives nothing back when
// it goes, so it is neither counted nor dropped; the January saves drop only copies whose
// blocks are their own, oldest first, and fail where there are none.
// - A read-only snapshot of the copies' subvolume: three January saves drop nothing, and all
//   three December copies stay.
// - The user's reflink copy of the oldest copy beside it: the oldest stays, and all three
//   January saves are written.
// - Two November copies, a snapshot, then one December copy: the December copy goes alone, and
//   the January copy is written.
TEST_P(KopieNaBtrfs, OnlyCopiesWithBlocksOfTheirOwnAreDropped) {
    const std::uint64_t kopia = rozmiar_kopii(500);
    // What shares the copies' blocks, and when it is taken.
    enum class Wspolne { migawka, migawka_listopada, klon_najstarszej };
    const struct {
        const char* opis;
        int listopadowych;
        int grudniowych;
        Wspolne wspolne;
        int styczniowych;
        bool zapisane; // each January save
        // The copies left, each with its save, counted from the last before January.
        std::map<std::string, int> zostaja;
    } przypadki[] = {
        {"a snapshot", 0, 3, Wspolne::migawka, 3, false, {{"gr0.inw", -2}, {"gr1.inw", -1}, {"gr2.inw", 0}}},
        {"a reflink copy of the oldest",
         0,
         3,
         Wspolne::klon_najstarszej,
         3,
         true,
         {{"gr0.inw", -2}, {"st1.inw", 2}, {"st2.inw", 3}}},
        {"a snapshot of November's copies",
         2,
         1,
         Wspolne::migawka_listopada,
         1,
         true,
         {{"li0.inw", -2}, {"li1.inw", -1}, {"st0.inw", 1}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const std::string wolumin = "w" + std::to_string(&p - przypadki);
        baza = btrfs->podwolumin(wolumin);
        ASSERT_FALSE(baza.empty());
        CIASNY_FOLDER(kopie, (3 * kopia + kopia / 2 + 4095) / 4096 * 4096);
        const auto wspolne = [&](Wspolne kiedy) {
            if (p.wspolne != kiedy) return;
            if (kiedy == Wspolne::klon_najstarszej) {
                ASSERT_TRUE(BtrfsTestowy::klon(kopie.folder + "gr0.inw", baza + "zachowana.bin"));
            } else {
                ASSERT_TRUE(btrfs->migawka(baza, wolumin + "_migawka"));
            }
        };
        W_CIASNYM_FOLDERZE(kopie, [&] {
            przebieg(kopie, rtl::encodeDate(2025, 11, 20), p.listopadowych, 500);
            wspolne(Wspolne::migawka_listopada);
            przebieg(kopie, rtl::encodeDate(2025, 12, 3), p.grudniowych, 500);
            wspolne(Wspolne::migawka);
            wspolne(Wspolne::klon_najstarszej);
            const int przed = zapisy;
            rtl::setToday(rtl::encodeDate(2026, 1, 2));
            Tfasundo styczen;
            inicjuj(styczen, kopie, pisarz);
            for (int i = 0; i < p.styczniowych; ++i)
                EXPECT_EQ(zapisz(styczen, 500), p.zapisane) << zapisy;
            std::map<std::string, int> zostaja;
            for (const auto& [nazwa, zapis] : p.zostaja)
                zostaja[nazwa] = przed + zapis;
            EXPECT_EQ(kopie_zapisow(kopie.folder), zostaja);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Ciasnota, KopieNaBtrfs, ::testing::Values(Ciasnota::wstrzyknieta),
                         [](const ::testing::TestParamInfo<Ciasnota>&) { return "InjectedNoRoom"; });

} // namespace
