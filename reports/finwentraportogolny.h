// Tffinwentraportogolny: the general report: seven counts over the whole item collection (all items; in use,
// of them fixed assets and equipment; liquidated, of them fixed assets and equipment). Recomputed each time
// its menu command runs.
#pragma once
#include "listforms/finwentuniwerraport.h"

class Tffinwentraportogolny : public Tffinwentuniwerraport {
  public:
    Tffinwentraportogolny();
    ~Tffinwentraportogolny() override;
    void wypelnij() override;
};

extern Tffinwentraportogolny* ffinwentraportogolny;
