#include "flagi_pliku.h"
#include "folder_testowy.h"
#include "obserwacja_wywolan.h"
#include "platform/rtl/pliki.h"
#include "systemy_plikow.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <linux/fiemap.h>
#include <optional>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace rtl;

TEST(Pliki, AtomicWriteReplacesWholeOrNothing) {
    std::string d = nowy_folder_testowy("rtl-pliki-");
    ASSERT_FALSE(d.empty());
    std::string f = d + "dane.inw";
    ASSERT_TRUE(writeFileAtomic(f, "old"));
    std::string got;
    ASSERT_TRUE(readFile(f, got));
    EXPECT_EQ(got, "old");
    ASSERT_TRUE(writeFileAtomic(f, std::string(100000, 'x')));
    ASSERT_TRUE(readFile(f, got));
    EXPECT_EQ(got.size(), 100000u);
    // A folder that cannot be written: the write fails and the old file stays.
    chmod(d.c_str(), 0500);
    EXPECT_FALSE(writeFileAtomic(f, "new"));
    ASSERT_TRUE(readFile(f, got));
    EXPECT_EQ(got.size(), 100000u);
    chmod(d.c_str(), 0700);
    EXPECT_FALSE(writeFileAtomic(d + "missing/x.inw", "x"));
    EXPECT_FALSE(readFile(d + "none", got));
    EXPECT_TRUE(deleteFile(f));
    EXPECT_FALSE(fileExists(f));
}

TEST(Pliki, PathPieces) {
    EXPECT_TRUE(isAbsolutePath("/home/x"));
    EXPECT_FALSE(isAbsolutePath("C:/x"));
    EXPECT_FALSE(isAbsolutePath("dane.inw"));
    EXPECT_EQ(extractFileName("/a/b/c.inw"), "c.inw");
    EXPECT_EQ(extractFilePath("/a/b/c.inw"), "/a/b/");
    EXPECT_EQ(extractFileExt("/a.b/c.inw"), ".inw");
    EXPECT_EQ(extractFileExt("/a.b/c"), "");
    EXPECT_EQ(changeFileExt("/a/c.inw", ".kat"), "/a/c.kat");
    EXPECT_EQ(withSlash("/a"), "/a/");
    EXPECT_EQ(withSlash("/a/"), "/a/");
}

TEST(Pliki, KnownFolders) {
    std::string p = programFolder();
    EXPECT_TRUE(isAbsolutePath(p));
    EXPECT_EQ(p.back(), '/');
    std::string t = privateTempFolder();
    ASSERT_FALSE(t.empty());
    struct stat st {};
    ASSERT_EQ(stat(t.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    std::string home = nowy_folder_testowy("rtl-pliki-");
    ASSERT_FALSE(home.empty());
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "cfg").c_str(), 1);
    EXPECT_EQ(documentsFolder(), "");
    mkdir((home + "Documents").c_str(), 0700);
    EXPECT_EQ(documentsFolder(), home + "Documents/");
}

namespace {

std::vector<std::string> nazwy_w(const std::string& folder) {
    std::vector<std::string> w;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        w.push_back(e.path().filename().string());
    std::sort(w.begin(), w.end());
    return w;
}

class PlikiSpecjalne : public ::testing::Test {
  protected:
    std::string d;
    void SetUp() override {
        d = nowy_folder_testowy("rtl-specjalne-");
        ASSERT_FALSE(d.empty());
        // A reader that blocks ends the test instead of hanging it.
        alarm(20);
    }
    void TearDown() override {
        alarm(0);
        std::filesystem::remove_all(d);
    }
};

// Kills 40 processes that save the file over and over (the two contents by turns), each at
// another point of a save; `po_zabiciu` looks at the file after each.
void zabij_zapisy(const std::string& plik, const std::string& a, const std::string& b,
                  const std::function<void()>& po_zabiciu) {
    for (int i = 0; i < 40; ++i) {
        const pid_t dziecko = fork();
        ASSERT_GE(dziecko, 0);
        if (dziecko == 0) {
            for (;;)
                writeFileAtomic(plik, i % 2 ? a : b);
        }
        usleep(static_cast<useconds_t>(1000 + (i * 7919) % 20000));
        kill(dziecko, SIGKILL);
        waitpid(dziecko, nullptr, 0);
        po_zabiciu();
    }
}

} // namespace

