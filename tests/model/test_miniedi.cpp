#include "model/liczba.h"
#include "platform/rtl/tekst.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct KlawiszTekstu {
    const char* przed;
    int klawisz;
    int maksimum;
    bool wielowierszowy;
    bool zmieniono;
    const char* po;
};

TEST(TMiniEdi, TextKeysWithinTheirLimits) {
    const KlawiszTekstu przypadki[] = {
        {"", klawisz_backspace, 100, false, false, ""},
        {"abc", klawisz_backspace, 100, false, true, "ab"},
        {"abc", klawisz_usun, 100, false, true, ""},
        {"", klawisz_usun, 100, false, false, ""},
        {"abc", '~', 100, false, true, "abc~"}, // a typed tilde is text
        {"abc", klawisz_enter, 100, false, false, "abc"},
        {"abc", klawisz_enter, 1000, true, true, "abc\r\n"},
        {"abcd", klawisz_enter, 5, true, false, "abcd"}, // no room for CR LF
        {"abc", klawisz_enter, 5, true, true, "abc\r\n"},
        {"abcd", 'e', 5, false, true, "abcde"},
        {"abcde", 'f', 5, false, false, "abcde"}, // full
        {"ab", ' ', 5, false, true, "ab "},
        {"ab", 0xB9, 5, false, true, "ab\xB9"}, // Windows-1250 letter
        {"ab", 31, 5, false, false, "ab"},
        {"ab", 0x100 + 37, 5, false, false, "ab"}, // a virtual key is not text
        {"ab", 0, 5, false, false, "ab"},
    };
    TMiniEdi edi;
    for (const auto& p : przypadki) {
        std::string t = p.przed;
        int k = p.klawisz;
        EXPECT_EQ(edi.edytuj_tekst(t, k, p.maksimum, p.wielowierszowy), p.zmieniono)
            << p.przed << " key " << p.klawisz;
        EXPECT_EQ(t, p.po);
        EXPECT_EQ(k, p.zmieniono ? 0 : p.klawisz);
    }
}

struct KlawiszLiczby {
    int klawisz;
    int tryb;
    bool zmieniono;
    double wartosc;
    const char* bufor;
};

// Runs a sequence of keys on one cell and checks the value and typed text after each.
void sprawdz(TMiniEdi& edi, double& v, const std::vector<KlawiszLiczby>& kroki, double krok, double minimum,
             double maksimum, int n, const void* okno, int x, int y) {
    for (std::size_t i = 0; i < kroki.size(); ++i) {
        const auto& p = kroki[i];
        int k = p.klawisz;
        EXPECT_EQ(edi.edytuj_liczbe(v, k, p.tryb, krok, minimum, maksimum, n, okno, x, y), p.zmieniono)
            << "step " << i;
        EXPECT_DOUBLE_EQ(v, p.wartosc) << "step " << i;
        EXPECT_EQ(edi.bufor, p.bufor) << "step " << i;
        EXPECT_EQ(k, p.zmieniono ? 0 : (p.tryb == 1 ? '+' : p.tryb == 2 ? '-' : p.klawisz)) << "step " << i;
    }
}

TEST(TMiniEdi, DigitsTypedIntoOneCellBuildOneText) {
    TMiniEdi edi;
    int okno = 0;
    double v = 0;
    sprawdz(edi, v,
            {
                {'1', 0, true, 1, "1"},
                {'2', 0, true, 12, "12"},
                {',', 0, true, 12, "12."},
                {'5', 0, true, 12.5, "12.5"},
                {'7', 0, true, 12.57, "12.57"},
                {'9', 0, true, 12.58, "12.57"},  // rounded value, typed text kept
                {'x', 0, false, 12.58, "12.57"}, // refused
                {klawisz_backspace, 0, true, 12.5, "12.5"},
                {0, 1, true, 13.5, ""},         // a step forgets the cell
                {'3', 0, true, 13.53, "13.53"}, // continues the new value's own text
                {klawisz_usun, 0, true, 0, ""},
                {'~', 0, false, 0, ""}, // a typed tilde is no key of a number
            },
            1, 0, 50000000, 2, &okno, 3, 4);
}

