#include "model/plik_danych.h"

#include "model/aplikacja.h"
#include "model/bledy.h"
#include "model/ogolne.h"
#include "model/pamiec_systemu.h"
#include "model/poz.h"
#include "model/strumien_tekstow.h"
#include "model/strumienie.h"
#include "model/uklad_siatki.h"
#include "platform/rtl/pliki.h"

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <memory>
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

// How many bytes the reader takes from the file at a time (ustaw_kawalek_odczytu).
std::size_t kawalek_odczytu = domyslny_kawalek_odczytu;

// The file's bytes taken piece by piece: one buffer holds the bytes not taken yet (and, from
// a mark on, those taken since), so the whole file is never held at once and its first bytes
// are judged before the rest is read. Every read checks that its bytes are there; any
// element that does not arrive whole ends the read.
class Czytnik {
  public:
    explicit Czytnik(rtl::Stream& zrodlo) : zrodlo_(zrodlo), w_zrodle_(zrodlo.left()) {}
    Czytnik(const Czytnik&) = delete;
    Czytnik& operator=(const Czytnik&) = delete;

    void sprawdz(bool ok) {
        if (!ok) throw BladFormatu{};
    }
    // The bytes not taken yet, and how many were taken.
    std::uint64_t left() const { return w_buforze() + w_zrodle_; }
    std::uint64_t position() const {
        return poczatek_bufora_ + static_cast<std::uint64_t>(p_ - bufor_.get());
    }
    // A count of records of at least `najmniej` bytes each must fit into the bytes left.
    void licznik(std::uint32_t& n, std::uint64_t najmniej) {
        u32(n);
        sprawdz(static_cast<std::uint64_t>(n) * najmniej <= left());
    }
    // Fixed-size fields: their bytes are taken, then decoded where they lie.
    void u8(std::uint8_t& v) { pola(sizeof v).u8(v); }
    void u16(unsigned short& v) { pola(sizeof v).u16(v); }
    void u32(std::uint32_t& v) { pola(sizeof v).u32(v); }
    void i32(std::int32_t& v) { pola(sizeof v).i32(v); }
    void f64(double& v) { pola(sizeof v).f64(v); }
    void b(bool& v) { pola(1).boolean(v); }
    std::string_view t1() {
        std::uint8_t n = 0;
        u8(n);
        return do_pierwszego_zera(bajty(n));
    }
    std::string_view t4() {
        std::int32_t n = 0;
        i32(n);
        sprawdz(n >= 0);
        return do_pierwszego_zera(bajty(static_cast<std::size_t>(n)));
    }
    void t1(std::string& t) { t.assign(t1()); }
    // n bytes, valid until the next read.
    std::string_view bajty(std::size_t n) { return std::string_view(wez(n), n); }
    // n bytes of fixed-size fields, to be decoded before the next read.
    rtl::BufferReader pola(std::size_t n) { return rtl::BufferReader(bajty(n)); }
    // At least n bytes not taken yet, where they lie (valid until the next read), for a record
    // whose length its first bytes tell; pomin then takes the record's bytes.
    const char* podejrzyj(std::size_t n) {
        if (n > w_buforze()) dociagnij(n);
        return p_;
    }
    void pomin(std::size_t n) { p_ += n; }
    // From here on the bytes taken stay in the buffer, so that a reader may go back to them
    // (the few kilobytes after the dictionaries).
    void zaznacz() { znacznik_ = position(); }
    // Goes back to a position taken since the mark, or forward over bytes not taken yet.
    bool idz_do(std::uint64_t pozycja) {
        if (pozycja < znacznik_ || pozycja > position() + left()) return false;
        if (pozycja > position()) {
            const std::uint64_t n = pozycja - position();
            if (n > w_buforze()) dociagnij(static_cast<std::size_t>(n));
        }
        p_ = bufor_.get() + (pozycja - poczatek_bufora_);
        return true;
    }

