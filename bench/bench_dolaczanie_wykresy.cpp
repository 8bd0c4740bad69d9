// Merging another 50,000-item register into the 50,000-item register (its file read in
// import mode, every reference mapped by text through the dictionaries' index, the items
// appended) beside a raw read of the same file; and the four charts over the 50,000 items
// (counting into classes beside a plain loop over the items, and painting the chart).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <filesystem>

#include "bench/generator.h"
#include "bench/kotwica.h"
#include "model/dolaczanie.h"
#include "model/plik_danych.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/pliki.h"
#include "platform/ui/stdctrls.h"
#include "reports/finwenthist.h"

namespace {

// The other site's register, generated from another seed, as a data file.
const std::string& plik_innego() {
    static const std::string plik = [] {
        const std::string p = (std::filesystem::temp_directory_path() / "inw_bench_inny.inw").string();
        GenerowanyRejestr inny(50000, 7);
        rtl::writeFileAtomic(p, zapisz_rejestr(aplikacja(), nullptr));
        return p;
    }();
    return plik;
}

double surowy_odczyt() {
    std::string bufor;
    return kotwica::czas([&] {
        rtl::readFile(plik_innego(), bufor);
        benchmark::DoNotOptimize(bufor.data());
    });
}

void BM_Dolaczenie(benchmark::State& state) {
    plik_innego();
    GenerowanyRejestr& r = rejestr();
    const std::vector<TPoz> pozycje = r.pozycje.elementy;
    std::vector<TStrItemy> slowniki;
    for (const auto& s : r.slowniki)
        slowniki.push_back(*s);
    kotwica::mierz(
        state, "merge 50,000 items into 50,000", "raw read of the same file", "a few times the raw read",
        [&] {
            // Each pass merges into the register as generated.
            r.pozycje.elementy = pozycje;
            for (std::size_t k = 0; k < slowniki.size(); ++k)
                *r.slowniki[k] = slowniki[k];
            return kotwica::czas([&] {
                TRejestr inny;
                if (!odczytaj_plik_importu(plik_innego(), aplikacja(), inny)) std::abort();
                dolacz_rejestr(inny, aplikacja());
            });
        },
        surowy_odczyt);
}
BENCHMARK(BM_Dolaczenie)->UseManualTime()->Unit(benchmark::kMillisecond);

// The read alone, without mapping or appending: what the merge costs beyond it is the merge.
void BM_OdczytImportu(benchmark::State& state) {
    rejestr();
    kotwica::mierz(
        state, "import read of the 50,000-item file", "raw read of the same file", "<= 4x the raw read",
        [&] {
            return kotwica::czas([&] {
                TRejestr inny;
                if (!odczytaj_plik_importu(plik_innego(), aplikacja(), inny)) std::abort();
            });
        },
        surowy_odczyt);
}
BENCHMARK(BM_OdczytImportu)->UseManualTime()->Unit(benchmark::kMillisecond);

double petla_po_pozycjach() {
    const TPozycje& p = rejestr().pozycje;
    double suma = 0;
    return kotwica::czas([&] {
        for (const TPoz& poz : p.elementy)
            if (poz.srodek_trwaly) suma += poz.data_nabycia + poz.wartosc;
        benchmark::DoNotOptimize(suma);
    });
}

void BM_WykresyKlasy(benchmark::State& state) {
    const TPozycje& p = rejestr().pozycje;
    const double dzis = rtl::today();
    kotwica::mierz(
        state, "the four charts' classes over 50,000 items", "plain loop over the items",
        "no noticeable wait",
        [&] {
            return kotwica::czas([&] {
                for (bool trwale : {false, true}) {
                    benchmark::DoNotOptimize(wykres_wieku(p, trwale, dzis).wartosci.data());
                    benchmark::DoNotOptimize(wykres_wartosci(p, trwale).wartosci.data());
                }
            });
        },
        petla_po_pozycjach);
}
BENCHMARK(BM_WykresyKlasy)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WykresRysunek(benchmark::State& state) {
    static Tffinwenthist* okno = [] { // lives until the process ends
        auto* w = new Tffinwenthist;
        const TDaneWykresu d = wykres_wieku(rejestr().pozycje, false, rtl::today());
        w->wartosci = d.wartosci;
        w->etykiety_x = d.etykiety;
        w->etykiety_y = {"Min", " ", "Max"};
        w->ile_slupkow = w->ile_etykiet_x = int(d.wartosci.size());
        w->ile_etykiet_y = 2;
        w->x_max = w->ile_slupkow;
        w->y_max = *std::max_element(d.wartosci.begin(), d.wartosci.end());
        w->pokaz_wartosci = true;
        w->resize(800, 600);
        return w;
    }();
    kotwica::mierz(state, "chart window painted at 800 x 600", "no noticeable wait", [&] {
        return kotwica::czas(
            [&] { benchmark::DoNotOptimize(okno->PaintBox1->widget()->grab().toImage().bits()); });
    });
}
BENCHMARK(BM_WykresRysunek)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
