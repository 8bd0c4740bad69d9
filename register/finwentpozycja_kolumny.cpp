/*
 * Maps a grid attribute code to what its editors need: function-local static descriptors for
 * number columns, dictionary descriptors found by each dictionary's attribute, and pointers to an
 * item's dictionary index fields, with null for any other code. It also sets the depreciation
 * start from an acquisition date and reads cell text as a number or date, where empty text gives
 * 0.
 */
#include "register/finwentpozycja_kolumny.h"

#include "model/poz.h"
#include "model/slowniki.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/liczby.h"
#include "platform/rtl/tekst.h"

#include <cmath>
#include <string>

// The descriptors are statics, so the returned pointers stay valid for the whole run. Fields in
// order: field, step, minimum, maximum, own delete, value after delete, fixed assets only; the
// decimal places default to 2.
const TLiczbowa* kolumna_liczbowa(int c) {
    static const TLiczbowa ilosc{&TPoz::ilosc, 1, 0, 1e6, true, 0, false};
    static const TLiczbowa cena{&TPoz::cena, 1, 0, 5e7, false, 0, false};
    static const TLiczbowa wartosc{&TPoz::wartosc, 1, 0, 5e7, false, 0, false};
    static const TLiczbowa dowolna{&TPoz::dowolna_liczba, 1, 0, 5e7, false, 0, false};
    static const TLiczbowa koncowa{&TPoz::wartosc_koncowa, 1, 0, 1e6, false, 0, true};
    static const TLiczbowa stawka{&TPoz::stawka_roczna, 5, 0, 100, true, 0, true};
    // Step 0.1, bounds 1 to 10; Delete gives 1.
    static const TLiczbowa podwyzszenie{&TPoz::podwyzszenie_stawki, 0.1, 1, 10, true, 1, true};
    switch (c) {
    case 3:
        return &ilosc;
    case 21:
        return &cena;
    case 23:
        return &wartosc;
    case 25:
        return &dowolna;
    case 32:
        return &koncowa;
    case 33:
        return &stawka;
    case 34:
        return &podwyzszenie;
    default:
        return nullptr;
    }
}

const TSlownikowa* kolumna_slownikowa(int c) {
    static const TSlownikowa k[] = {
        {slo_rodzaje, "Wybierz jeden lub więcej rodzajów zasobu"},
        {slo_klucze, "Wybierz jeden lub więcej kluczy"},
        {slo_jedn_miary, "Wybierz jednostkę miary"},
        {slo_placowki, "Wybierz jedną placówkę"},
        {slo_lokalizacje, "Wybierz jedną lokalizację"},
        {slo_odpowiedzialni, "Wybierz jednego odpowiedzialnego"},
        {slo_dzialy, "Wybierz jeden dział"},
        {slo_formy_nabycia, "Wybierz jedną formę nabycia"},
        {slo_powody_likwid, "Wybierz jeden powód likwidacji"},
        {slo_typy_amort, "Wybierz jeden typ amortyzacji"},
        {slo_okresy_amort, "Wybierz jeden okres amortyzacji"},
    };
    // Linear search; the first entry whose dictionary maps to attribute `c` wins.
    for (const TSlownikowa& s : k)
        if (atrybut_slownika(s.kod) == c) return &s;
    return nullptr;
}

unsigned short* pole_slownika(TPoz& p, int c) {
    switch (c) {
    case 4:
        return &p.jednostka_miary;
    case 6:
        return &p.placowka;
    case 7:
        return &p.lokalizacja;
    case 8:
        return &p.odpowiada;
    case 10:
        return &p.dzial;
    case 15:
        return &p.forma_nabycia;
    case 19:
        return &p.powod_likwidacji;
    case 35:
        return &p.rodzaj_amortyzacji;
    case 36:
        return &p.okres_amortyzacji;
    default:
        return nullptr;
    }
}

void ustaw_poczatek(TPoz& p, double data) {
    // A value below one whole day truncates to 0 and counts as no date. For example, 0.5 leaves
    // the start unchanged.
    if (std::trunc(data) != 0) p.poczatek_amortyzacji = p.koniec_okresu(data, true);
}

bool liczba_komorki(std::string_view tekst, double& wynik) {
    std::string t;
    // Spaces and 0xA0 bytes are dropped anywhere, and each comma becomes a point: "1 234,5"
    // becomes "1234.5", which reads as 1234.5.
    for (char c : rtl::trim(tekst)) {
        if (c == ' ' || c == '\xA0') continue;
        t += c == ',' ? '.' : c;
    }
    if (t.empty()) {
        wynik = 0;
        return true;
    }
    // Infinities and NaN are refused even if parsing accepts them.
    return rtl::parseDouble(t, wynik) && std::isfinite(wynik);
}

bool data_komorki(std::string_view tekst, double& wynik) {
    const std::string t = rtl::trim(tekst);
    if (t.empty()) {
        wynik = 0;
        return true;
    }
    return rtl::strToDate(t, wynik);
}
