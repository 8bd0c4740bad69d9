// Numbered errors, bounds rectangles, whole files, the configuration file with the
// command-line rule, dictionary exchange files and photo names.
#include "otoczenie_plikow.h"

#include "model/konfiguracja.h"
#include "model/slownik_slo.h"
#include "model/strumienie.h"
#include "model/zdjecia.h"

#include <chrono>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Pomocnicze = OtoczeniePlikow;

TEST_F(Pomocnicze, NumberedErrorsHaveMessagesHelpContextsAndGoThroughTheReporter) {
    // The whole table: the user reads these texts, so each one is checked as it stands.
    const struct {
        int numer;
        const char* komunikat;
        int kontekst;
    } tabela[] = {
        {bl_pamiec, " Za mało pamięci w komputerze", 600},
        {bl_odczyt, " Odczyt danych z archiwum nie powiódł się", 610},
        {bl_obrazek, " Odczyt obrazka z podanego podkatalogu nie powiódł się", 620},
        {bl_zapis, " Zapis danych do archiwum nie powiódł się", 630},
        {bl_wersja, " Niewłaściwa wersja pliku z danymi", 640},
        {bl_numery, " Numery Inwentarzowe/Ubytków zawierają znaki inne niż cyfry", 660},
        {bl_data_odpisu, " Nie można ustalić daty odpisu", 670},
        {bl_stawka, " Nieprawidłowa stawka amortyzacji", 680},
        {bl_tabela_odpisow, " Nie można dodać pozycji w tabeli odpisów", 690},
        {bl_skaner, " Skaner wymaga Numeru Inwentarzowego", 700},
        {bl_wydruk, " Wydruk nie powiódł się", 720},
        {bl_nieznany, " Nieznany błąd", 740},
    };
    for (const auto& b : tabela) {
        EXPECT_EQ(komunikat_bledu(b.numer), pl(b.komunikat)) << b.numer;
        EXPECT_EQ(kontekst_pomocy(b.numer), b.kontekst) << b.numer;
    }
    for (int n = 0; n < liczba_bledow; ++n) {
        const bool bez = n == 5 || n == 11 || n == 13;
        EXPECT_EQ(komunikat_bledu(n).empty(), bez) << n;
        if (!bez) {
            EXPECT_EQ(komunikat_bledu(n)[0], ' ') << n;
        }
    }
    EXPECT_EQ(komunikat_bledu(-1), "");
    EXPECT_EQ(komunikat_bledu(15), "");
    EXPECT_EQ(kontekst_pomocy(bl_zapis), 630);
    EXPECT_EQ(kontekst_pomocy(bl_pamiec), 600);

    try {
        throw EOrvanError(bl_numery);
    } catch (const EOrvanError& e) {
        EXPECT_EQ(e.numer(), bl_numery);
    }
    zglos_blad(bl_skaner);
    EXPECT_EQ(bledy.numery, (std::vector<int>{bl_numery, bl_skaner}));
    aplikacja().raport_bledow = nullptr;
    zglos_blad(bl_zapis); // no error window: nothing happens
    EXPECT_EQ(bledy.numery.size(), 2u);
}