  private:
    std::size_t w_buforze() const { return static_cast<std::size_t>(koniec_ - p_); }
    const char* wez(std::size_t n) {
        if (n > w_buforze()) dociagnij(n);
        const char* w = p_;
        p_ += n;
        return w;
    }
    // Makes at least n bytes not taken yet lie in the buffer: the bytes before the mark (or
    // all taken ones) give way, and the next piece of the source follows the rest.
    void dociagnij(std::size_t n) {
        sprawdz(n <= left());
        char* const dane = bufor_.get();
        const std::size_t od = static_cast<std::size_t>(
            std::min(position(), std::max(znacznik_, poczatek_bufora_)) - poczatek_bufora_);
        const std::size_t zostaje = static_cast<std::size_t>(koniec_ - dane) - od;
        const std::size_t przesuniecie = static_cast<std::size_t>(p_ - dane) - od;
        const std::size_t dociagane = static_cast<std::size_t>(
            std::min<std::uint64_t>(w_zrodle_, std::max(n - w_buforze(), kawalek_odczytu)));
        if (zostaje + dociagane > rozmiar_bufora_) {
            // Room for the next piece as well, so that reading on moves bytes but allocates
            // nothing. Bytes kept since the mark at least double the buffer, so that however
            // many the window blocks hold, each byte is copied a few times at most; never
            // more room than the source can still fill.
            const std::size_t rozmiar = static_cast<std::size_t>(
                std::min<std::uint64_t>(std::max(zostaje + dociagane, 2 * zostaje) + kawalek_odczytu,
                                        std::uint64_t{zostaje} + w_zrodle_));
            std::unique_ptr<char[]> wiekszy(new char[rozmiar]);
            if (zostaje > 0) std::memcpy(wiekszy.get(), dane + od, zostaje);
            bufor_ = std::move(wiekszy);
            rozmiar_bufora_ = rozmiar;
        } else if (od > 0 && zostaje > 0) {
            std::memmove(dane, dane + od, zostaje);
        }
        poczatek_bufora_ += od;
        p_ = bufor_.get() + przesuniecie;
        koniec_ = bufor_.get() + zostaje;
        for (std::size_t przyszlo = 0; przyszlo < dociagane;) {
            const std::size_t k = zrodlo_.read(bufor_.get() + zostaje + przyszlo, dociagane - przyszlo);
            przyszlo += k;
            koniec_ += k;
            w_zrodle_ -= k;
            // A source that ends before its size (a file cut short meanwhile) has nothing more.
            if (k == 0) {
                w_zrodle_ = 0;
                break;
            }
        }
        sprawdz(n <= w_buforze());
    }

    rtl::Stream& zrodlo_;
    std::uint64_t w_zrodle_;        // bytes the source still holds
    std::unique_ptr<char[]> bufor_; // bytes from the source, from poczatek_bufora_ on
    std::size_t rozmiar_bufora_ = 0;
    std::uint64_t poczatek_bufora_ = 0; // where the buffer's first byte lies in the file
    const char* p_ = nullptr;           // the next byte to take
    const char* koniec_ = nullptr;      // the end of the bytes in the buffer
    std::uint64_t znacznik_ = std::numeric_limits<std::uint64_t>::max(); // kept from here on
};

// The bytes after the mark as a stream, for the readers of the options and the window blocks.
class StrumienCzytnika : public rtl::Stream {
  public:
    explicit StrumienCzytnika(Czytnik& c) : c_(c) {}
    std::size_t read(void* buf, std::size_t n) override {
        n = static_cast<std::size_t>(std::min<std::uint64_t>(n, c_.left()));
        if (n > 0) std::memcpy(buf, c_.bajty(n).data(), n);
        return n;
    }
    std::size_t write(const void*, std::size_t) override { return 0; }
    std::uint64_t position() const override { return c_.position(); }
    std::uint64_t size() const override { return c_.position() + c_.left(); }
    bool seek(std::uint64_t pos) override { return c_.idz_do(pos); }

