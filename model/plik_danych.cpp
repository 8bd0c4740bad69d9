#include "model/plik_danych.h"

#include "model/aplikacja.h"
#include "model/bledy.h"
#include "model/ogolne.h"
#include "model/poz.h"
#include "model/strumien_tekstow.h"
#include "model/strumienie.h"
#include "model/uklad_siatki.h"
#include "platform/rtl/pliki.h"
#include "platform/rtl/watki.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The dictionaries in the order the file keeps them: the departments seventh.
constexpr std::array<int, liczba_slownikow> kolejnosc_slownikow = {
    slo_rodzaje, slo_klucze,        slo_jedn_miary,    slo_placowki,   slo_lokalizacje, slo_odpowiedzialni,
    slo_dzialy,  slo_formy_nabycia, slo_powody_likwid, slo_typy_amort, slo_okresy_amort};

constexpr int wersja_s4 = 86;             // "Dowód nabycia" and "Opis" as S4 texts
constexpr int wersja_dzialy = 88;         // department, attributes 24 to 27, departments dictionary
constexpr int wersja_inwentaryzacji = 93; // the stocktaking window's block

struct BladFormatu {};

// Checked reads from the file's bytes: any element that does not arrive whole ends the read.
// What the reader that parses (Czytnik) and the one that only steps over the same elements
// (Przegladacz) share.
class OdczytSprawdzany {
  public:
    explicit OdczytSprawdzany(std::string_view bajty) : r_(bajty) {}
    rtl::BufferReader& bufor() { return r_; }
    void sprawdz(bool ok) {
        if (!ok) throw BladFormatu{};
    }
    // A count of records of at least `najmniej` bytes each must fit into the bytes left.
    void licznik(std::uint32_t& n, std::uint64_t najmniej) {
        sprawdz(r_.u32(n));
        sprawdz(static_cast<std::uint64_t>(n) * najmniej <= r_.left());
    }

  protected:
    rtl::BufferReader r_;
};

class Czytnik : public OdczytSprawdzany {
  public:
    using OdczytSprawdzany::OdczytSprawdzany;
    void u8(std::uint8_t& v) { sprawdz(r_.u8(v)); }
    void u16(unsigned short& v) { sprawdz(r_.u16(v)); }
    void i32(std::int32_t& v) { sprawdz(r_.i32(v)); }
    void u32(std::uint32_t& v) { sprawdz(r_.u32(v)); }
    void f64(double& v) { sprawdz(r_.f64(v)); }
    void b(bool& v) { sprawdz(r_.boolean(v)); }
    void t1(std::string& t) { sprawdz(czytaj_tekst1(r_, t)); }
    void t4(std::string& t) { sprawdz(czytaj_tekst4(r_, t)); }
    // An index list: the count, then the indexes.
    void lista(TWektor<unsigned short>& w) {
        std::uint32_t n = 0;
        licznik(n, 2);
        w.elementy.resize(n);
        for (unsigned short& e : w.elementy)
            u16(e);
    }
    // A schedule: the count, then the instalments, read into the list's elements in place
    // (the elements of an item reused from an earlier register keep their memory).
    void raty(TWektor<TAmort>& w) {
        std::uint32_t n = 0;
        licznik(n, TAmort::najmniejszy_zapis);
        auto& e = w.elementy;
        if (n > e.size())
            e.resize(n, w.domyslny);
        else
            e.resize(n);
        // An instalment's five numbers and its comment's length are taken at once: these
        // reads fail together exactly when one of them would.
        for (TAmort& a : e) {
            std::string_view stale;
            sprawdz(r_.bytes(5 * 8 + 1, stale));
            rtl::BufferReader f(stale);
            std::uint8_t dlugosc = 0;
            f.f64(a.data);
            f.f64(a.odpis_roczny);
            f.f64(a.rata);
            f.f64(a.pozostalosc);
            f.f64(a.umorzenie);
            f.u8(dlugosc);
            a.komentarz.assign(do_pierwszego_zera(bajty(dlugosc)));
            u32(a.kolor);
        }
    }