TEST(Granice, ReadWriteAndMoveBackOntoTheDesktop) {
    rtl::MemoryStream m;
    ASSERT_TRUE(zapisz_granice(m, {1, -2, 300, 400}));
    EXPECT_EQ(m.data().size(), 16u);
    TGranice g{9, 9, 9, 9};
    m.seek(0);
    EXPECT_TRUE(czytaj_granice(m, g));
    EXPECT_EQ(g, (TGranice{1, -2, 300, 400}));
    rtl::MemoryStream krotki(std::string(15, '\1'));
    EXPECT_FALSE(czytaj_granice(krotki, g));
    EXPECT_EQ(g, (TGranice{1, -2, 300, 400}));

    const TGranice pulpit{0, 0, 1920, 1080};
    struct {
        TGranice zapisane, oczekiwane;
    } przypadki[] = {
        {{100, 50, 500, 450}, {100, 50, 500, 450}},
        {{1911, 50, 2311, 450}, {0, 50, 400, 450}},             // past the right edge minus 10
        {{1910, 50, 2310, 450}, {1910, 50, 2310, 450}},         // exactly at it
        {{-5, 1075, 395, 1475}, {0, 0, 400, 400}},              // both edges out
        {{INT32_MIN, 0, INT32_MAX, 10}, {0, 0, INT32_MAX, 10}}, // no overflow
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(dopasuj_do_pulpitu(p.zapisane, pulpit), p.oczekiwane);
}

TEST_F(Pomocnicze, WholeFilesAndTrim) {
    std::string t;
    EXPECT_FALSE(czytaj_plik(plik("brak"), t));
    EXPECT_TRUE(zapisz_plik(std::string("a\0b\xFF", 4), plik("f.rtf")));
    EXPECT_TRUE(czytaj_plik(plik("f.rtf"), t));
    EXPECT_EQ(t, std::string("a\0b\xFF", 4));
    EXPECT_FALSE(zapisz_plik("x", plik("brak/f.rtf")));
    std::string p = "\t\r\n  a b \x01\x1F";
    przytnij(p);
    EXPECT_EQ(p, "a b");
}

TEST_F(Pomocnicze, ConfigurationFileRoundTripAndVersion) {
    const std::string cfg = nazwa_pliku_konfiguracji(folder);
    EXPECT_EQ(cfg, folder + "Dumvel2025.cfg");
    const std::string sciezka = "/dane/Inwentarz " + std::string("żółw") + ".inw"; // UTF-8 path
    ASSERT_TRUE(zapisz_konfiguracje(cfg, sciezka, [](rtl::Stream& s) { s.writeU8(1); }));
    const std::string bajty = czytaj(cfg);
    EXPECT_EQ(bajty[0], 103);
    EXPECT_EQ(bajty.substr(5, bajty.size() - 6), rtl::fromUtf8(sciezka)); // stored as Windows-1250
    EXPECT_EQ(bajty.back(), 1);

    TKonfiguracja k;
    ASSERT_EQ(czytaj_konfiguracje(cfg, k), WynikKonfiguracji::ok);
    EXPECT_EQ(k.sciezka, sciezka);
    EXPECT_EQ(k.reszta, "\1");

    TKonfiguracja nic{"stare", "x"};
    EXPECT_EQ(czytaj_konfiguracje(plik("brak.cfg"), nic), WynikKonfiguracji::brak);
    zapisz(cfg, std::string("\x66\0\0\0\0", 5));
    EXPECT_EQ(czytaj_konfiguracje(cfg, nic), WynikKonfiguracji::zla_wersja);
    zapisz(cfg, std::string("\x67\x05\0\0\0ab", 7));
    EXPECT_EQ(czytaj_konfiguracje(cfg, nic), WynikKonfiguracji::uszkodzona);
    zapisz(cfg, std::string("\x67\xFF\xFF\xFF\xFF", 5));
    EXPECT_EQ(czytaj_konfiguracje(cfg, nic), WynikKonfiguracji::uszkodzona);
    EXPECT_EQ(nic.sciezka, "stare");
    // An empty name (after "Nowy") is stored empty; the tick byte may be missing.
    zapisz(cfg, std::string("\x67\0\0\0\0", 5));
    ASSERT_EQ(czytaj_konfiguracje(cfg, k), WynikKonfiguracji::ok);
    EXPECT_EQ(k.sciezka, "");
    EXPECT_EQ(k.reszta, "");
}

// Paths with letters Windows-1250 lacks come back exactly; paths it holds keep the
// Windows-1250 form older files have.
TEST_F(Pomocnicze, ConfigurationPathsOutsideWindows1250RoundTrip) {
    const std::string cfg = nazwa_pliku_konfiguracji(folder);
    const std::string przypadki[] = {
        "/dane/Inwentarz żółw.inw",     // Windows-1250: stored as before
        "/dane/Σπίτι/日本/rejestr.inw", // Greek and Japanese
        "/dane/Ćma ř ů/Ωmega.inw",      // Czech letters are Windows-1250, Omega is not
        "\xEF\xBB\xBF/start.inw",       // a path that begins like the marker
        std::string("/dane/\xFF\xFE"
                    "bad.inw"), // bytes that are no UTF-8
        "",
    };
    for (const std::string& sciezka : przypadki) {
        ASSERT_TRUE(zapisz_konfiguracje(cfg, sciezka, [](rtl::Stream& s) { s.writeU8(1); })) << sciezka;
        TKonfiguracja k;
        ASSERT_EQ(czytaj_konfiguracje(cfg, k), WynikKonfiguracji::ok) << sciezka;
        EXPECT_EQ(k.sciezka, sciezka);
        EXPECT_EQ(k.reszta, "\1");
    }
    EXPECT_EQ(sciezka_do_pliku("/a/żółw"), rtl::fromUtf8("/a/żółw"));
    EXPECT_EQ(sciezka_do_pliku("/a/Ω"), "\xEF\xBB\xBF/a/Ω");
    // A configuration file that is a pipe is no configuration (and does not hang the start).
    ASSERT_EQ(mkfifo(plik("potok.cfg").c_str(), 0600), 0);
    TKonfiguracja k;
    alarm(20);
    EXPECT_EQ(czytaj_konfiguracje(plik("potok.cfg"), k), WynikKonfiguracji::brak);
    alarm(0);
}

TEST_F(Pomocnicze, CommandLineFileIsTakenOnlyWithAValidConfiguration) {
    TParametryUruchomieniowe z_plikiem(std::vector<std::string>{"dane.inw"});
    z_plikiem.folder_dokumentow = folder;
    TParametryUruchomieniowe bez(std::vector<std::string>{});
    bez.folder_dokumentow = folder;
    TKonfiguracja k{"nic", ""};

    EXPECT_EQ(czytaj_konfiguracje_startowa(z_plikiem, k), WynikKonfiguracji::brak);
    EXPECT_EQ(k.sciezka, "nic");
    ASSERT_TRUE(zapisz_konfiguracje(nazwa_pliku_konfiguracji(folder), "/dane/stary.inw", {}));
    ASSERT_EQ(czytaj_konfiguracje_startowa(z_plikiem, k), WynikKonfiguracji::ok);
    EXPECT_EQ(k.sciezka, z_plikiem.folder_programu + "dane.inw");
    ASSERT_EQ(czytaj_konfiguracje_startowa(bez, k), WynikKonfiguracji::ok);
    EXPECT_EQ(k.sciezka, "/dane/stary.inw");
    zapisz(nazwa_pliku_konfiguracji(folder), std::string("\x68\0\0\0\0", 5));
    EXPECT_EQ(czytaj_konfiguracje_startowa(z_plikiem, k), WynikKonfiguracji::zla_wersja);
}

TEST_F(Pomocnicze, ExchangeFileExportBytes) {
    TStrItemy& s = slownik(slo_formy_nabycia);
    EXPECT_EQ(eksport_slo(s), pl("Zakup\rPrzejęcie bezpłatne\rDar\r"));
    EXPECT_EQ(eksport_slo(TStrItemy{}), "");
    ASSERT_TRUE(eksportuj_slo(plik("f.slo"), s));
    EXPECT_EQ(czytaj(plik("f.slo")), eksport_slo(s));
    EXPECT_FALSE(eksportuj_slo(plik("brak/f.slo"), s));
}

TEST_F(Pomocnicze, ExchangeFileImport) {
    struct {
        const char* bajty;
        std::vector<std::string> wpisy;
    } przypadki[] = {
        {"a\rb\rc", {"a", "b", "c"}}, // no final carriage return: c is kept
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},   // line feeds are trimmed away
        {"a\nb\nc", {"a", "b", "c"}}, // line feeds alone end entries too
        {"a\n\rb\r\r\nc\n\n", {"a", "b", "c"}},
        {"a b\r\n c\nd\re", {"a b", "c", "d", "e"}},
        {"", {}},
        {"\r\r  \r", {}},       // empty texts add nothing
        {"x\rX\r x \r", {"x"}}, // found again, case and blanks ignored
    };
    for (const auto& p : przypadki) {
        TStrItemy s;
        import_slo(p.bajty, s);
        std::vector<std::string> wpisy;
        for (const auto& w : s.wpisy) {
            wpisy.push_back(w.brzmienie);
            EXPECT_EQ(w.kolor, 0xC0C0C0u);
        }
        EXPECT_EQ(wpisy, p.wpisy) << p.bajty;
    }
    // An entry keeps what the data file keeps of it: a longer line is cut to 255 bytes, a
    // line with a zero byte ends there.
    TStrItemy dlugie;
    import_slo(std::string(300, 'x') + "\r" + std::string("ab\0cd", 5) + "\r", dlugie);
    ASSERT_EQ(dlugie.wpisy.size(), 2u);
    EXPECT_EQ(dlugie.wpisy[0].brzmienie, std::string(255, 'x'));
    EXPECT_EQ(dlugie.wpisy[1].brzmienie, "ab");
    // A fixed list adds nothing; existing entries are found, not doubled.
    EXPECT_EQ(import_slo("Nowa\r", slownik(slo_typy_amort)), 0);
    EXPECT_EQ(import_slo("szt.\rkg\r", slownik(slo_jedn_miary)), 1);
    EXPECT_EQ(slownik(slo_jedn_miary).wpisy.size(), 2u);
    // Whole files: export then import into an empty dictionary gives the same entries.
    TStrItemy pusty;
    ASSERT_TRUE(eksportuj_slo(plik("j.slo"), slownik(slo_jedn_miary)));
    ASSERT_TRUE(importuj_slo(plik("j.slo"), pusty));
    EXPECT_EQ(eksport_slo(pusty), eksport_slo(slownik(slo_jedn_miary)));
    EXPECT_FALSE(importuj_slo(plik("brak.slo"), pusty));
}

