/*
 * Formats an instalment's cells for the depreciation table and manages a schedule's instalment
 * storage. A schedule's instalments lie either in memory of its own, from std::allocator, or in a
 * slice of a shared TBlokRat that rezerwuj_w_bloku hands out in order and never takes back.
 * Anything that must grow or copy a schedule moves it into its own memory through przenies.
 * Per-instalment colours and comments live in the optional Dodatki lists, which are made only when
 * instalments start to differ and are then kept the same length as the instalments.
 */
#include "model/amort.h"

#include "model/aplikacja.h"
#include "model/liczba.h"
#include "model/opcje.h"
#include "model/pamiec_systemu.h"
#include "platform/rtl/daty.h"

#include <algorithm>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

std::uint32_t kolor_raty_planowanej() {
    const TOpcje* opcje = aplikacja().opcje;
    return opcje ? opcje->kolor_raty_zaplanowanej : 0x9696FA; // the options' default
}

TAmort::TAmort() : data(rtl::today()) {}

std::string TAmort::tekst(int kolumna) const {
    auto kwota_albo_zero = [](double x) {
        std::string t = TLiczba(x).tekst(2);
        return t.empty() ? std::string("0,00") : t;
    };
    switch (kolumna) {
    case 0:
        // A date of 0 shows as an empty cell rather than a formatted day.
        return data == 0 ? std::string() : rtl::dateToStr(data);
    case 1:
        return TLiczba(odpis_roczny).tekst(2);
    case 2:
        return kwota_albo_zero(rata);
    case 3:
        return kwota_albo_zero(pozostalosc);
    case 4:
        return kwota_albo_zero(umorzenie);
    default:
        return {};
    }
}

// Instalments are copied into raw memory with uninitialized_copy, std::copy and placement new, and
// are never destroyed before their memory is released; both rely on these two traits.
static_assert(std::is_trivially_copyable_v<TAmort> && std::is_trivially_destructible_v<TAmort>);

TBlokRat::TBlokRat(std::size_t pojemnosc)
    : pamiec_(
          static_cast<std::byte*>(pamiec_systemu::przydziel(pojemnosc * sizeof(TAmort), alignof(TAmort)))),
      pojemnosc_(pojemnosc) {}

TBlokRat::~TBlokRat() {
    pamiec_systemu::zwolnij(pamiec_, pojemnosc_ * sizeof(TAmort));
}

// The copy always gets memory of its own and never shares the source's block.
void TRaty::kopiuj(const TRaty& inne) {
    if (inne.dodatki_) dodatki_ = std::make_unique<Dodatki>(*inne.dodatki_);
    if (inne.rozmiar_ == 0) return;
    przenies(inne.rozmiar_);
    std::uninitialized_copy(inne.begin(), inne.end(), dane_);
    rozmiar_ = inne.rozmiar_;
}

TRaty::TRaty(TRaty&& inne) noexcept
    : dane_(std::exchange(inne.dane_, nullptr)), rozmiar_(std::exchange(inne.rozmiar_, 0)),
      pojemnosc_(std::exchange(inne.pojemnosc_, 0)), kolor_(inne.kolor_), blok_(std::move(inne.blok_)),
      dodatki_(std::move(inne.dodatki_)) {}

// The extras are copied before anything in this schedule changes. Existing memory, whether own or
// in a block, is reused when it is large enough: with room for 8 and a source of 5, the 5 are
// copied in place and nothing is allocated.
TRaty& TRaty::operator=(const TRaty& inne) {
    if (this == &inne) return *this;
    std::unique_ptr<Dodatki> dodatki = inne.dodatki_ ? std::make_unique<Dodatki>(*inne.dodatki_) : nullptr;
    if (inne.rozmiar_ > pojemnosc_) {
        zwolnij();
        przenies(inne.rozmiar_);
    }
    std::uninitialized_copy(inne.begin(), inne.end(), dane_);
    rozmiar_ = inne.rozmiar_;
    kolor_ = inne.kolor_;
    dodatki_ = std::move(dodatki);
    return *this;
}

