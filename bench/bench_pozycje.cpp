// The item model at the size of a full list (50,000 items): planning every fixed asset,
// sorting the rows by a text, a number and a dictionary column, and filtering them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

#include "bench/generator.h"
#include "model/filtr.h"
#include "platform/rtl/tekst.h"

namespace {

GenerowanyRejestr& rejestr() {
    static GenerowanyRejestr r(50000);
    return r;
}

void BM_PlanujWszystkieTrwale(benchmark::State& state) {
    GenerowanyRejestr& r = rejestr();
    const std::vector<int> trwale = r.trwale();
    std::size_t raty = 0;
    for (auto _ : state) {
        raty = 0;
        for (int i : trwale) {
            bool zmieniono = false;
            raty += static_cast<std::size_t>(r.pozycje[i].planuj_amortyzacje(zmieniono, 0));
        }
        benchmark::DoNotOptimize(raty);
    }
    state.counters["pozycje"] = static_cast<double>(trwale.size());
    state.counters["raty"] = static_cast<double>(raty);
}
BENCHMARK(BM_PlanujWszystkieTrwale)->Unit(benchmark::kMillisecond);

// Sorts the row indexes of all items by one attribute, as a list window does.
void sortuj(benchmark::State& state, int kolumna) {
    GenerowanyRejestr& r = rejestr();
    std::vector<int> wiersze(static_cast<std::size_t>(r.pozycje.rozmiar()));
    r.ogolne.kolumna_sortu = kolumna;
    for (auto _ : state) {
        std::iota(wiersze.begin(), wiersze.end(), 0);
        std::sort(wiersze.begin(), wiersze.end(),
                  [&](int a, int b) { return porownaj_pozycje(r.pozycje[a], r.pozycje[b]); });
        benchmark::DoNotOptimize(wiersze.data());
    }
    state.counters["wiersze"] = static_cast<double>(wiersze.size());
}
void BM_SortujPoNazwie(benchmark::State& state) {
    sortuj(state, 0);
}
void BM_SortujPoWartosci(benchmark::State& state) {
    sortuj(state, 23);
}
void BM_SortujPoLokalizacji(benchmark::State& state) {
    sortuj(state, 7);
}
void BM_SortujPoNumerze(benchmark::State& state) {
    sortuj(state, 9);
}
void BM_SortujPoRodzajach(benchmark::State& state) {
    sortuj(state, 1);
}
BENCHMARK(BM_SortujPoNazwie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortujPoWartosci)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortujPoLokalizacji)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortujPoNumerze)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortujPoRodzajach)->Unit(benchmark::kMillisecond);

// Keeps the rows whose cell text in the column matches the filter, as a row filter does.
void filtruj(benchmark::State& state, int kolumna, const char* filtr, bool zlozone) {
    GenerowanyRejestr& r = rejestr();
    const std::string wzorzec = rtl::pl(filtr);
    const TFiltrParser zapytanie(wzorzec);
    std::vector<int> wiersze;
    for (auto _ : state) {
        wiersze.clear();
        for (int i = 0; i < r.pozycje.rozmiar(); ++i) {
            const std::string komorka = r.pozycje[i].tekst(kolumna);
            if (zlozone ? TOgolne::spelnia_zapytanie(komorka, zapytanie, 0)
                        : TOgolne::pasuje(komorka, wzorzec, 0))
                wiersze.push_back(i);
        }
        benchmark::DoNotOptimize(wiersze.data());
    }
    state.counters["trafienia"] = static_cast<double>(wiersze.size());
}
void BM_FiltrujNazwe(benchmark::State& state) {
    filtruj(state, 0, "krzesło", false);
}
void BM_FiltrujRodzajeZlozone(benchmark::State& state) {
    filtruj(state, 1, "biurko lub szafa i gr. 1", true);
}
BENCHMARK(BM_FiltrujNazwe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiltrujRodzajeZlozone)->Unit(benchmark::kMillisecond);

} // namespace