// 31,999 distinct texts, and a wrong file of the same size, import in linear time; a pipe
// and a file above the bound are refused without hanging or reading them.
TEST_F(Pomocnicze, ExchangeFileImportIsLinearAndRefusesSpecialFiles) {
    std::string bajty;
    for (std::size_t i = 0; i < TStrItemy::maks_wpisow + 5; ++i)
        bajty += "Hasło numer " + std::to_string(i) + (i % 2 ? " \r" : "\r");
    std::string zly;
    for (std::size_t i = 0; i < bajty.size(); ++i)
        zly += static_cast<char>(i % 7 == 0 ? '\r' : 'A' + (i * 31) % 200);
    const auto start = std::chrono::steady_clock::now();
    TStrItemy s;
    EXPECT_EQ(import_slo(bajty, s), static_cast<int>(TStrItemy::maks_wpisow));
    EXPECT_EQ(import_slo(bajty, s), 0); // every text found again
    TStrItemy z;
    import_slo(zly, z);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    // A scan per entry took 47 s; the index takes tens of milliseconds, leaving room for a
    // loaded machine or a sanitizer build.
    EXPECT_LT(ms, 5000);
    // Found as znajdz finds: the first entry equal with case and blanks ignored.
    TStrItemy p;
    p.wpisy = {TStrItem(" Ala "), TStrItem("ala")};
    EXPECT_EQ(import_slo(pl("ALA\rżółw\rŻÓŁW\r"), p), 1);
    ASSERT_EQ(p.wpisy.size(), 3u);
    EXPECT_EQ(p.znajdz(pl("ŻóŁw")), 2);

    TStrItemy pusty;
    ASSERT_EQ(mkfifo(plik("potok.slo").c_str(), 0600), 0);
    alarm(20);
    EXPECT_FALSE(importuj_slo(plik("potok.slo"), pusty));
    alarm(0);
    const std::string wielki = plik("wielki.slo");
    zapisz(wielki, "a\r");
    ASSERT_EQ(truncate(wielki.c_str(), static_cast<off_t>(najwiekszy_plik_slo) + 1), 0);
    EXPECT_FALSE(importuj_slo(wielki, pusty));
    EXPECT_TRUE(pusty.wpisy.empty());
}

TEST(Zdjecia, OnlyPlainFileNamesInsideThePhotoFolder) {
    EXPECT_TRUE(nazwa_zdjecia_poprawna("a.jpg"));
    EXPECT_TRUE(nazwa_zdjecia_poprawna("abcd"));
    for (const char* zla : {"abc", "", "..", "../../etc/passwd", "a/b.jpg", "a\\b.jpg", "/x.jpg"})
        EXPECT_FALSE(nazwa_zdjecia_poprawna(zla)) << zla;
    EXPECT_EQ(sciezka_zdjecia("/prog/", "foto", "pc.jpg"), "/prog/foto/pc.jpg");
    EXPECT_EQ(sciezka_zdjecia("/prog/", "foto/", "pc.jpg"), "/prog/foto/pc.jpg");
    EXPECT_EQ(sciezka_zdjecia("/prog/", "foto", "../pc.jpg"), "");
    EXPECT_EQ(sciezka_zdjecia("/prog/", "../foto", "pc.jpg"), "");
    EXPECT_EQ(sciezka_zdjecia("/prog/", "/etc", "passwd"), "");
    EXPECT_EQ(sciezka_zdjecia("/prog/", "a/../../b", "pc.jpg"), "");
}

} // namespace
