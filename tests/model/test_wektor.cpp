/*
 * Tests pin down the edge rules of the TWektor vector template: indexes out of range, a public
 * licznik field that only some operations change, its stream layout and its refusal of cut input.
 * They also cover the TRaty instalment schedule built on it, where comments and colours follow
 * their own instalments. Last, TMalyWektor is checked against std::vector by a seeded random walk.
 * The tests that point the application's global options at a local TOpcje set the pointer back to
 * null before they return, so no later test sees a dangling pointer.
 */
#include "model/amort.h"
#include "model/aplikacja.h"
#include "model/opcje.h"
#include "model/wektor.h"
#include "platform/rtl/daty.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Lista = TWektor<unsigned short>;

// Builds a list by appending each value in order, so a test starts from a known content.
Lista lista(std::initializer_list<unsigned short> v) {
    Lista w;
    for (auto x : v)
        w.dodaj(x);
    return w;
}

// Copies the public elementy member out, so a whole content can be compared with a std::vector.
std::vector<unsigned short> el(const Lista& w) {
    return w.elementy;
}

// One table row: the content before, the operation to run, the content expected after, and nazwa
// to label a failing row.
struct Przypadek {
    const char* nazwa;
    std::vector<unsigned short> przed;
    std::function<void(Lista&)> operacja;
    std::vector<unsigned short> po;
};

// usun and zamien ignore an index out of range, while wstaw turns any index at or past the size
// into an append, so wstaw(5, 9) on {1, 2} gives {1, 2, 9}.
TEST(TWektor, EdgeRulesOfTheOperations) {
    const Przypadek przypadki[] = {
        {"usun past the end", {1, 2}, [](Lista& w) { w.usun(2); }, {1, 2}},
        {"usun first", {1, 2, 3}, [](Lista& w) { w.usun(0); }, {2, 3}},
        {"wstaw past the end appends", {1, 2}, [](Lista& w) { w.wstaw(5, 9); }, {1, 2, 9}},
        {"wstaw at size appends", {1, 2}, [](Lista& w) { w.wstaw(2, 9); }, {1, 2, 9}},
        {"wstaw before an element", {1, 2}, [](Lista& w) { w.wstaw(1, 9); }, {1, 9, 2}},
        {"zamien one index out of range", {1, 2}, [](Lista& w) { w.zamien(0, 2); }, {1, 2}},
        {"zamien", {1, 2, 3}, [](Lista& w) { w.zamien(0, 2); }, {3, 2, 1}},
        {"wypelnij an empty list", {}, [](Lista& w) { w.wypelnij(3, 32000); }, {32000, 32000, 32000}},
        {"wypelnij shorter", {1, 2, 3, 4}, [](Lista& w) { w.wypelnij(2, 7); }, {7, 7}},
        {"ustaw_rozmiar grows with zeros", {5}, [](Lista& w) { w.ustaw_rozmiar(3); }, {5, 0, 0}},
        {"ustaw_rozmiar cuts", {5, 6, 7}, [](Lista& w) { w.ustaw_rozmiar(1); }, {5}},
        {"wyczysc", {5, 6}, [](Lista& w) { w.wyczysc(); }, {}},
        {"wypelnij_kolejnymi", {9}, [](Lista& w) { w.wypelnij_kolejnymi(3, 4); }, {4, 5, 6}},
        {"wypelnij_kolejnymi 0", {9}, [](Lista& w) { w.wypelnij_kolejnymi(0, 4); }, {}},
    };
    // Each row builds a fresh list, so no row sees what another row left behind.
    for (const auto& p : przypadki) {
        Lista w;
        for (auto x : p.przed)
            w.dodaj(x);
        p.operacja(w);
        EXPECT_EQ(el(w), p.po) << p.nazwa;
    }
}

TEST(TWektor, SearchesAndRemovalsByValue) {
    Lista w = lista({3, 32000, 5, 32000});
    // usun_wartosc removes every copy of the value and returns how many it removed: both 32000s
    // go, so the count is 2.
    EXPECT_EQ(w.usun_wartosc(32000), 2u);
    EXPECT_EQ(el(w), (std::vector<unsigned short>{3, 5}));

    // A value already present is refused, and the content stays as it was.
    EXPECT_FALSE(w.dodaj_unikalny(5));
    EXPECT_EQ(el(w), (std::vector<unsigned short>{3, 5}));
    EXPECT_TRUE(w.dodaj_unikalny(7));
    EXPECT_TRUE(w.zawiera(7));
    EXPECT_FALSE(w.zawiera(8));

    TWektor<TYPozIndeksu> p;
    // Fills with three values counting up from 7, giving 7, 8, 9, before index 1 is removed.
    p.wypelnij_kolejnymi(3, 7);
    p.usun(1);
    p.dodaj(7); // 7, 9, 7
    // Only the trailing 7 goes, leaving 7, 9. The call returns 0 here and -1 when the value is
    // absent.
    EXPECT_EQ(p.usun_ostatnie_wystapienie(7), 0);
    ASSERT_EQ(p.rozmiar(), 2u);
    EXPECT_EQ(p[0].indeks, 7);
    EXPECT_EQ(p[1].indeks, 9);
    EXPECT_EQ(p.usun_ostatnie_wystapienie(8), -1);
    EXPECT_EQ(p.rozmiar(), 2u);
}

