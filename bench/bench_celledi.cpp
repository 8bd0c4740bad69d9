// Painting a full screen of a grid whose window lists 50,000 items, and scrolling through
// it a page at a time. Every painted cell asks the window for its text, as list windows do.
#include "bench/generator.h"
#include "components/CellEdi.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A list window's grid: ten attribute columns over the generated register.
struct OknoListy {
    GenerowanyRejestr rejestr{50000};
    TCellEdi siatka{nullptr};
    QImage ekran{1280, 1024, QImage::Format_RGB32};
    static constexpr int atrybuty[10] = {0, 3, 4, 7, 9, 13, 15, 21, 23, 28};

    OknoListy() {
        siatka.SetBounds(0, 0, 1280, 1024);
        siatka.SetIlx(10);
        siatka.SetIly(49999);
        siatka.SetSzerInfo(40);
        siatka.SetDefaultSzerIo(120);
        siatka.SetDefaultWysIo(18);
        siatka.OnTopInfo = [](TCellEdi*, int x, TTekstOczka& o) {
            o.ustaw_tekst(0, QString("Kolumna %1").arg(x));
        };
        siatka.OnOczko = [this](TCellEdi* g, int x, int y, TTekstOczka& o) {
            if (y >= rejestr.pozycje.rozmiar() || x >= 10) {
                o.ustaw_tekst(0, ".....");
                return;
            }
            o.ustaw_tekst(0, qs(rejestr.pozycje[y].tekst(atrybuty[x])));
            if (y == g->Kury()) o.ustaw_kolor(0xFFE0E0);
            o.ustaw_just_vert(1);
        };
        siatka.widget()->show();
        QApplication::processEvents();
    }
    void maluj() { siatka.ClientWidget()->render(&ekran); }
};

OknoListy& okno() {
    static OknoListy* o = new OknoListy; // lives until the process ends
    return *o;
}

void BM_PelnyEkran(benchmark::State& state) {
    OknoListy& o = okno();
    o.siatka.SetTopRow(25000);
    for (auto _ : state) {
        o.maluj();
        benchmark::DoNotOptimize(o.ekran.constBits());
    }
    state.counters["komorek"] = double(o.siatka.VisibleColCount() * o.siatka.VisibleRowCount());
}
BENCHMARK(BM_PelnyEkran)->Unit(benchmark::kMillisecond);

void BM_PrzewijanieStronami(benchmark::State& state) {
    OknoListy& o = okno();
    o.siatka.SetTopRow(1);
    for (auto _ : state) {
        int gora = o.siatka.TopRow() + o.siatka.VisibleRowCount();
        if (gora >= o.siatka.RowCount() - 1) gora = 1;
        o.siatka.SetTopRow(gora);
        o.maluj();
    }
    state.SetItemsProcessed(state.iterations() * o.siatka.VisibleRowCount());
}
BENCHMARK(BM_PrzewijanieStronami)->Unit(benchmark::kMillisecond);

void BM_KursorWDol(benchmark::State& state) {
    // Down arrow through the list: the cursor moves, the view follows and is painted.
    OknoListy& o = okno();
    o.siatka.UstawKursor(0, 0);
    for (auto _ : state) {
        WORD k = VK_DOWN;
        o.siatka.KeyDown(k, 0);
        if (o.siatka.Kury() >= o.siatka.Ily() - 1) o.siatka.UstawKursor(0, 0);
        o.maluj();
    }
}
BENCHMARK(BM_KursorWDol)->Unit(benchmark::kMillisecond);

} // namespace
