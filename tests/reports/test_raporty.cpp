// The item card (views 5 and 6, one row per visible attribute), its keys and clicks while
// the list that opened it is open, modal or not, its following of the item grid's cursor,
// of deleted items and of replaced registers, the general report's seven counts and the
// class reports' counts and money texts on a fixture with a fixed "today", the menu
// commands, and a report printed to PDF and read back.
#include "otoczenie_raportow.h"

#include "listforms/Fdruk.h"
#include "model/plik_danych.h"
#include "narzedzia.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"
#include "reports/finwentraportnietrwale.h"
#include "reports/finwentraportogolny.h"
#include "reports/finwentraporttrwale.h"
#include "testprovider.h"

#include <QTemporaryDir>
#include <algorithm>

namespace {

class Raporty : public OtoczenieRaportow {
  protected:
    // The rows of a report as "label|value" (UTF-8), the value as the grid shows it.
    static std::vector<std::string> wiersze(Tffinwentuniwerraport* r) {
        std::vector<std::string> w;
        for (int y = 0; y < int(r->dane.rozmiar()); ++y)
            w.push_back(tekst_oczka(r->CellEdi1, 0, y) + "|" + tekst_oczka(r->CellEdi1, 1, y));
        return w;
    }
    static std::uint32_t kolor(Tffinwentuniwerraport* r, int x, int y) {
        TTekstOczka t;
        r->CellEdi1->OnOczko(r->CellEdi1, x, y, t);
        return t.daj_podoczko(0, 0).kolor;
    }
};

TEST_F(Raporty, CardsOfEquipmentAndFixedAssetsUseTheirOwnViews) {
    uruchom_z_raportami();
    rejestr();
    TOpcje& o = *aplikacja().opcje;
    // View 6 shows "Wartość" under a caption of its own; view 5 hides it.
    o.kolumny[tab_karta_trwalego][23].nazwa = rtl::pl("Wartość brutto");
    o.kolumny[tab_karta_trwalego][23].pozycja = 1;
    o.kolumny[tab_karta_wyposazenia][23].pozycja = 0;
    o.ustaw_kolejnosc();

    const struct { int indeks, rodzaj; } przypadki[] = {{0, tab_karta_wyposazenia}, {2, tab_karta_trwalego}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.indeks);
        ffinwentkarta->pokaz(p.indeks);
        ASSERT_TRUE(ffinwentkarta->Visible());
        EXPECT_EQ(ffinwentkarta->rodzaj, p.rodzaj);
        EXPECT_EQ(ffinwentkarta->pozycja, p.indeks);
        EXPECT_EQ(ffinwentkarta->Panel1->Caption(), q(pozycje()[p.indeks].nazwa));
        const int n = o.liczba_widocznych(p.rodzaj);
        ASSERT_EQ(int(ffinwentkarta->dane.rozmiar()), n);
        EXPECT_EQ(ffinwentkarta->CellEdi1->Ily(), n);
        for (int i = 0; i < n; ++i) {
            const int id = o.widoczny(p.rodzaj, i);
            EXPECT_EQ(ffinwentkarta->dane[std::size_t(i)].etykieta, o.kolumny[p.rodzaj][id].nazwa);
            EXPECT_EQ(ffinwentkarta->dane[std::size_t(i)].tresc, pozycje()[p.indeks].tekst(id));
            EXPECT_EQ(kolor(ffinwentkarta, 1, i), 0xC0C0C0u);
        }
    }
    const std::vector<std::string> karta = wiersze(ffinwentkarta);
    EXPECT_NE(std::find(karta.begin(), karta.end(), "Wartość brutto|12 000,00"), karta.end());
    EXPECT_EQ(ffinwentkarta->Caption(), "Karta przedmiotu");
    EXPECT_EQ(ffinwentkarta->HelpContext(), 470);

