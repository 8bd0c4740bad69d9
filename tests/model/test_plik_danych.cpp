// The register data file: version gate, what each version carries, byte-exact round trips,
// hostile and truncated files, window blocks and the outcome of saves.
#include "budowa_plikow.h"
#include "otoczenie_plikow.h"

#include "model/strumienie.h"
#include "model/uklad_siatki.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <memory>
#include <random>

namespace {

// "" when equal, else where the bytes first differ (keeps failure output short).
std::string roznica(const std::string& a, const std::string& b) {
    if (a == b) return "";
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return "sizes " + std::to_string(a.size()) + "/" + std::to_string(b.size()) + ", first difference at " +
           std::to_string(i);
}

class PlikDanych : public OtoczeniePlikow {
  protected:
    // A small register with every kind of field set to something other than its default.
    budowa::Rejestr przyklad() {
        budowa::Rejestr r;
        TPoz a;
        a.nazwa = pl("Komputer biurowy");
        a.rodzaje.dodaj(0);
        a.rodzaje.dodaj(1);
        a.klucze.dodaj(0);
        a.ilosc = 2;
        a.jednostka_miary = 0;
        a.fotografia = "pc.jpg";
        a.placowka = 0;
        a.lokalizacja = 1;
        a.odpowiada = 0;
        a.numer_inwentarzowy = "12";
        a.dzial = 1;
        a.numer_fabryczny = "SN-1";
        a.numer_kpir = "K7";
        a.data_nabycia = d(2020, 5, 1);
        a.dowod_nabycia = "FV 1/2020";
        a.forma_nabycia = 2;
        a.opis = pl("Opis z ogonkami: żółć");
        a.cena = 3000.5;
        a.wartosc = 6001;
        a.znacznik_inwentaryzacyjny = 1;
        a.dowolna_liczba = 3.25;
        a.dowolny_tekst = "wolny";
        a.dowolna_data = d(2021, 1, 1);
        a.srodek_trwaly = true;
        a.klasyfikacja = "491";
        a.poczatek_amortyzacji = d(2020, 6, 30);
        a.koniec_amortyzacji = d(2020, 7, 31);
        a.wartosc_koncowa = 1;
        a.stawka_roczna = 30;
        a.podwyzszenie_stawki = 2;
        a.rodzaj_amortyzacji = 1;
        a.okres_amortyzacji = 2;
        a.komentarz_amortyzacji = "plan";
        a.raty.dodaj(TAmort(d(2020, 6, 30), 1800, 150, 5851, 150), 0x96FA96, "pierwsza");
        a.raty.dodaj(TAmort(d(2020, 7, 31), 1800, 150, 5701, 300), 0x9696FA, "");
        a.kolor = 0x123456;
        a.data_stanu = d(2020, 8, 1);
        a.wartosc_pozostala = 5701;
        a.wartosc_zamortyzowana = 300;
        a.liczba_rat_odpisanych = 2;
        TPoz b;
        b.nazwa = "Biurko";
        b.numer_inwentarzowy = "13";
        b.data_likwidacji = d(2024, 2, 29);
        b.numer_likwidacji = "5";
        b.dowod_likwidacji = "P/1";
        b.powod_likwidacji = 1;
        TPoz c; // every default
        c.nazwa = "";
        r.pozycje = {a, b, c};
        for (int k = 0; k < liczba_slownikow; ++k)
            wypelnij_domyslnymi(r.slowniki[k], k);
        for (int k : {0, 1, 3, 4, 5, 8}) {
            r.slowniki[k].dodaj(pl("Wpis ą ") + std::to_string(k), 0xC0C0C0);
            r.slowniki[k].dodaj("drugi", 0x00FF00);
        }
        // Options that differ from the ones in memory in every setting a version may carry.
        for (auto& tabela : r.opcje.kolumny)
            for (auto& k : tabela) {
                k.nazwa = "P " + k.nazwa;
                k.pozycja = static_cast<std::uint8_t>(k.pozycja + 1);
                k.kolor ^= 0x010101;
            }
        r.opcje.skaner = 1;
        r.opcje.zarezerwowane[3] = 7;
        r.opcje.paleta[9] = 0x123456;
        r.opcje.podkatalog_foto = "zdjecia";
        r.bloki = budowa::bloki_okien(1);
        return r;
    }

