// Dictionaries: default entries, lookup, find-or-add, index lists, limits and the usage
// statistics over the item collection.
#include <gtest/gtest.h>

#include "model/ogolne.h"
#include "model/poz.h"
#include "otoczenie_pozycji.h"

namespace {

// Fixture for dictionary tests. The dictionaries, item collection and global settings come from
// OtoczeniePozycji.
class Slowniki : public OtoczeniePozycji {};

// Converts entry texts with rtl::toUtf8 so they can be compared with the UTF-8 literals in the
// tests.
std::vector<std::string> teksty(const TStrItemy& s) {
    std::vector<std::string> w;
    for (const TStrItem& e : s.wpisy)
        w.push_back(rtl::toUtf8(e.brzmienie));
    return w;
}

// The results fit two blocks of eleven list kinds, 10–20 and 21–31, each mapped to codes 0–10. For
// example, 20 gives 10, 21 gives 0 and 31 gives 10. Kinds 9, 32, 0 and -1 give -1.
TEST(KodSlownika, ListKindsOfEditorsAndSummaries) {
    struct {
        int rodzaj, kod;
    } przypadki[] = {{9, -1}, {10, 0}, {20, 10}, {21, 0}, {31, 10}, {32, -1}, {0, -1}, {-1, -1}};
    for (auto& p : przypadki)
        EXPECT_EQ(kod_slownika_listy(p.rodzaj), p.kod) << p.rodzaj;
}

TEST_F(Slowniki, DefaultEntriesAndFixedLists) {
    using V = std::vector<std::string>;
    // Only the units, acquisition forms, liquidation reasons, amortization types and periods have
    // default entries. All other dictionaries start empty.
    const V oczekiwane[liczba_slownikow] = {
        {},
        {},
        {"szt."},
        {},
        {},
        {},
        {"Zakup", "Przejęcie bezpłatne", "Dar"},
        {"Zużycie", "Zagubienie", "Nieaktualne"},
        {},
        {"Liniowa", "Degresywna", "Jednorazowa"},
        {"Miesięczna", "Kwartalna", "Roczna"},
    };
    for (int k = 0; k < liczba_slownikow; ++k) {
        EXPECT_EQ(teksty(slownik(k)), oczekiwane[k]) << k;
        // Dictionaries from slo_typy_amort onward are locked, which covers the amortization types
        // and periods. Forms and reasons get defaults but stay editable.
        EXPECT_EQ(slownik(k).zablokowany, k >= slo_typy_amort) << k;
        for (const TStrItem& e : slownik(k).wpisy)
            EXPECT_EQ(e.kolor, 0xC0C0C0u);
    }
    // Filling a dictionary with its defaults must not change the modified flag, whether that flag
    // starts false or true.
    for (bool flaga : {false, true}) {
        ogolne.zmodyfikowano = flaga;
        TStrItemy nowy;
        wypelnij_domyslnymi(nowy, slo_formy_nabycia);
        EXPECT_EQ(nowy.rozmiar(), 3);
        EXPECT_EQ(ogolne.zmodyfikowano, flaga);
    }
    EXPECT_EQ(rtl::toUtf8(rdzen_pliku_slownika(slo_dzialy)), "Działy");
    EXPECT_EQ(rdzen_pliku_slownika(slo_jedn_miary), "jedn_miary");
    // Periods map to attribute 36, the same index that shows okres_amortyzacji in the item texts.
    EXPECT_EQ(atrybut_slownika(slo_okresy_amort), 36);
}

// Lookup trims blanks and ignores case, including for Ł and Ö. It does not fold accents or match
// prefixes, so "szt", "<2", "Szőke" and "Szoke" find nothing.
TEST_F(Slowniki, FindIsTrimmedCaseInsensitiveEquality) {
    TStrItemy& s = slownik(slo_jedn_miary);
    s.dodaj("<20 kg", kolor_niewybrany);
    s.dodaj(">5 m", kolor_niewybrany);
    s.dodaj(pl("Łopata"), kolor_niewybrany);
    s.dodaj(pl("Szöke"), kolor_niewybrany);
    struct Przypadek {
        std::string tekst;
        unsigned short indeks;
    } przypadki[] = {
        {"SZT.", 0},
        {"szt", brak_indeksu},
        {" szt. ", 0},
        {"szt.x", brak_indeksu},
        {"<20 KG", 1},
        {">5 m", 2},
        {"<2", brak_indeksu},
        {pl("ŁOPATA"), 3},
        {"", brak_indeksu},
        {pl("SZÖKE"), 4},
        {pl("Szőke"), brak_indeksu},
        {pl("Szoke"), brak_indeksu},
    };
    // TIndeksWpisow is built from the same entries and must give exactly the answers of the linear
    // znajdz, including brak_indeksu.
    const TIndeksWpisow indeks(s);
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(s.znajdz(p.tekst), p.indeks) << p.tekst;
        EXPECT_EQ(indeks.znajdz(p.tekst), p.indeks) << p.tekst;
    }
    // Adding a letter that differs only by its accent makes a new entry.
    bool dodano = false;
    // The new entry goes after the five existing ones, at index 5.
    EXPECT_EQ(s.znajdz_lub_dodaj(dodano, pl("Szőke")), 5);
    EXPECT_TRUE(dodano);
}

