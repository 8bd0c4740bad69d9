// The program-wide objects of the data model for one test: options, general state, an
// empty item collection and the 11 dictionaries with their default entries, registered in
// aplikacja() and removed again afterwards. The clock is set to a fixed day.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "model/slowniki.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/tekst.h"

class OtoczeniePozycji : public ::testing::Test {
  protected:
    TOpcje opcje;
    TOgolne ogolne;
    TPozycje pozycje;
    std::vector<std::unique_ptr<TStrItemy>> slo;

    void SetUp() override {
        poprzednia_ = aplikacja();
        rtl::setShortDateFormat("yyyy-MM-dd");
        rtl::setToday(d(2025, 1, 15));
        opcje.ustaw_kolejnosc();
        Aplikacja& a = aplikacja();
        a.opcje = &opcje;
        a.ogolne = &ogolne;
        a.pozycje = &pozycje;
        slo = utworz_slowniki(a);
        ogolne.zmodyfikowano = false;
    }
    void TearDown() override {
        aplikacja() = poprzednia_;
        rtl::resetClock();
    }

    static double d(int r, int m, int dz) { return rtl::encodeDate(r, m, dz); }
    static std::string pl(const char* utf8) { return rtl::pl(utf8); }
    TStrItemy& slownik(int kod) { return *slo[kod]; }
    // Fills a dictionary with entries named "w0", "w1", ...
    void wypelnij(int kod, int ile) {
        for (int i = 0; i < ile; ++i)
            slownik(kod).dodaj("w" + std::to_string(i), kolor_niewybrany);
    }

  private:
    Aplikacja poprzednia_;
};
