// The item grid over the generated 50,000-item register for the benchmarks that drive it:
// attribute x shown in column x, every item listed, shown and unlocked. Made once; it
// lives until the process ends (never destroyed after the application object is gone).
#pragma once
#include "bench/generator.h"
#include "model/liczba.h"
#include "model/opcje.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentpozycja.h"

inline Tffinwentpozycja& siatka_pozycji() {
    rejestr();
    static TMiniEdi edytor;
    aplikacja().miniedi = &edytor;
    static Tffinwentpozycja* s = [] {
        TOpcje& o = *aplikacja().opcje;
        for (int id = 0; id < liczba_atrybutow; ++id)
            o.kolumny[tab_baza][std::size_t(id)].pozycja = std::uint8_t(id + 1);
        o.ustaw_kolejnosc();
        auto* w = new Tffinwentpozycja;
        w->SetBounds(0, 0, 1200, 800);
        w->odswiez_liste(true, true, true);
        w->Show();
        w->CheckBox1->SetChecked(false);
        w->CheckBox1Click(w->CheckBox1);
        return w;
    }();
    return *s;
}