TEST_F(Slowniki, FindOrAddAddsTrimmedTextOnce) {
    TStrItemy& s = slownik(slo_lokalizacje);
    bool dodano = false;
    // The text is stored trimmed, with the colour given, and the modified flag is set.
    EXPECT_EQ(s.znajdz_lub_dodaj(dodano, "  Pokój 12  ", 0x123456), 0);
    EXPECT_TRUE(dodano);
    EXPECT_EQ(s.wpisy[0].brzmienie, "Pokój 12");
    EXPECT_EQ(s.wpisy[0].kolor, 0x123456u);
    EXPECT_TRUE(ogolne.zmodyfikowano);
    EXPECT_EQ(s.znajdz_lub_dodaj(dodano, "pokój 12"), 0);
    EXPECT_FALSE(dodano);
    // An entry that looks like a date comparison is found, not added again.
    EXPECT_EQ(s.znajdz_lub_dodaj(dodano, "<magazyn>"), 1);
    EXPECT_EQ(s.znajdz_lub_dodaj(dodano, " <MAGAZYN> "), 1);
    EXPECT_FALSE(dodano);
    // A text made only of blanks names no entry and adds nothing, so the size stays 2.
    EXPECT_EQ(s.znajdz_lub_dodaj(dodano, "   "), brak_indeksu);
    EXPECT_EQ(s.rozmiar(), 2);

    // On a locked list, find-or-add returns brak_indeksu even for a text that is already an entry,
    // and adds nothing.
    EXPECT_EQ(slownik(slo_typy_amort).znajdz_lub_dodaj(dodano, "Liniowa"), brak_indeksu);
    EXPECT_EQ(slownik(slo_typy_amort).znajdz_lub_dodaj(dodano, "Nowa"), brak_indeksu);
    EXPECT_EQ(slownik(slo_typy_amort).rozmiar(), 3);
}

// An entry keeps what the data file keeps of its text: 255 bytes, up to a zero byte; a text
// longer than that finds the entry it gives, and a list counts the parts it had to cut.
TEST_F(Slowniki, EntriesKeepWhatTheDataFileKeeps) {
    TStrItemy& s = slownik(slo_lokalizacje);
    bool dodano = false;
    // 254 'x' characters plus " yz" make 257 bytes. Cutting at 255 leaves the x's and one blank,
    // and the blank is then trimmed.
    const std::string dlugi = std::string(254, 'x') + " yz";
    EXPECT_EQ(s.znajdz_lub_dodaj(dodano, dlugi), 0);
    EXPECT_EQ(s.wpisy[0].brzmienie, std::string(254, 'x')); // the blank left at the cut is trimmed
    EXPECT_EQ(s.znajdz_lub_dodaj(dodano, std::string(254, 'x') + " " + std::string(100000, 'q')), 0);
    EXPECT_FALSE(dodano);
    // Bytes after the zero are dropped, so the entry is "ab" at index 1.
    EXPECT_EQ(s.znajdz_lub_dodaj(dodano, std::string("ab\0cd", 5)), 1);
    EXPECT_EQ(s.wpisy[1].brzmienie, "ab");

    TStrItemy& r = slownik(slo_rodzaje);
    int uciete = 0;
    // The 300 'b' characters are cut to 255 before being stored, and uciete counts that one cut
    // part.
    const TIndeksy lista = r.parsuj_liste("a, " + std::string(300, 'b') + ", c", &uciete);
    EXPECT_EQ(lista.elementy, (std::vector<unsigned short>{0, 1, 2}));
    EXPECT_EQ(r.wpisy[1].brzmienie, std::string(255, 'b'));
    EXPECT_EQ(uciete, 1);
}

