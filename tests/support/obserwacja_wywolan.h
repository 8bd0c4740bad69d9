// Watching a piece of work at the level of its system calls: the work runs on a thread of
// its own, chosen calls of that thread and of the threads it starts wait until the test has
// looked at them (and may act in between, as another process would, or fail them, as the
// system would), and the thread can be given a file system without unnamed temporary files
// or without locks. Linux only; where the system offers no such watch
// (an old kernel, a sandbox that forbids it) the test is told so and skips.
#pragma once
#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <future>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A call the watched thread made, stopped until the watcher has seen it.
struct WywolanieSystemowe {
    long nr = 0;                         // SYS_flock, SYS_fsync, ...
    std::array<std::uint64_t, 6> args{}; // descriptors in them are the test's too (one process)
};

struct ObserwacjaWywolan {
    std::vector<long> obserwowane; // calls that wait for the watcher
    bool bez_nienazwanych = false; // opening an unnamed temporary file fails (EOPNOTSUPP)
    int blad_blokady = 0;          // flock fails with this error, as where the file system keeps no locks
};

namespace obserwacja_wywolan_szczegoly {

#if defined(__x86_64__)
inline constexpr std::uint32_t architektura = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
inline constexpr std::uint32_t architektura = AUDIT_ARCH_AARCH64;
#else
inline constexpr std::uint32_t architektura = 0;
#endif

// The filter of the watched thread; the listener's descriptor, or -1.
inline int zaloz_filtr(const ObserwacjaWywolan& o) {
    if (architektura == 0 || prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
    std::vector<sock_filter> f = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, architektura, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    for (long nr : o.obserwowane) {
        f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(nr), 0, 1));
        f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    }
    if (o.blad_blokady != 0) {
        f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_flock, 0, 1));
        f.push_back(
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(o.blad_blokady)));
    }
    if (o.bez_nienazwanych) {
        // The low half of openat's flags.
        const std::uint32_t flagi = offsetof(seccomp_data, args) + 2 * sizeof(std::uint64_t) +
                                    (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 4 : 0);
        // O_TMPFILE holds O_DIRECTORY: only both bits together ask for an unnamed file.
        f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 4));
        f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, flagi));
        f.push_back(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, O_TMPFILE));
        f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, O_TMPFILE, 0, 1));
        f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP));
    }
    f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog program{static_cast<unsigned short>(f.size()), f.data()};
    return static_cast<int>(
        syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
}

} // namespace obserwacja_wywolan_szczegoly

// Runs `praca` on a thread of its own under the watch `o` (which the threads it starts share);
// each watched call waits while `sedzia` looks at it on the calling thread, then goes on, or
// fails with the error number `sedzia` returns, as the system would fail it. False (and
// `praca` not run) when the system offers no such watch.
inline bool pod_obserwacja_z_bledami(const ObserwacjaWywolan& o, const std::function<void()>& praca,
                                     const std::function<int(const WywolanieSystemowe&)>& sedzia) {
    std::promise<int> sluchacz;
    std::atomic<bool> koniec{false};
    std::thread watek([&] {
        const int fd = obserwacja_wywolan_szczegoly::zaloz_filtr(o);
        sluchacz.set_value(fd);
        if (fd >= 0) praca();
        koniec = true;
    });
    const int fd = sluchacz.get_future().get();
    if (fd >= 0) {
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 20) > 0 && (p.revents & POLLIN)) {
                seccomp_notif prosba{};
                if (ioctl(fd, SECCOMP_IOCTL_NOTIF_RECV, &prosba) != 0) continue;
                WywolanieSystemowe w;
                w.nr = prosba.data.nr;
                for (std::size_t i = 0; i < w.args.size(); ++i)
                    w.args[i] = prosba.data.args[i];
                const int blad = sedzia(w);
                seccomp_notif_resp odpowiedz{};
                odpowiedz.id = prosba.id;
                if (blad != 0)
                    odpowiedz.error = -blad;
                else
                    odpowiedz.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
                ioctl(fd, SECCOMP_IOCTL_NOTIF_SEND, &odpowiedz);
            } else if (koniec) {
                break;
            }
        }
        close(fd);
    }
    watek.join();
    return fd >= 0;
}

// The same with calls that only wait while `obserwator` looks at them.
inline bool pod_obserwacja(const ObserwacjaWywolan& o, const std::function<void()>& praca,
                           const std::function<void(const WywolanieSystemowe&)>& obserwator) {
    return pod_obserwacja_z_bledami(o, praca, [&](const WywolanieSystemowe& w) {
        obserwator(w);
        return 0;
    });
}
