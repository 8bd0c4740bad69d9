// Fuzzes the configuration file reader; an accepted file must write back and read the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/konfiguracja.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    TKonfiguracja k;
    if (czytaj_konfiguracje_z(std::string(reinterpret_cast<const char*>(dane), rozmiar), k) !=
        WynikKonfiguracji::ok)
        return 0;
    // The path goes back the way the writer stores it.
    TKonfiguracja wtorna;
    rtl::MemoryStream m;
    m.writeU8(wersja_konfiguracji);
    const std::string cp = sciezka_do_pliku(k.sciezka);
    m.writeI32(static_cast<std::int32_t>(cp.size()));
    m.writeBytes(cp);
    m.writeBytes(k.reszta);
    if (czytaj_konfiguracje_z(m.take(), wtorna) != WynikKonfiguracji::ok || wtorna.sciezka != k.sciezka ||
        wtorna.reszta != k.reszta)
        std::abort();
    return 0;
}
