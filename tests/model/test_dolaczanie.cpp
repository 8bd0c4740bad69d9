// Merging another register: references carried over by text into the register's
// dictionaries (found, added, or only searched in the fixed lists), list entries with a
// comma kept whole, references that name no entry dropped, files of old and current
// versions, and a refused file that leaves the register exactly as it was.
#include "budowa_plikow.h"
#include "otoczenie_plikow.h"

#include "model/dolaczanie.h"

namespace {

class Dolaczanie : public OtoczeniePlikow {
  protected:
    // The other site's register: its own dictionaries, in another order than ours.
    budowa::Rejestr inny() {
        budowa::Rejestr r;
        for (int k = 0; k < liczba_slownikow; ++k)
            wypelnij_domyslnymi(r.slowniki[k], k);
        TStrItemy& rodzaje = r.slowniki[slo_rodzaje];
        for (const char* t : {"nieużywany", "Stół", "Krzesło", "  komputer ", "Drukarka", "Biurko, duże"})
            rodzaje.dodaj(pl(t), 0x112233);
        r.slowniki[slo_klucze].dodaj("K1", 0);
        r.slowniki[slo_dzialy].dodaj(pl("Dział A"), 0);
        r.slowniki[slo_lokalizacje].dodaj("", 0); // an entry with an empty text
        // The fixed lists in another order: "Roczna" first.
        r.slowniki[slo_okresy_amort].wpisy = {TStrItem(pl("Roczna")), TStrItem(pl("Miesięczna")),
                                              TStrItem(pl("Kwartalna"))};
        r.slowniki[slo_formy_nabycia].wpisy = {TStrItem(" dar "), TStrItem("Leasing")};

        TPoz a;
        a.nazwa = "Zestaw";
        a.numer_inwentarzowy = "7";
        a.rodzaje.elementy = {3, 4, 5, 3, 900};
        a.klucze.elementy = {0};
        a.jednostka_miary = 0;
        a.placowka = brak_indeksu;
        a.lokalizacja = 0;   // the entry with an empty text
        a.odpowiada = 31999; // names no entry of the file's dictionary
        a.dzial = 0;
        a.forma_nabycia = 0;    // " dar " finds "Dar"
        a.powod_likwidacji = 2; // "Nieaktualne", at the same place
        a.srodek_trwaly = true;
        a.rodzaj_amortyzacji = am_degresywna;
        a.okres_amortyzacji = 0; // "Roczna" in the file
        a.raty.dodaj(TAmort(d(2024, 1, 31), 1200, 100, 1100, 100), 0x96FA96, "r");
        a.wartosc = 1200;
        a.opis = pl("Opis ż");
        TPoz b;
        b.nazwa = "Regal";
        b.rodzaje.elementy = {1};
        b.forma_nabycia = 1; // "Leasing" is new to us
        r.pozycje = {a, b};
        return r;
    }
    // Our register: "Komputer" first among the kinds, one item of our own.
    void nasz() {
        slownik(slo_rodzaje).dodaj("Komputer", 0x00FF00);
        slownik(slo_rodzaje).dodaj(pl("Stół"), 0x00FF00);
        pozycje.dodaj(-1);
        pozycje[0].nazwa = "nasz";
        pozycje[0].rodzaje.elementy = {1};
        ogolne.zmodyfikowano = false;
    }
    std::vector<std::string> teksty(int kod) {
        std::vector<std::string> w;
        for (const TStrItem& e : slownik(kod).wpisy)
            w.push_back(e.brzmienie);
        return w;
    }
};

TEST_F(Dolaczanie, ReferencesAreCarriedOverByTheirTextsFromOldAndCurrentFiles) {
    for (int wersja : {87, 103}) {
        SCOPED_TRACE(wersja);
        pozycje.elementy.clear();
        slo = utworz_slowniki(aplikacja());
        nasz();
        zapisz(plik("inny.inw"), inny().plik(wersja));
        TRejestr r;
        ASSERT_TRUE(odczytaj_plik_importu(plik("inny.inw"), aplikacja(), r));
        EXPECT_EQ(dolacz_rejestr(r, aplikacja()), 2);
        EXPECT_TRUE(ogolne.zmodyfikowano);
        ASSERT_EQ(pozycje.rozmiar(), 3);
        EXPECT_EQ(pozycje[0].nazwa, "nasz");
        EXPECT_EQ(pozycje[0].rodzaje.elementy, (std::vector<unsigned short>{1}));

        // Kinds: "komputer" finds "Komputer" (0); "Drukarka" and "Biurko, duże" are added
        // whole; the repeated entry is kept once and the id past the file's list dropped.
        EXPECT_EQ(teksty(slo_rodzaje),
                  (std::vector<std::string>{"Komputer", pl("Stół"), "Drukarka", pl("Biurko, duże")}));
        EXPECT_EQ(slownik(slo_rodzaje).wpisy[2].kolor, kolor_niewybrany);
        const TPoz& a = pozycje[1];
        EXPECT_EQ(a.rodzaje.elementy, (std::vector<unsigned short>{0, 2, 3}));
        EXPECT_EQ(teksty(slo_klucze), (std::vector<std::string>{"K1"}));
        EXPECT_EQ(a.klucze.elementy, (std::vector<unsigned short>{0}));
        EXPECT_EQ(slownik(slo_jedn_miary).tekst_wpisu(a.jednostka_miary), "szt.");
        EXPECT_EQ(a.placowka, brak_indeksu);
        EXPECT_EQ(a.lokalizacja, brak_indeksu);
        EXPECT_EQ(a.odpowiada, brak_indeksu);
        EXPECT_TRUE(slownik(slo_lokalizacje).wpisy.empty());
        EXPECT_TRUE(slownik(slo_odpowiedzialni).wpisy.empty());
        EXPECT_EQ(slownik(slo_formy_nabycia).tekst_wpisu(a.forma_nabycia), "Dar");
        EXPECT_EQ(slownik(slo_powody_likwid).tekst_wpisu(a.powod_likwidacji), "Nieaktualne");
        // The fixed lists keep the item's type and period, found by text, and stay as they were.
        EXPECT_EQ(a.rodzaj_amortyzacji, am_degresywna);
        EXPECT_EQ(a.okres_amortyzacji, ok_roczny);
        EXPECT_EQ(slownik(slo_okresy_amort).rozmiar(), 3);
        EXPECT_EQ(a.raty.rozmiar(), 1u);
        EXPECT_EQ(a.raty.komentarz(0), "r");
        EXPECT_EQ(a.opis, pl("Opis ż"));
        if (wersja >= 88) {
            EXPECT_EQ(slownik(slo_dzialy).tekst_wpisu(a.dzial), pl("Dział A"));
        } else {
            // The file has no departments: nothing is added to ours.
            EXPECT_EQ(a.dzial, brak_indeksu);
            EXPECT_TRUE(slownik(slo_dzialy).wpisy.empty());
        }
        const TPoz& b = pozycje[2];
        EXPECT_EQ(b.rodzaje.elementy, (std::vector<unsigned short>{1}));
        EXPECT_EQ(slownik(slo_formy_nabycia).tekst_wpisu(b.forma_nabycia), "Leasing");
    }
}

TEST_F(Dolaczanie, MergingTheSameFileTwiceDoublesItsItemsButNotItsEntries) {
    nasz();
    zapisz(plik("inny.inw"), inny().plik(103));
    for (int i = 0; i < 2; ++i) {
        TRejestr r;
        ASSERT_TRUE(odczytaj_plik_importu(plik("inny.inw"), aplikacja(), r));
        dolacz_rejestr(r, aplikacja());
    }
    EXPECT_EQ(pozycje.rozmiar(), 5);
    EXPECT_EQ(slownik(slo_rodzaje).rozmiar(), 4);
    EXPECT_EQ(pozycje[3].rodzaje.elementy, pozycje[1].rodzaje.elementy);
}

TEST_F(Dolaczanie, ARefusedFileLeavesTheRegisterAsItWas) {
    nasz();
    const std::string dobry = inny().plik(103);
    const struct {
        std::string bajty;
        std::vector<int> bledy;
    } przypadki[] = {
        {dobry.substr(0, 60), {bl_odczyt}}, // cut inside the first item
        {std::string(1, char(200)) + dobry.substr(1), {bl_wersja, bl_odczyt}},
        {"", {bl_odczyt}},
    };
    const Migawka przed = migawka();
    for (const auto& p : przypadki) {
        bledy.numery.clear();
        zapisz(plik("zly.inw"), p.bajty);
        TRejestr r;
        EXPECT_FALSE(odczytaj_plik_importu(plik("zly.inw"), aplikacja(), r));
        EXPECT_EQ(bledy.numery, p.bledy);
        EXPECT_EQ(migawka(), przed);
    }
    TRejestr r;
    EXPECT_FALSE(odczytaj_plik_importu(plik("brak.inw"), aplikacja(), r));
    EXPECT_EQ(migawka(), przed);
}

} // namespace
