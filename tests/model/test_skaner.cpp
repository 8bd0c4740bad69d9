// Scanner capture: which keys of a sequence reach the window and which code comes out.
#include "model/Barcodec39_logika.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Wynik {
    std::u16string przepuszczone;  // keys that the capture left for the window
    std::vector<std::string> kody; // codes completed by the keys
};

// Feeds keys the way the windows do: skaner_start, then skaner_znak with the same key.
Wynik podaj(std::u16string klawisze) {
    Wynik w;
    for (char16_t k : klawisze) {
        if (auto kod = skaner_klawisz(k)) w.kody.push_back(*kod);
        if (k != 0) w.przepuszczone += k;
    }
    return w;
}

class Skaner : public ::testing::Test {
  protected:
    void SetUp() override { stan_skanera() = {}; }
};

struct Przypadek {
    const char* opis;
    std::u16string klawisze;
    std::u16string przepuszczone;
    std::vector<std::string> kody;
};

TEST_F(Skaner, KeySequences) {
    const Przypadek przypadki[] = {
        {"code ended by Enter", u"$A1-2\r", u"", {"A1-2"}},
        {"line feed ends too", u"$x/y+.\n", u"", {"x/y+."}},
        {"empty code", u"$\r", u"", {""}},
        {"keys outside the set are swallowed and ignored", u"$1\u01052#\x1B\r", u"", {"12"}},
        {"no capture: keys pass", u"abc\r#", u"abc\r#", {}},
        {"keys after the code reach the window", u"$12\rab", u"ab", {"12"}},
        {"a $ during a capture does not restart it", u"$12$3\r", u"", {"123"}},
        {"two codes in a row", u"$1\r$2\n", u"", {"1", "2"}},
        {"ten characters exactly", u"$0123456789\r", u"", {"0123456789"}},
        {"unfinished capture swallows everything", u"$12 abc", u"", {}},
        {"Polish letter is not a start key", u"\u0105\u0119", u"\u0105\u0119", {}},
    };
    for (const auto& p : przypadki) {
        stan_skanera() = {};
        Wynik w = podaj(p.klawisze);
        EXPECT_EQ(w.przepuszczone, p.przepuszczone) << p.opis;
        EXPECT_EQ(w.kody, p.kody) << p.opis;
    }
}

TEST_F(Skaner, TooLongCodeIsSwallowedWholeAndGivesNoCode) {
    // Eleven and more characters: nothing of the code leaks, not even its Enter, and its
    // first ten characters are not taken for a code of another item.
    Wynik w = podaj(u"$0123456789X\r");
    EXPECT_EQ(w.przepuszczone, u"");
    EXPECT_TRUE(w.kody.empty());
    w = podaj(u"$12345678901234\rab");
    EXPECT_EQ(w.przepuszczone, u"ab");
    EXPECT_TRUE(w.kody.empty());
    EXPECT_EQ(stan_skanera().bufor_skanera, "");
    // The next capture works normally.
    w = podaj(u"$77\r");
    EXPECT_EQ(w.kody, std::vector<std::string>{"77"});
}

TEST_F(Skaner, StartAndFeedAsTheWindowsCallThem) {
    int limit = 0;
    char16_t k = u'#';
    skaner_start(limit, k, "$", 10);
    EXPECT_EQ(limit, 10);
    EXPECT_EQ(k, u'#');
    EXPECT_FALSE(skaner_znak(limit, k));
    EXPECT_EQ(k, u'#');

    // Another start text: the code is completed but the windows act only on "$".
    k = u'!';
    skaner_start(limit, k, "!", 4);
    EXPECT_EQ(k, 0);
    EXPECT_TRUE(stan_skanera().skaner_aktywny);
    EXPECT_EQ(stan_skanera().skaner_znak_startu, '!');
    for (char16_t c : std::u16string(u"abc")) {
        skaner_start(limit, c, "!", 4);
        EXPECT_FALSE(skaner_znak(limit, c));
    }
    k = u'\r';
    skaner_start(limit, k, "!", 4);
    EXPECT_TRUE(skaner_znak(limit, k));
    EXPECT_EQ(k, 0);
    EXPECT_EQ(stan_skanera().bufor_skanera, "abc");

    stan_skanera() = {};
    char16_t dolar = u'$';
    EXPECT_FALSE(skaner_klawisz(dolar));
    char16_t enter = u'\r';
    auto kod = skaner_klawisz(enter);
    ASSERT_TRUE(kod);
    EXPECT_EQ(*kod, "");
}

TEST_F(Skaner, WindowsOneTwoFiftyBytes) {
    // Keys that arrive as Windows-1250 bytes: 0xB9 is "ą", outside the code's set.
    std::string klawisze = "$1\xB9"
                           "2\r\xB9";
    std::string przepuszczone;
    std::vector<std::string> kody;
    for (char k : klawisze) {
        if (auto kod = skaner_klawisz(k)) kody.push_back(*kod);
        if (k != 0) przepuszczone += k;
    }
    EXPECT_EQ(przepuszczone, "\xB9");
    EXPECT_EQ(kody, std::vector<std::string>{"12"});
}

} // namespace
