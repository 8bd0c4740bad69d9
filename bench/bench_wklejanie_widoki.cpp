// The item grid over the 50,000-item register with all 42 attributes shown: each of its
// three views computed over every row, the duplicate inventory number view switched on
// as the user does it (mask and list rebuilt), and a paste of the grid's 49,999 rows of 42
// columns (the grid's own copy of every row, each row moved onto the item before it, in
// pieces within the clipboard's limit) through the grid's clipboard handling and the
// window's conversion of every cell. Each is printed
// beside a plain loop over the same data.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bench/generator.h"
#include "bench/kotwica.h"
#include "bench/siatka_pozycji.h"
#include "components/CellEdi.h"
#include "model/CellEdi_pomoc.h"
#include "model/liczba.h"
#include "model/opcje.h"
#include "platform/rtl/daty.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentpozycja.h"

namespace {

using TWidok = Tffinwentpozycja::TWidokPozycji;

// Message boxes are answered at once and counted (a paste reports cells it did not take).
struct Odpowiedzi : TUiProvider {
    int ile = 0;
    int MessageBox(const QString&, const QString&, unsigned) override {
        ++ile;
        return IDOK;
    }
};
Odpowiedzi* odpowiedzi = nullptr;

// The item grid with message boxes answered.
Tffinwentpozycja& siatka() {
    static const bool raz = [] {
        auto o = std::make_unique<Odpowiedzi>();
        odpowiedzi = o.get();
        SetProvider(std::move(o)).release(); // the previous provider stays alive
        return true;
    }();
    (void)raz;
    return siatka_pozycji();
}

// ---- views --------------------------------------------------------------------------------

const char* opis_widoku(TWidok w) {
    switch (w) {
    case TWidok::do_amortyzacji:
        return "view: items due for depreciation over 50,000 items";
    case TWidok::numery_inwentarzowe:
        return "view: duplicate inventory numbers over 50,000 items";
    case TWidok::numery_likwidacji:
        return "view: duplicate liquidation numbers over 50,000 items";
    }
    return "";
}

// The number texts sorted as they are, then one pass over equal neighbours.
long long zdublowane_petla(const TPozycje& p, TTekst TPoz::*numer) {
    std::vector<std::string> t;
    t.reserve(p.elementy.size());
    for (const TPoz& x : p.elementy)
        t.push_back(x.*numer);
    std::sort(t.begin(), t.end());
    long long ile = 0;
    for (std::size_t i = 1; i < t.size(); ++i)
        if (t[i] == t[i - 1]) ++ile;
    return ile;
}

void BM_Widok(benchmark::State& state) {
    const TWidok w = static_cast<TWidok>(state.range(0));
    Tffinwentpozycja& s = siatka();
    const TPozycje& p = *aplikacja().pozycje;
    const std::vector<std::int32_t> rekordy(s.wiersze.begin(), s.wiersze.end());
    long long w_widoku = 0;
    kotwica::mierz(
        state, opis_widoku(w),
        w == TWidok::do_amortyzacji ? "a plain loop testing each item"
                                    : "std::sort of the texts and one pass",
        "no noticeable wait",
        [&] {
            const double t = kotwica::czas([&] { s.wypelnij_maske(w, rekordy); });
            const auto& m = s.maska_widoku(w).elementy;
            w_widoku = std::count(m.begin(), m.end(), 1);
            return t;
        },
        [&] {
            return kotwica::czas([&] {
                long long ile = 0;
                if (w == TWidok::do_amortyzacji) {
                    std::vector<unsigned char> m(p.elementy.size(), 0);
                    const double dzis = rtl::today();
                    for (std::size_t r = 0; r < p.elementy.size(); ++r)
                        if (p.elementy[r].do_amortyzacji(dzis)) m[r] = 1, ++ile;
                } else {
                    ile = zdublowane_petla(p, w == TWidok::numery_inwentarzowe ? &TPoz::numer_inwentarzowy
                                                                               : &TPoz::numer_likwidacji);
                }
                benchmark::DoNotOptimize(ile);
            });
        });
    s.maska_widoku(w).wyczysc();
    state.counters["w_widoku"] = double(w_widoku);
}
BENCHMARK(BM_Widok)
    ->Arg(int(TWidok::do_amortyzacji))
    ->Arg(int(TWidok::numery_inwentarzowe))
    ->Arg(int(TWidok::numery_likwidacji))
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// The user's click on the entry, on and off again: the mask, then the list rebuilt and
// sorted; beside it the same list rebuilt with no view.
void BM_WidokWSiatce(benchmark::State& state) {
    Tffinwentpozycja& s = siatka();
    TMenuItem* m = s.pozycja_widoku(TWidok::numery_likwidacji);
    int wiersze = 0;
    kotwica::mierz(
        state, "switch the duplicate liquidation view on in the grid", "the grid's list rebuilt with no view",
        "no noticeable wait",
        [&] {
            const double t = kotwica::czas([&] { m->action()->trigger(); });
            wiersze = s.ile_wierszy();
            m->action()->trigger(); // off again, untimed
            return t;
        },
        [&] { return kotwica::czas([&] { s.odswiez_liste(true, true, true); }); });
    state.counters["wiersze_w_widoku"] = wiersze;
}
BENCHMARK(BM_WidokWSiatce)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// ---- pasting ------------------------------------------------------------------------------

// The first `ile` rows of the grid's copy of every row, each row moved `przesuniecie`
// places up (the first rows' text last), cut at line ends into pieces that each fit the
// clipboard's limit.
std::vector<std::string> tekst_wklejania(const std::string& caly, int przesuniecie, std::size_t ile,
                                         std::size_t& wiersze) {
    std::vector<std::string_view> linie;
    for (std::size_t i = 0; i < caly.size();) {
        const std::size_t k = caly.find("\r\n", i);
        linie.push_back(std::string_view(caly).substr(i, k + 2 - i));
        i = k + 2;
    }
    std::rotate(linie.begin(), linie.begin() + przesuniecie, linie.end());
    linie.resize(std::min(linie.size(), ile));
    wiersze = linie.size();
    std::vector<std::string> kawalki(1);
    for (std::string_view l : linie) {
        if (kawalki.back().size() + l.size() > Celledi::max_schowek) kawalki.emplace_back();
        kawalki.back() += l;
    }
    return kawalki;
}

// Pasting alternates the rows moved one place up (every item receives the next item's
// attributes) and the rows as they were (every item gets its own back), so that each
// paste changes every row. The grid of a full list shows 49,999 rows; half of them are
// pasted too, to show that the cost grows with the rows alone.
void BM_Wklejanie(benchmark::State& state) {
    Tffinwentpozycja& s = siatka();
    const TPozycje& p = *aplikacja().pozycje;
    // The generated numbers hold texts ("IT/..."): kept as texts, every cell is taken.
    aplikacja().opcje->numery_jako_liczby = 0;
    static const std::string caly = s.CellEdi1->oczka_to_txt(false, 0, 0, s.ile_kolumn(), s.ile_wierszy());
    static const std::string nastepna = p[s.wiersz(1)].nazwa; // before any paste
    const std::size_t ile = std::size_t(state.range(0));
    std::size_t wiersze = 0;
    const std::vector<std::string> teksty[2] = {tekst_wklejania(caly, 1, ile, wiersze),
                                                tekst_wklejania(caly, 0, ile, wiersze)};
    const std::string co = "paste " + std::to_string(wiersze / 1000) + "," +
                           std::to_string(wiersze % 1000 + 1000).substr(1) + " rows x 42 columns";
    // The anchor's target: 42 text fields per row.
    std::vector<std::array<std::string, liczba_atrybutow>> pola(wiersze);
    odpowiedzi->ile = 0;
    int przebieg = 0;
    kotwica::mierz(
        state, co.c_str(), "a plain loop splitting into string fields", "no noticeable wait",
        [&] {
            double t = 0;
            int y = 0;
            for (const std::string& k : teksty[przebieg % 2]) {
                Clipboard()->SetAsText1250(k); // the copy, untimed
                s.CellEdi1->UstawKursor(0, y);
                t += kotwica::czas([&] { s.Wklej1Click(s.Wklej1); });
                y += int(std::count(k.begin(), k.end(), '\n'));
            }
            ++przebieg;
            return t;
        },
        [&] {
            return kotwica::czas([&] {
                std::size_t x = 0, y = 0;
                std::string oczko;
                for (const std::string& k : teksty[(przebieg + 1) % 2])
                    for (char c : k) {
                        if (c == '\t' || c == '\n') {
                            if (y < pola.size() && x < liczba_atrybutow) pola[y][x] = oczko;
                            oczko.clear();
                            if (c == '\t') {
                                ++x;
                            } else {
                                x = 0;
                                ++y;
                            }
                        } else if (c != '\r' && c != '"') {
                            oczko += c;
                        }
                    }
                benchmark::DoNotOptimize(pola.data());
            });
        });
    // An odd number of pastes leaves every row with the next row's attributes.
    if (przebieg % 2 == 1 && p[s.wiersz(0)].nazwa != nastepna)
        state.SkipWithError("the paste did not arrive");
    std::size_t bajty = 0;
    for (const std::string& k : teksty[0])
        bajty += k.size();
    state.counters["wiersze"] = double(wiersze);
    state.counters["kawalki"] = double(teksty[0].size());
    state.counters["MB"] = double(bajty) / 1e6;
    state.counters["komunikaty"] = odpowiedzi->ile;
}
BENCHMARK(BM_Wklejanie)
    ->Arg(25000)
    ->Arg(49999)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
