// The filter dialog over a small list window: its controls as laid out for the list, its
// buttons, its colour per match mode, the filters applied to the list, and scanner keys.
#include "listforms/finwentfiltr.h"

#include <QPainter>

#include "dostawca_testowy.h"
#include "listforms/finwentuniwer.h"
#include "model/Barcodec39_logika.h"
#include "model/aplikacja.h"
#include "model/filtr.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "model/slowniki.h"
#include "platform/rtl/strumien.h"
#include "platform/ui/stdctrls.h"

#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

// A list of kind 1 whose records are rows of texts by attribute id, filtered by the
// dialog's texts and match mode the way the list windows filter.
class ListaTestowa : public Tffinwentuniwer {
  public:
    std::vector<std::map<int, std::string>> rekordy;
    std::array<std::string, 42> filtry;
    std::array<TFiltrParser, 42> parsery;
    int odswiezenia = 0;

    ListaTestowa() { rodzaj_filtru = 1; }
    int rodzaj_filtru;
    bool podaj_kolumne(std::int32_t i, std::int32_t& id) override {
        if (i >= aplikacja().opcje->liczba_widocznych(rodzaj_filtru)) return false;
        id = aplikacja().opcje->widoczny(rodzaj_filtru, i);
        return true;
    }
    bool podaj_wiersz(std::int32_t i, bool& ukryty) override {
        if (i >= static_cast<int>(rekordy.size())) return false;
        ukryty = false;
        for (int p = 0; p < ile_kolumn(); ++p)
            if (!TOgolne::pasuje(rekordy[static_cast<std::size_t>(i)][kolumna(p)],
                                 filtry[static_cast<std::size_t>(p)], tryb_szukania()))
                ukryty = true;
        return true;
    }
    void po_odswiezeniu() override { ++odswiezenia; }
};

class Filtr : public ::testing::Test {
  protected:
    ZDostawca dostawca;
    TOpcje opcje;
    TOgolne ogolne;
    TPozycje pozycje;
    TStrItemy placowki;
    Aplikacja poprzednia = aplikacja();
    std::unique_ptr<Tffinwentfiltr> dialog;
    std::unique_ptr<ListaTestowa> lista;

    // Columns of list kind 1: "Nazwa" (0), "Ilość" (3), "Lokalizacja" (7),
    // "Numer inwentarzowy" (9) and "Opis" (20), in this order.
    void SetUp() override {
        const int widoczne[] = {0, 3, 7, 9, 20};
        auto& tabela = opcje.kolumny[static_cast<std::size_t>(TOpcje::numer_tabeli(1))];
        for (auto& o : tabela)
            o.pozycja = 0;
        for (int i = 0; i < 5; ++i)
            tabela[static_cast<std::size_t>(widoczne[i])].pozycja = static_cast<std::uint8_t>(i + 1);
        opcje.ustaw_kolejnosc();
        pozycje.elementy.resize(9);
        placowki.wpisy.resize(3);
        aplikacja().opcje = &opcje;
        aplikacja().ogolne = &ogolne;
        aplikacja().pozycje = &pozycje;
        aplikacja().slowniki[3] = &placowki;
        dialog = std::make_unique<Tffinwentfiltr>();
        lista = std::make_unique<ListaTestowa>();
        for (const char* n : {"Komputer", "Monitor", "Komoda", "Krzesło komputerowe"})
            lista->rekordy.push_back({{0, n}, {9, std::string("N-") + n[0]}});
        lista->odswiez_liste(true, true, true);
        stan_skanera() = {};
    }
    void TearDown() override {
        dialog.reset();
        lista.reset();
        aplikacja() = poprzednia;
    }
    bool pokaz(std::function<void(Tffinwentfiltr&)> kroki, int rodzaj = 1) {
        dostawca->przy_modalnym = [&](TForm*) { kroki(*dialog); };
        const bool wynik =
            dialog->pokaz(rodzaj, lista->filtry.data(), lista->parsery.data(), lista.get(), true);
        dostawca->przy_modalnym = nullptr;
        return wynik;
    }
};