  private:
    std::string_view bajty(std::size_t n) {
        std::string_view b;
        sprawdz(r_.bytes(n, b));
        return b;
    }
};

// Steps over the elements Czytnik reads without storing anything, to find where each item
// record starts so that the records can be parsed side by side. It fails exactly where
// Czytnik would: elements of a fixed size are counted and checked together against the bytes
// left before the next element whose size is read from the file (a run of reads fails
// whenever the bytes of the whole run are not there), and every count is checked as Czytnik
// checks it.
class Przegladacz : public OdczytSprawdzany {
  public:
    using OdczytSprawdzany::OdczytSprawdzany;
    void u8(std::uint8_t&) { zalegle_ += 1; }
    void u16(unsigned short&) { zalegle_ += 2; }
    void i32(std::int32_t&) { zalegle_ += 4; }
    void u32(std::uint32_t&) { zalegle_ += 4; }
    void f64(double&) { zalegle_ += 8; }
    void b(bool&) { zalegle_ += 1; }
    void t1(std::string&) {
        std::uint8_t n = 0;
        uzgodnij();
        sprawdz(r_.u8(n) && r_.skip(n));
    }
    void t4(std::string&) {
        std::int32_t n = 0;
        uzgodnij();
        sprawdz(r_.i32(n) && n >= 0 && r_.skip(static_cast<std::size_t>(n)));
    }
    // The indexes of a list fit whenever their count does.
    void lista(TWektor<unsigned short>&) {
        std::uint32_t n = 0;
        uzgodnij();
        licznik(n, 2);
        zalegle_ = std::size_t{2} * n;
    }
    // An instalment: five numbers, the comment's length, the comment and the colour.
    void raty(TWektor<TAmort>&) {
        std::uint32_t n = 0;
        uzgodnij();
        licznik(n, TAmort::najmniejszy_zapis);
        for (std::uint32_t i = 0; i < n; ++i) {
            std::string_view stale;
            sprawdz(r_.bytes(5 * 8 + 1, stale) &&
                    r_.skip(static_cast<std::uint8_t>(stale[5 * 8]) + std::size_t{4}));
        }
    }
    // Where the elements stepped over so far end.
    std::size_t koniec() {
        uzgodnij();
        return r_.position();
    }

