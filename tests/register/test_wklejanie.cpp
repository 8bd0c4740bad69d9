// Pasting into the item grid: the conversion of a pasted text into each attribute (a table
// of text, column, item state and options against the attributes and what the cell did),
// rows copied out of the grid and pasted back onto other items, the change flag, the
// repaint and the one message about cells that were not taken.
#include "otoczenie_dumvel.h"

#include "components/CellEdi.h"
#include "listforms/finwentmikrookienko.h"
#include "model/slowniki.h"
#include "platform/rtl/tekst.h"
#include "register/finwentlosa.h"

#include <QTest>
#include <functional>

namespace {

using W = Tffinwentpozycja::TWklejenie;

double dd(int r, int m, int dz) {
    return rtl::encodeDate(r, m, dz);
}

class Wklejanie : public OtoczenieDumvela {
  protected:
    Tffinwentpozycja* s = nullptr;

    // Gives four items named "a" to "d"; the later tests reach rows up to 3 through p(), so they
    // rely on these four.
    void otworz() { s = siatka_wszystkich_kolumn({"a", "b", "c", "d"}); }
    // Maps a grid row to its item: s->wiersz gives the index into pozycje() shown on that row, so
    // the helper follows the grid's order, not the storage order.
    TPoz& p(int wiersz) { return pozycje()[s->wiersz(wiersz)]; }
    // Puts `tekst` (UTF-8) on the clipboard and pastes it at cell (x, y) as Ctrl+V does.
    void wklej(int x, int y, const char* tekst) {
        // The cursor goes first because the paste starts at the cursor cell; the clipboard text
        // must be in place before Wklej1Click runs.
        s->CellEdi1->UstawKursor(x, y);
        Clipboard()->SetAsText(QString::fromUtf8(tekst));
        s->Wklej1Click(s->Wklej1);
    }
    // Dereferences the dictionary pointer without a check, so the code must be one the application
    // holds.
    TStrItemy& slownik(int kod) { return *aplikacja().slowniki[kod]; }
};

// One cell: the column, the pasted text (UTF-8), the item and options before, the item
// after, and what the cell did.
struct Przypadek {
    // Handed to SCOPED_TRACE, so a failed expectation names its case.
    const char* opis;
    // The grid column given to wklej_komorke; the cases use the grid with every column shown.
    int kolumna;
    const char* tekst;
    // Runs after the item is reset and may also change the shared options, which the loop restores
    // after each case.
    std::function<void(TPoz&, TOpcje&)> przed;
    std::function<void(const TPoz&)> sprawdz;
    // Compared with what wklej_komorke returns: zmiana when the item changed, bez_zmian when the
    // cell was taken without a change, odrzucone when the text was refused.
    W wynik;
};

// Setup for cases that must reach the depreciation rules: on equipment a rate is refused and dots
// change nothing, so these cases first make the item a fixed asset.
void trwaly(TPoz& p, TOpcje&) {
    p.srodek_trwaly = true;
}

// Each case pastes one cell into row 0's item, reset to a fresh TPoz first, then checks the item
// and the result; dictionary entries added by earlier cases stay, which the checks after the loop
// rely on.
TEST_F(Wklejanie, EachAttributeConvertsByItsRule) {
    otworz();
    // Captured by the date cases, which compare against it after pasting "2024-05-06".
    const double nabycie = dd(2024, 5, 6);
    // Setup that leaves the fresh item and the options as they are.
    auto nic = [](TPoz&, TOpcje&) {};
    const Przypadek przypadki[] = {
        {"a text is stored as it stands", 0, "Szafa {zamek}", nic,
         [](const TPoz& p) { EXPECT_EQ(p.nazwa, "Szafa {zamek}"); }, W::zmiana},
        {"the same text again changes nothing", 11, "F-1",
         [](TPoz& p, TOpcje&) { p.numer_fabryczny = "F-1"; },
         [](const TPoz& p) { EXPECT_EQ(p.numer_fabryczny, "F-1"); }, W::bez_zmian},
        {"a unit the dictionary has is found", 4, "szt.", nic,
         [](const TPoz& p) { EXPECT_EQ(p.jednostka_miary, 0); }, W::zmiana},
        {"an empty unit is none", 4, "", [](TPoz& p, TOpcje&) { p.jednostka_miary = 0; },
         [](const TPoz& p) { EXPECT_EQ(p.jednostka_miary, brak_indeksu); }, W::zmiana},
        {"a kind list finds or adds each part once", 1, "stół, krzesło ,stół", nic,
         [](const TPoz& p) {
             // The first "stół" and "krzesło" become entries 0 and 1; the repeated "stół", with
             // blanks trimmed around the commas, is found again instead of being added, so the
             // item holds just {0, 1}.
             EXPECT_EQ(p.rodzaje.elementy, (std::vector<unsigned short>{0, 1}));
         },
         W::zmiana},
        {"a quantity in the grid's own form", 3, "1 234,50", nic,
         [](const TPoz& p) { EXPECT_EQ(p.ilosc, 1234.5); }, W::zmiana},
        {"an empty quantity is the quantity 0 the grid shows empty", 3, "", nic,
         [](const TPoz& p) { EXPECT_EQ(p.ilosc, 0); }, W::zmiana},
        {"a negative quantity is not taken", 3, "-3", nic, [](const TPoz& p) { EXPECT_EQ(p.ilosc, 1); },
         W::odrzucone},
        {"a quantity above the cell's bound is not taken", 3, "1000001", nic,
         [](const TPoz& p) { EXPECT_EQ(p.ilosc, 1); }, W::odrzucone},
        {"a quantity that is no number is not taken", 3, "abc", nic,
         [](const TPoz& p) { EXPECT_EQ(p.ilosc, 1); }, W::odrzucone},
        {"a smaller quantity of an item in use is a deletion the option refuses", 3, "5",
         [](TPoz& p, TOpcje& o) {
             // Quantity 10 lowered to 5 with zmniejszenie_jak_kasowanie set is refused, and the
             // item keeps 10.
             p.ilosc = 10;
             o.zmniejszenie_jak_kasowanie = 1;
         },
         [](const TPoz& p) { EXPECT_EQ(p.ilosc, 10); }, W::odrzucone},
        {"without the option it is stored, with the value recomputed", 3, "5",
         [](TPoz& p, TOpcje& o) {
             // With wartosc_iloczyn set, the value is recomputed as price times quantity: 3 × 5 =
             // 15.
             p.ilosc = 10;
             p.cena = 3;
             o.wartosc_iloczyn = 1;
         },
         [](const TPoz& p) {
             EXPECT_EQ(p.ilosc, 5);
             EXPECT_EQ(p.wartosc, 15);
         },
         W::zmiana},
        {"a number kept as a number", 9, " 12 ", nic,
         [](const TPoz& p) { EXPECT_EQ(p.numer_inwentarzowy, "12"); }, W::zmiana},
        {"a number that is not a whole number keeps the old one", 9, "IT/173",
         [](TPoz& p, TOpcje&) { p.numer_inwentarzowy = "7"; },
         [](const TPoz& p) { EXPECT_EQ(p.numer_inwentarzowy, "7"); }, W::odrzucone},
        {"so does a number with more after it", 17, "12/2024", nic,
         [](const TPoz& p) { EXPECT_EQ(p.numer_likwidacji, ""); }, W::odrzucone},
        {"numbers kept as texts take any text, the liquidation date untouched", 17, "IT/173",
         [](TPoz&, TOpcje& o) { o.numery_jako_liczby = 0; },
         [](const TPoz& p) {
             // With numery_jako_liczby off, column 17 takes "IT/173" as it stands, and the
             // liquidation date of the fresh item stays 0.
             EXPECT_EQ(p.numer_likwidacji, "IT/173");
             EXPECT_EQ(p.data_likwidacji, 0);
         },
         W::zmiana},
        {"an empty number is the empty text", 9, "", [](TPoz& p, TOpcje&) { p.numer_inwentarzowy = "4"; },
         [](const TPoz& p) { EXPECT_EQ(p.numer_inwentarzowy, ""); }, W::zmiana},
        {"so are blanks, where numbers are kept as numbers", 17, "  ",
         [](TPoz& p, TOpcje&) { p.numer_likwidacji = "4"; },
         [](const TPoz& p) { EXPECT_EQ(p.numer_likwidacji, ""); }, W::zmiana},
        {"an acquisition date moves the start of depreciation", 13, "2024-05-06", nic,
         [nabycie](const TPoz& p) {
             // The start of depreciation is expected to equal what koniec_okresu returns for the
             // new acquisition date with true.
             EXPECT_EQ(p.data_nabycia, nabycie);
             EXPECT_EQ(p.poczatek_amortyzacji, p.koniec_okresu(nabycie, true));
         },
         W::zmiana},
        {"a text that is no date keeps both dates", 13, "2024-13-40",
         [nabycie](TPoz& p, TOpcje&) {
             // Both dates are seeded so the check can show that a refused date leaves each of them
             // as it was.
             p.data_nabycia = nabycie;
             p.poczatek_amortyzacji = dd(2024, 6, 30);
         },
         [nabycie](const TPoz& p) {
             EXPECT_EQ(p.data_nabycia, nabycie);
             EXPECT_EQ(p.poczatek_amortyzacji, dd(2024, 6, 30));
         },
         W::odrzucone},
        {"a start of depreciation", 30, "2024-07-31", trwaly,
         [](const TPoz& p) { EXPECT_EQ(p.poczatek_amortyzacji, dd(2024, 7, 31)); }, W::zmiana},
        {"an empty date is no date", 27, "", [](TPoz& p, TOpcje&) { p.dowolna_data = dd(2020, 1, 1); },
         [](const TPoz& p) { EXPECT_EQ(p.dowolna_data, 0); }, W::zmiana},
        {"a price read leniently, the value recomputed", 21, "1 234,00 zł", nic,
         [](const TPoz& p) {
             // "1 234,00 zł" reads as 1234; with the fresh item's quantity of 1 (the quantity the
             // refused cases keep), the recomputed value is 1234 as well.
             EXPECT_EQ(p.cena, 1234);
             EXPECT_EQ(p.wartosc, 1234);
         },
         W::zmiana},
        {"a price without a digit keeps the old one", 21, "abc", [](TPoz& p, TOpcje&) { p.cena = 5; },
         [](const TPoz& p) { EXPECT_EQ(p.cena, 5); }, W::odrzucone},
        {"a negative value is not taken", 23, "-5", [](TPoz& p, TOpcje&) { p.wartosc = 5; },
         [](const TPoz& p) { EXPECT_EQ(p.wartosc, 5); }, W::odrzucone},
        {"only an upper-case T sets the denomination flag", 22, "t",
         [](TPoz& p, TOpcje&) { p.przed_denominacja = true; },
         [](const TPoz& p) { EXPECT_FALSE(p.przed_denominacja); }, W::zmiana},
        {"the stocktaking mark is 1 for a leading 1", 24, "1", nic,
         [](const TPoz& p) { EXPECT_EQ(p.znacznik_inwentaryzacyjny, 1); }, W::zmiana},
        {"\"TAK\" makes a fixed asset", 28, "TAK", nic, [](const TPoz& p) { EXPECT_TRUE(p.srodek_trwaly); },
         W::zmiana},
        {"\"Tak \" is not \"Tak\"", 28, "Tak ", trwaly, [](const TPoz& p) { EXPECT_FALSE(p.srodek_trwaly); },
         W::zmiana},
        {"a yearly rate above 10, within the cell's bounds", 33, "25", trwaly,
         [](const TPoz& p) { EXPECT_EQ(p.stawka_roczna, 25); }, W::zmiana},
        {"a rate with a decimal comma", 33, "7,5", trwaly,
         [](const TPoz& p) { EXPECT_EQ(p.stawka_roczna, 7.5); }, W::zmiana},
        {"a negative rate is not taken", 33, "-5", trwaly,
         [](const TPoz& p) { EXPECT_EQ(p.stawka_roczna, 20); }, W::odrzucone},
        {"a rate above 100 is not taken", 33, "150", trwaly,
         [](const TPoz& p) { EXPECT_EQ(p.stawka_roczna, 20); }, W::odrzucone},
        {"a final value above its bound is not taken", 32, "2000000", trwaly,
         [](const TPoz& p) { EXPECT_EQ(p.wartosc_koncowa, 0); }, W::odrzucone},
        {"a rate of equipment is not taken", 33, "7", nic,
         [](const TPoz& p) { EXPECT_EQ(p.stawka_roczna, 20); }, W::odrzucone},
        {"the dots of equipment change nothing", 33, ".....", trwaly,
         [](const TPoz& p) { EXPECT_EQ(p.stawka_roczna, 20); }, W::bez_zmian},
        {"an empty depreciation cell of equipment loses nothing", 35, "", nic,
         [](const TPoz& p) { EXPECT_EQ(p.rodzaj_amortyzacji, am_liniowa); }, W::bez_zmian},
        {"a degressive rate increase", 34, "2,5",
         [](TPoz& p, TOpcje&) {
             // A rate increase is taken only for a degressive fixed asset; the linear case further
             // down returns bez_zmian.
             p.srodek_trwaly = true;
             p.rodzaj_amortyzacji = am_degresywna;
         },
         [](const TPoz& p) { EXPECT_EQ(p.podwyzszenie_stawki, 2.5); }, W::zmiana},
        {"a rate increase below 1 is 1", 34, "0,5",
         [](TPoz& p, TOpcje&) {
             // The increase is seeded at 3 so the check shows that 0,5 replaced it with 1, not
             // that it kept the old value.
             p.srodek_trwaly = true;
             p.rodzaj_amortyzacji = am_degresywna;
             p.podwyzszenie_stawki = 3;
         },
         [](const TPoz& p) { EXPECT_EQ(p.podwyzszenie_stawki, 1); }, W::zmiana},
        {"a rate increase above 10 is not taken", 34, "20",
         [](TPoz& p, TOpcje&) {
             // 20 is over the upper bound of 10, so the fresh item's increase of 1 stays.
             p.srodek_trwaly = true;
             p.rodzaj_amortyzacji = am_degresywna;
         },
         [](const TPoz& p) { EXPECT_EQ(p.podwyzszenie_stawki, 1); }, W::odrzucone},
        {"the linear type keeps the increase 1", 34, "2,5", trwaly,
         [](const TPoz& p) { EXPECT_EQ(p.podwyzszenie_stawki, 1); }, W::bez_zmian},
        {"a type the fixed list has, case ignored", 35, "degresywna", trwaly,
         [](const TPoz& p) { EXPECT_EQ(p.rodzaj_amortyzacji, am_degresywna); }, W::zmiana},
        {"a linear type resets the increase", 35, "Liniowa",
         [](TPoz& p, TOpcje&) {
             // Degressive with increase 2 before the paste, so the check shows "Liniowa" both sets
             // the type and puts the increase back to 1.
             p.srodek_trwaly = true;
             p.rodzaj_amortyzacji = am_degresywna;
             p.podwyzszenie_stawki = 2;
         },
         [](const TPoz& p) {
             EXPECT_EQ(p.rodzaj_amortyzacji, am_liniowa);
             EXPECT_EQ(p.podwyzszenie_stawki, 1);
         },
         W::zmiana},
        {"a type the fixed list lacks keeps the item's", 35, "Skokowa",
         [](TPoz& p, TOpcje&) {
             // Seeded as one-off so that a refused "Skokowa" can be told apart from the fresh
             // item's linear type.
             p.srodek_trwaly = true;
             p.rodzaj_amortyzacji = am_jednorazowa;
         },
         [](const TPoz& p) { EXPECT_EQ(p.rodzaj_amortyzacji, am_jednorazowa); }, W::odrzucone},
        {"a period the fixed list has, the start kept", 36, "Roczna",
         [](TPoz& p, TOpcje&) {
             // The start is seeded to show that a new period does not move it.
             p.srodek_trwaly = true;
             p.poczatek_amortyzacji = dd(2024, 6, 30);
         },
         [](const TPoz& p) {
             EXPECT_EQ(p.okres_amortyzacji, ok_roczny);
             EXPECT_EQ(p.poczatek_amortyzacji, dd(2024, 6, 30));
         },
         W::zmiana},
        {"an empty period keeps the item's", 36, "",
         [](TPoz& p, TOpcje&) {
             // An empty period is refused, so the quarterly period seeded here remains.
             p.srodek_trwaly = true;
             p.okres_amortyzacji = ok_kwartalny;
         },
         [](const TPoz& p) { EXPECT_EQ(p.okres_amortyzacji, ok_kwartalny); }, W::odrzucone},
        {"the computed end of depreciation is not pasted", 31, "2030-01-31", trwaly,
         [](const TPoz& p) { EXPECT_EQ(p.koniec_amortyzacji, 0); }, W::bez_zmian},
        {"nor the remaining value", 37, "5", trwaly, [](const TPoz& p) { EXPECT_EQ(p.wartosc_pozostala, 0); },
         W::bez_zmian},
    };
    // The options object is shared by every case, so a copy is taken to restore after each one.
    TOpcje& o = *aplikacja().opcje;
    const TOpcje zapas = o;
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        // Row 0's item is replaced whole by a default TPoz, and both dates are zeroed so each date
        // case starts with no date.
        TPoz& poz = p(0);
        poz = TPoz();
        poz.nazwa = "a";
        poz.data_nabycia = 0;
        poz.poczatek_amortyzacji = 0;
        c.przed(poz, o);
        // wklej_komorke pastes one cell straight into the item without the clipboard and returns
        // the cell's result.
        EXPECT_EQ(s->wklej_komorke(c.kolumna, 0, rtl::pl(c.tekst)), c.wynik);
        c.sprawdz(poz);
        // Restoring here keeps an option set by one case's przed from leaking into the next.
        o = zapas;
    }
    d->pytania.clear(); // each cell pasted on its own reports its own refusal
    // A unit added by a paste takes the grid's cell colour, kinds the unchosen colour.
    ASSERT_EQ(s->wklej_komorke(4, 1, "kg"), W::zmiana);
    // "kg" was not in the unit dictionary, so the paste appends it; the new entry takes the grid
    // cell's colour.
    const TStrItemy& jm = slownik(slo_jedn_miary);
    EXPECT_EQ(jm.wpisy.back().brzmienie, "kg");
    EXPECT_EQ(jm.wpisy.back().kolor, s->CellEdi1->OczkoKolor());
    // Kind entry 0 is the "stół" the kind-list case added, coloured kolor_niewybrany, and the size
    // of 2 shows that its repeated part added nothing.
    EXPECT_EQ(slownik(slo_rodzaje).wpisy[0].brzmienie, rtl::pl("stół"));
    EXPECT_EQ(slownik(slo_rodzaje).wpisy[0].kolor, kolor_niewybrany);
    EXPECT_EQ(slownik(slo_rodzaje).rozmiar(), 2);

