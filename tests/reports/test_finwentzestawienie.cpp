// The per-dictionary summaries: counts, sums and weighted averages per entry and in the
// total row, the two state boxes, the filters, the headers over reordered columns and the
// exact text that "Dane do Excela" puts on the clipboard.
#include "otoczenie_raportow.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentmain.h"
#include "reports/finwentzestawienie.h"

namespace {

class Zestawienie : public OtoczenieRaportow {
  protected:
    Tffinwentzestawienie* z = nullptr;
    void SetUp() override {
        OtoczenieRaportow::SetUp();
        uruchom_z_raportami();
        z = ffinwentzestawienie;
        TStrItemy& rodzaje = *aplikacja().slowniki[slo_rodzaje];
        rodzaje.dodaj("meble", kolor_niewybrany);
        rodzaje.dodaj("komputery", kolor_niewybrany);
        rodzaje.dodaj("puste", kolor_niewybrany);
        rodzaje.wpisy.back().brzmienie.clear(); // an entry without text shows "???"
        auto dodaj_z = [&](const char* n, std::initializer_list<unsigned short> r, double cena,
                           double wartosc) {
            TPoz& p = dodaj(n, false, dzien(2020, 1, 1));
            for (unsigned short i : r)
                p.rodzaje.dodaj(i);
            p.cena = cena;
            p.wartosc = wartosc;
            return std::ref(p);
        };
        dodaj_z("a", {0}, 100, 100);
        dodaj_z("b", {1, 1}, 100, 50); // the same kind twice counts twice
        dodaj_z("c", {1, 32000}, 100, 100).get().numer_likwidacji = "7";
        dodaj_z("d", {0}, 1000, 1000).get().srodek_trwaly = true;
        ogolne().zmodyfikowano = false;
    }
    // The text of every row on screen and the total row, columns joined by "|".
    std::vector<QString> wiersze() {
        std::vector<QString> w;
        for (int y = 0; y <= z->ile_wierszy(); ++y) {
            QStringList k;
            for (int x = 0; x < z->ile_kolumn(); ++x)
                k << komorka(*z, x, y);
            w.push_back(k.join("|"));
        }
        return w;
    }
};

TEST_F(Zestawienie, CountsSumsAndWeightedAveragesPerEntry) {
    z->przygotuj(tab_zestawienie + slo_rodzaje, false);
    EXPECT_EQ(z->Caption(), QString::fromUtf8(" Rodzaje - wyposażenie"));
    EXPECT_EQ(z->Panel1->Caption(), "3 ");
    EXPECT_EQ(wiersze(), (std::vector<QString>{"meble|1|100,00|100,00|100,00|100,00",
                                               "komputery|2|200,00|100,00|100,00|50,00", "???|0||||",
                                               "R A Z E M|3|300,00|200,00|100,00|66,67"}));
    TTekstOczka pytajniki;
    z->CellEdi1Oczko(z->CellEdi1, 0, 2, pytajniki);
    EXPECT_EQ(pytajniki.podoczka[0].kolor, clWhite);
    TTekstOczka suma;
    z->CellEdi1Oczko(z->CellEdi1, 3, 3, suma);
    EXPECT_EQ(suma.podoczka[0].kolor, aplikacja().opcje->kolor_nieedytowalnych);

    // Liquidated items too: "c" adds one use of "komputery"; 32000 is no entry.
    z->CheckBox2->SetChecked(true);
    z->CheckBox2->Click();
    EXPECT_EQ(wiersze()[1], "komputery|3|300,00|200,00|100,00|66,67");
    // Neither box: every count is 0 and the averages are empty.
    z->CheckBox1->SetChecked(false);
    z->CheckBox2->SetChecked(false);
    z->CheckBox1->Click();
    EXPECT_EQ(wiersze().back(), "R A Z E M|0||||");
    z->CheckBox1->SetChecked(true);
    z->CheckBox1->Click();

    // Fixed assets count only "d".
    z->przygotuj(tab_zestawienie + slo_rodzaje, true);
    EXPECT_EQ(z->Caption(), QString::fromUtf8(" Rodzaje - środki trwałe"));
    EXPECT_EQ(wiersze().back(), "R A Z E M|1|1 000,00|1 000,00|1 000,00|1 000,00");
}

TEST_F(Zestawienie, FiltersHideEntriesAndARecountClearsThem) {
    z->przygotuj(tab_zestawienie + slo_rodzaje, false);
    z->filtry[0] = "kom";
    z->odswiez_liste(true, true, true);
    EXPECT_EQ(z->ile_wierszy(), 1);
    EXPECT_EQ(wiersze().back(), "R A Z E M|2|200,00|100,00|100,00|50,00");
    EXPECT_EQ(z->Shape1->Brush()->Color(), clRed);
    // A header click does not reorder the entries.
    z->CellEdi1TopInfoAkcja(z->CellEdi1, 1, 1, 0);
    z->CellEdi1TopInfoAkcja(z->CellEdi1, 1, 1, 0);
    EXPECT_EQ(z->wiersz(0), 1);
    // Ticking a box recounts and empties the filters.
    z->CheckBox2->SetChecked(true);
    z->CheckBox2->Click();
    EXPECT_FALSE(z->filtr_aktywny());
    EXPECT_EQ(z->ile_wierszy(), 3);
    EXPECT_EQ(z->wiersz(0), 0);
    z->CheckBox2->SetChecked(false);
}

TEST_F(Zestawienie, DaneDoExcelaPutsTheExactTableOnTheClipboard) {
    z->przygotuj(tab_zestawienie + slo_rodzaje, false);
    Clipboard()->SetAsText("stare");
    z->SpeedButton7->Click();
    const QString oczekiwany =
        QString::fromUtf8(" Rodzaje - wyposażenie\t\r"
                          "Brzmienie\tLiczba wystąpień\tCena\tWartość\tCena średnia\tWartość średnia\t\r"
                          "meble\t1\t100,00\t100,00\t100,00\t100,00\t\r"
                          "komputery\t2\t200,00\t100,00\t100,00\t50,00\t\r"
                          "???\t0\t\t\t\t\t\r"
                          "R A Z E M\t3\t300,00\t200,00\t100,00\t66,67\t\r");
    EXPECT_EQ(Clipboard()->AsText(), oczekiwany);
}

TEST_F(Zestawienie, HeadersStayWithTheirColumnsWhenTheOptionsReorderThem) {
    // "Cena" first, "Brzmienie" second, "Wartość średnia" hidden.
    std::vector<TOpcja>& k = aplikacja().opcje->kolumny[tabela_zestawienia];
    const int pozycje_kolumn[] = {2, 3, 1, 4, 5, 0};
    for (int i = 0; i < 6; ++i)
        k[size_t(i)].pozycja = std::uint8_t(pozycje_kolumn[i]);
    aplikacja().opcje->ustaw_kolejnosc();
    z->przygotuj(tab_zestawienie + slo_rodzaje, false);
    z->SpeedButton7->Click();
    const QStringList linie = Clipboard()->AsText().split('\r');
    ASSERT_GE(linie.size(), 3);
    EXPECT_EQ(linie[1], QString::fromUtf8("Cena\tBrzmienie\tLiczba wystąpień\tWartość\tCena średnia\t\t"));
    EXPECT_EQ(linie[2], "100,00\tmeble\t1\t100,00\t100,00\t.....\t");
    EXPECT_EQ(linie[5], "R A Z E M\t\t3\t200,00\t100,00\t.....\t");
    TTekstOczka naglowek;
    z->CellEdi1TopInfo(z->CellEdi1, 1, naglowek);
    EXPECT_EQ(naglowek.daj_tekst(0), "Brzmienie");
}

TEST_F(Zestawienie, BothSubmenusOpenTheirSummaries) {
    const struct {
        const char* polecenie;
        const char* podpis;
    } polecenia[] = {{"Rodzajewyposaenia1", " Rodzaje - wyposażenie"},
                     {"Uyciekluczydooznaczaniawyposaenia1", " Klucze - wyposażenie"},
                     {"Dziay2", " Działy - wyposażenie"},
                     {"Rodzajerodkwtrwaych1", " Rodzaje - środki trwałe"},
                     {"Okresyamortyzacji1", " Okresy amortyzacji - środki trwałe"}};
    for (const auto& p : polecenia) {
        TMenuItem* m = ffinwentmain->pozycja_menu(p.polecenie);
        ASSERT_NE(m, nullptr) << p.polecenie;
        EXPECT_TRUE(m->Enabled());
        d->modalne.clear();
        m->Click();
        ASSERT_EQ(d->modalne.size(), 1u);
        EXPECT_EQ(d->modalne[0], z);
        EXPECT_EQ(z->Caption(), QString::fromUtf8(p.podpis));
    }
    // The periods dictionary has its three fixed entries, none used by equipment.
    EXPECT_EQ(z->ile_wierszy(), 3);
}

} // namespace