  private:
    void uzgodnij() {
        sprawdz(r_.skip(zalegle_));
        zalegle_ = 0;
    }
    std::size_t zalegle_ = 0; // bytes of fixed-size elements not yet checked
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

// "Dowód nabycia" and "Opis": S4 from version 86, S1 before.
template <class C> void tekst14(C& c, std::string& t, int wersja) {
    wersja >= wersja_s4 ? c.t4(t) : c.t1(t);
}

// One item record, through the reader that parses it or the one that steps over it.
template <class C> void czytaj_poz(C& c, TPoz& p, int wersja) {
    c.t1(p.nazwa);
    c.lista(p.rodzaje);
    c.lista(p.klucze);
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
    tekst14(c, p.dowod_nabycia, wersja);
    c.u16(p.forma_nabycia);
    c.f64(p.data_likwidacji);
    c.t1(p.numer_likwidacji);
    c.t1(p.dowod_likwidacji);
    c.u16(p.powod_likwidacji);
    tekst14(c, p.opis, wersja);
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
    c.raty(p.raty);
    c.u32(p.kolor);
    c.f64(p.data_stanu);
    c.f64(p.wartosc_pozostala);
    c.f64(p.wartosc_zamortyzowana);
    c.f64(p.liczba_rat_odpisanych);
}

// Only in the liquidation number does "0" already mean none; it is stored empty.
std::string_view zapisywany_numer_likwidacji(const TPoz& p) {
    return p.numer_likwidacji == "0" ? std::string_view() : std::string_view(p.numer_likwidacji);
}

// The bytes of a version-103 item record, worked out before anything is written.
std::size_t rozmiar_poz(const TPoz& p) {
    std::size_t n = najmniejszy_rekord(wersja_zapisu) - 9 * 1 - 3 * 4 - 3 * 4; // without texts and lists
    for (const std::string* t :
         {&p.nazwa, &p.fotografia, &p.numer_inwentarzowy, &p.numer_fabryczny, &p.numer_kpir,
          &p.dowod_likwidacji, &p.klasyfikacja, &p.komentarz_amortyzacji})
        n += rozmiar_tekstu1(*t);
    n += rozmiar_tekstu1(zapisywany_numer_likwidacji(p));
    n += rozmiar_tekstu4(p.dowod_nabycia) + rozmiar_tekstu4(p.opis) + rozmiar_tekstu4(p.dowolny_tekst);
    n += 4 + 2 * p.rodzaje.rozmiar() + 4 + 2 * p.klucze.rozmiar() + 4;
    for (const TAmort& r : p.raty)
        n += 5 * 8 + rozmiar_tekstu1(r.komentarz) + 4;
    return n;
}

void zapisz_liste(rtl::BufferWriter& w, const TWektor<unsigned short>& l) {
    w.u32(static_cast<std::uint32_t>(l.rozmiar()));
    for (unsigned short i : l)
        w.u16(i);
}

void zapisz_poz(rtl::BufferWriter& w, const TPoz& p) {
    zapisz_tekst1(w, p.nazwa);
    zapisz_liste(w, p.rodzaje);
    zapisz_liste(w, p.klucze);
    w.f64(p.ilosc);
    w.u16(p.jednostka_miary);
    zapisz_tekst1(w, p.fotografia);
    w.u16(p.placowka);
    w.u16(p.lokalizacja);
    w.u16(p.odpowiada);
    zapisz_tekst1(w, p.numer_inwentarzowy);
    w.u16(p.dzial);
    zapisz_tekst1(w, p.numer_fabryczny);
    zapisz_tekst1(w, p.numer_kpir);
    w.f64(p.data_nabycia);
    zapisz_tekst4(w, p.dowod_nabycia);
    w.u16(p.forma_nabycia);
    w.f64(p.data_likwidacji);
    zapisz_tekst1(w, zapisywany_numer_likwidacji(p));
    zapisz_tekst1(w, p.dowod_likwidacji);
    w.u16(p.powod_likwidacji);
    zapisz_tekst4(w, p.opis);
    w.f64(p.cena);
    w.boolean(p.przed_denominacja);
    w.f64(p.wartosc);
    w.i32(p.znacznik_inwentaryzacyjny);
    w.f64(p.dowolna_liczba);
    zapisz_tekst4(w, p.dowolny_tekst);
    w.f64(p.dowolna_data);
    w.boolean(p.srodek_trwaly);
    zapisz_tekst1(w, p.klasyfikacja);
    w.f64(p.poczatek_amortyzacji);
    w.f64(p.koniec_amortyzacji);
    w.f64(p.wartosc_koncowa);
    w.f64(p.stawka_roczna);
    w.f64(p.podwyzszenie_stawki);
    w.u16(p.rodzaj_amortyzacji);
    w.u16(p.okres_amortyzacji);
    zapisz_tekst1(w, p.komentarz_amortyzacji);
    w.u32(static_cast<std::uint32_t>(p.raty.rozmiar()));
    for (const TAmort& r : p.raty) {
        w.f64(r.data);
        w.f64(r.odpis_roczny);
        w.f64(r.rata);
        w.f64(r.pozostalosc);
        w.f64(r.umorzenie);
        zapisz_tekst1(w, r.komentarz);
        w.u32(r.kolor);
    }
    w.u32(p.kolor);
    w.f64(p.data_stanu);
    w.f64(p.wartosc_pozostala);
    w.f64(p.wartosc_zamortyzowana);
    w.f64(p.liczba_rat_odpisanych);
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

std::size_t rozmiar_slownika(const TStrItemy& d) {
    std::size_t n = 1 + 4;
    for (const TStrItem& w : d.wpisy)
        n += rozmiar_tekstu1(w.brzmienie) + 4;
    return n;
}

void zapisz_slownik(rtl::BufferWriter& w, const TStrItemy& d) {
    w.boolean(d.zablokowany);
    w.u32(static_cast<std::uint32_t>(d.wpisy.size()));
    for (const TStrItem& e : d.wpisy) {
        zapisz_tekst1(w, e.brzmienie);
        w.u32(e.kolor);
    }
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

namespace {

// Gives an item reused from an earlier register a new item's values before it takes a
// record: its texts and lists keep their memory, its schedule its elements (which the record
// overwrites whole).
void wyczysc_poz(TPoz& p, const TPoz& nowa) {
    std::vector<TAmort> raty;
    raty.swap(p.raty.elementy);
    p = nowa;
    p.raty.elementy.swap(raty);
}

// How large registers are shared out among threads (ustaw_podzial_odczytu).
TPodzialOdczytu podzial_odczytu;

// The n item records that follow, into `pozycje` (fields a version lacks keep a new item's
// values). Items already there, kept from a register read earlier, are reused: reading a
// register again then hardly allocates. A large register is first stepped over once to find
// where each record starts (with every check the parse makes, so that a bad file fails there
// exactly when the parse would fail); its records are then parsed side by side, each task
// reading only its own records' bytes, into items made beforehand.
void czytaj_pozycje(Czytnik& c, std::vector<TPoz>& pozycje, std::uint32_t n, int v) {
    const TPoz nowa;
    const std::size_t zachowane = std::min<std::size_t>(pozycje.size(), n);
    pozycje.resize(zachowane);
    pozycje.reserve(n);
    auto czytaj = [&](Czytnik& z, std::size_t od, std::size_t do_) {
        for (std::size_t i = od; i < do_; ++i) {
            if (i < zachowane)
                wyczysc_poz(pozycje[i], nowa);
            else if (i == pozycje.size())
                pozycje.push_back(nowa);
            czytaj_poz(z, pozycje[i], v);
        }
    };
    const std::size_t pozycji_w_zadaniu = std::max<std::size_t>(podzial_odczytu.pozycji_w_zadaniu, 1);
    const std::size_t watki = rtl::threadsFor(n, podzial_odczytu.pozycji_na_watek);
    if (watki == 1) return czytaj(c, 0, n);

    const std::string_view bajty = c.bufor().remaining();
    std::vector<std::size_t> granice(std::size_t{n} + 1);
    Przegladacz p(bajty);
    TPoz atrapa = nowa;
    for (std::size_t i = 0; i < n; ++i) {
        czytaj_poz(p, atrapa, v);
        granice[i + 1] = p.koniec();
    }
    // Every record is there: the items they need are made, and the records parsed.
    pozycje.resize(n, nowa);
    rtl::runTasks((std::size_t{n} + pozycji_w_zadaniu - 1) / pozycji_w_zadaniu, watki,
                  [&](std::size_t zadanie) {
                      const std::size_t od = zadanie * pozycji_w_zadaniu;
                      const std::size_t do_ = std::min<std::size_t>(n, od + pozycji_w_zadaniu);
                      Czytnik wlasny(bajty.substr(granice[od], granice[do_] - granice[od]));
                      czytaj(wlasny, od, do_);
                      wlasny.sprawdz(wlasny.bufor().left() == 0);
                  });
    c.sprawdz(c.bufor().skip(granice[n]));
}

} // namespace

TPodzialOdczytu ustaw_podzial_odczytu(TPodzialOdczytu podzial) {
    return std::exchange(podzial_odczytu, podzial);
}

namespace {

// Reads the register from the file's bytes; `zuzyte` tells how many were read.
WynikOdczytu czytaj_z_bajtow(std::string_view bajty, bool import, TRejestr& r, std::size_t& zuzyte) {
    zuzyte = 0;
    try {
        Czytnik c(bajty);
        std::uint8_t bajt = 0;
        if (!c.bufor().u8(bajt)) return WynikOdczytu::uszkodzony;
        if (!wersja_obslugiwana(bajt)) return WynikOdczytu::zla_wersja;
        r.wersja = static_cast<std::int8_t>(bajt);
        const int v = r.wersja;

        std::uint32_t n = 0;
        c.licznik(n, najmniejszy_rekord(v));
        czytaj_pozycje(c, r.pozycje.elementy, n, v);
        for (int kod : kolejnosc_slownikow) {
            // A register without departments has an empty departments dictionary.
            if (kod == slo_dzialy && v < wersja_dzialy) {
                r.slowniki[kod] = TStrItemy{};
                continue;
            }
            czytaj_slownik(c, r.slowniki[static_cast<std::size_t>(kod)]);
        }
        zuzyte = c.bufor().position();
        if (import) return WynikOdczytu::ok;
        if (!r.opcje) return WynikOdczytu::uszkodzony;
        // The options and the window blocks are a few kilobytes: read through a stream.
        rtl::MemoryStream s(std::string(bajty.substr(zuzyte)));
        c.sprawdz(r.opcje->odczytaj(s, v));
        czytaj_bloki(s, v, r);
        zuzyte += static_cast<std::size_t>(s.position());
        return WynikOdczytu::ok;
    } catch (const BladFormatu&) {
        return WynikOdczytu::uszkodzony;
    } catch (const std::bad_alloc&) {
        return WynikOdczytu::uszkodzony;
    } catch (const std::length_error&) {
        return WynikOdczytu::uszkodzony;
    }
}

} // namespace

WynikOdczytu czytaj_rejestr(std::string_view bajty, bool import, TRejestr& r) {
    std::size_t zuzyte = 0;
    return czytaj_z_bajtow(bajty, import, r, zuzyte);
}

WynikOdczytu czytaj_rejestr(rtl::Stream& s, bool import, TRejestr& r) {
    const std::uint64_t poczatek = s.position();
    std::string bajty;
    try {
        if (!s.readBytes(bajty, static_cast<std::size_t>(s.left()))) return WynikOdczytu::uszkodzony;
    } catch (const std::bad_alloc&) {
        return WynikOdczytu::uszkodzony;
    }
    std::size_t zuzyte = 0;
    const WynikOdczytu w = czytaj_z_bajtow(bajty, import, r, zuzyte);
    s.seek(poczatek + zuzyte);
    return w;
}

namespace {

// Collects the file's bytes in a buffer of a few megabytes and hands it to the sink whenever
// the next piece (the header, an item, a dictionary) does not fit. There are two buffers: one
// is handed over on a thread of its own while the next is filled, so that making the bytes
// and writing them overlap; the sink takes the buffers one at a time, in order.
class Porcje {
  public:
    explicit Porcje(rtl::WriteSink& ujscie) : ujscie_(ujscie) {
        for (rtl::Bytes& b : bufory_)
            b = rtl::Bytes(std::size_t{2} << 20);
        try {
            pisarz_ = std::thread([this] { pisz(); });
        } catch (const std::system_error&) {
            // No thread: each buffer is handed over here, before the next is filled.
        }
    }
    ~Porcje() { zatrzymaj(); }
    Porcje(const Porcje&) = delete;
    Porcje& operator=(const Porcje&) = delete;

    // A piece of n bytes, written by zapisz into a BufferWriter of exactly n bytes.
    template <class F> void dopisz(std::size_t n, F&& zapisz) {
        if (n > wolne()) oproznij();
        if (n > wolne()) {
            // A piece larger than the buffer (a very long text) gets a buffer of its own.
            rtl::Bytes duzy(n);
            rtl::BufferWriter w(duzy);
            zapisz(w);
            ok_ = ok_ && w.exact();
            przekaz(duzy.view());
            czekaj_na_pisarza();
            return;
        }
        rtl::BufferWriter w(biezacy() + zajete_, n);
        zapisz(w);
        ok_ = ok_ && w.exact();
        zajete_ += n;
    }
    // A piece written by zapisz into the room left in the buffer, without sizing it first
    // (that would read the item's memory twice): a piece that does not fit is written again
    // into the next, empty buffer, one larger than a whole buffer into a buffer of its own of
    // the size that `rozmiar` gives.
    template <class F, class R> void dopisz_bez_rozmiaru(F&& zapisz, R&& rozmiar) {
        for (;;) {
            rtl::BufferWriter w(biezacy() + zajete_, wolne());
            zapisz(w);
            if (w.fits()) {
                zajete_ += w.written();
                return;
            }
            if (zajete_ == 0) break;
            oproznij();
        }
        dopisz(rozmiar(), zapisz);
    }
    void dopisz(std::string_view bajty) {
        dopisz(bajty.size(), [&](rtl::BufferWriter& w) { w.bytes(bajty); });
    }
    // Hands over what is held and waits until all is written; true when every piece fitted
    // its size and the sink took everything.
    bool zakoncz() {
        oproznij();
        zatrzymaj();
        return ok_ && ok_pisarza_;
    }

  private:
    char* biezacy() { return bufory_[wypelniany_].data(); }
    std::size_t wolne() const { return bufory_[wypelniany_].size() - zajete_; }
    // The filled buffer goes to the writer once it has written the other one, which is filled
    // next.
    void oproznij() {
        if (zajete_ == 0) return;
        przekaz(std::string_view(biezacy(), zajete_));
        wypelniany_ ^= 1;
        zajete_ = 0;
    }
    void przekaz(std::string_view bajty) {
        std::unique_lock<std::mutex> lock(m_);
        zmiana_.wait(lock, [this] { return !praca_; });
        if (!pisarz_.joinable()) {
            lock.unlock();
            ok_pisarza_ = ok_pisarza_ && ujscie_.write(bajty);
            return;
        }
        do_zapisu_ = bajty;
        praca_ = true;
        ++przekazane_;
        zmiana_.notify_all();
    }
    void czekaj_na_pisarza() {
        std::unique_lock<std::mutex> lock(m_);
        zmiana_.wait(lock, [this] { return zapisane_ == przekazane_; });
    }
    void pisz() {
        std::unique_lock<std::mutex> lock(m_);
        for (;;) {
            zmiana_.wait(lock, [this] { return praca_ || koniec_; });
            if (!praca_) return;
            const std::string_view bajty = do_zapisu_;
            lock.unlock();
            bool ok = false;
            try {
                ok = ok_pisarza_ && ujscie_.write(bajty);
            } catch (...) {
            }
            lock.lock();
            ok_pisarza_ = ok;
            praca_ = false;
            ++zapisane_;
            zmiana_.notify_all();
        }
    }
    void zatrzymaj() {
        if (!pisarz_.joinable()) return;
        {
            std::unique_lock<std::mutex> lock(m_);
            zmiana_.wait(lock, [this] { return !praca_; });
            koniec_ = true;
            zmiana_.notify_all();
        }
        pisarz_.join();
    }

    rtl::Bytes bufory_[2];
    int wypelniany_ = 0;
    std::size_t zajete_ = 0;
    rtl::WriteSink& ujscie_;
    bool ok_ = true;
    std::thread pisarz_;
    std::mutex m_;
    std::condition_variable zmiana_;
    std::string_view do_zapisu_;
    bool praca_ = false;  // do_zapisu_ waits for the writer
    bool koniec_ = false; // nothing more comes
    bool ok_pisarza_ = true;
    std::size_t przekazane_ = 0, zapisane_ = 0;
};

// What the file holds after the dictionaries, made before anything is written: a failure
// there writes nothing.
struct Koncowka {
    rtl::MemoryStream opcje;
    std::vector<std::string> bloki;
};

bool przygotuj_koncowke(const Aplikacja& a, const TStanyOkien* stany, Koncowka& k) {
    if (!a.opcje->zapisz(k.opcje)) return false;
    if (stany) {
        // Blocks are written in order up to the first one nothing is known of: a file that
        // ends there reads back with the remaining windows as they are.
        for (int b = 0; b < liczba_blokow_okien; ++b) {
            std::string bajty = stany->blok(b);
            if (bajty.empty()) break;
            k.bloki.push_back(std::move(bajty));
        }
    }
    return true;
}

// The whole file, in order, into the sink; false when a piece did not fit its size or the
// sink refused it.
bool zapisz_do(const Aplikacja& a, const Koncowka& k, rtl::WriteSink& ujscie) {
    const auto& pozycje = a.pozycje->elementy;
    Porcje p(ujscie);
    p.dopisz(1 + 4, [&](rtl::BufferWriter& w) {
        w.u8(wersja_zapisu);
        w.u32(static_cast<std::uint32_t>(pozycje.size()));
    });
    for (const TPoz& poz : pozycje)
        p.dopisz_bez_rozmiaru([&](rtl::BufferWriter& w) { zapisz_poz(w, poz); },
                              [&] { return rozmiar_poz(poz); });
    for (int kod : kolejnosc_slownikow) {
        const TStrItemy& d = *a.slowniki[kod];
        p.dopisz(rozmiar_slownika(d), [&](rtl::BufferWriter& w) { zapisz_slownik(w, d); });
    }
    p.dopisz(k.opcje.data());
    for (const std::string& b : k.bloki)
        p.dopisz(b);
    return p.zakoncz();
}

} // namespace

std::string zapisz_rejestr(const Aplikacja& a, const TStanyOkien* stany) {
    Koncowka k;
    if (!przygotuj_koncowke(a, stany, k)) return {};
    // The file's size is worked out first, so that its bytes go into one string of that size.
    std::size_t rozmiar = 1 + 4 + k.opcje.data().size();
    for (const TPoz& p : a.pozycje->elementy)
        rozmiar += rozmiar_poz(p);
    for (int kod : kolejnosc_slownikow)
        rozmiar += rozmiar_slownika(*a.slowniki[kod]);
    for (const std::string& b : k.bloki)
        rozmiar += b.size();
    struct DoNapisu : rtl::WriteSink {
        bool write(std::string_view bajty) override {
            if (bajty.size() > napis.size() - zapisane) return false;
            std::memcpy(napis.data() + zapisane, bajty.data(), bajty.size());
            zapisane += bajty.size();
            return true;
        }
        std::string napis;
        std::size_t zapisane = 0;
    } ujscie;
    ujscie.napis.resize(rozmiar);
    if (!zapisz_do(a, k, ujscie) || ujscie.zapisane != rozmiar) return {};
    return std::move(ujscie.napis);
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
        rtl::Bytes bajty;
        if (rejestr_kompletny(a) &&
            rtl::readWholeFile(nazwa, bajty, najwiekszy_plik_danych) == rtl::ReadResult::ok) {
            if (!import) r.opcje = *a.opcje;
            wynik = czytaj_rejestr(bajty.view(), import, r);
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
    // The items of the register that the last read replaced are read into again (a program
    // without its item collection fails the read below).
    if (a.pozycje) r.pozycje.elementy = a.pozycje->wez_zapas();
    if (!wczytaj_rejestr(nazwa, import, a, r)) {
        if (a.pozycje) a.pozycje->odloz_zapas(std::move(r.pozycje.elementy));
        return false;
    }
    // The whole file was read: it replaces the register in memory, whose items are kept
    // for the next read.
    std::swap(*a.pozycje, r.pozycje);
    a.pozycje->odloz_zapas(std::move(r.pozycje.elementy));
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
        Koncowka k;
        return przygotuj_koncowke(a, stany, k) &&
               rtl::writeFileAtomic(nazwa, [&](rtl::WriteSink& ujscie) { return zapisz_do(a, k, ujscie); });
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
