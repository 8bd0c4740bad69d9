// The error window and the load/save form, run offscreen with a provider that answers the
// dialogs and closes or inspects the modal windows.
#include "otoczenie_plikow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <functional>

#include "listforms/finwenterr.h"
#include "listforms/granice_okna.h"
#include "model/konfiguracja.h"
#include "model/strumienie.h"
#include "platform/ui/dialogs.h"
#include "register/finwentlosa.h"
#include "testprovider.h"

namespace {

class OknaPlikow : public OtoczeniePlikow {
  protected:
    // Answers the file dialogs from a queue of names ("" = Cancel), records help requests
    // and runs a step in each modal window.
    TTestProviderScope dostawca;

    // Both folders point at the test's folder, so the catalogue file, the configuration and the
    // backups the forms write land where plik() finds them.
    void SetUp() override {
        OtoczeniePlikow::SetUp();
        ogolne.parametry.folder_programu = folder;
        ogolne.parametry.folder_dokumentow = folder;
    }
    // plik() as a QString, the type the dialogs' FileName and the status-bar text are compared in.
    QString q(const std::string& nazwa) const { return QString::fromStdString(plik(nazwa)); }
};

// The error window, shown through the reporter: its text and help context, closed by a key.
TEST_F(OknaPlikow, ErrorWindowShowsTheMessageAndAKeyOrClickClosesIt) {
    Tffinwenterr okno;
    EXPECT_EQ(aplikacja().raport_bledow, &okno);
    EXPECT_EQ(okno.Caption(), QString::fromUtf8("Błąd w programie"));
    EXPECT_EQ(okno.ClientWidth(), 567);
    EXPECT_EQ(okno.ClientHeight(), 42);
    // teksty collects the message text each time the window opens modally, in order, so the
    // expected list below checks both count and sequence.
    std::vector<QString> teksty;
    dostawca->onModal = [&](TForm* f) {
        teksty.push_back(okno.tekst->Caption());
        EXPECT_EQ(f->HelpContext(), okno.kontekst);
        // The first window is closed by a key, the second by a click on its text.
        if (teksty.size() == 1)
            QTest::keyClick(f, Qt::Key_A);
        else
            QTest::mouseClick(okno.tekst, Qt::LeftButton);
    };
    // A refused version: two windows, one after the other.
    zapisz(plik("zly.inw"), std::string(1, '\x3B'));
    // A one-byte data file whose version is refused: the read fails and reports two errors in
    // turn, and each of them opens the window once.
    EXPECT_FALSE(odczytaj_plik_danych(plik("zly.inw"), false, aplikacja(), nullptr));
    EXPECT_EQ(teksty, (std::vector<QString>{QString::fromUtf8(" Niewłaściwa wersja pliku z danymi"),
                                            QString::fromUtf8(" Odczyt danych z archiwum nie powiódł się")}));
    // Both modal runs ended, so the window is hidden; kontekst still holds the value set for the
    // last error shown.
    EXPECT_FALSE(okno.Visible());
    EXPECT_EQ(okno.kontekst, 610);
}

TEST_F(OknaPlikow, CommentButtonOpensHelpAndLeavesTheWindowOpen) {
    Tffinwenterr okno;
    Application()->SetHelpFile(q("inwent.chm"));
    bool otwarte_po_pomocy = false;
    // Inside the modal run, SpeedButton2 asks for help and the window's visibility is sampled
    // before SpeedButton1 closes it.
    dostawca->onModal = [&](TForm* f) {
        okno.SpeedButton2->Click();
        otwarte_po_pomocy = f->Visible();
        okno.SpeedButton1->Click();
    };
    zglos_blad(bl_zapis);
    EXPECT_TRUE(otwarte_po_pomocy);
    ASSERT_EQ(dostawca->helpCalls.size(), 1u);
    // Exactly one help request is recorded, and it carries the help context the window set for the
    // save error.
    EXPECT_EQ(dostawca->helpCalls[0].second, 630);
    EXPECT_FALSE(okno.Visible());
}

TEST_F(OknaPlikow, ErrorWindowIsTheReporterOnlyWhileItExists) {
    { Tffinwenterr okno; }
    // Once the window is gone the reporter pointer is null again, so the report below reaches no
    // destroyed window.
    EXPECT_EQ(aplikacja().raport_bledow, nullptr);
    zglos_blad(bl_odczyt); // nothing shown, nothing recorded
}

// Reading: the name given is the one read; an empty name returns the dialog's outcome; a
// failed read keeps the register and its current file name.
TEST_F(OknaPlikow, ReadUsesItsNameAndReturnsTheRealOutcome) {
    // The two files differ only in the first item's name, so the name read back tells which file
    // was loaded.
    Tffinwentlosa losa;
    pozycje.dodaj(-1);
    pozycje[0].nazwa = "pierwszy";
    ASSERT_TRUE(losa.zapisz_dane(plik("a.inw"), false));
    pozycje[0].nazwa = "drugi";
    ASSERT_TRUE(losa.zapisz_dane(plik("b.inw"), false));

    // OpenDialog1 points at the other file, to show that an explicit name wins over the dialog's
    // name.
    losa.OpenDialog1->FileName = q("b.inw");
    ASSERT_TRUE(losa.odczytaj_dane(plik("a.inw"), false));
    EXPECT_EQ(pozycje[0].nazwa, "pierwszy");

    QString pasek;
    losa.ustaw_pasek_stanu = [&](const QString& t) { pasek = t; };
    // SaveDialog1 starts on a.inw, so its change to b.inw after a successful dialog read is
    // visible.
    losa.SaveDialog1->FileName = q("a.inw");
    // An empty answer is Cancel: the read returns false and the register, dialog name and status
    // bar stay as they are.
    dostawca->fileAnswers = {""};
    EXPECT_FALSE(losa.odczytaj_dane("", false));
    // The chosen name becomes the file read, SaveDialog1's name and the status-bar text.
    dostawca->fileAnswers = {q("b.inw")};
    EXPECT_TRUE(losa.odczytaj_dane("", false));
    EXPECT_EQ(pozycje[0].nazwa, "drugi");
    EXPECT_EQ(losa.SaveDialog1->FileName, q("b.inw"));
    EXPECT_EQ(pasek, q("b.inw"));
    EXPECT_EQ(dostawca->fileDialogs.back(), QString::fromUtf8("Odczyt danych programu inwentarzowego"));

    // Five bytes that fail to load: bl_odczyt is reported once, and the register, SaveDialog1's
    // name and the status bar keep their values from the last good read.
    zapisz(plik("zly.inw"), "\x67\xFF\xFF\xFF\xFF");
    dostawca->fileAnswers = {q("zly.inw")};
    EXPECT_FALSE(losa.odczytaj_z_dialogu(false));
    EXPECT_EQ(bledy.numery, std::vector<int>{bl_odczyt});
    EXPECT_EQ(pozycje[0].nazwa, "drugi");
    EXPECT_EQ(losa.SaveDialog1->FileName, q("b.inw"));
    EXPECT_EQ(pasek, q("b.inw"));
    // The cursor is restored even on the failing path.
    EXPECT_EQ(Screen()->Cursor(), crDefault);
}

// Saving: cancel and failure are not successes, a failed "save as" keeps the current file,
// backup and catalogue copies leave the modified flag set.
TEST_F(OknaPlikow, SaveReturnsItsRealOutcomeAndCopiesKeepTheFlag) {
    Tffinwentlosa losa;
    losa.SaveDialog1->FileName = q("stary.inw");
    ogolne.zmodyfikowano = true;
    // Cancel on a save with an empty name returns false and writes no file.
    dostawca->fileAnswers = {""};
    EXPECT_FALSE(losa.zapisz_dane("", false));
    EXPECT_FALSE(rtl::fileExists(plik("stary.inw")));
    // The test never creates the folder brak, so the save-as fails; SaveDialog1 keeps the old name
    // and the modified flag stays set.
    dostawca->fileAnswers = {q("brak/nowy.inw")};
    EXPECT_FALSE(losa.zapisz_jako());
    EXPECT_EQ(bledy.numery, std::vector<int>{bl_zapis});
    EXPECT_EQ(losa.SaveDialog1->FileName, q("stary.inw"));
    EXPECT_TRUE(ogolne.zmodyfikowano);

    // The backup file and the catalogue copy are copies only: both succeed without clearing the
    // modified flag.
    EXPECT_TRUE(losa.zapisz_do_pliku(plik("gr0.inw")));
    EXPECT_TRUE(losa.zapisz_katalog());
    EXPECT_TRUE(rtl::fileExists(plik("Inwentarz.kat")));
    EXPECT_TRUE(ogolne.zmodyfikowano);

    QString pasek;
    losa.ustaw_pasek_stanu = [&](const QString& t) { pasek = t; };
    dostawca->fileAnswers = {q("nowy.inw")};
    // A real save-as clears the flag and moves SaveDialog1 and the status bar to the new name.
    EXPECT_TRUE(losa.zapisz_jako());
    EXPECT_FALSE(ogolne.zmodyfikowano);
    EXPECT_EQ(losa.SaveDialog1->FileName, q("nowy.inw"));
    EXPECT_EQ(pasek, q("nowy.inw"));
    // The saved file and the catalogue copy hold the same bytes.
    EXPECT_EQ(czytaj(plik("nowy.inw")), czytaj(plik("Inwentarz.kat")));
}

// The list windows' save: under the save dialog's file name, clearing the modified flag and
// writing no backup copy; a file that cannot be written is no success.
TEST_F(OknaPlikow, RegisterSaveUsesTheSaveDialogsName) {
    Tffinwentlosa losa;
    losa.SaveDialog1->FileName = q("rejestr.inw");
    ogolne.zmodyfikowano = true;
    // zapisz_rejestr takes SaveDialog1's name without opening a dialog.
    EXPECT_TRUE(losa.zapisz_rejestr());
    EXPECT_FALSE(ogolne.zmodyfikowano);
    // The folder holds only that one file, so no backup copy was written beside it.
    EXPECT_EQ(QDir(q("")).entryList(QDir::Files), QStringList{"rejestr.inw"});

    losa.SaveDialog1->FileName = q("brak/rejestr.inw");
    ogolne.zmodyfikowano = true;
    // On a failed write the flag stays set and bl_zapis is reported once.
    EXPECT_FALSE(losa.zapisz_rejestr());
    EXPECT_TRUE(ogolne.zmodyfikowano);
    EXPECT_EQ(bledy.numery, std::vector<int>{bl_zapis});
}

// The backups write their copies through the form.
TEST_F(OknaPlikow, BackupCopiesGoThroughTheForm) {
    Tffinwentlosa losa;
    Tfasundo asundo;
    rtl::setToday(d(2025, 12, 24));
    // asundo is given losa, so the copies it makes are written through the form.
    asundo.inicjuj(1, 10, folder, "", "inw", true, &losa);
    ogolne.zmodyfikowano = true;
    EXPECT_TRUE(asundo.zapamietaj());
    EXPECT_TRUE(ogolne.zmodyfikowano);
    // The backup holds exactly what zapisz_rejestr gives for the application and losa's window
    // states.
    EXPECT_EQ(czytaj(plik("gr0.inw")), zapisz_rejestr(aplikacja(), &losa.stany_okien));
}

TEST_F(OknaPlikow, HourglassWhileReadingAndRestoredAfterAFailure) {
    Tffinwentlosa losa;
    int kursor_w_trakcie = 0;
    // The main block's writer stores a bounds rectangle; its reader runs during the load and
    // records the cursor shown at that moment.
    losa.stany_okien.przejmij(blok_glowne, {[](rtl::Stream& s) {
                                                zapisz_granice(s, {0, 0, 10, 10});
                                            },
                                            [&](rtl::Stream&) { kursor_w_trakcie = Screen()->Cursor(); }});
    ASSERT_TRUE(losa.zapisz_dane(plik("a.inw"), false));
    EXPECT_EQ(Screen()->Cursor(), crDefault);
    ASSERT_TRUE(losa.odczytaj_dane(plik("a.inw"), false));
    // The hourglass is on while the block is read and back to default once the read returns.
    EXPECT_EQ(kursor_w_trakcie, crHourGlass);
    EXPECT_EQ(Screen()->Cursor(), crDefault);
    // A missing file fails the read, and the cursor is still restored.
    EXPECT_FALSE(losa.odczytaj_dane(plik("brak.inw"), false));
    EXPECT_EQ(Screen()->Cursor(), crDefault);
}

TEST_F(OknaPlikow, ConfigurationWithTheIntroTickAndTheCommandLine) {
    Tffinwentlosa losa;
    bool zaznaczone = true;
    // The intro tick is stored as one byte; the reader changes zaznaczone only when that byte
    // could be read.
    losa.zapisz_stan_intro = [&](rtl::Stream& s) { s.writeU8(zaznaczone ? 1 : 0); };
    losa.odczytaj_stan_intro = [&](rtl::Stream& s) {
        std::uint8_t b = 0;
        if (s.readU8(b)) zaznaczone = b != 0;
    };
    losa.OpenDialog1->FileName = "bez zmian";
    // With no configuration file the read returns false, leaves OpenDialog1 alone and reports no
    // error.
    EXPECT_FALSE(losa.odczytaj_konfiguracje()); // no file yet: nothing reported
    EXPECT_EQ(losa.OpenDialog1->FileName, "bez zmian");
    EXPECT_TRUE(bledy.numery.empty());

    losa.SaveDialog1->FileName = q("rejestr.inw");
    ASSERT_TRUE(losa.zapisz_konfiguracje());
    zaznaczone = false;
    // The tick saved as true comes back, and SaveDialog1's saved name is restored into
    // OpenDialog1.
    ASSERT_TRUE(losa.odczytaj_konfiguracje());
    EXPECT_TRUE(zaznaczone);
    EXPECT_EQ(losa.OpenDialog1->FileName, q("rejestr.inw"));

    // A file given on the command line replaces the saved name in OpenDialog1.
    ogolne.parametry.jest_plik = true;
    ogolne.parametry.plik = plik("z_wiersza.inw");
    ASSERT_TRUE(losa.odczytaj_konfiguracje());
    EXPECT_EQ(losa.OpenDialog1->FileName, q("z_wiersza.inw"));

    // A five-byte configuration file that is refused: the read fails with bl_wersja.
    zapisz(nazwa_pliku_konfiguracji(folder), std::string("\x66\0\0\0\0", 5));
    EXPECT_FALSE(losa.odczytaj_konfiguracje());
    EXPECT_EQ(bledy.numery, std::vector<int>{bl_wersja});
}

TEST_F(OknaPlikow, ExchangeFilesThroughTheirDialogs) {
    Tffinwentlosa losa;
    // Cancelling the export still returns true and writes nothing; the dialog is primed with the
    // dictionary name plus ".slo" and the program folder.
    dostawca->fileAnswers = {""};
    EXPECT_TRUE(losa.eksportuj_slownik("jedn_miary", slownik(slo_jedn_miary))); // cancel: true, no file
    EXPECT_EQ(losa.SaveDialog2->FileName, "jedn_miary.slo");
    EXPECT_EQ(losa.SaveDialog2->InitialDir, QString::fromStdString(folder));
    EXPECT_FALSE(rtl::fileExists(plik("jedn_miary.slo")));
    dostawca->fileAnswers = {q("jm.slo")};
    EXPECT_TRUE(losa.eksportuj_slownik("jedn_miary", slownik(slo_jedn_miary)));
    // Each entry is written followed by "\r"; this dictionary holds the single entry shown.
    EXPECT_EQ(czytaj(plik("jm.slo")), "szt.\r");

    // Three entries come in although the last lacks its "\r".
    zapisz(plik("kl.slo"), "a\rb\rc");
    dostawca->fileAnswers = {q("kl.slo")};
    EXPECT_TRUE(losa.importuj_slownik("klucze", slownik(slo_klucze)));
    EXPECT_EQ(losa.OpenDialog2->Title, QString::fromUtf8("Importuj dane słownikowe"));
    EXPECT_EQ(slownik(slo_klucze).wpisy.size(), 3u);
    // A missing file makes the import fail.
    dostawca->fileAnswers = {q("brak.slo")};
    EXPECT_FALSE(losa.importuj_slownik("klucze", slownik(slo_klucze)));
}

TEST_F(OknaPlikow, PhotosAreChosenByNameAndLoadedOnlyFromThePhotoFolder) {
    Tffinwentlosa losa;
    std::filesystem::create_directory(folder + "foto");
    QImage obraz(4, 3, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    ASSERT_TRUE(obraz.save(QString::fromStdString(folder + "foto/abcd.jpg"), "JPG"));
    ASSERT_TRUE(obraz.save(QString::fromStdString(folder + "poza.jpg"), "JPG"));
    // A valid JPEG saved without an extension.
    ASSERT_TRUE(obraz.save(QString::fromStdString(folder + "foto/abc"), "JPG"));

    std::string nazwa = "stara.jpg";
    dostawca->fileAnswers = {""}; // Cancel: nothing chosen, the name stays
    EXPECT_FALSE(losa.wybierz_zdjecie(nazwa));
    EXPECT_EQ(nazwa, "stara.jpg");
    // The picture dialog starts in the photo folder.
    EXPECT_EQ(losa.OpenPictureDialog1->InitialDir, QString::fromStdString(folder + "foto"));
    dostawca->fileAnswers = {QString::fromStdString(folder + "foto/abcd.jpg")};
    EXPECT_TRUE(losa.wybierz_zdjecie(nazwa));
    // Only the file name is kept, not the chosen path.
    EXPECT_EQ(nazwa, "abcd.jpg");

    TBitmap b;
    EXPECT_TRUE(losa.wczytaj_zdjecie(b, "abcd.jpg"));
    EXPECT_EQ(b.Width(), 4);
    TBitmap nic;
    // A name without extension is refused although the file exists, as are a path leading out of
    // the photo folder and a missing file; the bitmap is left empty.
    for (const char* zla : {"abc", "../poza.jpg", "brak.jpg"})
        EXPECT_FALSE(losa.wczytaj_zdjecie(nic, zla)) << zla;
    EXPECT_TRUE(nic.Empty());
}

TEST_F(OknaPlikow, BoundsRectangleOfAWindow) {
    TForm okno;
    okno.SetBounds(30, 40, 200, 100);
    rtl::MemoryStream m;
    // The rectangle is stored as left, top, right, bottom: right = 30 + 200 = 230, bottom = 40 +
    // 100 = 140.
    zapisz_granice(m, okno);
    rtl::MemoryStream zapisane(m.data());
    TGranice g;
    ASSERT_TRUE(czytaj_granice(zapisane, g));
    EXPECT_EQ(g, (TGranice{30, 40, 230, 140}));

    const TRect pulpit = Screen()->DesktopRect();
    TForm drugie;
    drugie.SetBounds(5, 6, 70, 80);
    rtl::MemoryStream krotki(std::string(10, '\0'));
    odczytaj_granice(krotki, drugie); // fewer than 16 bytes: unchanged
    // BoundsRect is left, top, left + width, top + height: 5 + 70 = 75, 6 + 80 = 86.
    EXPECT_EQ(drugie.BoundsRect(), (TRect{5, 6, 75, 86}));
    rtl::MemoryStream poza;
    // A 300 × 200 window starting 5 pixels before the desktop's right edge.
    zapisz_granice(poza, TGranice{pulpit.Right - 5, 50, pulpit.Right + 295, 250});
    // Writing leaves the position at the end, so the stream is rewound before reading.
    poza.seek(0);
    odczytaj_granice(poza, drugie);
    // The window is moved to Left 0 while its width, top and height are kept.
    EXPECT_EQ(drugie.Left(), 0);
    EXPECT_EQ(drugie.Width(), 300);
    EXPECT_EQ(drugie.Top(), 50);
    EXPECT_EQ(drugie.Height(), 200);
}

TEST_F(OknaPlikow, ReadmeAndPriceListGoToTheIntroWindow) {
    Tffinwentlosa losa;
    std::vector<std::tuple<QString, bool, bool, bool, TColor>> pokazy;
    // Each showing records the file name without folder, the three flags and the colour; the link
    // argument is checked to be 0 every time.
    losa.pokaz_intro = [&](const QString& p, int link, bool w, bool pole, bool raz, TColor k) {
        EXPECT_EQ(link, 0);
        pokazy.emplace_back(QFileInfo(p).fileName(), w, pole, raz, k);
    };
    losa.pokaz_opis(false, true);
    losa.pokaz_cennik();
    // pokaz_opis shows Dumvel.rtf and pokaz_cennik shows cennik.rtf, each with its own flags and
    // background colour.
    EXPECT_EQ(pokazy, (std::vector<std::tuple<QString, bool, bool, bool, TColor>>{
                          {"Dumvel.rtf", false, true, true, 0xFFE6E6},
                          {"cennik.rtf", true, false, false, 0xFFFFFF}}));
}

} // namespace
