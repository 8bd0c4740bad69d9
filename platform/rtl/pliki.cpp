#include "platform/rtl/pliki.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rtl {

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

bool readFile(const std::string& path, std::string& out) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    std::string r;
    r.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            close(fd);
            return false;
        }
        if (n == 0) break;
        r.append(buf, static_cast<std::size_t>(n));
    }
    close(fd);
    out = std::move(r);
    return true;
}

ReadLimited readFileLimited(const std::string& path, std::string& out, std::size_t limit) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return ReadLimited::failed;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return ReadLimited::failed;
    }
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        close(fd);
        return ReadLimited::tooBig;
    }
    std::string r;
    r.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            close(fd);
            return ReadLimited::failed;
        }
        if (n == 0) break;
        // The file may grow while it is read: the limit holds for what is taken.
        if (r.size() + static_cast<std::size_t>(n) > limit) {
            close(fd);
            return ReadLimited::tooBig;
        }
        r.append(buf, static_cast<std::size_t>(n));
    }
    close(fd);
    out = std::move(r);
    return ReadLimited::ok;
}

bool writeFileAtomic(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    std::string tmpl = extractFilePath(path) + "." + extractFileName(path) + ".XXXXXX";
    int fd = mkstemp(tmpl.data());
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    if (ok) {
        // Keep the permissions of the file being replaced; a new file gets the usual 0666 & ~umask.
        struct stat st {};
        if (stat(path.c_str(), &st) == 0) {
            fchmod(fd, st.st_mode & 07777);
        } else {
            mode_t um = umask(0);
            umask(um);
            fchmod(fd, 0666 & ~um);
        }
        ok = fsync(fd) == 0;
    }
    if (close(fd) != 0) ok = false;
    if (ok) ok = std::rename(tmpl.c_str(), path.c_str()) == 0;
    if (!ok) unlink(tmpl.c_str());
    return ok;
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
    if (mkdir(bez.c_str(), 0700) != 0 && errno != EEXIST) return "";
    struct stat st {};
    // The folder must be a real folder of this user, not reachable by others.
    if (lstat(bez.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return "";
    if ((st.st_mode & 077) != 0 && chmod(bez.c_str(), 0700) != 0) return "";
    return folder;
}

} // namespace rtl
