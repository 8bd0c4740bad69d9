// Planning every fixed asset of the generated register gives the schedules it always gave:
// the bits of every instalment and of every status, folded into one number that was taken
// from the planner that worked every date and amount out afresh for each instalment.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "bench/generator.h"
#include "platform/rtl/daty.h"

namespace {

struct Odcisk {
    std::uint64_t h = 1469598103934665603ull;
    void dodaj(std::uint64_t x) {
        for (int i = 0; i < 8; ++i) {
            h ^= (x >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    }
    void dodaj(double x) { dodaj(std::bit_cast<std::uint64_t>(x)); }
};

TEST(PlanRejestru, EveryScheduleAsBefore) {
    rtl::setToday(rtl::encodeDate(2025, 1, 15));
    {
        GenerowanyRejestr r(50000);
        Odcisk o;
        std::uint64_t rat = 0;
        for (int i : r.trwale()) {
            TPoz& p = r.pozycje[i];
            bool zmieniono = false;
            // Every third schedule is planned again from its middle, as after an edit of it.
            const int od = i % 9 == 3 ? static_cast<int>(p.raty.rozmiar() / 2) : 0;
            p.planuj_amortyzacje(zmieniono, 0);
            if (od > 0) p.planuj_amortyzacje(zmieniono, od);
            o.dodaj(static_cast<std::uint64_t>(zmieniono));
            for (std::size_t i = 0; i < p.raty.rozmiar(); ++i) {
                const TAmort& a = p.raty[i];
                o.dodaj(a.data);
                o.dodaj(a.odpis_roczny);
                o.dodaj(a.rata);
                o.dodaj(a.pozostalosc);
                o.dodaj(a.umorzenie);
                o.dodaj(static_cast<std::uint64_t>(p.raty.kolor(i)));
            }
            o.dodaj(p.koniec_amortyzacji);
            o.dodaj(p.wartosc_pozostala);
            o.dodaj(p.wartosc_zamortyzowana);
            o.dodaj(p.liczba_rat_odpisanych);
            rat += p.raty.rozmiar();
        }
        EXPECT_EQ(rat, 793502u);
        EXPECT_EQ(o.h, 16554992209715990556ull);
    }
    rtl::resetClock();
}

} // namespace