    bool czytaj_plik(const std::string& bajty, bool import = false) {
        zapisz(plik("r.inw"), bajty);
        return odczytaj_plik_danych(plik("r.inw"), import, aplikacja(), &stany);
    }
    std::string zapisany() {
        EXPECT_TRUE(zapisz_plik_danych(plik("w.inw"), false, aplikacja(), &stany));
        return czytaj(plik("w.inw"));
    }
    // Something in memory that a read would replace, to see that a refused read keeps it.
    void cos_w_pamieci() {
        pozycje.dodaj(-1);
        pozycje[0].nazwa = "w pamieci";
        slownik(slo_dzialy).dodaj("dzial w pamieci", 0xC0C0C0);
        opcje.kolumny[0][0].nazwa = "Nazwa w pamieci";
        stany.surowe = {};
        for (int b = 0; b < liczba_blokow_okien; ++b)
            stany.surowe[b] = budowa::blok_okna(b, 100);
        ogolne.wersja = 90;
        ogolne.zmodyfikowano = true;
    }
};

TEST_F(PlikDanych, VersionGateRefusesBytesOutside60To103WithErrors4Then1) {
    cos_w_pamieci();
    const Migawka przed = migawka();
    const std::string cialo = przyklad().plik(103).substr(1);
    for (int bajt : {59, 104, 127, 128, 200, 255, 0}) {
        bledy.numery.clear();
        EXPECT_FALSE(czytaj_plik(std::string(1, static_cast<char>(bajt)) + cialo)) << bajt;
        EXPECT_EQ(bledy.numery, (std::vector<int>{bl_wersja, bl_odczyt})) << bajt;
        EXPECT_EQ(migawka(), przed) << bajt;
    }
}

// Each version is read by its own rules and written back as a complete version-103 file:
// what the version lacks takes a new item's values, keeps the options and the stocktaking
// block in memory, and leaves the departments dictionary empty.
TEST_F(PlikDanych, EveryVersionReadsWhatItCarriesAndIsWrittenAs103) {
    for (int v : {60, 85, 86, 87, 88, 92, 93, 103}) {
        SCOPED_TRACE(v);
        cos_w_pamieci();
        const TOpcje w_pamieci = opcje;
        const std::string blok_inwentaryzacji = stany.surowe[blok_inwentaryzacja];
        budowa::Rejestr r = przyklad();
        if (v < 93) r.bloki.pop_back();
        bledy.numery.clear();
        ASSERT_TRUE(czytaj_plik(r.plik(v)));
        EXPECT_TRUE(bledy.numery.empty());
        EXPECT_EQ(ogolne.wersja, v);
        EXPECT_FALSE(ogolne.zmodyfikowano);

        budowa::Rejestr oczekiwany = r;
        const TPoz nowa;
        if (v < 88) {
            for (TPoz& p : oczekiwany.pozycje) {
                p.dzial = nowa.dzial;
                p.znacznik_inwentaryzacyjny = 0;
                p.dowolna_liczba = 0;
                p.dowolny_tekst.clear();
                p.dowolna_data = 0;
            }
            oczekiwany.slowniki[slo_dzialy] = TStrItemy{};
        }
        for (int t = 0; t < liczba_tabel_opcji; ++t)
            for (std::size_t id = 0; id < oczekiwany.opcje.kolumny[t].size(); ++id) {
                const bool tabela_42 = t != tab_amortyzacja && t < tabela_slownika;
                if ((v < 88 && tabela_42 && budowa::od_88(static_cast<int>(id))) || (v < 93 && t == 9))
                    oczekiwany.opcje.kolumny[t][id] = w_pamieci.kolumny[t][id];
                if (v >= 88 && v <= 92 && tabela_42 && id == 24)
                    oczekiwany.opcje.kolumny[t][id].nazwa = "Znacznik inwentaryzacji";
            }
        if (v < 93) oczekiwany.bloki.push_back(blok_inwentaryzacji);
        EXPECT_EQ(roznica(zapisany(), oczekiwany.plik(103)), "");
    }
}

// A read after another register's: what an older version lacks takes a new item's values,
// not those of the register read before, and a file with more or fewer items, instalments or
// texts than the one before reads as it would afresh.
TEST_F(PlikDanych, ReadingAfterAnotherRegisterGivesWhatAFreshReadGives) {
    budowa::Rejestr maly = przyklad();
    maly.pozycje.pop_back();
    maly.pozycje[0].raty.usun(1);
    maly.pozycje[0].nazwa = "K";
    budowa::Rejestr duzy = przyklad();
    duzy.pozycje.push_back(duzy.pozycje[0]);
    duzy.pozycje.back().raty.dodaj(TAmort(d(2020, 8, 31), 1, 2, 3, 4), 5, std::string(200, 'k'));
    duzy.pozycje.back().opis = std::string(3000, 'o');
    for (int runda = 0; runda < 2; ++runda)
        for (const std::string& bajty : {przyklad().plik(60), przyklad().plik(103), maly.plik(88),
                                         duzy.plik(103), maly.plik(103), duzy.plik(86)}) {
            // What the file gives read afresh, into a collection without kept items, from
            // the same options in memory.
            const TOpcje w_pamieci = opcje;
            TPozycje swieze;
            aplikacja().pozycje = &swieze;
            ASSERT_TRUE(czytaj_plik(bajty));
            const std::string oczekiwane = zapisany();
            aplikacja().pozycje = &pozycje;
            opcje = w_pamieci;
            ASSERT_TRUE(czytaj_plik(bajty));
            EXPECT_EQ(roznica(zapisany(), oczekiwane), "");
            // A refused read in between changes nothing; the next read still gives its file.
            EXPECT_FALSE(czytaj_plik(bajty.substr(0, bajty.size() / 2)));
            EXPECT_EQ(roznica(zapisany(), oczekiwane), "");
        }
}

// Everything a read gives, in one string: the items with their planning scratch, the
// dictionaries, the options and the window blocks.
std::string obraz_rejestru(const TRejestr& r) {
    rtl::MemoryStream m;
    m.writeI32(r.wersja);
    for (const TPoz& p : r.pozycje.elementy) {
        budowa::poz(m, p, 103);
        m.writeDouble(p.odpis_roboczy);
        m.writeDouble(p.rata_robocza);
    }
    for (const TStrItemy& s : r.slowniki)
        budowa::slownik(m, s);
    if (r.opcje) budowa::zapisz_opcje(m, *r.opcje, 103);
    for (const auto& b : r.bloki) {
        m.writeBool(b.has_value());
        if (b) budowa::s4(m, *b);
    }
    return m.take();
}

// Damaged copies of a mid-size register of every version, read in pieces of a few bytes
// (every kind of element then crosses from one piece to the next somewhere) into a register
// that held other items, give exactly what the read in one piece gives into a fresh one: the
// same outcome and, when the file reads, the same register.
TEST_F(PlikDanych, ReadsInSmallPiecesOfDamagedFilesMatchTheReadInOnePiece) {
    struct Kawalek {
        std::size_t dawny = ustaw_kawalek_odczytu(domyslny_kawalek_odczytu);
        ~Kawalek() { ustaw_kawalek_odczytu(dawny); }
    } przywroc;

    budowa::Rejestr r = przyklad();
    const std::vector<TPoz> wzory = r.pozycje;
    r.pozycje.clear();
    for (int i = 0; i < 240; ++i) {
        TPoz p = wzory[static_cast<std::size_t>(i % 3)];
        p.nazwa = p.nazwa + std::to_string(i);
        p.opis = std::string(static_cast<std::size_t>(i % 40), 'o');
        for (int k = 0; k < i % 4; ++k)
            p.klucze.dodaj(static_cast<unsigned short>(k));
        const std::size_t rat = static_cast<std::size_t>(i % 6);
        if (p.raty.rozmiar() > rat) p.raty.ustaw_rozmiar(rat);
        while (p.raty.rozmiar() < rat)
            p.raty.dodaj(TAmort(d(2021, 1, 31), 1, 2, 3, 4), 5, std::string(i % 9, 'k'));
        r.pozycje.push_back(p);
    }
    // The items held before: every field other than a new item's, the scratch fields
    // included, and longer schedules and lists than most of the records.
    TPoz stara = wzory[0];
    stara.odpis_roboczy = 11;
    stara.rata_robocza = 12;
    stara.dzial = 3;
    stara.znacznik_inwentaryzacyjny = 9;
    stara.dowolna_liczba = 8;
    stara.dowolny_tekst = "stary";
    stara.dowolna_data = 7;
    stara.rodzaje.wypelnij(9, 2);
    while (stara.raty.rozmiar() < 9)
        stara.raty.dodaj(TAmort(d(2019, 1, 31), 9, 9, 9, 9), 9, "stara");

    std::mt19937 los(2024);
    auto losowa = [&](std::size_t do_) {
        return std::uniform_int_distribution<std::size_t>(0, do_ - 1)(los);
    };
    for (int v : {60, 86, 88, 103}) {
        SCOPED_TRACE(v);
        if (v < 93 && r.bloki.size() == liczba_blokow_okien) r.bloki.pop_back();
        const std::string dobry = r.plik(v);
        // Where the item records end: most damage goes there.
        std::size_t koniec_pozycji = 5;
        for (const TPoz& p : r.pozycje) {
            rtl::MemoryStream m;
            budowa::poz(m, p, v);
            koniec_pozycji += m.data().size();
        }
        for (int proba = 0; proba < 200; ++proba) {
            std::string bajty = dobry;
            const std::size_t gdzie = losowa(losowa(10) == 0 ? bajty.size() - 4 : koniec_pozycji - 4);
            switch (proba == 0 ? -1 : proba % 4) {
            case 0:
                for (std::size_t k = 0, ile = 1 + losowa(3); k < ile; ++k)
                    bajty[losowa(koniec_pozycji)] ^= static_cast<char>(1 + losowa(255));
                break;
            case 1:
                bajty.resize(losowa(bajty.size()));
                break;
            case 2: {
                const std::uint32_t wartosci[] = {
                    0, 1, 2, 3, 255, 256, 0x7FFFFFFF, 0xFFFFFFFF, static_cast<std::uint32_t>(los())};
                const std::uint32_t w = wartosci[losowa(std::size(wartosci))];
                for (int i = 0; i < 4; ++i)
                    bajty[gdzie + static_cast<std::size_t>(i)] = static_cast<char>(w >> (8 * i));
                break;
            }
            case 3: // the item count, a little off
                bajty[1] = static_cast<char>(240 + static_cast<int>(losowa(5)) - 2);
                break;
            default: // the file as it is
                break;
            }
            SCOPED_TRACE(proba);
            TRejestr jeden;
            jeden.opcje = opcje;
            ustaw_kawalek_odczytu(domyslny_kawalek_odczytu);
            const WynikOdczytu oczekiwany = czytaj_rejestr(std::string_view(bajty), false, jeden);
            if (proba == 0) {
                ASSERT_EQ(oczekiwany, WynikOdczytu::ok);
            }

            TRejestr wiele;
            wiele.opcje = opcje;
            wiele.pozycje.elementy.assign(150, stara);
            ustaw_kawalek_odczytu(1 + losowa(64));
            ASSERT_EQ(czytaj_rejestr(std::string_view(bajty), false, wiele), oczekiwany);
            if (oczekiwany == WynikOdczytu::ok) {
                ASSERT_EQ(roznica(obraz_rejestru(wiele), obraz_rejestru(jeden)), "");
            }
        }
    }
}

TEST_F(PlikDanych, Version103FileIsWrittenBackByteForByte) {
    const std::string plik103 = przyklad().plik(103);
    ASSERT_TRUE(czytaj_plik(plik103));
    EXPECT_EQ(roznica(zapisany(), plik103), "");
    // The same register saved twice gives the same bytes.
    ASSERT_TRUE(czytaj_plik(zapisany()));
    EXPECT_EQ(roznica(zapisany(), plik103), "");
}

TEST_F(PlikDanych, SavedRegisterReadsBackIntoAnotherRun) {
    ASSERT_TRUE(czytaj_plik(przyklad().plik(103)));
    const std::string bajty = zapisany();
    cos_w_pamieci();
    ASSERT_TRUE(czytaj_plik(bajty));
    ASSERT_EQ(pozycje.rozmiar(), 3);
    EXPECT_EQ(pozycje[0].opis, pl("Opis z ogonkami: żółć"));
    EXPECT_EQ(pozycje[0].raty.rozmiar(), 2u);
    EXPECT_EQ(pozycje[0].raty.komentarz(0), "pierwsza");
    EXPECT_EQ(pozycje[1].numer_likwidacji, "5");
    EXPECT_EQ(slownik(slo_dzialy).wpisy.size(), 2u);
    EXPECT_EQ(opcje.podkatalog_foto, "zdjecia");
    EXPECT_EQ(opcje.zarezerwowane[3], 7);
    EXPECT_EQ(stany.surowe[blok_karta], budowa::blok_okna(blok_karta, 1));
}

TEST_F(PlikDanych, EmptyRegisterWritesCountZero) {
    pozycje.elementy.clear();
    const std::string bajty = zapisany();
    ASSERT_GE(bajty.size(), 5u);
    EXPECT_EQ(bajty.substr(0, 5), std::string("\x67\0\0\0\0", 5));
    pozycje.dodaj(-1);
    ASSERT_TRUE(czytaj_plik(bajty));
    EXPECT_EQ(pozycje.rozmiar(), 0);
}

TEST_F(PlikDanych, LongTextsAreCutOnlyWhereTheyHaveOneByteLengths) {
    pozycje.dodaj(-1);
    pozycje[0].nazwa = std::string(300, 'n');
    pozycje[0].opis = std::string(300, 'o');
    pozycje[0].dowolny_tekst = std::string(70000, 't');
    ASSERT_TRUE(czytaj_plik(zapisany()));
    EXPECT_EQ(pozycje[0].nazwa, std::string(255, 'n'));
    EXPECT_EQ(pozycje[0].opis, std::string(300, 'o'));
    EXPECT_EQ(pozycje[0].dowolny_tekst.size(), 70000u);
}

TEST_F(PlikDanych, TextZeroSurvivesExceptAsLiquidationNumber) {
    pozycje.dodaj(-1);
    TPoz& p = pozycje[0];
    p.nazwa = p.numer_inwentarzowy = p.dowod_likwidacji = p.klasyfikacja = "0";
    p.numer_likwidacji = "0";
    p.raty.dodaj(TAmort(d(2025, 1, 31), 0, 0, 0, 0), 0, "0");
    slownik(slo_rodzaje).dodaj("0", 0xC0C0C0);
    opcje.kolumny[0][5].nazwa = "0";
    ASSERT_TRUE(czytaj_plik(zapisany()));
    const TPoz& q = pozycje[0];
    EXPECT_EQ(q.nazwa, "0");
    EXPECT_EQ(q.numer_inwentarzowy, "0");
    EXPECT_EQ(q.dowod_likwidacji, "0");
    EXPECT_EQ(q.klasyfikacja, "0");
    EXPECT_EQ(q.numer_likwidacji, "");
    EXPECT_EQ(q.raty.komentarz(0), "0");
    EXPECT_EQ(slownik(slo_rodzaje).wpisy.back().brzmienie, "0");
    EXPECT_EQ(opcje.kolumny[0][5].nazwa, "0");
}

TEST_F(PlikDanych, TextsEndAtTheirFirstZeroByte) {
    budowa::Rejestr r = przyklad();
    r.pozycje[0].nazwa = std::string("ab\0cd", 5);
    r.pozycje[0].opis = std::string("xy\0z", 4);
    ASSERT_TRUE(czytaj_plik(r.plik(103)));
    EXPECT_EQ(pozycje[0].nazwa, "ab");
    EXPECT_EQ(pozycje[0].opis, "xy");
}

// Schedules whose instalments change colour or gain a comment part-way (a comment that is
// only zero bytes is none) read with each instalment's own colour and comment, in version 85
// and 103 files, and write back byte for byte.
TEST_F(PlikDanych, InstalmentsKeepTheirOwnColoursAndCommentsWhereverTheyChange) {
    struct Rata {
        std::uint32_t kolor;
        std::string komentarz, odczytany;
    };
    const std::string zera("\0\0", 2);
    const std::vector<std::vector<Rata>> harmonogramy = {
        {{1, "", ""}, {1, "", ""}, {2, "", ""}, {1, "", ""}},
        {{1, "", ""}, {1, "x", "x"}, {1, "", ""}},
        {{1, "", ""}, {1, zera, ""}, {1, "", ""}},
        {{1, "", ""}, {1, "", ""}, {1, "ostatnia", "ostatnia"}},
        {{2, "", ""}},
        {{3, "pierwsza", "pierwsza"}, {4, "", ""}, {4, "", ""}},
    };
    for (int v : {85, 103}) {
        SCOPED_TRACE(v);
        budowa::Rejestr r = przyklad();
        const TPoz wzor = r.pozycje[0];
        r.pozycje.clear();
        for (const auto& h : harmonogramy) {
            TPoz p = wzor;
            p.raty.wyczysc();
            for (std::size_t i = 0; i < h.size(); ++i)
                p.raty.dodaj(TAmort(d(2021, 1, 31) + double(i), 1, 2, 3, 4), h[i].kolor, h[i].komentarz);
            r.pozycje.push_back(p);
        }
        ASSERT_TRUE(czytaj_plik(r.plik(v)));
        ASSERT_EQ(std::size_t(pozycje.rozmiar()), harmonogramy.size());
        for (std::size_t k = 0; k < harmonogramy.size(); ++k) {
            const TRaty& raty = pozycje[int(k)].raty;
            ASSERT_EQ(raty.rozmiar(), harmonogramy[k].size()) << k;
            for (std::size_t i = 0; i < raty.rozmiar(); ++i) {
                EXPECT_EQ(raty[i].data, d(2021, 1, 31) + double(i)) << k << " " << i;
                EXPECT_EQ(raty.kolor(i), harmonogramy[k][i].kolor) << k << " " << i;
                EXPECT_EQ(raty.komentarz(i), harmonogramy[k][i].odczytany) << k << " " << i;
            }
        }
        if (v == 103) {
            // The comment of zero bytes is read as none, so the file written back has it empty.
            r.pozycje[2].raty.ustaw_komentarz(1, "");
            EXPECT_EQ(roznica(zapisany(), r.plik(103)), "");
        }
    }
}

// Lists of kinds and keys of every length around the pieces the reader decodes them in
// read back whole, and the next item's texts after them as they were.
TEST_F(PlikDanych, LongListsOfKindsAndKeysReadWholeAtEveryPieceBoundary) {
    for (const std::size_t n : {0, 1, 32767, 32768, 32769, 65536, 65537, 100000}) {
        SCOPED_TRACE(n);
        budowa::Rejestr r = przyklad();
        TPoz& a = r.pozycje[0];
        a.rodzaje.elementy.clear();
        a.klucze.elementy.clear();
        for (std::size_t i = 0; i < n; ++i)
            a.rodzaje.dodaj(static_cast<unsigned short>(i * 7919u));
        for (std::size_t i = 0; i < n / 2; ++i)
            a.klucze.dodaj(static_cast<unsigned short>(i * 31u + 5));
        r.pozycje[1].nazwa = "nazwa po długich listach";
        ASSERT_TRUE(czytaj_plik(r.plik(103)));
        ASSERT_EQ(pozycje.rozmiar(), 3);
        EXPECT_TRUE(pozycje[0].rodzaje.elementy == a.rodzaje.elementy);
        EXPECT_TRUE(pozycje[0].klucze.elementy == a.klucze.elementy);
        EXPECT_EQ(pozycje[1].nazwa, "nazwa po długich listach");
    }
}

// A file may end anywhere among the window blocks: the blocks there whole are taken, the
// rest keep what memory holds. Extra bytes after the last block are ignored.
TEST_F(PlikDanych, WindowBlocksMayBeMissingOrFollowedByExtraBytes) {
    budowa::Rejestr r = przyklad();
    r.bloki.clear();
    const std::string bez_blokow = r.plik(103);
    const std::string z_blokami = przyklad().plik(103);
    for (std::size_t koniec = bez_blokow.size(); koniec <= z_blokami.size(); ++koniec) {
        cos_w_pamieci();
        ASSERT_TRUE(czytaj_plik(z_blokami.substr(0, koniec))) << koniec;
        ASSERT_EQ(pozycje.rozmiar(), 3);
        std::size_t pozycja = bez_blokow.size();
        for (int b = 0; b < liczba_blokow_okien; ++b) {
            const std::string blok = budowa::blok_okna(b, 1);
            pozycja += blok.size();
            EXPECT_EQ(stany.surowe[b], pozycja <= koniec ? blok : budowa::blok_okna(b, 100))
                << koniec << " " << b;
        }
    }
    ASSERT_TRUE(czytaj_plik(z_blokami + "nadmiar"));
    EXPECT_EQ(roznica(zapisany(), z_blokami), "");
}

// A window block may claim as many column widths as the file has bytes for. A block of 64 MB
// reads whole, in a small multiple of the time a plain copy of the same bytes into fresh
// memory takes: the bytes kept for the options and the blocks are not copied again for every
// piece that follows them.
TEST_F(PlikDanych, AHugeWindowBlockReadsInTimeLinearInItsSize) {
    budowa::Rejestr r = przyklad();
    // The item grid's bounds and a layout of two columns and three rows, then 16 Mi column
    // widths in place of the two.
    std::string blok = std::string(16, '\x01') + budowa::uklad(103, 2, 3);
    const std::size_t kolumny = blok.size() - 3 * 4 - 4 - 2 * 4 - 4;
    const std::uint32_t ile = std::uint32_t{1} << 24;
    std::memcpy(blok.data() + kolumny, &ile, 4); // little-endian, as the file keeps it
    blok.replace(kolumny + 4, 2 * 4, std::string(std::size_t{4} * ile, '\x10'));
    r.bloki[blok_pozycje] = blok;
    const std::string bajty = r.plik(103);
    r = {};

    using zegar = std::chrono::steady_clock;
    const auto czas = [](auto&& f) {
        const auto t = zegar::now();
        f();
        return zegar::now() - t;
    };
    zegar::duration kopia = zegar::duration::max(), odczyt = zegar::duration::max();
    for (int proba = 0; proba < 3; ++proba) {
        kopia = std::min(kopia, czas([&] {
                             std::unique_ptr<char[]> b(new char[bajty.size()]);
                             std::memcpy(b.get(), bajty.data(), bajty.size());
                             volatile char ostatni = b[bajty.size() - 1];
                             (void)ostatni;
                         }));
        TRejestr w;
        w.opcje = TOpcje{};
        odczyt =
            std::min(odczyt, czas([&] { ASSERT_EQ(czytaj_rejestr(bajty, false, w), WynikOdczytu::ok); }));
        ASSERT_TRUE(w.bloki[blok_pozycje] && w.bloki[blok_karta]);
        EXPECT_TRUE(*w.bloki[blok_pozycje] == blok);
        EXPECT_EQ(*w.bloki[blok_karta], budowa::blok_okna(blok_karta, 1));
    }
    // Copied again for every piece, the block took over fifty copies' time; now it takes two.
    EXPECT_LT(odczyt, 10 * kopia) << std::chrono::duration<double, std::milli>(odczyt).count()
                                  << " ms against "
                                  << std::chrono::duration<double, std::milli>(kopia).count() << " ms";
}

TEST_F(PlikDanych, WindowThatTakesOverItsBlockReadsAndWritesIt) {
    std::string odczytany;
    TGranice granice{1, 2, 3, 4};
    stany.przejmij(blok_filtr, {[&](rtl::Stream& s) { zapisz_granice(s, granice); },
                                [&](rtl::Stream& s) {
                                    std::string b;
                                    s.readBytes(b, static_cast<std::size_t>(s.left()));
                                    odczytany = b;
                                }});
    ASSERT_TRUE(czytaj_plik(przyklad().plik(103)));
    EXPECT_EQ(odczytany, budowa::blok_okna(blok_filtr, 1));
    granice = {5, 6, 7, 8};
    const std::string bajty = zapisany();
    rtl::MemoryStream m;
    zapisz_granice(m, granice);
    EXPECT_NE(bajty.find(m.data() + budowa::blok_okna(blok_karta, 1)), std::string::npos);
    // Without any block known the file ends after the options and still reads.
    stany = TStanyOkien{};
    budowa::Rejestr r = przyklad();
    r.bloki.clear();
    const std::string bez = zapisany();
    EXPECT_EQ(roznica(bez, r.plik(103)), "");
    EXPECT_TRUE(czytaj_plik(bez));
}

// Every truncation point of a register before the end of its options, and files with
// absurd counts or lengths, give error 1 and leave memory exactly as it was.
TEST_F(PlikDanych, TruncatedFileGivesError1AndChangesNothing) {
    budowa::Rejestr r = przyklad();
    r.bloki.clear();
    const std::string calosc = r.plik(103);
    // Every cut point, straight from memory.
    for (std::size_t dl = 0; dl < calosc.size(); ++dl) {
        rtl::MemoryStream s(calosc.substr(0, dl));
        TRejestr wynik;
        wynik.opcje = opcje;
        ASSERT_EQ(czytaj_rejestr(s, false, wynik), WynikOdczytu::uszkodzony) << dl;
    }
    // Through the file: error 1 and nothing in memory changes, in full and import mode.
    cos_w_pamieci();
    const Migawka przed = migawka();
    for (std::size_t dl = 0; dl < calosc.size(); dl += 1 + calosc.size() / 40) {
        for (bool import : {false, true}) {
            if (import && dl > 200) continue; // past the dictionaries an import is whole
            bledy.numery.clear();
            ASSERT_FALSE(czytaj_plik(calosc.substr(0, dl), import)) << dl;
            ASSERT_EQ(bledy.numery, std::vector<int>{bl_odczyt}) << dl;
            ASSERT_EQ(migawka(), przed) << dl;
        }
    }
}

TEST_F(PlikDanych, HostileCountsAndLengthsGiveError1) {
    cos_w_pamieci();
    const Migawka przed = migawka();
    auto z_pozycja = [&](auto zmien) {
        budowa::Rejestr r = przyklad();
        zmien(r);
        return r.plik(103);
    };
    auto podmien = [](std::string bajty, std::size_t gdzie, std::uint32_t wartosc) {
        for (int i = 0; i < 4; ++i)
            bajty[gdzie + i] = static_cast<char>(wartosc >> (8 * i));
        return bajty;
    };
    const std::string dobry = przyklad().plik(103);
    // Offsets in the first item: count at 1, name length at 5, the kinds list count after it.
    const std::size_t nazwa = 5;
    const std::size_t rodzaje = nazwa + 1 + static_cast<unsigned char>(dobry[nazwa]);
    budowa::Rejestr pelny_slownik = przyklad();
    for (int i = 0; i < 32000; ++i)
        pelny_slownik.slowniki[slo_klucze].wpisy.emplace_back("k");
    struct Przypadek {
        const char* co;
        std::string bajty;
    } przypadki[] = {
        {"item count 0xFFFFFFFF", podmien(dobry, 1, 0xFFFFFFFFu)},
        {"item count 4", podmien(dobry, 1, 4)},
        {"kinds list count huge", podmien(dobry, rodzaje, 0x7FFFFFFFu)},
        {"negative S4 length", z_pozycja([](budowa::Rejestr& r) { r.pozycje[0].dowod_nabycia = "x"; })},
        {"schedule count huge",
         z_pozycja([](budowa::Rejestr& r) { r.pozycje[0].komentarz_amortyzacji = "\xAA"; })},
        {"dictionary of 32000 entries", pelny_slownik.plik(103)},
    };
    // Break the S4 length and the schedule count of the prepared items.
    {
        const std::string wzor = std::string("\x01\0\0\0x", 5);
        auto& b = przypadki[3].bajty;
        const auto gdzie = b.find(wzor);
        ASSERT_NE(gdzie, std::string::npos);
        b = podmien(b, gdzie, 0xFFFFFFF0u);
        auto& c = przypadki[4].bajty;
        const auto k = c.find("\x01\xAA");
        ASSERT_NE(k, std::string::npos);
        c = podmien(c, k + 2, 0x10000000u);
    }
    for (const auto& p : przypadki) {
        bledy.numery.clear();
        EXPECT_FALSE(czytaj_plik(p.bajty)) << p.co;
        EXPECT_EQ(bledy.numery, std::vector<int>{bl_odczyt}) << p.co;
        EXPECT_EQ(migawka(), przed) << p.co;
    }
    // 31 999 entries is the most a dictionary holds, and it reads.
    pelny_slownik.slowniki[slo_klucze].wpisy.resize(31999);
    EXPECT_TRUE(czytaj_plik(pelny_slownik.plik(103)));
    EXPECT_EQ(slownik(slo_klucze).wpisy.size(), 31999u);
}

TEST_F(PlikDanych, MissingFileGivesError1AndChangesNothing) {
    cos_w_pamieci();
    const Migawka przed = migawka();
    EXPECT_FALSE(odczytaj_plik_danych(plik("brak.inw"), false, aplikacja(), &stany));
    EXPECT_EQ(bledy.numery, std::vector<int>{bl_odczyt});
    EXPECT_EQ(migawka(), przed);
}

// Without the program's item collection (its window already gone) a read or a save is
// refused with its error, like any other failure, and touches nothing.
TEST_F(PlikDanych, ReadAndSaveWithoutTheItemCollectionAreRefused) {
    const std::string plik103 = przyklad().plik(103);
    aplikacja().pozycje = nullptr;
    const bool odczytano = czytaj_plik(plik103);
    const std::vector<int> bledy_odczytu = bledy.numery;
    bledy.numery.clear();
    const bool zapisano = zapisz_plik_danych(plik("w.inw"), false, aplikacja(), &stany);
    aplikacja().pozycje = &pozycje;
    EXPECT_FALSE(odczytano);
    EXPECT_EQ(bledy_odczytu, std::vector<int>{bl_odczyt});
    EXPECT_FALSE(zapisano);
    EXPECT_EQ(bledy.numery, std::vector<int>{bl_zapis});
    EXPECT_FALSE(std::filesystem::exists(plik("w.inw")));
    // The collection back in place, the same file reads.
    EXPECT_TRUE(czytaj_plik(plik103));
    EXPECT_EQ(pozycje.rozmiar(), 3);
}

// A pipe, a device, a folder and a file above the format's bound are refused at once with
// error 1, and memory stays as it was.
TEST_F(PlikDanych, SpecialAndHugeFilesGiveError1AtOnce) {
    cos_w_pamieci();
    const Migawka przed = migawka();
    ASSERT_EQ(mkfifo(plik("potok.inw").c_str(), 0600), 0);
    zapisz(plik("wielki.inw"), przyklad().plik(103));
    ASSERT_EQ(truncate(plik("wielki.inw").c_str(), static_cast<off_t>(najwiekszy_plik_danych) + 1), 0);
    alarm(20);
    for (const std::string& p : {plik("potok.inw"), std::string("/dev/zero"), folder, plik("wielki.inw")}) {
        bledy.numery.clear();
        EXPECT_FALSE(odczytaj_plik_danych(p, false, aplikacja(), &stany)) << p;
        EXPECT_FALSE(odczytaj_plik_danych(p, true, aplikacja(), &stany)) << p;
        EXPECT_EQ(bledy.numery, (std::vector<int>{bl_odczyt, bl_odczyt})) << p;
        EXPECT_EQ(migawka(), przed);
    }
    alarm(0);
}

// A file just below the format's bound whose first bytes already fail is judged before the
// rest is read: a wrong version byte (a file of zeros), or an item count that its size cannot
// hold, fails at once without the file being read into memory.
TEST_F(PlikDanych, ALargeWrongFileFailsOnItsFirstBytes) {
    cos_w_pamieci();
    const Migawka przed = migawka();
    auto szczyt_mb = [] {
        struct rusage ru {};
        getrusage(RUSAGE_SELF, &ru);
        return ru.ru_maxrss / 1024;
    };
    const struct {
        std::string poczatek;
        std::vector<int> bledy;
    } przypadki[] = {
        {"", {bl_wersja, bl_odczyt}},
        {std::string("\x67\xFF\xFF\xFF\x7F", 5), {bl_odczyt}},
    };
    for (const auto& p : przypadki) {
        zapisz(plik("zera.inw"), p.poczatek);
        ASSERT_EQ(truncate(plik("zera.inw").c_str(), static_cast<off_t>(najwiekszy_plik_danych)), 0);
        const long przed_mb = szczyt_mb();
        bledy.numery.clear();
        EXPECT_FALSE(odczytaj_plik_danych(plik("zera.inw"), false, aplikacja(), &stany));
        EXPECT_EQ(bledy.numery, p.bledy);
        EXPECT_LT(szczyt_mb() - przed_mb, 64);
        EXPECT_EQ(migawka(), przed);
    }
}

// A data file the user made read-only, and a target that is no regular file, are not
// replaced: error 3, nothing touched (root included, whom the system would let write).
TEST_F(PlikDanych, ReadOnlyAndSpecialTargetsAreNotReplaced) {
    ASSERT_TRUE(czytaj_plik(przyklad().plik(103)));
    ASSERT_TRUE(zapisz_plik_danych(plik("r.inw"), false, aplikacja(), &stany));
    const std::string stary = czytaj(plik("r.inw"));
    pozycje.dodaj(0);
    ogolne.zmodyfikowano = true;
    ASSERT_EQ(chmod(plik("r.inw").c_str(), 0444), 0);
    EXPECT_FALSE(zapisz_plik_danych(plik("r.inw"), false, aplikacja(), &stany));
    EXPECT_EQ(bledy.numery, std::vector<int>{bl_zapis});
    EXPECT_TRUE(ogolne.zmodyfikowano);
    EXPECT_EQ(roznica(czytaj(plik("r.inw")), stary), "");
    ASSERT_EQ(mkfifo(plik("potok.inw").c_str(), 0600), 0);
    EXPECT_FALSE(zapisz_plik_danych(plik("potok.inw"), false, aplikacja(), &stany));
    struct stat st {};
    ASSERT_EQ(lstat(plik("potok.inw").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    if (geteuid() == 0) {
        EXPECT_FALSE(zapisz_plik_danych("/dev/null", false, aplikacja(), &stany));
        ASSERT_EQ(lstat("/dev/null", &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
}

TEST_F(PlikDanych, ImportReadsItemsAndDictionariesOnly) {
    cos_w_pamieci();
    const Migawka przed = migawka();
    ASSERT_TRUE(czytaj_plik(przyklad().plik(85), true));
    EXPECT_EQ(pozycje.rozmiar(), 3);
    EXPECT_EQ(pozycje[0].nazwa, pl("Komputer biurowy"));
    EXPECT_TRUE(slownik(slo_dzialy).wpisy.empty());
    EXPECT_EQ(opcje.kolumny[0][0].nazwa, "Nazwa w pamieci");
    EXPECT_EQ(ogolne.wersja, przed.wersja);
    EXPECT_TRUE(ogolne.zmodyfikowano);
    EXPECT_EQ(stany.surowe, przed.bloki);
}

TEST_F(PlikDanych, CatalogueAndBackupWritesKeepTheModifiedFlag) {
    ogolne.zmodyfikowano = true;
    EXPECT_TRUE(zapisz_plik_danych(plik("Inwentarz.kat"), true, aplikacja(), &stany));
    EXPECT_TRUE(ogolne.zmodyfikowano);
    EXPECT_TRUE(zapisz_plik_danych(plik("r.inw"), false, aplikacja(), &stany));
    EXPECT_FALSE(ogolne.zmodyfikowano);
    EXPECT_EQ(roznica(czytaj(plik("Inwentarz.kat")), czytaj(plik("r.inw"))), "");
}

TEST_F(PlikDanych, FailedSaveReportsError3AndKeepsTheFlag) {
    ogolne.zmodyfikowano = true;
    EXPECT_FALSE(zapisz_plik_danych(plik("brak/folderu.inw"), false, aplikacja(), &stany));
    EXPECT_EQ(bledy.numery, std::vector<int>{bl_zapis});
    EXPECT_TRUE(ogolne.zmodyfikowano);
}

// A write that stops part-way (here: the file size limit) leaves the previous file whole,
// whether it stops in the only piece handed to the file or in one of many, with more pieces
// still being made after it.
TEST_F(PlikDanych, SaveInterruptedPartWayLeavesTheOldFileReadable) {
    struct Przypadek {
        int kopii;
        std::size_t opis;
        std::uint64_t zapas; // bytes the file may take beyond the old file's size
    };
    for (const Przypadek& p : {Przypadek{200, 0, 100}, Przypadek{2000, 4000, 3 << 20}}) {
        SCOPED_TRACE(p.kopii);
        bledy.numery.clear();
        ASSERT_TRUE(czytaj_plik(przyklad().plik(103)));
        ASSERT_TRUE(zapisz_plik_danych(plik("r.inw"), false, aplikacja(), &stany));
        const std::string stary = czytaj(plik("r.inw"));
        pozycje[0].opis = std::string(p.opis, 'o');
        for (int i = 0; i < p.kopii; ++i)
            pozycje.dodaj(0);
        ogolne.zmodyfikowano = true;

        rlimit dawny{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &dawny), 0);
        const auto dawny_sygnal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit maly = dawny;
        maly.rlim_cur = stary.size() + p.zapas;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &maly), 0);
        const bool wynik = zapisz_plik_danych(plik("r.inw"), false, aplikacja(), &stany);
        setrlimit(RLIMIT_FSIZE, &dawny);
        std::signal(SIGXFSZ, dawny_sygnal);

        EXPECT_FALSE(wynik);
        EXPECT_EQ(bledy.numery, std::vector<int>{bl_zapis});
        EXPECT_TRUE(ogolne.zmodyfikowano);
        EXPECT_EQ(roznica(czytaj(plik("r.inw")), stary), "");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1); // no leftover
        EXPECT_TRUE(odczytaj_plik_danych(plik("r.inw"), false, aplikacja(), &stany));
        EXPECT_EQ(pozycje.rozmiar(), 3);
    }
}

TEST(UkladSiatki, SkipsWholeBlocksAndRefusesBadCounts) {
    const std::string blok = budowa::uklad(103, 6, 6);
    // 1 + three fonts (17 + name) + 58 + 4 per column and row.
    EXPECT_EQ(blok.size(), 1u + (17 + 5) + (17 + 13) + (17 + 7) + 58 + 24 + 24);
    rtl::MemoryStream m(blok + "x");
    EXPECT_TRUE(Celledi::przeskocz_uklad2005(m));
    EXPECT_EQ(m.left(), 1u);
    for (std::size_t dl = 0; dl < blok.size(); ++dl) {
        rtl::MemoryStream cut(blok.substr(0, dl));
        EXPECT_FALSE(Celledi::przeskocz_uklad2005(cut)) << dl;
    }
    std::string ujemny = blok;
    const std::size_t c = blok.size() - 24 - 4 - 24 - 4;
    ujemny[c + 3] = '\x80';
    rtl::MemoryStream u(ujemny);
    EXPECT_FALSE(Celledi::przeskocz_uklad2005(u));
}

} // namespace