// Pipes and devices are refused at once, a file above the reader's bound before anything is
// allocated (a sparse file of 3 GB costs no disk).
TEST_F(PlikiSpecjalne, ReadersRefusePipesDevicesAndHugeFiles) {
    const std::string fifo = d + "potok.inw";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string got = "bez zmian";
    EXPECT_EQ(readWholeFile(fifo, got, defaultReadLimit), ReadResult::notRegular);
    EXPECT_EQ(readWholeFile("/dev/zero", got, defaultReadLimit), ReadResult::notRegular);
    EXPECT_EQ(readWholeFile(d, got, defaultReadLimit), ReadResult::notRegular);
    EXPECT_EQ(readWholeFile(d + "brak", got, defaultReadLimit), ReadResult::missing);
    const std::string wielki = d + "wielki.inw";
    ASSERT_TRUE(writeFileAtomic(wielki, "x"));
    ASSERT_EQ(truncate(wielki.c_str(), off_t{3} << 30), 0);
    EXPECT_EQ(readWholeFile(wielki, got, std::uint64_t{1} << 30), ReadResult::tooLarge);
    EXPECT_FALSE(readFile(wielki, got));
    EXPECT_EQ(got, "bez zmian");
    // Exactly at the bound is still read.
    ASSERT_TRUE(writeFileAtomic(wielki, "12345"));
    EXPECT_EQ(readWholeFile(wielki, got, 5), ReadResult::ok);
    EXPECT_EQ(got, "12345");
    EXPECT_EQ(readWholeFile(wielki, got, 4), ReadResult::tooLarge);
}

// A large file comes back byte for byte, read whole or piece by piece; a save made
// piece by piece writes the pieces in order, and a producer that gives up or throws leaves
// the old file and nothing else.
TEST_F(PlikiSpecjalne, LargeFilesReadWholeAndPieceBySaveIsWholeOrNothing) {
    std::string duzy(std::size_t{40} << 20, '\0');
    for (std::size_t i = 0; i < duzy.size(); ++i)
        duzy[i] = static_cast<char>(i * 7 + (i >> 13));
    const std::string plik = d + "duzy.inw";
    ASSERT_TRUE(writeFileAtomic(plik, [&](WriteSink& s) {
        const std::string_view v(duzy);
        return s.write(v.substr(0, 5)) && s.write(v.substr(5, 20 << 20)) && s.write(v.substr((20 << 20) + 5));
    }));
    std::unique_ptr<FileReader> czytnik;
    ASSERT_EQ(openFileReader(plik, duzy.size(), czytnik), ReadResult::ok);
    std::string kawalkami(duzy.size(), '\0');
    EXPECT_EQ(czytnik->read(kawalkami.data(), 5), 5u);
    EXPECT_EQ(czytnik->read(kawalkami.data() + 5, duzy.size() - 5), duzy.size() - 5);
    EXPECT_TRUE(kawalkami == duzy);
    EXPECT_EQ(openFileReader(plik, duzy.size() - 1, czytnik), ReadResult::tooLarge);
    std::string s;
    ASSERT_TRUE(readFile(plik, s, duzy.size()));
    EXPECT_TRUE(s == duzy);

    EXPECT_FALSE(writeFileAtomic(plik, [](WriteSink& s) { return s.write("nowe") && false; }));
    EXPECT_THROW(writeFileAtomic(plik,
                                 [](WriteSink& s) -> bool {
                                     s.write("nowe");
                                     throw std::runtime_error("przerwany");
                                 }),
                 std::runtime_error);
    ASSERT_TRUE(readFile(plik, s, duzy.size()));
    EXPECT_TRUE(s == duzy);
    std::vector<std::string> pliki;
    for (const auto& e : std::filesystem::directory_iterator(d))
        pliki.push_back(e.path().filename().string());
    EXPECT_EQ(pliki, std::vector<std::string>{"duzy.inw"});
}