    // An empty name gives an empty title; a view with nothing visible an empty card.
    pozycje()[0].nazwa.clear();
    for (TOpcja& k : o.kolumny[tab_karta_wyposazenia])
        k.pozycja = 0;
    o.ustaw_kolejnosc();
    ffinwentkarta->pokaz(0);
    EXPECT_EQ(ffinwentkarta->Panel1->Caption(), "");
    EXPECT_TRUE(ffinwentkarta->dane.pusty());
    ffinwentkarta->pokaz(99); // no such item: nothing changes
    EXPECT_EQ(ffinwentkarta->pozycja, 0);
}

TEST_F(Raporty, TheShownCardFollowsTheItemGridsCursor) {
    uruchom_z_raportami();
    rejestr();
    siatka_na(0);
    Tffinwentpozycja* s = ffinwentpozycja;
    ASSERT_TRUE(s->SpeedButton6->Enabled());
    int y2 = -1;
    for (int j = 0; j < s->ile_wierszy(); ++j)
        if (s->wiersz(j) == 2) y2 = j;
    s->CellEdi1->UstawKursor(0, y2 == 0 ? 1 : 0);
    EXPECT_FALSE(ffinwentkarta->Visible()); // a hidden card is not opened by moving
    s->Kartapozycji1->Click();
    ASSERT_TRUE(ffinwentkarta->Visible());
    s->CellEdi1->SetFocus();
    s->CellEdi1->UstawKursor(0, y2);
    EXPECT_EQ(ffinwentkarta->pozycja, 2);
    EXPECT_EQ(ffinwentkarta->rodzaj, tab_karta_trwalego);
    EXPECT_EQ(ffinwentkarta->Panel1->Caption(), "komputer");
    ffinwentkarta->Close();
    s->CellEdi1->UstawKursor(0, y2 == 0 ? 1 : 0);
    EXPECT_FALSE(ffinwentkarta->Visible());
    EXPECT_EQ(ffinwentkarta->pozycja, 2);
}

// The card opened by a list's card button takes Esc and a click on "Koniec" while the list
// is open: from the modal lists (the registers, stocktaking) as from the item grid, which
// is not modal. The list stays open and the register as it was. A card left open after a
// modal list has closed takes them as well.
TEST_F(Raporty, TheCardOpenedFromAListTakesKeysAndClicksWhileTheListIsOpen) {
    uruchom_z_raportami();
    rejestr();
    Tffinwentkarta* k = ffinwentkarta;
    const std::string przed = zapisz_rejestr(aplikacja(), nullptr);
    const struct {
        const char* jak;
        std::function<void()> zamknij;
    } zamkniecia[] = {
        {"Esc", [k] { QTest::keyClick(k->windowHandle(), Qt::Key_Escape); }},
        {"Koniec", [k] { kliknij_w_oknie(k->SpeedButton2); }},
    };
    // The item grid, then the menu commands of modal lists.
    const char* const listy[] = {nullptr, "KsiegaInwentarzowaWyposazenia", "RejestrLikwidacjiTrwalych",
                                 "Inwentaryzacja1"};
    for (const char* polecenie : listy)
        for (const auto& z : zamkniecia) {
            const std::string jak = std::string(polecenie ? polecenie : "siatka") + ", " + z.jak;
            auto w_liscie = [&](Tffinwentuniwer* lista) {
                lista->CellEdi1->UstawKursor(0, 0);
                kliknij_w_oknie(lista->SpeedButton6);
                ASSERT_TRUE(k->Visible()) << jak;
                EXPECT_EQ(k->pozycja, lista->wiersz(0)) << jak;
                // "Zawsze na wierzchu" remakes the card's window with other flags, twice.
                kliknij_w_oknie(k->CheckBox1);
                EXPECT_EQ(k->FormStyle(), fsStayOnTop) << jak;
                kliknij_w_oknie(k->CheckBox1);
                EXPECT_EQ(k->FormStyle(), fsNormal) << jak;
                z.zamknij();
                EXPECT_FALSE(k->Visible()) << jak;
                EXPECT_TRUE(lista->Visible()) << jak;
                kliknij_w_oknie(lista->SpeedButton6); // opened again and left open
            };
            if (polecenie) {
                Tffinwentuniwer* lista = nullptr;
                d->w_oknie = [&](TForm* f) {
                    if ((lista = dynamic_cast<Tffinwentuniwer*>(f))) w_liscie(lista);
                };
                ffinwentmain->pozycja_menu(polecenie)->Click();
                d->w_oknie = nullptr;
                ASSERT_NE(lista, nullptr) << jak;
                EXPECT_FALSE(lista->Visible()) << jak;
            } else {
                siatka_na(0);
                w_liscie(ffinwentpozycja);
            }
            ASSERT_TRUE(k->Visible()) << jak;
            z.zamknij();
            EXPECT_FALSE(k->Visible()) << jak;
            EXPECT_EQ(zapisz_rejestr(aplikacja(), nullptr), przed) << jak;
        }
}

