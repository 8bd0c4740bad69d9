// Stocktaking: marking by hand on the found flag's column, by scanner keys and from scan
// files (encodings, line ends, unreadable and hostile files), the sums row that is never an
// item, and marks that survive saving and reading the register again.
#include "otoczenie_raportow.h"

#include <QTest>
#include <fstream>
#include <sys/stat.h>

#include "model/Barcodec39_logika.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"
#include "register/finwentmain.h"
#include "reports/finwentinwentaryzacja.h"

namespace {

constexpr int znacznik = 24;

class Inwentaryzacja : public OtoczenieRaportow {
  protected:
    Tffinwentinwentaryzacja* w = nullptr;
    void SetUp() override {
        OtoczenieRaportow::SetUp();
        uruchom_z_raportami();
        w = ffinwentinwentaryzacja;
        // Items of every class and state, numbered "1".."6"; "stol" is found already.
        const char* nazwy[] = {"krzeslo", "stol", "szafa", "komputer", "drukarka", "serwer"};
        for (int i = 0; i < 6; ++i) {
            TPoz& p = dodaj(nazwy[i], i >= 3, dzien(2020, 1, 1));
            p.numer_inwentarzowy = std::to_string(i + 1);
        }
        pozycje()[1].znacznik_inwentaryzacyjny = 1;
        pozycje()[5].numer_likwidacji = "3";
        pokaz_atrybut(tab_inwentaryzacja, znacznik);
        ogolne().zmodyfikowano = false;
        w->odswiez_liste(true, true, true);
    }
    std::vector<int> znaczniki() {
        std::vector<int> z;
        for (const TPoz& p : pozycje().elementy)
            z.push_back(p.znacznik_inwentaryzacyjny);
        return z;
    }
    // The grid row that shows the item of a name.
    int wiersz_pozycji(const std::string& nazwa) {
        for (int j = 0; j < w->ile_wierszy(); ++j)
            if (pozycje()[w->wiersz(j)].nazwa == nazwa) return j;
        return -1;
    }
    std::string plik(const std::string& nazwa, const std::string& bajty) {
        std::ofstream(folder + nazwa, std::ios::binary) << bajty;
        return folder + nazwa;
    }
};

TEST_F(Inwentaryzacja, ListsEveryItemWithTheSumsRowCountingFoundItems) {
    EXPECT_EQ(w->Caption(), "Inwentaryzacja");
    EXPECT_EQ(w->rodzaj_listy, tab_inwentaryzacja);
    EXPECT_EQ(w->ile_wierszy(), 6);
    EXPECT_EQ(w->Panel1->Caption(), "6 ");
    EXPECT_EQ(w->CellEdi1->Ily(), 7);
    EXPECT_EQ(komorka(*w, 0, 6), "R A Z E M");
    EXPECT_EQ(komorka(*w, kolumna_atrybutu(*w, znacznik), 6), "1");
    EXPECT_FALSE(w->SpeedButton1->Enabled());
    EXPECT_TRUE(w->SpeedButton1->Visible());
    EXPECT_EQ(w->Label1->Caption(), "Znalezionych ???, nowych ???");
    // Insert adds nothing.
    WORD k = VK_INSERT;
    w->FormKeyDown(w, k, 0);
    EXPECT_EQ(pozycje().rozmiar(), 6);
}

TEST_F(Inwentaryzacja, MarkingByHandActsOnEverySelectedItemAndNeverOnTheSumsRow) {
    const int x = kolumna_atrybutu(*w, znacznik);
    ASSERT_GE(x, 0);
    // Five rows selected, "t" on the flag's column: all five found.
    w->CellEdi1->SetSelection(TGridRect{x + 1, 1, x + 1, 5});
    WORD k = 't';
    w->CellEdi1AkcjaEdit(w->CellEdi1, x, 0, k, 0);
    EXPECT_EQ(k, 0);
    int znalezione = 0;
    for (int j = 0; j < 5; ++j)
        znalezione += pozycje()[w->wiersz(j)].znacznik_inwentaryzacyjny;
    EXPECT_EQ(znalezione, 5);
    EXPECT_TRUE(ogolne().zmodyfikowano);
    EXPECT_EQ(komorka(*w, x, 6), "5");
    // A click on a found item's flag marks every selected row not found.
    k = 0;
    w->CellEdi1AkcjaEdit(w->CellEdi1, x, 0, k, 1);
    EXPECT_EQ(komorka(*w, x, 6), "");
    // Another key, or another column, changes nothing.
    k = 'x';
    w->CellEdi1AkcjaEdit(w->CellEdi1, x, 0, k, 0);
    k = '1';
    w->CellEdi1AkcjaEdit(w->CellEdi1, x == 0 ? 1 : 0, 0, k, 0);
    EXPECT_EQ(komorka(*w, x, 6), "");

    // The cursor and the selection on the sums row: it is no item, nothing is written.
    const std::vector<int> przed = znaczniki();
    // (Grid coordinates count the header row and column: data row y is grid row y + 1.)
    w->CellEdi1->SetSelection(TGridRect{x + 1, 7, x + 1, 7});
    k = '1';
    w->CellEdi1AkcjaEdit(w->CellEdi1, x, 6, k, 0);
    k = 0;
    w->CellEdi1AkcjaEdit(w->CellEdi1, x, 6, k, 1);
    EXPECT_EQ(znaczniki(), przed);
    // Selection running from an item onto the sums row: only the item is marked.
    w->CellEdi1->SetSelection(TGridRect{x + 1, 6, x + 1, 7});
    k = 'T';
    w->CellEdi1AkcjaEdit(w->CellEdi1, x, 5, k, 0);
    EXPECT_EQ(komorka(*w, x, 6), "1");
}

TEST_F(Inwentaryzacja, ScannerKeysMarkTheFoundItemAndTheChange) {
    aplikacja().opcje->skaner = 1;
    stan_skanera() = {};
    auto skanuj = [&](const char* klawisze) {
        for (const char* k = klawisze; *k; ++k) {
            char c = *k;
            w->FormKeyPress(w, c);
            EXPECT_EQ(c, 0) << *k; // a scan never reaches the grid
        }
    };
    skanuj("$4\r");
    EXPECT_EQ(pozycje()[3].znacznik_inwentaryzacyjny, 1);
    EXPECT_EQ(w->wiersz(w->CellEdi1->Kury()), 3);
    EXPECT_TRUE(ogolne().zmodyfikowano);
    EXPECT_EQ(ogolne().rodzaj_skanu, tab_inwentaryzacja);
    // An empty code marks nothing, not even an item without a number.
    pozycje()[2].numer_inwentarzowy.clear();
    w->odswiez_liste(true, true, true);
    skanuj("$\r");
    EXPECT_EQ(pozycje()[2].znacznik_inwentaryzacyjny, 0);
    // An item hidden by a filter is not found.
    w->filtry[size_t(kolumna_atrybutu(*w, 0))] = "krzes";
    w->odswiez_liste(true, true, true);
    skanuj("$5\r");
    EXPECT_EQ(pozycje()[4].znacznik_inwentaryzacyjny, 0);
    w->filtry.fill("");
    aplikacja().opcje->skaner = 0;
    // Without the scanner option "$" is an ordinary key.
    char c = '$';
    w->FormKeyPress(w, c);
    EXPECT_EQ(c, '$');
}

TEST_F(Inwentaryzacja, ScanFilesInEveryEncodingMarkTheirItems) {
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("$\0"
                                                                       "4\0\r\0\n\0$\0"
                                                                       "9\0",
                                                                       12);
    const struct {
        std::string bajty;
        const char* etykieta;
        std::vector<int> znaczniki;
    } przypadki[] = {
        // One already found and two numbers no item has.
        {"$2\n$77\nxx $88\n", "Przeczytanych 1, nowych 0", {0, 1, 0, 0, 0, 0}},
        {"\xEF\xBB\xBFpozycja $1 ok\r\n$3-x\r\n", "Przeczytanych 2, nowych 2", {1, 1, 1, 0, 0, 0}},
        {utf16, "Przeczytanych 1, nowych 1", {0, 1, 0, 1, 0, 0}},
        {"$5\r$5\r$6", "Przeczytanych 3, nowych 2", {0, 1, 0, 0, 1, 1}}, // the same item twice
        {"$0005\n$ \n$\n", "Przeczytanych 0, nowych 0", {0, 1, 0, 0, 0, 0}},
        {std::string("\x00\xFF$1\x80", 5), "Przeczytanych 1, nowych 1", {1, 1, 0, 0, 0, 0}},
    };
    for (const auto& p : przypadki) {
        for (TPoz& x : pozycje().elementy)
            x.znacznik_inwentaryzacyjny = 0;
        pozycje()[1].znacznik_inwentaryzacyjny = 1;
        ogolne().zmodyfikowano = false;
        d->pliki = {QString::fromStdString(plik("skany.txt", p.bajty))};
        w->SpeedButton7->Click();
        EXPECT_EQ(w->Label1->Caption(), p.etykieta) << p.bajty;
        EXPECT_EQ(znaczniki(), p.znaczniki) << p.bajty;
        EXPECT_EQ(ogolne().zmodyfikowano, p.znaczniki != std::vector<int>({0, 1, 0, 0, 0, 0})) << p.bajty;
    }
    EXPECT_EQ(d->tytuly_plikow.back(), QString::fromUtf8("Odczyt pliku ze skanami."));
    EXPECT_TRUE(d->pytania.empty());
}

TEST_F(Inwentaryzacja, AnUnreadableScanFileIsReportedAndChangesNoMark) {
    ASSERT_EQ(mkfifo((folder + "fifo").c_str(), 0600), 0);
    const std::string duzy = plik("duzy.txt", "$1\n");
    std::filesystem::resize_file(duzy, (64u << 20));
    w->Label1->SetCaption("Przeczytanych 7, nowych 7");
    const std::vector<int> przed = znaczniki();
    for (const std::string& n : {folder + "brak.txt", folder, folder + "fifo", duzy}) {
        d->pytania.clear();
        d->pliki = {QString::fromStdString(n)};
        w->SpeedButton7->Click();
        ASSERT_EQ(d->pytania.size(), 1u) << n;
        EXPECT_TRUE(d->pytania[0].tekst.contains("pliku ze skanami")) << n;
        EXPECT_FALSE(d->pytania[0].tekst.contains("archiwum")) << n;
        EXPECT_EQ(znaczniki(), przed);
        EXPECT_EQ(w->Label1->Caption(), "Przeczytanych 7, nowych 7");
    }
    EXPECT_TRUE(bledy.numery.empty());
    EXPECT_FALSE(ogolne().zmodyfikowano);
    // Cancelling the open dialog does nothing.
    d->pliki = {""};
    w->SpeedButton7->Click();
    EXPECT_EQ(znaczniki(), przed);
}

TEST_F(Inwentaryzacja, MarksFromTheMenuWindowSurviveSavingAndReading) {
    TMenuItem* m = ffinwentmain->pozycja_menu("Inwentaryzacja1");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->Enabled());
    d->pliki = {QString::fromStdString(plik("skany.txt", "$3\n$5\n"))};
    d->w_oknie = [&](TForm* f) {
        if (f == w) w->SpeedButton7->Click();
    };
    m->Click();
    d->w_oknie = nullptr;
    ASSERT_EQ(d->modalne.size(), 1u);
    EXPECT_EQ(w->Label1->Caption(), "Przeczytanych 2, nowych 2");
    EXPECT_TRUE(ogolne().zmodyfikowano);

    const std::string plik_danych = folder + "dane.inw";
    ASSERT_TRUE(ffinwentlosa->zapisz_dane(plik_danych, false));
    for (TPoz& p : pozycje().elementy)
        p.znacznik_inwentaryzacyjny = 0;
    ASSERT_TRUE(ffinwentlosa->odczytaj_dane(plik_danych, false));
    EXPECT_EQ(znaczniki(), (std::vector<int>{0, 1, 1, 0, 1, 0}));
}

} // namespace
