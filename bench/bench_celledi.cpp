// Painting a full screen of a grid whose window lists 50,000 items, and scrolling through
// it a page at a time. Every painted cell asks the window for its text, as list windows do.
// The full screen is measured beside a plain painter loop over the same cells (one fill,
// one text and the two border lines per cell, the text read from the register alike), in
// the paint event of a plain widget of the same size rendered the same way. A cell holding
// megabytes of pasted text is painted beside the same cell holding an ordinary text.
#include "bench/generator.h"
#include "bench/kotwica.h"
#include "components/CellEdi.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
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

    // The plain painter loop: every shown cell filled once in its colour, its text drawn
    // once, its right and bottom lines filled. The cells' places are found beforehand.
    QImage prosty{1280, 1024, QImage::Format_RGB32};
    struct Komorka {
        int c, r;
        TRect R;
    };
    std::vector<Komorka> komorki;
    void znajdz_komorki() {
        komorki.clear();
        std::vector<int> kol{0}, wie{0};
        for (int c = siatka.LeftCol(); c < siatka.ColCount() && siatka.CellRect(c, 0).Left < 1280; ++c)
            kol.push_back(c);
        for (int r = siatka.TopRow(); r < siatka.RowCount() && siatka.CellRect(0, r).Top < 1024; ++r)
            wie.push_back(r);
        for (int r : wie)
            for (int c : kol) {
                const TRect R = siatka.CellRect(c, r);
                if (R.Width() > 0 && R.Height() > 0) komorki.push_back({c, r, R});
            }
    }
    void maluj_prosto(QPainter& q) {
        const QFont f = siatka.Font()->toQFont();
        const QFontMetrics fm(f, q.device());
        q.setFont(f);
        q.setPen(Qt::black);
        for (const Komorka& k : komorki) {
            const TRect& R = k.R;
            QString t;
            QColor tlo(0xF0, 0xF0, 0xF0);
            if (k.r == 0)
                t = QString("Kolumna %1").arg(k.c - 1);
            else if (k.c == 0)
                t = QString::number(k.r);
            else if (k.r - 1 < rejestr.pozycje.rozmiar() && k.c - 1 < 10) {
                t = qs(rejestr.pozycje[k.r - 1].tekst(atrybuty[k.c - 1]));
                tlo = QColor(0xFF, 0xFF, 0xFF);
            } else
                t = ".....";
            q.fillRect(R.Left, R.Top, R.Width(), R.Height(), tlo);
            q.drawText(R.Left + 1, R.Top + (R.Height() - fm.height()) / 2 + fm.ascent(), t);
            q.fillRect(R.Right, R.Top, 1, R.Height() + 1, Qt::lightGray);
            q.fillRect(R.Left, R.Bottom, R.Width() + 1, 1, Qt::lightGray);
        }
    }
};

// The plain widget whose paint event runs the plain loop.
class ProstaSiatka : public QWidget {
  public:
    explicit ProstaSiatka(OknoListy& o) : okno_(o) { resize(1280, 1024); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter q(this);
        okno_.maluj_prosto(q);
    }

  private:
    OknoListy& okno_;
};

OknoListy& okno() {
    static OknoListy* o = new OknoListy; // lives until the process ends
    return *o;
}

void BM_PelnyEkran(benchmark::State& state) {
    OknoListy& o = okno();
    o.siatka.SetTopRow(25000);
    o.znajdz_komorki();
    static ProstaSiatka* prosta = new ProstaSiatka(o); // lives until the process ends
    kotwica::mierz(
        state, "repaint a 1280 x 1024 grid", "a plain painter loop over the same cells",
        "<= 5 ms and <= 1.3x",
        [&] {
            return kotwica::czas([&] {
                o.maluj();
                benchmark::DoNotOptimize(o.ekran.constBits());
            });
        },
        [&] {
            return kotwica::czas([&] {
                prosta->render(&o.prosty);
                benchmark::DoNotOptimize(o.prosty.constBits());
            });
        });
    state.counters["komorek"] = double(o.siatka.VisibleColCount() * o.siatka.VisibleRowCount());
}
BENCHMARK(BM_PelnyEkran)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_PrzewijanieStronami)->MinTime(0.5)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_KursorWDol)->MinTime(0.5)->Unit(benchmark::kMillisecond);

// One cell holding 5 MB of pasted text (one line) painted beside the same cell holding an
// ordinary text, each a hundred times in a row, as a repaint paints them.
void BM_DlugaKomorka(benchmark::State& state) {
    QString dlugi;
    while (dlugi.size() < 5'000'000)
        dlugi += QString::fromUtf8("Zażółć gęślą jaźń, 1234; ");
    const QString zwykly = QString::fromUtf8("Krzesło biurowe obrotowe z podłokietnikami");
    TCellEdi siatka{nullptr};
    siatka.SetIlx(1);
    siatka.SetIly(1);
    const QString* tekst = &zwykly;
    siatka.OnOczko = [&](TCellEdi*, int, int, TTekstOczka& o) {
        o.ustaw_tekst(0, *tekst);
        o.ustaw_just_vert(1);
    };
    TBitmap obraz(120, 18);
    const auto maluj = [&](const QString& t) {
        tekst = &t;
        return kotwica::czas([&] {
            for (int i = 0; i < 100; ++i)
                siatka.kresl_oczko(obraz.Canvas(), false, 1, 1, {0, 0, 120, 18}, 0, 1, 1.0);
            obraz.Canvas()->Flush();
        });
    };
    kotwica::mierz(
        state, "paint a cell of 5 MB text 100 times", "the same cell with an ordinary text",
        "no longer than the ordinary cell (<= 1.3x)", [&] { return maluj(dlugi); },
        [&] { return maluj(zwykly); });
}
BENCHMARK(BM_DlugaKomorka)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