TEST_F(Raporty, TheCardFollowsItsItemAndClosesWhenItIsDeletedOrTheRegisterReplaced) {
    uruchom_z_raportami();
    rejestr();
    Tffinwentkarta* k = ffinwentkarta;
    k->pokaz(2);
    pozycje().usun(0); // an earlier item: the card follows komputer
    EXPECT_TRUE(k->Visible());
    EXPECT_EQ(k->pozycja, 1);
    pozycje().usun(2); // a later one
    EXPECT_EQ(k->pozycja, 1);
    pozycje().usun(1); // its own item: nothing of it is left to show or print
    EXPECT_FALSE(k->Visible());
    EXPECT_EQ(k->pozycja, -1);
    EXPECT_TRUE(k->dane.pusty());
    EXPECT_EQ(k->Panel1->Caption(), "");

    // "Nowy" and a file read let go of the item.
    k->pokaz(0);
    ogolne().zmodyfikowano = true;
    d->odpowiedzi = {IDNO};
    ffinwentmain->Nowykasujwszystko1->Click();
    EXPECT_FALSE(k->Visible());
    EXPECT_EQ(k->pozycja, -1);
    rejestr();
    const std::string plik = folder + "karta.inw";
    ASSERT_TRUE(ffinwentlosa->zapisz_dane(plik, false));
    k->pokaz(2);
    ASSERT_TRUE(ffinwentlosa->odczytaj_dane(plik, false));
    EXPECT_FALSE(k->Visible());
    EXPECT_TRUE(k->dane.pusty());

    // Deleting the cursor's item in the item grid: the shown card goes on with the item
    // that came under the cursor.
    siatka_na(2);
    Tffinwentpozycja* s = ffinwentpozycja;
    s->Kartapozycji1->Click();
    ASSERT_TRUE(k->Visible());
    ASSERT_EQ(k->pozycja, 2);
    s->CheckBox1->SetChecked(false);
    s->CheckBox1Click(nullptr);
    s->haki.pytaj = [](const std::string&) { return true; };
    s->SpeedButton2Click(nullptr);
    ASSERT_EQ(pozycje().rozmiar(), 4);
    const int r = s->wiersz(s->CellEdi1->Kury());
    EXPECT_TRUE(k->Visible());
    EXPECT_EQ(k->pozycja, r);
    EXPECT_EQ(k->Panel1->Caption(), q(pozycje()[r].nazwa));
    // A hidden card stays hidden.
    k->Close();
    s->SpeedButton2Click(nullptr);
    EXPECT_FALSE(k->Visible());
}

