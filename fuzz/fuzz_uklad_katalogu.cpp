// Fuzzes the catalogue viewer's layout file reader; a file whose every window was read whole
// must write back and read the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/uklad_katalogu.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    TUkladKatalogu u;
    const std::string_view bajty(reinterpret_cast<const char*>(dane), rozmiar);
    if (czytaj_uklad_katalogu(bajty, u) != WynikUkladuKatalogu::ok) return 0;
    const std::string wtorny = zapisz_uklad_katalogu(u, 103);
    if (wtorny.empty()) return 0; // not every window was there whole
    TUkladKatalogu v;
    if (czytaj_uklad_katalogu(wtorny, v) != WynikUkladuKatalogu::ok || v.bez_intro != u.bez_intro)
        std::abort();
    for (int i = 0; i < liczba_okien_katalogu; ++i)
        if (v.okna[std::size_t(i)].granice != u.okna[std::size_t(i)].granice ||
            v.okna[std::size_t(i)].uklad != u.okna[std::size_t(i)].uklad)
            std::abort();
    return 0;
}
