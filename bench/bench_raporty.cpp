// The statistics reports over the 50,000-item register, each beside a plain loop over the
// items that reads the same fields; and the depreciation table of one item with 600
// instalments: opening it, replanning the whole table and repainting its grid.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "bench/generator.h"
#include "bench/kotwica.h"
#include "platform/rtl/daty.h"
#include "platform/ui/stdctrls.h"
#include "reports/finwentamort.h"
#include "reports/finwentraportogolny.h"
#include "reports/finwentraporttrwale.h"

namespace {

// The plain anchor: one pass over the items reading what the reports read.
double petla_po_pozycjach() {
    const TPozycje& p = rejestr().pozycje;
    double suma = 0;
    int ile = 0;
    return kotwica::czas([&] {
        for (const TPoz& poz : p.elementy) {
            if (poz.srodek_trwaly) ++ile;
            if (poz.data_likwidacji == 0) suma += poz.wartosc;
        }
        benchmark::DoNotOptimize(suma);
        benchmark::DoNotOptimize(ile);
    });
}

template <class Okno> Okno& okno() {
    rejestr();
    static Okno* w = [] { // lives until the process ends
        auto* o = new Okno;
        o->pokaz_raport();
        return o;
    }();
    return *w;
}

void BM_RaportOgolny(benchmark::State& state) {
    auto& w = okno<Tffinwentraportogolny>();
    kotwica::mierz(
        state, "general report over 50,000 items", "plain loop over the items", "no noticeable wait",
        [&] { return kotwica::czas([&] { w.pokaz_raport(); }); }, petla_po_pozycjach);
}
BENCHMARK(BM_RaportOgolny)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RaportTrwale(benchmark::State& state) {
    auto& w = okno<Tffinwentraporttrwale>();
    kotwica::mierz(
        state, "fixed-asset report over 50,000 items", "plain loop over the items", "no noticeable wait",
        [&] { return kotwica::czas([&] { w.pokaz_raport(); }); }, petla_po_pozycjach);
}
BENCHMARK(BM_RaportTrwale)->UseManualTime()->Unit(benchmark::kMillisecond);

// An item of 600 monthly instalments (600 000 at 2 % a year), appended to the register.
Tffinwentamort& tabela() {
    static Tffinwentamort* t = [] {
        TPozycje& p = rejestr().pozycje;
        p.dodaj(-1);
        TPoz& poz = p[p.rozmiar() - 1];
        poz.srodek_trwaly = true;
        poz.wartosc = 600000;
        poz.stawka_roczna = 2;
        poz.poczatek_amortyzacji = rtl::encodeDate(2025, 1, 31);
        bool zm = false;
        poz.planuj_amortyzacje(zm, 0);
        auto* w = new Tffinwentamort;
        w->SetBounds(0, 0, 800, 1000);
        w->pokaz(p.rozmiar() - 1);
        w->CheckBox1->SetChecked(false);
        w->CheckBox1Click(nullptr);
        QApplication::processEvents();
        return w;
    }();
    return *t;
}

void BM_TabelaOtworz(benchmark::State& state) {
    Tffinwentamort& t = tabela();
    kotwica::mierz(state, "depreciation table of 600 instalments: open", "< 50 ms",
                   [&] { return kotwica::czas([&] { t.pokaz(t.pozycja); }); });
    state.counters["rows"] = t.ile_wierszy();
}
BENCHMARK(BM_TabelaOtworz)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TabelaPrzelicz(benchmark::State& state) {
    Tffinwentamort& t = tabela();
    kotwica::mierz(state, "depreciation table of 600 instalments: replan all", "< 50 ms",
                   [&] { return kotwica::czas([&] { t.SpeedButton7Click(nullptr); }); });
}
BENCHMARK(BM_TabelaPrzelicz)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TabelaOdswiez(benchmark::State& state) {
    Tffinwentamort& t = tabela();
    QImage ekran(t.CellEdi1->ClientWidget()->size(), QImage::Format_ARGB32_Premultiplied);
    kotwica::mierz(state, "depreciation table of 600 instalments: repaint 800 x 1000", "< 20 ms",
                   [&] { return kotwica::czas([&] { t.CellEdi1->ClientWidget()->render(&ekran); }); });
}
BENCHMARK(BM_TabelaOdswiez)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
