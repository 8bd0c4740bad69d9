// Fuzzes the window state blocks that data files keep after the options: the first byte
// names the block (main window, the list windows, the choice dialog with two grids, the
// filter dialog), the rest is read as that window reads it: a bounds rectangle brought onto
// the desktop, then its grid layout blocks. A layout block read whole must write back and
// read to the same layout, and the data file's block skipper must end where the reader did.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/plik_danych.h"
#include "model/strumienie.h"
#include "model/uklad_siatki.h"
#include "platform/rtl/strumien.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    if (rozmiar == 0) return 0;
    const int blok = dane[0] % liczba_blokow_okien;
    rtl::MemoryStream s(std::string(reinterpret_cast<const char*>(dane) + 1, rozmiar - 1));

    TGranice g;
    if (!czytaj_granice(s, g)) return 0;
    const TGranice pulpit{0, 0, 1920, 1080};
    const TGranice w = dopasuj_do_pulpitu(g, pulpit);
    if ((g.lewo < pulpit.lewo || g.lewo > pulpit.prawo - 10) && w.lewo != 0) std::abort();
    if ((g.gora < pulpit.gora || g.gora > pulpit.dol - 10) && w.gora != 0) std::abort();

    for (int u = 0; u < liczba_ukladow_bloku(blok); ++u) {
        const std::uint64_t poczatek = s.position();
        Celledi::TUklad2005 uklad;
        const Celledi::TWynikUkladu wynik = Celledi::odczytaj_uklad2005(s, uklad);
        if (wynik != Celledi::TWynikUkladu::dobry) {
            // A bad block puts the stream back where it was.
            if (wynik == Celledi::TWynikUkladu::zly && s.position() != poczatek) std::abort();
            return 0;
        }
        const std::uint64_t koniec = s.position();
        // The data file's reader skips the same bytes.
        if (!s.seek(poczatek) || !Celledi::przeskocz_uklad2005(s) || s.position() != koniec) std::abort();
        // Written back, the layout reads the same.
        rtl::MemoryStream m;
        if (!Celledi::zapisz_uklad2005(m, 1, uklad)) std::abort();
        rtl::MemoryStream m2(m.take());
        Celledi::TUklad2005 drugi;
        if (Celledi::odczytaj_uklad2005(m2, drugi) != Celledi::TWynikUkladu::dobry || !(drugi == uklad))
            std::abort();
    }
    return 0;
}