TEST(TMiniEdi, NumberKeysKeepToDecimalsAndBounds) {
    TMiniEdi edi;
    int okno = 0;
    double v = 12;
    sprawdz(edi, v,
            {
                {'3', 0, true, 123, "123"},
                {',', 0, false, 123, "123"}, // no separator without decimals
                {'9', 0, false, 123, "123"}, // 1239 is above the maximum
                {0, 2, true, 121, ""},       // the step 2.7 is cut to 2
                {0, 2, true, 119, ""},
            },
            2.7, 100, 1000, 0, &okno, 0, 0);
    // The step below the minimum is refused.
    double w = 100;
    int k = 0;
    EXPECT_FALSE(edi.edytuj_liczbe(w, k, 2, 1, 100, 1000, 0, &okno, 0, 0));
    EXPECT_EQ(w, 100);
}

TEST(TMiniEdi, ANewCellStartsFromItsValueWithoutExponent) {
    TMiniEdi edi;
    int okno1 = 0, okno2 = 0;
    double v = 1234567;
    int k = '8';
    ASSERT_TRUE(edi.edytuj_liczbe(v, k, 0, 1, 0, 50000000, 2, &okno1, 0, 0));
    EXPECT_EQ(v, 12345678);
    EXPECT_EQ(edi.bufor, "12345678");

    // Same column and row in another window is another cell.
    double w = 0.5;
    k = '1';
    ASSERT_TRUE(edi.edytuj_liczbe(w, k, 0, 1, 0, 50000000, 2, &okno2, 0, 0));
    EXPECT_EQ(w, 0.51);
    EXPECT_EQ(edi.bufor, "0.51");

    // resetuj makes the same cell start again from its value.
    edi.resetuj();
    double u = 7;
    k = '1';
    ASSERT_TRUE(edi.edytuj_liczbe(u, k, 0, 1, 0, 50000000, 2, &okno2, 0, 0));
    EXPECT_EQ(u, 71);
    // The typed text is at most 10 characters long.
    edi.resetuj();
    double d = 123456789;
    k = '0';
    ASSERT_TRUE(edi.edytuj_liczbe(d, k, 0, 1, 0, 1e12, 0, &okno1, 1, 1));
    EXPECT_EQ(d, 1234567890);
    k = '1';
    EXPECT_TRUE(edi.edytuj_liczbe(d, k, 0, 1, 0, 1e12, 0, &okno1, 1, 1));
    EXPECT_EQ(d, 1234567890);
    EXPECT_EQ(edi.bufor, "1234567890");
}

// "12." typed into the cell of record 7; then what happened in between, and the next "5".
TEST(TMiniEdi, TheTypedTextGoesOnOnlyOverTheSameItemAndValue) {
    const struct {
        const char* opis;
        double wartosc; // the cell's value when the "5" comes
        std::int32_t rekord;
        double wynik;
    } przypadki[] = {
        {"nothing", 12, 7, 12.5},
        {"the value was changed under the cell", 20, 7, 205},
        {"another item with the same value came under the cell", 12, 8, 125},
        {"another item with another value came under the cell", 2, 8, 25},
    };
    int okno = 0;
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TMiniEdi edi;
        double v = 0;
        for (int z : {'1', '2', ','}) {
            int k = z;
            ASSERT_TRUE(edi.edytuj_liczbe(v, k, 0, 1, 0, 1e6, 2, &okno, 3, 0, 7));
        }
        ASSERT_EQ(edi.bufor, "12.");
        v = c.wartosc;
        int k = '5';
        ASSERT_TRUE(edi.edytuj_liczbe(v, k, 0, 1, 0, 1e6, 2, &okno, 3, 0, c.rekord));
        EXPECT_EQ(v, c.wynik);
    }
}

} // namespace
