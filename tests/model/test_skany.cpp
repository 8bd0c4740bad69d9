// Scan files as a phone writes them (encodings, line ends, stray bytes) turned into codes,
// the bounded reader that refuses special and huge files, the index that matches codes to
// rows, and removing many items at once.
#include "folder_testowy.h"
#include "model/pozycje.h"
#include "model/skany.h"
#include "platform/rtl/pliki.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Kody = std::vector<std::string>;

std::string utf16le(std::u16string_view s, bool bom = true) {
    std::string b = bom ? std::string("\xFF\xFE") : std::string();
    for (char16_t c : s) {
        b += static_cast<char>(c & 0xFF);
        b += static_cast<char>(c >> 8);
    }
    return b;
}

TEST(KodySkanow, LinesGiveTheirCodes) {
    const struct {
        std::string bajty;
        Kody kody;
    } przypadki[] = {
        {"pozycja $123 ok\n", {"123"}},
        {"$12$34\n", {"1234"}},                    // a later "$" keeps collecting
        {"$12-34\n", {"12"}},                      // any other character ends the code
        {"bez kodu\n$7", {"7"}},                   // a line without "$" is skipped; the last needs no end
        {"$ \n$\n$\r\n", {}},                      // empty codes name nothing
        {"$A1\r$B2\r\n$C3\n", {"A1", "B2", "C3"}}, // CR, CR LF and LF end lines
        {"\xEF\xBB\xBF$45\r\n", {"45"}},           // UTF-8 with its signature
        {"$12\xC4\x85"
         "34\n$x\xFF\xFEy\n",
         {"12", "x"}}, // a Polish letter, invalid bytes
        {std::string("$9\0"
                     "9\n",
                     5),
         {"9"}},                                       // a NUL byte ends the code
        {"$" + std::string(300, '7') + "\n$8", {"8"}}, // a code no inventory number can have
        {std::string(100000, 'x') + "$5", {"5"}},      // one long line without an end
        {"", {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(kody_skanow(p.bajty), p.kody) << p.bajty.substr(0, 40);
}

TEST(KodySkanow, Utf16WithItsSignature) {
    EXPECT_EQ(kody_skanow(utf16le(u"poz. $123\r\n$ab\u0105c\r\n$")), (Kody{"123", "ab"}));
    // An odd last byte is half a character.
    EXPECT_EQ(kody_skanow(utf16le(u"$77") + "\x01"), (Kody{"77"}));
    // Big-endian is named by its own signature.
    EXPECT_EQ(kody_skanow(std::string("\xFE\xFF\0$\0"
                                      "1\0"
                                      "2",
                                      8)),
              (Kody{"12"}));
    // Without a signature the bytes are read as UTF-8: the zero byte after "$" ends the
    // code before it has a character.
    EXPECT_EQ(kody_skanow(utf16le(u"$12", false)), Kody{});
}

class PlikSkanow : public ::testing::Test {
  protected:
    std::string folder = nowy_folder_testowy("skany_");
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string zapisz(const std::string& nazwa, const std::string& bajty) {
        std::ofstream(folder + nazwa, std::ios::binary) << bajty;
        return folder + nazwa;
    }
};

TEST_F(PlikSkanow, ReadsOnlyRegularFilesOfBoundedSize) {
    Kody kody{"stary"};
    EXPECT_EQ(czytaj_plik_skanow(zapisz("a.txt", "$1\n$2\n"), kody), TOdczytSkanow::ok);
    EXPECT_EQ(kody, (Kody{"1", "2"}));

    kody = {"stary"};
    EXPECT_EQ(czytaj_plik_skanow(folder + "brak.txt", kody), TOdczytSkanow::blad);
    EXPECT_EQ(czytaj_plik_skanow(folder, kody), TOdczytSkanow::blad);
    // A FIFO with no writer is refused at once, not waited on.
    ASSERT_EQ(mkfifo((folder + "fifo").c_str(), 0600), 0);
    EXPECT_EQ(czytaj_plik_skanow(folder + "fifo", kody), TOdczytSkanow::blad);
    // A file far larger than any scan file is refused before it is read.
    const std::string duzy = zapisz("duzy.txt", "");
    std::filesystem::resize_file(duzy, maks_plik_skanow + 1);
    EXPECT_EQ(czytaj_plik_skanow(duzy, kody), TOdczytSkanow::za_duzy);
    EXPECT_EQ(kody, (Kody{"stary"})); // every failure leaves the codes as they were
}

TEST(IndeksNumerow, FindsTheFirstRowOfANumberWithCaseIgnored) {
    TPozycje p;
    for (const char* n : {"A-1", "123", "x9", "0123", "X9", ""}) {
        p.elementy.emplace_back();
        p.elementy.back().numer_inwentarzowy = n;
    }
    TIndeksNumerow i;
    // Rows in another order than the records: row j shows record wiersze[j].
    i.buduj(p, {5, 4, 3, 2, 1, 0, 99});
    EXPECT_EQ(i.znajdz("x9"), 1); // record 4 ("X9") stands before record 2 ("x9")
    EXPECT_EQ(i.znajdz("X9"), 1);
    EXPECT_EQ(i.znajdz("123"), 4);
    EXPECT_EQ(i.znajdz("0123"), 2); // numbers compare as texts
    EXPECT_EQ(i.znajdz("a-1"), 5);
    EXPECT_EQ(i.znajdz("12"), -1);
}

TEST(UsunWiele, RemovesTheGivenItemsInOnePassKeepingTheOrder) {
    TPozycje p;
    for (int i = 0; i < 6; ++i) {
        p.elementy.emplace_back();
        p.elementy.back().nazwa = std::to_string(i);
    }
    EXPECT_EQ(p.usun_wiele({4, 1, 4, -1, 6}), 2);
    std::vector<std::string> nazwy;
    for (const TPoz& x : p.elementy)
        nazwy.push_back(x.nazwa);
    EXPECT_EQ(nazwy, (std::vector<std::string>{"0", "2", "3", "5"}));
    EXPECT_EQ(p.usun_wiele({}), 0);
}

} // namespace
