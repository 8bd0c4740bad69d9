// A list window over the 50,000-item register: rebuilding its rows, sorting them by a
// header's attribute, and the whole header click (rebuild, sort, resize, repaint).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <memory>

#include "bench/generator.h"
#include "bench/kotwica.h"
#include "listforms/finwentuniwer.h"
#include "model/aplikacja.h"

namespace {

// All items, every third one hidden by a filter when asked; five visible columns.
class ListaPozycji : public Tffinwentuniwer {
  public:
    bool filtr = false;
    ListaPozycji() { rodzaj_listy = tab_baza; }
    bool podaj_kolumne(std::int32_t i, std::int32_t& id) override {
        static const std::int32_t ids[] = {0, 1, 7, 9, 23};
        if (i >= 5) return false;
        id = ids[i];
        return true;
    }
    bool podaj_wiersz(std::int32_t i, bool& ukryty) override {
        const TPozycje& p = *aplikacja().pozycje;
        if (i >= p.rozmiar()) return false;
        ukryty = filtr && p[i].nazwa.size() % 3 == 0;
        return true;
    }
};

ListaPozycji& lista() {
    rejestr();
    static ListaPozycji* w = [] { // lives until the process ends
        auto* l = new ListaPozycji;
        l->SetBounds(0, 0, 900, 600);
        l->Show();
        return l;
    }();
    return *w;
}

void BM_PrzebudujListe(benchmark::State& state) {
    ListaPozycji& w = lista();
    w.filtr = state.range(0) != 0;
    for (auto _ : state)
        w.odswiez_liste(true, false, true);
    state.counters["wiersze"] = w.ile_wierszy();
}
BENCHMARK(BM_PrzebudujListe)->Arg(0)->Arg(1)->MinTime(0.3)->Unit(benchmark::kMillisecond);

// The plain anchor of the sorts: std::sort of a copy of the item names.
double zwykle_sortowanie_nazw() {
    std::vector<std::string> kopia;
    for (const TPoz& p : rejestr().pozycje.elementy)
        kopia.push_back(p.nazwa);
    return kotwica::czas([&] { std::sort(kopia.begin(), kopia.end()); });
}

const char* nazwa_sortu(std::int64_t kolumna) {
    switch (kolumna) {
    case 0:
        return "sort the list window by name";
    case 1:
        return "sort the list window by kinds";
    case 7:
        return "sort the list window by location";
    case 9:
        return "sort the list window by inventory number";
    default:
        return "sort the list window by value";
    }
}

// Sorting the rows (in record order at the start of every pass) by one attribute; the
// items' places in the column's order are kept from the previous pass.
void BM_SortujListe(benchmark::State& state) {
    ListaPozycji& w = lista();
    w.filtr = false;
    w.odswiez_liste(true, false, true);
    const auto w_kolejnosci = w.wiersze;
    w.kolumna_sortu = static_cast<std::int32_t>(state.range(0));
    kotwica::mierz(
        state, nazwa_sortu(state.range(0)), "std::sort of the names", "<= 15 ms",
        [&] {
            w.wiersze = w_kolejnosci;
            return kotwica::czas([&] { w.odswiez_liste(false, true, false); });
        },
        zwykle_sortowanie_nazw);
    state.counters["wiersze"] = w.ile_wierszy();
}
// Name, kinds, location, inventory number, value.
BENCHMARK(BM_SortujListe)
    ->Arg(0)
    ->Arg(1)
    ->Arg(7)
    ->Arg(9)
    ->Arg(23)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

// A header click as the user makes it: rebuild, sort, resize and repaint, flipping the
// direction each time.
void BM_KlikNaglowka(benchmark::State& state) {
    ListaPozycji& w = lista();
    w.filtr = false;
    w.odswiez_liste(true, true, true);
    kotwica::mierz(
        state, "sort by name through a header click", "std::sort of the names", "<= 25 ms",
        [&] {
            return kotwica::czas([&] {
                w.do_przebudowy = true;
                w.CellEdi1TopInfoAkcja(w.CellEdi1, 0, 1, 0);
                QApplication::processEvents();
            });
        },
        zwykle_sortowanie_nazw);
    state.counters["wiersze"] = w.ile_wierszy();
}
BENCHMARK(BM_KlikNaglowka)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