  private:
    Czytnik& c_;
};

// Bytes in memory as a stream that reads them where they lie.
class WidokBajtow : public rtl::Stream {
  public:
    explicit WidokBajtow(std::string_view b) : b_(b) {}
    std::size_t read(void* buf, std::size_t n) override {
        n = std::min(n, b_.size() - pos_);
        if (n > 0) std::memcpy(buf, b_.data() + pos_, n);
        pos_ += n;
        return n;
    }
    std::size_t write(const void*, std::size_t) override { return 0; }
    std::uint64_t position() const override { return pos_; }
    std::uint64_t size() const override { return b_.size(); }
    bool seek(std::uint64_t pos) override {
        if (pos > b_.size()) return false;
        pos_ = static_cast<std::size_t>(pos);
        return true;
    }

  private:
    std::string_view b_;
    std::size_t pos_ = 0;
};

// The item record as the file holds it, in file order, as version `wersja` has it (the
// attribute numbers in the comments): `v` is given each S1 and S4 text (the liquidation number
// apart: a writer stores "0" empty), each index list and the schedule, and each run of
// fixed-size fields between them (`stale`: each field as many bytes as its type, little-endian).
// A field that the version lacks is not given. The reader, the writer and both sizes of a
// record walk this one description.
template <class Poz, class V> void pola_rekordu(Poz& p, int wersja, V&& v) {
    const bool z_dzialami = wersja >= wersja_dzialy;
    // "Dowód nabycia" and "Opis": S4 from version 86, S1 before.
    const auto tekst14 = [&](auto& t) { wersja >= wersja_s4 ? v.tekst4(t) : v.tekst1(t); };
    v.tekst1(p.nazwa);                               // 0
    v.lista(p.rodzaje);                              // 1
    v.lista(p.klucze);                               // 2
    v.stale(p.ilosc, p.jednostka_miary);             // 3, 4
    v.tekst1(p.fotografia);                          // 5
    v.stale(p.placowka, p.lokalizacja, p.odpowiada); // 6 to 8
    v.tekst1(p.numer_inwentarzowy);                  // 9
    if (z_dzialami) v.stale(p.dzial);                // 10
    v.tekst1(p.numer_fabryczny);                     // 11
    v.tekst1(p.numer_kpir);                          // 12
    v.stale(p.data_nabycia);                         // 13
    tekst14(p.dowod_nabycia);                        // 14
    v.stale(p.forma_nabycia, p.data_likwidacji);     // 15, 16
    v.numer_likwidacji(p.numer_likwidacji);          // 17
    v.tekst1(p.dowod_likwidacji);                    // 18
    v.stale(p.powod_likwidacji);                     // 19
    tekst14(p.opis);                                 // 20
    if (z_dzialami) {
        // 21 to 25, 26, then 27 and 28
        v.stale(p.cena, p.przed_denominacja, p.wartosc, p.znacznik_inwentaryzacyjny, p.dowolna_liczba);
        v.tekst4(p.dowolny_tekst);
        v.stale(p.dowolna_data, p.srodek_trwaly);
    } else {
        v.stale(p.cena, p.przed_denominacja, p.wartosc, p.srodek_trwaly); // 21 to 23, 28
    }
    v.tekst1(p.klasyfikacja); // 29
    // 30 to 36
    v.stale(p.poczatek_amortyzacji, p.koniec_amortyzacji, p.wartosc_koncowa, p.stawka_roczna,
            p.podwyzszenie_stawki, p.rodzaj_amortyzacji, p.okres_amortyzacji);
    v.tekst1(p.komentarz_amortyzacji); // 41
    v.raty(p.raty);                    // 40, the instalments' count, and the instalments
    // The row colour, the day the status changed, 37 to 39
    v.stale(p.kolor, p.data_stanu, p.wartosc_pozostala, p.wartosc_zamortyzowana, p.liczba_rat_odpisanych);
}

