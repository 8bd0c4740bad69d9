// Tffinwentraportnietrwale: the equipment report: the number and value of all equipment, of the pieces in use
// and of the liquidated ones. Recomputed each time its menu command runs.
#pragma once
#include "listforms/finwentuniwerraport.h"

class Tffinwentraportnietrwale : public Tffinwentuniwerraport {
  public:
    Tffinwentraportnietrwale();
    ~Tffinwentraportnietrwale() override;
    void wypelnij() override;
};

extern Tffinwentraportnietrwale* ffinwentraportnietrwale;
