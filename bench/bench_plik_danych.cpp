// Opening and saving the 50,000-item register, each beside its plain anchor measured in the
// same run. The first open is measured as a user gets it: each iteration starts a new process
// (otwarcie_w_procesie) that makes the program-wide objects and opens the file, beside a plain
// program started the same way (surowy_odczyt) that reads the same bytes into a fresh buffer;
// the benchmark prints wall and CPU time of both whole processes (the open runs on one
// thread), the times each measured inside itself, and the peak and present resident memory
// after one open and after ten beside the file's size. Saving is measured beside a raw
// write of the same bytes with fsync and rename, wall and CPU time. The bytes alone
// (serialising and parsing in memory) are measured too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/generator.h"
#include "bench/kotwica.h"
#include "model/aplikacja.h"
#include "model/plik_danych.h"
#include "platform/rtl/pliki.h"

namespace {

std::string plik_testowy(const char* nazwa) {
    return (std::filesystem::temp_directory_path() / nazwa).string();
}

double ms_od(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

using kotwica::mediana;

// The plain anchor of saving: the same bytes into a new file, fsync, rename over the target,
// fsync of the folder (without it the rename may not survive a crash).
bool surowy_zapis(const std::string& plik, const std::string& bajty) {
    const std::string tymczasowy = plik + ".tmp";
    const int fd = open(tymczasowy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bajty.size()) {
        const ssize_t n = write(fd, bajty.data() + done, bajty.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    const bool ok = done == bajty.size() && fsync(fd) == 0;
    close(fd);
    if (!ok || std::rename(tymczasowy.c_str(), plik.c_str()) != 0) return false;
    const int folder =
        open(std::filesystem::path(plik).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool zsynchronizowany = folder >= 0 && fsync(folder) == 0;
    if (folder >= 0) close(folder);
    return zsynchronizowany;
}

void wypisz(benchmark::State& state, const char* co, double ms, const char* kotwica, double kotwica_ms) {
    state.counters["ms"] = ms;
    state.counters["anchor_ms"] = kotwica_ms;
    state.counters["ratio"] = kotwica_ms > 0 ? ms / kotwica_ms : 0;
    std::printf("%s %.1f ms, %s %.1f ms, %.2fx\n", co, ms, kotwica, kotwica_ms,
                kotwica_ms > 0 ? ms / kotwica_ms : 0);
}

void BM_ZapiszRejestrWPamieci(benchmark::State& state) {
    GenerowanyRejestr& r = rejestr();
    std::size_t bajty = 0;
    for (auto _ : state) {
        const std::string plik = zapisz_rejestr(aplikacja(), nullptr);
        bajty = plik.size();
        benchmark::DoNotOptimize(plik.data());
    }
    state.counters["pozycje"] = r.pozycje.rozmiar();
    state.counters["MB"] = static_cast<double>(bajty) / 1e6;
}
BENCHMARK(BM_ZapiszRejestrWPamieci)->Unit(benchmark::kMillisecond);

void BM_CzytajRejestrZPamieci(benchmark::State& state) {
    GenerowanyRejestr& r = rejestr();
    const std::string plik = zapisz_rejestr(aplikacja(), nullptr);
    for (auto _ : state) {
        TRejestr wynik;
        wynik.opcje = r.opcje;
        if (czytaj_rejestr(std::string_view(plik), false, wynik) != WynikOdczytu::ok)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(wynik.pozycje.elementy.data());
    }
}
BENCHMARK(BM_CzytajRejestrZPamieci)->Unit(benchmark::kMillisecond);

// One run of a program in a process of its own, as the shell would start it.
struct Proces {
    bool ok = false;
    double sciana_ms = 0;   // wall time from the start to the end of the process
    double cpu_ms = 0;      // user and system time of the process
    double szczyt_mb = 0;   // peak resident memory, as the program printed it
    double na_koncu_mb = 0; // resident memory when the measured part ended
    double wlasny_ms = 0;   // the time the program printed for its measured part
};

Proces uruchom(const std::vector<std::string>& argumenty) {
    Proces w;
    int rura[2];
    if (pipe(rura) != 0) return w;
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_adddup2(&akcje, rura[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&akcje, rura[0]);
    std::vector<char*> argv;
    for (const std::string& a : argumenty)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto t = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int blad = posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&akcje);
    close(rura[1]);
    std::string wyjscie;
    char bufor[256];
    for (ssize_t n; blad == 0 && (n = read(rura[0], bufor, sizeof bufor)) > 0;)
        wyjscie.append(bufor, static_cast<std::size_t>(n));
    close(rura[0]);
    if (blad != 0) return w;
    int status = 0;
    struct rusage ru {};
    if (wait4(pid, &status, 0, &ru) != pid) return w;
    w.sciana_ms = ms_od(t);
    w.cpu_ms =
        (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
    // The program prints its own time and peak: a child's ru_maxrss starts from the parent's.
    char* dalej = nullptr;
    w.wlasny_ms = std::strtod(wyjscie.c_str(), &dalej);
    w.szczyt_mb = std::strtod(dalej, &dalej) / 1024;
    w.na_koncu_mb = std::strtod(dalej, nullptr) / 1024;
    w.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return w;
}

// Medians of the runs, field by field.
Proces mediany(const std::vector<Proces>& v) {
    auto m = [&](double Proces::*pole) {
        std::vector<double> x;
        for (const Proces& p : v)
            x.push_back(p.*pole);
        return mediana(x);
    };
    Proces w;
    w.ok = true;
    w.sciana_ms = m(&Proces::sciana_ms);
    w.cpu_ms = m(&Proces::cpu_ms);
    w.szczyt_mb = m(&Proces::szczyt_mb);
    w.wlasny_ms = m(&Proces::wlasny_ms);
    w.na_koncu_mb = m(&Proces::na_koncu_mb);
    return w;
}

// The first open in a fresh process, beside the plain reader of the same bytes started the
// same way and beside the program's start without a file; the peak resident memory after one
// open and after ten, and the resident memory after ten, beside the file's size.
void BM_PierwszeOtwarcie(benchmark::State& state) {
    rejestr();
    const std::string plik = plik_testowy("inw_bench_pierwsze_otwarcie.inw");
    if (!zapisz_plik_danych(plik, true, aplikacja(), nullptr)) state.SkipWithError("save failed");
    const double plik_mb = static_cast<double>(rtl::fileSize(plik)) / (1024 * 1024);
    const std::string folder = rtl::programFolder();
    const std::string otwarcie = folder + "otwarcie_w_procesie", surowy = folder + "surowy_odczyt";
    std::vector<Proces> otwarcia, surowe, puste, dziesieciokrotne;
    uruchom({surowy, plik}); // the file in the page cache for both
    for (auto _ : state) {
        const Proces o = uruchom({otwarcie, plik, "1"});
        const Proces s = uruchom({surowy, plik});
        if (!o.ok || !s.ok) state.SkipWithError("a helper failed");
        otwarcia.push_back(o);
        surowe.push_back(s);
        puste.push_back(uruchom({otwarcie, plik, "0"}));
        dziesieciokrotne.push_back(uruchom({otwarcie, plik, "10"}));
        state.SetIterationTime(o.sciana_ms / 1000);
    }
    const Proces o = mediany(otwarcia), s = mediany(surowe), p = mediany(puste),
                 t = mediany(dziesieciokrotne);
    state.counters["ratio"] = o.sciana_ms / std::max(s.sciana_ms, 1e-9);
    state.counters["peak_x_file"] = o.szczyt_mb / plik_mb;
    state.counters["resident_after_10_x_file"] = t.na_koncu_mb / plik_mb;
    std::printf("first open in a fresh process %.1f ms wall, %.1f ms CPU; raw read into fresh memory %.1f ms "
                "wall, %.1f ms CPU; %.2fx wall, %.2fx CPU (goal: <= 1.5x)\n",
                o.sciana_ms, o.cpu_ms, s.sciana_ms, s.cpu_ms, o.sciana_ms / s.sciana_ms, o.cpu_ms / s.cpu_ms);
    std::printf(
        "  start without opening %.1f ms wall; inside the processes: open %.1f ms, raw read %.1f ms, %.2fx\n",
        p.sciana_ms, o.wlasny_ms, s.wlasny_ms, o.wlasny_ms / s.wlasny_ms);
    std::printf(
        "  peak resident after one open %.1f MB, %.2fx the file of %.1f MB (goal: <= 1.5x); start without "
        "opening %.1f MB; raw reader %.1f MB\n",
        o.szczyt_mb, o.szczyt_mb / plik_mb, plik_mb, p.szczyt_mb, s.szczyt_mb);
    std::printf(
        "  after ten opens: peak %.1f MB, %.2fx the file (the old register and the new one during a "
        "reopen); resident %.1f MB after one open, %.1f MB after ten, %.2fx the file of %.1f MB (goal: <= "
        "1.5x)\n",
        t.szczyt_mb, t.szczyt_mb / plik_mb, o.na_koncu_mb, t.na_koncu_mb, t.na_koncu_mb / plik_mb, plik_mb);
    rtl::deleteFile(plik);
}
BENCHMARK(BM_PierwszeOtwarcie)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

// Saving: serialise and write through the file layer (which writes on a thread of its own
// while the next buffer is made), beside the raw write, fsync and rename; wall and CPU time.
void BM_Zapis(benchmark::State& state) {
    rejestr();
    const std::string plik = plik_testowy("inw_bench_zapis.inw");
    const std::string kotwica = plik_testowy("inw_bench_zapis_kotwica.inw");
    const std::string bajty = zapisz_rejestr(aplikacja(), nullptr);
    std::vector<double> czasy, kotwice, cpu, cpu_kotwicy;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        double c = kotwica::czas_procesora_ms();
        if (!surowy_zapis(kotwica, bajty)) state.SkipWithError("raw write failed");
        kotwice.push_back(ms_od(t));
        cpu_kotwicy.push_back(kotwica::czas_procesora_ms() - c);
        t = std::chrono::steady_clock::now();
        c = kotwica::czas_procesora_ms();
        if (!zapisz_plik_danych(plik, true, aplikacja(), nullptr)) state.SkipWithError("save failed");
        const double ms = ms_od(t);
        cpu.push_back(kotwica::czas_procesora_ms() - c);
        czasy.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    wypisz(state, "save", mediana(czasy), "raw write+fsync+rename+folder fsync", mediana(kotwice));
    std::printf("  CPU: save %.1f ms, raw write %.1f ms (goal: save <= 1.5x the raw write's wall time)\n",
                mediana(cpu), mediana(cpu_kotwicy));
    rtl::deleteFile(plik);
    rtl::deleteFile(kotwica);
}
BENCHMARK(BM_Zapis)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

} // namespace