// The source is left empty, with no memory and no block.
TRaty& TRaty::operator=(TRaty&& inne) noexcept {
    if (this == &inne) return *this;
    zwolnij();
    dane_ = std::exchange(inne.dane_, nullptr);
    rozmiar_ = std::exchange(inne.rozmiar_, 0);
    pojemnosc_ = std::exchange(inne.pojemnosc_, 0);
    kolor_ = inne.kolor_;
    blok_ = std::move(inne.blok_);
    dodatki_ = std::move(inne.dodatki_);
    return *this;
}

TRaty::~TRaty() {
    zwolnij();
}

// Only memory of the schedule's own is deallocated; block memory goes back when the last schedule
// holding the block drops it.
void TRaty::zwolnij() {
    if (!blok_ && dane_) std::allocator<TAmort>().deallocate(dane_, pojemnosc_);
    blok_.reset();
    dane_ = nullptr;
    rozmiar_ = pojemnosc_ = 0;
}

// The instalments are copied before zwolnij, which may drop the last reference to the block they
// lie in. Only rozmiar_ instalments are copied, so pojemnosc must be at least that.
void TRaty::przenies(std::size_t pojemnosc) {
    TAmort* nowe = std::allocator<TAmort>().allocate(pojemnosc);
    if (rozmiar_ > 0) std::uninitialized_copy(begin(), end(), nowe);
    const std::uint32_t rozmiar = rozmiar_;
    zwolnij();
    dane_ = nowe;
    rozmiar_ = rozmiar;
    pojemnosc_ = static_cast<std::uint32_t>(pojemnosc);
}

void TRaty::rezerwuj(std::size_t n) {
    if (n > pojemnosc_) przenies(n);
}

// Slices are handed out from wydane_ upward. For example, in a block of 100 with 60 given out, n =
// 50 returns false, while n = 40 places the schedule at instalment 60 and sets wydane_ to 100.
bool TRaty::rezerwuj_w_bloku(std::size_t n, const std::shared_ptr<TBlokRat>& blok) {
    wyczysc();
    if (n <= pojemnosc_) return true;
    if (!blok || blok->pojemnosc_ - blok->wydane_ < n) return false;
    zwolnij();
    dane_ = reinterpret_cast<TAmort*>(blok->pamiec_) + blok->wydane_;
    blok->wydane_ += n;
    pojemnosc_ = static_cast<std::uint32_t>(n);
    blok_ = blok;
    return true;
}

TRaty::Dodatki& TRaty::dodatki() {
    if (!dodatki_) dodatki_ = std::make_unique<Dodatki>();
    return *dodatki_;
}

// The first call fills the list with kolor_ for every existing instalment: 3 instalments in red
// give {red, red, red}.
std::vector<std::uint32_t>& TRaty::kolory() {
    std::vector<std::uint32_t>& k = dodatki().kolory;
    if (k.empty()) k.assign(rozmiar_, kolor_);
    return k;
}

void TRaty::dodaj_z_dodatkami(const TAmort& rata, std::uint32_t kolor, std::string_view komentarz) {
    const TAmort nowa = rata; // rata may lie in the memory that growing frees
    // Growth doubles the room, with at least 4: 0 becomes 4, and 4 becomes 8.
    if (rozmiar_ == pojemnosc_) przenies(std::max<std::size_t>(4, 2 * std::size_t{pojemnosc_}));
    // Each list is kept once the instalments differ in it; the first instalment sets the colour.
    if (dodatki_ && !dodatki_->kolory.empty())
        dodatki_->kolory.push_back(kolor);
    else if (rozmiar_ == 0)
        kolor_ = kolor;
    else if (kolor != kolor_)
        kolory().push_back(kolor);
    // The first comment pads the list with empty ones for earlier instalments: with 2 instalments,
    // "x" gives {"", "", "x"}.
    if (dodatki_ && !dodatki_->komentarze.empty()) {
        dodatki_->komentarze.emplace_back(komentarz);
    } else if (!komentarz.empty()) {
        std::vector<std::string>& k = dodatki().komentarze;
        k.resize(rozmiar_);
        k.emplace_back(komentarz);
    }
    new (dane_ + rozmiar_) TAmort(nowa);
    ++rozmiar_;
}

