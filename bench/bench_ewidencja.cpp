// The registers, stocktaking and the per-dictionary summaries over the generated
// 50,000-item register, each opening beside a plain loop over the items that reads what
// the window reads; and a scan file of 50,000 codes matched through the row index.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/generator.h"
#include "bench/kotwica.h"
#include "model/skany.h"
#include "platform/rtl/daty.h"
#include "platform/ui/stdctrls.h"
#include "reports/finwentewidlikwid.h"
#include "reports/finwentinwentaryzacja.h"
#include "reports/finwentzestawienie.h"

namespace {

// The plain anchor: one pass over the items reading the state, class and money fields.
double petla_po_pozycjach() {
    // The anchor reads the same 50,000 items as each window, so a window's time shows its cost
    // above one plain pass. Only the lambda is timed; fetching the register stays outside it.
    const TPozycje& p = rejestr().pozycje;
    double suma = 0;
    int ile = 0;
    return kotwica::czas([&] {
        for (const TPoz& poz : p.elementy) {
            if (poz.w_uzyciu() && !poz.srodek_trwaly) ++ile;
            suma += poz.wartosc + poz.cena_efektywna();
        }
        // Both results go through DoNotOptimize so the compiler cannot drop the loop as unused.
        benchmark::DoNotOptimize(suma);
        benchmark::DoNotOptimize(ile);
    });
}

// Each window type gets one static instance, built after rejestr() has made the register.
// BM_Inwentaryzacja and BM_PlikSkanow therefore share the same stocktaking window.
template <class Okno> Okno& okno() {
    rejestr();
    static Okno* w = new Okno; // lives until the process ends
    return *w;
}

void BM_Ewidencja(benchmark::State& state) {
    static const struct {
        const char* co;
        int rodzaj;
        TTrybEwidencji tryb;
    } przypadki[] = {
        {"register of equipment in use: open", 1, TTrybEwidencji::teraz},
        {"register of liquidated equipment as of a past day: open", 2, TTrybEwidencji::wstecz},
        {"register of equipment, deleting by period: open", 1, TTrybEwidencji::usuwanie},
        {"register of fixed assets, revaluing by period: open", 3, TTrybEwidencji::przeszacowanie},
    };
    // state.range(0) indexes przypadki; DenseRange(0, 3) yields 0 to 3, one run per case, so the
    // table and the range must keep the same length.
    const auto& p = przypadki[state.range(0)];
    auto& w = okno<Tffinwentewidlikwid>();
    // The period is set once, before timing, from 2000-01-01 to 2020-01-01. Every pass and case
    // then works over the same dates.
    w.DateTimePicker1->SetDate(rtl::encodeDate(2000, 1, 1));
    w.DateTimePicker2->SetDate(rtl::encodeDate(2020, 1, 1));
    kotwica::mierz(
        state, p.co, "plain loop over the items", "no noticeable wait",
        [&] { return kotwica::czas([&] { w.przygotuj(p.rodzaj, p.tryb); }); }, petla_po_pozycjach);
    // The row count left by the last timed pass is reported.
    state.counters["rows"] = w.ile_wierszy();
}
BENCHMARK(BM_Ewidencja)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Inwentaryzacja(benchmark::State& state) {
    auto& w = okno<Tffinwentinwentaryzacja>();
    kotwica::mierz(
        state, "stocktaking of every item: open", "plain loop over the items", "no noticeable wait",
        [&] { return kotwica::czas([&] { w.odswiez_liste(true, true, true); }); }, petla_po_pozycjach);
    state.counters["rows"] = w.ile_wierszy();
}
BENCHMARK(BM_Inwentaryzacja)->UseManualTime()->Unit(benchmark::kMillisecond);

// A scan of every item's inventory number, in reverse order of the rows.
void BM_PlikSkanow(benchmark::State& state) {
    auto& w = okno<Tffinwentinwentaryzacja>();
    // The list is filled before marking, so zaznacz_kody works over rows that already exist.
    w.odswiez_liste(true, true, true);
    std::string plik;
    // The file is built once, outside timing, one "skan $" line per item, last item first. With
    // 50,000 items that makes 50,000 lines.
    for (int i = rejestr().pozycje.rozmiar() - 1; i >= 0; --i)
        plik += "skan $" + rejestr().pozycje[i].numer_inwentarzowy + "\r\n";
    kotwica::mierz(
        state, "scan file of 50,000 codes: read and mark", "plain loop over the items", "no noticeable wait",
        [&] { return kotwica::czas([&] { w.zaznacz_kody(kody_skanow(plik)); }); }, petla_po_pozycjach);
    // The count is parsed again here, outside the timed part.
    state.counters["codes"] = double(kody_skanow(plik).size());
}
BENCHMARK(BM_PlikSkanow)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Zestawienie(benchmark::State& state) {
    static const char* const co[] = {"summary of kinds (fixed assets): open",
                                     "summary of own keys (fixed assets): open",
                                     "summary of units (fixed assets): open",
                                     "summary of facilities (fixed assets): open",
                                     "summary of locations (fixed assets): open",
                                     "summary of responsible persons (fixed assets): open",
                                     "summary of acquisition forms (fixed assets): open",
                                     "summary of liquidation reasons (fixed assets): open",
                                     "summary of departments (fixed assets): open",
                                     "summary of depreciation types (fixed assets): open",
                                     "summary of depreciation periods (fixed assets): open"};
    // The index picks both the caption and the summary kind, tab_zestawienie + slownik.
    // DenseRange(0, 10) gives eleven values, one for each caption in co.
    const int slownik = int(state.range(0));
    auto& w = okno<Tffinwentzestawienie>();
    kotwica::mierz(
        state, co[slownik], "plain loop over the items", "no noticeable wait",
        [&] { return kotwica::czas([&] { w.przygotuj(tab_zestawienie + slownik, true); }); },
        petla_po_pozycjach);
    state.counters["rows"] = w.ile_wierszy();
}
BENCHMARK(BM_Zestawienie)->DenseRange(0, 10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
