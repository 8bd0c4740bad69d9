// The catalogue viewer beside the register program over the same 50,000-item register.
// The register publishes its catalogue file ("Inwentarz.kat") and saves its data file into
// a folder of their own; then, alternately in each iteration, the viewer and the register
// open, sort (a click on the name column's header) and filter (a name text applied as the
// filter dialog applies it) through their own windows. The register's figure is the
// viewer's anchor, so each line reads "viewer ... ms, register ... ms, ratio"; both must
// show the same names in the same order afterwards.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/generator.h"
#include "bench/kotwica.h"
#include "catalog/fquilomain.h"
#include "catalog/quilolosa.h"
#include "model/liczba.h"
#include "model/ogolne.h"
#include "model/pozycje.h"
#include "platform/rtl/tekst.h"
#include "register/finwentlosa.h"
#include "register/finwentpozycja.h"

namespace {

constexpr const char* cel = "about 1.0x (as fast as the register)";
constexpr int atrybut_nazwy = 0;

// The two programs in one process: each has its own program-wide objects, put in place
// before anything of it runs.
struct Programy {
    std::string folder;
    std::string plik_rejestru;
    Aplikacja rejestr_obiekty, katalog_obiekty;
    Tffinwentlosa* losa = nullptr;
    Tffinwentpozycja* pozycje = nullptr;
    Tffquilomain* katalog = nullptr;

    void rejestr_na_miejscu() { aplikacja() = rejestr_obiekty; }
    void katalog_na_miejscu() { aplikacja() = katalog_obiekty; }

