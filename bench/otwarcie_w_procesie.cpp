// Opens a data file as Dumvel does at start, in a process of its own: the program-wide
// objects made empty, then the file read the given number of times (0 starts and ends
// without reading). Prints the milliseconds the reads took; the exit code is 0 when every
// read succeeded. At its end the register is left to the process's end, as Dumvel leaves it.
// bench_plik_danych starts it in each iteration for one open beside the raw reader, and for
// ten opens, whose resident memory it prints beside the file's size.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "bench/pamiec_procesu.h"
#include "model/aplikacja.h"
#include "model/bledy.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/plik_danych.h"
#include "model/pozycje.h"
#include "model/slowniki.h"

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
    wypisz_pomiar(t);
    a.pozycje = nullptr;
    zostaw_do_konca_procesu(std::move(pozycje));
    return ok ? 0 : 1;
}