TEST_F(Filtr, ControlsLaidOutForTheList) {
    lista->filtry[0] = "Kom";
    EXPECT_TRUE(pokaz([&](Tffinwentfiltr& d) {
        EXPECT_EQ(d.Caption(), "Filtr ewidencji wyposażenia");
        ASSERT_EQ(d.ile_pol, 5);
        ASSERT_EQ(d.pola.size(), 5u);
        const int top0 = d.RadioGroup1->Top() + d.RadioGroup1->Height() + 10;
        EXPECT_EQ(top0, 71);
        const char* podpisy[] = {"Nazwa", "Ilość", "Lokalizacja", "Numer inwentarzowy", "Opis"};
        for (int i = 0; i < 5; ++i) {
            const TLabel* e = d.etykiety[static_cast<std::size_t>(i)];
            TEdit* p = d.pola[static_cast<std::size_t>(i)];
            EXPECT_EQ(e->Caption(), QString::fromUtf8(podpisy[i]));
            EXPECT_EQ(e->BoundsRect(), Rect(20, top0 + 14 * i, 140, top0 + 14 * i + 13));
            EXPECT_EQ(p->BoundsRect(), Rect(150, top0 + 14 * i, 280, top0 + 14 * i + 13));
            EXPECT_EQ(p->Color(), 0xB3FFFFu);
            EXPECT_EQ(p->Font()->Name(), "Arial");
            EXPECT_EQ(p->Font()->Size(), 7);
        }
        EXPECT_EQ(d.pola[0]->Text(), "Kom");
        const int gora = d.pola[4]->Top() + 18;
        for (TButton* b : {d.Button1, d.Button2, d.Button3, d.Button4})
            EXPECT_EQ(b->Top(), gora);
        EXPECT_EQ(d.Button1->Left(), 7);
        EXPECT_EQ(d.Button4->Left(), 242);
        EXPECT_EQ(d.Height(), gora + 18 + 30);
        EXPECT_EQ(d.Label3->Caption(), "Wszystkich: 9"); // all items, not the register's rows
        EXPECT_EQ(d.Label4->Caption(), "Widocznych: 4");
        EXPECT_EQ(d.Label1->Caption(), "Nie możesz zadawać pytań złożonych");
        EXPECT_EQ(d.Label1->Font()->Color(), 0x000080u);
    }));
    EXPECT_TRUE(dialog->pola.empty()); // the run-time controls live for one showing
    // A dictionary summary shows the dictionary's name and size.
    opcje.pytania_zlozone = 1;
    pokaz(
        [&](Tffinwentfiltr& d) {
            EXPECT_EQ(d.Caption(), "Placówki");
            EXPECT_EQ(d.Label3->Caption(), "Wszystkich: 3");
            EXPECT_EQ(d.Label1->Caption(), "Możesz zadawać pytania złożone");
            EXPECT_EQ(d.Label1->Font()->Color(), 0x800000u);
        },
        24);
}

TEST_F(Filtr, CaptionAndTotalByListKind) {
    // Dictionary code c holds 20 + c entries; the collection holds 9 items.
    std::array<TStrItemy, 11> slowniki;
    for (std::size_t c = 0; c < slowniki.size(); ++c) {
        slowniki[c].wpisy.resize(20 + c);
        aplikacja().slowniki[c] = &slowniki[c];
    }
    struct {
        int rodzaj;
        const char* podpis;
        int wszystkich;
    } const przypadki[] = {
        {0, "Filtr wszelkich zasobów", 9},
        {1, "Filtr ewidencji wyposażenia", 9},
        {2, "Filtr likwidacji wyposażenia", 9},
        {3, "Filtr ewidencji środków trwałych", 9},
        {4, "Filtr likwidacji środków trwałych", 9},
        {8, "Filtr zasobów", 9},
        {9, "Filtr inwentaryzacji", 9},
        {10, "Rodzaje", 20},
        {21, "Rodzaje", 20},
        {11, "Klucze własne", 21},
        {22, "Klucze własne", 21},
        {12, "Jednostki miary", 22},
        {23, "Jednostki miary", 22},
        {13, "Placówki", 23},
        {24, "Placówki", 23},
        {14, "Lokalizacje", 24},
        {25, "Lokalizacje", 24},
        {15, "Osoby odpowiedzialne", 25},
        {26, "Osoby odpowiedzialne", 25},
        {16, "Formy nabycia", 26},
        {27, "Formy nabycia", 26},
        {17, "Powody likwidacji", 27},
        {28, "Powody likwidacji", 27},
        {18, "Działy", 28},
        {29, "Działy", 28},
        {19, "Typy amortyzacji", 29},
        {30, "Typy amortyzacji", 29},
        {20, "Okresy amortyzacji", 30},
        {31, "Okresy amortyzacji", 30},
        // A kind the dialog has no caption for keeps what the previous opening set.
        {5, "Okresy amortyzacji", 30},
    };
    for (auto p : przypadki) {
        ASSERT_GE(opcje.liczba_widocznych(p.rodzaj), 1) << p.rodzaj;
        pokaz(
            [&](Tffinwentfiltr& d) {
                EXPECT_EQ(d.Caption(), QString::fromUtf8(p.podpis)) << p.rodzaj;
                EXPECT_EQ(d.Label3->Caption(), "Wszystkich: " + QString::number(p.wszystkich)) << p.rodzaj;
            },
            p.rodzaj);
    }
    for (auto& s : aplikacja().slowniki)
        s = nullptr;
}

