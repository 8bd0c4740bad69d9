// Fuzzes the dictionary exchange file import; no entry holds a line break or more than an
// entry keeps, and exporting what was imported and importing it again into an empty
// dictionary must give the same entries.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/otoczenie.h"
#include "model/dlugosci_tekstow.h"
#include "model/slownik_slo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    przygotuj_aplikacje();
    TStrItemy slownik;
    import_slo(std::string_view(reinterpret_cast<const char*>(dane), rozmiar), slownik);
    if (slownik.wpisy.size() > TStrItemy::maks_wpisow) std::abort();
    for (const TStrItem& w : slownik.wpisy)
        if (w.brzmienie.size() > najdluzszy_wpis || w.brzmienie.find_first_of("\r\n") != std::string::npos)
            std::abort();
    const std::string bajty = eksport_slo(slownik);
    TStrItemy drugi;
    import_slo(bajty, drugi);
    if (eksport_slo(drugi) != bajty) std::abort();
    return 0;
}
