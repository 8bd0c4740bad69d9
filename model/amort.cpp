#include "model/amort.h"

#include "model/aplikacja.h"
#include "model/liczba.h"
#include "model/opcje.h"
#include "model/strumien_tekstow.h"
#include "platform/rtl/daty.h"

std::uint32_t kolor_raty_planowanej() {
    const TOpcje* opcje = aplikacja().opcje;
    return opcje ? opcje->kolor_raty_zaplanowanej : 0x9696FA; // the options' default
}

TAmort::TAmort() : data(rtl::today()), kolor(kolor_raty_planowanej()) {}

TAmort::TAmort(double data, double odpis_roczny, double rata, double pozostalosc, double umorzenie,
               std::string komentarz, std::uint32_t kolor)
    : data(data), odpis_roczny(odpis_roczny), rata(rata), pozostalosc(pozostalosc), umorzenie(umorzenie),
      komentarz(std::move(komentarz)), kolor(kolor) {}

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
    case 5:
        return komentarz;
    default:
        return {};
    }
}

bool TAmort::odczytaj(rtl::Stream& s) {
    return s.readDouble(data) && s.readDouble(odpis_roczny) && s.readDouble(rata) &&
           s.readDouble(pozostalosc) && s.readDouble(umorzenie) && czytaj_tekst1(s, komentarz) &&
           s.readU32(kolor);
}

bool TAmort::zapisz(rtl::Stream& s) const {
    return s.writeDouble(data) && s.writeDouble(odpis_roczny) && s.writeDouble(rata) &&
           s.writeDouble(pozostalosc) && s.writeDouble(umorzenie) && zapisz_tekst1(s, komentarz) &&
           s.writeU32(kolor);
}
