// File systems of a test's own, mounted in a mount namespace private to the test's thread and
// the threads and processes it starts (the copy writer's thread among them): a small tmpfs,
// or a btrfs on a loop device whose files can share blocks (a snapshot, a reflink copy). Each
// is had only where the machine lets the test make it; a test skips without it.
#pragma once
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <linux/btrfs.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sched.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Makes the mounts that follow private to the calling thread and what it starts; once.
inline bool prywatne_montowania() {
    static const bool prywatne =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return prywatne;
}

// Mounts a tmpfs of `bajty` bytes, mode 0700, at the existing folder `gdzie`, with any further
// options (",nr_inodes=5"); false where the system does not let the test mount it.
inline bool zamontuj_tmpfs(const std::string& gdzie, std::uint64_t bajty, const std::string& opcje = "") {
    const std::string wszystkie = "size=" + std::to_string(bajty) + ",mode=0700" + opcje;
    return prywatne_montowania() &&
           mount("tmpfs", gdzie.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, wszystkie.c_str()) == 0;
}

// Whether the folder's file system is kept in memory (tmpfs, ramfs).
inline bool w_pamieci(const std::string& folder) {
    struct statfs s {};
    return statfs(folder.c_str(), &s) == 0 && (s.f_type == TMPFS_MAGIC || s.f_type == RAMFS_MAGIC);
}

// Unmounts what is mounted at the folder, once it is set, when the scope ends: at once where
// nothing there is in use, else as soon as nothing is.
struct Odmontuj {
    std::string folder;
    Odmontuj() = default;
    Odmontuj(const Odmontuj&) = delete;
    Odmontuj& operator=(const Odmontuj&) = delete;
    ~Odmontuj() {
        if (!folder.empty() && umount2(folder.c_str(), 0) != 0) umount2(folder.c_str(), MNT_DETACH);
    }
};

// Runs a program found on the path (or among the system's programs) with its arguments, its
// output dropped; true when it ran and succeeded.
inline bool uruchom_program(const std::vector<std::string>& argumenty) {
    std::vector<char*> argv;
    for (const std::string& a : argumenty)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t dziecko = fork();
    if (dziecko < 0) return false;
    if (dziecko == 0) {
        const int nic = open("/dev/null", O_RDWR);
        dup2(nic, 1);
        dup2(nic, 2);
        for (const char* folder : {"/usr/sbin/", "/sbin/"})
            execv((folder + argumenty[0]).c_str(), argv.data());
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int stan = 0;
    while (waitpid(dziecko, &stan, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(stan) && WEXITSTATUS(stan) == 0;
}

// A btrfs of the test's own: a sparse image file in `folder`, made by mkfs.btrfs and mounted on
// a loop device at `folder` + "btrfs/"; only as root, with mkfs.btrfs and a free loop device.
class BtrfsTestowy {
  public:
    explicit BtrfsTestowy(const std::string& folder) {
        const std::string obraz = folder + "btrfs.img";
        const std::string gdzie = folder + "btrfs";
        if (geteuid() != 0 || !prywatne_montowania() || mkdir(gdzie.c_str(), 0700) != 0) return;
        const int fd = open(obraz.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const bool obraz_jest = fd >= 0 && ftruncate(fd, 256 << 20) == 0;
        if (fd >= 0) close(fd);
        if (!obraz_jest || !uruchom_program({"mkfs.btrfs", "-q", obraz}) ||
            !uruchom_program({"mount", "-o", "loop", obraz, gdzie}))
            return;
        korzen = gdzie + "/";
        odmontuj_.folder = korzen;
    }
    BtrfsTestowy(const BtrfsTestowy&) = delete;
    BtrfsTestowy& operator=(const BtrfsTestowy&) = delete;

    std::string korzen; // its root, ending with "/"; "" where none could be made

    // Makes the subvolume `nazwa` in its root; its path, ending with "/", or "".
    std::string podwolumin(const std::string& nazwa) const {
        btrfs_ioctl_vol_args a{};
        std::strncpy(a.name, nazwa.c_str(), BTRFS_PATH_NAME_MAX);
        return wywolaj_w_korzeniu(BTRFS_IOC_SUBVOL_CREATE, &a) ? korzen + nazwa + "/" : "";
    }
    // Takes a read-only snapshot of the subvolume at `zrodlo` as `nazwa` in its root; every
    // block of the subvolume's files is then shared with it.
    bool migawka(const std::string& zrodlo, const std::string& nazwa) const {
        const int z = open(zrodlo.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (z < 0) return false;
        btrfs_ioctl_vol_args_v2 a{};
        a.fd = z;
        a.flags = BTRFS_SUBVOL_RDONLY;
        std::strncpy(a.name, nazwa.c_str(), BTRFS_SUBVOL_NAME_MAX);
        const bool ok = wywolaj_w_korzeniu(BTRFS_IOC_SNAP_CREATE_V2, &a);
        close(z);
        return ok;
    }
    // Makes `kopia` a reflink copy of `plik`: a new file that shares every block with it.
    static bool klon(const std::string& plik, const std::string& kopia) {
        const int z = open(plik.c_str(), O_RDONLY | O_CLOEXEC);
        const int k = open(kopia.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        const bool ok = z >= 0 && k >= 0 && ioctl(k, FICLONE, z) == 0 && fsync(k) == 0;
        if (z >= 0) close(z);
        if (k >= 0) close(k);
        return ok;
    }

  private:
    Odmontuj odmontuj_;
    bool wywolaj_w_korzeniu(unsigned long zadanie, void* argumenty) const {
        const int fd = open(korzen.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool ok = ioctl(fd, zadanie, argumenty) == 0;
        close(fd);
        return ok;
    }
};