TEST_F(Filtr, ButtonsAndTheirEffectsOnTheList) {
    // "Zastosuj" filters the list at once; "Anuluj" then keeps what was applied.
    EXPECT_FALSE(pokaz([&](Tffinwentfiltr& d) {
        d.pola[0]->SetText("kom");
        d.Button4->Click();
        EXPECT_EQ(lista->ile_wierszy(), 3);
        EXPECT_EQ(d.Label4->Caption(), "Widocznych: 3");
        d.pola[0]->SetText("Monitor");
        d.Button2->Click();
    }));
    EXPECT_EQ(lista->filtry[0], "kom");
    EXPECT_EQ(lista->ile_wierszy(), 3);
    // "Anuluj" alone changes nothing.
    const int odswiezenia = lista->odswiezenia;
    EXPECT_FALSE(pokaz([&](Tffinwentfiltr& d) {
        d.pola[3]->SetText("N-M");
        d.Button2->Click();
    }));
    EXPECT_EQ(lista->filtry[3], "");
    EXPECT_EQ(lista->odswiezenia, odswiezenia);
    // "OK" writes the texts back and parses them; the caller then refreshes.
    EXPECT_TRUE(pokaz([&](Tffinwentfiltr& d) {
        d.pola[1]->SetText("a lub b");
        d.Button1->Click();
    }));
    EXPECT_EQ(lista->filtry[1], "a lub b");
    EXPECT_EQ(lista->parsery[1].elementy, TFiltrParser("a lub b").elementy);
    EXPECT_EQ(lista->parsery[1].rozmiar(), 2u);
    // "Czyść" empties every edit and shows all rows at once.
    EXPECT_TRUE(pokaz([&](Tffinwentfiltr& d) {
        d.Button3->Click();
        for (TEdit* p : d.pola)
            EXPECT_EQ(p->Text(), "");
        EXPECT_EQ(lista->ile_wierszy(), 4);
    }));
    EXPECT_EQ(lista->filtry[0], "");
    // Enter closes as OK, Esc as "Anuluj".
    EXPECT_TRUE(pokaz([&](Tffinwentfiltr& d) { QTest::keyClick(d.pola[0], Qt::Key_Return); }));
    EXPECT_FALSE(pokaz([&](Tffinwentfiltr& d) { QTest::keyClick(d.pola[0], Qt::Key_Escape); }));
}

// A text typed as soon as the dialog opens lands in its first field, at every opening.
TEST_F(Filtr, ATextTypedAtOnceGoesIntoTheFirstField) {
    for (const char* tekst : {"kom", "mon"}) {
        EXPECT_TRUE(pokaz([&](Tffinwentfiltr& d) {
            for (const char* z = tekst; *z; ++z)
                QTest::keyClick(d.windowHandle(), *z);
            QTest::keyClick(d.windowHandle(), Qt::Key_Return);
        }));
        EXPECT_EQ(lista->filtry[0], tekst);
        lista->filtry[0].clear();
    }
}

TEST_F(Filtr, MatchModeColourAndRefilter) {
    struct {
        int tryb;
        TColor kolor;
        int wiersze; // rows matching "Komputer"
    } const przypadki[] = {{2, 0xC8FAC8, 1}, {0, 0xC8C8FA, 4}, {1, clBtnFace, 2}};
    lista->rekordy.push_back({{0, "Stary Komputer"}});
    lista->rekordy.push_back({{0, "Komputer stacjonarny"}});
    lista->filtry[0] = "komputer";
    pokaz([&](Tffinwentfiltr& d) {
        for (auto p : przypadki) {
            d.RadioGroup1->SetItemIndex(p.tryb);
            EXPECT_EQ(d.Color(), p.kolor) << p.tryb;
            EXPECT_EQ(tryb_szukania(), p.tryb);
            EXPECT_EQ(lista->ile_wierszy(), p.wiersze) << p.tryb;
        }
        d.RadioGroup1->SetItemIndex(2);
    });
    // The mode and the colour last between showings.
    pokaz([&](Tffinwentfiltr& d) { EXPECT_EQ(d.Color(), 0xC8FAC8u); });
    EXPECT_EQ(tryb_szukania(), 2);
}

