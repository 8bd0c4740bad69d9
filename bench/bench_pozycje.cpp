// The item model at the size of a full list (50,000 items): planning every fixed asset,
// sorting the rows by a text, a number and a dictionary column, and filtering them, each
// beside a plain anchor measured in the same run where one exists (see kotwica.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

#include "bench/generator.h"
#include "bench/kotwica.h"
#include "model/filtr.h"
#include "platform/rtl/tekst.h"

namespace {

void BM_PlanujWszystkieTrwale(benchmark::State& state) {
    GenerowanyRejestr& r = rejestr();
    const std::vector<int> trwale = r.trwale();
    std::size_t raty = 0;
    kotwica::mierz(state, "plan every fixed asset", "<= 80 ms", [&] {
        return kotwica::czas([&] {
            raty = 0;
            for (int i : trwale) {
                bool zmieniono = false;
                raty += static_cast<std::size_t>(r.pozycje[i].planuj_amortyzacje(zmieniono, 0));
            }
            benchmark::DoNotOptimize(raty);
        });
    });
    state.counters["pozycje"] = static_cast<double>(trwale.size());
    state.counters["raty"] = static_cast<double>(raty);
}
BENCHMARK(BM_PlanujWszystkieTrwale)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

// The plain anchor of every sort: std::sort of a copy of the item names.
double zwykle_sortowanie_nazw(const std::vector<std::string>& nazwy) {
    std::vector<std::string> kopia = nazwy;
    return kotwica::czas([&] { std::sort(kopia.begin(), kopia.end()); });
}

// Sorts the row indexes of all items (in record order at the start) by one attribute, as
// the item list sorts them: by the items' places in the column's order, made by the first
// sort after a change and kept until the next change (the first sort is timed apart).
void sortuj(benchmark::State& state, const char* co, int kolumna) {
    GenerowanyRejestr& r = rejestr();
    std::vector<std::string> nazwy;
    for (const TPoz& p : r.pozycje.elementy)
        nazwy.push_back(p.nazwa);
    std::vector<std::int32_t> wiersze(static_cast<std::size_t>(r.pozycje.rozmiar()));
    const bool liczby = r.opcje.numery_jako_liczby != 0;
    kotwica::mierz(
        state, co, "std::sort of the names", "<= 15 ms",
        [&] {
            std::iota(wiersze.begin(), wiersze.end(), 0);
            return kotwica::czas([&] {
                r.pozycje.sortuj(wiersze, kolumna, liczby, false);
                benchmark::DoNotOptimize(wiersze.data());
            });
        },
        [&] { return zwykle_sortowanie_nazw(nazwy); });
    state.counters["wiersze"] = static_cast<double>(wiersze.size());
}
void BM_SortujPoNazwie(benchmark::State& state) {
    sortuj(state, "sort by name", 0);
}
void BM_SortujPoWartosci(benchmark::State& state) {
    sortuj(state, "sort by value", 23);
}
void BM_SortujPoLokalizacji(benchmark::State& state) {
    sortuj(state, "sort by location", 7);
}
void BM_SortujPoNumerze(benchmark::State& state) {
    sortuj(state, "sort by inventory number", 9);
}
void BM_SortujPoRodzajach(benchmark::State& state) {
    sortuj(state, "sort by kinds", 1);
}
// The same sort through the item comparator at every comparison, for reference.
void BM_SortujPoNazwieKomparatorem(benchmark::State& state) {
    GenerowanyRejestr& r = rejestr();
    r.ogolne.kolumna_sortu = 0;
    std::vector<int> wiersze(static_cast<std::size_t>(r.pozycje.rozmiar()));
    kotwica::mierz(state, "sort by name through the comparator", "reference", [&] {
        std::iota(wiersze.begin(), wiersze.end(), 0);
        return kotwica::czas([&] {
            std::sort(wiersze.begin(), wiersze.end(),
                      [&](int a, int b) { return porownaj_pozycje(r.pozycje[a], r.pozycje[b]); });
        });
    });
}
BENCHMARK(BM_SortujPoNazwie)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortujPoWartosci)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortujPoLokalizacji)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortujPoNumerze)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortujPoRodzajach)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
// The first sort by name after the register changed: the keys are made and sorted again.
void BM_SortujPoNazwiePoZmianie(benchmark::State& state) {
    GenerowanyRejestr& r = rejestr();
    std::vector<std::int32_t> wiersze(static_cast<std::size_t>(r.pozycje.rozmiar()));
    kotwica::mierz(state, "sort by name after a change", "once per change", [&] {
        std::iota(wiersze.begin(), wiersze.end(), 0);
        oznacz_zmiane_rejestru();
        return kotwica::czas([&] { r.pozycje.sortuj(wiersze, 0, true, false); });
    });
}
BENCHMARK(BM_SortujPoNazwiePoZmianie)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortujPoNazwieKomparatorem)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Keeps the rows whose cell text in the column matches the filter, as the item list's row
// filter does: over the upper-cased texts kept with the items (made by the first pass),
// beside the plain matcher on each cell's text made afresh.
void filtruj(benchmark::State& state, const char* co, int kolumna, const char* filtr, bool zlozone,
             const char* cel) {
    GenerowanyRejestr& r = rejestr();
    const std::string wzorzec = rtl::pl(filtr);
    const TFiltrParser zapytanie(wzorzec);
    const TFiltrKolumny przygotowany(kolumna, wzorzec, zapytanie, zlozone, 0);
    std::vector<int> wiersze;
    przygotowany.przepuszcza(r.pozycje, 0); // the first pass makes the column's texts
    kotwica::mierz(
        state, co, "the plain matcher on every cell's text", cel,
        [&] {
            wiersze.clear();
            return kotwica::czas([&] {
                for (int i = 0; i < r.pozycje.rozmiar(); ++i)
                    if (przygotowany.przepuszcza(r.pozycje, i)) wiersze.push_back(i);
                benchmark::DoNotOptimize(wiersze.data());
            });
        },
        [&] {
            std::vector<int> w;
            return kotwica::czas([&] {
                for (int i = 0; i < r.pozycje.rozmiar(); ++i) {
                    const std::string komorka = r.pozycje[i].tekst(kolumna);
                    if (zlozone ? TOgolne::spelnia_zapytanie(komorka, zapytanie, 0)
                                : TOgolne::pasuje(komorka, wzorzec, 0))
                        w.push_back(i);
                }
                benchmark::DoNotOptimize(w.data());
            });
        });
    state.counters["trafienia"] = static_cast<double>(wiersze.size());
}
void BM_FiltrujNazwe(benchmark::State& state) {
    filtruj(state, "filter by a name text", 0, "krzesło", false, "<= 2 ms");
}
void BM_FiltrujRodzajeZlozone(benchmark::State& state) {
    filtruj(state, "filter kinds by a compound query", 1, "biurko lub szafa i gr. 1", true,
            "no noticeable wait");
}
BENCHMARK(BM_FiltrujNazwe)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiltrujRodzajeZlozone)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// The first filter pass after the register changed: the column's texts are made again.
void BM_FiltrujNazwePoZmianie(benchmark::State& state) {
    GenerowanyRejestr& r = rejestr();
    const std::string wzorzec = rtl::pl("krzesło");
    const TFiltrKolumny przygotowany(0, wzorzec, TFiltrParser(wzorzec), false, 0);
    kotwica::mierz(state, "filter by a name text after a change", "once per change", [&] {
        oznacz_zmiane_rejestru();
        return kotwica::czas([&] {
            int n = 0;
            for (int i = 0; i < r.pozycje.rozmiar(); ++i)
                n += przygotowany.przepuszcza(r.pozycje, i);
            benchmark::DoNotOptimize(n);
        });
    });
}
BENCHMARK(BM_FiltrujNazwePoZmianie)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Deleting a dictionary entry brings every item's references in line in one pass: the
// kinds (a list per item) and the locations (one index per item), on a copy of the items
// each time, beside a plain pass that only adds up the same indexes.
void usun_wpis(benchmark::State& state, const char* co, int kod) {
    GenerowanyRejestr& r = rejestr();
    const std::vector<TPoz> oryginal = r.pozycje.elementy;
    kotwica::mierz(
        state, co, "a plain pass over the same indexes", "one pass",
        [&] {
            r.pozycje.elementy = oryginal;
            return kotwica::czas([&] { r.pozycje.po_usunieciu_wpisu(kod, 1); });
        },
        [&] {
            return kotwica::czas([&] {
                std::size_t suma = 0;
                for (const TPoz& p : r.pozycje.elementy) {
                    if (kod == slo_rodzaje)
                        for (unsigned short i : p.rodzaje)
                            suma += i;
                    else
                        suma += p.lokalizacja;
                }
                benchmark::DoNotOptimize(suma);
            });
        });
    r.pozycje.elementy = oryginal;
}
void BM_UsunRodzaj(benchmark::State& state) {
    usun_wpis(state, "delete a kind", slo_rodzaje);
}
void BM_UsunLokalizacje(benchmark::State& state) {
    usun_wpis(state, "delete a location", slo_lokalizacje);
}
BENCHMARK(BM_UsunRodzaj)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UsunLokalizacje)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
