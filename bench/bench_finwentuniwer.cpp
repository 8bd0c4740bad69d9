// A list window over the 50,000-item register: rebuilding its rows, sorting them by a
// header's attribute, and the whole header click (rebuild, sort, resize, repaint).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "bench/generator.h"
#include "listforms/finwentuniwer.h"
#include "model/aplikacja.h"

namespace {

GenerowanyRejestr& rejestr() {
    static GenerowanyRejestr r(50000);
    return r;
}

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
BENCHMARK(BM_PrzebudujListe)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Sorting the rows (in record order at the start of every pass) by one attribute.
void BM_SortujListe(benchmark::State& state) {
    ListaPozycji& w = lista();
    w.filtr = false;
    w.odswiez_liste(true, false, true);
    const auto w_kolejnosci = w.wiersze;
    w.kolumna_sortu = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        w.wiersze = w_kolejnosci;
        state.ResumeTiming();
        w.odswiez_liste(false, true, false);
    }
    state.counters["wiersze"] = w.ile_wierszy();
}
// Name, kinds, location, inventory number, value.
BENCHMARK(BM_SortujListe)->Arg(0)->Arg(1)->Arg(7)->Arg(9)->Arg(23)->Unit(benchmark::kMillisecond);

// A header click as the user makes it: rebuild, sort, resize and repaint, flipping the
// direction each time.
void BM_KlikNaglowka(benchmark::State& state) {
    ListaPozycji& w = lista();
    w.filtr = false;
    w.odswiez_liste(true, true, true);
    for (auto _ : state) {
        w.do_przebudowy = true;
        w.CellEdi1TopInfoAkcja(w.CellEdi1, 0, 1, 0);
        QApplication::processEvents();
    }
    state.counters["wiersze"] = w.ile_wierszy();
}
BENCHMARK(BM_KlikNaglowka)->Unit(benchmark::kMillisecond);

} // namespace
