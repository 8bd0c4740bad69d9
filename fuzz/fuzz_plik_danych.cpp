// Fuzzes the data file reader (full and import mode). Whatever it accepts must write back
// as a file that reads again and writes the very same bytes. The same bytes read in pieces
// of a few bytes, into a register that held other items, must give the same outcome and the
// same register as the read in one piece.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/otoczenie.h"
#include "model/plik_danych.h"
#include "model/poz.h"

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

// A full read in pieces of a few bytes, into items that hold other values in every field a
// record may lack.
WynikOdczytu czytaj_kawalkami(const std::string& bajty, TRejestr& r) {
    TPoz stara;
    stara.nazwa = "stara";
    stara.dzial = 3;
    stara.znacznik_inwentaryzacyjny = 1;
    stara.dowolny_tekst = "stary";
    stara.odpis_roboczy = 5;
    for (int i = 0; i < 3; ++i)
        stara.raty.dodaj(TAmort(1, 2, 3, 4, 5), 6, "rata");
    r.pozycje.elementy.assign(2, stara);
    r.opcje = TOpcje{};
    const std::size_t dawny = ustaw_kawalek_odczytu(1 + bajty.size() % 7);
    rtl::MemoryStream s(bajty);
    const WynikOdczytu w = czytaj_rejestr(s, false, r);
    ustaw_kawalek_odczytu(dawny);
    return w;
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
    const WynikOdczytu wynik = czytaj_rejestr(s, false, r);
    TRejestr kawalkami;
    if (czytaj_kawalkami(bajty, kawalkami) != wynik) std::abort();
    if (wynik != WynikOdczytu::ok) return 0;
    const std::string pierwszy = zapisz(r);
    if (zapisz(kawalkami) != pierwszy) std::abort();
    rtl::MemoryStream s2(pierwszy);
    TRejestr r2;
    r2.opcje = TOpcje{};
    if (czytaj_rejestr(s2, false, r2) != WynikOdczytu::ok) std::abort();
    if (zapisz(r2) != pierwszy) std::abort();
    return 0;
}