    // A dictionary read locked from a file takes no entry, but finds its own.
    TStrItemy& jednostki = slownik(slo_jedn_miary);
    // Once the dictionary is locked, the paste may find entries but not add new ones.
    jednostki.zablokowany = true;
    const int ile = jednostki.rozmiar();
    p(1).jednostka_miary = brak_indeksu;
    // "SZT." matches the existing "szt." entry 0 regardless of case, so it is taken.
    EXPECT_EQ(s->wklej_komorke(4, 1, "SZT."), W::zmiana);
    EXPECT_EQ(p(1).jednostka_miary, 0);
    // "m2" is absent and cannot be added, so the cell is refused, the unit stays 0 and the entry
    // count is unchanged.
    EXPECT_EQ(s->wklej_komorke(4, 1, "m2"), W::odrzucone);
    EXPECT_EQ(p(1).jednostka_miary, 0);
    EXPECT_EQ(jednostki.rozmiar(), ile);
}

// Copies row 0 whole with Kopiuj1Click and pastes it at the first cell of row 1, then compares
// each attribute's text; attributes 31 and 37 to 40 are left out of the comparison.
TEST_F(Wklejanie, ARowCopiedOutOfTheGridCarriesEveryAttributeOntoAnotherItem) {
    otworz();
    TStrItemy& rodzaje = slownik(slo_rodzaje);
    bool dodano = false;
    // Entries made before the copy so that kinds {1, 0} name "szafa" and "biurko" and placowka 0
    // names "Szkoła"; the paste must find them, not add them.
    rodzaje.znajdz_lub_dodaj(dodano, "biurko");
    rodzaje.znajdz_lub_dodaj(dodano, "szafa");
    slownik(slo_placowki).znajdz_lub_dodaj(dodano, rtl::pl("Szkoła"));
    // a: a degressive fixed asset with every attribute set; b: a plain linear one.
    TPoz& a = p(0);
    // Quotes and a non-ASCII letter inside one cell must still come back as one name.
    a.nazwa = rtl::pl("Kserokopiarka \"Łoś\"");
    a.rodzaje.elementy = {1, 0};
    a.ilosc = 1234.5;
    a.placowka = 0;
    a.fotografia = "ksero.jpg";
    a.numer_inwentarzowy = "173";
    a.numer_fabryczny = "SN-1";
    a.data_nabycia = dd(2023, 2, 15);
    // Line breaks, quotes and tabs inside a text come back within its one cell.
    a.opis = "linia 1\r\nlinia \"2\"\tdalej\t";
    a.cena = 2500.25;
    a.przed_denominacja = true;
    a.wartosc = 99.5;
    a.znacznik_inwentaryzacyjny = 1;
    a.dowolna_data = dd(2020, 1, 2);
    a.srodek_trwaly = true;
    a.klasyfikacja = "KŚT 4";
    a.poczatek_amortyzacji = dd(2023, 3, 31);
    a.wartosc_koncowa = 10;
    a.stawka_roczna = 30;
    a.rodzaj_amortyzacji = am_degresywna;
    a.podwyzszenie_stawki = 2;
    a.okres_amortyzacji = ok_kwartalny;
    a.komentarz_amortyzacji = "uwaga\tdruga";
    TPoz& b = p(1);
    b.srodek_trwaly = true;
    b.numer_likwidacji = "9";
    b.data_likwidacji = dd(2024, 1, 1);
    // The items were changed directly, so the grid is refreshed before the copy.
    s->CellEdi1->OdswiezAll();

    // Row 0 copied whole, pasted from the first cell of row 1.
    s->CellEdi1->UstawKursor(0, 0);
    // The rectangle's corners are 1-based: {1, 1, columns, 1} is the whole of row 0, just as {1,
    // 3, columns, 3} below is row 2.
    s->CellEdi1->SetSelection({1, 1, s->ile_kolumn(), 1});
    s->Kopiuj1Click(s->Kopiuj1);
    // Cleared so the check after the paste shows that the paste itself set the flag.
    ogolne().zmodyfikowano = false;
    s->CellEdi1->UstawKursor(0, 1);
    s->Wklej1Click(s->Wklej1);
    for (int c = 0; c < liczba_atrybutow; ++c)
        if (c != 31 && (c < 37 || c > 40)) {
            EXPECT_EQ(b.tekst(c), a.tekst(c)) << "attribute " << c;
        }
    EXPECT_EQ(b.opis, a.opis);
    EXPECT_EQ(b.komentarz_amortyzacji, a.komentarz_amortyzacji);
    // The degressive increase and type are carried over, and the value 99.5 is taken as pasted
    // instead of being recomputed from price and quantity.
    EXPECT_EQ(b.podwyzszenie_stawki, 2);
    EXPECT_EQ(b.rodzaj_amortyzacji, am_degresywna);
    EXPECT_EQ(b.wartosc, 99.5);
    // b's own liquidation date from setup is gone after the paste, since a had none.
    EXPECT_EQ(b.data_likwidacji, 0);
    EXPECT_EQ(slownik(slo_rodzaje).rozmiar(), 2); // found, nothing added
    EXPECT_TRUE(ogolne().zmodyfikowano);
    EXPECT_TRUE(d->pytania.empty());

    // An equipment row pasted onto the fixed asset: the dots leave its depreciation
    // attributes alone, the flag makes it equipment.
    TPoz& c = p(2);
    c.nazwa = "c";
    // b is copied before the second paste so its depreciation attributes can be compared
    // afterwards.
    const TPoz przed = b;
    s->CellEdi1->UstawKursor(0, 2);
    s->CellEdi1->SetSelection({1, 3, s->ile_kolumn(), 3});
    s->Kopiuj1Click(s->Kopiuj1);
    s->CellEdi1->UstawKursor(0, 1);
    s->Wklej1Click(s->Wklej1);
    // Only the fixed-asset flag and the name change; the dots in the depreciation cells leave b's
    // rate, classification, increase and period as they were.
    EXPECT_FALSE(b.srodek_trwaly);
    EXPECT_EQ(b.nazwa, "c");
    EXPECT_EQ(b.stawka_roczna, przed.stawka_roczna);
    EXPECT_EQ(b.klasyfikacja, przed.klasyfikacja);
    EXPECT_EQ(b.podwyzszenie_stawki, przed.podwyzszenie_stawki);
    EXPECT_EQ(b.okres_amortyzacji, przed.okres_amortyzacji);
    EXPECT_TRUE(d->pytania.empty());
}

