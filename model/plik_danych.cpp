#include "model/plik_danych.h"

#include "model/aplikacja.h"
#include "model/bledy.h"
#include "model/ogolne.h"
#include "model/poz.h"
#include "model/strumien_tekstow.h"
#include "model/strumienie.h"
#include "model/uklad_siatki.h"
#include "platform/rtl/pliki.h"

#include <new>
#include <utility>

namespace {

// The dictionaries in the order the file keeps them: the departments seventh.
constexpr std::array<int, liczba_slownikow> kolejnosc_slownikow = {
    slo_rodzaje, slo_klucze,        slo_jedn_miary,    slo_placowki,   slo_lokalizacje, slo_odpowiedzialni,
    slo_dzialy,  slo_formy_nabycia, slo_powody_likwid, slo_typy_amort, slo_okresy_amort};

constexpr int wersja_s4 = 86;             // "Dowód nabycia" and "Opis" as S4 texts
constexpr int wersja_dzialy = 88;         // department, attributes 24 to 27, departments dictionary
constexpr int wersja_inwentaryzacji = 93; // the stocktaking window's block

struct BladFormatu {};

// Checked reads: any element that does not arrive whole ends the read.
class Czytnik {
  public:
    explicit Czytnik(rtl::Stream& s) : s_(s) {}
    rtl::Stream& strumien() { return s_; }
    void sprawdz(bool ok) {
        if (!ok) throw BladFormatu{};
    }
    void u16(unsigned short& v) { sprawdz(s_.readU16(v)); }
    void i32(std::int32_t& v) { sprawdz(s_.readI32(v)); }
    void u32(std::uint32_t& v) { sprawdz(s_.readU32(v)); }
    void f64(double& v) { sprawdz(s_.readDouble(v)); }
    void b(bool& v) { sprawdz(s_.readBool(v)); }
    void t1(std::string& t) { sprawdz(czytaj_tekst1(s_, t)); }
    void t4(std::string& t) { sprawdz(czytaj_tekst4(s_, t)); }
    // "Dowód nabycia" and "Opis": S4 from version 86, S1 before.
    void t14(std::string& t, int wersja) { wersja >= wersja_s4 ? t4(t) : t1(t); }
    // A count of records of at least `najmniej` bytes each must fit into the bytes left.
    void licznik(std::uint32_t& n, std::uint64_t najmniej) {
        u32(n);
        sprawdz(static_cast<std::uint64_t>(n) * najmniej <= s_.left());
    }

