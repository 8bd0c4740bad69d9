#include "model/pamiec_systemu.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace pamiec_systemu {

namespace {

bool mapowany(std::size_t bajty) {
    return mapuje_duze_bloki && bajty >= najmniejszy_mapowany;
}

} // namespace

void* przydziel(std::size_t bajty, std::size_t wyrownanie) {
    if (!mapowany(bajty)) {
        void* p = nullptr;
        if (posix_memalign(&p, wyrownanie, bajty) != 0) throw std::bad_alloc();
        return p;
    }
    // Mapped memory starts on a page; a larger alignment maps enough more to find an aligned
    // start in it, and the pages before and after the block go back at once.
    const auto strona = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t dlugosc = (bajty + strona - 1) & ~(strona - 1);
    const std::size_t zapas = wyrownanie > strona ? wyrownanie - strona : 0;
    if (dlugosc < bajty || dlugosc + zapas < dlugosc) throw std::bad_alloc();
    void* m = mmap(nullptr, dlugosc + zapas, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) throw std::bad_alloc();
    const auto poczatek = reinterpret_cast<std::uintptr_t>(m);
    const std::uintptr_t blok = (poczatek + wyrownanie - 1) & ~(std::uintptr_t{wyrownanie} - 1);
    const std::uintptr_t koniec = poczatek + dlugosc + zapas;
    if (blok > poczatek) munmap(m, blok - poczatek);
    if (koniec > blok + dlugosc) munmap(reinterpret_cast<void*>(blok + dlugosc), koniec - (blok + dlugosc));
    return reinterpret_cast<void*>(blok);
}

void zwolnij(void* p, std::size_t bajty) noexcept {
    if (!mapowany(bajty))
        std::free(p);
    else
        munmap(p, bajty);
}

void oddaj_wolna() noexcept {
    malloc_trim(0);
}

} // namespace pamiec_systemu
