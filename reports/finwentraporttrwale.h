// Tffinwentraporttrwale: the fixed-asset report: the number and value of all fixed assets, of those in use
// and of the liquidated ones. Recomputed each time its menu command runs.
#pragma once
#include "listforms/finwentuniwerraport.h"

class Tffinwentraporttrwale : public Tffinwentuniwerraport {
  public:
    Tffinwentraporttrwale();
    ~Tffinwentraporttrwale() override;
    void wypelnij() override;
};

extern Tffinwentraporttrwale* ffinwentraporttrwale;