TEST(TWektor, CounterFollowsClearAndRemove) {
    Lista w = lista({1, 2, 3});
    // licznik is set by hand. Removing a real element lowers it by one, usun past the end and
    // usun_ostatnie_wystapienie leave it alone, and wyczysc sets it to zero.
    w.licznik = 3;
    w.usun(3); // past the end: licznik stays
    EXPECT_EQ(w.licznik, 3);
    w.usun(0);
    EXPECT_EQ(w.licznik, 2);
    w.licznik = 10;
    w.usun_ostatnie_wystapienie(3);
    EXPECT_EQ(w.licznik, 10);
    w.wyczysc();
    EXPECT_EQ(w.licznik, 0);
}

TEST(TWektor, AssignmentCopiesElementsOnly) {
    Lista a = lista({1, 2});
    a.licznik = 5;
    Lista b = lista({9});
    b.licznik = 1;
    b.domyslny = 4;
    // Copy assignment takes only the elements; b keeps its own licznik of 1 and domyslny of 4.
    b = a;
    EXPECT_EQ(el(b), el(a));
    EXPECT_EQ(b.licznik, 1);
    EXPECT_EQ(b.domyslny, 4);
    // Assigned to itself through another name, as a caller may.
    const Lista& ta_sama = b;
    b = ta_sama;
    EXPECT_EQ(el(b), el(a));

    Lista c;
    c.licznik = 7;
    // Move assignment also keeps the target's licznik of 7.
    c = std::move(a);
    EXPECT_EQ(el(c), el(b));
    EXPECT_EQ(c.licznik, 7);
}

TEST(TWektor, StreamFormatIsCountThenElements) {
    Lista w = lista({1, 0x1234, 32000});
    rtl::MemoryStream s;
    ASSERT_TRUE(w.zapisz(s));
    // A four-byte count, then two bytes per element: 4 + 3 × 2 = 10 bytes.
    const std::string oczekiwane("\x03\x00\x00\x00\x01\x00\x34\x12\x00\x7d", 10);
    EXPECT_EQ(s.data(), oczekiwane);

    // Five old elements, so the read must replace the content rather than append to it.
    Lista r = lista({7, 7, 7, 7, 7});
    rtl::MemoryStream we(oczekiwane);
    ASSERT_TRUE(r.odczytaj(we));
    EXPECT_EQ(el(r), el(w));

    Lista pusta;
    rtl::MemoryStream sp;
    ASSERT_TRUE(pusta.zapisz(sp));
    // An empty list still writes its count of zero in four bytes.
    EXPECT_EQ(sp.data(), std::string(4, '\0'));
}

TEST(TWektor, ReadingRefusesCountsTheStreamCannotHold) {
    const std::string przypadki[] = {
        std::string("\xff\xff\xff\xff", 4),         // four billion indexes in no bytes
        std::string("\x02\x00\x00\x00\x01\x00", 6), // two announced, one present
        std::string("\x01\x00", 2),                 // the count itself is cut
    };
    for (const auto& dane : przypadki) {
        Lista w;
        rtl::MemoryStream s(dane);
        EXPECT_FALSE(w.odczytaj(s));
        // The bound of two checks that a refused read never grows the list toward the announced
        // count, such as the four billion of the first input.
        EXPECT_LE(w.rozmiar(), 2u);
    }
}

TEST(TRaty, ScheduleGrowsWithPlannedInstalmentsOfToday) {
    TOpcje opcje;
    opcje.kolor_raty_zaplanowanej = 0x123456;
    aplikacja().opcje = &opcje;
    rtl::setToday(rtl::encodeDate(2025, 6, 15));

    TRaty raty;
    raty.dodaj(TAmort(1, 2, 3, 4, 5), 6, "x");
    // Growing a TRaty gives each new instalment today's date, the planned colour from the options,
    // a zero rata and an empty comment. That is why the options and the clock are set first.
    raty.ustaw_rozmiar(3);
    ASSERT_EQ(raty.rozmiar(), 3u);
    EXPECT_EQ(raty.komentarz(0), "x");
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(raty[i].data, rtl::encodeDate(2025, 6, 15));
        EXPECT_EQ(raty.kolor(i), 0x123456u);
        EXPECT_EQ(raty[i].rata, 0);
        EXPECT_EQ(raty.komentarz(i), "");
    }
    raty.ustaw_rozmiar(0);
    EXPECT_TRUE(raty.pusty());
    // Restores the global options pointer and the real clock, so later tests see neither the local
    // TOpcje nor the fixed date.
    aplikacja().opcje = nullptr;
    rtl::resetClock();
}

