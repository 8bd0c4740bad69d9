// The data file writer and reader on the generated 50,000-item register, against a plain
// writer that puts every field through the stream one at a time (the element writers of the
// items, schedules, lists, texts, dictionaries and options): the same bytes in memory and in
// the saved file, and a register read back (afresh or into the items of a register read
// before) that writes them again; opened again and again, it keeps the memory of one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "bench/generator.h"
#include "bench/pamiec_procesu.h"
#include "folder_testowy.h"
#include "model/pamiec_systemu.h"
#include "model/plik_danych.h"
#include "model/poz.h"
#include "model/strumien_tekstow.h"
#include "platform/rtl/pliki.h"
#include "platform/rtl/strumien.h"

namespace {

bool zapisz_raty_wzorcowo(rtl::Stream& s, const TRaty& raty) {
    bool ok = s.writeU32(static_cast<std::uint32_t>(raty.rozmiar()));
    for (std::size_t i = 0; i < raty.rozmiar(); ++i) {
        const TAmort& r = raty[i];
        ok = ok && s.writeDouble(r.data) && s.writeDouble(r.odpis_roczny) && s.writeDouble(r.rata) &&
             s.writeDouble(r.pozostalosc) && s.writeDouble(r.umorzenie) &&
             zapisz_tekst1(s, raty.komentarz(i)) && s.writeU32(raty.kolor(i));
    }
    return ok;
}

bool zapisz_poz_wzorcowo(rtl::Stream& s, const TPoz& p) {
    const std::string numer_likwidacji = p.numer_likwidacji == "0" ? std::string() : p.numer_likwidacji;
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
           s.writeU16(p.okres_amortyzacji) && zapisz_tekst1(s, p.komentarz_amortyzacji) &&
           zapisz_raty_wzorcowo(s, p.raty) && s.writeU32(p.kolor) && s.writeDouble(p.data_stanu) &&
           s.writeDouble(p.wartosc_pozostala) && s.writeDouble(p.wartosc_zamortyzowana) &&
           s.writeDouble(p.liczba_rat_odpisanych);
}

// The file order of the dictionaries: the departments seventh.
constexpr int kolejnosc[liczba_slownikow] = {
    slo_rodzaje, slo_klucze,        slo_jedn_miary,    slo_placowki,   slo_lokalizacje, slo_odpowiedzialni,
    slo_dzialy,  slo_formy_nabycia, slo_powody_likwid, slo_typy_amort, slo_okresy_amort};

std::string zapisz_wzorcowo(const TPozycje& pozycje,
                            const std::array<const TStrItemy*, liczba_slownikow>& slowniki,
                            const TOpcje& opcje) {
    rtl::MemoryStream s;
    bool ok = s.writeU8(wersja_zapisu) && s.writeU32(static_cast<std::uint32_t>(pozycje.elementy.size()));
    for (const TPoz& p : pozycje.elementy)
        ok = ok && zapisz_poz_wzorcowo(s, p);
    for (int kod : kolejnosc) {
        const TStrItemy& d = *slowniki[static_cast<std::size_t>(kod)];
        ok = ok && s.writeBool(d.zablokowany) && s.writeU32(static_cast<std::uint32_t>(d.wpisy.size()));
        for (const TStrItem& w : d.wpisy)
            ok = ok && zapisz_tekst1(s, w.brzmienie) && s.writeU32(w.kolor);
    }
    ok = ok && opcje.zapisz(s);
    EXPECT_TRUE(ok);
    return s.take();
}

TEST(PlikDanychGenerowany, WriterAndReaderGiveThePlainWritersBytes) {
    GenerowanyRejestr r(50000);
    // A few texts the plain writer handles specially: cut S1 texts, a liquidation number "0",
    // long S4 texts, comments.
    r.pozycje.elementy[0].nazwa = std::string(300, 'n');
    r.pozycje.elementy[1].numer_likwidacji = "0";
    r.pozycje.elementy[2].opis = std::string(5000, 'o');
    for (TPoz& p : r.pozycje.elementy)
        if (!p.raty.pusty()) {
            p.raty.ustaw_komentarz(0, std::string(280, 'k'));
            break;
        }
    std::array<const TStrItemy*, liczba_slownikow> slowniki{};
    for (int k = 0; k < liczba_slownikow; ++k)
        slowniki[static_cast<std::size_t>(k)] = r.slowniki[static_cast<std::size_t>(k)].get();

    const std::string wzor = zapisz_wzorcowo(r.pozycje, slowniki, r.opcje);
    const std::string bajty = zapisz_rejestr(aplikacja(), nullptr);
    ASSERT_EQ(bajty.size(), wzor.size());
    EXPECT_TRUE(bajty == wzor);

    // Read back (from the bytes and through a stream): the plain writer writes the same again.
    for (bool ze_strumienia : {false, true}) {
        TRejestr odczytany;
        odczytany.opcje = r.opcje;
        rtl::MemoryStream s(bajty);
        ASSERT_EQ(ze_strumienia ? czytaj_rejestr(s, false, odczytany)
                                : czytaj_rejestr(std::string_view(bajty), false, odczytany),
                  WynikOdczytu::ok);
        ASSERT_EQ(odczytany.pozycje.rozmiar(), 50000);
        std::array<const TStrItemy*, liczba_slownikow> odczytane{};
        for (int k = 0; k < liczba_slownikow; ++k)
            odczytane[static_cast<std::size_t>(k)] = &odczytany.slowniki[static_cast<std::size_t>(k)];
        const std::string drugi = zapisz_wzorcowo(odczytany.pozycje, odczytane, *odczytany.opcje);
        EXPECT_TRUE(drugi == wzor) << ze_strumienia;
        EXPECT_EQ(odczytany.pozycje.elementy[0].nazwa, std::string(255, 'n'));
        EXPECT_EQ(odczytany.pozycje.elementy[2].opis, std::string(5000, 'o'));
    }
}

std::string wzor_rejestru(GenerowanyRejestr& r) {
    std::array<const TStrItemy*, liczba_slownikow> slowniki{};
    for (int k = 0; k < liczba_slownikow; ++k)
        slowniki[static_cast<std::size_t>(k)] = r.slowniki[static_cast<std::size_t>(k)].get();
    return zapisz_wzorcowo(r.pozycje, slowniki, r.opcje);
}

// Saved files hold the plain writer's bytes (a text longer than the writer's piece buffer
// included); reading registers of other sizes one after another, each replacing the one read
// before it (as many items, fewer, more), gives each file's register exactly.
TEST(PlikDanychGenerowany, SavedFilesAndReadsOneAfterAnotherMatchThePlainWriter) {
    const std::string folder = nowy_folder_testowy("inw_generowany_");
    ASSERT_FALSE(folder.empty());
    const std::string plik_a = folder + "a.inw", plik_b = folder + "b.inw";
    std::string wzor_b;
    {
        GenerowanyRejestr b(20000, 7);
        b.pozycje.elementy[5].opis = std::string(3 << 20, 'x');
        wzor_b = wzor_rejestru(b);
        ASSERT_TRUE(zapisz_plik_danych(plik_b, false, aplikacja(), nullptr));
    }
    GenerowanyRejestr a(50000);
    const std::string wzor_a = wzor_rejestru(a);
    ASSERT_TRUE(zapisz_plik_danych(plik_a, false, aplikacja(), nullptr));
    std::string bajty;
    ASSERT_TRUE(rtl::readFile(plik_a, bajty, std::uint64_t{1} << 30));
    EXPECT_TRUE(bajty == wzor_a);
    ASSERT_TRUE(rtl::readFile(plik_b, bajty, std::uint64_t{1} << 30));
    EXPECT_TRUE(bajty == wzor_b);

    for (const auto& [plik, wzor] :
         {std::pair{plik_b, wzor_b}, {plik_a, wzor_a}, {plik_a, wzor_a}, {plik_b, wzor_b}}) {
        ASSERT_TRUE(odczytaj_plik_danych(plik, false, aplikacja(), nullptr)) << plik;
        EXPECT_TRUE(zapisz_rejestr(aplikacja(), nullptr) == wzor) << plik;
    }
    std::filesystem::remove_all(folder);
}

// Opening a register again and again keeps the memory of one: what the register replaced held
// goes back to the system. The allocator is first made to keep large freed blocks in its heap,
// as it does in a program that has freed a large block before (glibc then raises the size from
// which it maps memory to that block's).
TEST(PlikDanychGenerowany, OpeningARegisterAgainAndAgainKeepsTheMemoryOfOne) {
    if (!pamiec_systemu::mapuje_duze_bloki)
        GTEST_SKIP() << "the sanitizer's allocator keeps freed memory back on purpose";
    const std::string folder = nowy_folder_testowy("inw_generowany_");
    ASSERT_FALSE(folder.empty());
    const std::string plik = folder + "a.inw";
    GenerowanyRejestr r(20000);
    ASSERT_TRUE(zapisz_plik_danych(plik, false, aplikacja(), nullptr));
    const long plik_kb = static_cast<long>(rtl::fileSize(plik) / 1024);
    void* volatile duzy = std::malloc(std::size_t{30} << 20);
    std::free(duzy);
    std::vector<long> pamiec;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(odczytaj_plik_danych(plik, false, aplikacja(), nullptr));
        pamiec.push_back(pamiec_procesu_kb("VmRSS"));
    }
    EXPECT_LT(pamiec[9] - pamiec[0], plik_kb / 4) << pamiec[0] << " KiB after one open, " << pamiec[9]
                                                  << " KiB after ten, the file " << plik_kb << " KiB";
    std::filesystem::remove_all(folder);
}

