#include "model/tekst_pozycji.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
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

} // namespace