// Shrinking keeps the memory and cuts the lists to the new length.
void TRaty::ustaw_rozmiar(std::size_t n) {
    if (n == 0) {
        wyczysc();
        return;
    }
    if (n > rozmiar_) {
        rezerwuj(n);
        // Added instalments are copies of one new instalment: the clock and the options are
        // read once.
        const TAmort nowa;
        const std::uint32_t kolor = kolor_raty_planowanej();
        while (rozmiar_ < n)
            dodaj(nowa, kolor);
        return;
    }
    rozmiar_ = static_cast<std::uint32_t>(n);
    if (dodatki_) {
        if (!dodatki_->kolory.empty()) dodatki_->kolory.resize(n);
        if (!dodatki_->komentarze.empty()) dodatki_->komentarze.resize(n);
    }
}

// Copying toward the front is correct for overlapping ranges. The lists lose the same index, so
// they stay aligned with the instalments.
void TRaty::usun(std::size_t indeks) {
    if (indeks >= rozmiar_) return;
    std::copy(begin() + indeks + 1, end(), begin() + indeks);
    --rozmiar_;
    if (dodatki_) {
        const auto d = static_cast<std::ptrdiff_t>(indeks);
        if (!dodatki_->kolory.empty()) dodatki_->kolory.erase(dodatki_->kolory.begin() + d);
        if (!dodatki_->komentarze.empty()) dodatki_->komentarze.erase(dodatki_->komentarze.begin() + d);
    }
}

// Memory, block and kolor_ are kept; only the count and the lists go.
void TRaty::wyczysc() {
    rozmiar_ = 0;
    dodatki_.reset();
}

// Otherwise the list is made, so with 3 instalments of colour c, setting instalment 1 to blue
// gives {c, blue, c}.
void TRaty::ustaw_kolor(std::size_t i, std::uint32_t kolor) {
    if (i >= rozmiar_ || kolor == this->kolor(i)) return;
    if (rozmiar_ == 1 && (!dodatki_ || dodatki_->kolory.empty())) {
        kolor_ = kolor;
        return;
    }
    kolory()[i] = kolor;
}

// The empty string is static, so the returned reference stays valid after the call.
const std::string& TRaty::komentarz(std::size_t i) const {
    static const std::string brak;
    return dodatki_ && !dodatki_->komentarze.empty() ? dodatki_->komentarze[i] : brak;
}

void TRaty::ustaw_komentarz(std::size_t i, std::string_view tekst) {
    // An empty comment, when no instalment has one, creates no list.
    if (i >= rozmiar_ || (tekst.empty() && (!dodatki_ || dodatki_->komentarze.empty()))) return;
    std::vector<std::string>& k = dodatki().komentarze;
    if (k.empty()) k.resize(rozmiar_);
    k[i].assign(tekst);
}

std::string TRaty::tekst(std::size_t i, int kolumna) const {
    return kolumna == 5 ? komentarz(i) : dane_[i].tekst(kolumna);
}

// Colours are compared through kolor(i). A schedule whose list repeats one colour therefore equals
// one that keeps that colour only in kolor_.
bool operator==(const TRaty& a, const TRaty& b) {
    if (a.rozmiar() != b.rozmiar()) return false;
    for (std::size_t i = 0; i < a.rozmiar(); ++i) {
        const TAmort &x = a[i], &y = b[i];
        if (x.data != y.data || x.odpis_roczny != y.odpis_roczny || x.rata != y.rata ||
            x.pozostalosc != y.pozostalosc || x.umorzenie != y.umorzenie || a.kolor(i) != b.kolor(i) ||
            a.komentarz(i) != b.komentarz(i))
            return false;
    }
    return true;
}
