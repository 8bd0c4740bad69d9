// The depreciation planner: period ends, the amount rules, planning a schedule and the
// depreciation status as of today. A schedule is planned with its fixed dates decoded and
// its repeated roundings made once, each instalment's date decoded once.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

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

// A day of the calendar 0001-01-01..9999-12-31; day 0 is 1899-12-30.
bool w_kalendarzu(double d) {
    static const double najwczesniejsza = rtl::encodeDate(1, 1, 1);
    return std::isfinite(d) && d >= najwczesniejsza && d <= rtl::maxDate;
}

// A date that is set: a calendar day other than 0 (no date).
bool data_poprawna(double d) {
    return d != 0 && w_kalendarzu(d);
}

// A date with its calendar parts, decoded once. Parts are decoded for every finite date (a
// date outside the calendar as the runtime's calendar clamps it); w_kalendarzu tells
// whether the date lies in the calendar at all.
struct Dzien {
    double dzien = 0;
    bool w_kal = false;
    int rok = 0, miesiac = 0, dz = 0;
    Miesiac m() const { return {rok, miesiac}; }
};

Dzien rozloz(double d) {
    Dzien w;
    w.dzien = d;
    w.w_kal = w_kalendarzu(d);
    if (std::isfinite(d) && std::fabs(d) < 1e15) rtl::decodeDate(d, w.rok, w.miesiac, w.dz);
    return w;
}

// The last day of a month, decoded; day 0 (no date) when it lies outside the calendar, so
// that a step past the last representable date ends the planning with its error.
Dzien ostatni_dzien(Miesiac m) {
    Dzien w;
    if (!rtl::tryEncodeDate(m.rok, m.miesiac, rtl::daysInMonth(m.rok, m.miesiac), w.dzien)) return rozloz(0);
    w.w_kal = true;
    w.rok = m.rok;
    w.miesiac = m.miesiac;
    w.dz = rtl::daysInMonth(m.rok, m.miesiac);
    return w;
}

// One rounding to cents remembered: a schedule rounds the same amount again and again (a
// linear write-off, its monthly part), and the same amount rounds the same way.
class Zaokraglenie {
  public:
    double operator()(double x) {
        const std::uint64_t bity = std::bit_cast<std::uint64_t>(x);
        if (!jest_ || bity != we_) {
            we_ = bity;
            wy_ = zaokraglij(x, 2);
            jest_ = true;
        }
        return wy_;
    }

  private:
    bool jest_ = false;
    std::uint64_t we_ = 0;
    double wy_ = 0;
};

// What planning a schedule works out once: the months of the acquisition and of the first
// instalment, and the roundings it repeats.
struct Plan {
    const TPoz& p;
    Miesiac nabycie;         // the acquisition month as the period ends count it
    bool nabycie_poprawne;   // the acquisition date is set
    Miesiac miesiac_nabycia; // its month
    bool poczatek_poprawny;  // the first instalment's date is set
    Miesiac poczatek;        // its month
    Zaokraglenie odpis, rata_mies, odpis_roku, rata;
    Dzien ostatni_; // the last month end worked out: the next is a few months' days on

    // The last day of a month, counted on from the month end worked out before when the
    // month follows it within a year (the days are whole numbers: the sum is exact).
    Dzien ostatni_dzien(Miesiac m) {
        const int k = (m.rok - ostatni_.rok) * 12 + (m.miesiac - ostatni_.miesiac);
        if (ostatni_.w_kal && k >= 1 && k <= 12 && m.rok >= 1 && m.rok <= 9999) {
            Dzien w = ostatni_;
            for (int j = 0; j < k; ++j) {
                const Miesiac n = nastepny(w.m());
                w.rok = n.rok;
                w.miesiac = n.miesiac;
                w.dz = rtl::daysInMonth(n.rok, n.miesiac);
                w.dzien += w.dz;
            }
            ostatni_ = w;
            return w;
        }
        const Dzien w = ::ostatni_dzien(m);
        // Day 0 stands for a month outside the calendar: nothing to count on from.
        ostatni_ = w.rok == m.rok && w.miesiac == m.miesiac ? w : Dzien();
        return w;
    }

