// The item collection: adding, copying, deleting, next free numbers, the number check and
// the data check over all items.
#include <gtest/gtest.h>

#include <climits>

#include "model/pozycje.h"
#include "otoczenie_pozycji.h"

namespace {

class Pozycje : public OtoczeniePozycji {
  protected:
    void numery(std::vector<std::string> inw, std::vector<std::string> likw = {}) {
        pozycje.elementy.clear();
        for (std::size_t i = 0; i < std::max(inw.size(), likw.size()); ++i) {
            pozycje.dodaj(-1);
            if (i < inw.size()) pozycje.elementy.back().numer_inwentarzowy = inw[i];
            if (i < likw.size()) pozycje.elementy.back().numer_likwidacji = likw[i];
        }
    }
};

TEST_F(Pozycje, AddNewAndCopiesDelete) {
    EXPECT_TRUE(pozycje.dodaj(-1));
    EXPECT_TRUE(ogolne.zmodyfikowano);
    EXPECT_TRUE(pozycje.dodaj(-1));
    ASSERT_EQ(pozycje.rozmiar(), 2);
    pozycje[0].nazwa = "pierwsza";
    pozycje[0].dodaj_rate(d(2025, 2, 28), 1, 2, 3, 4, "r", 5);
    pozycje[0].kolor = 0x010203;
    pozycje[0].wartosc_pozostala = 8;
    pozycje[0].rata_robocza = 9;
    pozycje[1].nazwa = "druga";
    EXPECT_TRUE(pozycje.dodaj(0));
    ASSERT_EQ(pozycje.rozmiar(), 3);
    const TPoz& k = pozycje[2];
    EXPECT_EQ(k.nazwa, "pierwsza");
    EXPECT_EQ(k.raty, pozycje[0].raty);
    EXPECT_EQ(k.kolor, 0x010203u);
    EXPECT_EQ(k.wartosc_pozostala, 8);
    EXPECT_EQ(k.rata_robocza, 9);
    EXPECT_FALSE(pozycje.dodaj(3));
    EXPECT_FALSE(pozycje.dodaj(-2));

    ogolne.zmodyfikowano = false;
    EXPECT_TRUE(pozycje.usun(0));
    EXPECT_TRUE(ogolne.zmodyfikowano);
    EXPECT_EQ(pozycje[0].nazwa, "druga");
    EXPECT_EQ(pozycje[1].nazwa, "pierwsza");
    EXPECT_FALSE(pozycje.usun(2));
    EXPECT_EQ(pozycje.rozmiar(), 2);
}

TEST_F(Pozycje, WindowsKeepingAnIndexHearOfDeletionsOfTheProgramsCollectionOnly) {
    struct Sluchacz : TSledzacyPozycje {
        std::vector<int> zdarzenia; // index deleted, -1 replaced
        void pozycja_usunieta(int i) override { zdarzenia.push_back(i); }
        void pozycje_zastapione() override { zdarzenia.push_back(-1); }
    } s;
    aplikacja().dodaj_sledzacego(&s);
    aplikacja().dodaj_sledzacego(&s); // once only
    for (int i = 0; i < 3; ++i)
        pozycje.dodaj(-1);
    pozycje.usun(1);
    EXPECT_FALSE(pozycje.usun(5));
    TPozycje inne;
    inne.dodaj(-1);
    inne.usun(0); // not the program's collection
    aplikacja().zglos_zastapienie_pozycji();
    EXPECT_EQ(s.zdarzenia, (std::vector<int>{1, -1}));
    // Many at once: heard as single deletions from the last, each index still its item's.
    pozycje.dodaj(-1);
    pozycje.dodaj(-1);
    EXPECT_EQ(pozycje.usun_wiele({3, 0, 3, 9}), 2);
    inne.dodaj(-1);
    inne.usun_wiele({0});
    EXPECT_EQ(s.zdarzenia, (std::vector<int>{1, -1, 3, 0}));
    aplikacja().usun_sledzacego(&s);
    pozycje.usun(0);
    EXPECT_EQ(s.zdarzenia.size(), 4u);
}

TEST_F(Pozycje, NextFreeNumber) {
    struct Przypadek {
        std::vector<std::string> numery;
        int ostatni, wynik;
    } przypadki[] = {
        {{"1", "2", "4", "10"}, 0, 3},
        {{"1", "2", "4", "10"}, 4, 5},
        {{"1", "2", "4", "10"}, 10, 11},
        {{}, 7, 8},
        {{"", " "}, 0, 1},
        {{"7", "8", "9"}, 6, 10},
        {{"abc", "x1"}, 0, 1},
        {{"12/A", " 13-B", "15"}, 11, 14},
        {{"-3", "1"}, -5, -4},
        // At the top of the range: a number in use is never given again; none left gives 0.
        {{"2147483646"}, 2147483645, 2147483647},
        {{"2147483647"}, 2147483646, 0},
        {{"2147483647", "2147483646"}, 2147483645, 0},
    };
    for (const Przypadek& c : przypadki) {
        numery(c.numery);
        // The numbers-as-numbers option does not change what counts as a number here.
        for (std::uint8_t opcja : {1, 0}) {
            opcje.numery_jako_liczby = opcja;
            EXPECT_EQ(pozycje.nastepny_numer(0, c.ostatni), c.wynik) << c.ostatni;
        }
        numery({}, c.numery);
        EXPECT_EQ(pozycje.nastepny_numer(1, c.ostatni), c.wynik) << "liquidation " << c.ostatni;
        EXPECT_EQ(pozycje.nastepny_numer(0, c.ostatni), c.ostatni + 1);
    }
}

// Numbering several items in a row: each takes the next free number above the one given
// before; a number being replaced counts as used while its own item is numbered, and is
// free afterwards. The sorted walk gives what a fresh search per item gives.
TEST_F(Pozycje, FreeNumbersWalkMatchesASearchPerItem) {
    numery({"0", "3", "", "5", "IT/7", "2"});
    const std::vector<std::string> start = {"0", "3", "", "5", "IT/7", "2"};
    // By fresh searches, writing each result before the next search.
    std::vector<int> oczekiwane;
    int ostatni = 1;
    for (int i = 0; i < pozycje.rozmiar(); ++i) {
        ostatni = pozycje.nastepny_numer(0, ostatni);
        oczekiwane.push_back(ostatni);
        pozycje[i].numer_inwentarzowy = std::to_string(ostatni);
    }
    numery(start);
    TWolneNumery wolne(pozycje, 0);
    std::vector<int> wynik;
    ostatni = 1;
    for (int i = 0; i < pozycje.rozmiar(); ++i) {
        ostatni = wolne.nastepny(ostatni);
        wynik.push_back(ostatni);
        wolne.zwolnij(pozycje[i].numer_inwentarzowy);
        pozycje[i].numer_inwentarzowy = std::to_string(ostatni);
    }
    EXPECT_EQ(wynik, oczekiwane);
    EXPECT_EQ(wynik, (std::vector<int>{4, 6, 7, 8, 9, 10}));
    EXPECT_EQ(TWolneNumery(pozycje, 1).nastepny(INT_MAX), 0); // nothing above the top
}

TEST_F(Pozycje, NumberCheckStopsAtFirstFailure) {
    EXPECT_TRUE(pozycje.numery_liczbowe());
    numery({"1", " 2 ", ""}, {"", "3"});
    EXPECT_TRUE(pozycje.numery_liczbowe());
    numery({"1", "2a"});
    EXPECT_FALSE(pozycje.numery_liczbowe());
    numery({"1"}, {"", "", "x"});
    EXPECT_FALSE(pozycje.numery_liczbowe());
}

TEST_F(Pozycje, DataCheckOverAllItems) {
    pozycje.dodaj(-1);
    pozycje.dodaj(-1);
    pozycje.dodaj(-1);
    std::string komunikat = "bez zmian";
    EXPECT_EQ(pozycje.kontrola(komunikat), 0);
    EXPECT_EQ(komunikat, "bez zmian");
    pozycje[0].placowka = 4;
    pozycje[0].jednostka_miary = 1;
    pozycje[2].lokalizacja = 0;
    ogolne.zmodyfikowano = false;
    EXPECT_EQ(pozycje.kontrola(komunikat), 3);
    EXPECT_EQ(rtl::toUtf8(komunikat), "Niewłaściwe oznaczenie lokalizacji - naprawiono");
    EXPECT_FALSE(ogolne.zmodyfikowano);
}

} // namespace
