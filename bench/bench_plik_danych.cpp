// Opening and saving the 50,000-item register: the bytes alone (serialising and parsing in
// memory) and the whole file operations (read, parse and replace the register; serialise
// and write through a temporary file).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/generator.h"
#include "model/aplikacja.h"
#include "model/plik_danych.h"
#include "platform/rtl/pliki.h"

namespace {

GenerowanyRejestr& rejestr() {
    static GenerowanyRejestr r(50000);
    return r;
}

std::string plik_testowy() {
    return (std::filesystem::temp_directory_path() / "inw_bench_rejestr.inw").string();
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
        rtl::MemoryStream s(plik);
        TRejestr wynik;
        wynik.opcje = r.opcje;
        if (czytaj_rejestr(s, false, wynik) != WynikOdczytu::ok) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(wynik.pozycje.elementy.data());
    }
}
BENCHMARK(BM_CzytajRejestrZPamieci)->Unit(benchmark::kMillisecond);

void BM_ZapiszPlikDanych(benchmark::State& state) {
    rejestr();
    const std::string plik = plik_testowy();
    for (auto _ : state)
        if (!zapisz_plik_danych(plik, true, aplikacja(), nullptr)) state.SkipWithError("save failed");
    rtl::deleteFile(plik);
}
BENCHMARK(BM_ZapiszPlikDanych)->Unit(benchmark::kMillisecond);

void BM_OdczytajPlikDanych(benchmark::State& state) {
    GenerowanyRejestr& r = rejestr();
    const std::string plik = plik_testowy();
    if (!zapisz_plik_danych(plik, true, aplikacja(), nullptr)) state.SkipWithError("save failed");
    TStanyOkien stany;
    for (auto _ : state)
        if (!odczytaj_plik_danych(plik, false, aplikacja(), &stany)) state.SkipWithError("read failed");
    state.counters["pozycje"] = r.pozycje.rozmiar();
    rtl::deleteFile(plik);
}
BENCHMARK(BM_OdczytajPlikDanych)->Unit(benchmark::kMillisecond);

} // namespace
