// The depreciation planner: period ends, the amount rules, planning a schedule and the
// depreciation status as of today.
#include <cmath>

#include "model/bledy.h"
#include "model/liczba.h"
#include "model/ogolne.h"
#include "model/poz.h"
#include "platform/rtl/daty.h"

namespace {

struct Miesiac {
    int rok;
    int miesiac;
};

bool po(Miesiac a, Miesiac b) {
    return a.rok > b.rok || (a.rok == b.rok && a.miesiac > b.miesiac);
}

Miesiac nastepny(Miesiac m) {
    return m.miesiac == 12 ? Miesiac{m.rok + 1, 1} : Miesiac{m.rok, m.miesiac + 1};
}
Miesiac poprzedni(Miesiac m) {
    return m.miesiac == 1 ? Miesiac{m.rok - 1, 12} : Miesiac{m.rok, m.miesiac - 1};
}
int kwartal(int miesiac) {
    return (miesiac - 1) / 3;
}

// The last day of a month; 0 (no date) when it lies outside 0001-01-01..9999-12-31, so
// that a step past the last representable date ends the planning with its error.
double ostatni_dzien(Miesiac m) {
    double d = 0;
    if (!rtl::tryEncodeDate(m.rok, m.miesiac, rtl::daysInMonth(m.rok, m.miesiac), d)) return 0;
    return d;
}

// A day of the calendar 0001-01-01..9999-12-31; day 0 is 1899-12-30.
bool w_kalendarzu(double d) {
    static const double najwczesniejsza = rtl::encodeDate(1, 1, 1);
    return std::isfinite(d) && d >= najwczesniejsza && d <= rtl::maxDate;
}

// A date that is set: a calendar day other than 0 (no date).
bool data_poprawna(double d) {
    return d != 0 && w_kalendarzu(d);
}

Miesiac miesiac_daty(double d) {
    int r, m, dz;
    rtl::decodeDate(d, r, m, dz);
    return {r, m};
}

int rok_daty(double d) {
    return miesiac_daty(d).rok;
}

[[noreturn]] void blad(int kod) {
    throw kod;
}

} // namespace

double TPoz::koniec_okresu(double data, bool nastepny_okres) const {
    // Day 0 counts as the calendar day it is, so a missing date steps like any other.
    if (!w_kalendarzu(data)) return 0;
    int r, m, d;
    rtl::decodeDate(data, r, m, d);
    const Miesiac biezacy{r, m};
    const Miesiac nabycie = miesiac_daty(w_kalendarzu(data_nabycia) ? data_nabycia : 0);
    switch (okres_amortyzacji) {
    case ok_miesieczny:
        if (nastepny_okres) return ostatni_dzien(nastepny(biezacy));
        if (const Miesiac p = poprzedni(biezacy); po(p, nabycie)) return ostatni_dzien(p);
        return ostatni_dzien(biezacy);
    case ok_kwartalny:
        if (nastepny_okres) {
            const Miesiac n = nastepny(biezacy);
            return ostatni_dzien({n.rok, (kwartal(n.miesiac) + 1) * 3});
        } else {
            const int q = kwartal(m);
            const Miesiac p = q == 0 ? Miesiac{r - 1, 12} : Miesiac{r, q * 3};
            if (po(p, nabycie)) return ostatni_dzien(p);
            return ostatni_dzien(biezacy);
        }
    case ok_roczny:
        if (nastepny_okres) return ostatni_dzien({m == 12 ? r + 1 : r, 12});
        if (po({r - 1, 12}, nabycie)) return ostatni_dzien({r - 1, 12});
        // The start cannot move back: it stays in its month, on the month's last day
        // (day 31 does not exist in every month).
        return ostatni_dzien(biezacy);
    default: {
        double dzien = 0;
        return rtl::tryEncodeDate(r, m, d, dzien) ? dzien : 0;
    }
    }
}

double TPoz::odpis_roczny(double podstawa, double pozostalo) const {
    double x = 0;
    switch (rodzaj_amortyzacji) {
    case am_liniowa:
        x = podstawa * stawka_roczna / 100;
        break;
    case am_degresywna:
        x = std::max(pozostalo * stawka_roczna * podwyzszenie_stawki / 100, podstawa * stawka_roczna / 100);
        break;
    case am_jednorazowa:
        x = podstawa;
        break;
    default:
        return 0;
    }
    return zaokraglij(x, 2);
}

double TPoz::rata_miesieczna() const {
    return zaokraglij(odpis_roboczy / 12, 2);
}

double TPoz::odpis_w_roku(double data, double limit) const {
    double x = odpis_roboczy;
    // In the first year only the months from the first instalment's month to December.
    if (rodzaj_amortyzacji != am_jednorazowa && data_poprawna(poczatek_amortyzacji) &&
        rok_daty(data) == rok_daty(poczatek_amortyzacji))
        x = (13 - miesiac_daty(poczatek_amortyzacji).miesiac) * x / 12;
    if (x > limit) x = limit;
    return zaokraglij(x, 2);
}

// Months of the acquisition quarter left after the acquisition month; 3 outside it.
static int miesiace_kwartalu(const TPoz& p, double data) {
    if (!data_poprawna(p.data_nabycia)) return 3;
    const Miesiac n = miesiac_daty(p.data_nabycia), d = miesiac_daty(data);
    if (d.rok == n.rok && kwartal(d.miesiac) == kwartal(n.miesiac)) return (12 - n.miesiac) % 3;
    return 3;
}

