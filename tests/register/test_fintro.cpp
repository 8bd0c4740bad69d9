// The intro window (readme, price list, the "Więcej nie pokazuj ..." tick kept in the
// configuration file) and the about window.
#include "otoczenie_dumvel.h"

#include <QImage>
#include <QTest>

#include "components/Przycisk.h"
#include "listforms/fintro.h"
#include "platform/ui/menus.h"
#include "platform/ui/rtf.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"
#include "register/forvan.h"

namespace {

// Fixture that records each showing of the intro window through the environment's window hook, so
// tests can count showings and check what each one held.
class Intro : public OtoczenieDumvela {
  protected:
    // One showing as the hook saw it: whether the tick box was visible, the rich edit's background
    // colour and text, and whether Escape produced a modal result.
    struct Pokazanie {
        bool pole;
        TColor kolor;
        QString tekst;
        bool esc_zamyka;
    };
    // Entries are added in the order of showing. Its size is the number of times the intro window
    // has been shown so far in the test, across starts.
    std::vector<Pokazanie> pokazania;

    void SetUp() override {
        OtoczenieDumvela::SetUp();
        // The hook is called for windows other than ffintro too; those return at once and add no
        // entry.
        d->w_oknie = [this](TForm* f) {
            if (f != ffintro) return;
            // The box, colour and text are read before Escape is sent, while the window still
            // holds them. esc_zamyka starts false and is filled in only after the key press.
            pokazania.push_back({ffintro->CheckBox1->Visible(), ffintro->RichEdit1->Color(),
                                 ffintro->RichEdit1->Text(), false});
            QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
            pokazania.back().esc_zamyka = f->ModalResult() != mrNone;
        };
    }
    // Writes a minimal RTF readme into the program folder. Each test calls it before or after the
    // start, to decide whether the file is there when the program looks for it.
    void readme() { ASSERT_TRUE(rtl::writeFileAtomic(prog + "Dumvel.rtf", "{\\rtf1 Opis programu\\par}")); }
};

// On the first start the readme shows with its box, and Escape closes it. Ticking the box and
// closing stores the tick in the configuration, so the second start shows nothing. Each Info click
// still shows the window and adds one more entry to pokazania.
TEST_F(Intro, TheTickKeptInTheConfigurationStopsTheReadmeAtStartButNotInfo) {
    readme();
    uruchom();
    ASSERT_EQ(pokazania.size(), 1u);
    EXPECT_TRUE(pokazania[0].pole);
    EXPECT_EQ(pokazania[0].kolor, 0xFFE6E6u);
    EXPECT_TRUE(pokazania[0].tekst.contains("Opis programu"));
    EXPECT_TRUE(pokazania[0].esc_zamyka);
    // The button's caption is the www field of the first contact set.
    EXPECT_EQ(ffintro->Przycisk1->Napis(), cp(kontakt(0).www));

    ffintro->CheckBox1->SetChecked(true);
    ASSERT_TRUE(zamknij());
    zakoncz();

    uruchom();
    EXPECT_TRUE(ffintro->CheckBox1->Checked());
    EXPECT_EQ(pokazania.size(), 1u); // not at start
    ffinwentmain->Info1->Click();
    EXPECT_EQ(pokazania.size(), 2u); // "Info" shows it all the same
    ffinwentmain->Info1->Click();
    EXPECT_EQ(pokazania.size(), 3u);
}

// With no readme at start, nothing is shown and oczekuje stays set. Once the file exists, the
// first activation shows the window and the second does not: one showing per run.
TEST_F(Intro, AMissingReadmeLeavesTheOncePerRunShowingForLater) {
    uruchom();
    EXPECT_TRUE(pokazania.empty());
    EXPECT_TRUE(ffintro->oczekuje);
    readme();
    ffinwentmain->FormActivate(ffinwentmain);
    EXPECT_EQ(pokazania.size(), 1u);
    ffinwentmain->FormActivate(ffinwentmain);
    EXPECT_EQ(pokazania.size(), 1u);
}

// An Info click before any showing counts as the run's showing, so a later activation adds
// nothing. The box is visible because this is the readme, not the price list.
TEST_F(Intro, InfoShownFirstCountsAsTheShowingOfTheRun) {
    uruchom(); // no readme yet: nothing at start
    readme();
    ffinwentmain->Info1->Click();
    ASSERT_EQ(pokazania.size(), 1u);
    EXPECT_TRUE(pokazania[0].pole);
    ffinwentmain->FormActivate(ffinwentmain);
    EXPECT_EQ(pokazania.size(), 1u);
}

// The price list hides the box even when it is ticked, and uses the colour the test name gives.
TEST_F(Intro, ThePriceListShowsWithoutTheBoxOnLightBlueEvenWhenTicked) {
    ASSERT_TRUE(rtl::writeFileAtomic(prog + "cennik.rtf", "{\\rtf1 Cennik\\par}"));
    uruchom();
    ffintro->CheckBox1->SetChecked(true);
    ffinwentmain->Cennik1->Click();
    ASSERT_EQ(pokazania.size(), 1u);
    EXPECT_FALSE(pokazania[0].pole);
    EXPECT_EQ(pokazania[0].kolor, 0xE6E6FFu);
    EXPECT_TRUE(pokazania[0].tekst.contains("Cennik"));
    // Called directly with no sender. d->otwarte lists the addresses the program asked to open.
    ffintro->Przycisk1Click(nullptr);
    EXPECT_EQ(d->otwarte, std::vector<QString>{kontakt(0).www});
}

// The hook checks each label of the about window against contact set 0, clicks the address label,
// and then presses Escape.
TEST_F(Intro, AboutWindowShowsTheFirstContactSetAndOpensItsAddress) {
    uruchom();
    bool esc_zamyka = false;
    d->w_oknie = [&](TForm* f) {
        if (f != fforvan) return;
        EXPECT_EQ(fforvan->Label1->Caption(), kontakt(0).nazwa);
        EXPECT_EQ(fforvan->Label2->Caption(), kontakt(0).adres);
        EXPECT_EQ(fforvan->Label3->Caption(), kontakt(0).kod_miasto);
        EXPECT_EQ(fforvan->Label4->Caption(), kontakt(0).telefon);
        EXPECT_EQ(fforvan->Label5->Caption(), kontakt(0).www);
        fforvan->Label5Click(fforvan->Label5);
        QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
        esc_zamyka = f->ModalResult() != mrNone;
    };
    ffinwentmain->Orvan051->Click();
    // zestaw records which contact set the window showed.
    EXPECT_EQ(fforvan->zestaw, 0);
    EXPECT_TRUE(esc_zamyka);
    EXPECT_EQ(d->otwarte, std::vector<QString>{kontakt(0).www});
    EXPECT_TRUE(kontakt(0).www.contains("example.org"));
    // Index 7 yields the very same entry object as index 0.
    EXPECT_EQ(&kontakt(7), &kontakt(0));
}

// The readme, the price list and the about window's picture that the build puts next to
// the program.
TEST(Zasoby, ReadmePriceListAndPictureAreReadable) {
    // The trailing slash lets file names be appended directly.
    const std::string zasoby = std::string(INW_RESOURCES) + "/";
    std::string rtf;
    ASSERT_TRUE(rtl::readFile(zasoby + "Dumvel.rtf", rtf));
    const QString opis = rtfToPlainText(rtf);
    // On failure, the streamed text prints the whole converted readme.
    EXPECT_TRUE(opis.contains(QString::fromUtf8("Więcej nie pokazuj ..."))) << opis.toStdString();
    EXPECT_TRUE(opis.contains(QString::fromUtf8("„Bez zmian”")));
    ASSERT_TRUE(rtl::readFile(zasoby + "cennik.rtf", rtf));
    EXPECT_TRUE(rtfToPlainText(rtf).startsWith("Cennik"));
    const QImage obraz(QString::fromStdString(zasoby + "orvan.xpm"));
    // A file that fails to load gives a null image of size 0 by 0, which fails both checks.
    EXPECT_EQ(obraz.width(), 69);
    EXPECT_EQ(obraz.height(), 70);
}

} // namespace
