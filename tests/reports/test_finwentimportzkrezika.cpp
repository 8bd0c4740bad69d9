// Merging another register through its window (the menu and the tool button open it, a
// merge appends, a broken or cancelled file and a failed numbers check change nothing,
// "Zapisz dane" saves under a new name) and publishing the catalogue file.
#include "otoczenie_raportow.h"

#include "model/bledy.h"
#include "model/plik_danych.h"
#include "model/slowniki.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"
#include "reports/finwentimportzkrezika.h"
#include "reports/fwirlon.h"
#include "tests/model/budowa_plikow.h"

#include "components/Przycisk.h"
#include "zrzuty.h"

#include <unistd.h>

namespace {

class Dolaczanie : public OtoczenieRaportow {
  protected:
    // Another site's file: two items, one with its inventory number `numer`.
    std::string inny_plik(const std::string& numer = "5") {
        const bool zmodyfikowano = ogolne().zmodyfikowano; // building the file is no edit
        budowa::Rejestr r;
        for (int k = 0; k < liczba_slownikow; ++k)
            wypelnij_domyslnymi(r.slowniki[k], k);
        r.slowniki[slo_rodzaje].dodaj("Drukarka", 0);
        TPoz a;
        a.nazwa = "obca drukarka";
        a.numer_inwentarzowy = numer;
        a.rodzaje.elementy = {0};
        TPoz b;
        b.nazwa = "obcy stolik";
        b.numer_likwidacji = ""; // an empty liquidation number passes the numbers check
        r.pozycje = {a, b};
        const std::string p = folder + "inny.inw";
        EXPECT_TRUE(rtl::writeFileAtomic(p, r.plik(103)));
        ogolne().zmodyfikowano = zmodyfikowano;
        return p;
    }
    std::string rejestr_w_pamieci() { return zapisz_rejestr(aplikacja(), nullptr); }
};

TEST_F(Dolaczanie, MenuAndToolButtonOpenTheModelessWindowThatMergesAFile) {
    uruchom_z_raportami();
    rejestr();
    TMenuItem* m = ffinwentmain->pozycja_menu("ImportujdanezinnegoKrezika1");
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->Enabled());
    EXPECT_TRUE(ffinwentmain->SpeedButton5->Enabled());
    ffinwentmain->SpeedButton5->Click();
    Tffinwentimportzkrezika* w = ffinwentimportzkrezika;
    ASSERT_TRUE(w->Visible());
    EXPECT_FALSE(w->Modal());
    EXPECT_EQ(w->Caption(), QString::fromUtf8("Import danych z innych Krezików."));
    w->Close();
    m->Click();
    EXPECT_TRUE(w->Visible());

    // The item grid is open: the merge closes it, but not itself.
    ffinwentmain->Bazadanych->Click();
    ASSERT_TRUE(ffinwentpozycja->Visible());
    d->pliki.push_back(q(inny_plik()));
    w->Button1->Click();
    EXPECT_FALSE(ffinwentpozycja->Visible());
    EXPECT_TRUE(w->Visible());
    EXPECT_TRUE(bledy.numery.empty());
    ASSERT_EQ(pozycje().rozmiar(), 7);
    EXPECT_EQ(pozycje()[5].nazwa, "obca drukarka");
    EXPECT_EQ(aplikacja().slowniki[slo_rodzaje]->tekst_wpisu(pozycje()[5].rodzaje[0]), "Drukarka");
    EXPECT_TRUE(ogolne().zmodyfikowano);
    EXPECT_EQ(d->tytuly_plikow.back(), "Odczyt danych programu inwentarzowego");

    // "Zapisz dane" asks for a new name; the current data file is not overwritten.
    ffinwentlosa->SaveDialog1->FileName = q(dok + "biezacy.inw");
    d->pliki.push_back(q(dok + "suma.inw"));
    w->Button2->Click();
    EXPECT_EQ(d->tytuly_plikow.back(), "Zapis danych programu inwentarzowego");
    EXPECT_TRUE(std::filesystem::exists(dok + "suma.inw"));
    EXPECT_FALSE(std::filesystem::exists(dok + "biezacy.inw"));
    EXPECT_FALSE(ogolne().zmodyfikowano);
    // Esc closes it.
    QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(w->Visible());
}