// A save replaces only a regular file the user may write; a pipe, a device and a file the
// user made read-only stay as they are.
TEST_F(PlikiSpecjalne, SaveWritesOnlyOverWritableRegularFiles) {
    const std::string fifo = d + "potok.inw";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(writeFileAtomic(fifo, "dane"));
    struct stat st {};
    ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    const std::string chroniony = d + "chroniony.inw";
    ASSERT_TRUE(writeFileAtomic(chroniony, "stare"));
    ASSERT_EQ(chmod(chroniony.c_str(), 0444), 0);
    EXPECT_FALSE(writeFileAtomic(chroniony, "nowe"));
    std::string got;
    ASSERT_TRUE(readFile(chroniony, got));
    EXPECT_EQ(got, "stare");
    EXPECT_EQ(nazwy_w(d), (std::vector<std::string>{"chroniony.inw", "potok.inw"}));

    if (geteuid() == 0) {
        // Root passes every permission check of the system: the program's own check decides.
        ASSERT_EQ(lstat("/dev/null", &st), 0);
        ASSERT_TRUE(S_ISCHR(st.st_mode));
        EXPECT_FALSE(writeFileAtomic("/dev/null", "dane"));
        ASSERT_EQ(lstat("/dev/null", &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
        const std::string zamkniety = d + "zamkniety/";
        ASSERT_EQ(mkdir(zamkniety.c_str(), 0500), 0);
        EXPECT_FALSE(writeFileAtomic(zamkniety + "x.inw", "x"));
        EXPECT_FALSE(fileExists(zamkniety + "x.inw"));
    }
}

// Saving through a symbolic link writes the file it points to and keeps the link; the new
// file keeps the old one's mode and group.
TEST_F(PlikiSpecjalne, SaveFollowsLinksAndKeepsModeAndGroup) {
    ASSERT_EQ(mkdir((d + "dane").c_str(), 0700), 0);
    const std::string cel = d + "dane/rejestr.inw";
    ASSERT_TRUE(writeFileAtomic(cel, "stare"));
    ASSERT_EQ(chmod(cel.c_str(), 0640), 0);
    const gid_t grupa = geteuid() == 0 ? 65534 : getegid();
    if (geteuid() == 0) {
        ASSERT_EQ(chown(cel.c_str(), 0, grupa), 0);
    }
    const std::string lacze = d + "lacze.inw";
    ASSERT_EQ(symlink("dane/rejestr.inw", lacze.c_str()), 0);
    const std::string lacze2 = d + "lacze2.inw";
    ASSERT_EQ(symlink(lacze.c_str(), lacze2.c_str()), 0);
    EXPECT_EQ(linkTarget(lacze2), d + "dane/rejestr.inw");

    ASSERT_TRUE(writeFileAtomic(lacze2, "nowe"));
    struct stat st {};
    ASSERT_EQ(lstat(lacze.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(lstat(lacze2.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    std::string got;
    ASSERT_TRUE(readFile(cel, got));
    EXPECT_EQ(got, "nowe");
    ASSERT_EQ(lstat(cel.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_gid, grupa);
    EXPECT_EQ(nazwy_w(d + "dane"), std::vector<std::string>{"rejestr.inw"});

    // A link to nothing: the save makes the file it names.
    const std::string wiszace = d + "wiszace.inw";
    ASSERT_EQ(symlink("dane/nowy.inw", wiszace.c_str()), 0);
    ASSERT_TRUE(writeFileAtomic(wiszace, "n"));
    ASSERT_TRUE(readFile(d + "dane/nowy.inw", got));
    EXPECT_EQ(got, "n");
    // A loop of links is no file.
    ASSERT_EQ(symlink("petla2", (d + "petla1").c_str()), 0);
    ASSERT_EQ(symlink("petla1", (d + "petla2").c_str()), 0);
    EXPECT_FALSE(writeFileAtomic(d + "petla1", "x"));
}

// Saves killed at random points leave the old or the new file whole, and after the next save
// nothing else in the folder.
TEST_F(PlikiSpecjalne, KilledSavesLeaveNothingAfterTheNextSave) {
    const std::string plik = d + "r.inw";
    const std::string stare(4 << 20, 'a');
    const std::string nowe(4 << 20, 'b');
    ASSERT_TRUE(writeFileAtomic(plik, stare));
    zabij_zapisy(plik, stare, nowe, [&] {
        std::string got;
        ASSERT_TRUE(readFile(plik, got));
        EXPECT_TRUE(got == stare || got == nowe);
    });
    // What a save killed between naming its file and the rename leaves: removed by the next.
    const std::string pozostalosc = d + ".r.inw.Ab12Cd.zapis";
    ASSERT_TRUE(writeFileAtomic(pozostalosc, "resztka"));
    // Files the program did not make, or that a save still holds, stay.
    const std::string cudzy = d + ".r.inw.notes.zapis";
    const std::string trzymany = d + ".r.inw.Xy34Zw.zapis";
    ASSERT_TRUE(writeFileAtomic(cudzy, "u"));
    ASSERT_TRUE(writeFileAtomic(trzymany, "t"));
    const int fd = open(trzymany.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    ASSERT_TRUE(writeFileAtomic(plik, "koniec"));
    EXPECT_EQ(nazwy_w(d), (std::vector<std::string>{".r.inw.Xy34Zw.zapis", ".r.inw.notes.zapis", "r.inw"}));
    close(fd);
    ASSERT_TRUE(writeFileAtomic(plik, "koniec"));
    EXPECT_EQ(nazwy_w(d), (std::vector<std::string>{".r.inw.notes.zapis", "r.inw"}));
    if (geteuid() == 0) {
        // Another user's file of the same pattern is not this program's leftover.
        const std::string obcy = d + ".r.inw.Qq11Qq.zapis";
        ASSERT_TRUE(writeFileAtomic(obcy, "o"));
        ASSERT_EQ(chown(obcy.c_str(), 65534, 65534), 0);
        ASSERT_TRUE(writeFileAtomic(plik, "koniec"));
        EXPECT_TRUE(fileExists(obcy));
    }
}

// A save is done only once its new name lasts: the folder is synced when the new file
// already stands under the target's name.
TEST_F(PlikiSpecjalne, SaveSyncsTheFolderAfterTheRename) {
    const std::string plik = d + "r.inw";
    ASSERT_TRUE(writeFileAtomic(plik, "stare"));
    struct stat folder {};
    ASSERT_EQ(stat(d.c_str(), &folder), 0);
    int po_zmianie_nazwy = 0;
    bool zapisany = false;
    const bool jest = pod_obserwacja(
        {{SYS_fsync}}, [&] { zapisany = writeFileAtomic(plik, "nowe"); },
        [&](const WywolanieSystemowe& w) {
            struct stat st {};
            std::string tresc;
            if (fstat(static_cast<int>(w.args[0]), &st) == 0 && S_ISDIR(st.st_mode) &&
                st.st_ino == folder.st_ino && readFile(plik, tresc) && tresc == "nowe")
                ++po_zmianie_nazwy;
        });
    if (!jest) GTEST_SKIP() << "no watch of system calls here";
    EXPECT_TRUE(zapisany);
    EXPECT_GE(po_zmianie_nazwy, 1);
}

// A failed save says whether the file system had no room, whichever step of it failed and
// whichever thread wrote its bytes; the file stays as it was.
TEST_F(PlikiSpecjalne, AFailedSaveTellsNoRoomFromOtherFailures) {
    const std::string plik = d + "r.inw";
    ASSERT_TRUE(writeFileAtomic(plik, "stare"));
    // Whether a watched call is one of the save's own on a file of the test's folder.
    const auto w_folderze = [&](int fd) {
        char sciezka[PATH_MAX + 1] = {};
        const std::string przez_proc = "/proc/self/fd/" + std::to_string(fd);
        return readlink(przez_proc.c_str(), sciezka, PATH_MAX) > 0 && std::string(sciezka).rfind(d, 0) == 0;
    };
    std::vector<long> zmiany_nazwy = {SYS_renameat, SYS_renameat2};
#ifdef SYS_rename
    zmiany_nazwy.push_back(SYS_rename);
#endif
    const struct {
        const char* opis;
        std::vector<long> wywolania;
        int blad;
        bool z_watku; // the bytes are handed to the file on a thread of the producer's own
        WriteResult wynik;
    } przypadki[] = {
        {"a write finds no room", {SYS_write}, ENOSPC, false, WriteResult::noRoom},
        {"a write on another thread finds no room", {SYS_write}, ENOSPC, true, WriteResult::noRoom},
        {"a write finds the quota spent", {SYS_write}, EDQUOT, true, WriteResult::noRoom},
        {"a write fails otherwise", {SYS_write}, EIO, true, WriteResult::failed},
        {"the sync of the file finds no room", {SYS_fsync}, ENOSPC, false, WriteResult::noRoom},
        {"the rename finds no room", zmiany_nazwy, ENOSPC, false, WriteResult::noRoom},
        {"the rename fails otherwise", zmiany_nazwy, EIO, false, WriteResult::failed},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        WriteResult wynik = WriteResult::written;
        const auto produkuj = [&](WriteSink& s) {
            if (!p.z_watku) return s.write("nowe");
            bool ok = false;
            std::thread([&] { ok = s.write("nowe"); }).join();
            return ok;
        };
        const bool jest = pod_obserwacja_z_bledami(
            {p.wywolania}, [&] { wynik = writeFileAtomicResult(plik, produkuj); },
            [&](const WywolanieSystemowe& w) {
                const bool pliku = w.nr == SYS_write || w.nr == SYS_fsync;
                return !pliku || w_folderze(static_cast<int>(w.args[0])) ? p.blad : 0;
            });
        if (!jest) GTEST_SKIP() << "no watch of system calls here";
        EXPECT_EQ(wynik, p.wynik);
        std::string tresc;
        EXPECT_TRUE(readFile(plik, tresc) && tresc == "stare");
    }
    EXPECT_EQ(writeFileAtomicResult(plik, [](WriteSink& s) { return s.write("nowe"); }),
              WriteResult::written);
    EXPECT_EQ(writeFileAtomicResult(d + "brak/r.inw", [](WriteSink& s) { return s.write("x"); }),
              WriteResult::failed);
}

// The room a file takes is counted in its file system's blocks; removing a file that has
// another name, or one the system will not let go, gives nothing back.
TEST_F(PlikiSpecjalne, RoomIsCountedInBlocks) {
    const std::string plik = d + "r.inw";
    ASSERT_TRUE(writeFileAtomic(plik, std::string(5000, 'x')));
    const std::uint64_t blok = spaceFor(d, 1);
    ASSERT_GT(blok, 1u);
    EXPECT_EQ(spaceFor(d, 0), 0u);
    EXPECT_EQ(spaceFor(d, blok), blok);
    EXPECT_EQ(spaceFor(d, blok + 1), 2 * blok);
    EXPECT_GE(roomGivenBack(plik).value_or(0), 5000u);
    for (const int flaga : {FS_IMMUTABLE_FL, FS_APPEND_FL}) {
        if (!ustaw_flagi_pliku(plik, flaga)) continue; // not root, or no such flags here
        EXPECT_FALSE(roomGivenBack(plik)) << flaga;
        ASSERT_TRUE(ustaw_flagi_pliku(plik, 0));
        EXPECT_TRUE(roomGivenBack(plik)) << flaga;
    }
    // A file its owner may not open to read its flags (mode 000; root set the flag) is known to
    // stay all the same.
    const std::string zamkniety = d + "z.inw";
    ASSERT_TRUE(writeFileAtomic(zamkniety, "x"));
    if (geteuid() == 0 && chown(zamkniety.c_str(), 65534, 65534) == 0 && chmod(zamkniety.c_str(), 0) == 0 &&
        chmod(d.c_str(), 0711) == 0 && ustaw_flagi_pliku(zamkniety, FS_IMMUTABLE_FL)) {
        const pid_t dziecko = fork();
        ASSERT_GE(dziecko, 0);
        if (dziecko == 0) {
            if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0) _exit(2);
            _exit(open(zamkniety.c_str(), O_RDONLY) < 0 && !roomGivenBack(zamkniety) ? 0 : 1);
        }
        int stan = 0;
        waitpid(dziecko, &stan, 0);
        EXPECT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0) << stan;
        EXPECT_TRUE(ustaw_flagi_pliku(zamkniety, 0));
    }
    ASSERT_EQ(link(plik.c_str(), (d + "drugi.inw").c_str()), 0);
    EXPECT_FALSE(roomGivenBack(plik));
    EXPECT_FALSE(roomGivenBack(d + "brak.inw"));
}

namespace {

// Whether the file system gives an extent map of the file.
bool ma_mape(const std::string& plik) {
    const int fd = open(plik.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    fiemap mapa{};
    mapa.fm_length = FIEMAP_MAX_OFFSET;
    const bool jest = ioctl(fd, FS_IOC_FIEMAP, &mapa) == 0;
    close(fd);
    return jest;
}

// What removing a file gives back, against all its blocks.
enum class Oddaje { nic, wszystko, inaczej, nie_sprawdzono };

// The room removing the file gives back, as told to an unprivileged user where `zamkniety`
// (a child process of its own, which root may start); `bez_mapy`: the system gives no extent
// map, where the tests can watch the system's calls.
Oddaje oddaje(const std::string& plik, bool zamkniety, bool bez_mapy) {
    struct stat st {};
    if (lstat(plik.c_str(), &st) != 0) return Oddaje::inaczej;
    const auto ocena = [&] {
        const std::optional<std::uint64_t> r = roomGivenBack(plik);
        return !r                                                     ? Oddaje::nic
               : *r == static_cast<std::uint64_t>(st.st_blocks) * 512 ? Oddaje::wszystko
                                                                      : Oddaje::inaczej;
    };
    Oddaje wynik = Oddaje::nie_sprawdzono;
    const auto policz = [&] {
        if (!zamkniety) {
            wynik = ocena();
            return;
        }
        const pid_t dziecko = fork();
        if (dziecko < 0) return;
        if (dziecko == 0) {
            const int nie_sprawdzono = static_cast<int>(Oddaje::nie_sprawdzono);
            if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0)
                _exit(nie_sprawdzono);
            _exit(open(plik.c_str(), O_RDONLY) < 0 ? static_cast<int>(ocena()) : nie_sprawdzono);
        }
        int stan = 0;
        waitpid(dziecko, &stan, 0);
        if (WIFEXITED(stan) && WEXITSTATUS(stan) <= static_cast<int>(Oddaje::nie_sprawdzono))
            wynik = static_cast<Oddaje>(WEXITSTATUS(stan));
    };
    if (!bez_mapy) {
        policz();
    } else if (!pod_obserwacja_z_bledami({{SYS_ioctl}}, policz, [](const WywolanieSystemowe& w) {
                   return w.args[1] == FS_IOC_FIEMAP ? EOPNOTSUPP : 0;
               })) {
        return Oddaje::nie_sprawdzono;
    }
    return wynik;
}

} // namespace

// Only the blocks that the file system shows to be a file's own come back when it goes, as a
// snapshot or another file may share the rest: on a file system kept in memory, which shares
// none, all its blocks; elsewhere those of its own extents, and none where the system gives no
// extent map of it or the user may not open it to read one. A file the system will not let go
// gives nothing back wherever it is.
TEST_F(PlikiSpecjalne, RoomGivenBackIsOnlyWhatTheFileSystemShowsToBeTheFilesOwn) {
    const struct {
        const char* opis;
        bool tmpfs;
        bool bez_mapy;   // the system gives no extent map (FUSE, a network file system)
        bool zamkniety;  // the user may not open the file (mode 000)
        bool niezmienny; // the file carries the immutable flag
        Oddaje oddaje;
    } przypadki[] = {
        {"a file on a tmpfs", true, false, false, false, Oddaje::wszystko},
        {"a file on the test folder's file system", false, false, false, false, Oddaje::wszystko},
        {"the same where the file system gives no extent map", false, true, false, false, Oddaje::nic},
        {"a file the user may not open on a tmpfs", true, false, true, false, Oddaje::wszystko},
        {"an immutable file the user may not open on a tmpfs", true, false, true, true, Oddaje::nic},
        {"a file the user may not open on the test folder's file system", false, false, true, false,
         Oddaje::nic},
    };
    const std::string tmpfs = d + "tmpfs";
    ASSERT_EQ(mkdir(tmpfs.c_str(), 0711), 0);
    Odmontuj odmontuj;
    if (zamontuj_tmpfs(tmpfs, 1 << 20, ",mode=0711")) odmontuj.folder = tmpfs;
    std::string pominiete;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const std::string folder = p.tmpfs ? tmpfs + "/" : d;
        if (p.tmpfs ? odmontuj.folder.empty() : w_pamieci(d)) {
            pominiete += std::string(p.opis) + (p.tmpfs ? " (no tmpfs can be mounted here); "
                                                        : " (the test folder is in memory); ");
            continue;
        }
        if (p.zamkniety && geteuid() != 0) {
            pominiete += std::string(p.opis) + " (only root can start an unprivileged user); ";
            continue;
        }
        const std::string plik = folder + "r" + std::to_string(&p - przypadki) + ".inw";
        ASSERT_TRUE(writeFileAtomic(plik, std::string(5000, 'x')));
        if (!p.tmpfs && p.oddaje == Oddaje::wszystko && !ma_mape(plik)) {
            pominiete += std::string(p.opis) + " (the test folder's file system gives no extent map); ";
            continue;
        }
        if (p.zamkniety) {
            ASSERT_EQ(chmod(d.c_str(), 0711), 0);
            ASSERT_EQ(chown(plik.c_str(), 65534, 65534), 0);
            ASSERT_EQ(chmod(plik.c_str(), 0), 0);
        }
        if (p.niezmienny && !ustaw_flagi_pliku(plik, FS_IMMUTABLE_FL)) {
            pominiete += std::string(p.opis) + " (no immutable flag there); ";
            continue;
        }
        const Oddaje wynik = oddaje(plik, p.zamkniety, p.bez_mapy);
        if (p.niezmienny) {
            EXPECT_TRUE(ustaw_flagi_pliku(plik, 0));
        }
        if (wynik == Oddaje::nie_sprawdzono) {
            pominiete += std::string(p.opis) + " (no watch of system calls, or no unprivileged user, here); ";
            continue;
        }
        EXPECT_EQ(wynik, p.oddaje);
    }
    if (!pominiete.empty()) GTEST_SKIP() << "not checked: " << pominiete;
}

// On a btrfs a file's blocks can be shared, with a reflink copy or a snapshot: only the part of
// a file that it does not share comes back when it goes, and a file that shares every block
// gives nothing back.
TEST_F(PlikiSpecjalne, OnlyTheBlocksAFileDoesNotShareComeBack) {
    BtrfsTestowy btrfs(d);
    if (btrfs.korzen.empty())
        GTEST_SKIP() << "no btrfs of the test's own can be made here (it takes root, mkfs.btrfs and a "
                        "loop device)";
    const std::string wolumin = btrfs.podwolumin("kopie");
    ASSERT_FALSE(wolumin.empty());
    const std::uint64_t polowa = 128 << 10;
    const std::string a = wolumin + "a.inw";
    const std::string b = wolumin + "b.inw";
    ASSERT_TRUE(writeFileAtomic(a, std::string(2 * polowa, 'a')));
    EXPECT_EQ(roomGivenBack(a), 2 * polowa);
    // A reflink copy shares every block with the file.
    ASSERT_TRUE(BtrfsTestowy::klon(a, b));
    EXPECT_FALSE(roomGivenBack(a));
    EXPECT_FALSE(roomGivenBack(b));
    // The copy's second half written anew is its own; its first half and the whole of the file
    // stay shared.
    {
        const int fd = open(b.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const std::string nowa(polowa, 'b');
        EXPECT_EQ(pwrite(fd, nowa.data(), nowa.size(), static_cast<off_t>(polowa)),
                  static_cast<ssize_t>(polowa));
        EXPECT_EQ(fsync(fd), 0);
        close(fd);
    }
    EXPECT_EQ(roomGivenBack(b), polowa);
    EXPECT_FALSE(roomGivenBack(a));
    // A file of a hundred extents, more than one reading of the map gives: its copy made anew
    // from the fortieth on leaves sixty extents of each its own.
    const std::string e = wolumin + "e.inw";
    const std::string f = wolumin + "f.inw";
    const std::string kawalek(4096, 'e');
    const auto pisz_kawalki = [&](const std::string& plik, int od) {
        const int fd = open(plik.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        // A hole between each two pieces keeps them apart.
        for (int i = od; i < 100; ++i)
            ASSERT_EQ(pwrite(fd, kawalek.data(), kawalek.size(), static_cast<off_t>(i) * 8192), 4096);
        EXPECT_EQ(fsync(fd), 0);
        close(fd);
    };
    pisz_kawalki(e, 0);
    EXPECT_EQ(roomGivenBack(e), 100u * 4096);
    ASSERT_TRUE(BtrfsTestowy::klon(e, f));
    pisz_kawalki(f, 40);
    EXPECT_EQ(roomGivenBack(e), 60u * 4096);
    EXPECT_EQ(roomGivenBack(f), 60u * 4096);
    // A file small enough to be kept inline in the file system's own records has no block of
    // its own that the free room would show.
    const std::string maly = wolumin + "maly.inw";
    ASSERT_TRUE(writeFileAtomic(maly, std::string(100, 'm')));
    EXPECT_FALSE(roomGivenBack(maly));
    // A file written after the copy is its own, until a snapshot of its subvolume shares it.
    const std::string c = wolumin + "c.inw";
    ASSERT_TRUE(writeFileAtomic(c, std::string(polowa, 'c')));
    EXPECT_EQ(roomGivenBack(c), polowa);
    ASSERT_TRUE(btrfs.migawka(wolumin, "migawka"));
    EXPECT_FALSE(roomGivenBack(c));
}

// A file no save can still be writing goes: the user's own regular file last written over an
// hour ago. A younger one, a link (and what it names) and another user's file stay.
TEST_F(PlikiSpecjalne, OnlyTheUsersOwnFilesLastWrittenLongAgoAreRemovedAsAbandoned) {
    const auto dwie_godziny_temu = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    const struct {
        const char* opis;
        bool stary;
        const char* rodzaj; // "file", "link", "foreign"
        bool usuniety;
    } przypadki[] = {
        {"written two hours ago", true, "file", true},
        {"written a moment ago", false, "file", false},
        {"a link to a file written two hours ago", true, "link", false},
        {"another user's file written two hours ago", true, "foreign", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const std::string rodzaj = p.rodzaj;
        if (rodzaj == "foreign" && geteuid() != 0) continue; // only root can give a file away
        const std::string plik = d + "p" + std::to_string(&p - przypadki) + ".inw";
        const std::string cel = rodzaj == "link" ? plik + ".cel" : plik;
        ASSERT_TRUE(writeFileAtomic(cel, "dane"));
        if (p.stary) std::filesystem::last_write_time(cel, dwie_godziny_temu);
        if (rodzaj == "link") {
            ASSERT_EQ(symlink(cel.c_str(), plik.c_str()), 0);
        }
        if (rodzaj == "foreign") {
            ASSERT_EQ(chown(plik.c_str(), 65534, 65534), 0);
        }
        EXPECT_EQ(removeAbandonedFile(plik), p.usuniety);
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(plik)), !p.usuniety);
        EXPECT_TRUE(std::filesystem::exists(cel) || p.usuniety);
    }
}

// Where the file system has no unnamed temporary files, another save of the same file that
// sweeps leftovers right after this save made its temporary file (before it was locked)
// costs this save nothing.
TEST_F(PlikiSpecjalne, SavesWithoutUnnamedTemporaryFilesKeepTheirOwn) {
    const std::string plik = d + "r.inw";
    ASSERT_TRUE(writeFileAtomic(plik, "stare"));
    int blokady = 0;
    bool zapisany = false;
    ObserwacjaWywolan o{{SYS_flock}, true};
    const bool jest = pod_obserwacja(
        o, [&] { zapisany = writeFileAtomic(plik, "nowe"); },
        [&](const WywolanieSystemowe&) {
            if (++blokady == 1) {
                EXPECT_TRUE(writeFileAtomic(plik, "inny"));
            }
        });
    if (!jest) GTEST_SKIP() << "no watch of system calls here";
    EXPECT_GE(blokady, 1);
    EXPECT_TRUE(zapisany);
    std::string got;
    ASSERT_TRUE(readFile(plik, got));
    EXPECT_EQ(got, "nowe");
    EXPECT_EQ(nazwy_w(d), std::vector<std::string>{"r.inw"});
}

// Where the file system keeps neither unnamed temporary files nor locks (a network file
// system without its lock service), a save still goes ahead and leaves nothing beside its file.
TEST_F(PlikiSpecjalne, SavesWhereTheFileSystemKeepsNoLocks) {
    const std::string plik = d + "r.inw";
    ASSERT_TRUE(writeFileAtomic(plik, "stare"));
    bool zapisany = false;
    ObserwacjaWywolan o{{}, true, ENOLCK};
    const bool jest = pod_obserwacja(
        o, [&] { zapisany = writeFileAtomic(plik, "nowe"); }, [](const WywolanieSystemowe&) {});
    if (!jest) GTEST_SKIP() << "no watch of system calls here";
    EXPECT_TRUE(zapisany);
    std::string got;
    ASSERT_TRUE(readFile(plik, got));
    EXPECT_EQ(got, "nowe");
    EXPECT_EQ(nazwy_w(d), std::vector<std::string>{"r.inw"});
}

// Where the file system keeps neither unnamed temporary files nor locks, a save cannot tell
// a killed save's leftover from a file another save is writing by a lock: the next save of
// the same file removes its leftovers last written over an hour ago, and nothing else: a
// younger leftover, another file's leftovers, a link and other names stay.
TEST_F(PlikiSpecjalne, KilledSavesWhereTheFileSystemKeepsNoLocks) {
    const std::string plik = d + "r.inw";
    const std::string stare(4 << 20, 'a');
    const std::string nowe(4 << 20, 'b');
    ASSERT_TRUE(writeFileAtomic(plik, stare));
    auto postarz = [](const std::string& sciezka) {
        const timespec dwie_godziny_temu[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
        return utimensat(AT_FDCWD, sciezka.c_str(), dwie_godziny_temu, AT_SYMLINK_NOFOLLOW) == 0;
    };
    auto pozostalosci = [&] {
        std::vector<std::string> w;
        for (const std::string& n : nazwy_w(d))
            if (n.starts_with(".r.inw.") && n.size() == 19 && n.ends_with(".zapis")) w.push_back(n);
        return w;
    };
    const ObserwacjaWywolan bez_blokad{{}, true, ENOLCK};
    const bool jest = pod_obserwacja(
        bez_blokad,
        // Forked from the watched thread, the saves keep its file system.
        [&] { zabij_zapisy(plik, stare, nowe, [] {}); }, [](const WywolanieSystemowe&) {});
    if (!jest) GTEST_SKIP() << "no watch of system calls here";
    const std::vector<std::string> zabite = pozostalosci();
    EXPECT_FALSE(zabite.empty());
    for (const std::string& n : zabite)
        ASSERT_TRUE(postarz(d + n));
    std::string got;
    ASSERT_TRUE(readFile(plik, got));
    const std::string zapisane = got;

    // Beside them: a leftover of a save still going on, another file's old leftover, an old
    // link and an old file of another name.
    const std::string swieza = d + ".r.inw.Fr35hh.zapis";
    const std::string cudza = d + ".s.inw.Ab12Cd.zapis";
    const std::string link = d + ".r.inw.Li9999.zapis";
    const std::string notatki = d + ".r.inw.notes.zapis";
    ASSERT_TRUE(writeFileAtomic(swieza, "w toku"));
    for (const std::string& f : {cudza, notatki}) {
        ASSERT_TRUE(writeFileAtomic(f, "x"));
        ASSERT_TRUE(postarz(f));
    }
    ASSERT_EQ(symlink(plik.c_str(), link.c_str()), 0);
    ASSERT_TRUE(postarz(link));
    std::vector<std::string> zostaja = {extractFileName(swieza), extractFileName(cudza),
                                        extractFileName(link), extractFileName(notatki), "r.inw"};
    std::sort(zostaja.begin(), zostaja.end());

    bool zapisany = false;
    ASSERT_TRUE(pod_obserwacja(
        bez_blokad, [&] { zapisany = writeFileAtomic(plik, zapisane); }, [](const WywolanieSystemowe&) {}));
    EXPECT_TRUE(zapisany);
    EXPECT_EQ(nazwy_w(d), zostaja);
    ASSERT_TRUE(readFile(plik, got));
    EXPECT_TRUE(got == zapisane);
    ASSERT_TRUE(readFile(swieza, got));
    EXPECT_EQ(got, "w toku");
}

TEST_F(PlikiSpecjalne, PrivateFolders) {
    EXPECT_TRUE(isPrivateFolder(d));
    EXPECT_TRUE(isPrivateFolder(d.substr(0, d.size() - 1)));
    ASSERT_EQ(chmod(d.c_str(), 0755), 0);
    EXPECT_FALSE(isPrivateFolder(d));
    ASSERT_EQ(chmod(d.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((d + "w").c_str(), 0700), 0);
    ASSERT_EQ(symlink((d + "w").c_str(), (d + "l").c_str()), 0);
    EXPECT_TRUE(isPrivateFolder(d + "w/"));
    EXPECT_FALSE(isPrivateFolder(d + "l/"));
    EXPECT_FALSE(isPrivateFolder(d + "brak/"));
    if (geteuid() == 0) {
        ASSERT_EQ(chown((d + "w").c_str(), 65534, 65534), 0);
        EXPECT_FALSE(isPrivateFolder(d + "w/"));
    }
    ASSERT_TRUE(writeFileAtomic(d + "f", std::string(1000, 'x')));
    EXPECT_EQ(fileSize(d + "f"), 1000u);
    EXPECT_EQ(fileSize(d + "brak"), 0u);
    EXPECT_GT(freeSpace(d), 0u);
}