  private:
    rtl::Stream& s_;
};

// The fewest bytes one item record of a version takes: every text empty, every list empty.
std::uint64_t najmniejszy_rekord(int wersja) {
    std::uint64_t n = 1 + 4 + 4 + 8 + 2 + 1 + 2 + 2 + 2 + 1; // 0 to 9
    n += 1 + 1 + 8 + 2 + 8 + 1 + 1 + 2 + 8 + 1 + 8;          // 11 to 13, 15 to 19, 21 to 23
    n += wersja >= wersja_s4 ? 4 + 4 : 1 + 1;                // 14 and 20
    if (wersja >= wersja_dzialy) n += 2 + 4 + 8 + 4 + 8;     // 10, 24 to 27
    n += 1 + 1 + 5 * 8 + 2 + 2 + 1 + 4 + 4 + 8 + 3 * 8;      // 28 to 36, 41, schedule, colour, status
    return n;
}

void czytaj_poz(Czytnik& c, TPoz& p, int wersja) {
    rtl::Stream& s = c.strumien();
    c.t1(p.nazwa);
    c.sprawdz(p.rodzaje.odczytaj(s));
    c.sprawdz(p.klucze.odczytaj(s));
    c.f64(p.ilosc);
    c.u16(p.jednostka_miary);
    c.t1(p.fotografia);
    c.u16(p.placowka);
    c.u16(p.lokalizacja);
    c.u16(p.odpowiada);
    c.t1(p.numer_inwentarzowy);
    if (wersja >= wersja_dzialy) c.u16(p.dzial);
    c.t1(p.numer_fabryczny);
    c.t1(p.numer_kpir);
    c.f64(p.data_nabycia);
    c.t14(p.dowod_nabycia, wersja);
    c.u16(p.forma_nabycia);
    c.f64(p.data_likwidacji);
    c.t1(p.numer_likwidacji);
    c.t1(p.dowod_likwidacji);
    c.u16(p.powod_likwidacji);
    c.t14(p.opis, wersja);
    c.f64(p.cena);
    c.b(p.przed_denominacja);
    c.f64(p.wartosc);
    if (wersja >= wersja_dzialy) {
        c.i32(p.znacznik_inwentaryzacyjny);
        c.f64(p.dowolna_liczba);
        c.t4(p.dowolny_tekst);
        c.f64(p.dowolna_data);
    }
    c.b(p.srodek_trwaly);
    c.t1(p.klasyfikacja);
    c.f64(p.poczatek_amortyzacji);
    c.f64(p.koniec_amortyzacji);
    c.f64(p.wartosc_koncowa);
    c.f64(p.stawka_roczna);
    c.f64(p.podwyzszenie_stawki);
    c.u16(p.rodzaj_amortyzacji);
    c.u16(p.okres_amortyzacji);
    c.t1(p.komentarz_amortyzacji);
    c.sprawdz(p.raty.odczytaj(s));
    c.u32(p.kolor);
    c.f64(p.data_stanu);
    c.f64(p.wartosc_pozostala);
    c.f64(p.wartosc_zamortyzowana);
    c.f64(p.liczba_rat_odpisanych);
}

bool zapisz_poz(rtl::Stream& s, const TPoz& p) {
    // Only in the liquidation number does "0" already mean none; it is stored empty.
    static const std::string pusty;
    const std::string& numer_likwidacji = p.numer_likwidacji == "0" ? pusty : p.numer_likwidacji;
    return zapisz_tekst1(s, p.nazwa) && p.rodzaje.zapisz(s) && p.klucze.zapisz(s) && s.writeDouble(p.ilosc) &&
           s.writeU16(p.jednostka_miary) && zapisz_tekst1(s, p.fotografia) && s.writeU16(p.placowka) &&
           s.writeU16(p.lokalizacja) && s.writeU16(p.odpowiada) && zapisz_tekst1(s, p.numer_inwentarzowy) &&
           s.writeU16(p.dzial) && zapisz_tekst1(s, p.numer_fabryczny) && zapisz_tekst1(s, p.numer_kpir) &&
           s.writeDouble(p.data_nabycia) && zapisz_tekst4(s, p.dowod_nabycia) &&
           s.writeU16(p.forma_nabycia) && s.writeDouble(p.data_likwidacji) &&
           zapisz_tekst1(s, numer_likwidacji) && zapisz_tekst1(s, p.dowod_likwidacji) &&
           s.writeU16(p.powod_likwidacji) && zapisz_tekst4(s, p.opis) && s.writeDouble(p.cena) &&
           s.writeBool(p.przed_denominacja) && s.writeDouble(p.wartosc) &&
           s.writeI32(p.znacznik_inwentaryzacyjny) && s.writeDouble(p.dowolna_liczba) &&
           zapisz_tekst4(s, p.dowolny_tekst) && s.writeDouble(p.dowolna_data) &&
           s.writeBool(p.srodek_trwaly) && zapisz_tekst1(s, p.klasyfikacja) &&
           s.writeDouble(p.poczatek_amortyzacji) && s.writeDouble(p.koniec_amortyzacji) &&
           s.writeDouble(p.wartosc_koncowa) && s.writeDouble(p.stawka_roczna) &&
           s.writeDouble(p.podwyzszenie_stawki) && s.writeU16(p.rodzaj_amortyzacji) &&
           s.writeU16(p.okres_amortyzacji) && zapisz_tekst1(s, p.komentarz_amortyzacji) && p.raty.zapisz(s) &&
           s.writeU32(p.kolor) && s.writeDouble(p.data_stanu) && s.writeDouble(p.wartosc_pozostala) &&
           s.writeDouble(p.wartosc_zamortyzowana) && s.writeDouble(p.liczba_rat_odpisanych);
}

void czytaj_slownik(Czytnik& c, TStrItemy& d) {
    c.b(d.zablokowany);
    std::uint32_t n = 0;
    c.licznik(n, 1 + 4);
    c.sprawdz(n <= TStrItemy::maks_wpisow);
    d.wpisy.clear();
    d.wpisy.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        TStrItem w;
        c.t1(w.brzmienie);
        c.u32(w.kolor);
        d.wpisy.push_back(std::move(w));
    }
}

