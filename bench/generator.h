// A generated register for benchmarks: options, general state, the 11 dictionaries (a few
// hundred entries in the large ones) and an item collection with a realistic mix (about a
// third fixed assets with planned schedules, some liquidated items, kinds, keys and free
// texts). The object owns its program-wide objects and registers them in aplikacja() for
// its lifetime (the error reporter is kept). The same seed gives the same register.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "model/slowniki.h"

class GenerowanyRejestr {
  public:
    explicit GenerowanyRejestr(int liczba_pozycji = 50000, std::uint32_t ziarno = 2025);
    ~GenerowanyRejestr();
    GenerowanyRejestr(const GenerowanyRejestr&) = delete;
    GenerowanyRejestr& operator=(const GenerowanyRejestr&) = delete;

    TOpcje opcje;
    TOgolne ogolne;
    TPozycje pozycje;
    std::vector<std::unique_ptr<TStrItemy>> slowniki;

    // The indexes of the fixed assets.
    std::vector<int> trwale() const;

  private:
    Aplikacja poprzednia_; // what aplikacja() held before; restored on destruction
};

// The 50,000-item register the benchmarks share, generated once on first use.
GenerowanyRejestr& rejestr();
