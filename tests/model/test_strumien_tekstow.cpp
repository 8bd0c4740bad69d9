/*
 * Exercises the one-byte and four-byte length-prefixed text formats on an in-memory stream: they
 * are written, read back from the start, and read from hand-made bytes. A length that is negative,
 * longer than the bytes left or itself cut short makes a read fail and leaves the target string as
 * it was.
 */
#include "model/strumien_tekstow.h"

#include <gtest/gtest.h>

namespace {

TEST(TekstyStrumienia, S1CutsLongTextsAndEndsAtZero) {
    rtl::MemoryStream s;
    ASSERT_TRUE(zapisz_tekst1(s, std::string(300, 'a')));
    // One length byte and 255 text bytes: a 300-byte text is cut to what a single byte can count.
    EXPECT_EQ(s.size(), 256u);
    ASSERT_TRUE(zapisz_tekst1(s, ""));
    std::string t;
    ASSERT_TRUE(s.seek(0));
    ASSERT_TRUE(czytaj_tekst1(s, t));
    EXPECT_EQ(t, std::string(255, 'a'));
    ASSERT_TRUE(czytaj_tekst1(s, t));
    EXPECT_EQ(t, "");

    // A length of 3 over "a", a zero and "b": the text stops at the zero, yet the read still
    // consumes all the stated bytes.
    rtl::MemoryStream z(std::string("\x03"
                                    "a\0b",
                                    4));
    ASSERT_TRUE(czytaj_tekst1(z, t));
    EXPECT_EQ(t, "a");
    EXPECT_EQ(z.left(), 0u); // all three bytes are taken
}

TEST(TekstyStrumienia, S4RoundTripAndBadLengths) {
    rtl::MemoryStream s;
    const std::string dlugi(70000, 'x');
    ASSERT_TRUE(zapisz_tekst4(s, dlugi));
    ASSERT_TRUE(zapisz_tekst4(s, ""));
    EXPECT_EQ(s.size(), 4 + 70000 + 4u);
    ASSERT_TRUE(s.seek(0));
    std::string t;
    ASSERT_TRUE(czytaj_tekst4(s, t));
    EXPECT_EQ(t, dlugi);
    ASSERT_TRUE(czytaj_tekst4(s, t));
    EXPECT_EQ(t, "");

    const std::string zle[] = {
        std::string("\xff\xff\xff\xff", 4), // negative
        std::string("\xff\xff\xff\x7f"
                    "ab",
                    6), // beyond the bytes left
        std::string("\x05\x00\x00\x00"
                    "abc",
                    7),
        std::string("\x01\x00", 2),
    };
    for (const auto& dane : zle) {
        rtl::MemoryStream z(dane);
        std::string wynik = "bez zmian";
        EXPECT_FALSE(czytaj_tekst4(z, wynik));
        EXPECT_EQ(wynik, "bez zmian");
    }
    rtl::MemoryStream krotki(std::string("\x05"
                                         "ab",
                                         3));
    std::string wynik = "bez zmian";
    EXPECT_FALSE(czytaj_tekst1(krotki, wynik));
    EXPECT_EQ(wynik, "bez zmian");
}

} // namespace
