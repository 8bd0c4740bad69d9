/*
 * Writes and reads the catalogue layout file. Writing puts the version and tick, then for each
 * window its 16 bounds bytes and its grid layout block through Celledi. Reading resets the result,
 * then fills it window by window and stops at the first part that is missing or rejected, still
 * answering ok with what came before. The file reader limits the size, maps the read result and
 * turns an allocation failure into uszkodzony.
 */
#include "model/uklad_katalogu.h"

#include "model/plik_danych.h"
#include "platform/rtl/pliki.h"
#include "platform/rtl/strumien.h"

#include <new>

std::string nazwa_pliku_ukladu_katalogu(const std::string& folder_dokumentow) {
    return folder_dokumentow + "Quilo2025.cfg";
}

std::string zapisz_uklad_katalogu(const TUkladKatalogu& u, std::uint8_t znacznik) {
    rtl::MemoryStream s;
    bool ok = s.writeU8(wersja_ukladu_katalogu) && s.writeU8(u.bez_intro.value_or(false) ? 1 : 0);
    for (const TStanOknaKatalogu& okno : u.okna) {
        // A missing or odd-sized part yields "" before any later window is written.
        if (!okno.granice || okno.granice->size() != 16 || !okno.uklad) return {};
        ok = ok && s.writeBytes(*okno.granice) && Celledi::zapisz_uklad2005(s, znacznik, *okno.uklad);
    }
    // Any failed write also gives "".
    return ok ? s.take() : std::string{};
}

WynikUkladuKatalogu czytaj_uklad_katalogu(std::string_view bajty, TUkladKatalogu& u) {
    u = TUkladKatalogu{};
    rtl::MemoryStream s{std::string(bajty)};
    std::uint8_t wersja = 0;
    if (!s.readU8(wersja)) return WynikUkladuKatalogu::pusty;
    if (!wersja_obslugiwana(wersja)) return WynikUkladuKatalogu::zla_wersja;
    std::uint8_t tick = 0;
    // A file ending after the version byte is read as ok with nothing set.
    if (!s.readU8(tick)) return WynikUkladuKatalogu::ok;
    u.bez_intro = tick != 0;
    for (TStanOknaKatalogu& okno : u.okna) {
        std::string granice;
        // Breaking leaves this and every later window empty.
        if (!s.readBytes(granice, 16)) break;
        okno.granice = std::move(granice);
        Celledi::TUklad2005 uklad;
        // The bounds of this window stay set even when its layout is rejected.
        if (Celledi::odczytaj_uklad2005(s, uklad) != Celledi::TWynikUkladu::dobry) break;
        okno.uklad = std::move(uklad);
    }
    return WynikUkladuKatalogu::ok;
}

WynikUkladuKatalogu czytaj_plik_ukladu_katalogu(const std::string& plik, TUkladKatalogu& u) {
    u = TUkladKatalogu{};
    std::string bajty;
    try {
        switch (rtl::readWholeFile(plik, bajty, najwiekszy_plik_ukladu)) {
        case rtl::ReadResult::ok:
            break;
        case rtl::ReadResult::missing:
            return WynikUkladuKatalogu::brak;
        default:
            return WynikUkladuKatalogu::uszkodzony;
        }
        return czytaj_uklad_katalogu(bajty, u);
    } catch (const std::bad_alloc&) {
        u = TUkladKatalogu{};
        return WynikUkladuKatalogu::uszkodzony;
    }
}