TEST_F(Dolaczanie, ABrokenCancelledOrRefusedFileLeavesTheRegisterByteForByte) {
    uruchom_z_raportami();
    rejestr();
    const std::string przed = rejestr_w_pamieci();
    Tffinwentimportzkrezika* w = ffinwentimportzkrezika;
    w->Show();

    // Cancelled: nothing read, nothing reported.
    d->pliki.push_back("");
    w->Button1->Click();
    EXPECT_TRUE(bledy.numery.empty());

    // Cut inside its items: error 1.
    std::string bajty;
    ASSERT_TRUE(rtl::readFile(inny_plik(), bajty));
    ASSERT_TRUE(rtl::writeFileAtomic(folder + "zly.inw", bajty.substr(0, 40)));
    d->pliki.push_back(q(folder + "zly.inw"));
    w->Button1->Click();
    EXPECT_EQ(bledy.numery, std::vector<int>{bl_odczyt});

    // With numbers treated as numbers, an inventory number with a letter: error 6.
    bledy.numery.clear();
    aplikacja().opcje->numery_jako_liczby = 1;
    d->pliki.push_back(q(inny_plik("12a")));
    w->Button1->Click();
    EXPECT_EQ(bledy.numery, std::vector<int>{bl_numery});
    EXPECT_EQ(rejestr_w_pamieci(), przed);
    EXPECT_FALSE(ogolne().zmodyfikowano);

    // The same file merges once the option is off.
    bledy.numery.clear();
    aplikacja().opcje->numery_jako_liczby = 0;
    d->pliki.push_back(q(folder + "inny.inw"));
    w->Button1->Click();
    EXPECT_TRUE(bledy.numery.empty());
    EXPECT_EQ(pozycje().rozmiar(), 7);
}

TEST_F(Dolaczanie, TheItemGridsViewTakesTheMergedItemsByItsRule) {
    uruchom_z_raportami();
    rejestr();
    const char* numery[] = {"5", "7", "7", "8", "9"};
    for (int i = 0; i < 5; ++i)
        pozycje()[i].numer_inwentarzowy = numery[i];
    ffinwentmain->Bazadanych->Click();
    Tffinwentpozycja* s = ffinwentpozycja;
    using TWidok = Tffinwentpozycja::TWidokPozycji;
    s->pozycja_widoku(TWidok::numery_inwentarzowe)->action()->trigger();
    ASSERT_EQ(nazwy(*s), (std::vector<std::string>{"komputer", "stol"}));

    // The merged "obca drukarka" (5) gives krzeslo its duplicate; "obcy stolik" (no
    // number) has none.
    ffinwentimportzkrezika->Show();
    d->pliki.push_back(q(inny_plik("5")));
    ffinwentimportzkrezika->Button1->Click();
    ASSERT_EQ(pozycje().rozmiar(), 7);
    ffinwentmain->Bazadanych->Click();
    EXPECT_TRUE(s->Pokazdublowanenumeryinwentarzowe1->Checked());
    EXPECT_EQ(nazwy(*s), (std::vector<std::string>{"komputer", "krzeslo", "obca drukarka", "stol"}));
    EXPECT_EQ(s->maska_numerow_inwentarzowych.rozmiar(), 7u);

    // Under the view of the items due for depreciation, merged equipment is not due.
    s->pozycja_widoku(TWidok::numery_inwentarzowe)->action()->trigger();
    s->pozycja_widoku(TWidok::do_amortyzacji)->action()->trigger();
    const std::vector<std::string> due = nazwy(*s);
    d->pliki.push_back(q(inny_plik("6")));
    ffinwentimportzkrezika->Button1->Click();
    ASSERT_EQ(pozycje().rozmiar(), 9);
    ffinwentmain->Bazadanych->Click();
    EXPECT_TRUE(s->Pokapozycjektreteraznaleyamortyzowa1->Checked());
    EXPECT_EQ(nazwy(*s), due);
}

class Katalog : public OtoczenieRaportow {};

