/*
 * Checks TOpcje's per-kind column tables. ustaw_kolejnosc rebuilds each kind's visible order from
 * the columns' pozycja values, and a pozycja of zero hides a column. The tests also cover the
 * default names and colours, the sharing of one table by a range of kinds, and the save and read
 * of the options block. For older versions, stary_blok writes the layout that odczytaj is asked to
 * read, and the loaded fields are compared with the defaults. A cut block must make reading fail.
 */
#include "model/opcje.h"
#include "model/strumien_tekstow.h"
#include "platform/rtl/tekst.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Maps each visible index through widoczny to its column and converts the name to UTF-8, giving
// the header names in display order.
std::vector<std::string> widoczne_nazwy(const TOpcje& o, int rodzaj) {
    std::vector<std::string> wynik;
    for (int i = 0; i < o.liczba_widocznych(rodzaj); ++i)
        wynik.push_back(rtl::toUtf8(o.tabela(rodzaj)[o.widoczny(rodzaj, i)].nazwa));
    return wynik;
}

// Kinds 0 to 6 and 8 share the 17-column base order. The stocktaking, depreciation, dictionary and
// summary kinds each show their own shorter lists.
TEST(TOpcje, DefaultVisibleColumnOrders) {
    TOpcje o;
    EXPECT_EQ(o.liczba_widocznych(tab_baza), 0); // nothing until ustaw_kolejnosc
    o.ustaw_kolejnosc();
    const std::vector<std::string> baza = {"Nazwa",
                                           "Rodzaje",
                                           "Ilość",
                                           "Jednostka miary",
                                           "Lokalizacja",
                                           "Numer inwentarzowy",
                                           "Dział",
                                           "Data nabycia",
                                           "Dowód nabycia",
                                           "Forma nabycia",
                                           "Data likwidacji",
                                           "Numer likwidacji",
                                           "Dowód likwidacji",
                                           "Powód likwidacji",
                                           "Opis",
                                           "Cena",
                                           "Wartość"};
    for (int rodzaj : {0, 1, 2, 3, 4, 5, 6, 8})
        EXPECT_EQ(widoczne_nazwy(o, rodzaj), baza) << rodzaj;
    EXPECT_EQ(widoczne_nazwy(o, tab_inwentaryzacja),
              (std::vector<std::string>{"Nazwa", "Lokalizacja", "Numer inwentarzowy", "Cena", "Wartość",
                                        "Znacznik inwentaryzacyjny"}));
    EXPECT_EQ(widoczne_nazwy(o, tab_amortyzacja),
              (std::vector<std::string>{"Data", "Odpis roczny", "Rata", "Pozostałość bieżąca",
                                        "Umorzenie bieżące", "Komentarz"}));
    EXPECT_EQ(widoczne_nazwy(o, tab_slownik + 3),
              (std::vector<std::string>{"Brzmienie", "Liczba wystąpień", "Cena", "Wartość"}));
    EXPECT_EQ(widoczne_nazwy(o, tab_zestawienie + 10),
              (std::vector<std::string>{"Brzmienie", "Liczba wystąpień", "Cena", "Wartość", "Cena średnia",
                                        "Wartość średnia"}));
}

// The same ids carry the same names and colours in kinds 0, 6 and 9. A kind outside 0 to 31 has no
// table and gives nullptr.
TEST(TOpcje, DefaultSwitchesColoursAndCaptions) {
    TOpcje o;
    EXPECT_EQ(o.numery_jako_liczby, 1);
    EXPECT_EQ(o.sledz_kalendarz, 1);
    EXPECT_EQ(o.skaner + o.pytania_zlozone + o.wartosc_iloczyn + o.zmniejszenie_jak_kasowanie +
                  o.etykiety_wg_ilosci + o.swoje_kolory,
              0);
    EXPECT_EQ(o.kolor_zlikwidowanej, 0x9696FAu);
    EXPECT_EQ(o.kolor_amortyzowanej, 0x96FA96u);
    EXPECT_EQ(o.kolor_nieedytowalnych, 0xB4B4B4u);
    EXPECT_EQ(o.kolor_raty_zrealizowanej, 0x96FA96u);
    EXPECT_EQ(o.kolor_raty_zaplanowanej, 0x9696FAu);
    for (auto k : o.paleta)
        EXPECT_EQ(k, 0xFFFFFFu);
    EXPECT_EQ(o.podkatalog_foto, "foto");
    const struct {
        int id;
        const char* nazwa;
        std::uint32_t kolor;
    } kolumny[] = {{0, "Nazwa", 0xFAFAC8},
                   {1, "Rodzaje", 0xFAC8C8},
                   {3, "Ilość", 0xB4DCDC},
                   {13, "Data nabycia", 0xC8FAC8},
                   {22, "Przed denominacją", 0xB4B4FA},
                   {24, "Znacznik inwentaryzacyjny", 0xC8FAFA},
                   {28, "Środek trwały?", 0x9696FA},
                   {41, "Komentarz amortyzacji", 0x9696FA}};
    for (int rodzaj : {0, 6, 9})
        for (const auto& k : kolumny) {
            EXPECT_EQ(rtl::toUtf8(o.tabela(rodzaj)[k.id].nazwa), k.nazwa);
            EXPECT_EQ(o.tabela(rodzaj)[k.id].kolor, k.kolor) << k.nazwa;
        }
    EXPECT_EQ(o.tabela(0)[23].pozycja, 18);
    EXPECT_EQ(o.tabela(32), nullptr);
    EXPECT_EQ(o.tabela(-1), nullptr);
}

