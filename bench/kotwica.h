// A figure beside its plain anchor, measured alternately in the same run so that a loaded
// or slower machine moves both alike. Each iteration times the figure, then the anchor;
// the benchmark's own time is the figure's (manual time), and its counters give the
// medians of both and their ratio. At the end the program prints one line per figure:
// "sort by name 5.1 ms, plain anchor 13.9 ms, 0.37x (goal: <= 15 ms)".
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace kotwica {

// Seconds that f takes.
template <class F> double czas(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// CPU time of the whole process (every thread) so far, in milliseconds.
inline double czas_procesora_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

struct Wiersz {
    std::string co, kotwica, cel;
    double figura_ms = 0, kotwica_ms = 0;
};

// The summary printed when the program ends (the last run of each figure counts).
class Podsumowanie {
  public:
    static Podsumowanie& jedno() {
        static Podsumowanie p;
        return p;
    }
    void zapisz(const Wiersz& w) {
        for (Wiersz& x : wiersze_)
            if (x.co == w.co) {
                x = w;
                return;
            }
        wiersze_.push_back(w);
    }
    ~Podsumowanie() {
        if (wiersze_.empty()) return;
        std::printf("\nFigures beside their plain anchors (medians of this run):\n");
        for (const Wiersz& w : wiersze_) {
            if (w.kotwica.empty())
                std::printf("  %s %.2f ms (goal: %s)\n", w.co.c_str(), w.figura_ms, w.cel.c_str());
            else
                std::printf("  %s %.2f ms, %s %.2f ms, %.2fx (goal: %s)\n", w.co.c_str(), w.figura_ms,
                            w.kotwica.c_str(), w.kotwica_ms, w.figura_ms / w.kotwica_ms, w.cel.c_str());
        }
    }

  private:
    std::vector<Wiersz> wiersze_;
};

// Runs the benchmark loop: `figura` and `kotwica_` return the seconds their measured part
// took (work done to prepare a pass is left out by timing only the part that counts).
template <class Figura, class Kotwica>
void mierz(benchmark::State& state, const char* co, const char* opis_kotwicy, const char* cel,
           Figura&& figura, Kotwica&& kotwica_) {
    std::vector<double> f, k;
    for (auto _ : state) {
        const double t = figura();
        state.SetIterationTime(t);
        f.push_back(t);
        if (opis_kotwicy) k.push_back(kotwica_());
    }
    Wiersz w{co, opis_kotwicy ? opis_kotwicy : "", cel, mediana(f) * 1e3, mediana(k) * 1e3};
    state.counters["median_ms"] = w.figura_ms;
    if (opis_kotwicy) {
        state.counters["anchor_ms"] = w.kotwica_ms;
        state.counters["ratio"] = w.kotwica_ms > 0 ? w.figura_ms / w.kotwica_ms : 0;
    }
    Podsumowanie::jedno().zapisz(w);
}

// A figure with no anchor of its own.
template <class Figura>
void mierz(benchmark::State& state, const char* co, const char* cel, Figura&& figura) {
    mierz(state, co, nullptr, cel, figura, [] { return 0.0; });
}

} // namespace kotwica