    explicit Plan(const TPoz& poz)
        : p(poz), nabycie(rozloz(w_kalendarzu(poz.data_nabycia) ? poz.data_nabycia : 0).m()),
          nabycie_poprawne(data_poprawna(poz.data_nabycia)), miesiac_nabycia(rozloz(poz.data_nabycia).m()),
          poczatek_poprawny(data_poprawna(poz.poczatek_amortyzacji)),
          poczatek(rozloz(poz.poczatek_amortyzacji).m()) {}

    // The end of the period of a date (or of the next period), decoded.
    Dzien koniec_okresu(const Dzien& data, bool nastepny_okres) {
        // Day 0 counts as the calendar day it is, so a missing date steps like any other.
        if (!data.w_kal) return rozloz(0);
        const int r = data.rok, m = data.miesiac;
        const Miesiac biezacy = data.m();
        switch (p.okres_amortyzacji) {
        case ok_miesieczny:
            if (nastepny_okres) return ostatni_dzien(nastepny(biezacy));
            if (const Miesiac n = poprzedni(biezacy); po(n, nabycie)) return ostatni_dzien(n);
            return ostatni_dzien(biezacy);
        case ok_kwartalny:
            if (nastepny_okres) {
                const Miesiac n = nastepny(biezacy);
                return ostatni_dzien({n.rok, (kwartal(n.miesiac) + 1) * 3});
            } else {
                const int q = kwartal(m);
                const Miesiac n = q == 0 ? Miesiac{r - 1, 12} : Miesiac{r, q * 3};
                if (po(n, nabycie)) return ostatni_dzien(n);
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
            return rozloz(rtl::tryEncodeDate(r, m, data.dz, dzien) ? dzien : 0);
        }
        }
    }

    // The date of the instalment after one dated `data`: the end of the next period; for a
    // yearly schedule 31 December of the following year, so that a first instalment dated
    // before December does not charge its year a second time on that year's 31 December.
    Dzien nastepna_rata(const Dzien& data) {
        if (p.okres_amortyzacji == ok_roczny && data.w_kal) return ostatni_dzien({data.rok + 1, 12});
        return koniec_okresu(data, true);
    }

    double odpis_roczny(double podstawa, double pozostalo) {
        double x = 0;
        switch (p.rodzaj_amortyzacji) {
        case am_liniowa:
            x = podstawa * p.stawka_roczna / 100;
            break;
        case am_degresywna:
            x = std::max(pozostalo * p.stawka_roczna * p.podwyzszenie_stawki / 100,
                         podstawa * p.stawka_roczna / 100);
            break;
        case am_jednorazowa:
            x = podstawa;
            break;
        default:
            return 0;
        }
        return odpis(x);
    }

    double rata_miesieczna() { return rata_mies(p.odpis_roboczy / 12); }

    double odpis_w_roku(const Dzien& data, double limit) {
        double x = p.odpis_roboczy;
        // In the first year only the months from the first instalment's month to December.
        if (p.rodzaj_amortyzacji != am_jednorazowa && poczatek_poprawny && data.rok == poczatek.rok)
            x = (13 - poczatek.miesiac) * x / 12;
        if (x > limit) x = limit;
        return odpis_roku(x);
    }

    // Months of the acquisition quarter left after the acquisition month; 3 outside it.
    int miesiace_kwartalu(const Dzien& data) const {
        if (!nabycie_poprawne) return 3;
        const Miesiac n = miesiac_nabycia;
        if (data.rok == n.rok && kwartal(data.miesiac) == kwartal(n.miesiac)) return (12 - n.miesiac) % 3;
        return 3;
    }