// The bytes of a run of fixed-size fields.
template <class... T> constexpr std::size_t bajty_stalych = (sizeof(T) + ...);
static_assert(sizeof(bool) == 1 && sizeof(double) == 8 && sizeof(unsigned short) == 2);

// The bytes of a list's or a schedule's count, and of one index of a list.
constexpr std::size_t bajty_licznika = 4, bajty_indeksu = 2;

// The fewest bytes one item record of a version takes: every text empty, every list empty.
struct NajmniejszyRekord {
    std::uint64_t n = 0;
    void tekst1(const TTekst&) { n += 1; }
    void numer_likwidacji(const TTekst&) { n += 1; }
    void tekst4(const TTekst&) { n += 4; }
    void lista(const TIndeksy&) { n += bajty_licznika; }
    void raty(const TRaty&) { n += bajty_licznika; }
    template <class... T> void stale(const T&...) { n += bajty_stalych<T...>; }
};

std::uint64_t najmniejszy_rekord(int wersja) {
    const TPoz wzor; // only its shape is walked
    NajmniejszyRekord r;
    pola_rekordu(wzor, wersja, r);
    return r.n;
}

// An index list: the count, then the indexes.
void czytaj_liste(Czytnik& c, TIndeksy& w) {
    std::uint32_t n = 0;
    c.licznik(n, bajty_indeksu);
    w.elementy.resize(n);
    // Taken in pieces, so that a long list does not make the read's buffer as long.
    constexpr std::size_t kawalek = std::size_t{1} << 15;
    for (std::size_t od = 0; od < n; od += kawalek) {
        const std::size_t ile = std::min<std::size_t>(kawalek, n - od);
        const char* p = c.bajty(bajty_indeksu * ile).data();
        for (std::size_t i = 0; i < ile; ++i)
            w.elementy[od + i] = rtl::littleEndian<std::uint16_t>(p + bajty_indeksu * i);
    }
}

// The most instalments one block of a read holds (24 MiB): a large register takes a few.
constexpr std::size_t najwiecej_rat_w_bloku = std::size_t{1} << 19;

// A schedule: the count, then the instalments, placed in the read's block of instalments (a
// new block when this one is full, of the size that the bytes left can still need).
void czytaj_raty(Czytnik& c, TRaty& raty, std::shared_ptr<TBlokRat>& blok) {
    std::uint32_t n = 0;
    c.licznik(n, TAmort::najmniejszy_zapis);
    if (!raty.rezerwuj_w_bloku(n, blok)) {
        const std::uint64_t mozliwe = c.left() / TAmort::najmniejszy_zapis; // n at least
        blok = std::make_shared<TBlokRat>(static_cast<std::size_t>(
            std::max<std::uint64_t>(n, std::min<std::uint64_t>(mozliwe, najwiecej_rat_w_bloku))));
        raty.rezerwuj_w_bloku(n, blok);
    }
    raty.dodaj_kolejne(
        n, [&c](TAmort & a, std::uint32_t & kolor) __attribute__((always_inline)) {
            // The five numbers, the comment's length, the comment and the colour, decoded where
            // they lie.
            const char* p = c.podejrzyj(TAmort::najmniejszy_zapis);
            const std::size_t dlugosc = static_cast<unsigned char>(p[5 * 8]);
            const std::size_t zapis = TAmort::najmniejszy_zapis + dlugosc;
            if (dlugosc > 0) p = c.podejrzyj(zapis);
            const auto f64 = [p](int i) {
                return std::bit_cast<double>(rtl::littleEndian<std::uint64_t>(p + 8 * i));
            };
            a.data = f64(0);
            a.odpis_roczny = f64(1);
            a.rata = f64(2);
            a.pozostalosc = f64(3);
            a.umorzenie = f64(4);
            kolor = rtl::littleEndian<std::uint32_t>(p + 5 * 8 + 1 + dlugosc);
            c.pomin(zapis); // the bytes stay where they are until the next read
            return dlugosc > 0 ? do_pierwszego_zera(std::string_view(p + 5 * 8 + 1, dlugosc))
                               : std::string_view();
        });
}