    ~Programy() {
        std::error_code e;
        std::filesystem::remove_all(folder, e);
    }
};

Programy& programy() {
    static Programy p;
    static bool gotowe = false; // the windows live until the process ends
    if (gotowe) return p;
    gotowe = true;
    p.folder =
        (std::filesystem::temp_directory_path() / ("inw_bench_wirlon_" + std::to_string(getpid()))).string() +
        "/";
    std::filesystem::create_directories(p.folder);

    // The register: the generated items, published as the catalogue and saved as its data
    // file by its own load/save form.
    GenerowanyRejestr& r = rejestr();
    static TMiniEdi edytor;
    aplikacja().miniedi = &edytor;
    r.ogolne.parametry.folder_programu = p.folder;
    r.ogolne.parametry.folder_dokumentow = p.folder;
    p.losa = new Tffinwentlosa;
    p.plik_rejestru = p.folder + "rejestr.inw";
    if (!p.losa->zapisz_katalog() || !p.losa->zapisz_dane(p.plik_rejestru, false)) return p;
    p.pozycje = new Tffinwentpozycja;
    p.pozycje->SetBounds(0, 0, 900, 600);
    p.rejestr_obiekty = aplikacja();

    // The viewer: its window makes its own program-wide objects (empty until it reads the
    // catalogue) as it is created; it hears nothing of the register's windows.
    ffquilomain = p.katalog = new Tffquilomain;
    p.katalog->DoCreate();
    aplikacja().ogolne->parametry.folder_programu = p.folder;
    aplikacja().ogolne->parametry.folder_dokumentow = p.folder;
    aplikacja().sledzacy_pozycje.clear();
    fquilolosa = new Tfquilolosa;
    p.katalog->SetBounds(0, 0, 900, 600);
    p.katalog->Show();
    p.katalog_obiekty = aplikacja();

    p.rejestr_na_miejscu();
    p.losa->odczytaj_dane(p.plik_rejestru, false);
    p.pozycje->nowe_dane();
    p.pozycje->pokaz_baze(false);
    QApplication::processEvents();
    return p;
}

// The names a list shows, in order.
std::vector<std::string> nazwy(const Tffinwentuniwer& l) {
    std::vector<std::string> w;
    const TPozycje& p = *aplikacja().pozycje;
    w.reserve(std::size_t(l.ile_wierszy()));
    for (int j = 0; j < l.ile_wierszy(); ++j)
        w.push_back(p[l.wiersz(j)].nazwa);
    return w;
}

// Both lists show the same names in the same order (and not none).
bool zgodne(Programy& p) {
    p.katalog_na_miejscu();
    const std::vector<std::string> k = nazwy(*p.katalog);
    p.rejestr_na_miejscu();
    const std::vector<std::string> r = nazwy(*p.pozycje);
    return !k.empty() && k == r;
}

bool gotowe(benchmark::State& state, const Programy& p) {
    if (p.pozycje && p.katalog && p.katalog->katalog_wczytany) return true;
    state.SkipWithError("the catalogue was not published or not read");
    return false;
}

void sprawdz(benchmark::State& state, Programy& p) {
    if (!zgodne(p)) state.SkipWithError("the viewer and the register list different names");
    p.katalog_na_miejscu();
    state.counters["wiersze"] = p.katalog->ile_wierszy();
}

// The grid column of the name; -1 when it is not shown.
int kolumna_nazwy(const Tffinwentuniwer& l) {
    for (int x = 0; x < l.ile_kolumn(); ++x)
        if (l.kolumna(x) == atrybut_nazwy) return x;
    return -1;
}

// Opening: the viewer's start reading the catalogue and listing it; the register reading
// its data file ("Odczytaj") and showing its item list.
void BM_Otwarcie(benchmark::State& state) {
    Programy& p = programy();
    if (!gotowe(state, p)) return;
    kotwica::mierz(
        state, "Wirlon opens the catalogue", "Dumvel opens the register", cel,
        [&] {
            p.katalog_na_miejscu();
            return kotwica::czas([&] {
                p.katalog->otworz_katalog();
                QApplication::processEvents();
            });
        },
        [&] {
            p.rejestr_na_miejscu();
            return kotwica::czas([&] {
                p.losa->odczytaj_dane(p.plik_rejestru, false);
                p.pozycje->nowe_dane();
                p.pozycje->pokaz_baze(false);
                QApplication::processEvents();
            });
        });
    sprawdz(state, p);
}
BENCHMARK(BM_Otwarcie)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// A click on the name column's header, as the user makes it (the direction flips each time).
double klik_nazwy(Tffinwentuniwer& l) {
    const int x = kolumna_nazwy(l);
    return kotwica::czas([&] {
        l.CellEdi1TopInfoAkcja(l.CellEdi1, x, 1, 0);
        QApplication::processEvents();
    });
}

void BM_SortowaniePoNazwie(benchmark::State& state) {
    Programy& p = programy();
    if (!gotowe(state, p)) return;
    kotwica::mierz(
        state, "Wirlon sorts by name (header click)", "Dumvel sorts by name", cel,
        [&] {
            p.katalog_na_miejscu();
            return klik_nazwy(*p.katalog);
        },
        [&] {
            p.rejestr_na_miejscu();
            return klik_nazwy(*p.pozycje);
        });
    sprawdz(state, p);
}
BENCHMARK(BM_SortowaniePoNazwie)->UseManualTime()->Iterations(41)->Unit(benchmark::kMillisecond);

// A name text in the name column's filter, applied as the filter dialog's "Zastosuj" applies
// it (the texts written back, the list rebuilt, sorted and sized); then cleared, untimed.
template <class Okno> double filtr_nazwy(Okno& l, const std::string& tekst) {
    const std::size_t x = std::size_t(kolumna_nazwy(l));
    const double t = kotwica::czas([&] {
        l.filtry[x] = tekst;
        l.parsery[x] = TFiltrParser(tekst);
        l.odswiez_liste(true, true, true);
        QApplication::processEvents();
    });
    return t;
}
template <class Okno> void bez_filtra(Okno& l) {
    for (std::size_t i = 0; i < l.filtry.size(); ++i) {
        l.filtry[i].clear();
        l.parsery[i] = TFiltrParser();
    }
    l.odswiez_liste(true, true, true);
}

void BM_FiltrNazwy(benchmark::State& state) {
    Programy& p = programy();
    if (!gotowe(state, p)) return;
    const std::string tekst = rtl::pl("biurowy");
    kotwica::mierz(
        state, "Wirlon filters by a name text", "Dumvel filters by a name text", cel,
        [&] {
            p.katalog_na_miejscu();
            bez_filtra(*p.katalog);
            return filtr_nazwy(*p.katalog, tekst);
        },
        [&] {
            p.rejestr_na_miejscu();
            bez_filtra(*p.pozycje);
            return filtr_nazwy(*p.pozycje, tekst);
        });
    sprawdz(state, p);
}
BENCHMARK(BM_FiltrNazwy)->UseManualTime()->Iterations(41)->Unit(benchmark::kMillisecond);

} // namespace