TEST_F(Slowniki, ParseListAddsEachTextOnceInOrderOfMention) {
    TStrItemy& s = slownik(slo_rodzaje);
    // The empty part between the commas is skipped. "a " trims to the existing "a" and is not
    // listed twice, so the list is 0, 1, 2.
    const TIndeksy lista = s.parsuj_liste("a, b,,a ,c");
    EXPECT_EQ(lista.elementy, (std::vector<unsigned short>{0, 1, 2}));
    EXPECT_EQ(teksty(s), (std::vector<std::string>{"a", "b", "c"}));
    // "C" finds the entry "c" at index 2 regardless of case, and "x" is added as index 3.
    EXPECT_EQ(s.parsuj_liste("C, x").elementy, (std::vector<unsigned short>{2, 3}));
    EXPECT_TRUE(s.parsuj_liste("").pusty());
    // Parsing against a locked list gives an empty list, even for the existing "Roczna".
    EXPECT_TRUE(slownik(slo_okresy_amort).parsuj_liste("Roczna, Nowa").pusty());
}

TEST_F(Slowniki, ListTextsShowQuestionMarkOutOfRange) {
    wypelnij(slo_rodzaje, 3);
    TIndeksy lista;
    lista.elementy = {0, 5};
    // An index past the end shows "?" inside a list. In a list, brak_indeksu also shows "?",
    // unlike a single index, which shows nothing.
    EXPECT_EQ(slownik(slo_rodzaje).lista_tekstow(lista), "w0, ?");
    lista.elementy = {2, brak_indeksu, 1};
    EXPECT_EQ(slownik(slo_rodzaje).lista_tekstow(lista), "w2, ?, w1");
    EXPECT_EQ(slownik(slo_rodzaje).lista_tekstow(TIndeksy()), "");
}

TEST_F(Slowniki, CapacityIs31999Entries) {
    TStrItemy& s = slownik(slo_klucze);
    // Resizing to one below the limit leaves room for exactly one more entry.
    s.wpisy.resize(31998);
    EXPECT_TRUE(s.dodaj("ostatni", kolor_niewybrany));
    EXPECT_FALSE(s.dodaj("za dużo", kolor_niewybrany));
    // dodano starts true so the test can show that a refused add clears it.
    bool dodano = true;
    EXPECT_EQ(s.znajdz_lub_dodaj(dodano, "inny"), brak_indeksu);
    EXPECT_FALSE(dodano);
    EXPECT_EQ(s.rozmiar(), 31999);
}

TEST_F(Slowniki, RemoveShiftsEntriesButNotOfFixedLists) {
    wypelnij(slo_placowki, 3);
    ogolne.zmodyfikowano = false;
    // Removing entry 1 moves "w2" down to index 1 and sets the modified flag.
    EXPECT_TRUE(slownik(slo_placowki).usun(1));
    EXPECT_EQ(teksty(slownik(slo_placowki)), (std::vector<std::string>{"w0", "w2"}));
    EXPECT_TRUE(ogolne.zmodyfikowano);
    // After the removal only indexes 0 and 1 exist, so index 2 is refused. A locked list refuses
    // every removal.
    EXPECT_FALSE(slownik(slo_placowki).usun(2));
    EXPECT_FALSE(slownik(slo_typy_amort).usun(0));
    EXPECT_EQ(slownik(slo_typy_amort).rozmiar(), 3);
}

TEST_F(Slowniki, EntryTextsAndComparatorByColumn) {
    TStrItem a(pl("Ławka")), b("biurko");
    a.liczba_wystapien = 2;
    a.cena = 1234.5;
    b.liczba_wystapien = 10;
    // 0.004 rounds to 0,00, so b's value shows as empty, the same as a's unset value.
    b.wartosc = 0.004;
    EXPECT_EQ(rtl::toUtf8(a.tekst(0)), "Ławka");
    EXPECT_EQ(a.tekst(1), "2");
    EXPECT_EQ(a.tekst(2), "1 234,50");
    EXPECT_EQ(a.tekst(3), "");
    EXPECT_EQ(b.tekst(3), "");
    EXPECT_EQ(a.tekst(4), "");

    ogolne.kolumna_sortu = 0;
    EXPECT_TRUE(porownaj_wpisy_wg_kolumny(b, a)); // b before Ł
    ogolne.kolumna_sortu = 1;
    EXPECT_TRUE(porownaj_wpisy_wg_kolumny(a, b)); // 2 uses before 10
    EXPECT_FALSE(porownaj_wpisy_wg_kolumny(b, a));
    ogolne.kolumna_sortu = 2;
    // b has no price set, so it sorts before a's 1234.5.
    EXPECT_TRUE(porownaj_wpisy_wg_kolumny(b, a));
    ogolne.kolumna_sortu = 3;
    // Both values show as empty, yet a sorts first, so the comparator uses the stored amounts and
    // not the shown texts.
    EXPECT_TRUE(porownaj_wpisy_wg_kolumny(a, b));
}

