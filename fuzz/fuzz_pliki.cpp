// Fuzzes the readers through the file layer: the input is written to a file and read from
// its path as a register (full and import), a configuration file and an exchange file, the
// way the programs open them. A read that succeeds must leave a register that saves through
// the file layer and reads back to the same bytes; a failed read must change nothing.
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "fuzz/otoczenie.h"
#include "model/konfiguracja.h"
#include "model/plik_danych.h"
#include "model/slownik_slo.h"
#include "platform/rtl/pliki.h"

namespace {

// The register the reads go into, with its dictionaries.
struct Rejestr {
    TPozycje pozycje;
    std::array<TStrItemy, liczba_slownikow> slowniki;
    Aplikacja a;
    Rejestr() {
        a.opcje = aplikacja().opcje;
        a.ogolne = aplikacja().ogolne;
        a.pozycje = &pozycje;
        for (int k = 0; k < liczba_slownikow; ++k)
            a.slowniki[k] = &slowniki[static_cast<std::size_t>(k)];
    }
};

// A plain write of the bytes (no fsync).
void zapisz(const std::string& plik, const std::string& bajty) {
    const int fd = open(plik.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, bajty.data(), bajty.size()) != static_cast<ssize_t>(bajty.size())) std::abort();
    close(fd);
}

const std::string& folder() {
    static const std::string f = [] {
        std::string wzor = "/tmp/fuzz_pliki_XXXXXX";
        if (!mkdtemp(wzor.data())) std::abort();
        return wzor + "/";
    }();
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    przygotuj_aplikacje();
    const std::string plik = folder() + "wejscie.inw";
    const std::string bajty(reinterpret_cast<const char*>(dane), rozmiar);
    zapisz(plik, bajty);

    for (bool import : {true, false}) {
        Rejestr r;
        TStanyOkien stany;
        const std::string przed = zapisz_rejestr(r.a, &stany);
        if (!odczytaj_plik_danych(plik, import, r.a, &stany)) {
            if (zapisz_rejestr(r.a, &stany) != przed) std::abort(); // a failed read changed memory
            continue;
        }
        const std::string zapis = folder() + "zapis.inw";
        const std::string zapisany = zapisz_rejestr(r.a, &stany);
        if (zapisany.empty()) std::abort();
        zapisz(zapis, zapisany);
        Rejestr drugi;
        TStanyOkien stany2;
        stany2.surowe = stany.surowe;
        if (!odczytaj_plik_danych(zapis, false, drugi.a, &stany2)) std::abort();
        if (zapisz_rejestr(drugi.a, &stany2) != zapisany) std::abort();
    }

    TKonfiguracja k{"bez zmian", "x"};
    if (czytaj_konfiguracje(plik, k) == WynikKonfiguracji::ok) {
        const std::string cfg = folder() + "Dumvel2025.cfg";
        if (!zapisz_konfiguracje(cfg, k.sciezka, [&](rtl::Stream& s) { s.writeBytes(k.reszta); }))
            std::abort();
        TKonfiguracja k2;
        if (czytaj_konfiguracje(cfg, k2) != WynikKonfiguracji::ok || k2.sciezka != k.sciezka ||
            k2.reszta != k.reszta)
            std::abort();
    } else if (k.sciezka != "bez zmian") {
        std::abort();
    }

    TStrItemy slownik;
    if (importuj_slo(plik, slownik)) {
        if (slownik.wpisy.size() > TStrItemy::maks_wpisow) std::abort();
        const std::string slo = folder() + "eksport.slo";
        zapisz(slo, eksport_slo(slownik));
        TStrItemy drugi;
        if (!importuj_slo(slo, drugi) || eksport_slo(drugi) != eksport_slo(slownik)) std::abort();
    }
    return 0;
}