// Kinds 10 to 20 share one table, so zeroing column 0 through kind 15 leaves kind 10 with 3
// visible columns. Kinds 0 and 1 own separate copies. Visible columns are ordered by ascending
// pozycja, so 100 and then 200 come last. porownaj_kolejnosc(kind, a, b) is true only when column
// a comes strictly before column b.
TEST(TOpcje, KindsShareTablesAndPositionsSortAsBytes) {
    TOpcje o;
    EXPECT_EQ(o.tabela(10), o.tabela(20));
    EXPECT_EQ(o.tabela(21), o.tabela(31));
    EXPECT_NE(o.tabela(20), o.tabela(21));
    EXPECT_NE(o.tabela(0), o.tabela(1)); // the copies are tables of their own
    o.tabela(15)[0].pozycja = 0;
    o.tabela(tab_baza)[0].pozycja = 200;
    o.tabela(tab_baza)[1].pozycja = 100;
    for (auto& k : o.kolumny[tab_katalog])
        k.pozycja = 0;
    o.ustaw_kolejnosc();
    EXPECT_EQ(o.liczba_widocznych(10), 3);
    EXPECT_EQ(o.widoczny(20, 0), 1);
    EXPECT_EQ(o.widoczny(tab_baza, 0), 3);                                 // "Ilość" at 3
    EXPECT_EQ(o.widoczny(tab_baza, o.liczba_widocznych(tab_baza) - 1), 0); // 200 after 100
    EXPECT_EQ(o.widoczny(tab_baza, o.liczba_widocznych(tab_baza) - 2), 1);
    EXPECT_EQ(o.liczba_widocznych(tab_katalog), 0);
    EXPECT_EQ(o.widoczny(tab_katalog, 0), -1);
    EXPECT_EQ(o.liczba_widocznych(32), 0);
    EXPECT_EQ(o.widoczny(-1, 0), -1);
    EXPECT_TRUE(o.porownaj_kolejnosc(0, 1, 0));
    EXPECT_FALSE(o.porownaj_kolejnosc(0, 0, 1));
    EXPECT_FALSE(o.porownaj_kolejnosc(0, 0, 0));
}

// The header breaks at the first blank with '\r', but a trailing blank is left alone. The
// placeholder is the name in capitals with Polish letters folded (Ź to X), blanks turned into '_',
// and the whole wrapped in '$'.
TEST(TOpcja, HeaderWrapAndTemplatePlaceholder) {
    const struct {
        const char* nazwa;
        const char* naglowek;
        const char* znacznik;
    } przypadki[] = {
        {"Data nabycia", "Data\rnabycia", "$DATA_NABYCIA$"},
        {"Wartość końcowa", "Wartość\rkońcowa", "$WARTOSC_KONCOWA$"},
        {"Cena", "Cena", "$CENA$"},
        {"Cena ", "Cena ", "$CENA_$"},
        {"Dowód nabycia", "Dowód\rnabycia", "$DOWOD_NABYCIA$"},
        {"Środek trwały?", "Środek\rtrwały?", "$SRODEK_TRWALY?$"},
        {"Źródło ceny", "Źródło\rceny", "$XRODLO_CENY$"},
        {"", "", "$$"},
    };
    for (const auto& p : przypadki) {
        TOpcja o(1, rtl::pl(p.nazwa), 0);
        EXPECT_EQ(rtl::toUtf8(o.zawin_naglowek()), p.naglowek);
        EXPECT_EQ(nazwa_znacznika(o), p.znacznik);
    }
}