TEST_F(Slowniki, UsageStatisticsCountChosenItems) {
    wypelnij(slo_rodzaje, 3);
    // An item counts as liquidated here because it has a liquidation number. Every item has price
    // 10 and value 100.
    auto dodaj = [&](bool trwaly, bool zlikwidowany, std::vector<unsigned short> rodzaje, unsigned short jm) {
        pozycje.dodaj(-1);
        TPoz& p = pozycje.elementy.back();
        p.srodek_trwaly = trwaly;
        if (zlikwidowany) p.numer_likwidacji = "5";
        p.rodzaje.elementy = std::move(rodzaje);
        p.jednostka_miary = jm;
        p.cena = 10;
        p.wartosc = 100;
    };
    dodaj(false, false, {0, 0, 2}, 0); // a kind listed twice counts twice
    dodaj(true, false, {1, 7}, 0);     // 7 is out of range
    dodaj(false, true, {2}, brak_indeksu);
    dodaj(true, true, {}, 40);

    // Each listing of a kind adds one use, the item's price and its value. Kind 0 is listed twice
    // by one item, giving 2 uses, 20 and 200. Kind 7 is out of range and is skipped.
    ogolne.licz_statystyke(tab_slownik + slo_rodzaje, true, true, true, true);
    const std::vector<TStrItem>& r = slownik(slo_rodzaje).wpisy;
    EXPECT_EQ(r[0].liczba_wystapien, 2);
    EXPECT_EQ(r[0].cena, 20);
    EXPECT_EQ(r[0].wartosc, 200);
    EXPECT_EQ(r[1].liczba_wystapien, 1);
    EXPECT_EQ(r[2].liczba_wystapien, 2);

    struct Przypadek {
        bool trwale, wyposazenie, w_uzyciu, zlikwidowane;
        int szt;
    } przypadki[] = {
        {true, true, true, true, 2},  {false, true, true, false, 1},   {true, false, true, true, 1},
        {true, true, false, true, 0}, {false, false, false, false, 0},
    };
    for (const Przypadek& p : przypadki) {
        ogolne.licz_statystyke(tab_zestawienie + slo_jedn_miary, p.trwale, p.wyposazenie, p.w_uzyciu,
                               p.zlikwidowane);
        EXPECT_EQ(slownik(slo_jedn_miary).wpisy[0].liczba_wystapien, p.szt);
    }
    // With every filter off, counts and values fall to zero. Each call recounts from zero and does
    // not add to the last result.
    ogolne.licz_statystyke(tab_slownik + slo_rodzaje, false, false, false, false);
    for (const TStrItem& e : r)
        EXPECT_EQ(e.liczba_wystapien, 0);
    for (const TStrItem& e : r)
        EXPECT_EQ(e.wartosc, 0);
}

// After an entry is removed, every item's references follow: the entry's own become none,
// later ones move down by one, and a list drops every copy of the removed id.
TEST_F(Slowniki, ReferencesFollowARemovedEntry) {
    struct {
        unsigned short przed, po;
    } jednostki[] = {{2, brak_indeksu}, {5, 4}, {1, 1}, {0, 0}, {3, 2}, {brak_indeksu, brak_indeksu}};
    for (const auto& j : jednostki) {
        pozycje.dodaj(-1);
        pozycje[pozycje.rozmiar() - 1].jednostka_miary = j.przed;
        pozycje[pozycje.rozmiar() - 1].dzial = j.przed;
    }
    pozycje.po_usunieciu_wpisu(slo_jedn_miary, 2);
    for (int i = 0; i < pozycje.rozmiar(); ++i) {
        EXPECT_EQ(pozycje[i].jednostka_miary, jednostki[i].po) << i;
        EXPECT_EQ(pozycje[i].dzial, jednostki[i].przed) << "another dictionary's references stay";
    }

    using L = std::vector<unsigned short>;
    struct {
        L przed;
        unsigned short usuniety;
        L po;
    } listy[] = {
        {{0, 3, 1}, 0, {2, 0}},
        {{2, 0, 2, 3}, 2, {0, 2}}, // an id listed twice (old files) goes whole
        {{4, 1}, 7, {4, 1}},
        {{}, 0, {}},
    };
    for (const auto& l : listy) {
        pozycje.elementy.clear();
        pozycje.dodaj(-1);
        pozycje[0].rodzaje.elementy = l.przed;
        pozycje[0].klucze.elementy = l.przed;
        pozycje.po_usunieciu_wpisu(slo_rodzaje, l.usuniety);
        EXPECT_EQ(pozycje[0].rodzaje.elementy, l.po) << l.usuniety;
        // Removing a kind entry leaves the key list unchanged until the keys dictionary itself
        // loses an entry.
        EXPECT_EQ(pozycje[0].klucze.elementy, l.przed);
        pozycje.po_usunieciu_wpisu(slo_klucze, l.usuniety);
        EXPECT_EQ(pozycje[0].klucze.elementy, l.po);
    }
}

} // namespace
