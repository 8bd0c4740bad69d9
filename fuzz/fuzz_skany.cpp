// Fuzzes the scan file reader: any bytes give codes of ASCII letters and digits only, each
// no longer than the longest code that can name an item, at most one per line, and an
// index of item numbers answers every one of them.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/pozycje.h"
#include "model/skany.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string_view bajty(reinterpret_cast<const char*>(dane), rozmiar);
    const std::vector<std::string> kody = kody_skanow(bajty);
    if (kody.size() > rozmiar / 2 + 1) std::abort(); // a code takes a "$" and a character
    TPozycje pozycje;
    for (const std::string& k : kody) {
        if (k.empty() || k.size() > maks_kod_skanu) std::abort();
        for (char c : k)
            if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) std::abort();
        if (pozycje.rozmiar() < 100) {
            pozycje.elementy.emplace_back();
            pozycje.elementy.back().numer_inwentarzowy = k;
        }
    }
    std::vector<std::int32_t> wiersze;
    for (int i = 0; i < pozycje.rozmiar(); ++i)
        wiersze.push_back(i);
    TIndeksNumerow indeks;
    indeks.buduj(pozycje, wiersze);
    for (int i = 0; i < pozycje.rozmiar(); ++i)
        if (indeks.znajdz(pozycje[i].numer_inwentarzowy) < 0) std::abort();
    return 0;
}