// Reading at version 103 must consume exactly the written block and overwrite the zeroed catalogue
// table. The visible lists are rebuilt by the read: the catalogue gets 17 columns again, and
// stocktaking gets 7, its default 6 plus column 5 at pozycja 9.
TEST(TOpcje, OptionsBlockRoundTrip) {
    TOpcje o;
    o.tabela(tab_inwentaryzacja)[5].pozycja = 9;
    o.tabela(tab_amortyzacja)[2].nazwa = "R";
    o.skaner = 1;
    o.zarezerwowane[6] = 0x55;
    o.paleta[9] = 0x010203;
    o.podkatalog_foto = "zdjecia";
    rtl::MemoryStream s;
    ASSERT_TRUE(o.zapisz(s));

    TOpcje r;
    for (auto& k : r.kolumny[tab_katalog])
        k.pozycja = 0;
    rtl::MemoryStream we(s.data());
    ASSERT_TRUE(r.odczytaj(we, 103));
    EXPECT_EQ(we.left(), 0u);
    EXPECT_EQ(r.kolumny, o.kolumny);
    EXPECT_EQ(r.skaner, 1);
    EXPECT_EQ(r.zarezerwowane[6], 0x55);
    EXPECT_EQ(r.paleta[9], 0x010203u);
    EXPECT_EQ(r.podkatalog_foto, "zdjecia");
    EXPECT_EQ(r.liczba_widocznych(tab_katalog), 17); // rebuilt after reading
    EXPECT_EQ(r.liczba_widocznych(tab_inwentaryzacja), 7);
}

// Writes a block of an old version: ids of version 88 and table 9 only when the version has them.
std::string stary_blok(int wersja, const TOpcja& kolumna) {
    rtl::MemoryStream s;
    for (int id = 0; id < liczba_atrybutow; ++id) {
        if (wersja <= 87 && (id == 10 || (id >= 24 && id <= 27))) continue;
        for (int t = 0; t < (wersja >= 93 ? 9 : 8); ++t)
            kolumna.zapisz(s);
    }
    for (int i = 0; i < 16; ++i)
        kolumna.zapisz(s);
    for (int i = 0; i < 15; ++i)
        s.writeU8(0);
    for (int i = 0; i < 15; ++i)
        s.writeU32(0x11);
    zapisz_tekst1(s, "f");
    return s.data();
}

// At version 85 the lacking ids keep their default names. At 90 id 10 is read from the file, but
// id 24 gets "Znacznik inwentaryzacji" at pozycja 7 in the base table and pozycja 6 in table 9. At
// 93 both come from the file. In every version the planned-instalment colour ends as 0x11.
TEST(TOpcje, OlderVersionsKeepWhatTheyLack) {
    const TOpcja z_pliku(7, "X", 0xABCDEF);
    for (int wersja : {85, 90, 93}) {
        TOpcje o;
        rtl::MemoryStream s(stary_blok(wersja, z_pliku));
        ASSERT_TRUE(o.odczytaj(s, wersja)) << wersja;
        EXPECT_EQ(s.left(), 0u) << wersja;
        const TOpcja& dzial = o.tabela(tab_baza)[10];
        const TOpcja& znacznik = o.tabela(tab_baza)[24];
        EXPECT_EQ(o.tabela(tab_baza)[0], z_pliku);
        if (wersja == 85) {
            EXPECT_EQ(rtl::toUtf8(dzial.nazwa), "Dział");
            EXPECT_EQ(rtl::toUtf8(znacznik.nazwa), "Znacznik inwentaryzacyjny");
        } else if (wersja == 90) {
            EXPECT_EQ(dzial, z_pliku);
            EXPECT_EQ(znacznik.nazwa, "Znacznik inwentaryzacji");
            EXPECT_EQ(znacznik.pozycja, 7);
            EXPECT_EQ(o.tabela(tab_inwentaryzacja)[24].nazwa, "Znacznik inwentaryzacji");
            EXPECT_EQ(o.tabela(tab_inwentaryzacja)[24].pozycja, 6); // table 9 kept
        } else {
            EXPECT_EQ(znacznik, z_pliku);
            EXPECT_EQ(o.tabela(tab_inwentaryzacja)[24], z_pliku);
        }
        EXPECT_EQ(o.kolor_raty_zaplanowanej, 0x11u);
        EXPECT_EQ(o.podkatalog_foto, "f");
    }
}

// A block that is empty, 100 bytes long, or one byte short of the full block makes odczytaj fail.
TEST(TOpcje, ACutBlockFails) {
    TOpcje o;
    rtl::MemoryStream pelny;
    o.zapisz(pelny);
    for (std::size_t dlugosc : {std::size_t(0), std::size_t(100), pelny.size() - 1}) {
        TOpcje r;
        rtl::MemoryStream s(pelny.data().substr(0, dlugosc));
        EXPECT_FALSE(r.odczytaj(s, 103)) << dlugosc;
    }
}

} // namespace
