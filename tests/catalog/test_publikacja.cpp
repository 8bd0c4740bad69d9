// The catalogue as a user meets it: Dumvel publishes it ("Udostępnij dla programu Katalog",
// "Utwórz plik"), Wirlon opens it from the same program folder, and the user browses,
// sorts, filters, opens a schedule, a card and a photo, tries to change things and closes.
#include "tests/reports/otoczenie_raportow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <map>

#include "catalog/fquilomain.h"
#include "catalog/okna_katalogu.h"
#include "components/Przycisk.h"
#include "listforms/fintro.h"
#include "listforms/finwentfiltr.h"
#include "listforms/finwentmikrookienko.h"
#include "model/plik_danych.h"
#include "platform/ui/graphics.h"
#include "reports/fwirlon.h"
#include "zrzuty.h"

namespace {

// The teardown frees the catalogue windows, when they exist, before the report environment's own
// teardown runs.
class Publikacja : public OtoczenieRaportow {
  protected:
    void TearDown() override {
        if (ffquilomain) zwolnij_okna_katalogu();
        OtoczenieRaportow::TearDown();
    }
    // Every file under the test folder with its bytes.
    std::map<std::string, std::string> pliki() const {
        // A snapshot of every regular file, path to bytes, so a later comparison shows any file
        // that was written, added or removed.
        std::map<std::string, std::string> w;
        for (const auto& f : std::filesystem::recursive_directory_iterator(folder))
            if (f.is_regular_file()) w[f.path().string()] = czytaj(f.path().string());
        return w;
    }
    // The folders are set after the windows are created but before the window is shown; the event
    // loop is then pumped five times so that posted startup work runs.
    void wirlon() {
        utworz_okna_katalogu();
        TParametryUruchomieniowe& p = aplikacja().ogolne->parametry;
        p.folder_programu = prog;
        p.folder_dokumentow = dok;
        p.folder_tymczasowy = tmp;
        aplikacja().raport_bledow = &bledy;
        ffquilomain->Show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    static int kolumna(int id) {
        for (int x = 0; x < ffquilomain->ile_kolumn(); ++x)
            if (ffquilomain->kolumna(x) == id) return x;
        return -1;
    }
    static std::vector<std::string> nazwy() {
        std::vector<std::string> w;
        for (int j = 0; j < ffquilomain->ile_wierszy(); ++j)
            w.push_back(rtl::toUtf8((*aplikacja().pozycje)[ffquilomain->wiersz(j)].nazwa));
        return w;
    }
    // The first open small window among the application's forms; null when there is none.
    static Tffinwentmikrookienko* okienko() {
        for (int i = 0; i < Application()->FormCount(); ++i)
            if (auto* f = dynamic_cast<Tffinwentmikrookienko*>(Application()->Forms(i))) return f;
        return nullptr;
    }
    static void kursor(int x, int y) {
        ffquilomain->CellEdi1->SetKurx(x);
        ffquilomain->CellEdi1->SetKury(y);
    }
};

TEST_F(Publikacja, PublishedCatalogueIsBrowsedAndNothingChanges) {
    // ---- Dumvel publishes the catalogue ----
    uruchom_z_raportami();
    // The first item gets a name with diacritics and a photo, and column 5 gets a position so the
    // photo column shows; ustaw_kolejnosc recomputes the column order from these positions.
    rejestr();
    pozycje()[0].nazwa = rtl::pl("krzesło żółte");
    pozycje()[0].fotografia = "krzeslo.jpg";
    TOpcje& o = *aplikacja().opcje;
    o.kolumny[std::size_t(TOpcje::numer_tabeli(tab_katalog))][5].pozycja = 50; // the photo column shown
    o.ustaw_kolejnosc();
    ogolne().zmodyfikowano = false;
    // The publishing window opens modal, and the handler presses its button as soon as it appears.
    d->w_oknie = [](TForm* f) {
        if (f == ffwirlon) ffwirlon->Przycisk1->Click();
    };
    ffinwentmain->pozycja_menu("UdostpnijdlaprogramuKatalog1")->Click();
    d->w_oknie = nullptr;
    ASSERT_TRUE(rtl::fileExists(prog + "Inwentarz.kat"));
    ASSERT_TRUE(zamknij());
    zakoncz();
    // Errors recorded while publishing are cleared, so the later check covers only the catalogue
    // run.
    bledy.numery.clear();

    // A 40×30 image, whose width is checked once the photo shows.
    std::filesystem::create_directory(prog + "foto");
    QImage obraz(40, 30, QImage::Format_RGB32);
    obraz.fill(Qt::blue);
    ASSERT_TRUE(obraz.save(QString::fromStdString(prog + "foto/krzeslo.jpg"), "JPG"));
    std::filesystem::copy_file(INW_RESOURCES "/quilo2025.rtf", prog + "quilo2025.rtf");
    // The snapshot is taken after every input file is in place.
    const auto przed = pliki();

    // ---- Wirlon opens it; its intro text shows once ----
    int intro = 0;
    d->w_oknie = [&intro](TForm* f) {
        if (f != ffintro) return;
        ++intro;
        zapisz_zrzut_jako(f, "uzytkownik_intro");
    };
    wirlon();
    EXPECT_EQ(intro, 1);
    EXPECT_EQ(ffquilomain->Caption(), QString::fromUtf8("Katalog zasobów Krezika 2025"));
    EXPECT_TRUE(bledy.numery.empty());
    EXPECT_EQ(ffquilomain->ile_wierszy(), 5);
    // The register's serialised form before browsing, compared once the user has tried every
    // change.
    const std::string rejestr_przed = zapisz_rejestr(aplikacja(), nullptr);
    zapisz_zrzut_jako(ffquilomain, "uzytkownik_katalog");

    // Sort by a header click on "Nazwa", twice (ascending, then descending).
    const int xn = kolumna(0);
    ASSERT_GE(xn, 0);
    ffquilomain->CellEdi1TopInfoAkcja(ffquilomain->CellEdi1, xn, 1, 0);
    const auto rosnaco = nazwy();
    // The second click on the same header reverses the order, so the ascending list equals the
    // descending list reversed.
    ffquilomain->CellEdi1TopInfoAkcja(ffquilomain->CellEdi1, xn, 1, 0);
    auto malejaco = nazwy();
    std::reverse(malejaco.begin(), malejaco.end());
    EXPECT_EQ(rosnaco, malejaco);

    // Filter by name through Ctrl+F.
    d->w_oknie = [xn](TForm* f) {
        auto* dlg = dynamic_cast<Tffinwentfiltr*>(f);
        // When the dialog has no field for the name column, the handler leaves it untouched.
        if (!dlg || int(dlg->pola.size()) <= xn) return;
        dlg->pola[std::size_t(xn)]->SetText("k");
        zapisz_zrzut_jako(dlg, "uzytkownik_filtr");
        dlg->Button1Click(nullptr);
    };
    QTest::keyClick(ffquilomain->CellEdi1, Qt::Key_F, Qt::ControlModifier);
    d->w_oknie = nullptr;
    for (const std::string& n : nazwy())
        EXPECT_NE(n.find('k'), std::string::npos) << n;
    // A red Shape1 marks the active filter.
    EXPECT_EQ(ffquilomain->Shape1->Brush()->Color(), clRed);
    // Clearing every filter text and refreshing brings all five rows back.
    ffquilomain->filtry.fill({});
    ffquilomain->odswiez_liste(true, true, true);
    EXPECT_EQ(ffquilomain->ile_wierszy(), 5);

    // The schedule of the fixed asset and its card.
    int yk = -1, yf = -1;
    for (int j = 0; j < ffquilomain->ile_wierszy(); ++j) {
        if (nazwy()[std::size_t(j)] == "komputer") yk = j;
        if (nazwy()[std::size_t(j)] == rtl::toUtf8(rtl::pl("krzesło żółte"))) yf = j;
    }
    ASSERT_GE(yk, 0);
    ASSERT_GE(yf, 0);
    // Two moves make sure the cursor really changes row before it lands on the fixed asset, even
    // when it already stood there.
    kursor(xn, yf);
    kursor(xn, yk);
    ASSERT_TRUE(ffquilomain->SpeedButton7->Enabled());
    ffquilomain->SpeedButton7->Click();
    ASSERT_TRUE(ffinwentamort->Visible());
    EXPECT_GT(ffinwentamort->ile_wierszy(), 0);
    zapisz_zrzut_jako(ffinwentamort, "uzytkownik_amortyzacja");
    // Typing, clicking, Insert, Delete and Ctrl+S in the schedule change nothing.
    for (int k :
         {int(Qt::Key_1), int(Qt::Key_Delete), int(Qt::Key_Insert), int(Qt::Key_Plus), int(Qt::Key_Space)})
        QTest::keyClick(ffinwentamort->CellEdi1, Qt::Key(k));
    QTest::keyClick(ffinwentamort->CellEdi1, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(ffinwentamort->CellEdi1, Qt::Key_Insert, Qt::ControlModifier);
    QTest::mouseClick(ffinwentamort->CellEdi1, Qt::LeftButton, {}, QPoint(60, 40));
    QTest::mouseClick(ffinwentamort->CellEdi1, Qt::RightButton, {}, QPoint(60, 40));
    QGuiApplication::clipboard()->setText("2030-01-01\t5");
    QTest::keyClick(ffinwentamort->CellEdi1, Qt::Key_V, Qt::ControlModifier);
    ffquilomain->SpeedButton6->Click();
    ASSERT_TRUE(ffinwentkarta->Visible());
    zapisz_zrzut_jako(ffinwentkarta, "uzytkownik_karta");

    // F2 on the photo cell; the photo shows at the next cursor move.
    const int xf = kolumna(5);
    ASSERT_GE(xf, 0);
    // F2 on the photo cell opens the small window; leaving the row and coming back is the cursor
    // move that loads the photo.
    kursor(xf, yf);
    QTest::keyClick(ffquilomain->CellEdi1, Qt::Key_F2);
    Tffinwentmikrookienko* m = okienko();
    ASSERT_TRUE(m && m->Visible());
    kursor(xf, yk);
    kursor(xf, yf);
    EXPECT_TRUE(m->Image1->Visible());
    EXPECT_EQ(m->Image1->Picture()->Width(), 40);
    zapisz_zrzut_jako(m, "uzytkownik_zdjecie");
    // The cursor leaves the photo column before text is typed into the small window and the window
    // loses focus; that text must not reach the register.
    kursor(xn, yf);
    QTest::keyClicks(m->Memo1, "abc");
    m->FormDeactivate(nullptr);

    // Typing, Insert, Delete, pasting and Ctrl+S in the catalogue change nothing.
    ffquilomain->CellEdi1->SetFocus();
    for (int k :
         {int(Qt::Key_A), int(Qt::Key_Delete), int(Qt::Key_Insert), int(Qt::Key_Return), int(Qt::Key_Space)})
        QTest::keyClick(ffquilomain->CellEdi1, Qt::Key(k));
    QTest::keyClick(ffquilomain->CellEdi1, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(ffquilomain->CellEdi1, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(ffquilomain->CellEdi1, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseDClick(ffquilomain->CellEdi1, Qt::LeftButton, {}, QPoint(60, 40));
    // Three checks: the register serialises the same, the modified flag stays clear, and every
    // file on disk is byte-identical to the snapshot.
    EXPECT_EQ(zapisz_rejestr(aplikacja(), nullptr), rejestr_przed);
    EXPECT_FALSE(aplikacja().ogolne->zmodyfikowano);
    EXPECT_EQ(pliki(), przed);

    // Closing writes the layout file and nothing else; the layout comes back.
    ffquilomain->SetBounds(30, 40, 720, 430);
    ffquilomain->CellEdi1->SetSzerIo(xn, 190);
    ffquilomain->Close();
    EXPECT_FALSE(m->Visible());
    EXPECT_FALSE(ffinwentamort->Visible());
    EXPECT_FALSE(ffinwentkarta->Visible());
    zwolnij_okna_katalogu();
    auto po = pliki();
    // Exactly one file, the layout file, is added; with it removed, the folder matches the
    // snapshot.
    ASSERT_EQ(po.count(dok + "Quilo2025.cfg"), 1u);
    po.erase(dok + "Quilo2025.cfg");
    EXPECT_EQ(po, przed);

    // The restart reads the layout file back, so the width and the column width return; the error
    // check covers the whole catalogue run.
    wirlon();
    EXPECT_EQ(ffquilomain->Width(), 720);
    EXPECT_EQ(ffquilomain->CellEdi1->GetSzerIo(xn), 190);
    EXPECT_EQ(ffquilomain->ile_wierszy(), 5);
    ffquilomain->Close();
    zwolnij_okna_katalogu();
    EXPECT_TRUE(bledy.numery.empty());
}

} // namespace