TEST_F(Filtr, ScannerKeysAreSwallowed) {
    auto wpisz = [](Tffinwentfiltr& d, const char* klawisze) {
        d.pola[0]->SetFocus();
        for (const char* k = klawisze; *k; ++k) {
            if (*k == '\r')
                QTest::keyClick(d.pola[0], Qt::Key_Return);
            else
                QTest::keyClick(d.pola[0], *k);
        }
    };
    // Without the scanner option "$" is an ordinary character and Enter closes.
    EXPECT_TRUE(pokaz([&](Tffinwentfiltr& d) {
        wpisz(d, "$12");
        EXPECT_EQ(d.pola[0]->Text(), "$12");
    }));
    EXPECT_EQ(lista->filtry[0], "$12");
    // With it, a scan (its Enter included) never reaches the edit nor closes the dialog.
    opcje.skaner = 1;
    EXPECT_TRUE(pokaz([&](Tffinwentfiltr& d) {
        d.pola[0]->SetText("");
        wpisz(d, "ab$A1-2\rc");
        EXPECT_EQ(d.pola[0]->Text(), "abc");
        EXPECT_TRUE(d.Visible());
        // A too-long code leaks none of its keys.
        wpisz(d, "$12345678901234\rd");
        EXPECT_EQ(d.pola[0]->Text(), "abcd");
        wpisz(d, "\r");
    }));
    EXPECT_EQ(lista->filtry[0], "abcd");
    EXPECT_EQ(stan_skanera().bufor_skanera, "");
}

TEST_F(Filtr, ScanOfAnInventoryNumberFindsItsRow) {
    // What the item lists do with the keys: a completed code started by "$" is stored as
    // the scan of their kind and looked up among their rows.
    pozycje[2].numer_inwentarzowy = "A1-2";
    pozycje[3].numer_inwentarzowy = "0123456789";
    auto skanuj = [&](const std::string& klawisze) {
        int wiersz = -2;
        for (char k : klawisze)
            if (auto kod = skaner_klawisz(k)) {
                ogolne.rodzaj_skanu = 1;
                ogolne.kod_skanu = *kod;
                wiersz = lista->szukaj_wiersza();
            }
        return wiersz;
    };
    lista->wiersze = {3, 0, 2, 1};
    EXPECT_EQ(skanuj("$a1-2\r"), 2); // letter case does not matter
    EXPECT_EQ(skanuj("$0123456789\r"), 0);
    EXPECT_EQ(skanuj("$X9\r"), -1);          // no row carries it
    EXPECT_EQ(skanuj("$01234567890\r"), -2); // too long: no code, not the row of its start
    EXPECT_EQ(skanuj("A1-2\r"), -2);         // no "$": no capture
}

TEST_F(Filtr, StateBlockIsTheBoundsAlone) {
    dialog->SetBounds(30, 40, 300, 200);
    rtl::MemoryStream s;
    dialog->zapisz_stan(s);
    EXPECT_EQ(s.size(), 16u);
    dialog->SetBounds(0, 0, 250, 150);
    s.seek(0);
    dialog->odczytaj_stan(s);
    EXPECT_EQ(dialog->Left(), 30);
    EXPECT_EQ(dialog->Width(), 300);
    dialog->SetBounds(5, 6, 250, 150);
    rtl::MemoryStream krotki(s.data().substr(0, 15)); // ends early: nothing is applied
    dialog->odczytaj_stan(krotki);
    EXPECT_EQ(dialog->Left(), 5);
    EXPECT_EQ(dialog->Width(), 250);
}

TEST_F(Filtr, NoVisibleColumnShowsNothing) {
    for (auto& o : opcje.kolumny[static_cast<std::size_t>(TOpcje::numer_tabeli(1))])
        o.pozycja = 0;
    opcje.ustaw_kolejnosc();
    bool pokazano = false;
    EXPECT_FALSE(pokaz([&](Tffinwentfiltr&) { pokazano = true; }));
    EXPECT_FALSE(pokazano);
}

} // namespace
