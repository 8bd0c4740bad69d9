// The program-wide objects the model needs while a fuzz target runs (options for the
// default instalment colour, the general state for the modified flag).
#pragma once
#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/opcje.h"

inline void przygotuj_aplikacje() {
    static TOpcje opcje;
    static TOgolne ogolne;
    aplikacja().opcje = &opcje;
    aplikacja().ogolne = &ogolne;
}
