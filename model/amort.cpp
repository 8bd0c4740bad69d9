#include "model/amort.h"

#include "model/aplikacja.h"
#include "model/liczba.h"
#include "model/opcje.h"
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

TAmort::TAmort() : data(rtl::today()), kolor(kolor_raty_planowanej()) {}

TAmort::TAmort(double data, double odpis_roczny, double rata, double pozostalosc, double umorzenie,
               std::uint32_t kolor)
    : data(data), odpis_roczny(odpis_roczny), rata(rata), pozostalosc(pozostalosc), umorzenie(umorzenie),
      kolor(kolor) {}

std::string TAmort::tekst(int kolumna) const {
    auto kwota_albo_zero = [](double x) {
        std::string t = TLiczba(x).tekst(2);
        return t.empty() ? std::string("0,00") : t;
    };
    switch (kolumna) {
    case 0:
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

static_assert(std::is_trivially_copyable_v<TAmort> && std::is_trivially_destructible_v<TAmort>);

TBlokRat::TBlokRat(std::size_t pojemnosc)
    : pamiec_(new std::byte[pojemnosc * sizeof(TAmort)]), pojemnosc_(pojemnosc) {}

TRaty::TRaty(const TRaty& inne) : komentarze_(inne.komentarze_) {
    if (inne.rozmiar_ == 0) return;
    przenies(inne.rozmiar_);
    std::uninitialized_copy(inne.begin(), inne.end(), dane_);
    rozmiar_ = inne.rozmiar_;
}

TRaty::TRaty(TRaty&& inne) noexcept
    : dane_(std::exchange(inne.dane_, nullptr)), rozmiar_(std::exchange(inne.rozmiar_, 0)),
      pojemnosc_(std::exchange(inne.pojemnosc_, 0)), blok_(std::move(inne.blok_)),
      komentarze_(std::move(inne.komentarze_)) {}

TRaty& TRaty::operator=(const TRaty& inne) {
    if (this == &inne) return *this;
    if (inne.rozmiar_ > pojemnosc_) {
        zwolnij();
        przenies(inne.rozmiar_);
    }
    std::uninitialized_copy(inne.begin(), inne.end(), dane_);
    rozmiar_ = inne.rozmiar_;
    komentarze_ = inne.komentarze_;
    return *this;
}

TRaty& TRaty::operator=(TRaty&& inne) noexcept {
    if (this == &inne) return *this;
    zwolnij();
    dane_ = std::exchange(inne.dane_, nullptr);
    rozmiar_ = std::exchange(inne.rozmiar_, 0);
    pojemnosc_ = std::exchange(inne.pojemnosc_, 0);
    blok_ = std::move(inne.blok_);
    komentarze_ = std::move(inne.komentarze_);
    return *this;
}

TRaty::~TRaty() {
    zwolnij();
}

void TRaty::zwolnij() {
    if (!blok_ && dane_) std::allocator<TAmort>().deallocate(dane_, pojemnosc_);
    blok_.reset();
    dane_ = nullptr;
    rozmiar_ = pojemnosc_ = 0;
}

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

bool TRaty::rezerwuj_w_bloku(std::size_t n, const std::shared_ptr<TBlokRat>& blok) {
    wyczysc();
    if (n <= pojemnosc_) return true;
    if (!blok || blok->pojemnosc_ - blok->wydane_ < n) return false;
    zwolnij();
    dane_ = reinterpret_cast<TAmort*>(blok->pamiec_.get()) + blok->wydane_;
    blok->wydane_ += n;
    pojemnosc_ = static_cast<std::uint32_t>(n);
    blok_ = blok;
    return true;
}

void TRaty::dodaj_z_komentarzem(const TAmort& rata, std::string_view komentarz) {
    const TAmort nowa = rata; // rata may lie in the memory that growing frees
    if (rozmiar_ == pojemnosc_) przenies(std::max<std::size_t>(4, 2 * std::size_t{pojemnosc_}));
    TAmort* r = new (dane_ + rozmiar_) TAmort(nowa);
    ++rozmiar_;
    r->nr_komentarza_ = 0;
    if (!komentarz.empty()) ustaw_komentarz(rozmiar_ - 1, komentarz);
}

void TRaty::ustaw_rozmiar(std::size_t n) {
    if (n == 0) {
        wyczysc();
        return;
    }
    for (std::size_t i = n; i < rozmiar_; ++i)
        ustaw_komentarz(i, {});
    if (n > rozmiar_) {
        rezerwuj(n);
        // Added instalments are copies of one new instalment: the clock and the options are
        // read once.
        std::uninitialized_fill(end(), dane_ + n, TAmort());
    }
    rozmiar_ = static_cast<std::uint32_t>(n);
}

void TRaty::usun(std::size_t indeks) {
    if (indeks >= rozmiar_) return;
    ustaw_komentarz(indeks, {});
    std::copy(begin() + indeks + 1, end(), begin() + indeks);
    --rozmiar_;
}

void TRaty::wyczysc() {
    rozmiar_ = 0;
    komentarze_.clear();
}

const std::string& TRaty::komentarz(std::size_t i) const {
    static const std::string brak;
    const std::uint32_t nr = dane_[i].nr_komentarza_;
    return nr == 0 || nr > komentarze_.size() ? brak : komentarze_[nr - 1];
}

void TRaty::ustaw_komentarz(std::size_t i, std::string_view tekst) {
    std::uint32_t& nr = dane_[i].nr_komentarza_;
    if (nr > komentarze_.size()) nr = 0;
    if (tekst.empty()) {
        // The text's place stays (other instalments point past it) but keeps no memory.
        if (nr != 0) std::string().swap(komentarze_[nr - 1]);
        nr = 0;
    } else if (nr != 0) {
        komentarze_[nr - 1].assign(tekst);
    } else {
        komentarze_.emplace_back(tekst);
        nr = static_cast<std::uint32_t>(komentarze_.size());
    }
}

std::string TRaty::tekst(std::size_t i, int kolumna) const {
    return kolumna == 5 ? komentarz(i) : dane_[i].tekst(kolumna);
}

bool operator==(const TRaty& a, const TRaty& b) {
    if (a.rozmiar() != b.rozmiar()) return false;
    for (std::size_t i = 0; i < a.rozmiar(); ++i) {
        const TAmort &x = a[i], &y = b[i];
        if (x.data != y.data || x.odpis_roczny != y.odpis_roczny || x.rata != y.rata ||
            x.pozostalosc != y.pozostalosc || x.umorzenie != y.umorzenie || x.kolor != y.kolor ||
            a.komentarz(i) != b.komentarz(i))
            return false;
    }
    return true;
}