double TPoz::rata_okresu(double data, double limit) const {
    double x = 0;
    if (rodzaj_amortyzacji == am_jednorazowa) return odpis_w_roku(data, limit);
    switch (okres_amortyzacji) {
    case ok_miesieczny:
        x = rata_robocza;
        break;
    case ok_kwartalny:
        x = miesiace_kwartalu(*this, data) * rata_robocza;
        break;
    case ok_roczny:
        x = odpis_w_roku(data, limit);
        break;
    default:
        return 0;
    }
    if (x > limit) x = limit;
    return zaokraglij(x, 2);
}

// The date of the instalment after one dated `data`: the end of the next period; for a
// yearly schedule 31 December of the following year, so that a first instalment dated
// before December does not charge its year a second time on that year's 31 December.
static double nastepna_rata(const TPoz& p, double data) {
    if (p.okres_amortyzacji == ok_roczny && w_kalendarzu(data))
        return ostatni_dzien({rok_daty(data) + 1, 12});
    return p.koniec_okresu(data, true);
}

int TPoz::planuj_amortyzacje(bool& zmieniono, int od_indeksu) {
    const int n = static_cast<int>(raty.rozmiar());
    int s = od_indeksu;
    if (s >= n) s = n - 1;
    if (s < 0) s = 0;
    // A type or period that names no entry (the data check leaves "none") defines no
    // amounts: such an item gets an empty schedule.
    const bool znany = rodzaj_amortyzacji <= am_jednorazowa && okres_amortyzacji <= ok_roczny;
    if (!znany) s = 0;

    const double podstawa = wartosc - wartosc_koncowa;
    const std::uint32_t kolor_planu = kolor_raty_planowanej();

    raty.ustaw_rozmiar(static_cast<std::size_t>(s));
    oznacz_zmiane_rejestru();

    for (std::size_t i = static_cast<std::size_t>(s); znany; ++i) {
        const TAmort* poprzednia = i > 0 ? &raty[i - 1] : nullptr;
        double data = poprzednia ? nastepna_rata(*this, poprzednia->data) : poczatek_amortyzacji;
        // A quarter with no month left after the acquisition month is no period of
        // depreciation: the instalment moves to the end of the next quarter.
        if (okres_amortyzacji == ok_kwartalny && rodzaj_amortyzacji != am_jednorazowa &&
            data_poprawna(data) && miesiace_kwartalu(*this, data) == 0)
            data = koniec_okresu(data, true);
        if (!data_poprawna(data)) blad(bl_data_odpisu);

        const double limit = poprzednia ? poprzednia->pozostalosc : podstawa;
        double rok;
        odpis_roboczy = odpis_roczny(podstawa, limit);
        if (!poprzednia)
            rok = odpis_w_roku(data, podstawa);
        else if (rok_daty(poprzednia->data) == rok_daty(data))
            rok = poprzednia->odpis_roczny;
        else
            rok = odpis_w_roku(data, limit);
        rata_robocza = rata_miesieczna();

        const double rata = rata_okresu(data, limit);
        if (!(rata > 0)) break;
        const double pozostalo = zaokraglij(limit - rata, 2);
        const double umorzono = poprzednia ? zaokraglij(podstawa - pozostalo, 2) : rata;
        koniec_amortyzacji = data;
        if (!dodaj_rate(data, rok, rata, pozostalo, umorzono, std::string(), kolor_planu))
            blad(bl_tabela_odpisow);
    }
    zmieniono = aktualizuj_stan();
    return static_cast<int>(raty.rozmiar());
}

bool TPoz::aktualizuj_stan() {
    const double stara_pozostala = wartosc_pozostala, stara_zamortyzowana = wartosc_zamortyzowana,
                 stara_liczba = liczba_rat_odpisanych;
    if (!raty.pusty()) koniec_amortyzacji = raty.elementy.back().data;
    wartosc_pozostala = wartosc - wartosc_koncowa;
    wartosc_zamortyzowana = 0;
    liczba_rat_odpisanych = 0;
    const double dzis = rtl::today();
    for (std::size_t i = 0; i < raty.rozmiar() && raty[i].data < dzis; ++i) {
        wartosc_pozostala = raty[i].pozostalosc;
        wartosc_zamortyzowana = raty[i].umorzenie;
        liczba_rat_odpisanych = static_cast<double>(i + 1);
    }
    if (wartosc_pozostala == stara_pozostala && wartosc_zamortyzowana == stara_zamortyzowana &&
        liczba_rat_odpisanych == stara_liczba)
        return false;
    data_stanu = dzis;
    return true;
}

bool TPoz::dodaj_rate(double data, double odpis_roczny, double rata, double pozostalosc, double umorzenie,
                      const std::string& komentarz, std::uint32_t kolor) {
    raty.dodaj(TAmort(data, odpis_roczny, rata, pozostalosc, umorzenie, komentarz, kolor));
    return true;
}

bool TPoz::usun_ostatnia_rate() {
    if (raty.pusty()) return false;
    raty.ustaw_rozmiar(raty.rozmiar() - 1);
    return true;
}
