#include "serwer_x.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Zegar = std::chrono::steady_clock;

int pozostalo_ms(Zegar::time_point koniec) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(koniec - Zegar::now()).count();
    return ms > 0 ? static_cast<int>(ms) : 0;
}

// Starts a program found on PATH on the display `ekran`, its output going nowhere (or, with
// `wyjscie` >= 0, its standard output into that descriptor); -1 with errno set when it
// cannot start. The program is killed when the test process ends, however it ends, so that
// no server outlives a test that crashed.
pid_t uruchom_program(std::vector<std::string> argumenty, const std::string& ekran, int wyjscie = -1) {
    std::vector<char*> argv;
    for (std::string& a : argumenty)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> zmienne;
    for (char** z = environ; *z; ++z)
        if (std::string_view(*z).substr(0, 8) != "DISPLAY=") zmienne.emplace_back(*z);
    if (!ekran.empty()) zmienne.push_back("DISPLAY=" + ekran);
    std::vector<char*> envp;
    for (std::string& z : zmienne)
        envp.push_back(z.data());
    envp.push_back(nullptr);
    // The child reports through this pipe why it could not run the program; the pipe
    // closes without a word when it could.
    int blad[2];
    if (pipe2(blad, O_CLOEXEC) != 0) return -1;
    const pid_t rodzic = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        close(blad[0]);
        close(blad[1]);
        return -1;
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != rodzic) _exit(127);
        const int nic = open("/dev/null", O_RDWR);
        dup2(nic, 0);
        dup2(wyjscie >= 0 ? wyjscie : nic, 1);
        dup2(nic, 2);
        if (nic > 2) close(nic);
        execvpe(argv[0], argv.data(), envp.data());
        const int e = errno;
        (void)!write(blad[1], &e, sizeof e);
        _exit(127);
    }
    close(blad[1]);
    int e = 0;
    ssize_t n = 0;
    do {
        n = read(blad[0], &e, sizeof e);
    } while (n < 0 && errno == EINTR);
    close(blad[0]);
    if (n > 0) {
        waitpid(pid, nullptr, 0);
        errno = e;
        return -1;
    }
    return pid;
}

// Reads what the descriptor gives until it ends, a line ends or time is up.
std::optional<std::string> czytaj_linie(int fd, Zegar::time_point koniec) {
    std::string t;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, pozostalo_ms(koniec)) <= 0) return std::nullopt;
        char c;
        const ssize_t n = read(fd, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || c == '\n') return t;
        t += c;
    }
}

// Ends a program: asks first, then forces it after a second.
void zakoncz(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto koniec = Zegar::now() + std::chrono::seconds(1);
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Zegar::now() >= koniec) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid = -1;
}

bool dziala(pid_t pid) {
    return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0;
}

enum class Menedzer { gotowy, jeszcze_nie, brak_xprop };

// The root window's property that openbox's startup command sets. Openbox announces itself
// on the root window early in its start, but windows mapped before it has started whole are
// never framed; it runs the startup command only once it manages every window.
constexpr const char* znak_gotowosci = "_INW_WM_READY";

// Whether the window manager has started whole on the display.
Menedzer menedzer_okien(const std::string& ekran, Zegar::time_point koniec) {
    int rura[2];
    if (pipe2(rura, O_CLOEXEC) != 0) return Menedzer::jeszcze_nie;
    pid_t pid = uruchom_program({"xprop", "-root", znak_gotowosci}, ekran, rura[1]);
    close(rura[1]);
    if (pid < 0) {
        close(rura[0]);
        return Menedzer::brak_xprop;
    }
    std::string wynik;
    while (pid > 0) {
        const std::optional<std::string> linia = czytaj_linie(rura[0], koniec);
        if (!linia || linia->empty()) break;
        wynik += *linia;
    }
    close(rura[0]);
    zakoncz(pid);
    return wynik.find("= \"1\"") != std::string::npos ? Menedzer::gotowy : Menedzer::jeszcze_nie;
}

} // namespace

bool TSerwerX::nie_udalo_sie(const std::string& powod) {
    blad_ = powod;
    zatrzymaj();
    return false;
}

bool TSerwerX::uruchom(std::chrono::milliseconds limit) {
    const auto koniec = Zegar::now() + limit;
    // Openbox very rarely ends while it starts on a loaded machine; a new server and a new
    // openbox then get another chance while time is left.
    for (int proba = 0;; ++proba) {
        if (uruchom_raz(koniec) || !openbox_skonczyl_ || proba == 2 || pozostalo_ms(koniec) == 0) break;
    }
    return blad_.empty();
}

bool TSerwerX::uruchom_raz(std::chrono::steady_clock::time_point koniec) {
    zatrzymaj();
    blad_.clear();
    openbox_skonczyl_ = false;
    const auto brak = [this](const char* program, const char* pakiet) {
        return nie_udalo_sie(std::string(program) + " cannot be started: install the Debian package " +
                             pakiet + " (scripts/setup.sh does)");
    };

    // Xvfb writes the display number it chose to this pipe once clients can connect.
    int rura[2];
    if (pipe(rura) != 0) return nie_udalo_sie("no pipe for Xvfb");
    fcntl(rura[0], F_SETFD, FD_CLOEXEC);
    xvfb_ = uruchom_program(
        {"Xvfb", "-displayfd", std::to_string(rura[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
        "");
    close(rura[1]);
    if (xvfb_ < 0) {
        close(rura[0]);
        return brak("Xvfb", "xvfb");
    }
    const std::optional<std::string> numer = czytaj_linie(rura[0], koniec);
    close(rura[0]);
    if (!numer || numer->empty()) return nie_udalo_sie("Xvfb did not get ready in time");
    ekran_ = ":" + *numer;

    openbox_ = uruchom_program(
        {"openbox", "--sm-disable", "--startup",
         std::string("xprop -root -f ") + znak_gotowosci + " 8s -set " + znak_gotowosci + " 1"},
        ekran_);
    if (openbox_ < 0) return brak("openbox", "openbox");
    for (;;) {
        const Menedzer m = menedzer_okien(ekran_, koniec);
        if (m == Menedzer::gotowy) break;
        if (m == Menedzer::brak_xprop) return brak("xprop", "x11-utils");
        if (!dziala(openbox_)) {
            openbox_skonczyl_ = true;
            return nie_udalo_sie("openbox ended before it managed the screen");
        }
        if (pozostalo_ms(koniec) == 0) return nie_udalo_sie("openbox did not get ready in time");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void TSerwerX::zatrzymaj() {
    zakoncz(openbox_);
    zakoncz(xvfb_);
    ekran_.clear();
}