TEST_F(Raporty, TheMenuOpensTheThreeReportsWithTheirCountsAndValues) {
    uruchom_z_raportami();
    rejestr();
    ffinwentmain->pozycja_menu("Raportoglny1")->Click();
    Tffinwentuniwerraport* g = ffinwentraportogolny;
    ASSERT_TRUE(g->Visible());
    EXPECT_EQ(g->Caption(), "Statystyka ogólna");
    EXPECT_EQ(g->Panel1->Caption(), "Raport utworzony dnia 2025-03-01 ");
    EXPECT_EQ(wiersze(g), (std::vector<std::string>{
                              "Całkowita liczba pozycji |5",
                              "Liczba pozycji ujętych w ewidencji |3",
                              "W tym środków trwałych |1",
                              "W tym wyposażenia |2",
                              "Liczba pozycji zlikwidowanych |2",
                              "W tym środków trwałych |1",
                              "W tym wyposażenia |1",
                          }));
    const std::uint32_t kolory[] = {0xFAC8C8, 0xC8FAC8, 0xC8FAC8, 0xC8FAC8, 0xC8C8FA, 0xC8C8FA, 0xC8C8FA};
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(kolor(g, x, y), kolory[y]) << x << " " << y;

    ffinwentmain->pozycja_menu("RaportWyposazenia")->Click();
    Tffinwentuniwerraport* w = ffinwentraportnietrwale;
    ASSERT_TRUE(w->Visible());
    EXPECT_EQ(w->Caption(), "Raport o wyposażeniu");
    EXPECT_EQ(w->Panel1->Caption(), "Raport pozycji wyposażenia, 2025-03-01 ");
    EXPECT_EQ(wiersze(w), (std::vector<std::string>{
                              "Liczba pozycji wyposażenia |3",
                              "Wartość wyposażenia |170,75",
                              "Liczba istniejących w ewidencji |2",
                              "O łącznej wartości |120,25",
                              "Liczba zlikwidowanych |1",
                              "O łącznej wartości |50,50",
                          }));
    ffinwentmain->pozycja_menu("RaportTrwale")->Click();
    Tffinwentuniwerraport* t = ffinwentraporttrwale;
    ASSERT_TRUE(t->Visible());
    EXPECT_EQ(t->Caption(), "Raport o środkach trwałych");
    EXPECT_EQ(t->Panel1->Caption(), "Raport środków trwałych, 2025-03-01 ");
    EXPECT_EQ(wiersze(t), (std::vector<std::string>{
                              "Liczba środków trwałych |2",
                              "Wartość środków trwałych |15 000,00",
                              "Liczba istniejących w ewidencji |1",
                              "O łącznej wartości |12 000,00",
                              "Liczba zlikwidowanych |1",
                              "O łącznej wartości |3 000,00",
                          }));
    // A shown report does not follow later edits; its command recomputes it.
    pozycje()[3].numer_likwidacji.clear();
    EXPECT_EQ(wiersze(t)[2], "Liczba istniejących w ewidencji |1");
    ffinwentmain->pozycja_menu("RaportTrwale")->Click();
    EXPECT_EQ(wiersze(t)[2], "Liczba istniejących w ewidencji |2");
    EXPECT_EQ(wiersze(t)[3], "O łącznej wartości |15 000,00");
}

TEST_F(Raporty, AnEmptyRegisterGivesZeroCountsAndEmptyMoney) {
    uruchom_z_raportami();
    ffinwentmain->pozycja_menu("Raportoglny1")->Click();
    for (const std::string& w : wiersze(ffinwentraportogolny))
        EXPECT_EQ(w.substr(w.find('|')), "|0");
    ffinwentmain->pozycja_menu("RaportWyposazenia")->Click();
    const std::vector<std::string> r = wiersze(ffinwentraportnietrwale);
    ASSERT_EQ(r.size(), 6u);
    for (std::size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i].substr(r[i].find('|')), i % 2 == 0 ? "|0" : "|") << i;
}

TEST_F(Raporty, AReportPrintsToPdfUnderItsTitle) {
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath("raport.pdf");
    uruchom_z_raportami();
    rejestr();
    printToPdf(pdf);
    ffinwentmain->pozycja_menu("RaportTrwale")->Click();
    d->w_oknie = [](TForm* f) {
        if (f != ffdruk) return;
        ffdruk->Button1->Click();
        ffdruk->Button2->Click();
    };
    ffinwentraporttrwale->SpeedButton1->Click();
    d->w_oknie = nullptr;
    const QString tekst = QString::fromStdString(wyjscie_programu("pdftotext", {"-layout", pdf, "-"}));
    EXPECT_TRUE(tekst.contains(QString::fromUtf8("Raport środków trwałych, 2025-03-01")))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QString::fromUtf8("Liczba środków trwałych"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("15 000,00")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QString::fromUtf8("O łącznej wartości"))) << tekst.toStdString();
}

} // namespace