bool zapisz_slownik(rtl::Stream& s, const TStrItemy& d) {
    if (!s.writeBool(d.zablokowany) || !s.writeU32(static_cast<std::uint32_t>(d.wpisy.size()))) return false;
    for (const TStrItem& w : d.wpisy)
        if (!zapisz_tekst1(s, w.brzmienie) || !s.writeU32(w.kolor)) return false;
    return true;
}

bool przeskocz(rtl::Stream& s, std::uint64_t n) {
    return n <= s.left() && s.seek(s.position() + n);
}

// The window blocks that the file holds, each only when it is there whole; the first
// block cut short ends them (it and the later ones keep what memory holds).
void czytaj_bloki(rtl::Stream& s, int wersja, TRejestr& r) {
    const int ile = wersja >= wersja_inwentaryzacji ? liczba_blokow_okien : liczba_blokow_okien - 1;
    for (int b = 0; b < ile; ++b) {
        const std::uint64_t poczatek = s.position();
        bool caly = przeskocz(s, 16);
        for (int u = 0; caly && u < liczba_ukladow_bloku(b); ++u)
            caly = Celledi::przeskocz_uklad2005(s);
        if (!caly) return;
        const std::uint64_t koniec = s.position();
        std::string bajty;
        if (!s.seek(poczatek) || !s.readBytes(bajty, static_cast<std::size_t>(koniec - poczatek))) return;
        r.bloki[static_cast<std::size_t>(b)] = std::move(bajty);
    }
}

} // namespace

bool wersja_obslugiwana(std::uint8_t bajt) {
    const int v = static_cast<std::int8_t>(bajt);
    return v >= najstarsza_wersja && v <= wersja_zapisu;
}

int liczba_ukladow_bloku(int blok) {
    switch (blok) {
    case blok_glowne:
    case blok_filtr:
        return 0;
    case blok_wybor:
        return 2;
    default:
        return 1;
    }
}

void TStanyOkien::przejmij(int blok, TObslugaBloku o) {
    obsluga.at(static_cast<std::size_t>(blok)) = std::move(o);
}

void TStanyOkien::zwolnij(int blok) {
    obsluga.at(static_cast<std::size_t>(blok)) = {};
}

std::string TStanyOkien::blok(int numer) const {
    const auto i = static_cast<std::size_t>(numer);
    if (obsluga.at(i).zapisz) {
        rtl::MemoryStream m;
        obsluga[i].zapisz(m);
        return m.take();
    }
    return surowe.at(i);
}

WynikOdczytu czytaj_rejestr(rtl::Stream& s, bool import, TRejestr& r) {
    try {
        Czytnik c(s);
        std::uint8_t bajt = 0;
        if (!s.readU8(bajt)) return WynikOdczytu::uszkodzony;
        if (!wersja_obslugiwana(bajt)) return WynikOdczytu::zla_wersja;
        r.wersja = static_cast<std::int8_t>(bajt);
        const int v = r.wersja;

        std::uint32_t n = 0;
        c.licznik(n, najmniejszy_rekord(v));
        auto& pozycje = r.pozycje.elementy;
        pozycje.clear();
        pozycje.reserve(n);
        const TPoz nowa; // fields the version lacks keep a new item's values
        for (std::uint32_t i = 0; i < n; ++i) {
            pozycje.push_back(nowa);
            czytaj_poz(c, pozycje.back(), v);
        }
        for (int kod : kolejnosc_slownikow) {
            // A register without departments has an empty departments dictionary.
            if (kod == slo_dzialy && v < wersja_dzialy) {
                r.slowniki[kod] = TStrItemy{};
                continue;
            }
            czytaj_slownik(c, r.slowniki[static_cast<std::size_t>(kod)]);
        }
        if (import) return WynikOdczytu::ok;
        if (!r.opcje) return WynikOdczytu::uszkodzony;
        c.sprawdz(r.opcje->odczytaj(s, v));
        czytaj_bloki(s, v, r);
        return WynikOdczytu::ok;
    } catch (const BladFormatu&) {
        return WynikOdczytu::uszkodzony;
    } catch (const std::bad_alloc&) {
        return WynikOdczytu::uszkodzony;
    }
}

