// Opens a data file as Dumvel does at start, in a process of its own: the program-wide
// objects made empty, then the file read the given number of times (0 starts and ends
// without reading). Prints the milliseconds the reads took; the exit code is 0 when every
// read succeeded. bench_plik_danych starts it once per iteration, beside the raw reader.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "model/aplikacja.h"
#include "model/bledy.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/plik_danych.h"
#include "model/pozycje.h"
#include "model/slowniki.h"

// The process's peak resident memory in KiB (VmHWM), 0 when unknown. The process measures
// it itself: a parent's figure for a child started with posix_spawn begins at the parent's.
long szczyt_kb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char linia[256];
    long kb = 0;
    while (std::fgets(linia, sizeof linia, f))
        if (std::strncmp(linia, "VmHWM:", 6) == 0) kb = std::atol(linia + 6);
    std::fclose(f);
    return kb;
}

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const int razy = argc > 2 ? std::atoi(argv[2]) : 1;
    Aplikacja& a = aplikacja();
    TOpcje opcje;
    TOgolne ogolne;
    a.opcje = &opcje;
    a.ogolne = &ogolne;
    auto pozycje = std::make_unique<TPozycje>();
    a.pozycje = pozycje.get();
    auto slowniki = utworz_slowniki(a);
    opcje.ustaw_kolejnosc();
    TStanyOkien stany;
    const auto t = std::chrono::steady_clock::now();
    bool ok = true;
    for (int i = 0; i < razy; ++i)
        ok = odczytaj_plik_danych(argv[1], false, a, &stany) && ok;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    std::printf("%.3f %ld\n", ms, szczyt_kb());
    return ok ? 0 : 1;
}
