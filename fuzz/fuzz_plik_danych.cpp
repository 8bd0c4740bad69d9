// Fuzzes the data file reader (full and import mode). Whatever it accepts must write back
// as a file that reads again and writes the very same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/otoczenie.h"
#include "model/plik_danych.h"

namespace {

std::string zapisz(TRejestr& r) {
    Aplikacja a;
    a.opcje = &*r.opcje;
    a.ogolne = aplikacja().ogolne;
    a.pozycje = &r.pozycje;
    for (int k = 0; k < liczba_slownikow; ++k)
        a.slowniki[k] = &r.slowniki[static_cast<std::size_t>(k)];
    TStanyOkien stany;
    for (int b = 0; b < liczba_blokow_okien; ++b)
        if (r.bloki[static_cast<std::size_t>(b)])
            stany.surowe[static_cast<std::size_t>(b)] = *r.bloki[static_cast<std::size_t>(b)];
    return zapisz_rejestr(a, &stany);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    przygotuj_aplikacje();
    const std::string bajty(reinterpret_cast<const char*>(dane), rozmiar);
    {
        rtl::MemoryStream s(bajty);
        TRejestr r;
        czytaj_rejestr(s, true, r);
    }
    rtl::MemoryStream s(bajty);
    TRejestr r;
    r.opcje = TOpcje{};
    if (czytaj_rejestr(s, false, r) != WynikOdczytu::ok) return 0;
    const std::string pierwszy = zapisz(r);
    rtl::MemoryStream s2(pierwszy);
    TRejestr r2;
    r2.opcje = TOpcje{};
    if (czytaj_rejestr(s2, false, r2) != WynikOdczytu::ok) std::abort();
    if (zapisz(r2) != pierwszy) std::abort();
    return 0;
}
