// RTF documents from templates: opened from the item grid's menu, one check box per shown
// column with the placeholders of the captions of the moment; exact document bytes for
// small templates written by the tests in a working folder of their own; what the grid
// shows at the click; templates that are missing, names that are not bare ".rtf" names and
// documents that cannot be written.
#include "otoczenie_raportow.h"

#include "model/dokument_rtf.h"
#include "platform/ui/stdctrls.h"
#include "reports/finwentemisjartf.h"

#include <QDir>
#include <filesystem>
#include <fstream>

namespace {

class Emisja : public OtoczenieRaportow {
  protected:
    std::string robocza;
    QString poprzedni_katalog;
    Tffinwentpozycja* s = nullptr;
    Tffinwentemisjartf* e = nullptr;

    void SetUp() override {
        OtoczenieRaportow::SetUp();
        robocza = folder + "robocza/";
        std::filesystem::create_directory(robocza);
        poprzedni_katalog = QDir::currentPath();
        QDir::setCurrent(q(robocza)); // the working folder the templates are read from
    }
    void TearDown() override {
        QDir::setCurrent(poprzedni_katalog);
        OtoczenieRaportow::TearDown();
    }

    // The fixture register, the grid showing "Nazwa", "Numer inwentarzowy" and "Opis" in
    // that order, and the window opened from the grid's menu.
    void otworz() {
        uruchom_z_raportami();
        rejestr();
        pozycje()[0].nazwa = rtl::pl("krzesło");
        pozycje()[0].numer_inwentarzowy = "IT/1";
        pozycje()[0].cena = 100;
        pozycje()[2].numer_inwentarzowy = "$DATA$"; // a cell text is never searched again
        pozycje()[2].opis = rtl::pl("Szafa {zamek}\r\nC:\\x żółw");
        pozycje()[2].cena = 12000;
        pozycje()[3].numer_inwentarzowy = "S-3";
        TOpcje& o = *aplikacja().opcje;
        for (TOpcja& k : o.kolumny[tab_baza])
            k.pozycja = 0;
        o.kolumny[tab_baza][0].pozycja = 1;
        o.kolumny[tab_baza][9].pozycja = 2;
        o.kolumny[tab_baza][20].pozycja = 3;
        o.ustaw_kolejnosc();
        ffinwentmain->Bazadanych->Click();
        s = ffinwentpozycja;
        ASSERT_TRUE(s->Emisjadokumentw1->Enabled());
        s->Emisjadokumentw1->Click();
        e = ffinwentemisjartf;
        ASSERT_TRUE(e && e->Visible());
    }
    void zapisz(const std::string& nazwa, const std::string& tresc) {
        std::ofstream(robocza + nazwa, std::ios::binary) << tresc;
    }
    std::string dokument(const std::string& nazwa) { return czytaj(robocza + nazwa); }
    bool istnieje(const std::string& nazwa) { return std::filesystem::exists(robocza + nazwa); }
    void utworz_dokument(int rodzaj, const QString& nazwa = "nazwa.rtf") {
        e->RadioGroup1->SetItemIndex(rodzaj);
        e->Edit1->SetText(nazwa);
        e->Button1->Click();
    }
};

TEST_F(Emisja, CheckBoxesFollowTheGridsColumns) {
    otworz();
    EXPECT_EQ(e->Caption(), QString::fromUtf8("Emisja dokumentów"));
    EXPECT_EQ(e->FormStyle(), fsStayOnTop);
    EXPECT_FALSE(e->Modal()); // the grid can still be filtered and sorted
    int widoczne = 0;
    for (int d = 0; d < 42; ++d)
        widoczne += e->pola_wyboru[std::size_t(d)]->Visible();
    EXPECT_EQ(widoczne, 3);
    const struct {
        int d, gora;
        const char* podpis;
    } pola[] = {{0, 35, "$NAZWA$"}, {9, 49, "$NUMER_INWENTARZOWY$"}, {20, 63, "$OPIS$"}};
    for (const auto& p : pola) {
        TCheckBox* c = e->pola_wyboru[std::size_t(p.d)];
        EXPECT_TRUE(c->Visible()) << p.d;
        EXPECT_EQ(c->Top(), p.gora) << p.d;
        EXPECT_EQ(c->Caption(), p.podpis) << p.d;
    }
    EXPECT_FALSE(e->Edit1->Enabled());
    e->RadioGroup1->SetItemIndex(3);
    EXPECT_TRUE(e->Edit1->Enabled());
    e->Button3->Click(); // "Wszystko": hidden ones too
    EXPECT_TRUE(e->pola_wyboru[5]->Checked());
    e->Button4->Click();
    EXPECT_FALSE(e->pola_wyboru[0]->Checked());

    // A register whose captions differ: the window shows the placeholders of the captions
    // of the moment, and a document takes exactly those.
    aplikacja().opcje->kolumny[tab_baza][0].nazwa = rtl::pl("Nazwa środka");
    e->Close();
    s->Emisjadokumentw1->Click();
    EXPECT_EQ(e->pola_wyboru[0]->Caption(), "$NAZWA_SRODKA$");
    zapisz("wzorzec_protokolu_likwidacji.rtf", "{$NAZWA_SRODKA$|$NAZWA$}");
    utworz_dokument(0);
    EXPECT_EQ(dokument("protokol_likwidacji.rtf"), "{komputer|$NAZWA$}");

    QTest::keyClick(e->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(e->Visible());
}

TEST_F(Emisja, DocumentBytesOfASmallTemplate) {
    otworz();
    e->pola_wyboru[0]->SetChecked(true);
    e->pola_wyboru[9]->SetChecked(true);
    e->pola_wyboru[23]->SetChecked(true); // ticked, but not a column of the grid
    zapisz("wzorzec_protokolu_przekazania.rtf",
           std::string("{\\rtf1\\ansi\\ansicpg1250 $NAZWA$; $NUMER_INWENTARZOWY$; $OPIS$\\par\n"
                       "$DATA$ $IL_DANYCH$ $CENA_RAZEM$ $WARTOSC_RAZEM$\\par\n$DANE$ $data$ $DANE}") +
               std::string("\0$DANE$", 7));
    utworz_dokument(1);
    // Rows in the grid's order (by name), the cells as the grid shows them, escaped.
    const std::string oczekiwany =
        "{\\rtf1\\ansi\\ansicpg1250 komputer; $DATA$; Szafa \\{zamek\\}\\line C:\\\\x \\'bf\\'f3\\'b3w\\par\n"
        "2025-03-01 5 12 100,00 15 170,75\\par\n"
        "1. komputer, $DATA$, \\par 2. krzes\\'b3o, IT/1, \\par 3. lampa, , \\par 4. serwer, S-3, \\par "
        "5. stol, , \\par  $data$ $DANE}";
    EXPECT_EQ(dokument("protokol_przekazania.rtf"), oczekiwany);
    ASSERT_EQ(d->otwarte.size(), 1u);
    EXPECT_EQ(d->otwarte[0], q(robocza + "protokol_przekazania.rtf"));
    EXPECT_TRUE(d->pytania.empty());

    // The rows on screen at the click count: a filter on the grid changes the next document.
    s->filtry[0] = "k";
    s->odswiez_liste(true, true, true);
    zapisz("wzorzec_przyjecia_sr_trwalego.rtf", "$IL_DANYCH$:$DANE$:$WARTOSC_RAZEM$");
    utworz_dokument(2);
    EXPECT_EQ(dokument("przyjecie_sr_trwalego.rtf"),
              "2:1. komputer, $DATA$, \\par 2. krzes\\'b3o, IT/1, \\par :12 100,00");

    // No row on screen: the column placeholders stay, the list and the sums are empty.
    s->filtry[0] = "brak takiej nazwy";
    s->odswiez_liste(true, true, true);
    ASSERT_EQ(s->ile_wierszy(), 0);
    zapisz("umowa.rtf", "$NAZWA$ $IL_DANYCH$ [$DANE$] [$CENA_RAZEM$]");
    utworz_dokument(3, "umowa.rtf");
    EXPECT_EQ(dokument("Gotowyumowa.rtf"), "$NAZWA$ 0 [] []");
    EXPECT_EQ(d->otwarte.back(), q(robocza + "Gotowyumowa.rtf"));
}

TEST_F(Emisja, FailuresAreReportedAndNothingStaleIsOpened) {
    otworz();
    // No template: said so, nothing written or opened.
    utworz_dokument(0);
    ASSERT_EQ(d->pytania.size(), 1u);
    EXPECT_NE(d->pytania[0].tekst.indexOf("wzorzec_protokolu_likwidacji.rtf"), -1);
    EXPECT_FALSE(istnieje("protokol_likwidacji.rtf"));
    EXPECT_TRUE(d->otwarte.empty());

    // A document that cannot be written: said so, and the older document is not opened.
    zapisz("wzorzec_protokolu_likwidacji.rtf", "{$DANE$}");
    std::filesystem::create_directory(robocza + "protokol_likwidacji.rtf");
    utworz_dokument(0);
    ASSERT_EQ(d->pytania.size(), 2u);
    EXPECT_NE(d->pytania[1].tekst.indexOf("protokol_likwidacji.rtf"), -1);
    EXPECT_TRUE(d->otwarte.empty());

    // A typed name that is not a bare ".rtf" name is neither read nor written nor opened.
    zapisz("notatka.txt", "$DANE$");
    std::filesystem::create_directory(robocza + "pod");
    zapisz("pod/x.rtf", "$DANE$");
    for (const char* nazwa : {"../x.rtf", "pod/x.rtf", "notatka.txt", "/etc/passwd", ".rtf", ""}) {
        const std::size_t przed = d->pytania.size();
        utworz_dokument(3, nazwa);
        EXPECT_EQ(d->pytania.size(), przed + 1) << nazwa;
    }
    EXPECT_FALSE(istnieje("Gotowynotatka.txt"));
    EXPECT_FALSE(istnieje("pod/Gotowyx.rtf"));
    EXPECT_FALSE(std::filesystem::exists(folder + "Gotowy../x.rtf"));
    EXPECT_TRUE(d->otwarte.empty());

    // A desktop with no program for RTF files: the message names the document written.
    std::filesystem::remove(robocza + "protokol_likwidacji.rtf");
    d->otwiera = false;
    const std::size_t przed = d->pytania.size();
    utworz_dokument(0);
    EXPECT_TRUE(istnieje("protokol_likwidacji.rtf"));
    ASSERT_EQ(d->pytania.size(), przed + 1);
    EXPECT_NE(d->pytania.back().tekst.indexOf(q(robocza + "protokol_likwidacji.rtf")), -1)
        << d->pytania.back().tekst.toStdString();
}

} // namespace
