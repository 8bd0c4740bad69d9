#include "platform/rtl/pliki.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <new>
#include <stdexcept>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace rtl {
namespace {

// Closes the descriptor when the scope ends.
class Deskryptor {
  public:
    explicit Deskryptor(int fd) : fd_(fd) {}
    ~Deskryptor() {
        if (fd_ >= 0) close(fd_);
    }
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;

  private:
    int fd_;
};

} // namespace

bool fileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool directoryExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool forceDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::string p;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (!p.empty() && !directoryExists(p) && mkdir(p.c_str(), 0777) != 0 && errno != EEXIST)
                return false;
        }
        if (i < path.size()) p += path[i];
    }
    return directoryExists(path);
}

bool deleteFile(const std::string& path) {
    return !path.empty() && unlink(path.c_str()) == 0;
}

bool renameFile(const std::string& from, const std::string& to) {
    return !from.empty() && !to.empty() && std::rename(from.c_str(), to.c_str()) == 0;
}

namespace {

// Opens a file to read whole: without blocking (a named pipe would wait for a writer for
// ever), and only a regular file of at most `limit` bytes. fd is -1 unless ok.
ReadResult otworz_do_odczytu(const std::string& path, std::uint64_t limit, int& fd, std::uint64_t& size) {
    fd = -1;
    if (path.empty()) return ReadResult::missing;
    const int f = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (f < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::missing : ReadResult::failed;
    struct stat st {};
    ReadResult r = ReadResult::ok;
    if (fstat(f, &st) != 0)
        r = ReadResult::failed;
    else if (!S_ISREG(st.st_mode))
        r = ReadResult::notRegular;
    else if (static_cast<std::uint64_t>(st.st_size) > limit)
        r = ReadResult::tooLarge;
    if (r != ReadResult::ok) {
        close(f);
        return r;
    }
    fcntl(f, F_SETFL, fcntl(f, F_GETFL) & ~O_NONBLOCK);
    fd = f;
    size = static_cast<std::uint64_t>(st.st_size);
    return r;
}

// Reads into buf up to n bytes from the position `od`, leaving the file position alone; how
// many arrived, or -1.
long long czytaj_od(int fd, char* buf, std::size_t n, std::uint64_t od) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t k = ::pread(fd, buf + done, n - done, static_cast<off_t>(od + done));
        if (k < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (k == 0) break;
        done += static_cast<std::size_t>(k);
    }
    return static_cast<long long>(done);
}

} // namespace

ReadResult readWholeFile(const std::string& path, std::string& out, std::uint64_t limit) {
    int fd = -1;
    std::uint64_t size = 0;
    const ReadResult o = otworz_do_odczytu(path, limit, fd, size);
    if (o != ReadResult::ok) return o;
    Deskryptor d(fd);
    try {
        std::string r;
        // One byte more than the size: a file that grew meanwhile is noticed without a
        // second buffer.
        r.resize(static_cast<std::size_t>(size) + 1);
        std::size_t done = 0;
        for (;;) {
            const long long n = czytaj_od(fd, r.data() + done, r.size() - done, done);
            if (n < 0) return ReadResult::failed;
            done += static_cast<std::size_t>(n);
            if (done < r.size()) break;
            if (r.size() > limit) return ReadResult::tooLarge;
            r.resize(static_cast<std::size_t>(std::min<std::uint64_t>(limit + 1, r.size() * 2)));
        }
        r.resize(done);
        out = std::move(r);
    } catch (const std::bad_alloc&) {
        return ReadResult::failed;
    } catch (const std::length_error&) {
        return ReadResult::failed;
    }
    return ReadResult::ok;
}

bool readFile(const std::string& path, std::string& out, std::uint64_t limit) {
    return readWholeFile(path, out, limit) == ReadResult::ok;
}

FileReader::~FileReader() {
    close(fd_);
}

std::size_t FileReader::read(void* buf, std::size_t n) {
    n = static_cast<std::size_t>(std::min<std::uint64_t>(n, size_ - pos_));
    const long long k = czytaj_od(fd_, static_cast<char*>(buf), n, pos_);
    if (k <= 0) return 0;
    pos_ += static_cast<std::uint64_t>(k);
    return static_cast<std::size_t>(k);
}

