// The options dialog opened from the main menu: every control loaded from the options,
// the position edits' clicks and keys, the colour shapes, both copy buttons, the numbers
// and scanner validations (errors 6 and 10), storing on OK and nothing stored on cancel.
#include "otoczenie_dumvel.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>

#include "model/opcje.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentopcje.h"
#include "register/finwentpozycja.h"
#include "zrzuty.h"

namespace {

class Opcje : public OtoczenieDumvela {
  protected:
    Tffinwentopcje* o = nullptr;

    void SetUp() override {
        OtoczenieDumvela::SetUp();
        uruchom();
        o = ffinwentopcje;
        ASSERT_NE(o, nullptr);
    }
    TOpcje& opcje() { return *aplikacja().opcje; }
    // Opens the dialog through "&Opcje", runs `kroki` inside it and closes it with OK (or,
    // when `anuluj`, with Esc).
    void otworz(std::function<void()> kroki, bool anuluj = false) {
        // Stays false unless the hook sees this dialog, so the check at the end fails the test
        // when the menu entry never opens it.
        bool byl = false;
        // Any other form passes through untouched, so only the options dialog runs the steps and
        // gets the closing key (27 is Esc, 13 is Enter).
        d->w_oknie = [&](TForm* f) {
            if (f != o) return;
            byl = true;
            kroki();
            char k = anuluj ? 27 : 13;
            o->FormKeyPress(o, k);
        };
        ffinwentmain->Opcje1->Click();
        // The hook captures `byl` and `kroki` by reference, so it is cleared before they go out of
        // scope; a later window would otherwise run a hook whose locals are gone.
        d->w_oknie = nullptr;
        EXPECT_TRUE(byl);
    }
    // Maps a view number to its tab through `widoki`; gives nullptr when no tab shows that view.
    TLabeledEdit* edit(int widok, int wiersz) {
        for (int z = 0; z < Tffinwentopcje::liczba_zakladek; ++z)
            if (Tffinwentopcje::widoki[size_t(z)] == widok)
                return o->pozycje_atrybutow[size_t(z)][size_t(wiersz)];
        return nullptr;
    }
    TShape* ksztalt(int widok, int wiersz) {
        for (int z = 0; z < Tffinwentopcje::liczba_zakladek; ++z)
            if (Tffinwentopcje::widoki[size_t(z)] == widok)
                return o->kolory_atrybutow[size_t(z)][size_t(wiersz)];
        return nullptr;
    }
    // Clicks at (3, 3), just inside the control's top-left corner, so the press lands on the edit
    // or shape itself.
    template <class W> static void klik(W* w, Qt::MouseButton b) {
        QTest::mouseClick(w, b, {}, QPoint(3, 3));
    }
};

TEST_F(Opcje, BuildsTenAttributeTabsOfRowsAtStart) {
    EXPECT_EQ(o->Caption(), "Opcje");
    EXPECT_EQ(o->ClientWidth(), 735);
    EXPECT_EQ(o->ClientHeight(), 640);
    // Page 0 is the general tab, so with 11 pages the attribute tabs are pages 1 to 10.
    ASSERT_EQ(o->PageControl1->PageCount(), 11);
    EXPECT_EQ(o->PageControl1->Pages(0)->Caption(), QString::fromUtf8("Ogólne"));
    EXPECT_EQ(o->PageControl1->Pages(3)->Caption(), QString::fromUtf8("Ewidencja środków trwałych"));
    EXPECT_EQ(o->PageControl1->Pages(10)->Caption(), "Inwentaryzacja");
    for (int z = 0; z < Tffinwentopcje::liczba_zakladek; ++z) {
        // The depreciation tab has 6 rows; every other tab has 42.
        const size_t wierszy = Tffinwentopcje::widoki[size_t(z)] == tab_amortyzacja ? 6 : 42;
        EXPECT_EQ(o->pozycje_atrybutow[size_t(z)].size(), wierszy) << z;
        EXPECT_EQ(o->kolory_atrybutow[size_t(z)].size(), wierszy) << z;
    }
    TLabeledEdit* e = edit(tab_baza, 41);
    EXPECT_EQ(e->Left(), 30);
    // Rows are 13 pixels apart from a top of 10, so row 41 sits at 13 * 41 + 10 = 543.
    EXPECT_EQ(e->Top(), 13 * 41 + 10);
    EXPECT_EQ(ksztalt(tab_baza, 41)->Left(), 300);
    EXPECT_EQ(edit(tab_baza, 9)->EditLabel()->Caption(), "Numer inwentarzowy");

    // Hundreds of run-time controls: the program still opens the dialog without a wait.
    QElapsedTimer t;
    t.start();
    otworz([] {});
    EXPECT_LT(t.elapsed(), 1000);
}

TEST_F(Opcje, LoadsEveryControlAndStoresOnOk) {
    // Position 0 marks a hidden column, which the edit must show in the hidden colour.
    opcje().kolumny[tab_baza][20].pozycja = 0;
    opcje().kolumny[tab_katalog][3].kolor = 0x112233;
    opcje().kolumny[tab_amortyzacja][2].pozycja = 150; // a data file may hold more than 99
    opcje().etykiety_wg_ilosci = 1;
    opcje().skaner = 0;
    opcje().kolumny[tab_baza][0].nazwa = "Przedmiot"; // a caption a data file brought
    opcje().podkatalog_foto = "zdjecia";
    // This is the colour a click on a colour shape takes on; the catalogue shape clicked below
    // ends as 0x0000FF.
    d->kolor = 0x0000FF;
    otworz([&] {
        EXPECT_EQ(edit(tab_baza, 20)->Text(), "0");
        EXPECT_EQ(edit(tab_baza, 20)->Color(), Tffinwentopcje::kolor_ukrytej);
        EXPECT_EQ(edit(tab_baza, 0)->Color(), Tffinwentopcje::kolor_widocznej);
        EXPECT_EQ(edit(tab_baza, 0)->EditLabel()->Caption(), "Przedmiot");
        EXPECT_EQ(edit(tab_amortyzacja, 2)->Text(), "150");
        EXPECT_EQ(ksztalt(tab_katalog, 3)->Brush()->Color(), 0x112233u);
        // The labels tick is loaded although the scanner is off (and it stays disabled).
        EXPECT_TRUE(o->CheckBox8->Checked());
        EXPECT_FALSE(o->CheckBox8->Enabled());
        EXPECT_EQ(o->fotoedi->Text(), "zdjecia");

        // Two left clicks raise the hidden position from 0 to 2, which is what OK must store.
        klik(edit(tab_baza, 20), Qt::LeftButton);
        klik(edit(tab_baza, 20), Qt::LeftButton);
        klik(ksztalt(tab_katalog, 3), Qt::LeftButton);
        // Ticking CheckBox3 is what sets `pytania_zlozone` to 1 after OK.
        o->CheckBox3->SetChecked(true);
        o->fotoedi->SetText("foto2");
        zapisz_zrzut_jako(o, "opcje_ogolne");
        // Walks every attribute page, 1 to `liczba_zakladek`, and saves a screenshot of each.
        for (int z = 1; z <= Tffinwentopcje::liczba_zakladek; ++z) {
            o->PageControl1->SetActivePageIndex(z);
            zapisz_zrzut_jako(o, QString("opcje_%1").arg(z));
        }
    });
    EXPECT_EQ(opcje().kolumny[tab_baza][20].pozycja, 2);
    EXPECT_EQ(opcje().kolumny[tab_katalog][3].kolor, 0x0000FFu);
    EXPECT_EQ(opcje().kolumny[tab_amortyzacja][2].pozycja, 150) << "an untouched position stays";
    // The labels tick was loaded as set, but OK stores 0 because `skaner` is 0.
    EXPECT_EQ(opcje().etykiety_wg_ilosci, 0) << "no labels option without the scanner";
    EXPECT_EQ(opcje().pytania_zlozone, 1);
    EXPECT_EQ(opcje().podkatalog_foto, "foto2");
    // The visible-column order was rebuilt: "Opis" is shown again.
    bool widoczny = false;
    // Scans the visible order of the item view for attribute 20, which the two clicks made visible
    // again.
    for (int i = 0; i < opcje().liczba_widocznych(tab_baza); ++i)
        widoczny = widoczny || opcje().widoczny(tab_baza, i) == 20;
    EXPECT_TRUE(widoczny);
}

// The photo folder edit takes no more than the data file keeps of it (255 bytes): what it
// shows is what is saved, a pasted 100,000 characters included.
TEST_F(Opcje, ThePhotoFolderTakesWhatTheDataFileKeeps) {
    otworz([&] {
        o->fotoedi->SetFocus();
        o->fotoedi->SetText("");
        // Pastes far more than the limit, so the edit must cut the text to 255 characters instead
        // of the save cutting it later.
        QApplication::clipboard()->setText(QString(100000, 'f'));
        o->fotoedi->paste();
        EXPECT_EQ(o->fotoedi->Text(), QString(255, 'f'));
    });
    EXPECT_EQ(opcje().podkatalog_foto, std::string(255, 'f'));
}

TEST_F(Opcje, PositionEditsStepWithinZeroTo99) {
    // Each case gives a start value, a button and the expected result: left adds one up to 99,
    // right takes one down to 0, 150 is pulled back to 99 by either button, and the middle button
    // leaves the value.
    struct {
        int start;
        Qt::MouseButton przycisk;
        int wynik;
    } przypadki[] = {
        {5, Qt::LeftButton, 6},   {99, Qt::LeftButton, 99},  {0, Qt::RightButton, 0},
        {1, Qt::RightButton, 0},  {150, Qt::LeftButton, 99}, {150, Qt::RightButton, 99},
        {7, Qt::MiddleButton, 7},
    };
    otworz([&] {
        TLabeledEdit* e = edit(tab_ewidencja_trwalych, 4);
        for (const auto& p : przypadki) {
            Tffinwentopcje::ustaw_pozycje(e, p.start);
            // Cleared before each click so that every case, the middle button's included, must set
            // the modified flag itself.
            ogolne().zmodyfikowano = false;
            klik(e, p.przycisk);
            EXPECT_EQ(e->Text().toInt(), p.wynik) << p.start << " " << p.przycisk;
            EXPECT_EQ(e->Color(),
                      p.wynik > 0 ? Tffinwentopcje::kolor_widocznej : Tffinwentopcje::kolor_ukrytej);
            EXPECT_TRUE(ogolne().zmodyfikowano);
        }
    });
}

// Quick clicks count each: four left clicks in a row (two double clicks as the window
// system reports them) add four, two right ones take two.
TEST_F(Opcje, QuickClicksOnAPositionCountEach) {
    otworz([&] {
        TLabeledEdit* e = edit(tab_baza, 2);
        Tffinwentopcje::ustaw_pozycje(e, 10);
        // Page 1 holds the item view; it is shown so that the window-level clicks below land on
        // the edit.
        o->PageControl1->SetActivePageIndex(1);
        QWindow* okno = o->windowHandle();
        // The presses go to the window at the edit's mapped point, so they arrive as the window
        // system delivers double clicks. Two double clicks give 10 + 4 = 14, and one right double
        // click gives 14 - 2 = 12.
        const QPoint w = e->mapTo(o, QPoint(3, 3));
        QTest::mouseDClick(okno, Qt::LeftButton, {}, w);
        QTest::mouseDClick(okno, Qt::LeftButton, {}, w);
        EXPECT_EQ(e->Text().toInt(), 14);
        QTest::mouseDClick(okno, Qt::RightButton, {}, w);
        EXPECT_EQ(e->Text().toInt(), 12);
    });
}

TEST_F(Opcje, KeysStepPositionsOnTheItemTabOnly) {
    struct {
        int start;
        Qt::Key klawisz;
        int wynik;
    } przypadki[] = {
        {5, Qt::Key_K, 6}, {99, Qt::Key_K, 99},     {5, Qt::Key_M, 4},
        {0, Qt::Key_M, 0}, {42, Qt::Key_Period, 0}, {5, Qt::Key_A, 5},
    };
    otworz([&] {
        o->PageControl1->SetActivePageIndex(1);
        for (const auto& p : przypadki) {
            TLabeledEdit* e = edit(tab_baza, 3);
            Tffinwentopcje::ustaw_pozycje(e, p.start);
            QTest::keyClick(e, p.klawisz);
            EXPECT_EQ(e->Text().toInt(), p.wynik) << p.start << " " << p.klawisz;
        }
        // On page 2 (equipment register) the same keys must change nothing, so the edit keeps 5.
        o->PageControl1->SetActivePageIndex(2);
        TLabeledEdit* inny = edit(tab_ewidencja_wyposazenia, 3);
        Tffinwentopcje::ustaw_pozycje(inny, 5);
        for (Qt::Key k : {Qt::Key_K, Qt::Key_M, Qt::Key_Period})
            QTest::keyClick(inny, k);
        EXPECT_EQ(inny->Text(), "5");
    });
}

TEST_F(Opcje, CopyButtonsCarryTheItemTabOverToTheOtherViews) {
    otworz([&] {
        for (int i = 0; i < 42; ++i) {
            // Every third row is hidden with 0 and the others get 50 + i; each row also gets its
            // own colour, 0x010000 * i, so a copied row can be told apart.
            Tffinwentopcje::ustaw_pozycje(edit(tab_baza, i), i % 3 == 0 ? 0 : 50 + i);
            ksztalt(tab_baza, i)->SetBrushColor(TColor(0x010000 * i));
        }
        // The remaining views start at 1, so a copied value differs from what was there.
        for (int v : {1, 2, 3, 4, 5, 6, 8, 9})
            for (int i = 0; i < 42; ++i)
                Tffinwentopcje::ustaw_pozycje(edit(v, i), 1);
        o->Button3->Click();
        for (int v : {tab_ewidencja_wyposazenia, tab_likwidacja_wyposazenia, tab_karta_wyposazenia,
                      tab_katalog, tab_inwentaryzacja}) {
            // Row 26 is copied with its position 76 and its colour; row 3 is a multiple of three,
            // so it arrives hidden.
            EXPECT_EQ(edit(v, 26)->Text().toInt(), 50 + 26) << v;
            EXPECT_EQ(edit(v, 3)->Color(), Tffinwentopcje::kolor_ukrytej) << v;
            EXPECT_EQ(ksztalt(v, 26)->Brush()->Color(), TColor(0x010000 * 26)) << v;
            EXPECT_EQ(edit(v, 28)->Text(), "1") << "the depreciation rows stay";
        }
        for (int v : {tab_ewidencja_trwalych, tab_likwidacja_trwalych, tab_karta_trwalego})
            EXPECT_EQ(edit(v, 5)->Text(), "1") << v;
        // Button4 copies to the fixed-asset views and again to catalogue and inventory. Row 41
        // becomes 91 and row 39 (a multiple of three) becomes 0, while the equipment register
        // keeps 1.
        o->Button4->Click();
        for (int v : {tab_ewidencja_trwalych, tab_likwidacja_trwalych, tab_karta_trwalego, tab_katalog,
                      tab_inwentaryzacja}) {
            EXPECT_EQ(edit(v, 41)->Text().toInt(), 50 + 41) << v;
            EXPECT_EQ(edit(v, 39)->Text(), "0") << v;
        }
        EXPECT_EQ(edit(tab_ewidencja_wyposazenia, 41)->Text(), "1");
    });
    EXPECT_EQ(opcje().kolumny[tab_katalog][41].pozycja, 91);
}

TEST_F(Opcje, NumbersOptionChecksEveryNumber) {
    dodaj_pozycje("a");
    dodaj_pozycje("b");
    // The padded number must come back trimmed to "12" once the option is on.
    pozycje()[0].numer_inwentarzowy = " 12 ";
    pozycje()[1].numer_likwidacji = "7";
    opcje().numery_jako_liczby = 0;
    ogolne().zmodyfikowano = false;
    otworz([&] {
        o->CheckBox1->SetChecked(true);
        // Reset inside the dialog so that the flag seen after OK comes from the trimming, not from
        // the tick.
        ogolne().zmodyfikowano = false;
    });
    EXPECT_EQ(opcje().numery_jako_liczby, 1);
    EXPECT_EQ(pozycje()[0].numer_inwentarzowy, "12");
    EXPECT_TRUE(ogolne().zmodyfikowano) << "the trimmed numbers must be saved";
    EXPECT_TRUE(bledy.numery.empty());

    // A number that is not numeric makes OK turn the option back off, record error 6 and leave the
    // text as it was.
    pozycje()[1].numer_inwentarzowy = "A/123";
    otworz([] {});
    EXPECT_EQ(opcje().numery_jako_liczby, 0);
    EXPECT_EQ(bledy.numery, std::vector<int>{6});
    EXPECT_EQ(pozycje()[1].numer_inwentarzowy, "A/123");
}

TEST_F(Opcje, ScannerNeedsTheInventoryNumberShown) {
    // Hides the inventory-number column (attribute 9); `ustaw_kolejnosc` rebuilds the visible
    // order that the dialog's check reads.
    opcje().kolumny[tab_baza][9].pozycja = 0;
    opcje().ustaw_kolejnosc();
    otworz([&] {
        o->CheckBox2->SetChecked(true);
        // Click runs the handler that enables CheckBox8; SetChecked alone would not.
        o->CheckBox2->Click();
        EXPECT_TRUE(o->CheckBox8->Enabled());
        o->CheckBox8->SetChecked(true);
    });
    EXPECT_EQ(opcje().skaner, 0);
    EXPECT_EQ(opcje().etykiety_wg_ilosci, 0);
    EXPECT_EQ(bledy.numery, std::vector<int>{10});

    otworz([&] {
        o->CheckBox2->SetChecked(true);
        o->CheckBox8->SetChecked(true);
        // One click lifts position 9 from 0 to 1, so the scanner is accepted and no second error
        // is added.
        klik(edit(tab_baza, 9), Qt::LeftButton);
    });
    EXPECT_EQ(opcje().skaner, 1);
    EXPECT_EQ(opcje().etykiety_wg_ilosci, 1);
    EXPECT_EQ(bledy.numery.size(), 1u);
}

TEST_F(Opcje, CancelStoresNothingButMarksTheChange) {
    // A full copy, kept to compare every field after the cancel.
    const TOpcje przed = opcje();
    ogolne().zmodyfikowano = false;
    d->kolor = 0x00FF00;
    otworz(
        [&] {
            klik(edit(tab_baza, 0), Qt::RightButton);
            klik(o->Shape2, Qt::LeftButton);
            o->CheckBox4->SetChecked(true);
            // Ticking CheckBox4 disables Shape1 and enables Shape4 while the dialog is still open.
            o->CheckBox4->Click();
            EXPECT_FALSE(o->Shape1->Enabled());
            EXPECT_TRUE(o->Shape4->Enabled());
        },
        true);
    EXPECT_EQ(opcje().kolumny, przed.kolumny);
    EXPECT_EQ(opcje().kolor_amortyzowanej, przed.kolor_amortyzowanej);
    EXPECT_EQ(opcje().swoje_kolory, przed.swoje_kolory);
    EXPECT_TRUE(ogolne().zmodyfikowano);
    // The next opening shows the options, not the cancelled edits.
    otworz([&] {
        EXPECT_EQ(edit(tab_baza, 0)->Text().toInt(), przed.kolumny[tab_baza][0].pozycja);
        EXPECT_FALSE(o->CheckBox4->Checked());
        EXPECT_TRUE(o->Shape1->Enabled());
    });
}

TEST_F(Opcje, TheToolButtonOpensTheDialog) {
    ASSERT_TRUE(ffinwentmain->SpeedButton3->Enabled());
    bool byl = false;
    // `byl ||` keeps the result true once the dialog has shown, whatever form the hook sees after
    // it.
    d->w_oknie = [&](TForm* f) { byl = byl || f == o; };
    ffinwentmain->SpeedButton3->Click();
    d->w_oknie = nullptr;
    EXPECT_TRUE(byl);
}

TEST_F(Opcje, OkClosesTheOtherWindows) {
    ffinwentmain->Bazadanych->Click();
    // The grid must be open before OK, or the check that OK hides it would prove nothing.
    ASSERT_TRUE(ffinwentpozycja->Visible());
    otworz([] {});
    EXPECT_FALSE(ffinwentpozycja->Visible());
    ffinwentmain->Bazadanych->Click();
    otworz([] {}, true);
    EXPECT_TRUE(ffinwentpozycja->Visible()) << "a cancelled dialog closes nothing";
}

} // namespace
