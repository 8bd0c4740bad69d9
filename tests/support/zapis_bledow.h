// A reporter of numbered errors for tests: records the numbers instead of showing them.
#pragma once
#include <vector>

#include "model/bledy.h"

class ZapisBledow : public TRaportBledow {
  public:
    std::vector<int> numery;
    void pokaz_blad(int numer) override { numery.push_back(numer); }
};
