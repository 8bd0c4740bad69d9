// Label sheets and RTF documents over the 50,000-item register: laying out one label per
// item (its page, its place and the fit of its code), and filling a document with one row
// per item of the item grid. Each is printed beside a plain loop over the same data.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "bench/generator.h"
#include "bench/kotwica.h"
#include "model/uklad_etykiet.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentpozycja.h"
#include "reports/finwentemisjartf.h"

namespace {

// One label per item, as the item grid hands them over: the name and "$" + the number.
const TListaEtykiet& etykiety() {
    static const TListaEtykiet l = [] {
        TListaEtykiet w;
        for (const TPoz& p : rejestr().pozycje.elementy)
            w.push_back({p.nazwa, "$" + p.numer_inwentarzowy});
        return w;
    }();
    return l;
}

void BM_UlozEtykiety(benchmark::State& state) {
    const TListaEtykiet& l = etykiety();
    const int n = static_cast<int>(l.size());
    const TStronaDrukarki a4{4960, 7015, 600, 600};
    long long suma = 0;
    kotwica::mierz(
        state, "lay out 50,000 labels", "a plain loop over the labels", "no noticeable wait",
        [&] {
            return kotwica::czas([&] {
                const TUkladArkusza u = uloz_etykiety(TUstawieniaArkusza{}, a4, n);
                const TPodglad p = podglad_strony(u);
                suma = p.szerokosc;
                for (int s = 1; s <= u.ile_stron; ++s)
                    for (int j = u.pierwsza(s); j < u.koniec(s); ++j) {
                        const TMiejsceEtykiety m = u.miejsce(j - u.pierwsza(s));
                        const TKodWEtykiecie k =
                            dopasuj_kod(u.szerokosc_etykiety, u.wysokosc_etykiety, u.wciecie, 60, 60,
                                        l[std::size_t(j)].kod.size(), 7, 189);
                        suma += m.x + m.y + k.x + k.waski;
                    }
                benchmark::DoNotOptimize(suma);
            });
        },
        [&] {
            return kotwica::czas([&] {
                long long s = 0;
                for (int j = 0; j < n; ++j)
                    s += (j % 3) * 1573 + (j / 3 % 20) * 350 +
                         static_cast<long long>(l[std::size_t(j)].kod.size());
                benchmark::DoNotOptimize(s);
            });
        });
    state.counters["etykiety"] = n;
}
BENCHMARK(BM_UlozEtykiety)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The item grid over every item and the document window on it, "Nazwa", "Numer
// inwentarzowy" and "Wartość" ticked.
Tffinwentemisjartf& okno_dokumentow() {
    rejestr();
    static Tffinwentemisjartf* e = [] { // lives until the process ends
        auto* s = new Tffinwentpozycja;
        s->SetBounds(0, 0, 1200, 800);
        s->odswiez_liste(true, true, true);
        auto* w = new Tffinwentemisjartf;
        w->pokaz(*s);
        for (int d : {0, 9, 23})
            w->pola_wyboru[std::size_t(d)]->SetChecked(true);
        return w;
    }();
    return *e;
}

void BM_WypelnijDokument(benchmark::State& state) {
    Tffinwentemisjartf& e = okno_dokumentow();
    const std::string wzorzec =
        "{\\rtf1\\ansi\\ansicpg1250 $NAZWA$ $DATA$ $IL_DANYCH$ $WARTOSC_RAZEM$\\par $DANE$}";
    const TPozycje& p = *aplikacja().pozycje;
    std::size_t dlugosc = 0;
    kotwica::mierz(
        state, "fill a document with 50,000 rows", "a plain loop over the same texts", "no noticeable wait",
        [&] {
            return kotwica::czas([&] {
                std::string dokument;
                if (!e.tresc_dokumentu(wzorzec, dokument)) state.SkipWithError("document too large");
                dlugosc = dokument.size();
                benchmark::DoNotOptimize(dlugosc);
            });
        },
        [&] {
            return kotwica::czas([&] {
                std::string s = wzorzec;
                for (int r = 0; r < e.okno_listy->ile_wierszy(); ++r) {
                    const TPoz& poz = p[e.okno_listy->wiersz(r)];
                    s += std::to_string(r + 1) + ". " + poz.nazwa + ", " + poz.numer_inwentarzowy + ", " +
                         std::to_string(poz.wartosc) + ", \\par ";
                }
                benchmark::DoNotOptimize(s.size());
            });
        });
    state.counters["wiersze"] = e.okno_listy->ile_wierszy();
    state.counters["bajty"] = static_cast<double>(dlugosc);
}
BENCHMARK(BM_WypelnijDokument)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
