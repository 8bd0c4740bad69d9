/*
 * The fixed-asset report: its fill step hands this form to the shared class-report filler with
 * true, where the equipment report passes false.
 */
#include "reports/finwentraporttrwale.h"

#include "reports/statystyka_pozycji.h"

Tffinwentraporttrwale* ffinwentraporttrwale = nullptr;

Tffinwentraporttrwale::Tffinwentraporttrwale() {
    Name = "ffinwentraporttrwale";
    SetCaption("Raport o środkach trwałych");
}

Tffinwentraporttrwale::~Tffinwentraporttrwale() {
    if (ffinwentraporttrwale == this) ffinwentraporttrwale = nullptr;
}

void Tffinwentraporttrwale::wypelnij() {
    wypelnij_raport_klasy(*this, true);
}