// A large register's records are read piece by piece: a file
// cut short or given an impossible count or length anywhere among its items fails as a
// whole, and a changed value inside a record is read where it stands.
TEST(PlikDanychGenerowany, LargeFilesWithBadRecordsFailWhole) {
    GenerowanyRejestr r(20000, 11);
    const std::string bajty = zapisz_rejestr(aplikacja(), nullptr);
    auto czytaj = [&](const std::string& b, TRejestr& wynik) {
        wynik.opcje = r.opcje;
        return czytaj_rejestr(std::string_view(b), false, wynik);
    };
    // Where item k's record starts: the records' sizes from the plain writer.
    auto poczatek = [&](int k) {
        std::size_t p = 5;
        for (int i = 0; i < k; ++i) {
            rtl::MemoryStream s;
            zapisz_poz_wzorcowo(s, r.pozycje.elementy[static_cast<std::size_t>(i)]);
            p += s.data().size();
        }
        return p;
    };
    for (int k : {1, 9999, 19999}) {
        SCOPED_TRACE(k);
        const std::size_t p = poczatek(k);
        for (std::size_t ile : {p, p + 3, p + 40}) {
            TRejestr w;
            EXPECT_EQ(czytaj(bajty.substr(0, ile), w), WynikOdczytu::uszkodzony);
        }
        // The kinds list's count names more indexes than the file has bytes.
        const std::size_t dlugosc_nazwy = static_cast<unsigned char>(bajty[p]);
        std::string zly = bajty;
        for (std::size_t i = 0; i < 4; ++i)
            zly[p + 1 + dlugosc_nazwy + i] = static_cast<char>(0x7F);
        TRejestr w2;
        EXPECT_EQ(czytaj(zly, w2), WynikOdczytu::uszkodzony);
        // The quantity (the double after the two lists) changed: read as it stands.
        zly = bajty;
        TRejestr w3;
        ASSERT_EQ(czytaj(zly, w3), WynikOdczytu::ok);
        const TPoz& poz = r.pozycje.elementy[static_cast<std::size_t>(k)];
        const std::size_t ilosc =
            p + 1 + dlugosc_nazwy + 4 + 2 * poz.rodzaje.rozmiar() + 4 + 2 * poz.klucze.rozmiar();
        const double nowa_ilosc = 12345.5;
        std::memcpy(zly.data() + ilosc, &nowa_ilosc, sizeof nowa_ilosc);
        TRejestr w4;
        ASSERT_EQ(czytaj(zly, w4), WynikOdczytu::ok);
        EXPECT_EQ(w4.pozycje.elementy[static_cast<std::size_t>(k)].ilosc, nowa_ilosc);
        EXPECT_EQ(w4.pozycje.elementy[static_cast<std::size_t>(k)].nazwa, poz.nazwa);
    }
}

} // namespace
