// Wirlon's start, catalogue window and closing: the catalogue read from the program folder
// in its versions, the caption and the errors of a failed read, the layout file kept between
// runs, the colours, the "Amortyzowane dzisiaj" view and the photos in the floating window.
#include "otoczenie_wirlona.h"

#include <QTest>

#include "listforms/fintro.h"
#include "listforms/finwentmikrookienko.h"
#include "model/uklad_katalogu.h"
#include "platform/ui/graphics.h"
#include "platform/ui/stdctrls.h"
#include "reports/finwentamort.h"
#include "reports/finwentkarta.h"
#include "zrzuty.h"

namespace {

using Wirlon = OtoczenieWirlona;

Tffinwentmikrookienko* okienko() {
    for (int i = 0; i < Application()->FormCount(); ++i)
        if (auto* f = dynamic_cast<Tffinwentmikrookienko*>(Application()->Forms(i))) return f;
    return nullptr;
}

TEST_F(Wirlon, ReadsTheCatalogueOfEachVersion) {
    for (int wersja : {103, 88, 87}) {
        SCOPED_TRACE(wersja);
        zapisz_katalog(wersja);
        uruchom();
        EXPECT_EQ(ffquilomain->Caption(), QString::fromUtf8("Katalog zasobów Krezika 2025"));
        EXPECT_TRUE(bledy.numery.empty());
        EXPECT_EQ(nazwy().size(), 4u);
        // Departments come only with version 88 and later.
        EXPECT_EQ(aplikacja().slowniki[slo_dzialy]->rozmiar(), wersja >= 88 ? 1 : 0);
        const int x = kolumna_atrybutu(0);
        ASSERT_GE(x, 0);
        ffquilomain->malejaco = false;
        ffquilomain->kolumna_sortu = 0;
        ffquilomain->odswiez_liste(true, true, true);
        EXPECT_EQ(nazwy(), (std::vector<std::string>{"komputer", "krzeslo", "serwer", "stol"}));
        EXPECT_EQ(oczko(x, 1).daj_tekst(0), "krzeslo");
        EXPECT_EQ(oczko(x, 4).daj_tekst(0), ".....");
        zapisz_zrzut_jako(ffquilomain, QString("wirlon_%1").arg(wersja));
        zamknij();
        bledy.numery.clear();
    }
}

TEST_F(Wirlon, FailedReadsShowTheErrorsAndAnEmptyList) {
    struct Przypadek {
        const char* opis;
        std::function<void()> przygotuj;
        std::vector<int> bledy;
    } const przypadki[] = {
        {"missing", [] {}, {1}},
        {"bad version 200",
         [this] {
             ASSERT_TRUE(
                 rtl::writeFileAtomic(prog + "Inwentarz.kat", katalog.plik(103).replace(0, 1, 1, char(200))));
         },
         {4, 1}},
        {"cut short",
         [this] {
             const std::string b = katalog.plik(103);
             ASSERT_TRUE(rtl::writeFileAtomic(prog + "Inwentarz.kat", b.substr(0, b.size() / 2)));
         },
         {1}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        std::filesystem::remove(prog + "Inwentarz.kat");
        p.przygotuj();
        bledy.numery.clear();
        uruchom();
        EXPECT_EQ(bledy.numery, p.bledy);
        EXPECT_EQ(ffquilomain->Caption(), "Nie odczytano pliku o nazwie \"Inwentarz.kat\"");
        // Nothing of a partial read is shown.
        EXPECT_EQ(aplikacja().pozycje->rozmiar(), 0);
        EXPECT_EQ(ffquilomain->ile_wierszy(), 0);
        EXPECT_EQ(oczko(0, 0).daj_tekst(0), ".....");
        zapisz_zrzut_jako(ffquilomain, "wirlon_bez_katalogu");
        zamknij();
    }
}

// Closing writes the layout file: 103, the intro tick, then the three windows' blocks; a
// moved window and a wider column come back at the next start.
TEST_F(Wirlon, LayoutFileIsKeptBetweenRuns) {
    zapisz_katalog();
    uruchom();
    ffquilomain->SetBounds(40, 50, 700, 420);
    ffquilomain->CellEdi1->SetSzerIo(0, 173);
    ffintro->CheckBox1->SetChecked(true);
    zamknij();
    const std::string b = czytaj(plik_ukladu());
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(std::uint8_t(b[0]), 103);
    EXPECT_EQ(b[1], 1);
    TUkladKatalogu u;
    ASSERT_EQ(czytaj_uklad_katalogu(b, u), WynikUkladuKatalogu::ok);
    for (const auto& o : u.okna)
        EXPECT_TRUE(o.granice && o.uklad);

    uruchom();
    EXPECT_EQ(ffquilomain->CellEdi1->GetSzerIo(0), 173);
    EXPECT_EQ(ffquilomain->Width(), 700);
    EXPECT_TRUE(ffintro->CheckBox1->Checked());
    zamknij();
    EXPECT_EQ(czytaj(plik_ukladu()), b);
}

// A failed catalogue read leaves an existing layout file exactly as it was (the user's
// layout and tick are not lost); with none there, closing creates one.
TEST_F(Wirlon, FailedReadNeverWritesOverTheLayoutFile) {
    uruchom();
    zamknij();
    const std::string pierwszy = czytaj(plik_ukladu());
    ASSERT_FALSE(pierwszy.empty());
    EXPECT_EQ(std::uint8_t(pierwszy[0]), 103);

    std::string zapisany = pierwszy;
    zapisany[1] = 1; // the user's tick
    ASSERT_TRUE(rtl::writeFileAtomic(plik_ukladu(), zapisany));
    uruchom();
    EXPECT_FALSE(ffintro->CheckBox1->Checked()); // not read
    zamknij();
    EXPECT_EQ(czytaj(plik_ukladu()), zapisany);

    // A layout file of a wrong version reports error 4, applies nothing and is kept.
    zapisz_katalog();
    zapisany[0] = char(120);
    ASSERT_TRUE(rtl::writeFileAtomic(plik_ukladu(), zapisany));
    bledy.numery.clear();
    uruchom();
    EXPECT_EQ(bledy.numery, std::vector<int>{4});
    zamknij();
    EXPECT_EQ(czytaj(plik_ukladu()), zapisany);
}

TEST_F(Wirlon, RowColoursAndTheBrightenedCursorRow) {
    katalog.opcje.kolor_amortyzowanej = 0x96FA96;
    katalog.opcje.kolor_zlikwidowanej = 0x1496FA;
    zapisz_katalog();
    uruchom();
    ffquilomain->kolumna_sortu = 0;
    ffquilomain->odswiez_liste(true, true, true); // komputer, krzeslo, serwer, stol
    ffquilomain->CellEdi1->SetKury(3);
    const TColor bez_koloru = oczko(0, 1).daj_podoczko(0, 0).kolor; // equipment in use
    EXPECT_EQ(oczko(0, 0).daj_podoczko(0, 0).kolor, TColor(0x96FA96));
    EXPECT_EQ(oczko(0, 2).daj_podoczko(0, 0).kolor, TColor(0x96FA96)); // liquidated fixed asset
    // The cursor row: each byte plus 50, capped (0xFA, 0x96, 0x14 -> 0xFF, 0xC8, 0x46).
    EXPECT_EQ(oczko(0, 3).daj_podoczko(0, 0).kolor, TColor(0x46C8FF));
    EXPECT_EQ(bez_koloru, TTekstOczka().daj_podoczko(0, 0).kolor);
    zamknij();

    katalog.opcje.swoje_kolory = 1;
    for (auto& p : katalog.pozycje)
        p.kolor = 0x102030;
    zapisz_katalog();
    uruchom();
    ffquilomain->CellEdi1->SetKury(3);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(oczko(0, y).daj_podoczko(0, 0).kolor, TColor(0x102030)) << y;
    zamknij();
}

// The row count of the largest catalogue ("50000 ") stands whole on the panel's right, clear
// of the colour legend, at the window's designed width.
TEST_F(Wirlon, RowCountStandsClearOfTheColourLegend) {
    zapisz_katalog();
    uruchom();
    ASSERT_EQ(ffquilomain->Panel1->Width(), 660);
    const TCheckBox* pole = ffquilomain->CheckBox1;
    EXPECT_GT(poczatek_licznika(ffquilomain, "50000 ", pole->Left() + pole->Width()),
              ffquilomain->Shape5->Left() + ffquilomain->Shape5->Width());
    zamknij();
}

// Only the due items among the rows shown when the box is ticked; clearing the filters
// does not bring more in until the box is ticked again.
TEST_F(Wirlon, DueTodayView) {
    TPoz& drugi = katalog.pozycje.emplace_back(katalog.pozycje[1]);
    drugi.nazwa = "drukarka";
    zapisz_katalog();
    uruchom();
    const int x = kolumna_atrybutu(0);
    ASSERT_GE(x, 0);
    ffquilomain->filtry[std::size_t(x)] = "komp";
    ffquilomain->odswiez_liste(true, true, true);
    ffquilomain->CheckBox1->SetChecked(true);
    EXPECT_EQ(nazwy(), std::vector<std::string>{"komputer"});
    EXPECT_TRUE(ffquilomain->filtr_aktywny());
    ffquilomain->filtry[std::size_t(x)].clear();
    ffquilomain->odswiez_liste(true, true, true);
    EXPECT_EQ(nazwy(), std::vector<std::string>{"komputer"});
    EXPECT_EQ(ffquilomain->Shape1->Brush()->Color(), clRed);
    zapisz_zrzut_jako(ffquilomain, "wirlon_amortyzowane_dzisiaj");
    ffquilomain->CheckBox1->SetChecked(false);
    EXPECT_EQ(nazwy().size(), 5u);
    EXPECT_FALSE(ffquilomain->filtr_aktywny());
    EXPECT_EQ(ffquilomain->Shape1->Brush()->Color(), ffquilomain->Panel1->Color());
    ffquilomain->CheckBox1->SetChecked(true);
    auto due = nazwy();
    std::sort(due.begin(), due.end());
    EXPECT_EQ(due, (std::vector<std::string>{"drukarka", "komputer"}));
    zamknij();
}

// F2 shows the floating window; on a photo cell it shows the photo once the window is
// visible, and a photo name that leads out of the photo folder is never loaded.
TEST_F(Wirlon, PhotosInTheFloatingWindow) {
    katalog.pozycje[2].fotografia = "../poza.png";
    katalog.opcje.kolumny[TOpcje::numer_tabeli(tab_katalog)][5].pozycja = 50; // the photo column shown
    zapisz_katalog();
    std::filesystem::create_directory(prog + "foto");
    QImage obraz(30, 20, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    ASSERT_TRUE(obraz.save(QString::fromStdString(prog + "foto/krzeslo.png")));
    ASSERT_TRUE(obraz.save(QString::fromStdString(prog + "poza.png")));
    uruchom();
    const int x = kolumna_atrybutu(5);
    ASSERT_GE(x, 0);
    ffquilomain->kolumna_sortu = 9;
    ffquilomain->odswiez_liste(true, true, true); // A/1, A/2, T/1, T/2
    ASSERT_EQ(nazwy().front(), "krzeslo");
    Tffinwentmikrookienko* m = okienko();
    ASSERT_TRUE(m);
    ffquilomain->CellEdi1->SetKurx(x);
    ffquilomain->CellEdi1->SetKury(0);
    WORD f2 = VK_F2;
    ffquilomain->FormKeyDown(ffquilomain, f2, 0);
    ASSERT_TRUE(m->Visible());
    m->odswiez(ffquilomain);
    EXPECT_TRUE(m->Image1->Visible());
    EXPECT_EQ(m->Memo1->Text(), "krzeslo.png");
    EXPECT_EQ(m->Image1->Picture()->Width(), 30);
    zapisz_zrzut_jako(m, "wirlon_zdjecie");
    ffquilomain->CellEdi1->SetKury(1); // stol: "../poza.png"
    EXPECT_FALSE(m->Image1->Visible());
    EXPECT_EQ(m->Memo1->Text(), "");
    f2 = VK_F2;
    ffquilomain->FormKeyDown(ffquilomain, f2, 0);
    EXPECT_FALSE(m->Visible());
    zamknij();
}

// The schedule button is enabled on a fixed asset once the cursor moves there, and opens
// its table; the card follows.
TEST_F(Wirlon, ScheduleButtonAndCard) {
    zapisz_katalog();
    uruchom();
    ffquilomain->kolumna_sortu = 0;
    ffquilomain->odswiez_liste(true, true, true); // komputer first
    EXPECT_FALSE(ffquilomain->SpeedButton7->Enabled());
    // The same picture as Dumvel's button that opens a schedule, not the recompute one.
    EXPECT_EQ(ffquilomain->SpeedButton7->ToolIcon(), TToolIcon::Depreciation);
    ffquilomain->CellEdi1->SetKury(1);
    EXPECT_FALSE(ffquilomain->SpeedButton7->Enabled());
    ffquilomain->CellEdi1->SetKury(0);
    EXPECT_TRUE(ffquilomain->SpeedButton7->Enabled());
    ffquilomain->SpeedButton7->Click();
    ASSERT_TRUE(ffinwentamort->Visible());
    EXPECT_EQ(ffinwentamort->ile_wierszy(), 2);
    zapisz_zrzut_jako(ffinwentamort, "wirlon_amortyzacja");
    ffquilomain->SpeedButton6->Click();
    ASSERT_TRUE(ffinwentkarta->Visible());
    EXPECT_EQ(ffinwentkarta->pozycja, 1);
    zapisz_zrzut_jako(ffinwentkarta, "wirlon_karta");
    zamknij();
}

} // namespace
