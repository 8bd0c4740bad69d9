/*
 * The equipment report: its fill step hands this form to the shared class-report filler with
 * false, the same call the fixed-asset report makes with true.
 */
#include "reports/finwentraportnietrwale.h"

#include "reports/statystyka_pozycji.h"

Tffinwentraportnietrwale* ffinwentraportnietrwale = nullptr;

Tffinwentraportnietrwale::Tffinwentraportnietrwale() {
    Name = "ffinwentraportnietrwale";
    SetCaption("Raport o wyposażeniu");
}

Tffinwentraportnietrwale::~Tffinwentraportnietrwale() {
    if (ffinwentraportnietrwale == this) ffinwentraportnietrwale = nullptr;
}

void Tffinwentraportnietrwale::wypelnij() {
    wypelnij_raport_klasy(*this, false);
}
