#include "model/poz.h"

#include <algorithm>
#include <climits>

#include "model/aplikacja.h"
#include "model/liczba.h"
#include "model/opcje.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/liczby.h"
#include "platform/rtl/tekst.h"

namespace {

// Whether attribute `id` is shown in the item grid (a non-zero position in tab_baza).
bool widoczny_w_bazie(int id) {
    const TOpcje* o = aplikacja().opcje;
    if (!o) return false;
    const TOpcja* t = o->tabela(tab_baza);
    return t && t[id].pozycja != 0;
}

// A whole 32-bit integer, blanks around it allowed.
bool liczba_calkowita(const std::string& t) {
    long long v = 0;
    return rtl::parseInt(t, v) && v >= INT_MIN && v <= INT_MAX;
}

} // namespace

TPoz::TPoz() {
    const double dzis = rtl::today();
    data_nabycia = dzis;
    poczatek_amortyzacji = koniec_okresu(dzis, true);
}

std::string TPoz::tytul() const {
    std::string t = nazwa;
    if (widoczny_w_bazie(0)) {
        t += ", nr. inwent. = ";
        t += numer_inwentarzowy.empty() ? std::string("???") : numer_inwentarzowy;
    }
    return t;
}

bool TPoz::numery_liczbowe() const {
    for (const TTekst* n : {&numer_inwentarzowy, &numer_likwidacji}) {
        const std::string t = rtl::trim(*n);
        if (!t.empty() && !liczba_calkowita(t)) return false;
    }
    return true;
}

double TPoz::cena_efektywna() const {
    return przed_denominacja ? cena * 0.0001 : cena;
}

void TPoz::przelicz_wartosc() {
    const TOpcje* o = aplikacja().opcje;
    if (o && o->wartosc_iloczyn && widoczny_w_bazie(3))
        wartosc = cena_efektywna() * ilosc;
    else
        wartosc = cena_efektywna();
}

bool TPoz::ma_numer_likwidacji() const {
    // Only a number that sorts after "0" in the system's order liquidates: "", "0" and
    // marks such as "-" or "." (which sort before it) leave the item in use.
    return rtl::compareText(rtl::trim(numer_likwidacji), "0") > 0;
}

void TPoz::wpisz_numer_likwidacji(std::string numer, double dzis) {
    numer_likwidacji = std::move(numer);
    // Writing a number liquidates an item that is still without a date; clearing the
    // number liquidates nothing.
    if (data_likwidacji == 0 && ma_numer_likwidacji()) data_likwidacji = dzis;
}

bool TPoz::w_uzyciu() const {
    return !(data_likwidacji > 0 || ma_numer_likwidacji());
}

bool TPoz::istniala_w_dniu(double dzien, bool& brak_daty_nabycia, bool& numer_bez_daty) const {
    brak_daty_nabycia = data_nabycia == 0;
    numer_bez_daty = data_likwidacji == 0 && ma_numer_likwidacji();
    return (data_nabycia == 0 || data_nabycia <= dzien) && (data_likwidacji == 0 || data_likwidacji > dzien);
}

bool TPoz::nabyta_w_okresie(double od, double do_) const {
    return od <= data_nabycia && data_nabycia < do_;
}

void TPoz::przeszacuj(double procent) {
    wartosc = zaokraglij((100 + procent) * wartosc / 100, 2);
}

bool TPoz::do_amortyzacji() const {
    return do_amortyzacji(rtl::today());
}

bool TPoz::do_amortyzacji(double dzis) const {
    // No instalment lies after a status date that is today or later and not after today.
    if (!srodek_trwaly || data_stanu >= dzis) return false;
    return std::any_of(raty.begin(), raty.end(),
                       [&](const TAmort& r) { return r.data > data_stanu && r.data <= dzis; });
}

int TPoz::biezaca_rata() const {
    const double dzis = rtl::today();
    for (std::size_t i = 0; i < raty.rozmiar(); ++i)
        if (raty[i].data > dzis) return static_cast<int>(i);
    return 0;
}

long long wiodaca_liczba(std::string_view t) {
    std::size_t p = 0;
    while (p < t.size() && static_cast<unsigned char>(t[p]) <= 0x20)
        ++p;
    bool ujemna = false;
    if (p < t.size() && (t[p] == '-' || t[p] == '+')) ujemna = t[p++] == '-';
    long long v = 0;
    for (; p < t.size() && t[p] >= '0' && t[p] <= '9'; ++p)
        v = std::min<long long>(v * 10 + (t[p] - '0'), static_cast<long long>(INT_MAX) + 1);
    v = ujemna ? -v : v;
    return std::clamp<long long>(v, INT_MIN, INT_MAX);
}
