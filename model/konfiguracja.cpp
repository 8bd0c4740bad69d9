/*
 * Reads and writes the configuration file: a version byte, the data file's path through
 * czytaj_tekst4/zapisz_tekst4, then trailing bytes kept as they are. Reading goes from file to
 * bytes (czytaj_konfiguracje) and from bytes to fields (czytaj_konfiguracje_z). Writing builds the
 * whole content in memory before one atomic write.
 */
#include "model/konfiguracja.h"

#include "model/ogolne.h"
#include "model/strumien_tekstow.h"
#include "platform/rtl/pliki.h"
#include "platform/rtl/tekst.h"

#include <new>

// No separator is added, so folder_dokumentow must end with its own.
std::string nazwa_pliku_konfiguracji(const std::string& folder_dokumentow) {
    return folder_dokumentow + "Dumvel" + "2025" + ".cfg";
}

namespace {
constexpr std::string_view znacznik_utf8 = "\xEF\xBB\xBF";
}

std::string sciezka_do_pliku(const std::string& utf8) {
    std::string cp = rtl::fromUtf8(utf8);
    // The round trip back to UTF-8 shows whether Windows-1250 holds every character; a converted
    // path that begins with the marker bytes is stored marked, or it would read back wrongly.
    if (rtl::toUtf8(cp) == utf8 && !cp.starts_with(znacznik_utf8)) return cp;
    return std::string(znacznik_utf8) + utf8;
}

std::string sciezka_z_pliku(const std::string& bajty) {
    if (bajty.starts_with(znacznik_utf8)) return bajty.substr(znacznik_utf8.size());
    return rtl::toUtf8(bajty);
}

WynikKonfiguracji czytaj_konfiguracje(const std::string& plik, TKonfiguracja& k) {
    try {
        std::string bajty;
        // A failed read, including a file over the size limit, counts as missing.
        if (!rtl::readFile(plik, bajty, najwiekszy_plik_konfiguracji)) return WynikKonfiguracji::brak;
        return czytaj_konfiguracje_z(std::move(bajty), k);
    } catch (const std::bad_alloc&) {
        return WynikKonfiguracji::uszkodzona;
    }
}

WynikKonfiguracji czytaj_konfiguracje_z(std::string bajty, TKonfiguracja& k) {
    rtl::MemoryStream s(std::move(bajty));
    std::uint8_t wersja = 0;
    if (!s.readU8(wersja)) return WynikKonfiguracji::uszkodzona;
    if (wersja != wersja_konfiguracji) return WynikKonfiguracji::zla_wersja;
    std::string sciezka;
    if (!czytaj_tekst4(s, sciezka)) return WynikKonfiguracji::uszkodzona;
    std::string reszta;
    // Everything after the path is kept unparsed as reszta, even when empty.
    if (!s.readBytes(reszta, static_cast<std::size_t>(s.left()))) return WynikKonfiguracji::uszkodzona;
    // k is assigned only after every read succeeded.
    k.sciezka = sciezka_z_pliku(sciezka);
    k.reszta = std::move(reszta);
    return WynikKonfiguracji::ok;
}

bool zapisz_konfiguracje(const std::string& plik, const std::string& sciezka,
                         const std::function<void(rtl::Stream&)>& dopisz) {
    rtl::MemoryStream s;
    if (!s.writeU8(wersja_konfiguracji) || !zapisz_tekst4(s, sciezka_do_pliku(sciezka))) return false;
    if (dopisz) dopisz(s);
    return rtl::writeFileAtomic(plik, s.data());
}

WynikKonfiguracji czytaj_konfiguracje_startowa(const TParametryUruchomieniowe& p, TKonfiguracja& k) {
    TKonfiguracja wynik;
    // Reading into a local leaves k untouched on any failure.
    const WynikKonfiguracji w = czytaj_konfiguracje(nazwa_pliku_konfiguracji(p.folder_dokumentow), wynik);
    if (w != WynikKonfiguracji::ok) return w;
    wynik.sciezka = p.plik_startowy(wynik.sciezka);
    k = std::move(wynik);
    return w;
}
