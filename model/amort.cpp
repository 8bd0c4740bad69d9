#include "model/amort.h"

#include "model/aplikacja.h"
#include "model/liczba.h"
#include "model/opcje.h"
#include "platform/rtl/daty.h"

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

void TRaty::dodaj(const TAmort& rata, std::string_view komentarz) {
    TAmort& r = raty_.emplace_back(rata);
    r.nr_komentarza_ = 0;
    if (!komentarz.empty()) ustaw_komentarz(raty_.size() - 1, komentarz);
}

void TRaty::ustaw_rozmiar(std::size_t n) {
    if (n == 0) {
        wyczysc();
        return;
    }
    for (std::size_t i = n; i < raty_.size(); ++i)
        ustaw_komentarz(i, {});
    // Added instalments are copies of one new instalment: the clock and the options are read
    // once.
    if (n > raty_.size())
        raty_.resize(n, TAmort());
    else
        raty_.resize(n);
}

void TRaty::usun(std::size_t indeks) {
    if (indeks >= raty_.size()) return;
    ustaw_komentarz(indeks, {});
    raty_.erase(raty_.begin() + static_cast<std::ptrdiff_t>(indeks));
}

void TRaty::wyczysc() {
    raty_.clear();
    komentarze_.clear();
}

const std::string& TRaty::komentarz(std::size_t i) const {
    static const std::string brak;
    const std::uint32_t nr = raty_[i].nr_komentarza_;
    return nr == 0 || nr > komentarze_.size() ? brak : komentarze_[nr - 1];
}

void TRaty::ustaw_komentarz(std::size_t i, std::string_view tekst) {
    std::uint32_t& nr = raty_[i].nr_komentarza_;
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
    return kolumna == 5 ? komentarz(i) : raty_[i].tekst(kolumna);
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