// The comments are kept apart from the instalments' records, yet each stays with its own
// instalment through removal, truncation, growth, replacement and copying, and two schedules
// are equal only with equal comments.
TEST(TRaty, CommentsStayWithTheirInstalments) {
    TRaty raty;
    for (int i = 0; i < 5; ++i)
        raty.dodaj(TAmort(i, 0, 0, 0, 0), 0, i % 2 ? std::string(i, 'k') : "");
    // Comments start as "", "k", "", "kkk", ""; removing index 1 shifts them to "", "", "kkk", "".
    raty.usun(1);
    EXPECT_EQ(raty.komentarz(0), "");
    EXPECT_EQ(raty.komentarz(1), "");
    EXPECT_EQ(raty.komentarz(2), "kkk");
    raty.ustaw_komentarz(1, "nowy");
    raty.ustaw_komentarz(2, "");
    // Cutting to two drops the comments of indexes 2 and 3, so growing back to four brings empty
    // ones, not "" and "" restored by chance.
    raty.ustaw_rozmiar(2);
    raty.ustaw_rozmiar(4);
    raty.dodaj(TAmort(9, 0, 0, 0, 0), 0, "ostatni");
    const std::string oczekiwane[] = {"", "nowy", "", "", "ostatni"};
    ASSERT_EQ(raty.rozmiar(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(raty.komentarz(i), oczekiwane[i]) << i;

    TRaty kopia = raty;
    EXPECT_EQ(kopia, raty);
    // The copy owns its comments: changing one in kopia leaves raty as it was and breaks equality.
    kopia.ustaw_komentarz(1, "inny");
    EXPECT_FALSE(kopia == raty);
    EXPECT_EQ(raty.komentarz(1), "nowy");
    kopia.ustaw_komentarz(1, "nowy");
    EXPECT_EQ(kopia, raty);
}

TEST(TRaty, CellTexts) {
    rtl::setShortDateFormat("yyyy-MM-dd");
    TRaty raty;
    raty.dodaj(TAmort(0, 0, 0, 0, 0), 0, "uwagi");
    // Column 0 shows the date in the short format set above, and a zero date shows as empty text.
    raty.dodaj(TAmort(rtl::encodeDate(2025, 3, 31), 12000, 1000, 2500000.5, 0.004), 0);
    const std::size_t zero = 0, a = 1;
    const struct {
        std::size_t rata;
        int kolumna;
        const char* tekst;
    } przypadki[] = {
        {zero, 0, ""},        {zero, 1, ""},       {zero, 2, "0,00"},  {zero, 3, "0,00"},
        {zero, 4, "0,00"},    {zero, 5, "uwagi"},  {zero, 6, ""},      {zero, -1, ""},
        {a, 0, "2025-03-31"}, {a, 1, "12 000,00"}, {a, 2, "1 000,00"}, {a, 3, "2 500 000,50"},
        {a, 4, "0,00"},       {a, 5, ""},
    };
    // The zero row shows empty text in column 1 but "0,00" in columns 2 to 4. Amounts use a space
    // between thousands and a comma before two decimals, so 2500000.5 reads "2 500 000,50" and
    // 0.004 reads "0,00". Column 5 is the comment, and 6 or -1 give empty text.
    for (const auto& p : przypadki)
        EXPECT_EQ(raty.tekst(p.rata, p.kolumna), p.tekst) << p.rata << " " << p.kolumna;
}

// Colours are kept once for a schedule until its instalments differ; each instalment keeps
// its own through appends of other colours, recolouring, removal, truncation, growth and
// copying, and two schedules are equal only with equal colours.
TEST(TRaty, ColoursStayWithTheirInstalments) {
    TOpcje opcje;
    opcje.kolor_raty_zaplanowanej = 0x0000FF;
    aplikacja().opcje = &opcje;
    TRaty raty;
    raty.ustaw_kolor(0, 7); // nothing to recolour
    for (std::uint32_t k : {5u, 5u, 6u, 5u})
        raty.dodaj(TAmort(k, 0, 0, 0, 0), k);
    // Colours 5, 5, 6, 5 become 5, 8, 6, 5. Removing index 0 leaves 8, 6, 5, and growing to five
    // adds two of the planned colour.
    raty.ustaw_kolor(1, 8);
    raty.usun(0);
    raty.ustaw_rozmiar(5);
    const std::uint32_t oczekiwane[] = {8, 6, 5, 0x0000FF, 0x0000FF};
    ASSERT_EQ(raty.rozmiar(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(raty.kolor(i), oczekiwane[i]) << i;
    // Cutting to two keeps 8, 6; the appended instalment keeps its own 9.
    raty.ustaw_rozmiar(2);
    raty.dodaj(TAmort(), 9);
    EXPECT_EQ(raty.kolor(1), 6u);
    EXPECT_EQ(raty.kolor(2), 9u);

    TRaty kopia = raty;
    EXPECT_EQ(kopia, raty);
    // Recolouring the copy leaves the original's 8 and breaks equality.
    kopia.ustaw_kolor(0, 1);
    EXPECT_FALSE(kopia == raty);
    EXPECT_EQ(raty.kolor(0), 8u);

    // One instalment recoloured, then alone: the schedule's one colour follows it.
    TRaty jedna;
    jedna.dodaj(TAmort(1, 0, 0, 0, 0), 3);
    jedna.ustaw_kolor(0, 4);
    jedna.dodaj(TAmort(2, 0, 0, 0, 0), 4);
    EXPECT_EQ(jedna.kolor(0), 4u);
    EXPECT_EQ(jedna.kolor(1), 4u);
    // After wyczysc, the next instalment's colour is its own 2, not the 4 the schedule held
    // before.
    jedna.wyczysc();
    jedna.dodaj(TAmort(3, 0, 0, 0, 0), 2);
    EXPECT_EQ(jedna.kolor(0), 2u);
    aplikacja().opcje = nullptr;
}

// The small vector against std::vector: the same operations give the same elements, across
// its inline limit both ways, through copies and moves.
TEST(TMalyWektor, BehavesAsTheStandardVectorAcrossItsInlineLimit) {
    using Maly = TMalyWektor<unsigned short, 4>;
    // A fixed seed for the linear congruential step makes the 4000 steps the same on every run, so
    // a failing step number can be replayed.
    std::uint32_t los = 12345;
    auto nastepny = [&](std::uint32_t n) {
        los = los * 1103515245u + 12345u;
        return (los >> 8) % n;
    };
    Maly m;
    std::vector<unsigned short> v;
    for (int krok = 0; krok < 4000; ++krok) {
        const auto w = static_cast<unsigned short>(nastepny(1000));
        // Two of the nine outcomes push, so the list tends to grow past the inline limit of 4.
        // Resizing to under 12 and the rarer clear bring it back below.
        switch (nastepny(9)) {
        case 0:
        case 1:
            m.push_back(w);
            v.push_back(w);
            break;
        case 2: {
            // i runs from 0 to the size, so an insert at the end is included.
            const std::size_t i = nastepny(static_cast<std::uint32_t>(v.size()) + 1);
            m.insert(m.begin() + i, w);
            v.insert(v.begin() + static_cast<std::ptrdiff_t>(i), w);
            break;
        }
        case 3:
            if (!v.empty()) {
                const std::size_t i = nastepny(static_cast<std::uint32_t>(v.size()));
                // j runs from i to the size, so an empty range can be erased too.
                const std::size_t j = i + nastepny(static_cast<std::uint32_t>(v.size() - i) + 1);
                m.erase(m.begin() + i, m.begin() + j);
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i),
                        v.begin() + static_cast<std::ptrdiff_t>(j));
            }
            break;
        case 4: {
            const std::size_t n = nastepny(12);
            m.resize(n, w);
            v.resize(n, w);
            break;
        }
        case 5: {
            Maly kopia(m);
            m = std::move(kopia);
            break;
        }
        case 6: {
            // A moved-from vector must be empty, whether its elements were inline or not; copy
            // assignment then puts them back.
            Maly przeniesiony(std::move(m));
            EXPECT_TRUE(m.empty());
            m = przeniesiony;
            break;
        }
        case 7:
            if (!v.empty()) m.push_back(m[0]), v.push_back(v[0]); // an element of its own
            break;
        default:
            if (nastepny(8) == 0) {
                m.clear();
                v.clear();
            }
        }
        // ASSERT stops at the first divergence, since every later step would differ as well.
        ASSERT_EQ(m, v) << "step " << krok;
        ASSERT_EQ(m.size(), v.size());
    }
    // Six elements cross the inline limit of four; the one-element std::vector assigned next
    // brings it back under.
    m = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(m, (std::vector<unsigned short>{1, 2, 3, 4, 5, 6}));
    m = std::vector<unsigned short>{7};
    EXPECT_EQ(m, (std::vector<unsigned short>{7}));
}

TEST(TAmort, DefaultWithoutOptionsUsesThePlannedColour) {
    aplikacja().opcje = nullptr;
    TRaty raty;
    raty.ustaw_rozmiar(1);
    // With no options set, a grown instalment takes a fixed built-in planned colour.
    EXPECT_EQ(raty.kolor(0), 0x9696FAu);
}

} // namespace
