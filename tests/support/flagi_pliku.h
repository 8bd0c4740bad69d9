// The flags under which the system will not let a file go (chattr's immutable and append-only),
// for tests of what such a file costs. Only root may set them, and only where the file system
// keeps them (tmpfs from Linux 6.0 on).
#pragma once
#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

// Gives the file these of the two flags (0 clears both); false where they cannot be set.
inline bool ustaw_flagi_pliku(const std::string& sciezka, int flagi) {
    const int fd = open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    int teraz = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &teraz) == 0;
    if (ok) {
        teraz = (teraz & ~(FS_IMMUTABLE_FL | FS_APPEND_FL)) | flagi;
        ok = ioctl(fd, FS_IOC_SETFLAGS, &teraz) == 0;
    }
    close(fd);
    return ok;
}
