// The grid layout ("2005") block: written byte for byte, read back whole, refused whole when
// it is cut short or out of range, and passed over by the file readers.
#include "model/uklad_siatki.h"
#include "platform/rtl/strumien.h"

#include <gtest/gtest.h>

#include <string>

using namespace Celledi;

namespace {

// Every field gets its own value, with widths running 20, 21, … and heights 14, 15, …, so a field
// that is written, read or compared in the wrong place changes the bytes or breaks the equality.
TUklad2005 przykladowy(int kolumny, int wiersze) {
    TUklad2005 u;
    u.font = {"MS Sans Serif", 8, false, false, false, false, 0xFF000008u, 1};
    u.font_info = {"Arial", 9, true, false, true, false, 0x800000, 238};
    u.font_kursor = {"Arial", 8, false, true, false, true, 0xFFFFFF, 1};
    u.just = 1;
    u.just_vert = 2;
    u.szer_io = 80;
    u.wys_io = 28;
    u.hor_grad = true;
    u.kolor_zmiana = 41;
    u.info_kolor = 0xFFB0B0;
    u.kursor_kolor = 0xA07070;
    u.oczko_kolor = 0xFFD0D0;
    u.ruch_kolor = 0xFF90F0;
    u.drag_kolor = 0xFFFFFF;
    u.turbo = false;
    u.fixed_cols = 2;
    u.fixed_rows = 1;
    for (int k = 0; k < kolumny; ++k)
        u.szerokosci.push_back(20 + k);
    for (int k = 0; k < wiersze; ++k)
        u.wysokosci.push_back(14 + k);
    return u;
}

// Four bytes, lowest first, as the block's 32-bit fields are laid out: 13 gives 0D 00 00 00.
std::string le32(std::uint32_t v) {
    return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

} // namespace

TEST(Uklad2005, WrittenByteForByte) {
    TUklad2005 u = przykladowy(2, 3);
    rtl::MemoryStream s;
    ASSERT_TRUE(zapisz_uklad2005(s, 103, u));
    std::string e;
    e += char(103);
    // Each font record is a 4-byte name length, the name, a 4-byte size, four one-byte flags, a
    // 4-byte colour and one more byte: 17 bytes plus the name, so 30 here.
    e += le32(13) + "MS Sans Serif" + le32(8) + std::string("\0\0\0\0", 4) + le32(0xFF000008u) + char(1);
    e += le32(5) + "Arial" + le32(9) + std::string("\1\0\1\0", 4) + le32(0x800000) + char(238);
    e += le32(5) + "Arial" + le32(8) + std::string("\0\1\0\1", 4) + le32(0xFFFFFF) + char(1);
    // Next come the two justifications, the two sizes, a one-byte flag and a 4-byte value. After
    // the five colours there is a one-byte flag, then the fixed column and row counts, and then
    // each list with its 4-byte count first.
    e += le32(1) + le32(2) + le32(80) + le32(28) + char(1) + le32(41);
    e += le32(0xFFB0B0) + le32(0xA07070) + le32(0xFFD0D0) + le32(0xFF90F0) + le32(0xFFFFFF);
    e += char(0) + le32(2) + le32(1);
    e += le32(2) + le32(20) + le32(21);
    e += le32(3) + le32(14) + le32(15) + le32(16);
    EXPECT_EQ(s.data(), e);
    // 1 + three font records + 58 + 4 per column and row.
    EXPECT_EQ(s.data().size(), 1u + (17 + 13) + (17 + 5) + (17 + 5) + 58 + 4 * 2 + 4 * 3);
}

TEST(Uklad2005, ReadBackGivesTheSameBlockAndLeavesTheStreamAfterIt) {
    TUklad2005 u = przykladowy(6, 6);
    u.font_kursor.rozmiar = -11; // a size counted with the internal leading
    rtl::MemoryStream s;
    ASSERT_TRUE(zapisz_uklad2005(s, 77, u));
    // A byte after the block shows that the read stops exactly at the block's end and takes
    // nothing more.
    s.writeU8(0xAB); // what follows the block in a file
    s.seek(0);
    TUklad2005 r;
    ASSERT_EQ(odczytaj_uklad2005(s, r), TWynikUkladu::dobry);
    EXPECT_EQ(r, u);
    std::uint8_t dalej = 0;
    EXPECT_TRUE(s.readU8(dalej));
    EXPECT_EQ(dalej, 0xAB);
}

TEST(Uklad2005, StreamAtItsEndIsNoBlock) {
    rtl::MemoryStream s;
    TUklad2005 r = przykladowy(3, 3), przed = r;
    // An empty stream leaves the target untouched.
    EXPECT_EQ(odczytaj_uklad2005(s, r), TWynikUkladu::brak);
    EXPECT_EQ(r, przed);
}

TEST(Uklad2005, MerelyLargeSizesAreBroughtToTheLimitNotRefused) {
    TUklad2005 u = przykladowy(3, 3);
    u.szerokosci[1] = 30000; // written by an older build
    u.wysokosci[2] = 10001;
    u.szer_io = 20000;
    rtl::MemoryStream s;
    ASSERT_TRUE(zapisz_uklad2005(s, 103, u));
    // The writer keeps every size within what a reader takes.
    TUklad2005 zapisany;
    s.seek(0);
    ASSERT_EQ(odczytaj_uklad2005(s, zapisany), TWynikUkladu::dobry);
    EXPECT_EQ(zapisany.szerokosci[1], max_rozmiar);
    EXPECT_EQ(zapisany.wysokosci[2], max_rozmiar);
    EXPECT_EQ(zapisany.szer_io, max_rozmiar);
    EXPECT_EQ(zapisany.font, u.font);
    EXPECT_EQ(zapisany.info_kolor, u.info_kolor);
    // A block that does hold such sizes keeps everything else and the clamped sizes.
    const std::size_t p = 1 + 30 + 22 + 22; // offset of DefaultJust
    std::string bajty = s.data();
    // p + 54 is the first width, so p + 54 + 4 is szerokosci[1]. The value goes in raw because the
    // writer would clamp it.
    bajty.replace(p + 54 + 4, 4, le32(30000));
    rtl::MemoryStream duzy(bajty);
    TUklad2005 r;
    ASSERT_EQ(odczytaj_uklad2005(duzy, r), TWynikUkladu::dobry);
    EXPECT_EQ(r.szerokosci[1], max_rozmiar);
    EXPECT_EQ(r.font_info, u.font_info);
    EXPECT_EQ(r.fixed_cols, u.fixed_cols);
}

TEST(Uklad2005, BadBlocksAreRefusedWholeAndTheStreamPutBack) {
    TUklad2005 dobry = przykladowy(3, 4);
    rtl::MemoryStream wzor;
    zapisz_uklad2005(wzor, 103, dobry);
    const std::string bajty = wzor.data();
    // The marker byte and three font records of 30, 22 and 22 bytes give 75. From there, the fixed
    // column count lies at +42, the fixed rows at +46, the column count at +50 and the widths from
    // +54.
    const std::size_t p = 1 + 30 + 22 + 22; // offset of DefaultJust
    auto z_polem = [&](std::size_t off, std::uint32_t v) {
        std::string b = bajty;
        b.replace(off, 4, le32(v));
        return b;
    };
    // Offset 1 is the first font's name length and 1 + 4 + 13 is its size. With three columns, the
    // row count sits after three widths, at p + 54 + 12.
    const struct {
        const char* co;
        std::string blok;
    } zle[] = {
        {"cut after the marker", bajty.substr(0, 1)},
        {"cut inside a font name", bajty.substr(0, 10)},
        {"cut inside the heights", bajty.substr(0, bajty.size() - 2)},
        {"font name too long", z_polem(1, 106)},
        {"font name longer than the stream", z_polem(1, 0x7FFFFFFF)},
        {"font size zero", z_polem(1 + 4 + 13, 0)},
        {"font size far too large", z_polem(1 + 4 + 13, 0xFFFF0000)},
        {"column count 1", z_polem(p + 50, 1)},
        {"column count negative", z_polem(p + 50, 0xFFFFFFFF)},
        {"column count huge", z_polem(p + 50, 50001)},
        {"negative width", z_polem(p + 54, 0xFFFFFFFB)},
        {"row count above what follows", z_polem(p + 54 + 12, 5)},
        {"fixed columns reach the count", z_polem(p + 42, 3)},
        {"fixed rows zero", z_polem(p + 46, 0)},
    };
    for (const auto& z : zle) {
        // A byte before the block, with the stream placed after it, checks that a refused read
        // puts the position back to the block's start rather than the stream's.
        rtl::MemoryStream s(std::string("\x55", 1) + z.blok);
        s.seek(1);
        TUklad2005 r = przykladowy(2, 2), przed = r;
        EXPECT_EQ(odczytaj_uklad2005(s, r), TWynikUkladu::zly) << z.co;
        EXPECT_EQ(r, przed) << z.co;
        EXPECT_EQ(s.position(), 1u) << z.co;
    }
}

// The file readers find where a block ends even when the grid would refuse its values; a
// block cut short ends nowhere.
TEST(Uklad2005, PassingOverFindsTheEndOfWholeBlocksOnly) {
    // A font name one byte over max_nazwa_fontu and no fixed columns make the full read refuse the
    // block, while its bytes stay well formed for skipping.
    TUklad2005 u = przykladowy(3, 4);
    u.font.nazwa = std::string(max_nazwa_fontu + 1, 'F');
    u.fixed_cols = 0;
    rtl::MemoryStream s;
    ASSERT_TRUE(zapisz_uklad2005(s, 103, u));
    const std::string bajty = s.data();
    rtl::MemoryStream caly(bajty + "x");
    TUklad2005 r;
    EXPECT_EQ(odczytaj_uklad2005(caly, r), TWynikUkladu::zly);
    EXPECT_TRUE(przeskocz_uklad2005(caly));
    EXPECT_EQ(caly.left(), 1u);
    // One byte short, the last height is incomplete, so skipping finds no end and fails.
    rtl::MemoryStream uciety(bajty.substr(0, bajty.size() - 1));
    EXPECT_FALSE(przeskocz_uklad2005(uciety));
}
