#include "model/tekst_pozycji.h"

#include "model/pamiec_systemu.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>
#include <stdexcept>

namespace {

// Blocks are aligned on their largest size, so a text finds its block from its own address.
constexpr std::size_t rozmiar_bloku = std::size_t{1} << 18;
// The least a block takes: a small read's texts take little more.
constexpr std::size_t najmniejszy_blok = 4096;
// Longer texts get memory of their own, so a block's unused tail stays small.
constexpr std::size_t najdluzszy_w_bloku = 4096;
// A block's count of the texts in it starts this high while its read still places texts in
// it, so that texts destroyed meanwhile never bring it to zero (TMagazynTekstow::zamknij).
constexpr std::size_t licznik_otwartego = std::size_t{1} << 62;
constexpr std::size_t naglowek_tekstu = sizeof(std::uint32_t);

struct NaglowekBloku {
    std::atomic<std::size_t> teksty;
    std::size_t pojemnosc; // bytes of the block
};
constexpr std::size_t poczatek_tekstow = (sizeof(NaglowekBloku) + 3) & ~std::size_t{3};

NaglowekBloku* blok_tekstu(std::uintptr_t w) {
    return reinterpret_cast<NaglowekBloku*>(w & ~(rozmiar_bloku - 1));
}

void zwolnij_blok(NaglowekBloku* b) noexcept {
    const std::size_t pojemnosc = b->pojemnosc;
    b->~NaglowekBloku();
    pamiec_systemu::zwolnij(b, pojemnosc);
}

// Length, bytes and zero at p.
void wpisz(char* p, std::string_view t) {
    const auto n = static_cast<std::uint32_t>(t.size());
    std::memcpy(p, &n, naglowek_tekstu);
    if (!t.empty()) std::memcpy(p + naglowek_tekstu, t.data(), t.size());
    p[naglowek_tekstu + t.size()] = '\0';
}

void sprawdz_dlugosc(std::string_view t) {
    if (t.size() > UINT32_MAX) throw std::length_error("TTekst");
}

} // namespace

std::uintptr_t TTekst::poza_blokiem(std::string_view t) {
    if (t.empty()) return 0;
    if (t.size() <= najdluzszy_w_sobie) return slowo_w_sobie(t);
    return wlasny(t);
}

std::uintptr_t TTekst::wlasny(std::string_view t) {
    sprawdz_dlugosc(t);
    char* p = static_cast<char*>(std::malloc(naglowek_tekstu + t.size() + 1));
    if (!p) throw std::bad_alloc();
    wpisz(p, t);
    return reinterpret_cast<std::uintptr_t>(p);
}

void TTekst::zwolnij() noexcept {
    if (w_ & w_bloku) {
        NaglowekBloku* b = blok_tekstu(w_);
        if (b->teksty.fetch_sub(1, std::memory_order_acq_rel) == 1) zwolnij_blok(b);
    } else {
        std::free(reinterpret_cast<void*>(w_));
    }
}

void TTekst::kopiuj(const TTekst& inny) {
    if (inny.w_ & w_bloku) {
        blok_tekstu(inny.w_)->teksty.fetch_add(1, std::memory_order_relaxed);
        w_ = inny.w_;
    } else {
        w_ = poza_blokiem(inny.widok());
    }
}

TTekst& TTekst::operator=(const TTekst& inny) {
    if (this != &inny) *this = TTekst(inny);
    return *this;
}

TTekst& TTekst::operator=(std::string_view t) {
    // The new text is made before the old one is let go: t may lie in it.
    const std::uintptr_t nowy = poza_blokiem(t);
    if (ma_pamiec()) zwolnij();
    w_ = nowy;
    return *this;
}

std::ostream& operator<<(std::ostream& o, const TTekst& t) {
    return o << t.widok();
}

std::string operator+(const TTekst& a, std::string_view b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a.widok()).append(b);
    return s;
}
std::string operator+(std::string_view a, const TTekst& b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a).append(b.widok());
    return s;
}
std::string operator+(const TTekst& a, const TTekst& b) {
    return a + b.widok();
}
std::string operator+(const TTekst& a, char b) {
    return a + std::string_view(&b, 1);
}
std::string operator+(char a, const TTekst& b) {
    return std::string_view(&a, 1) + b;
}

std::uintptr_t TMagazynTekstow::umiesc(std::string_view t) {
    if (t.size() > najdluzszy_w_bloku) return TTekst::wlasny(t);
    const std::size_t zajmie = (naglowek_tekstu + t.size() + 1 + 3) & ~std::size_t{3};
    if (!blok_ || zajete_ + zajmie > pojemnosc_) {
        zamknij();
        // No more than the rest of the read can fill: a text of n bytes takes at most 8 + n
        // here and at least 1 + n of the source.
        pojemnosc_ = static_cast<std::size_t>(
            std::clamp<std::uint64_t>(poczatek_tekstow + 4 * zostalo_,
                                      std::max(najmniejszy_blok, poczatek_tekstow + zajmie), rozmiar_bloku));
        blok_ = static_cast<char*>(pamiec_systemu::przydziel(pojemnosc_, rozmiar_bloku));
        new (blok_) NaglowekBloku{licznik_otwartego, pojemnosc_};
        zajete_ = poczatek_tekstow;
        teksty_ = 0;
    }
    char* p = blok_ + zajete_;
    wpisz(p, t);
    zajete_ += zajmie;
    ++teksty_;
    return reinterpret_cast<std::uintptr_t>(p) | TTekst::w_bloku;
}

void TMagazynTekstow::zamknij() noexcept {
    if (!blok_) return;
    auto* b = reinterpret_cast<NaglowekBloku*>(blok_);
    const std::size_t nieobecne = licznik_otwartego - teksty_;
    if (b->teksty.fetch_sub(nieobecne, std::memory_order_acq_rel) == nieobecne) zwolnij_blok(b);
    blok_ = nullptr;
}
