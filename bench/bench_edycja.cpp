// The item grid's field editor over a selection of all 50,000 rows: a price typed into the
// cursor cell (a step up) going to every selected row (with each row's value recomputed), and the
// automatic numbering of 50,000 empty inventory numbers. Each is printed beside a plain
// loop that writes the same values into the same items.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "bench/generator.h"
#include "bench/siatka_pozycji.h"
#include "model/liczba.h"
#include "model/opcje.h"
#include "platform/rtl/liczby.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentpozycja.h"

namespace {

void zaznacz_wszystko(Tffinwentpozycja& s, int kolumna) {
    s.CellEdi1->UstawKursor(kolumna, s.ile_wierszy() - 1);
    s.CellEdi1->SetSelection({kolumna + 1, 1, kolumna + 1, s.ile_wierszy()});
}

void BM_CenaWZaznaczeniu(benchmark::State& state) {
    Tffinwentpozycja& s = siatka_pozycji();
    zaznacz_wszystko(s, 21);
    const TPozycje& p = *aplikacja().pozycje;
    for (auto _ : state) {
        WORD k = '+'; // one step up: accepted every time, written into every row
        s.CellEdi1AkcjaEdit(s.CellEdi1, 21, s.ile_wierszy() - 1, k, 0);
    }
    if (p[0].cena != p[p.rozmiar() - 1].cena) state.SkipWithError("the price did not reach every row");
    state.counters["wiersze"] = s.ile_wierszy();
}
BENCHMARK(BM_CenaWZaznaczeniu)->Unit(benchmark::kMillisecond);

void BM_CenaPetla(benchmark::State& state) {
    siatka_pozycji();
    TPozycje& p = *aplikacja().pozycje;
    for (auto _ : state)
        for (TPoz& poz : p.elementy) {
            poz.cena = 7;
            poz.przelicz_wartosc();
        }
    state.counters["wiersze"] = p.rozmiar();
}
BENCHMARK(BM_CenaPetla)->Unit(benchmark::kMillisecond);

void BM_NumerowanieZaznaczenia(benchmark::State& state) {
    Tffinwentpozycja& s = siatka_pozycji();
    TPozycje& p = *aplikacja().pozycje;
    zaznacz_wszystko(s, 9);
    for (auto _ : state) {
        state.PauseTiming();
        for (TPoz& poz : p.elementy)
            poz.numer_inwentarzowy.clear();
        s.ostatni_numer_inwentarzowy = 0;
        state.ResumeTiming();
        WORD k = 0;
        s.CellEdi1AkcjaEdit(s.CellEdi1, 9, s.ile_wierszy() - 1, k, 1);
    }
    state.counters["wiersze"] = s.ile_wierszy();
}
BENCHMARK(BM_NumerowanieZaznaczenia)->Unit(benchmark::kMillisecond);

void BM_NumerowaniePetla(benchmark::State& state) {
    siatka_pozycji();
    TPozycje& p = *aplikacja().pozycje;
    for (auto _ : state) {
        int n = 0;
        for (TPoz& poz : p.elementy)
            poz.numer_inwentarzowy = rtl::intToStr(++n);
    }
    state.counters["wiersze"] = p.rozmiar();
}
BENCHMARK(BM_NumerowaniePetla)->Unit(benchmark::kMillisecond);

} // namespace