// Copies two rows with the Ctrl+C key on the grid and pastes them with Ctrl+V two rows lower, row
// z onto row z + 2, checking that every attribute arrives and no dictionary grows.
TEST_F(Wklejanie, RowsCopiedWithCtrlCPasteOntoOtherItemsWithCtrlV) {
    otworz();
    bool dodano = false;
    // Returns the index of an entry, adding it only when absent, so the source rows name real
    // entries.
    auto wpis = [&](int kod, const char* t) { return slownik(kod).znajdz_lub_dodaj(dodano, rtl::pl(t)); };
    // Row 0: a degressive fixed asset with every attribute set, amounts at the cells'
    // bounds; row 1: liquidated equipment before the denomination.
    TPoz& a = p(0);
    a.rodzaje.elementy = {wpis(slo_rodzaje, "szafa"), wpis(slo_rodzaje, "biurko")};
    a.klucze.elementy = {wpis(slo_klucze, "K1")};
    // Amounts at the cells' bounds: in the case table a quantity of 1000001, a final value of
    // 2000000, a rate of 150 and an increase of 20 are each refused, while these must pass.
    a.ilosc = 999999.99;
    a.jednostka_miary = wpis(slo_jedn_miary, "kg");
    a.fotografia = "f.jpg";
    a.placowka = wpis(slo_placowki, "Szkoła");
    a.lokalizacja = wpis(slo_lokalizacje, "Pokój 1");
    a.odpowiada = wpis(slo_odpowiedzialni, "Jan");
    a.numer_inwentarzowy = "1234567";
    a.dzial = wpis(slo_dzialy, "Dział A");
    a.numer_fabryczny = "SN";
    a.numer_kpir = "KP";
    a.data_nabycia = dd(2023, 2, 15);
    a.dowod_nabycia = "FV 1";
    a.forma_nabycia = 2;
    a.opis = "o";
    a.cena = 1234567.89;
    a.wartosc = 50000000;
    a.znacznik_inwentaryzacyjny = 1;
    a.dowolna_liczba = 0.01;
    a.dowolny_tekst = "dt";
    a.dowolna_data = dd(2021, 12, 31);
    a.srodek_trwaly = true;
    a.klasyfikacja = "KST";
    a.poczatek_amortyzacji = dd(2023, 12, 31);
    a.wartosc_koncowa = 1000000;
    a.stawka_roczna = 100;
    a.podwyzszenie_stawki = 10;
    a.rodzaj_amortyzacji = am_degresywna;
    a.okres_amortyzacji = ok_roczny;
    a.komentarz_amortyzacji = "k";
    TPoz& b = p(1);
    b.ilosc = 3;
    b.data_nabycia = 0;
    b.data_likwidacji = dd(2024, 1, 1);
    b.numer_likwidacji = "55";
    b.dowod_likwidacji = "DL";
    b.powod_likwidacji = 1;
    b.przed_denominacja = true;
    b.cena = 10000;
    b.wartosc = 1;
    // The grid delivers no empty cell after a line's last tab: the last column is filled.
    b.komentarz_amortyzacji = "kb";
    // The targets: one-off fixed assets with other values everywhere.
    for (int i : {2, 3}) {
        TPoz& t = p(i);
        t.rodzaje.elementy = {0};
        t.klucze.elementy = {0};
        t.ilosc = 7;
        t.jednostka_miary = t.placowka = t.lokalizacja = t.odpowiada = t.dzial = 0;
        t.forma_nabycia = t.powod_likwidacji = 0;
        t.fotografia = "x.jpg";
        t.numer_inwentarzowy = "9";
        t.numer_fabryczny = t.numer_kpir = t.dowod_nabycia = t.opis = t.dowolny_tekst = "x";
        t.dowod_likwidacji = t.klasyfikacja = t.komentarz_amortyzacji = "x";
        t.data_nabycia = dd(2000, 1, 1);
        t.data_likwidacji = dd(2001, 1, 1);
        t.numer_likwidacji = "8";
        t.cena = t.wartosc = t.dowolna_liczba = t.wartosc_koncowa = t.stawka_roczna = 5;
        t.dowolna_data = dd(2002, 1, 1);
        t.srodek_trwaly = true;
        t.poczatek_amortyzacji = dd(2000, 1, 31);
        t.rodzaj_amortyzacji = am_jednorazowa;
        t.okres_amortyzacji = ok_kwartalny;
    }
    s->CellEdi1->OdswiezAll();
    // The entry count of each dictionary is recorded, so the later check proves the paste found
    // every entry and added none.
    std::vector<std::size_t> rozmiary;
    for (int k = 0; k < liczba_slownikow; ++k)
        rozmiary.push_back(slownik(k).wpisy.size());

    s->CellEdi1->UstawKursor(0, 0);
    // Rows 0 and 1 across all columns, in the selection's 1-based rows.
    s->CellEdi1->SetSelection({1, 1, s->ile_kolumn(), 2});
    QTest::keyClick(s->CellEdi1, Qt::Key_C, Qt::ControlModifier);
    s->CellEdi1->UstawKursor(0, 2);
    QTest::keyClick(s->CellEdi1, Qt::Key_V, Qt::ControlModifier);
    for (int z = 0; z < 2; ++z)
        for (int c = 0; c < liczba_atrybutow; ++c)
            if (c != 31 && (c < 37 || c > 40)) {
                EXPECT_EQ(p(z + 2).tekst(c), p(z).tekst(c)) << "row " << z << ", attribute " << c;
            }
    EXPECT_EQ(p(2).ilosc, a.ilosc);
    EXPECT_EQ(p(2).cena, a.cena);
    // The increase of 10, at its bound, arrives intact, and row 3 is equipment before the
    // denomination with its value of 1 taken as pasted.
    EXPECT_EQ(p(2).podwyzszenie_stawki, 10);
    EXPECT_FALSE(p(3).srodek_trwaly);
    EXPECT_TRUE(p(3).przed_denominacja);
    EXPECT_EQ(p(3).wartosc, 1);
    for (int k = 0; k < liczba_slownikow; ++k)
        EXPECT_EQ(slownik(k).wpisy.size(), rozmiary[std::size_t(k)]) << "dictionary " << k;
    EXPECT_TRUE(ogolne().zmodyfikowano);
    EXPECT_TRUE(d->pytania.empty());

    // Shift+Insert is a paste as well, and adds no item (Insert alone does).
    const int ile = pozycje().rozmiar();
    // Both "abc" cells are refused as numbers while the empty cell between them is taken, so the
    // one message counts 2.
    Clipboard()->SetAsText("abc\t\tabc\r\n"); // price, denomination flag, value
    s->CellEdi1->UstawKursor(21, 0);
    QTest::keyClick(s->CellEdi1, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(pozycje().rozmiar(), ile);
    ASSERT_EQ(d->pytania.size(), 1u);
    EXPECT_TRUE(d->pytania[0].tekst.contains(QString::fromUtf8("których nie wklejono: 2.")));
}

// A pasted text is taken only up to what its attribute keeps (the cell editor's limit, else
// what the data file keeps, and never past a zero byte), so what the grid shows after the
// paste is what reopening the file shows; the paste's message counts the texts it cut.
TEST_F(Wklejanie, TextsAreCutToWhatTheFileKeepsAndThePasteSaysSo) {
    // The item index is read through the row before the paste, and the checks go through this
    // index afterwards.
    otworz();
    const int nazwany = s->wiersz(0);
    // 300 bytes pasted into the name keep 100, and the message counts one cut text; it says
    // nothing of cells not pasted, as none was refused.
    wklej(0, 0, std::string(300, 'N').c_str());
    EXPECT_EQ(pozycje()[nazwany].nazwa, std::string(100, 'N'));
    ASSERT_EQ(d->pytania.size(), 1u);
    EXPECT_TRUE(d->pytania[0].tekst.contains(QString::fromUtf8("jaką pole przechowuje: 1.")))
        << d->pytania[0].tekst.toStdString();
    EXPECT_FALSE(d->pytania[0].tekst.contains(QString::fromUtf8("nie wklejono")));

    // A unit's entry and a photo's name keep 255 bytes; a cut next to a refused cell.
    d->pytania.clear();
    const int drugi = s->wiersz(1);
    // Pasted from the quantity column: "abc" is refused, the unit is added with 255 of its 300
    // bytes and the photo name keeps 255, so one message counts one refusal and two cuts.
    wklej(3, 1, (std::string("abc\t") + std::string(300, 'j') + "\t" + std::string(300, 'f')).c_str());
    EXPECT_EQ(slownik(slo_jedn_miary).wpisy.back().brzmienie, std::string(255, 'j'));
    EXPECT_EQ(pozycje()[drugi].fotografia, std::string(255, 'f'));
    ASSERT_EQ(d->pytania.size(), 1u);
    EXPECT_TRUE(d->pytania[0].tekst.contains(QString::fromUtf8("nie wklejono: 1.")));
    EXPECT_TRUE(d->pytania[0].tekst.contains(QString::fromUtf8("jaką pole przechowuje: 2.")));

    const int trzeci = s->wiersz(2);
    // A description of 5000 bytes keeps 1000, the zero byte ends the factory number at "F", and
    // the long second kind is cut; each cell pasted directly that cut a text adds a message, so
    // with the paste above there are four.
    EXPECT_EQ(s->wklej_komorke(20, 2, std::string(5000, 'o')), W::zmiana);
    EXPECT_EQ(pozycje()[trzeci].opis, std::string(1000, 'o'));
    EXPECT_EQ(s->wklej_komorke(11, 2, std::string("F\0-1", 4)), W::zmiana);
    EXPECT_EQ(pozycje()[trzeci].numer_fabryczny, "F");
    EXPECT_EQ(s->wklej_komorke(2, 2, "k1, " + std::string(300, 'k')), W::zmiana);
    EXPECT_EQ(d->pytania.size(), 4u);

    // The texts the grid shows for the touched attributes are saved and read back, and must match,
    // so what was cut is what the file keeps.
    std::vector<std::string> pokazane;
    for (int r = 0; r < pozycje().rozmiar(); ++r)
        for (int a : {0, 2, 4, 5, 11, 20})
            pokazane.push_back(pozycje()[r].tekst(a));
    const std::string plik = folder + "wklejone.inw";
    ASSERT_TRUE(ffinwentlosa->zapisz_dane(plik, false));
    ASSERT_TRUE(ffinwentlosa->odczytaj_dane(plik, false));
    std::vector<std::string> odczytane;
    for (int r = 0; r < pozycje().rozmiar(); ++r)
        for (int a : {0, 2, 4, 5, 11, 20})
            odczytane.push_back(pozycje()[r].tekst(a));
    EXPECT_EQ(odczytane, pokazane);
}

TEST_F(Wklejanie, APasteMarksTheChangeOnceAndCountsTheCellsNotTaken) {
    otworz();
    // Opens the floating edit window, which the check after the first paste reads for the cursor
    // cell.
    s->Mikrookienkoedycyjne1Click(nullptr); // the floating window follows the cursor cell
    ASSERT_TRUE(s->mikrookienko && s->mikrookienko->Visible());

    // Two rows from the quantity column on: a bad date, a number out of bounds and an
    // unknown type among good cells.
    wklej(3, 0, "5\tszt.\r\n-1\tkg\r\n");
    EXPECT_EQ(p(0).ilosc, 5);
    EXPECT_EQ(p(1).ilosc, 1);
    EXPECT_TRUE(ogolne().zmodyfikowano);
    ASSERT_EQ(d->pytania.size(), 1u);
    EXPECT_TRUE(d->pytania[0].tekst.contains(QString::fromUtf8("których nie wklejono: 1.")))
        << d->pytania[0].tekst.toStdString();
    // The floating window shows the cursor cell's quantity in the grid's form.
    EXPECT_EQ(s->mikrookienko->Memo1->Text(), "5,00");

    // Nothing changed, nothing refused: no flag, no message.
    ogolne().zmodyfikowano = false;
    d->pytania.clear();
    // Pasting 5 over 5 changes nothing and refuses nothing, so neither the flag nor a message
    // appears.
    wklej(3, 0, "5");
    EXPECT_FALSE(ogolne().zmodyfikowano);
    EXPECT_TRUE(d->pytania.empty());

    // Three refusals in one paste, one message.
    wklej(16, 0, "2024-13-40\tabc\tx");
    ASSERT_EQ(d->pytania.size(), 1u);
    EXPECT_TRUE(d->pytania[0].tekst.contains(QString::fromUtf8("których nie wklejono: 2.")));
    EXPECT_TRUE(ogolne().zmodyfikowano); // the liquidation evidence "x" was taken

    // Shift+Insert pastes as one paste too.
    d->pytania.clear();
    Clipboard()->SetAsText("abc\tabc");
    s->CellEdi1->UstawKursor(21, 2);
    // Sent through FormKeyDown with Shift; the key comes back as 0 once the form has handled it as
    // a paste.
    WORD k = VK_INSERT;
    s->FormKeyDown(s, k, ssShift);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(d->pytania.size(), 1u);

    // With "Bez zmian" ticked a paste changes nothing and says nothing.
    s->CheckBox1->SetChecked(true);
    s->CheckBox1Click(s->CheckBox1);
    ogolne().zmodyfikowano = false;
    d->pytania.clear();
    // The name stays "a", with no change flag and no message.
    wklej(0, 0, "zmieniona");
    EXPECT_EQ(p(0).nazwa, "a");
    EXPECT_FALSE(ogolne().zmodyfikowano);
    EXPECT_TRUE(d->pytania.empty());
}

} // namespace
