#include "model/tekst_pozycji.h"

#include "model/pamiec_systemu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Texts placed by a read outlive it and each other in any order: copies share the bytes,
// the originals go first, and every block is given back with its last text (the sanitizer
// builds see any block that is lost or freed too early).
TEST(TTekst, TextsOfAReadOutliveTheReadAndOneAnother) {
    std::vector<std::string> wzory;
    // Several blocks' worth; texts of 4,095 and 4,096 bytes go into a block, of 4,097 not.
    for (int i = 0; i < 30000; ++i)
        wzory.push_back(i % 997 == 0 ? std::string(4095 + i % 3, 'x') : "tekst " + std::to_string(i));
    wzory.push_back("");
    auto teksty = std::make_unique<std::vector<TTekst>>(wzory.size());
    {
        TMagazynTekstow m(1 << 30);
        for (std::size_t i = 0; i < wzory.size(); ++i)
            m.ustaw((*teksty)[i], wzory[i]);
        (*teksty)[3] = "zmieniony"; // destroyed before the read ends
        wzory[3] = "zmieniony";
    }
    std::vector<TTekst> kopie(teksty->begin(), teksty->end());
    std::vector<TTekst> przeniesione;
    for (std::size_t i = 0; i < teksty->size(); i += 2)
        przeniesione.push_back(std::move((*teksty)[i]));
    teksty.reset();
    for (std::size_t i = 0; i < wzory.size(); ++i) {
        ASSERT_EQ(kopie[i], wzory[i]) << i;
        EXPECT_EQ(kopie[i].size(), wzory[i].size());
        EXPECT_EQ(kopie[i].c_str()[wzory[i].size()], '\0');
    }
    for (std::size_t i = 0; i < przeniesione.size(); ++i)
        ASSERT_EQ(przeniesione[i], wzory[2 * i]) << i;
    kopie.clear();
    przeniesione.clear();
}

// A read that fails part-way destroys its items while the store still places texts, some
// in a block it has closed, some in the one it fills; the rest go after the store.
TEST(TTekst, ItemsOfAFailedReadMayGoBeforeTheStore) {
    const std::string wzor(100, 't');
    auto po_magazynie = std::make_unique<std::vector<TTekst>>(3000);
    {
        TMagazynTekstow m(1 << 30);
        {
            std::vector<TTekst> teksty(6000); // more than a block holds
            for (TTekst& t : teksty)
                m.ustaw(t, wzor);
        }
        for (TTekst& t : *po_magazynie)
            m.ustaw(t, wzor);
        TTekst ostatni;
        m.ustaw(ostatni, "ostatni tekst");
        EXPECT_EQ(ostatni, "ostatni tekst");
    }
    for (const TTekst& t : *po_magazynie)
        ASSERT_EQ(t, wzor);
    po_magazynie.reset();
}

TEST(TTekst, ActsAsAStringOfItsBytes) {
    TTekst t;
    EXPECT_TRUE(t.empty());
    EXPECT_STREQ(t.c_str(), "");
    t = std::string("abc\0d", 5); // bytes as given, a zero too
    EXPECT_EQ(t.size(), 5u);
    t = t.widok().substr(1); // from its own bytes
    EXPECT_EQ(t, std::string_view("bc\0d", 4));
    t = "Żółw";
    const std::string s = t;
    EXPECT_EQ(s, "Żółw");
    EXPECT_EQ(t + "!", "Żółw!");
    EXPECT_EQ("[" + t + ']', "[Żółw]");
    EXPECT_TRUE(t < TTekst("Żółwie"));
    EXPECT_TRUE(TTekst("a") == TTekst("a"));
    EXPECT_EQ(t.find("ł"), 4u); // bytes: Ż and ó take two each
    t.clear();
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(sizeof(TTekst), 8u);

    // Every length around the texts kept in the eight bytes themselves, made each way.
    TMagazynTekstow m(1000);
    for (std::size_t n = 0; n <= 9; ++n) {
        const std::string wzor = std::string("0123456789").substr(0, n);
        TTekst z_odczytu, przypisany, kopia;
        m.ustaw(z_odczytu, wzor);
        przypisany = wzor;
        kopia = z_odczytu;
        const TTekst skopiowany(kopia);
        for (const TTekst* x :
             std::initializer_list<const TTekst*>{&z_odczytu, &przypisany, &kopia, &skopiowany}) {
            EXPECT_EQ(*x, wzor) << n;
            EXPECT_EQ(x->size(), n);
            EXPECT_EQ(x->c_str()[n], '\0') << n;
        }
        TTekst przeniesiony(std::move(kopia));
        EXPECT_EQ(przeniesiony, wzor);
        EXPECT_TRUE(kopia.empty());
    }
}

// A text set from its own bytes, whole or their tail, keeps them: in itself, in a block
// (also where the block is full and the next one starts) and in memory of its own.
TEST(TTekst, ATextSetFromItsOwnBytesKeepsThem) {
    TMagazynTekstow m(100); // small blocks, so that the texts soon cross into new ones
    for (const std::size_t n : {std::size_t{5}, std::size_t{100}, std::size_t{5000}}) {
        for (int i = 0; i < 60; ++i) {
            const std::string wzor(n, char('a' + i % 26));
            TTekst t;
            m.ustaw(t, wzor);
            m.ustaw(t, t.widok());
            EXPECT_EQ(t, wzor) << n << " " << i;
            m.ustaw(t, t.widok().substr(1));
            EXPECT_EQ(t, wzor.substr(1)) << n << " " << i;
        }
    }
}

// The sanitizer build sees the bounds of every block, the large ones that a release build maps
// straight from the system among them: a byte written past a register's text block (large and
// aligned on its own size) or past an instalment block is reported.
TEST(PamiecSystemu, TheSanitizerSeesTheBoundsOfLargeBlocks) {
    if (pamiec_systemu::mapuje_duze_bloki) GTEST_SKIP() << "only the sanitizer build checks bounds";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::pair<std::size_t, std::size_t> bloki[] = {
        {std::size_t{1} << 20, std::size_t{1} << 20}, // a text block
        {pamiec_systemu::najmniejszy_mapowany, 8},    // the smallest mapped one
        {std::size_t{3} << 20, 8},                    // an instalment block
    };
    for (const auto& [bajty, wyrownanie] : bloki) {
        auto* blok = static_cast<char*>(pamiec_systemu::przydziel(bajty, wyrownanie));
        blok[bajty - 1] = 1;
        EXPECT_DEATH(static_cast<volatile char*>(blok)[bajty] = 1, "heap-buffer-overflow") << bajty;
        pamiec_systemu::zwolnij(blok, bajty);
    }
}

} // namespace