    double rata_okresu(const Dzien& data, double limit) {
        double x = 0;
        if (p.rodzaj_amortyzacji == am_jednorazowa) return odpis_w_roku(data, limit);
        switch (p.okres_amortyzacji) {
        case ok_miesieczny:
            x = p.rata_robocza;
            break;
        case ok_kwartalny:
            x = miesiace_kwartalu(data) * p.rata_robocza;
            break;
        case ok_roczny:
            x = odpis_w_roku(data, limit);
            break;
        default:
            return 0;
        }
        if (x > limit) x = limit;
        return rata(x);
    }
};

[[noreturn]] void blad(int kod) {
    throw kod;
}

} // namespace

double TPoz::koniec_okresu(double data, bool nastepny_okres) const {
    return Plan(*this).koniec_okresu(rozloz(data), nastepny_okres).dzien;
}

double TPoz::odpis_roczny(double podstawa, double pozostalo) const {
    return Plan(*this).odpis_roczny(podstawa, pozostalo);
}

double TPoz::rata_miesieczna() const {
    return Plan(*this).rata_miesieczna();
}

double TPoz::odpis_w_roku(double data, double limit) const {
    return Plan(*this).odpis_w_roku(rozloz(data), limit);
}

double TPoz::rata_okresu(double data, double limit) const {
    return Plan(*this).rata_okresu(rozloz(data), limit);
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

    // Dates are decoded once: the previous instalment's from the step that made it.
    Plan plan(*this);
    Dzien poprzedni_dzien = s > 0 ? rozloz(raty[static_cast<std::size_t>(s) - 1].data) : Dzien();
    for (std::size_t i = static_cast<std::size_t>(s); znany; ++i) {
        const TAmort* poprzednia = i > 0 ? &raty[i - 1] : nullptr;
        Dzien data = poprzednia ? plan.nastepna_rata(poprzedni_dzien) : rozloz(poczatek_amortyzacji);
        // A quarter with no month left after the acquisition month is no period of
        // depreciation: the instalment moves to the end of the next quarter.
        if (okres_amortyzacji == ok_kwartalny && rodzaj_amortyzacji != am_jednorazowa &&
            data_poprawna(data.dzien) && plan.miesiace_kwartalu(data) == 0)
            data = plan.koniec_okresu(data, true);
        if (!data_poprawna(data.dzien)) blad(bl_data_odpisu);

        const double limit = poprzednia ? poprzednia->pozostalosc : podstawa;
        double rok;
        odpis_roboczy = plan.odpis_roczny(podstawa, limit);
        if (!poprzednia)
            rok = plan.odpis_w_roku(data, podstawa);
        else if (poprzedni_dzien.rok == data.rok)
            rok = poprzednia->odpis_roczny;
        else
            rok = plan.odpis_w_roku(data, limit);
        rata_robocza = plan.rata_miesieczna();

        const double rata = plan.rata_okresu(data, limit);
        if (!(rata > 0)) break;
        const double pozostalo = zaokraglij(limit - rata, 2);
        const double umorzono = poprzednia ? zaokraglij(podstawa - pozostalo, 2) : rata;
        koniec_amortyzacji = data.dzien;
        if (!dodaj_rate(data.dzien, rok, rata, pozostalo, umorzono, std::string(), kolor_planu))
            blad(bl_tabela_odpisow);
        poprzedni_dzien = data;
    }
    zmieniono = aktualizuj_stan();
    return static_cast<int>(raty.rozmiar());
}

bool TPoz::aktualizuj_stan() {
    const double stara_pozostala = wartosc_pozostala, stara_zamortyzowana = wartosc_zamortyzowana,
                 stara_liczba = liczba_rat_odpisanych;
    if (!raty.pusty()) koniec_amortyzacji = raty.ostatnia().data;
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
    raty.dodaj(TAmort(data, odpis_roczny, rata, pozostalosc, umorzenie), kolor, komentarz);
    return true;
}

bool TPoz::usun_ostatnia_rate() {
    if (raty.pusty()) return false;
    raty.ustaw_rozmiar(raty.rozmiar() - 1);
    return true;
}
