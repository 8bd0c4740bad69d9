// The main window: start-up (configuration file, last data file, command line), caption,
// status bar and the due-today message, the file commands, the data check, and closing.
#include "otoczenie_dumvel.h"

#include "listforms/fintro.h"
#include "listforms/finwentmikrookienko.h"
#include "model/konfiguracja.h"
#include "model/opcje.h"
#include "model/slowniki.h"
#include "platform/rtl/strumien.h"
#include "platform/ui/menus.h"
#include "platform/ui/rtf.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"
#include "register/finwentpozycja.h"

#include <algorithm>
#include <functional>

namespace {

// Fixture with helpers that prepare data and configuration files before a start, and that read the
// status bar and backup names.
class Glowne : public OtoczenieDumvela {
  protected:
    // A data file holding items of these names, written by the program itself.
    void zapisz_rejestr(const std::vector<std::string>& nazwy, const std::string& plik) {
        // Runs a whole start so the file is written by the program's own save, then ends it.
        // Callers start their own run afterwards.
        uruchom();
        for (const auto& n : nazwy)
            dodaj_pozycje(n);
        ASSERT_TRUE(ffinwentlosa->zapisz_dane(plik, false));
        zakoncz();
    }
    // Writes a configuration naming sciezka, followed by the single byte znacznik. The default 0
    // matches what the program itself writes: the first test reads back one zero byte as reszta.
    void zapisz_konfiguracje_z(const std::string& sciezka, std::uint8_t znacznik = 0) {
        ASSERT_TRUE(zapisz_konfiguracje(nazwa_pliku_konfiguracji(dok), sciezka,
                                        [=](rtl::Stream& s) { s.writeU8(znacznik); }));
    }
    // Holds the current data file's path, or "" when none is open.
    QString pasek() const { return ffinwentmain->StatusBar1->SimpleText(); }
    // Backups are named ma0.inw, ma1.inw … in tmp. The save tests show they are numbered in the
    // order they are made.
    std::string kopia(int n) const { return tmp + "ma" + std::to_string(n) + ".inw"; }
};

// A start with no configuration shows the readme once, with the box visible and unticked. The
// register is empty and unmodified, and the caption names no file.
TEST_F(Glowne, FirstStartWithoutConfigurationShowsAnEmptyRegisterAndTheReadmeOnce) {
    ASSERT_TRUE(rtl::writeFileAtomic(prog + "Dumvel.rtf", "{\\rtf1 Witaj w programie\\par}"));
    int pokazan = 0;
    d->w_oknie = [&](TForm* f) {
        if (f != ffintro) return;
        ++pokazan;
        EXPECT_TRUE(ffintro->CheckBox1->Visible());
        EXPECT_FALSE(ffintro->CheckBox1->Checked());
        EXPECT_TRUE(ffintro->RichEdit1->Text().contains("Witaj"));
    };
    uruchom();
    EXPECT_EQ(pokazan, 1);
    EXPECT_EQ(pozycje().rozmiar(), 0);
    // Even an empty register holds one default unit of measure.
    EXPECT_EQ(aplikacja().slowniki[slo_jedn_miary]->rozmiar(), 1);
    EXPECT_EQ(pasek(), "");
    EXPECT_EQ(ffinwentmain->Caption(), "Wielki Krezik  2025");
    EXPECT_FALSE(ogolne().zmodyfikowano);
    // The date is the environment's today, 2025-03-01.
    EXPECT_EQ(ffinwentmain->Label1->Caption(),
              QString::fromUtf8("Dzisiaj jest 2025-03-01. Krezik nie znalazł pozycji do zamortyzowania."));
    // Navy text with Button1 hidden marks that nothing is due.
    EXPECT_EQ(ffinwentmain->Label1->Font()->Color(), clNavy);
    EXPECT_TRUE(ffinwentmain->Label1->Visible());
    EXPECT_FALSE(ffinwentmain->Button1->Visible());

    ffinwentmain->FormActivate(ffinwentmain); // later activations show nothing
    EXPECT_EQ(pokazan, 1);

    // Closing an unchanged register asks nothing. It writes a configuration with an empty path and
    // one zero byte, and it still makes the closing backup ma0.
    EXPECT_TRUE(zamknij());
    EXPECT_TRUE(d->pytania.empty()); // nothing changed, nothing asked
    TKonfiguracja k;
    ASSERT_EQ(czytaj_konfiguracje(nazwa_pliku_konfiguracji(dok), k), WynikKonfiguracji::ok);
    EXPECT_EQ(k.sciezka, "");
    EXPECT_EQ(k.reszta, std::string(1, '\0'));
    EXPECT_TRUE(rtl::fileExists(kopia(0))); // the closing backup copy
}

// The command line is honoured only when a configuration exists. With one, the command-line file
// takes precedence over the saved path.
TEST_F(Glowne, StartReopensTheLastDataFileAndTheCommandLineOnlyWithAConfiguration) {
    const std::string a = folder + "a.inw", b = folder + "b.inw";
    zapisz_rejestr({"A"}, a);
    zapisz_rejestr({"B1", "B2"}, b);

    // No configuration file exists yet: only the data files are in the folder.
    uruchom({b}); // no configuration file: the command line opens nothing
    EXPECT_EQ(pozycje().rozmiar(), 0);
    EXPECT_EQ(pasek(), "");
    zakoncz();

    zapisz_konfiguracje_z(a);
    uruchom();
    ASSERT_EQ(pozycje().rozmiar(), 1);
    EXPECT_EQ(pozycje()[0].nazwa, "A");
    EXPECT_EQ(pasek(), q(a));
    // The save dialog's name is set to the opened file, so a later save needs no dialog.
    EXPECT_EQ(ffinwentlosa->SaveDialog1->FileName, q(a));
    EXPECT_FALSE(ogolne().zmodyfikowano);
    zakoncz();

    uruchom({b});
    EXPECT_EQ(pozycje().rozmiar(), 2);
    EXPECT_EQ(pasek(), q(b));
    zakoncz();

    // An empty path in the configuration makes the start offer the open dialog. The "" answer
    // queued in d->pliki cancels it, which leaves no error and an empty status bar.
    zapisz_konfiguracje_z(""); // a configuration without a data file offers the open dialog
    d->pliki = {""};
    uruchom();
    // tytuly_plikow records the title of each file dialog shown.
    EXPECT_EQ(d->tytuly_plikow, std::vector<QString>{"Odczyt danych programu inwentarzowego"});
    EXPECT_EQ(pasek(), "");
    EXPECT_TRUE(bledy.numery.empty());
    zakoncz();

    // A data file that is gone: its error, an empty register, an empty status bar.
    zapisz_konfiguracje_z(folder + "brak.inw");
    // A missing file reports bl_odczyt. The save name is cleared too, so a later save asks for a
    // name.
    uruchom();
    EXPECT_EQ(bledy.numery, std::vector<int>{bl_odczyt});
    EXPECT_EQ(pozycje().rozmiar(), 0);
    EXPECT_EQ(pasek(), "");
    EXPECT_EQ(ffinwentlosa->SaveDialog1->FileName, "");
    EXPECT_FALSE(ogolne().zmodyfikowano);
}

// As the program ends, the windows go with the register left to the process's end (a leak
// checker must not count it); the next start reads the register as the last one left it.
TEST_F(Glowne, TheProgramsEndLeavesTheRegisterAndTheNextStartReadsItAgain) {
    const std::string a = folder + "a.inw";
    // Names longer than a text keeps in itself: the leak checker sees the read's blocks.
    const std::string dluga(200, 'n');
    zapisz_rejestr({"A" + dluga, "B" + dluga}, a);
    zapisz_konfiguracje_z(a);
    // Two rounds: the second proves the first round's ending left the file readable and reset the
    // globals to null, so the start recreates them.
    for (int start = 0; start < 2; ++start) {
        uruchom();
        ASSERT_EQ(pozycje().rozmiar(), 2) << start;
        EXPECT_EQ(pozycje()[1].nazwa, "B" + dluga);
        EXPECT_TRUE(zamknij());
        zwolnij_okna_na_koniec_programu();
        EXPECT_EQ(ffinwentmain, nullptr);
        EXPECT_EQ(aplikacja().pozycje, nullptr);
    }
}

// Each data file stores the main window's bounds. A file saved with Left 5000, which is off the
// desktop, reopens with Left 0 and keeps the top and size.
TEST_F(Glowne, TheMainWindowReopensWhereItWasSavedUnlessThatIsOffTheDesktop) {
    const std::string a = folder + "a.inw";
    uruchom();
    ffinwentmain->SetBounds(40, 30, 450, 300);
    ASSERT_TRUE(ffinwentlosa->zapisz_dane(a, false));
    // Saved under a second name, so the two files differ only in the window position.
    ffinwentmain->SetBounds(5000, 30, 450, 300);
    const std::string daleko = folder + "b.inw";
    ASSERT_TRUE(ffinwentlosa->zapisz_dane(daleko, false));
    zakoncz();

    // Each pair gives a data file and the Left it should reopen with.
    for (const auto& [plik, lewo] : {std::pair{a, 40}, std::pair{daleko, 0}}) {
        zapisz_konfiguracje_z(plik);
        uruchom();
        const TRect r = ffinwentmain->BoundsRect();
        EXPECT_EQ(r.Left, lewo);
        EXPECT_EQ(r.Top, 30);
        EXPECT_EQ(r.Width(), 450);
        EXPECT_EQ(r.Height(), 300);
        zakoncz();
    }
}

// 0 and negative counts give the "nothing found" ending. In this table only 2, 3 and 4 take
// "pozycje"; 1 takes "pozycję", and 5, 12 and 22 all take "pozycji".
TEST(TekstAmortyzacjiNaDzis, CountsTakeTheirPluralForm) {
    // The date in the text follows the short date format. Setting it fixes the expected strings.
    rtl::setShortDateFormat("yyyy-MM-dd");
    const double dzien = rtl::encodeDate(2025, 3, 1);
    const struct {
        int n;
        const char* koniec;
    } przypadki[] = {
        {0, ". Krezik nie znalazł pozycji do zamortyzowania."},
        {-1, ". Krezik nie znalazł pozycji do zamortyzowania."},
        {1, ". Krezik znalazł 1 pozycję do zamortyzowania."},
        {2, ". Krezik znalazł 2 pozycje do zamortyzowania."},
        {3, ". Krezik znalazł 3 pozycje do zamortyzowania."},
        {4, ". Krezik znalazł 4 pozycje do zamortyzowania."},
        {5, ". Krezik znalazł 5 pozycji do zamortyzowania."},
        {12, ". Krezik znalazł 12 pozycji do zamortyzowania."},
        {22, ". Krezik znalazł 22 pozycji do zamortyzowania."},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(tekst_amortyzacji_na_dzis(p.n, dzien),
                  "Dzisiaj jest 2025-03-01" + QString::fromUtf8(p.koniec))
            << p.n;
}

// Three fixed assets each get a planned instalment dated today. The third has data_stanu today, so
// it drops out; the equipment item is never counted. That leaves 3 − 1 = 2, shown in maroon with
// Button1 visible.
TEST_F(Glowne, ItemsDueTodayAreCountedInMaroonAndTheCalendarOptionHidesTheMessage) {
    uruchom();
    for (int i = 0; i < 3; ++i) {
        dodaj_pozycje("srodek");
        TPoz& p = pozycje()[i];
        p.srodek_trwaly = true;
        p.raty.dodaj(TAmort(), kolor_raty_planowanej()); // dated today, after a status never set
    }
    pozycje()[2].data_stanu = rtl::today(); // planned today: nothing more is due
    dodaj_pozycje("wyposazenie");
    pozycje()[3].raty.dodaj(TAmort(), kolor_raty_planowanej()); // equipment is never due
    ffinwentmain->pokaz_amortyzacje_na_dzis();
    EXPECT_EQ(ffinwentmain->Label1->Caption(),
              QString::fromUtf8("Dzisiaj jest 2025-03-01. Krezik znalazł 2 pozycje do zamortyzowania."));
    EXPECT_EQ(ffinwentmain->Label1->Font()->Color(), clMaroon);
    EXPECT_TRUE(ffinwentmain->Button1->Visible());

    // With sledz_kalendarz at 0, both the message and the button are hidden, whatever is due.
    aplikacja().opcje->sledz_kalendarz = 0;
    ffinwentmain->pokaz_amortyzacje_na_dzis();
    EXPECT_FALSE(ffinwentmain->Label1->Visible());
    EXPECT_FALSE(ffinwentmain->Button1->Visible());
}

// New asks the save question first. Cancel keeps both items; No clears the register and resets the
// dictionaries.
TEST_F(Glowne, NewAsksFirstAndClearsTheRegisterWhichThenCountsAsUnchanged) {
    const std::string a = folder + "a.inw";
    zapisz_rejestr({"A"}, a);
    zapisz_konfiguracje_z(a);
    uruchom();
    dodaj_pozycje("B");
    // The added type checks that New empties the user dictionaries.
    aplikacja().slowniki[slo_rodzaje]->dodaj("krzesla", 0xC0C0C0);

    // d->odpowiedzi queues the answers to the next message boxes, taken in order.
    d->odpowiedzi = {IDCANCEL};
    ffinwentmain->Nowykasujwszystko1->Click();
    ASSERT_EQ(d->pytania.size(), 1u);
    EXPECT_EQ(d->pytania[0].tekst, QString::fromUtf8("Zapisać zmiany na dysku?"));
    EXPECT_EQ(d->pytania[0].tytul, "Inwentarz 2025");
    EXPECT_EQ(d->pytania[0].flagi, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(pozycje().rozmiar(), 2);

    // After clearing, the types are empty and the acquisition forms are back to three entries. The
    // depreciation types are locked, and no file name is kept.
    d->odpowiedzi = {IDNO};
    ffinwentmain->Nowykasujwszystko1->Click();
    EXPECT_EQ(pozycje().rozmiar(), 0);
    EXPECT_EQ(aplikacja().slowniki[slo_rodzaje]->rozmiar(), 0);
    EXPECT_EQ(aplikacja().slowniki[slo_formy_nabycia]->rozmiar(), 3);
    EXPECT_TRUE(aplikacja().slowniki[slo_typy_amort]->zablokowany);
    EXPECT_EQ(pasek(), "");
    EXPECT_EQ(ffinwentlosa->SaveDialog1->FileName, "");
    EXPECT_FALSE(ogolne().zmodyfikowano);

    // Closing the empty register asks nothing and offers no save over a file.
    EXPECT_TRUE(zamknij());
    // The two questions are those of the two New clicks; closing adds none.
    EXPECT_EQ(d->pytania.size(), 2u);
}

// Ctrl+O, sent through IsShortCut, acts like the Open item. Cancel shows no open dialog. No reads
// the chosen file, replacing the one unsaved item with the file's two.
TEST_F(Glowne, OpenAsksTheSaveQuestionBeforeReplacingAChangedRegister) {
    const std::string a = folder + "a.inw";
    zapisz_rejestr({"A1", "A2"}, a);
    uruchom();
    dodaj_pozycje("niezapisana");

    d->odpowiedzi = {IDCANCEL};
    d->pliki = {q(a)};
    ffinwentmain->IsShortCut(ShortCut('O', ssCtrl));
    EXPECT_EQ(d->pytania.size(), 1u);
    EXPECT_TRUE(d->tytuly_plikow.empty()); // nothing read
    ASSERT_EQ(pozycje().rozmiar(), 1);

    d->odpowiedzi = {IDNO};
    ffinwentmain->IsShortCut(ShortCut('O', ssCtrl));
    EXPECT_EQ(pozycje().rozmiar(), 2);
    EXPECT_EQ(pasek(), q(a));
    EXPECT_EQ(ffinwentlosa->SaveDialog1->FileName, q(a));
    EXPECT_FALSE(ogolne().zmodyfikowano);

    d->pliki = {q(a)}; // an unchanged register is replaced without a question
    ffinwentmain->Odczytaj1->Click();
    // The count is still two: the third open asked no question.
    EXPECT_EQ(d->pytania.size(), 2u);
    EXPECT_EQ(pozycje().rozmiar(), 2);
}

// Each case reopens the grid window, the micro edit window and the merge window. Then it checks
// that the command hid the first two and kept the merge and main windows visible.
TEST_F(Glowne, NewAndOpenCloseEveryOtherWindowExceptTheMergeWindow) {
    const std::string a = folder + "a.inw";
    zapisz_rejestr({"A"}, a);
    uruchom();
    auto* scalanie = new TForm; // stands in for the merge window
    scalanie->Name = "ffinwentimportzkrezika";
    Application()->adopt(scalanie);
    // An ASSERT inside this lambda returns only from the lambda, not from the test.
    const auto otworz_okna = [&] {
        ffinwentmain->Bazadanych->Click();
        ffinwentpozycja->Mikrookienkoedycyjne1->Click();
        scalanie->Show();
        ASSERT_TRUE(ffinwentpozycja->Visible());
        ASSERT_TRUE(ffinwentmikrookienko->Visible());
    };
    const struct {
        const char* opis;
        std::function<void()> polecenie;
    } przypadki[] = {
        {"Nowy", [] { ffinwentmain->Nowykasujwszystko1->Click(); }},
        {"Odczytaj",
         [&] {
             d->pliki = {q(a)};
             ffinwentmain->Odczytaj1->Click();
         }},
        {"Odczytaj, cancelled",
         [&] {
             // A cancelled open dialog still closes the other windows.
             d->pliki = {""};
             ffinwentmain->Odczytaj1->Click();
         }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        otworz_okna();
        p.polecenie();
        EXPECT_FALSE(ffinwentpozycja->Visible());
        EXPECT_FALSE(ffinwentmikrookienko->Visible());
        EXPECT_TRUE(scalanie->Visible());
        EXPECT_TRUE(ffinwentmain->Visible());
    }
    // The register was never changed, so none of the commands asked to save.
    EXPECT_TRUE(d->pytania.empty()); // nothing was changed: nothing asked
}

// The first showing places the buttons in the listed order: the first at Left 7, then every 40
// pixels from 46. For example, i = 4 gives 46 + 40·3 = 166. All tops are 6.
TEST_F(Glowne, TheFirstShowingOrdersTheToolBarAndColoursTheWindow) {
    uruchom();
    Tffinwentmain* m = ffinwentmain;
    // save, merge, item grid, options, close
    const std::vector<TSpeedButton*> kolejno = {m->SpeedButton1, m->SpeedButton5, m->SpeedButton2,
                                                m->SpeedButton3, m->SpeedButton4};
    for (size_t i = 0; i < kolejno.size(); ++i) {
        EXPECT_EQ(kolejno[i]->Left(), i == 0 ? 7 : 46 + 40 * int(i - 1)) << i;
        EXPECT_EQ(kolejno[i]->Top(), 6) << i;
    }
    for (TShape* k : {m->Shape3, m->Shape4, m->Shape5})
        EXPECT_FALSE(k->Visible());
    for (TShape* k : {m->Shape1, m->Shape2, m->Shape6})
        EXPECT_TRUE(k->Visible());
    EXPECT_EQ(m->Color(), 0xA6CAF0u);
    EXPECT_EQ(m->Panel1->Color(), 0xA6CAF0u);
    EXPECT_EQ(m->StatusBar1->Color(), 0xA6CAF0u);
}

// The first Ctrl+S has no name, so it shows the dialog, saves and makes ma0. The next save uses
// the name and makes ma1. Save-as cancelled still makes ma2 and keeps the old name.
TEST_F(Glowne, SavingAsksForANameOnceThenSavesUnderItWithABackupAfterEach) {
    const std::string a = folder + "a.inw";
    uruchom();
    dodaj_pozycje("A");
    d->pliki = {q(a)};
    ffinwentmain->IsShortCut(ShortCut('S', ssCtrl));
    EXPECT_EQ(d->tytuly_plikow.size(), 1u);
    EXPECT_TRUE(rtl::fileExists(a));
    EXPECT_EQ(pasek(), q(a));
    EXPECT_FALSE(ogolne().zmodyfikowano);
    EXPECT_TRUE(rtl::fileExists(kopia(0)));

    dodaj_pozycje("B");
    ffinwentmain->SpeedButton1->Click(); // the known name: no dialog
    EXPECT_EQ(d->tytuly_plikow.size(), 1u);
    // czytaj returns the file's contents, so finding "B" proves the second item reached the disk.
    EXPECT_NE(czytaj(a).find("B"), std::string::npos);
    EXPECT_TRUE(rtl::fileExists(kopia(1)));

    // Under a new name: a backup follows even when the dialog is cancelled.
    d->pliki = {""};
    ffinwentmain->Zapiszpodnownazw1->Click();
    EXPECT_TRUE(rtl::fileExists(kopia(2)));
    EXPECT_EQ(pasek(), q(a));

    // A failed save reports error 3, leaves the flag set and makes no backup.
    dodaj_pozycje("C");
    // Folder brak does not exist, so the write fails: bl_zapis is reported, the flag stays set and
    // no ma3 is made.
    ffinwentlosa->SaveDialog1->FileName = q(folder + "brak/x.inw");
    ffinwentmain->Zapisz1->Click();
    EXPECT_EQ(bledy.numery, std::vector<int>{bl_zapis});
    EXPECT_TRUE(ogolne().zmodyfikowano);
    EXPECT_FALSE(rtl::fileExists(kopia(3)));
}

// A backup that cannot be written is reported as a failed backup, after the save has been
// shown as done; it stops neither the save nor the next backups.
TEST_F(Glowne, FailedBackupIsReportedAsSuchAfterTheSave) {
    const std::string a = folder + "a.inw";
    uruchom();
    ffinwentlosa->SaveDialog1->FileName = q(a);
    dodaj_pozycje("A");
    std::vector<QString> paski;
    // przy_pytaniu runs when a message is shown. The status bar captured then proves the save was
    // shown before the backup message.
    d->przy_pytaniu = [&](const QString&) { paski.push_back(pasek()); };
    // The backups' folder is opened to others: no copy goes there.
    std::filesystem::permissions(tmp, std::filesystem::perms::owner_all |
                                          std::filesystem::perms::others_read |
                                          std::filesystem::perms::others_exec);
    // The save itself succeeds, so bledy stays empty; only the backup message is shown.
    EXPECT_TRUE(ffinwentmain->zapisz());
    EXPECT_TRUE(bledy.numery.empty());
    EXPECT_TRUE(rtl::fileExists(a));
    EXPECT_FALSE(ogolne().zmodyfikowano);
    EXPECT_FALSE(rtl::fileExists(kopia(0)));
    ASSERT_EQ(d->pytania.size(), 1u);
    EXPECT_EQ(d->pytania[0].tekst,
              QString::fromUtf8("Nie zapisano kopii zapasowej danych: jej folder nie jest "
                                "prywatnym folderem użytkownika."));
    EXPECT_EQ(paski, std::vector<QString>{q(a)}); // the save was shown first
    // A copy that cannot be written (its slot is taken by a folder): a failed backup, not error 3.
    std::filesystem::permissions(tmp, std::filesystem::perms::owner_all);
    std::filesystem::create_directory(kopia(0));
    EXPECT_TRUE(ffinwentmain->zapisz());
    EXPECT_TRUE(bledy.numery.empty());
    ASSERT_EQ(d->pytania.size(), 2u);
    EXPECT_EQ(d->pytania[1].tekst, QString::fromUtf8("Nie udało się zapisać kopii zapasowej danych."));
    // The next backup is written again.
    EXPECT_TRUE(ffinwentmain->zapisz());
    EXPECT_TRUE(rtl::fileExists(kopia(1)));
    EXPECT_EQ(d->pytania.size(), 2u);
}

// Each case closes a changed register after one save question. The answer and the save name decide
// whether the window closes, and whether the data file or only the closing backup holds the
// change.
TEST_F(Glowne, ClosingAsksAndClosesOnlyWhenTheRegisterIsSafe) {
    const struct {
        const char* opis;
        int odpowiedz;
        const char* plik; // the current file name; "" none, "brak" an unwritable one
        std::deque<QString> dialog;
        bool zamknieto;
    } przypadki[] = {
        {"Cancel", IDCANCEL, "a.inw", {}, false},
        {"No", IDNO, "a.inw", {}, true},
        {"Yes", IDYES, "a.inw", {}, true},
        {"Yes, the save fails", IDYES, "brak", {}, false},
        {"Yes, the save dialog is cancelled", IDYES, "", {""}, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Maps p.plik to a path: "brak" to a file in a missing folder, "" to no name, anything
        // else to a file in folder.
        const std::string plik = p.plik == std::string("brak") ? folder + "brak/x.inw"
                                 : *p.plik                     ? folder + p.plik
                                                               : "";
        // Each round first removes the data file, the configuration and the backups, so files from
        // earlier rounds don't affect it.
        std::filesystem::remove(folder + "a.inw");
        std::filesystem::remove(nazwa_pliku_konfiguracji(dok));
        for (int n = 0; n < 3; ++n)
            std::filesystem::remove(kopia(n));
        bledy.numery.clear();
        uruchom();
        ffinwentlosa->SaveDialog1->FileName = q(plik);
        dodaj_pozycje("zmiana");
        d->odpowiedzi = {p.odpowiedz};
        d->pliki = p.dialog;
        // zamknij returns whether the window closed. Either way, one question was asked and the
        // item is still in the register.
        EXPECT_EQ(zamknij(), p.zamknieto);
        EXPECT_EQ(d->pytania.size(), 1u);
        EXPECT_EQ(pozycje().rozmiar(), 1);
        if (p.odpowiedz == IDYES && p.zamknieto) {
            EXPECT_TRUE(rtl::fileExists(folder + "a.inw"));
        }
        if (p.odpowiedz == IDNO) {
            EXPECT_FALSE(rtl::fileExists(folder + "a.inw"));
            // The closing backup keeps the unsaved change.
            EXPECT_NE(czytaj(kopia(0)).find("zmiana"), std::string::npos);
        }
        if (std::string(p.plik) == "brak") {
            EXPECT_EQ(bledy.numery, std::vector<int>{bl_zapis});
        }
        // A refused close leaves the modified flag set.
        if (!p.zamknieto) {
            EXPECT_TRUE(ogolne().zmodyfikowano);
        }
        d->pytania.clear();
        zakoncz();
    }
}

// The first Ctrl+K on the empty register reports 0. Then a unit index of 7, with one unit defined,
// and placowka 3 count as 2 repairs, and the unit index is reset to brak_indeksu.
TEST_F(Glowne, DataCheckReportsTheNumberOfRepairs) {
    uruchom();
    ffinwentmain->IsShortCut(ShortCut('K', ssCtrl));
    dodaj_pozycje("A");
    pozycje()[0].jednostka_miary = 7; // the units hold one entry
    pozycje()[0].placowka = 3;
    ffinwentmain->Kontroladanych1->Click();
    ASSERT_EQ(d->pytania.size(), 2u);
    EXPECT_EQ(d->pytania[0].tekst, QString::fromUtf8("Liczba błędów w słownikach: 0"));
    EXPECT_EQ(d->pytania[0].tytul, "Kontrola danych");
    EXPECT_EQ(d->pytania[0].flagi, unsigned(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(d->pytania[1].tekst, QString::fromUtf8("Liczba błędów w słownikach: 2"));
    EXPECT_EQ(pozycje()[0].jednostka_miary, brak_indeksu);
}

// utworz creates the windows without starting. The main window comes first and is the
// application's MainForm, ffinwentpozycja exists once, and fforvan lies between ffinwentpozycja
// and ffintro.
TEST_F(Glowne, EveryWindowIsCreatedOnceMainWindowFirst) {
    utworz();
    TApplication* a = Application();
    EXPECT_EQ(a->Title(), "Krezik 2025");
    EXPECT_EQ(a->HelpFile(), "inwent.chm");
    EXPECT_EQ(a->MainForm(), ffinwentmain);
    std::vector<QString> nazwy;
    for (int i = 0; i < a->FormCount(); ++i)
        nazwy.push_back(a->Forms(i)->Name);
    EXPECT_EQ(nazwy.front(), "ffinwentmain");
    EXPECT_EQ(std::count(nazwy.begin(), nazwy.end(), "ffinwentpozycja"), 1);
    // Comparing iterators compares positions in the creation order.
    EXPECT_LT(std::find(nazwy.begin(), nazwy.end(), "ffinwentpozycja"),
              std::find(nazwy.begin(), nazwy.end(), "fforvan"));
    EXPECT_LT(std::find(nazwy.begin(), nazwy.end(), "fforvan"),
              std::find(nazwy.begin(), nazwy.end(), "ffintro"));
    // The main window's creation made the program-wide data, empty but for the defaults.
    EXPECT_EQ(pozycje().rozmiar(), 0);
    // The main window's creation fills in the data format version and miniedi.
    EXPECT_EQ(ogolne().wersja, 103);
    EXPECT_NE(aplikacja().miniedi, nullptr);
    zakoncz();
    // zakoncz frees the main window, and with it the program-wide data.
    EXPECT_EQ(aplikacja().pozycje, nullptr); // freed with the main window
    EXPECT_EQ(aplikacja().opcje, nullptr);
}

TEST_F(Glowne, TheMainMenuHoldsItsCommandsInOrderWithTheirShortcutsAndSeparators) {
    utworz();
    // Converts UTF-8 literals that hold Polish letters.
    const auto u = [](const char* t) { return QString::fromUtf8(t); };
    using V = std::vector<QString>;
    TMenuItem* menu = ffinwentmain->MainMenu1->Items();
    // podpisy lists the captions of a menu's items, with "-" for a separator.
    EXPECT_EQ(podpisy(menu), (V{"&Pliki", "&Dane", "&Informacje", "&Opcje", "Po&moc"}));
    EXPECT_EQ(podpisy(ffinwentmain->Pliki1),
              (V{u("&Nowy (kasuj wszystko!)"), "-", ze_skrotem("&Odczytaj", ShortCut('O', ssCtrl)),
                 ze_skrotem("&Zapisz wszystko", ShortCut('S', ssCtrl)), u("Z&apisz pod nową nazwą"), "-",
                 u("&Udostępnij dla programu Katalog"), "-", "Importuj dane z Excela", "-",
                 "&Importuj dane z innego Krezika", "-", "&Drukarka ...", "-", "&Koniec"}));
    EXPECT_EQ(podpisy(ffinwentmain->Dane1),
              (V{u("&Baza danych wyposażenia i środków trwałych"), "-", u("Dane uzupełniające"), "-",
                 "&Inwentaryzacja", "-", u("&Usuń wyposażenie zlikwidowane, starsze niż ..."),
                 u("&Przeszacuj (zdewaluuj) wartość wyposażenia, starszego niż ..."), "-",
                 u("Usuń środki trwałe zlikwidowane, starsze niż ..."),
                 u("Przeszacuj (zdewaluuj) wartość środków trwałych, starszych niż ..."), "-",
                 ze_skrotem("Kontrola danych", ShortCut('K', ssCtrl))}));
    EXPECT_EQ(podpisy(ffinwentmain->pozycja_menu("Daneuzupeniajce1")),
              (V{"&Rodzaje", u("Klucze własne"), "&Jednostki miary", u("&Placówki"), "&Lokalizacje",
                 "&Osoby odpowiedzialne materialnie", u("&Działy"), "&Formy nabycia", "&Powody likwidacji",
                 "Typy amortyzacji", "&Okresy amortyzacji"}));
    EXPECT_EQ(
        podpisy(ffinwentmain->Statystyki1),
        (V{u("&Raport ogólny"), "-", u("Raport o stanie &wyposażenia"), u("Księga Inwentarzowa wyposażenia"),
           u("Rejestr Likwidacji wyposażenia"), u("Księga Inwentarzowa wyposażenia z datą wsteczną"),
           u("Rejestr Likwidacji wyposażenia z datą wsteczną"), "-", u("Raport o stanie środków trwałych"),
           u("Księga Inwentarzowa środków trwałych"), u("Rejestr Likwidacji środków trwałych"),
           u("Księga Inwentarzowa środków trwałych z datą wsteczną"),
           u("Rejestr Likwidacji środków trwałych z datą wsteczną"), "-",
           u("Zestawienia na temat wyposażenia"), u("Zestawienia na temat środków trwałych"), "-",
           u("Wykresy na temat wyposażenia"), u("Wykresy na temat środków trwałych")}));
    EXPECT_EQ(podpisy(ffinwentmain->pozycja_menu("Zestawieniatematycznewyposaz1")),
              (V{u("Rodzaje wyposażenia"), u("Użycie kluczy do oznaczania wyposażenia"),
                 u("Jednostki miary wyposażenia"), u("Placówki użytkujące"), "Lokalizacje",
                 "Osoby odpowiedzialne materialnie", u("Działy"), "Formy nabycia", "Powody likwidacji"}));
    EXPECT_EQ(podpisy(ffinwentmain->pozycja_menu("Zestawieniatematycznesrtrwalych1")),
              (V{u("Rodzaje środków trwałych"), u("Klucze użyte do oznaczania"), "Jednostki miary",
                 u("Placówki użytkujące"), "Lokalizacje", "Osoby odpowiedzialne", u("Działy"),
                 "Formy nabycia", "Powody likwidacji", "Rodzaje amortyzacji", "Okresy amortyzacji"}));
    // The last two items of the third top menu each hold the submenu Wiek, Wartość.
    for (int i : {menu->Items(2)->Count() - 2, menu->Items(2)->Count() - 1})
        EXPECT_EQ(podpisy(menu->Items(2)->Items(i)), (V{"Wiek", u("Wartość")}));
    // Opcje has no items: clicking it runs the command directly.
    EXPECT_EQ(ffinwentmain->Opcje1->Count(), 0); // a command itself
    EXPECT_EQ(podpisy(ffinwentmain->Pomoc1),
              (V{"&Info", "-", "Krezik - &pomoc", "-", "&Cennik", "&Orvan 05"}));
}

// These named items exist but are disabled, while the listed commands are enabled.
TEST_F(Glowne, CommandsWhoseWindowsTheProgramLacksStayInTheMenuDisabled) {
    uruchom();
    for (const char* nazwa :
         {"Raportoglny1", "Dziay3", "Inwentaryzacja1", "UdostpnijdlaprogramuKatalog1", "Warto1"}) {
        TMenuItem* m = ffinwentmain->pozycja_menu(nazwa);
        // Stops the test if no item of that name is found.
        ASSERT_NE(m, nullptr) << nazwa;
        EXPECT_FALSE(m->Enabled()) << nazwa;
    }
    for (TMenuItem* m :
         {ffinwentmain->Nowykasujwszystko1, ffinwentmain->Odczytaj1, ffinwentmain->Zapisz1,
          ffinwentmain->Zapiszpodnownazw1, ffinwentmain->Bazadanych, ffinwentmain->Kontroladanych1,
          ffinwentmain->Info1, ffinwentmain->Cennik1, ffinwentmain->Orvan051, ffinwentmain->Opcje1,
          ffinwentmain->pozycja_menu("Rodzaje1"), ffinwentmain->pozycja_menu("Dziay1")})
        EXPECT_TRUE(m->Enabled()) << m->Name.toStdString();
    // Dziay2 is found by name, and its caption is checked.
    EXPECT_EQ(ffinwentmain->pozycja_menu("Dziay2")->Caption(), QString::fromUtf8("Działy"));
}

} // namespace