bool FileReader::seek(std::uint64_t pos) {
    if (pos > size_) return false;
    pos_ = pos;
    return true;
}

ReadResult openFileReader(const std::string& path, std::uint64_t limit, std::unique_ptr<FileReader>& out) {
    int fd = -1;
    std::uint64_t size = 0;
    const ReadResult o = otworz_do_odczytu(path, limit, fd, size);
    if (o != ReadResult::ok) return o;
    try {
        out.reset(new FileReader(fd, size));
    } catch (const std::bad_alloc&) {
        close(fd);
        return ReadResult::failed;
    }
    return ReadResult::ok;
}

std::string linkTarget(const std::string& path) {
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        char buf[PATH_MAX + 1];
        const ssize_t n = readlink(p.c_str(), buf, PATH_MAX);
        if (n <= 0) return p;
        std::string cel(buf, static_cast<std::size_t>(n));
        p = isAbsolutePath(cel) ? cel : extractFilePath(p) + cel;
    }
    return {};
}

namespace {

// Leftovers of this program's saves: "." + the file's name + "." + six letters or digits +
// ".zapis".
constexpr std::string_view koncowka_robocza = ".zapis";
constexpr std::size_t dlugosc_losowa = 6;

std::string losowe_znaki() {
    static constexpr char znaki[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char b[dlugosc_losowa] = {};
    if (getrandom(b, sizeof b, 0) != static_cast<ssize_t>(sizeof b)) {
        // No random source: the time and the process keep names apart well enough, as a
        // taken name is only skipped.
        const auto t = static_cast<std::uint64_t>(time(nullptr)) ^
                       (static_cast<std::uint64_t>(getpid()) << 20) ^ reinterpret_cast<std::uintptr_t>(&b);
        for (std::size_t i = 0; i < sizeof b; ++i)
            b[i] = static_cast<unsigned char>(t >> (i * 7));
    }
    std::string r;
    for (unsigned char c : b)
        r += znaki[c % (sizeof znaki - 1)];
    return r;
}

bool nazwa_robocza(std::string_view nazwa, std::string_view plik) {
    const std::string przod = "." + std::string(plik) + ".";
    if (nazwa.size() != przod.size() + dlugosc_losowa + koncowka_robocza.size()) return false;
    if (nazwa.substr(0, przod.size()) != przod || !nazwa.ends_with(koncowka_robocza)) return false;
    for (char c : nazwa.substr(przod.size(), dlugosc_losowa))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

bool ten_sam_plik(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

// Opens the file at the path to look at it: never through a link, and without blocking on a
// pipe or a device; -1 where it cannot be opened.
int otworz_bez_linku(const std::string& sciezka) {
    return open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
}

// A file last written this long ago is no save's own any more: no save takes an hour.
bool porzucony(const struct stat& st) {
    constexpr time_t wiek_porzuconego = 60 * 60;
    return time(nullptr) - st.st_mtim.tv_sec > wiek_porzuconego;
}

// Removes the user's own regular file at the path (never a link) where `wolno` allows it of the
// file opened there, and only while that file is still the one under the path: a file another
// save renamed there meanwhile stays. True when it was removed.
bool usun_jesli(const std::string& sciezka, const std::function<bool(int, const struct stat&)>& wolno) {
    const int fd = otworz_bez_linku(sciezka);
    if (fd < 0) return false;
    Deskryptor d(fd);
    struct stat st {};
    struct stat teraz {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() || !wolno(fd, st)) return false;
    return lstat(sciezka.c_str(), &teraz) == 0 && ten_sam_plik(teraz, st) && unlink(sciezka.c_str()) == 0;
}

// Removes what killed saves of the same file left in its folder: files of the leftover
// pattern that belong to the user and that no save holds open (a save keeps its temporary
// file locked until the rename). Where the file system keeps no locks, a save in progress
// cannot be told apart that way: only leftovers last written over an hour ago go. True when
// anything was removed.
bool usun_pozostalosci(const std::string& folder, const std::string& plik) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    bool usunieto = false;
    const auto porzucona = [](int fd, const struct stat& st) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        return errno != EWOULDBLOCK && errno != EINTR && porzucony(st);
    };
    while (const dirent* e = readdir(dir))
        if (nazwa_robocza(e->d_name, plik) && usun_jesli(folder + e->d_name, porzucona)) usunieto = true;
    closedir(dir);
    return usunieto;
}

// Whether the user may replace the file: the system's own check, and for root, who passes
// every check of the system, at least one write permission (a file the user made read-only
// for everybody stays).
bool wolno_pisac(const std::string& path, const struct stat& st) {
    if ((st.st_mode & 0222) == 0) return false;
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool zapisz_wszystko(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Gives the unnamed file a free leftover-pattern name in its folder; "" when it cannot.
std::string nadaj_nazwe(int fd, const std::string& folder, const std::string& plik) {
    const std::string przez_proc = "/proc/self/fd/" + std::to_string(fd);
    for (int proba = 0; proba < 100; ++proba) {
        const std::string nazwa = folder + "." + plik + "." + losowe_znaki() + std::string(koncowka_robocza);
        if (linkat(AT_FDCWD, przez_proc.c_str(), AT_FDCWD, nazwa.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return nazwa;
        if (errno == EEXIST) continue;
        // Without /proc only a privileged process can name the file directly.
        if (linkat(fd, "", AT_FDCWD, nazwa.c_str(), AT_EMPTY_PATH) == 0) return nazwa;
        if (errno != EEXIST) return {};
    }
    return {};
}

// A named temporary file of the leftover pattern, for file systems without unnamed ones,
// returned locked. Another save of the same file may sweep the new file away as a leftover
// between its creation and its lock; only a file locked and still under its name is this
// save's for good (no sweep removes a locked file), else another one is made. Where the file
// system keeps no locks at all, sweeps take only files last written over an hour ago, which
// a file being written is not: it is kept unlocked.
int utworz_nazwany(const std::string& folder, const std::string& plik, std::string& nazwa) {
    for (int proba = 0; proba < 100; ++proba) {
        nazwa = folder + "." + plik + "." + losowe_znaki() + std::string(koncowka_robocza);
        const int fd = open(nazwa.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        struct stat st {};
        struct stat pod_nazwa {};
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) return fd;
        } else if (fstat(fd, &st) == 0 && lstat(nazwa.c_str(), &pod_nazwa) == 0 &&
                   ten_sam_plik(st, pod_nazwa)) {
            return fd;
        }
        // The sweep that took it removes it.
        close(fd);
    }
    return -1;
}

// Syncs an open folder, so that the names made or replaced in it survive a crash of the
// machine. A file system that cannot sync a folder (EINVAL) keeps its names as it can.
bool synchronizuj_folder(int fd) {
    return fsync(fd) == 0 || errno == EINVAL;
}

} // namespace

bool writeFileAtomic(const std::string& path, std::string_view bytes) {
    return writeFileAtomic(path, [bytes](WriteSink& sink) { return sink.write(bytes); });
}

bool writeFileAtomic(const std::string& path, const std::function<bool(WriteSink&)>& produce) {
    return writeFileAtomicResult(path, produce) == WriteResult::written;
}

bool isNoRoom(int errorNumber) {
    return errorNumber == ENOSPC || errorNumber == EDQUOT;
}

WriteResult writeFileAtomicResult(const std::string& path, const std::function<bool(WriteSink&)>& produce) {
    // The system's reason for the first failure, taken where it happened: a later call (the
    // removal of the temporary file) would overwrite errno.
    int blad = 0;
    const auto wynik = [&blad](bool ok) {
        if (ok) return WriteResult::written;
        return isNoRoom(blad) ? WriteResult::noRoom : WriteResult::failed;
    };
    const auto zanotuj = [&blad] {
        if (blad == 0) blad = errno;
        return false;
    };
    if (path.empty()) return WriteResult::failed;
    const std::string cel = linkTarget(path);
    if (cel.empty()) return WriteResult::failed;
    const std::string plik = extractFileName(cel);
    if (plik.empty() || plik == "." || plik == "..") return WriteResult::failed;
    const std::string folder = extractFilePath(cel);
    const char* folder_c = folder.empty() ? "." : folder.c_str();

    struct stat stary {};
    const bool istnieje = lstat(cel.c_str(), &stary) == 0;
    if (!istnieje && errno != ENOENT) return WriteResult::failed;
    if (istnieje && (!S_ISREG(stary.st_mode) || !wolno_pisac(cel, stary))) return WriteResult::failed;
    // A folder without any write permission is closed to root as well.
    struct stat st_folderu {};
    if (stat(folder_c, &st_folderu) != 0 || !S_ISDIR(st_folderu.st_mode) || (st_folderu.st_mode & 0222) == 0)
        return WriteResult::failed;

    // Opened first: a save whose rename could not be made to last is not begun. A folder the
    // user may write but not read (no read bit) cannot be opened to sync; the save still goes
    // ahead there, as it always could.
    const int fd_folderu = open(folder_c, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_folderu < 0 && errno != EACCES) return WriteResult::failed;
    Deskryptor df(fd_folderu);

    usun_pozostalosci(folder, plik);

    std::string nazwa; // the temporary file's name, once it has one
    int fd = open(folder_c, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) {
        // Held until the rename: the next save leaves a file that is still being written alone.
        flock(fd, LOCK_EX | LOCK_NB);
    } else {
        if (errno == ENOENT || errno == ENOTDIR || errno == EACCES || errno == EROFS || isNoRoom(errno))
            return wynik(zanotuj());
        fd = utworz_nazwany(folder, plik, nazwa);
        if (fd < 0) return wynik(zanotuj());
    }
    Deskryptor d(fd);
    // The sink may be called on another thread: it keeps the reason of its own failure, which
    // the save reads once `produce` has returned.
    struct DoPliku : WriteSink {
        explicit DoPliku(int fd) : fd(fd) {}
        bool write(std::string_view bytes) override {
            if (zapisz_wszystko(fd, bytes)) return true;
            blad = errno;
            return false;
        }
        int fd;
        int blad = 0;
    } ujscie(fd);
    bool ok = false;
    try {
        ok = produce(ujscie);
    } catch (...) {
        if (!nazwa.empty()) unlink(nazwa.c_str());
        throw;
    }
    if (!ok) blad = ujscie.blad;
    if (ok) {
        if (istnieje) {
            // The group where the user may set it (root keeps the owner as well); then the
            // mode, which a change of owner may have cut.
            const uid_t wlasciciel = geteuid() == 0 ? stary.st_uid : static_cast<uid_t>(-1);
            if (stary.st_gid != getegid() || (geteuid() == 0 && stary.st_uid != 0))
                (void)!fchown(fd, wlasciciel, stary.st_gid);
            ok = fchmod(fd, stary.st_mode & 07777) == 0 || zanotuj();
        } else {
            const mode_t um = umask(0);
            umask(um);
            ok = fchmod(fd, 0666 & ~um) == 0 || zanotuj();
        }
    }
    ok = ok && (fsync(fd) == 0 || zanotuj());
    if (ok && nazwa.empty()) {
        nazwa = nadaj_nazwe(fd, folder, plik);
        ok = !nazwa.empty() || zanotuj();
    }
    if (ok) ok = std::rename(nazwa.c_str(), cel.c_str()) == 0 || zanotuj();
    if (!ok && !nazwa.empty()) unlink(nazwa.c_str());
    // The file's bytes were synced; the rename lasts only once its folder is synced too.
    return wynik(ok && (fd_folderu < 0 || synchronizuj_folder(fd_folderu) || zanotuj()));
}

bool removeSaveLeftovers(const std::string& path) {
    const std::string plik = extractFileName(path);
    return !plik.empty() && usun_pozostalosci(extractFilePath(path), plik);
}

bool removeAbandonedFile(const std::string& path) {
    return !path.empty() && usun_jesli(path, [](int, const struct stat& st) { return porzucony(st); });
}

bool syncFolder(const std::string& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    Deskryptor d(fd);
    return synchronizuj_folder(fd);
}

bool isPrivateFolder(const std::string& folder) {
    std::string f = folder;
    while (f.size() > 1 && f.back() == '/')
        f.pop_back();
    struct stat st {};
    return !f.empty() && lstat(f.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & 077) == 0;
}

Occupant occupantOf(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return errno == ENOENT ? Occupant::none : Occupant::linkOrForeign;
    if (S_ISLNK(st.st_mode) || st.st_uid != geteuid()) return Occupant::linkOrForeign;
    return S_ISREG(st.st_mode) ? Occupant::ownFile : Occupant::ownOther;
}

std::uint64_t freeSpace(const std::string& folder) {
    struct statvfs s {};
    if (statvfs(folder.empty() ? "." : folder.c_str(), &s) != 0) return 0;
    return static_cast<std::uint64_t>(s.f_bavail) * s.f_frsize;
}

std::uint64_t fileSize(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return static_cast<std::uint64_t>(st.st_size);
}

std::optional<std::uint64_t> freeInodes(const std::string& folder) {
    struct statvfs s {};
    if (statvfs(folder.empty() ? "." : folder.c_str(), &s) != 0 || s.f_files == 0) return std::nullopt;
    return static_cast<std::uint64_t>(s.f_favail);
}

namespace {

// Whether the file carries a flag under which the system will not remove it: immutable or
// append-only. A file system without such flags has none.
bool nieusuwalny(int fd) {
    int flagi = 0;
    return ioctl(fd, FS_IOC_GETFLAGS, &flagi) == 0 && (flagi & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

// The same for a file the user may not open, by what the system tells of it without opening it.
bool nieusuwalny_bez_otwarcia(const std::string& path) {
    struct statx sx {};
    return statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, 0, &sx) == 0 &&
           (sx.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) != 0;
}

// A file system kept in memory (tmpfs, ramfs) shares no blocks between files: every block a
// file takes is its own.
bool w_pamieci(const struct statfs& s) {
    return s.f_type == TMPFS_MAGIC || s.f_type == RAMFS_MAGIC;
}

// The bytes of the open file's extents that are its own, read from its extent map: an extent
// shared with a snapshot or another file (a reflink copy) is not, nor data kept inline in the
// file system's own records, which no free block count shows; an extent not yet placed on disk
// is. None where the file system gives no extent map.
std::optional<std::uint64_t> wlasne_bajty(int fd) {
    constexpr std::uint32_t na_raz = 32;
    const std::size_t rozmiar = sizeof(fiemap) + na_raz * sizeof(fiemap_extent);
    const std::unique_ptr<fiemap, decltype(&std::free)> mapa(static_cast<fiemap*>(std::malloc(rozmiar)),
                                                             &std::free);
    if (!mapa) return std::nullopt;
    std::uint64_t od = 0;
    std::uint64_t wlasne = 0;
    for (;;) {
        std::memset(mapa.get(), 0, rozmiar);
        mapa->fm_start = od;
        mapa->fm_length = FIEMAP_MAX_OFFSET - od;
        mapa->fm_extent_count = na_raz;
        if (ioctl(fd, FS_IOC_FIEMAP, mapa.get()) != 0) return std::nullopt;
        const std::uint32_t ile = std::min(mapa->fm_mapped_extents, na_raz);
        bool ostatni = ile < na_raz;
        for (std::uint32_t i = 0; i < ile; ++i) {
            const fiemap_extent& z = mapa->fm_extents[i];
            if ((z.fe_flags & (FIEMAP_EXTENT_SHARED | FIEMAP_EXTENT_DATA_INLINE)) == 0) wlasne += z.fe_length;
            if ((z.fe_flags & FIEMAP_EXTENT_LAST) != 0) ostatni = true;
        }
        if (ostatni) return wlasne;
        // The next part of the map starts where the last extent of this one ends.
        const fiemap_extent& z = mapa->fm_extents[ile - 1];
        const std::uint64_t dalej = z.fe_logical + z.fe_length;
        // A map that does not move on is read no further.
        if (dalej <= od || dalej >= FIEMAP_MAX_OFFSET) return wlasne;
        od = dalej;
    }
}

} // namespace

std::optional<std::uint64_t> roomGivenBack(const std::string& path) {
    struct stat st {};
    // A file with another name as well keeps its room and its inode when this one goes.
    if (path.empty() || lstat(path.c_str(), &st) != 0 || st.st_nlink > 1) return std::nullopt;
    const std::uint64_t bloki = static_cast<std::uint64_t>(st.st_blocks) * 512;
    if (!S_ISREG(st.st_mode)) return bloki;
    const int fd = otworz_bez_linku(path);
    Deskryptor d(fd);
    if (fd < 0 ? nieusuwalny_bez_otwarcia(path) : nieusuwalny(fd)) return std::nullopt;
    struct statfs fs {};
    if ((fd >= 0 ? fstatfs(fd, &fs) : statfs(path.c_str(), &fs)) == 0 && w_pamieci(fs)) return bloki;
    // Elsewhere a file's blocks may be shared, and only its own come back. Where that cannot be
    // shown (no extent map, or a file the user may not open), nothing is counted.
    const std::uint64_t oddaje = fd >= 0 ? std::min(wlasne_bajty(fd).value_or(0), bloki) : 0;
    if (oddaje == 0) return std::nullopt;
    return oddaje;
}

std::uint64_t spaceFor(const std::string& folder, std::uint64_t bytes) {
    struct statvfs s {};
    if (statvfs(folder.empty() ? "." : folder.c_str(), &s) != 0 || s.f_frsize == 0) return bytes;
    const std::uint64_t blok = s.f_frsize;
    return bytes / blok * blok + (bytes % blok != 0 ? blok : 0);
}

bool modificationTime(const std::string& path, std::int64_t& nanoseconds) {
    struct stat st {};
    if (path.empty() || lstat(path.c_str(), &st) != 0) return false;
    nanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

bool isAbsolutePath(std::string_view path) {
    return !path.empty() && path[0] == '/';
}

std::string extractFileName(std::string_view path) {
    auto k = path.rfind('/');
    return std::string(k == std::string_view::npos ? path : path.substr(k + 1));
}

std::string extractFilePath(std::string_view path) {
    auto k = path.rfind('/');
    return k == std::string_view::npos ? std::string() : std::string(path.substr(0, k + 1));
}

std::string extractFileExt(std::string_view path) {
    std::string name = extractFileName(path);
    auto k = name.rfind('.');
    return k == std::string::npos ? std::string() : name.substr(k);
}

std::string changeFileExt(std::string_view path, std::string_view ext) {
    std::string folder = extractFilePath(path);
    std::string name = extractFileName(path);
    auto k = name.rfind('.');
    if (k != std::string::npos) name.resize(k);
    return folder + name + std::string(ext);
}

std::string withSlash(std::string_view folder) {
    std::string r(folder);
    if (r.empty() || r.back() != '/') r += '/';
    return r;
}

std::string programFolder() {
    char buf[PATH_MAX + 1];
    ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0) return withSlash(".");
    return extractFilePath(std::string(buf, static_cast<std::size_t>(n)));
}

std::string documentsFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return "";
    std::string h = withSlash(home);
    // XDG names the documents folder in user-dirs.dirs; the common default is ~/Documents.
    std::string dirs;
    const char* cfg = std::getenv("XDG_CONFIG_HOME");
    std::string plik = (cfg && *cfg ? withSlash(cfg) : h + ".config/") + "user-dirs.dirs";
    if (readFile(plik, dirs)) {
        auto k = dirs.find("XDG_DOCUMENTS_DIR=\"");
        if (k != std::string::npos) {
            k += 19;
            auto e = dirs.find('"', k);
            if (e != std::string::npos) {
                std::string v = dirs.substr(k, e - k);
                if (v.rfind("$HOME/", 0) == 0) v = h + v.substr(6);
                if (directoryExists(v) && withSlash(v) != h) return withSlash(v);
            }
        }
    }
    if (directoryExists(h + "Documents")) return h + "Documents/";
    return "";
}

std::string privateTempFolder() {
    const char* t = std::getenv("TMPDIR");
    std::string base = withSlash(t && *t ? t : "/tmp");
    std::string folder = base + "inwentarz-" + std::to_string(getuid()) + "/";
    std::string bez = folder.substr(0, folder.size() - 1);
    // A folder found there is neither repaired nor trusted: one that was open to others may
    // hold what they put in it, so its users check it (isPrivateFolder) and refuse it.
    if (mkdir(bez.c_str(), 0700) != 0 && errno != EEXIST) return "";
    return folder;
}

} // namespace rtl
