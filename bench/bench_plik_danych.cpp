// Opening and saving the 50,000-item register, each beside its plain anchor measured in the
// same run: opening beside a raw read of the same file's bytes, saving beside a raw write of
// the same bytes with fsync and rename. Each prints "open 30 ms, raw read 8 ms, 3.8x" (medians
// of the iterations); the first open of the run, whose items all take new memory, is printed
// beside it. The bytes alone (serialising and parsing in memory) are measured too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "bench/generator.h"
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

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The plain anchor of opening: the file's bytes into one buffer of its size.
bool surowy_odczyt(const std::string& plik, std::string& bufor) {
    const int fd = open(plik.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const off_t rozmiar = lseek(fd, 0, SEEK_END);
    lseek(fd, 0, SEEK_SET);
    bufor.resize(static_cast<std::size_t>(rozmiar));
    std::size_t done = 0;
    while (done < bufor.size()) {
        const ssize_t n = read(fd, bufor.data() + done, bufor.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    close(fd);
    return done == bufor.size();
}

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

// Opening: read, parse and replace the register in memory, beside the raw read.
void BM_Otwarcie(benchmark::State& state) {
    GenerowanyRejestr& r = rejestr();
    const std::string plik = plik_testowy("inw_bench_otwarcie.inw");
    if (!zapisz_plik_danych(plik, true, aplikacja(), nullptr)) state.SkipWithError("save failed");
    TStanyOkien stany;
    std::vector<double> czasy, kotwice;
    std::string bufor;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        if (!surowy_odczyt(plik, bufor)) state.SkipWithError("raw read failed");
        kotwice.push_back(ms_od(t));
        benchmark::DoNotOptimize(bufor.data());
        t = std::chrono::steady_clock::now();
        if (!odczytaj_plik_danych(plik, false, aplikacja(), &stany)) state.SkipWithError("read failed");
        const double ms = ms_od(t);
        czasy.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["pozycje"] = r.pozycje.rozmiar();
    wypisz(state, "open", mediana(czasy), "raw read", mediana(kotwice));
    // The first open parses into new items; the later ones into the items of the register
    // each replaces.
    if (!czasy.empty())
        std::printf("  first open of the run (new items) %.1f ms, %.2fx\n", czasy[0],
                    czasy[0] / std::max(mediana(kotwice), 1e-9));
    rtl::deleteFile(plik);
}
BENCHMARK(BM_Otwarcie)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

// Saving: serialise and write through the file layer, beside the raw write, fsync and rename.
void BM_Zapis(benchmark::State& state) {
    rejestr();
    const std::string plik = plik_testowy("inw_bench_zapis.inw");
    const std::string kotwica = plik_testowy("inw_bench_zapis_kotwica.inw");
    const std::string bajty = zapisz_rejestr(aplikacja(), nullptr);
    std::vector<double> czasy, kotwice;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        if (!surowy_zapis(kotwica, bajty)) state.SkipWithError("raw write failed");
        kotwice.push_back(ms_od(t));
        t = std::chrono::steady_clock::now();
        if (!zapisz_plik_danych(plik, true, aplikacja(), nullptr)) state.SkipWithError("save failed");
        const double ms = ms_od(t);
        czasy.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    wypisz(state, "save", mediana(czasy), "raw write+fsync+rename+folder fsync", mediana(kotwice));
    rtl::deleteFile(plik);
    rtl::deleteFile(kotwica);
}
BENCHMARK(BM_Zapis)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

} // namespace