// Reads one item record (fields a version lacks keep the values they have). A run of
// fixed-size fields is taken at once and decoded where it lies.
struct CzytaniePoz {
    Czytnik& c;
    std::shared_ptr<TBlokRat>& blok;
    TMagazynTekstow& m;

    void tekst1(TTekst& t) { m.ustaw(t, c.t1()); }
    void numer_likwidacji(TTekst& t) { tekst1(t); }
    void tekst4(TTekst& t) { m.ustaw(t, c.t4()); }
    void lista(TIndeksy& l) { czytaj_liste(c, l); }
    void raty(TRaty& r) { czytaj_raty(c, r, blok); }
    template <class... T> void stale(T&... pola) {
        rtl::BufferReader r = c.pola(bajty_stalych<T...>);
        (pole(r, pola), ...);
    }
    static void pole(rtl::BufferReader& r, double& v) { r.f64(v); }
    static void pole(rtl::BufferReader& r, unsigned short& v) { r.u16(v); }
    static void pole(rtl::BufferReader& r, bool& v) { r.boolean(v); }
    static void pole(rtl::BufferReader& r, std::int32_t& v) { r.i32(v); }
    static void pole(rtl::BufferReader& r, std::uint32_t& v) { r.u32(v); }
};

void czytaj_poz(Czytnik& c, TPoz& p, int wersja, std::shared_ptr<TBlokRat>& blok, TMagazynTekstow& m) {
    pola_rekordu(p, wersja, CzytaniePoz{c, blok, m});
}

// Only in the liquidation number does "0" already mean none; it is stored empty.
std::string_view zapisywany_numer_likwidacji(const TTekst& t) {
    return t == "0" ? std::string_view() : t.widok();
}

// The bytes of a version-103 item record, worked out before anything is written.
struct RozmiarPoz {
    std::size_t n = 0;
    void tekst1(const TTekst& t) { n += rozmiar_tekstu1(t); }
    void numer_likwidacji(const TTekst& t) { n += rozmiar_tekstu1(zapisywany_numer_likwidacji(t)); }
    void tekst4(const TTekst& t) { n += rozmiar_tekstu4(t); }
    void lista(const TIndeksy& l) { n += bajty_licznika + bajty_indeksu * l.rozmiar(); }
    void raty(const TRaty& r) {
        n += bajty_licznika;
        for (std::size_t i = 0; i < r.rozmiar(); ++i)
            n += TAmort::najmniejszy_zapis + czesc_tekstu1(r.komentarz(i)).size();
    }
    template <class... T> void stale(const T&...) { n += bajty_stalych<T...>; }
};

std::size_t rozmiar_poz(const TPoz& p) {
    RozmiarPoz r;
    pola_rekordu(p, wersja_zapisu, r);
    return r.n;
}

// Writes a version-103 item record.
struct ZapisPoz {
    rtl::BufferWriter& w;
    void tekst1(const TTekst& t) { zapisz_tekst1(w, t); }
    void numer_likwidacji(const TTekst& t) { zapisz_tekst1(w, zapisywany_numer_likwidacji(t)); }
    void tekst4(const TTekst& t) { zapisz_tekst4(w, t); }
    void lista(const TIndeksy& l) {
        w.u32(static_cast<std::uint32_t>(l.rozmiar()));
        for (unsigned short i : l)
            w.u16(i);
    }
    void raty(const TRaty& r) {
        w.u32(static_cast<std::uint32_t>(r.rozmiar()));
        for (std::size_t i = 0; i < r.rozmiar(); ++i) {
            const TAmort& a = r[i];
            stale(a.data, a.odpis_roczny, a.rata, a.pozostalosc, a.umorzenie);
            zapisz_tekst1(w, r.komentarz(i));
            w.u32(r.kolor(i));
        }
    }
    template <class... T> void stale(const T&... pola) { (pole(pola), ...); }
    void pole(double v) { w.f64(v); }
    void pole(unsigned short v) { w.u16(v); }
    void pole(bool v) { w.boolean(v); }
    void pole(std::int32_t v) { w.i32(v); }
    void pole(std::uint32_t v) { w.u32(v); }
};

