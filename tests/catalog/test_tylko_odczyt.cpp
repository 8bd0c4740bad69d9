// The read-only builds of the shared windows in Wirlon: nothing a key, click or button does
// in the catalogue window, its filter dialog, its floating cell window or its depreciation
// table changes the catalogue or writes a file other than the layout file.
#include "otoczenie_wirlona.h"

#include <QTest>

#include "listforms/finwentfiltr.h"
#include "listforms/finwentmikrookienko.h"
#include "platform/ui/stdctrls.h"
#include "reports/finwentamort.h"
#include "zrzuty.h"

namespace {

class TylkoOdczyt : public OtoczenieWirlona {
  protected:
    std::string przed;
    void SetUp() override {
        OtoczenieWirlona::SetUp();
        katalog.opcje.skaner = 1; // the published options ask for the scanner
        zapisz_katalog();
        przed = czytaj(prog + "Inwentarz.kat");
        uruchom();
    }
    // Only the catalogue (unchanged) and, after closing, the layout file are there.
    void sprawdz_pliki() {
        EXPECT_EQ(czytaj(prog + "Inwentarz.kat"), przed);
        std::vector<std::string> pliki;
        for (const auto& f : std::filesystem::recursive_directory_iterator(folder))
            if (f.is_regular_file()) pliki.push_back(f.path().filename().string());
        std::sort(pliki.begin(), pliki.end());
        EXPECT_EQ(pliki, (std::vector<std::string>{"Inwentarz.kat", "Quilo2025.cfg"}));
    }
    static Tffinwentmikrookienko* okienko() {
        for (int i = 0; i < Application()->FormCount(); ++i)
            if (auto* f = dynamic_cast<Tffinwentmikrookienko*>(Application()->Forms(i))) return f;
        return nullptr;
    }
};

TEST_F(TylkoOdczyt, CatalogueWindowKeysChangeNothing) {
    const int przed_wierszy = ffquilomain->ile_wierszy();
    EXPECT_FALSE(ffquilomain->SpeedButton1->Visible());
    EXPECT_FALSE(ffquilomain->SpeedButton2->Visible());
    for (TShiftState sh : {TShiftState(0), TShiftState(ssCtrl)}) {
        WORD k = VK_INSERT;
        ffquilomain->FormKeyDown(ffquilomain, k, sh);
    }
    WORD s = 'S';
    ffquilomain->FormKeyDown(ffquilomain, s, ssCtrl);
    EXPECT_EQ(s, 'S'); // an ordinary key
    ffquilomain->SpeedButton1Click(nullptr);
    ffquilomain->dodaj_wiele(nullptr);
    ffquilomain->SpeedButton2Click(nullptr);
    EXPECT_EQ(ffquilomain->ile_wierszy(), przed_wierszy);
    EXPECT_EQ(aplikacja().pozycje->rozmiar(), 4);
    EXPECT_FALSE(aplikacja().ogolne->zmodyfikowano);

    // Ctrl+F opens the filter dialog, where "$" is an ordinary character although the
    // published options have the scanner on.
    bool otwarty = false;
    QString wpisany;
    (*dostawca)->modalActions.push_back([&](TForm* f) {
        QTimer::singleShot(0, f, [&, f] {
            auto* d = dynamic_cast<Tffinwentfiltr*>(f);
            otwarty = d != nullptr;
            if (!d || d->pola.empty()) return f->Close();
            d->pola[0]->SetFocus();
            QTest::keyClicks(d->pola[0], "$A/1");
            wpisany = d->pola[0]->Text();
            zapisz_zrzut_jako(d, "wirlon_filtr");
            d->Button1Click(nullptr);
        });
    });
    WORD f = 'F';
    ffquilomain->FormKeyDown(ffquilomain, f, ssCtrl);
    EXPECT_TRUE(otwarty);
    EXPECT_EQ(wpisany, "$A/1");
    zamknij();
    sprawdz_pliki();
}

TEST_F(TylkoOdczyt, FloatingWindowIsLightAndNeverTakesTyping) {
    Tffinwentmikrookienko* m = okienko();
    ASSERT_TRUE(m);
    ffquilomain->CellEdi1->SetKurx(0);
    ffquilomain->CellEdi1->SetKury(0);
    WORD f2 = VK_F2;
    ffquilomain->FormKeyDown(ffquilomain, f2, 0);
    ASSERT_TRUE(m->Visible());
    const QString tekst = m->Memo1->Text();
    EXPECT_FALSE(tekst.isEmpty());
    EXPECT_TRUE(m->Memo1->isReadOnly());
    EXPECT_EQ(m->Memo1->Color(), TColor(0xFAFAC8));
    EXPECT_EQ(m->Memo1->Font()->Color(), clNavy);
    QTest::keyClicks(m->Memo1, "xyz");
    EXPECT_EQ(m->Memo1->Text(), tekst);
    m->FormDeactivate(nullptr);
    zapisz_zrzut_jako(m, "wirlon_okienko");
    zamknij();
    sprawdz_pliki();
}

TEST_F(TylkoOdczyt, DepreciationTableShowsOnlyCardPrintAndClose) {
    ffquilomain->kolumna_sortu = 0;
    ffquilomain->odswiez_liste(true, true, true); // komputer first
    ffinwentamort->pokaz(ffquilomain->wiersz(0));
    Tffinwentamort* a = ffinwentamort;
    ASSERT_TRUE(a->Visible());
    for (TControl* c :
         std::initializer_list<TControl*>{a->SpeedButton1, a->SpeedButton2, a->SpeedButton3, a->SpeedButton7,
                                          a->SpeedButton8, a->Shape2, a->CheckBox1})
        EXPECT_FALSE(c->Visible());
    for (TControl* c : std::initializer_list<TControl*>{a->SpeedButton4, a->SpeedButton5, a->SpeedButton6})
        EXPECT_TRUE(c->Visible());
    EXPECT_EQ(a->Panel1->Height(), 40);
    // The three buttons stand side by side from the panel's left edge, in Dumvel's order,
    // with no gaps where the hidden ones stood.
    EXPECT_EQ(a->SpeedButton6->Left(), 5);
    EXPECT_GT(a->SpeedButton4->Left(), a->SpeedButton6->Left());
    EXPECT_GT(a->SpeedButton5->Left(), a->SpeedButton4->Left());
    EXPECT_LE(a->SpeedButton4->Left() - a->SpeedButton6->Left(), 40);
    EXPECT_LE(a->SpeedButton5->Left() - a->SpeedButton4->Left(), 40);
    // A long schedule's row count stands clear of the colour legend.
    EXPECT_GT(poczatek_licznika(a, "50000 ", a->SpeedButton5->Left() + a->SpeedButton5->Width()),
              a->Shape5->Left() + a->Shape5->Width());

    const TPoz& poz = (*aplikacja().pozycje)[a->pozycja];
    const std::size_t raty = poz.raty.rozmiar();
    const double data = poz.raty[0].data;
    // Even with the lock box unticked behind the user's back nothing edits.
    a->CheckBox1->SetChecked(false);
    a->CellEdi1->SetKurx(0);
    a->CellEdi1->SetKury(0);
    WORD k = 'D';
    a->CellEdi1AkcjaEdit(a->CellEdi1, 0, 0, k, 0);
    a->CellEdi1MyszWOczkuAkcja(a->CellEdi1, 0, 0, 5, 5, 1);
    a->SpeedButton7Click(nullptr);
    a->SpeedButton8Click(nullptr);
    a->SpeedButton1Click(nullptr);
    a->SpeedButton2Click(nullptr);
    WORD ins = VK_INSERT;
    a->FormKeyDown(a, ins, ssCtrl);
    EXPECT_EQ(poz.raty.rozmiar(), raty);
    EXPECT_EQ(poz.raty[0].data, data);
    EXPECT_FALSE(aplikacja().ogolne->zmodyfikowano);
    zapisz_zrzut_jako(a, "wirlon_amortyzacja_tylko_odczyt");
    zamknij();
    sprawdz_pliki();
}

} // namespace
