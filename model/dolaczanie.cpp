#include "model/dolaczanie.h"

#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/poz.h"

#include <optional>
#include <vector>

namespace {

// Maps the entries of one dictionary of the other file onto the register's dictionary of
// the same code. Each entry is mapped once, when an item first refers to it, so entries
// nobody refers to are not carried over.
class TMapaSlownika {
  public:
    TMapaSlownika(const TStrItemy& z, TStrItemy& cel)
        : z_(z), cel_(cel), indeks_(cel), mapa_(z.wpisy.size(), niezmapowany) {}

    // The register's index for the file's index i; brak_indeksu for none, for an index
    // that names no entry of the file's dictionary, and where the register's dictionary
    // neither has the text nor may take it.
    unsigned short mapuj(unsigned short i) {
        if (i >= mapa_.size()) return brak_indeksu;
        unsigned short& m = mapa_[i];
        if (m == niezmapowany) {
            const std::string& tekst = z_.wpisy[i].brzmienie;
            bool dodano = false;
            m = cel_.zablokowany ? indeks_.znajdz(tekst) : indeks_.znajdz_lub_dodaj(dodano, tekst);
        }
        return m;
    }

    // A list of kinds or keys: each entry mapped on its own, each result kept once, the
    // entries that map to none dropped.
    void mapuj(TIndeksy& lista) {
        if (lista.rozmiar() == 0) return;
        TIndeksy wynik;
        for (unsigned short i : lista) {
            const unsigned short m = mapuj(i);
            if (m != brak_indeksu) wynik.dodaj_unikalny(m);
        }
        lista = std::move(wynik);
    }

  private:
    static constexpr unsigned short niezmapowany = 0xFFFF;
    const TStrItemy& z_;
    TStrItemy& cel_;
    TIndeksWpisow indeks_;
    std::vector<unsigned short> mapa_;
};

} // namespace

int dolacz_rejestr(TRejestr& inny, Aplikacja& a) {
    if (!a.pozycje) return 0;
    std::vector<std::optional<TMapaSlownika>> mapy(liczba_slownikow);
    for (int kod = 0; kod < liczba_slownikow; ++kod)
        if (a.slowniki[kod])
            mapy[std::size_t(kod)].emplace(inny.slowniki[std::size_t(kod)], *a.slowniki[kod]);
    auto mapuj = [&](int kod, unsigned short& ref) {
        auto& m = mapy[std::size_t(kod)];
        ref = m ? m->mapuj(ref) : brak_indeksu;
    };

    auto& cel = a.pozycje->elementy;
    auto& zrodlo = inny.pozycje.elementy;
    const int od = static_cast<int>(cel.size());
    cel.reserve(cel.size() + zrodlo.size());
    for (TPoz& p : zrodlo) {
        if (auto& m = mapy[slo_rodzaje]) m->mapuj(p.rodzaje);
        if (auto& m = mapy[slo_klucze]) m->mapuj(p.klucze);
        mapuj(slo_jedn_miary, p.jednostka_miary);
        mapuj(slo_placowki, p.placowka);
        mapuj(slo_lokalizacje, p.lokalizacja);
        mapuj(slo_odpowiedzialni, p.odpowiada);
        mapuj(slo_dzialy, p.dzial);
        mapuj(slo_formy_nabycia, p.forma_nabycia);
        mapuj(slo_powody_likwid, p.powod_likwidacji);
        mapuj(slo_typy_amort, p.rodzaj_amortyzacji);
        mapuj(slo_okresy_amort, p.okres_amortyzacji);
        cel.push_back(std::move(p));
    }
    const int ile = static_cast<int>(zrodlo.size());
    zrodlo.clear();
    if (ile > 0) {
        oznacz_zmiane_rejestru();
        a.zglos_dopisanie_pozycji(od);
    }
    return ile;
}