void zapisz_poz(rtl::BufferWriter& w, const TPoz& p) {
    pola_rekordu(p, wersja_zapisu, ZapisPoz{w});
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

// The n item records that follow, each into a new item (fields a version lacks keep a new
// item's values). The count was checked against the bytes left, so the items are made at once.
void czytaj_pozycje(Czytnik& c, std::vector<TPoz>& pozycje, std::uint32_t n, int v) {
    const TPoz nowa;
    pozycje.clear();
    pozycje.reserve(n);
    std::shared_ptr<TBlokRat> blok;
    TMagazynTekstow teksty(c.left());
    for (std::uint32_t i = 0; i < n; ++i) {
        teksty.ustaw_zostalo(c.left());
        czytaj_poz(c, pozycje.emplace_back(nowa), v, blok, teksty);
    }
}

// Reads the register from the source, piece by piece from its position on; `zuzyte` tells
// how many bytes were read (0 on a failure). The version byte and the item count are judged against the
// source's size before anything more is read.
WynikOdczytu czytaj_ze_zrodla(rtl::Stream& zrodlo, bool import, TRejestr& r, std::uint64_t& zuzyte) {
    zuzyte = 0;
    try {
        Czytnik c(zrodlo);
        std::uint8_t bajt = 0;
        c.u8(bajt);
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
        if (import) {
            zuzyte = c.position();
            return WynikOdczytu::ok;
        }
        if (!r.opcje) return WynikOdczytu::uszkodzony;
        // The options and the window blocks are a few kilobytes, read through a stream that
        // may go back within them.
        c.zaznacz();
        StrumienCzytnika s(c);
        c.sprawdz(r.opcje->odczytaj(s, v));
        czytaj_bloki(s, v, r);
        zuzyte = c.position();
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

std::size_t ustaw_kawalek_odczytu(std::size_t bajty) {
    return std::exchange(kawalek_odczytu, std::max<std::size_t>(bajty, 1));
}

WynikOdczytu czytaj_rejestr(std::string_view bajty, bool import, TRejestr& r) {
    WidokBajtow w(bajty);
    std::uint64_t zuzyte = 0;
    return czytaj_ze_zrodla(w, import, r, zuzyte);
}

WynikOdczytu czytaj_rejestr(rtl::Stream& s, bool import, TRejestr& r) {
    const std::uint64_t poczatek = s.position();
    std::uint64_t zuzyte = 0;
    const WynikOdczytu w = czytaj_ze_zrodla(s, import, r, zuzyte);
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

// The bytes the whole file takes, worked out without writing it.
std::size_t rozmiar_pliku(const Aplikacja& a, const Koncowka& k) {
    std::size_t rozmiar = 1 + 4 + k.opcje.data().size();
    for (const TPoz& p : a.pozycje->elementy)
        rozmiar += rozmiar_poz(p);
    for (int kod : kolejnosc_slownikow)
        rozmiar += rozmiar_slownika(*a.slowniki[kod]);
    for (const std::string& b : k.bloki)
        rozmiar += b.size();
    return rozmiar;
}

} // namespace

std::string zapisz_rejestr(const Aplikacja& a, const TStanyOkien* stany) {
    Koncowka k;
    if (!przygotuj_koncowke(a, stany, k)) return {};
    // The file's size is worked out first, so that its bytes go into one string of that size.
    const std::size_t rozmiar = rozmiar_pliku(a, k);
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
        std::unique_ptr<rtl::FileReader> plik;
        if (rejestr_kompletny(a) &&
            rtl::openFileReader(nazwa, najwiekszy_plik_danych, plik) == rtl::ReadResult::ok) {
            if (!import) r.opcje = *a.opcje;
            wynik = czytaj_rejestr(*plik, import, r);
        }
    } catch (const std::bad_alloc&) {
        wynik = WynikOdczytu::uszkodzony;
    }
    if (wynik == WynikOdczytu::ok) return true;
    if (wynik == WynikOdczytu::zla_wersja) zglos_blad(bl_wersja);
    zglos_blad(bl_odczyt);
    return false;
}

// The register read replaces the one in memory, whose items go into r.
void zastap_rejestr(TRejestr& r, bool import, Aplikacja& a, TStanyOkien* stany) {
    std::swap(*a.pozycje, r.pozycje);
    for (int kod = 0; kod < liczba_slownikow; ++kod)
        std::swap(*a.slowniki[kod], r.slowniki[static_cast<std::size_t>(kod)]);
    a.zglos_zastapienie_pozycji();
    if (import) return;
    std::swap(*a.opcje, *r.opcje);
    a.ogolne->wersja = r.wersja;
    if (stany) {
        for (int b = 0; b < liczba_blokow_okien; ++b) {
            auto& blok = r.bloki[static_cast<std::size_t>(b)];
            if (!blok) continue;
            // The block's bytes move over (a crafted block may be as large as the file).
            std::string& surowy = stany->surowe[static_cast<std::size_t>(b)];
            surowy = std::move(*blok);
            if (const auto& odczytaj = stany->obsluga[static_cast<std::size_t>(b)].odczytaj) {
                rtl::MemoryStream m(surowy);
                odczytaj(m);
            }
        }
    }
    a.ogolne->zmodyfikowano = false;
}

} // namespace

bool odczytaj_plik_importu(const std::string& nazwa, const Aplikacja& a, TRejestr& r) {
    return wczytaj_rejestr(nazwa, true, a, r);
}

bool odczytaj_plik_danych(const std::string& nazwa, bool import, Aplikacja& a, TStanyOkien* stany) {
    {
        TRejestr r;
        if (!wczytaj_rejestr(nazwa, import, a, r)) return false;
        // The whole file was read: it replaces the register in memory, which is freed with r.
        zastap_rejestr(r, import, a, stany);
    }
    // The items of the register replaced lay in one large allocation, which the allocator
    // would keep (pamiec_systemu).
    pamiec_systemu::oddaj_wolna();
    return true;
}

ZapisKopii zapisz_kopie_danych(const std::string& nazwa, const Aplikacja& a, const TStanyOkien* stany) {
    ZapisKopii z{ZapisKopii::Stan::inny_powod, 0};
    try {
        if (!rejestr_kompletny(a)) return z;
        Koncowka k;
        if (!przygotuj_koncowke(a, stany, k)) return z;
        const rtl::WriteResult w = rtl::writeFileAtomicResult(
            nazwa, [&](rtl::WriteSink& ujscie) { return zapisz_do(a, k, ujscie); });
        z.stan = w == rtl::WriteResult::written  ? ZapisKopii::Stan::zapisana
                 : w == rtl::WriteResult::noRoom ? ZapisKopii::Stan::brak_miejsca
                                                 : ZapisKopii::Stan::inny_powod;
        // Worked out only where the write failed: a save that went through needs no figure.
        if (z.stan != ZapisKopii::Stan::zapisana) z.rozmiar = rozmiar_pliku(a, k);
    } catch (const std::bad_alloc&) {
    }
    return z;
}

bool zapisz_plik_danych(const std::string& nazwa, bool zachowaj_zmiane, Aplikacja& a,
                        const TStanyOkien* stany) {
    if (zapisz_kopie_danych(nazwa, a, stany).stan != ZapisKopii::Stan::zapisana) {
        zglos_blad(bl_zapis);
        return false;
    }
    if (!zachowaj_zmiane) a.ogolne->zmodyfikowano = false;
    return true;
}
