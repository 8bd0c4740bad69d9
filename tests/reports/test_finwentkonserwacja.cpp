// The maintenance wizard: the four menu commands and their captions, the order of the steps
// enforced (a later step does nothing before the earlier ones are done, a cancelled save is
// no step done, doing a step again undoes the later ones), the register window opened in
// the mode's kind and mode, and the files the steps wrote.
#include "otoczenie_raportow.h"

#include "components/Przycisk.h"
#include "listforms/finwentpytanie.h"
#include "model/plik_danych.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"
#include "reports/finwentewidlikwid.h"
#include "reports/finwentkonserwacja.h"
#include "zrzuty.h"

namespace {

// Each test starts the program itself with uruchom_z_raportami and rejestr, since the fixture has
// no SetUp. The wizard is modal, so every check on it runs from the d->w_oknie hook while it is
// open.
class Konserwacja : public OtoczenieRaportow {
  protected:
    // Reads the global on each call instead of storing it, because the wizard window exists only
    // after the test has started the program.
    Tffinwentkonserwacja* w() { return ffinwentkonserwacja; }
    // Runs `w_kreatorze` inside the wizard opened by the menu command, and `w_rejestrze`
    // inside the register window its step 3 opens, answering its question with yes.
    void uruchom_kreator(const char* polecenie, std::function<void()> w_kreatorze,
                         std::function<void()> w_rejestrze = {}) {
        // The hook captures both callbacks by reference, so it must be cleared before this
        // function returns; otherwise a later window would call lambdas that no longer exist.
        d->w_oknie = [&](TForm* f) {
            if (f == ffinwentkonserwacja) w_kreatorze();
            // The register callback is optional; calling an empty std::function would throw
            // bad_function_call, hence the check.
            if (f == ffinwentewidlikwid && w_rejestrze) w_rejestrze();
            // The register window has the user confirm a deletion: "Tak".
            if (f == ffinwentpytanie) ffinwentpytanie->Przycisk1->Click();
        };
        // The click returns only after the wizard closes, so the values the callbacks captured can
        // be checked after this function returns.
        ffinwentmain->pozycja_menu(polecenie)->Click();
        d->w_oknie = nullptr;
    }
    // Reads a written file back, with a copy of the program's current options, and lists the item
    // names in file order.
    std::vector<std::string> nazwy_w_pliku(const std::string& plik) {
        rtl::MemoryStream s(czytaj(plik));
        TRejestr r;
        r.opcje = *aplikacja().opcje;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value; a failed read is recorded and the test goes on.
        EXPECT_EQ(czytaj_rejestr(s, false, r), WynikOdczytu::ok) << plik;
        std::vector<std::string> n;
        for (const TPoz& p : r.pozycje.elementy)
            n.push_back(p.nazwa);
        return n;
    }
    // Counts how often the register window was shown modally; only step 3 opens it, so the count
    // shows whether that step ran.
    int otwarcia_rejestru() const {
        return int(std::count(d->modalne.begin(), d->modalne.end(), ffinwentewidlikwid));
    }
};

TEST_F(Konserwacja, StepsGoInOrderAndEachIsDoneOnlyWhenItSucceeded) {
    uruchom_z_raportami();
    rejestr();
    // Precondition: with no current file name, step 1 must open the save dialog.
    ASSERT_TRUE(ffinwentlosa->SaveDialog1->FileName.isEmpty());
    int rodzaj = -1;
    TTrybEwidencji tryb = TTrybEwidencji::teraz;
    uruchom_kreator(
        "Usuwyposaeniezlikwidowanestarszeni1",
        [&] {
            EXPECT_EQ(w()->Caption(),
                      QString::fromUtf8(
                          "Konserwacja danych - usuwanie wyposażenia zlikwidowanego, starszego niż ..."));
            EXPECT_EQ(w()->Button3->Caption(), QString::fromUtf8("Usuń"));
            // Nothing before step 1.
            w()->Button2->Click();
            w()->Button3->Click();
            w()->Button4->Click();
            // Steps 2 to 4 clicked before step 1 open neither a file dialog nor the register
            // window.
            EXPECT_TRUE(d->tytuly_plikow.empty());
            EXPECT_EQ(otwarcia_rejestru(), 0);

            // No current file: the save dialog asks; cancelled, step 1 is not done.
            d->pliki.push_back("");
            w()->Button1->Click();
            EXPECT_EQ(d->tytuly_plikow.size(), 1u);
            EXPECT_FALSE(w()->zrobiony(1));
            w()->Button2->Click();
            EXPECT_EQ(d->tytuly_plikow.size(), 1u);

            d->pliki.push_back(q(dok + "przed.inw"));
            w()->Button1->Click();
            EXPECT_TRUE(w()->zrobiony(1));
            // A done step shows as a green group box.
            EXPECT_EQ(w()->GroupBox[0]->Color(), 0x00FF00u);
            // Saving clears the modified flag.
            EXPECT_FALSE(ogolne().zmodyfikowano);

            // Step 2 cancelled: not done, so the register window cannot be opened.
            d->pliki.push_back("");
            w()->Button2->Click();
            EXPECT_FALSE(w()->zrobiony(2));
            w()->Button3->Click();
            EXPECT_EQ(otwarcia_rejestru(), 0);

            d->pliki.push_back(q(dok + "po.inw"));
            w()->Button2->Click();
            EXPECT_TRUE(w()->zrobiony(2));
            w()->Button3->Click();
            EXPECT_EQ(otwarcia_rejestru(), 1);
            EXPECT_TRUE(w()->zrobiony(3));
            // The deletion confirmed in the register window leaves the register modified until
            // step 4 saves it and clears the flag.
            EXPECT_TRUE(ogolne().zmodyfikowano);
            w()->Button4->Click();
            EXPECT_TRUE(w()->zrobiony(4));
            EXPECT_FALSE(ogolne().zmodyfikowano);
            // Screenshot of the wizard with all four steps done.
            zapisz_zrzut_jako(w(), "ffinwentkonserwacja_kroki");

            // Step 1 again undoes the later steps.
            w()->Button1->Click();
            EXPECT_TRUE(w()->zrobiony(1));
            for (int k = 2; k <= 4; ++k)
                EXPECT_FALSE(w()->zrobiony(k)) << k;
        },
        [&] {
            // Captured in the register callback and checked only after the wizard has closed.
            rodzaj = ffinwentewidlikwid->rodzaj_listy;
            tryb = ffinwentewidlikwid->tryb;
            // A date range from 2000 to 2030 before Button1 runs the deletion; the hook answers
            // its question with "Tak".
            ffinwentewidlikwid->DateTimePicker1->SetDate(dzien(2000, 1, 1));
            ffinwentewidlikwid->DateTimePicker2->SetDate(dzien(2030, 1, 1));
            ffinwentewidlikwid->Button1->Click();
        });
    EXPECT_EQ(rodzaj, int(tab_likwidacja_wyposazenia));
    EXPECT_EQ(tryb, TTrybEwidencji::usuwanie);
    // The file of step 1 keeps the register before the maintenance; the new file has it after.
    EXPECT_EQ(nazwy_w_pliku(dok + "przed.inw"),
              (std::vector<std::string>{"krzeslo", "stol", "komputer", "serwer", "lampa"}));
    // Only "stol" is gone from the new file; "przed.inw" keeps all five names.
    EXPECT_EQ(nazwy_w_pliku(dok + "po.inw"),
              (std::vector<std::string>{"krzeslo", "komputer", "serwer", "lampa"}));
    // After step 2 the save dialog keeps the new file's name, so that file becomes the current
    // one.
    EXPECT_EQ(ffinwentlosa->SaveDialog1->FileName, q(dok + "po.inw"));
}

TEST_F(Konserwacja, EachModeOpensItsRegisterAndStepThreeCountsWhateverWasDoneThere) {
    uruchom_z_raportami();
    rejestr();
    const struct {
        const char* polecenie;
        const char* tytul;
        const char* przycisk;
        int rodzaj;
        TTrybEwidencji tryb;
    } tryby[] = {
        {"Usuwyposaeniezlikwidowanestarszeni1",
         "Konserwacja danych - usuwanie wyposażenia zlikwidowanego, starszego niż ...", "Usuń",
         tab_likwidacja_wyposazenia, TTrybEwidencji::usuwanie},
        {"Przeszacujzdewaluujwartowyposaenia1",
         "Konserwacja danych - przeszacowanie wyposażenia starszego niż ...", "Przeszacuj",
         tab_ewidencja_wyposazenia, TTrybEwidencji::przeszacowanie},
        {"Usurodkitrwaestarszeni1",
         "Konserwacja danych - usuwanie środków trwałych, zlikwidowanych i starszych niż ...", "Usuń",
         tab_likwidacja_trwalych, TTrybEwidencji::usuwanie},
        {"Przeszacujzdewaluujwarto1", "Konserwacja danych - przeszacowanie trwałych, starszych niż ...",
         "Przeszacuj", tab_ewidencja_trwalych, TTrybEwidencji::przeszacowanie},
    };
    // A current file name lets step 1 save without a dialog.
    ffinwentlosa->SaveDialog1->FileName = q(dok + "biezacy.inw");
    for (const auto& t : tryby) {
        SCOPED_TRACE(t.polecenie);
        EXPECT_TRUE(ffinwentmain->pozycja_menu(t.polecenie)->Enabled());
        int rodzaj = -1;
        TTrybEwidencji tryb = TTrybEwidencji::teraz;
        bool poczatek_czysty = false;
        uruchom_kreator(
            t.polecenie,
            [&] {
                // A wizard opened again starts with no step done, even after an earlier run
                // finished all its steps.
                poczatek_czysty = !w()->zrobiony(1) && !w()->zrobiony(2);
                EXPECT_EQ(w()->Caption(), QString::fromUtf8(t.tytul));
                EXPECT_EQ(w()->Button3->Caption(), QString::fromUtf8(t.przycisk));
                w()->Button1->Click(); // the current file: no dialog
                d->pliki.push_back(q(dok + "nowy.inw"));
                w()->Button2->Click();
                w()->Button3->Click();
                EXPECT_TRUE(w()->zrobiony(3));
                // Step 3 counts as done, and the register as modified, even when the callback only
                // read the window's kind and mode.
                EXPECT_TRUE(ogolne().zmodyfikowano); // though nothing was changed there
            },
            [&] {
                rodzaj = ffinwentewidlikwid->rodzaj_listy;
                tryb = ffinwentewidlikwid->tryb;
            });
        EXPECT_TRUE(poczatek_czysty);
        EXPECT_EQ(rodzaj, t.rodzaj);
        EXPECT_EQ(tryb, t.tryb);
        // Step 2 made "nowy.inw" the current file, so the name is set back before the next mode.
        ffinwentlosa->SaveDialog1->FileName = q(dok + "biezacy.inw");
    }

    // Revaluing fixed assets by 10 percent ends up in the new file.
    uruchom_kreator(
        "Przeszacujzdewaluujwarto1",
        [&] {
            // Step 1 saves under the current file name; step 4 then saves the revalued register to
            // "przeszacowany.inw", the file step 2 chose.
            w()->Button1->Click();
            d->pliki.push_back(q(dok + "przeszacowany.inw"));
            w()->Button2->Click();
            w()->Button3->Click();
            w()->Button4->Click();
            EXPECT_TRUE(w()->zrobiony(4));
        },
        [&] {
            ffinwentewidlikwid->DateTimePicker1->SetDate(dzien(2000, 1, 1));
            ffinwentewidlikwid->DateTimePicker2->SetDate(dzien(2030, 1, 1));
            ffinwentewidlikwid->Edit1->SetText("10");
            ffinwentewidlikwid->Button1->Click();
        });
    // Item 2's value after the 10 percent rise, checked in memory and then in the file written by
    // step 4.
    EXPECT_DOUBLE_EQ(pozycje()[2].wartosc, 13200);
    rtl::MemoryStream s(czytaj(dok + "przeszacowany.inw"));
    TRejestr r;
    r.opcje = *aplikacja().opcje;
    ASSERT_EQ(czytaj_rejestr(s, false, r), WynikOdczytu::ok);
    EXPECT_DOUBLE_EQ(r.pozycje[2].wartosc, 13200);
    EXPECT_DOUBLE_EQ(r.pozycje[0].wartosc, 100); // equipment is left alone
}

TEST_F(Konserwacja, EveryCommandOfTheMainMenuIsEnabledAndBound) {
    uruchom_z_raportami();
    std::vector<QString> wylaczone;
    // A std::function rather than a plain lambda, so the walk can call itself on each submenu.
    std::function<void(const TMenuItem*)> przejdz = [&](const TMenuItem* m) {
        for (int i = 0; i < m->Count(); ++i) {
            const TMenuItem* z = m->Items(i);
            // Separators are neither enabled commands nor bound, so they are skipped.
            if (z->Caption() == "-") continue;
            // A disabled entry is listed at any depth; an entry without a handler only when it has
            // no children, since a submenu works through its items.
            if (!z->Enabled() || (z->Count() == 0 && !z->OnClick)) wylaczone.push_back(z->Caption());
            przejdz(z);
        }
    };
    przejdz(ffinwentmain->MainMenu1->Items());
    // gtest streams the message only when the expectation fails, so front() is never called on an
    // empty vector.
    EXPECT_TRUE(wylaczone.empty()) << wylaczone.front().toStdString();
    EXPECT_TRUE(ffinwentmain->SpeedButton5->Enabled());
}

} // namespace