std::string zapisz_rejestr(const Aplikacja& a, const TStanyOkien* stany) {
    rtl::MemoryStream s;
    bool ok = s.writeU8(wersja_zapisu);
    const auto& pozycje = a.pozycje->elementy;
    ok = ok && s.writeU32(static_cast<std::uint32_t>(pozycje.size()));
    for (const TPoz& p : pozycje)
        ok = ok && zapisz_poz(s, p);
    for (int kod : kolejnosc_slownikow)
        ok = ok && zapisz_slownik(s, *a.slowniki[kod]);
    ok = ok && a.opcje->zapisz(s);
    if (stany) {
        // Blocks are written in order up to the first one nothing is known of: a file that
        // ends there reads back with the remaining windows as they are.
        for (int b = 0; ok && b < liczba_blokow_okien; ++b) {
            const std::string bajty = stany->blok(b);
            if (bajty.empty()) break;
            ok = s.writeBytes(bajty);
        }
    }
    if (!ok) return {};
    return s.take();
}

namespace {

bool rejestr_kompletny(const Aplikacja& a) {
    if (!a.pozycje || !a.opcje || !a.ogolne) return false;
    for (const TStrItemy* d : a.slowniki)
        if (!d) return false;
    return true;
}

// Reads the file into r and reports a failure (error 4 before error 1 for a wrong version).
bool wczytaj_rejestr(const std::string& nazwa, bool import, const Aplikacja& a, TRejestr& r) {
    WynikOdczytu wynik = WynikOdczytu::uszkodzony;
    try {
        std::string bajty;
        if (rejestr_kompletny(a) && rtl::readFile(nazwa, bajty, najwiekszy_plik_danych)) {
            rtl::MemoryStream s(std::move(bajty));
            if (!import) r.opcje = *a.opcje;
            wynik = czytaj_rejestr(s, import, r);
        }
    } catch (const std::bad_alloc&) {
        wynik = WynikOdczytu::uszkodzony;
    }
    if (wynik == WynikOdczytu::ok) return true;
    if (wynik == WynikOdczytu::zla_wersja) zglos_blad(bl_wersja);
    zglos_blad(bl_odczyt);
    return false;
}

} // namespace

bool odczytaj_plik_importu(const std::string& nazwa, const Aplikacja& a, TRejestr& r) {
    return wczytaj_rejestr(nazwa, true, a, r);
}

bool odczytaj_plik_danych(const std::string& nazwa, bool import, Aplikacja& a, TStanyOkien* stany) {
    TRejestr r;
    if (!wczytaj_rejestr(nazwa, import, a, r)) return false;
    // The whole file was read: it replaces the register in memory.
    std::swap(*a.pozycje, r.pozycje);
    for (int kod = 0; kod < liczba_slownikow; ++kod)
        std::swap(*a.slowniki[kod], r.slowniki[static_cast<std::size_t>(kod)]);
    a.zglos_zastapienie_pozycji();
    if (import) return true;
    std::swap(*a.opcje, *r.opcje);
    a.ogolne->wersja = r.wersja;
    if (stany) {
        for (int b = 0; b < liczba_blokow_okien; ++b) {
            auto& blok = r.bloki[static_cast<std::size_t>(b)];
            if (!blok) continue;
            stany->surowe[static_cast<std::size_t>(b)] = *blok;
            if (const auto& odczytaj = stany->obsluga[static_cast<std::size_t>(b)].odczytaj) {
                rtl::MemoryStream m(*blok);
                odczytaj(m);
            }
        }
    }
    a.ogolne->zmodyfikowano = false;
    return true;
}

bool zapisz_kopie_danych(const std::string& nazwa, const Aplikacja& a, const TStanyOkien* stany) {
    try {
        if (!rejestr_kompletny(a)) return false;
        const std::string bajty = zapisz_rejestr(a, stany);
        return !bajty.empty() && rtl::writeFileAtomic(nazwa, bajty);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool zapisz_plik_danych(const std::string& nazwa, bool zachowaj_zmiane, Aplikacja& a,
                        const TStanyOkien* stany) {
    if (!zapisz_kopie_danych(nazwa, a, stany)) {
        zglos_blad(bl_zapis);
        return false;
    }
    if (!zachowaj_zmiane) a.ogolne->zmodyfikowano = false;
    return true;
}
