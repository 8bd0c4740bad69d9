// The item grid opened over the 50,000-item register on a real X server under a window
// manager, as a user opens it once after the program started: from the menu command until
// the grid's first paint, in a fresh process each time (the program's main window already
// shown, as it is when the user reaches the menu). The anchor is the same grid window shown
// the same way over an empty register, in a fresh process too, measured alternately with the
// figure. Wall and CPU time (all threads) of each are printed.
//
// The benchmark starts its own Xvfb and openbox and runs itself once per measurement with
// the display set; without Xvfb or openbox it says so and does nothing.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/generator.h"
#include "bench/kotwica.h"
#include "components/CellEdi.h"
#include "model/liczba.h"
#include "platform/ui/forms.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentpozycja.h"
#include "serwer_x.h"

namespace {

const char* const zmienna_trybu = "INW_BENCH_OTWARCIE_SIATKI";
constexpr int powtorzen = 5;

// Notes the first paint event of one widget.
class Malowanie : public QObject {
  public:
    bool bylo = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) bylo = true;
        return false;
    }
};

// Runs the event loop, waiting for events without spinning, until `gotowe` holds or ten
// seconds passed.
template <class F> bool czekaj(F&& gotowe) {
    bool za_dlugo = false;
    QTimer straz;
    straz.setSingleShot(true);
    QObject::connect(&straz, &QTimer::timeout, [&] { za_dlugo = true; });
    straz.start(10000);
    while (!gotowe() && !za_dlugo)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return gotowe();
}

// One measurement in this process: prints "wall_ms cpu_ms command_ms" (the last the menu
// command's own work, until it returns), or an error on stderr.
int zmierz(bool z_pozycjami, int argc, char** argv) {
    QApplication app(argc, argv);
    GenerowanyRejestr rejestr_(z_pozycjami ? 50000 : 0);
    static TMiniEdi edytor;
    aplikacja().miniedi = &edytor;

    // The program's main window stands shown and framed by the window manager before the
    // user reaches its menu.
    TForm glowne;
    glowne.SetCaption("Krezik");
    glowne.SetBounds(100, 100, 640, 120);
    Malowanie glowne_malowanie;
    glowne.ClientWidget()->installEventFilter(&glowne_malowanie);
    glowne.Show();
    if (!czekaj([&] {
            return glowne_malowanie.bylo && glowne.widget()->frameGeometry() != glowne.widget()->geometry();
        })) {
        std::fprintf(stderr, "the main window was not framed by a window manager\n");
        return 1;
    }

    // Made at program start, like every window of the program.
    auto* okno = new Tffinwentpozycja;
    ffinwentpozycja = okno;
    okno->SetBounds(0, 0, 1280, 1024); // a large grid, as the repaint benchmark's
    Malowanie malowanie;
    auto* obszar = qobject_cast<QAbstractScrollArea*>(okno->CellEdi1->widget());
    (obszar ? obszar->viewport() : okno->CellEdi1->widget())->installEventFilter(&malowanie);

    QElapsedTimer zegar;
    const double cpu0 = kotwica::czas_procesora_ms();
    zegar.start();
    okno->pokaz_baze(false); // what the menu command does
    const double komenda = double(zegar.nsecsElapsed()) * 1e-6;
    const bool namalowano = czekaj([&] { return malowanie.bylo; });
    const double wall = double(zegar.nsecsElapsed()) * 1e-6;
    const double cpu = kotwica::czas_procesora_ms() - cpu0;
    if (!namalowano) {
        std::fprintf(stderr, "the grid was never painted\n");
        return 1;
    }
    std::printf("%.2f %.2f %.2f\n", wall, cpu, komenda);
    std::fflush(stdout);
    // The windows live until the process ends (never destroyed after the application object).
    std::_Exit(0);
}

struct Pomiar {
    double wall = 0, cpu = 0, komenda = 0;
};

bool uruchom(const QString& program, const QString& tryb, const QString& ekran, Pomiar& p) {
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(zmienna_trybu, tryb);
    env.insert("DISPLAY", ekran);
    env.insert("QT_QPA_PLATFORM", "xcb");
    proc.setProcessEnvironment(env);
    proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc.start(program, {});
    if (!proc.waitForFinished(60000) || proc.exitCode() != 0) return false;
    return std::sscanf(proc.readAllStandardOutput().constData(), "%lf %lf %lf", &p.wall, &p.cpu,
                       &p.komenda) == 3;
}

int porownaj(const QString& program) {
    TSerwerX x;
    if (!x.uruchom()) {
        std::printf("skipped: the grid's first paint needs a real X server under a window manager: %s\n",
                    x.blad().c_str());
        return 0;
    }
    const QString ekran = QString::fromStdString(x.ekran());

    std::vector<double> wall, cpu, komenda, wall_k, cpu_k;
    int status = 0;
    for (int i = 0; i < powtorzen && status == 0; ++i) {
        Pomiar f, k;
        if (!uruchom(program, "pozycje", ekran, f) || !uruchom(program, "pusta", ekran, k)) {
            std::printf("a measurement failed\n");
            status = 1;
            break;
        }
        wall.push_back(f.wall);
        cpu.push_back(f.cpu);
        komenda.push_back(f.komenda);
        wall_k.push_back(k.wall);
        cpu_k.push_back(k.cpu);
        std::printf("  run %d: grid %.1f ms (CPU %.1f ms, the command itself %.1f ms), empty grid %.1f ms "
                    "(CPU %.1f ms)\n",
                    i + 1, f.wall, f.cpu, f.komenda, k.wall, k.cpu);
    }
    if (status == 0)
        std::printf("item grid opened over 50,000 items, from the menu command to its first paint under a "
                    "window manager: %.1f ms wall, %.1f ms CPU (the command itself %.1f ms, show and first "
                    "paint %.1f ms); anchor, the same window over no items: %.1f ms wall, %.1f ms CPU "
                    "(medians of %d fresh processes each; goal: <= 150 ms)\n",
                    kotwica::mediana(wall), kotwica::mediana(cpu), kotwica::mediana(komenda),
                    kotwica::mediana(wall) - kotwica::mediana(komenda), kotwica::mediana(wall_k),
                    kotwica::mediana(cpu_k), powtorzen);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const char* tryb = std::getenv(zmienna_trybu);
    if (tryb) return zmierz(std::string(tryb) == "pozycje", argc, argv);
    QCoreApplication app(argc, argv);
    return porownaj(QCoreApplication::applicationFilePath());
}
