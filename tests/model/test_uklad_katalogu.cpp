// The catalogue viewer's layout file reader: what a whole, a cut-short, an empty and a
// hostile file give.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "budowa_plikow.h"
#include "folder_testowy.h"
#include "model/uklad_katalogu.h"
#include "platform/rtl/pliki.h"

namespace {

std::string granice(int l, int t, int r, int b) {
    rtl::MemoryStream m;
    for (int v : {l, t, r, b})
        m.writeI32(v);
    return m.take();
}

// A whole file: version, tick, three windows with bounds and a layout of c x r.
std::string plik(std::uint8_t tick = 1) {
    std::string b;
    b += char(103);
    b += char(tick);
    for (int i = 0; i < liczba_okien_katalogu; ++i)
        b += granice(10 * i, 20, 300, 400) + budowa::uklad(103, 3 + i, 4);
    return b;
}

TEST(UkladKatalogu, WholeFileGivesEveryWindow) {
    TUkladKatalogu u;
    ASSERT_EQ(czytaj_uklad_katalogu(plik(1), u), WynikUkladuKatalogu::ok);
    ASSERT_TRUE(u.bez_intro.has_value());
    EXPECT_TRUE(*u.bez_intro);
    for (int i = 0; i < liczba_okien_katalogu; ++i) {
        const auto& o = u.okna[std::size_t(i)];
        ASSERT_TRUE(o.granice && o.uklad) << i;
        EXPECT_EQ(*o.granice, granice(10 * i, 20, 300, 400));
        EXPECT_EQ(o.uklad->szerokosci.size(), std::size_t(3 + i));
    }
    ASSERT_EQ(czytaj_uklad_katalogu(plik(0), u), WynikUkladuKatalogu::ok);
    EXPECT_FALSE(*u.bez_intro);
}

TEST(UkladKatalogu, EmptyAndWrongVersionApplyNothing) {
    TUkladKatalogu u;
    EXPECT_EQ(czytaj_uklad_katalogu("", u), WynikUkladuKatalogu::pusty);
    EXPECT_FALSE(u.bez_intro);
    for (std::uint8_t v : {59, 104, 200}) {
        std::string b = plik();
        b[0] = char(v);
        EXPECT_EQ(czytaj_uklad_katalogu(b, u), WynikUkladuKatalogu::zla_wersja) << int(v);
        EXPECT_FALSE(u.bez_intro);
        EXPECT_FALSE(u.okna[0].granice);
    }
}

// Cut after every byte: what arrived whole is there, the element cut short and everything
// after it are not; nothing is ever read past the end.
TEST(UkladKatalogu, CutShortGivesOnlyWholeElements) {
    const std::string caly = plik();
    for (std::size_t n = 1; n < caly.size(); ++n) {
        TUkladKatalogu u;
        ASSERT_EQ(czytaj_uklad_katalogu(caly.substr(0, n), u), WynikUkladuKatalogu::ok) << n;
        EXPECT_EQ(u.bez_intro.has_value(), n >= 2) << n;
        bool dalej = true;
        for (const auto& o : u.okna) {
            if (!dalej) {
                EXPECT_FALSE(o.granice || o.uklad) << n;
                continue;
            }
            dalej = o.granice && o.uklad;
        }
    }
}

// A layout block whose column count goes beyond the grid's limit, or whose font name length
// runs past the bytes left, is not applied, and neither is anything after it.
TEST(UkladKatalogu, CountsBeyondTheGridAreRefused) {
    std::string b;
    b += char(103);
    b += char(0);
    b += granice(1, 2, 3, 4) + budowa::uklad(103, 100000, 2);
    b += granice(5, 6, 7, 8) + budowa::uklad(103, 2, 2);
    TUkladKatalogu u;
    ASSERT_EQ(czytaj_uklad_katalogu(b, u), WynikUkladuKatalogu::ok);
    EXPECT_TRUE(u.okna[0].granice);
    EXPECT_FALSE(u.okna[0].uklad);
    EXPECT_FALSE(u.okna[1].granice);

    std::string dlugi_font = std::string(1, char(103)) + char(0) + granice(1, 2, 3, 4) + char(103);
    rtl::MemoryStream m;
    m.writeU32(0x7FFFFFF0); // a font name "longer" than the file
    dlugi_font += m.take() + "Arial";
    ASSERT_EQ(czytaj_uklad_katalogu(dlugi_font, u), WynikUkladuKatalogu::ok);
    EXPECT_TRUE(u.okna[0].granice);
    EXPECT_FALSE(u.okna[0].uklad);
}

TEST(UkladKatalogu, FilesOnDisk) {
    const std::string folder = nowy_folder_testowy("uklad_katalogu_");
    ASSERT_FALSE(folder.empty());
    TUkladKatalogu u;
    const std::string nazwa = nazwa_pliku_ukladu_katalogu(folder);
    EXPECT_EQ(nazwa, folder + "Quilo2025.cfg");
    EXPECT_EQ(czytaj_plik_ukladu_katalogu(nazwa, u), WynikUkladuKatalogu::brak);
    ASSERT_TRUE(rtl::writeFileAtomic(nazwa, plik()));
    EXPECT_EQ(czytaj_plik_ukladu_katalogu(nazwa, u), WynikUkladuKatalogu::ok);
    // A named pipe in its place is refused at once, never waited on.
    std::filesystem::remove(nazwa);
    ASSERT_EQ(mkfifo(nazwa.c_str(), 0600), 0);
    EXPECT_EQ(czytaj_plik_ukladu_katalogu(nazwa, u), WynikUkladuKatalogu::uszkodzony);
    std::filesystem::remove_all(folder);
}

} // namespace