// Esc leaves the dialog as "Zamknij" does, and neither writes the catalogue file; Enter,
// Space and Tab leave it open and write nothing (neither drawn button takes the focus);
// "Utwórz plik" writes the file. Keys and clicks come through the dialog's window.
TEST_F(Katalog, EscLeavesTheDialogAsZamknijDoesAndWritesNothing) {
    uruchom_z_raportami();
    rejestr();
    TMenuItem* m = ffinwentmain->pozycja_menu("UdostpnijdlaprogramuKatalog1");
    const std::string kat = prog + "Inwentarz.kat";
    auto klawisz = [](Qt::Key k) { return [k] { QTest::keyClick(ffwirlon->windowHandle(), k); }; };
    const struct {
        const char* jak;
        std::function<void()> dzialanie;
        bool zamyka, zapisuje;
    } przypadki[] = {
        {"Esc", klawisz(Qt::Key_Escape), true, false},
        {"Zamknij", [] { kliknij_w_oknie(ffwirlon->Przycisk2); }, true, false},
        {"Enter", klawisz(Qt::Key_Return), false, false},
        {"Space", klawisz(Qt::Key_Space), false, false},
        {"Tab", klawisz(Qt::Key_Tab), false, false},
        {"Utwórz plik", [] { kliknij_w_oknie(ffwirlon->Przycisk1); }, false, true},
    };
    for (const auto& c : przypadki) {
        ASSERT_TRUE(rtl::writeFileAtomic(kat, "poprzedni"));
        bool otwarte = false;
        d->w_oknie = [&](TForm* f) {
            ASSERT_EQ(f, ffwirlon);
            c.dzialanie();
            QApplication::processEvents();
            otwarte = ffwirlon->Visible();
        };
        m->Click();
        d->w_oknie = nullptr;
        EXPECT_FALSE(ffwirlon->Visible()) << c.jak;
        EXPECT_EQ(otwarte, !c.zamyka) << c.jak;
        EXPECT_EQ(czytaj(kat) != "poprzedni", c.zapisuje) << c.jak;
    }
    EXPECT_TRUE(bledy.numery.empty());
}

TEST_F(Katalog, TheCatalogueFileIsASaveOfTheSameStateThatLeavesTheFlagAndFileName) {
    uruchom_z_raportami();
    rejestr();
    dodaj_pozycje("niezapisana"); // an unsaved change
    ffinwentlosa->SaveDialog1->FileName = q(dok + "rejestr.inw");
    TMenuItem* m = ffinwentmain->pozycja_menu("UdostpnijdlaprogramuKatalog1");
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->Enabled());
    bool etykieta_przed = true, etykieta_po = false;
    d->w_oknie = [&](TForm* f) {
        ASSERT_EQ(f, ffwirlon);
        EXPECT_EQ(f->Caption(), "Tworzenie pliku dla programu Katalog");
        etykieta_przed = ffwirlon->Label3->Visible();
        ffwirlon->Przycisk1->Click();
        etykieta_po = ffwirlon->Label3->Visible();
        zapisz_zrzut_jako(f, "ffwirlon_po");
    };
    m->Click();
    EXPECT_FALSE(etykieta_przed);
    EXPECT_TRUE(etykieta_po);
    EXPECT_TRUE(bledy.numery.empty());
    EXPECT_TRUE(ogolne().zmodyfikowano);
    EXPECT_EQ(ffinwentlosa->SaveDialog1->FileName, q(dok + "rejestr.inw"));

    // The same bytes as a save of the same state, and a reader takes them back.
    const std::string kat = czytaj(prog + "Inwentarz.kat");
    ASSERT_TRUE(ffinwentlosa->zapisz_dane(dok + "porownanie.inw", true));
    EXPECT_EQ(kat, czytaj(dok + "porownanie.inw"));
    rtl::MemoryStream s(kat);
    TRejestr r;
    r.opcje = *aplikacja().opcje;
    ASSERT_EQ(czytaj_rejestr(s, false, r), WynikOdczytu::ok);
    ASSERT_EQ(r.pozycje.rozmiar(), 6);
    EXPECT_EQ(r.pozycje[5].nazwa, "niezapisana");

    // A folder that cannot be written: error 3, the old file stays, no result shown.
    std::filesystem::permissions(prog,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    dodaj_pozycje("jeszcze jedna");
    d->w_oknie = [&](TForm*) {
        ffwirlon->Przycisk1->Click();
        etykieta_po = ffwirlon->Label3->Visible();
    };
    m->Click();
    std::filesystem::permissions(prog, std::filesystem::perms::owner_all);
    if (::geteuid() != 0) {
        EXPECT_EQ(bledy.numery, std::vector<int>{bl_zapis});
        EXPECT_FALSE(etykieta_po);
        EXPECT_EQ(czytaj(prog + "Inwentarz.kat"), kat);
    }
}

} // namespace
