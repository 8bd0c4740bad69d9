// The grid appearance dialog: sizes, fixed columns, alignments, fonts, colours and shading
// applied to a grid at once, and the result that tells the caller something changed.
#include "listforms/fopcje.h"

#include <QPainter>

#include "components/CellEdi.h"
#include "dostawca_testowy.h"
#include "platform/rtl/strumien.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stdctrls.h"

#include <gtest/gtest.h>

namespace {

class Fopcje : public ::testing::Test {
  protected:
    // Carries the hooks that the dialog's modal display, font choice and colour choice go through.
    ZDostawca dostawca;
    TForm okno;
    TCellEdi* siatka = new TCellEdi(&okno);
    Tffopcje dialog;

    bool wykonaj(bool osobno, bool kolumny, bool wiersze, bool pion, std::function<void(Tffopcje&)> kroki) {
        // Runs the steps while the dialog is modal, then clears the hook so a later open does not
        // call a lambda holding this call's references. The result tells whether anything changed.
        dostawca->przy_modalnym = [&](TForm*) { kroki(dialog); };
        const bool wynik = dialog.wykonaj(siatka, osobno, kolumny, wiersze, pion);
        dostawca->przy_modalnym = nullptr;
        return wynik;
    }
};

TEST_F(Fopcje, CellSizesPerColumnAsPercentages) {
    siatka->SetIlx(3);
    siatka->SetSzerIo(0, 80);
    siatka->SetSzerIo(1, 100);
    siatka->SetSzerIo(2, 50);
    siatka->SetWysIo(0, 20);
    // In separate mode each size field starts at 100 %.
    EXPECT_TRUE(wykonaj(true, true, false, false, [&](Tffopcje& d) {
        EXPECT_EQ(d.Edit2->Text(), "100");
        EXPECT_EQ(d.Edit4->Text(), "100");
        d.UpDown3->SetPosition(110);
        d.UpDown3->Step(btNext); // 111: only the arrows apply a number
        d.UpDown3->SetPosition(119);
        // 119 followed by a step gives 120 %. It applies to the widths taken at opening, so 80,
        // 100, 50 become 96, 120, 60.
        d.UpDown3->Step(btNext);
        EXPECT_EQ(siatka->GetSzerIo(0), 96);
        EXPECT_EQ(siatka->GetSzerIo(1), 120);
        EXPECT_EQ(siatka->GetSzerIo(2), 60);
        d.UpDown3->Step(btPrev); // 119
        d.UpDown3->SetPosition(101);
        // Stepping 101 down to 100 % restores the opening widths and does not rescale the enlarged
        // ones.
        d.UpDown3->Step(btPrev);
        EXPECT_EQ(siatka->GetSzerIo(0), 80);
        EXPECT_EQ(siatka->GetSzerIo(2), 50);
        d.UpDown4->SetPosition(149);
        // 150 % of row height 20 gives 30.
        d.UpDown4->Step(btNext);
        EXPECT_EQ(siatka->GetWysIo(0), 30);
    }));
    EXPECT_TRUE(dialog.szerokosci.empty()); // released when the dialog closed
}

TEST_F(Fopcje, RepeatedTriplingKeepsSizesAReaderTakesBack) {
    // 300 % four times over: every size stops at the limit, and the saved layout reads back
    // whole, its fonts and colours with it.
    siatka->SetIlx(2);
    siatka->SetSzerIo(0, 200);
    siatka->SetWysIo(0, 150);
    siatka->Font()->SetName("Arial");
    siatka->SetInfoKolor(0x123456);
    // Each round starts from the sizes the last one left, so 200 and 150 grow past the limit and
    // stop at Celledi::max_rozmiar.
    for (int raz = 0; raz < 4; ++raz)
        wykonaj(true, true, true, false, [&](Tffopcje& d) {
            d.UpDown3->SetPosition(299);
            d.UpDown3->Step(btNext);
            d.UpDown4->SetPosition(299);
            d.UpDown4->Step(btNext);
        });
    EXPECT_EQ(siatka->GetSzerIo(0), Celledi::max_rozmiar);
    EXPECT_EQ(siatka->GetWysIo(0), Celledi::max_rozmiar);
    rtl::MemoryStream blok;
    // The clamped layout saves and reads back whole into a fresh grid.
    ASSERT_TRUE(siatka->zapisz2005(blok, 103));
    blok.seek(0);
    TCellEdi inna(nullptr);
    ASSERT_TRUE(inna.odczytaj2005(blok));
    EXPECT_EQ(inna.GetSzerIo(0), Celledi::max_rozmiar);
    EXPECT_EQ(inna.Font()->Name(), "Arial");
    EXPECT_EQ(inna.InfoKolor(), 0x123456u);
}

TEST_F(Fopcje, DefaultSizesMarginsAndShading) {
    siatka->SetIlx(3);
    siatka->SetFixedCols(2);
    // With separate mode off, the fields work on the default sizes.
    EXPECT_TRUE(wykonaj(false, false, false, false, [&](Tffopcje& d) {
        EXPECT_EQ(d.Edit2->Text().toInt(), siatka->DefaultSzerIo());
        d.UpDown3->SetPosition(59);
        d.UpDown3->Step(btNext);
        EXPECT_EQ(siatka->DefaultSzerIo(), 60);
        EXPECT_EQ(siatka->GetSzerIo(2), 60); // every non-fixed column
        d.UpDown4->SetPosition(19);
        d.UpDown4->Step(btNext);
        EXPECT_EQ(siatka->DefaultWysIo(), 20);
        d.UpDown1->SetPosition(69);
        d.UpDown1->Step(btNext);
        EXPECT_EQ(siatka->SzerInfo(), 70);
        d.UpDown2->SetPosition(29);
        d.UpDown2->Step(btNext);
        EXPECT_EQ(siatka->WysInfo(), 30);
        // One arrow step on the shading field applies at once.
        d.UpDown7->Step(btNext);
        EXPECT_EQ(siatka->EkstraKolorZmiana(), 41);
        d.Edit7->SetText("5"); // typed, not applied until an arrow is clicked
        EXPECT_EQ(siatka->EkstraKolorZmiana(), 41);
    }));
    // Opening and closing alone changes nothing.
    EXPECT_FALSE(wykonaj(false, false, false, false, [](Tffopcje&) {}));
}

TEST_F(Fopcje, FixedColumnsRowsAndAlignmentPermissions) {
    siatka->SetIlx(1);
    siatka->SetIly(4);
    // The fixed-rows field is enabled because rows were asked for. Vertical alignment stays
    // disabled since the last flag is false.
    wykonaj(true, true, true, false, [&](Tffopcje& d) {
        EXPECT_FALSE(d.UpDown5->Enabled()); // one data column: nothing to fix
        EXPECT_FALSE(d.Label5->Enabled());
        EXPECT_TRUE(d.UpDown6->Enabled());
        EXPECT_FALSE(d.RadioGroup2->Enabled());
        d.UpDown6->Step(btNext);
        EXPECT_EQ(siatka->FixedRows(), 2);
    });
    siatka->SetIlx(3);
    siatka->SetDefaultJust(7); // shown as "Do prawej"
    EXPECT_TRUE(wykonaj(true, true, false, true, [&](Tffopcje& d) {
        EXPECT_TRUE(d.UpDown5->Enabled());
        EXPECT_FALSE(d.UpDown6->Enabled());
        EXPECT_TRUE(d.RadioGroup2->Enabled());
        // Justification 7 shows as option 2.
        EXPECT_EQ(d.RadioGroup1->ItemIndex(), 2);
        // The fixed-column limit equals the 3 data columns.
        EXPECT_EQ(d.UpDown5->Max(), 3);
        d.UpDown5->Step(btNext);
        EXPECT_EQ(siatka->FixedCols(), 2);
        // Radio choices apply as soon as they change.
        d.RadioGroup1->SetItemIndex(1);
        EXPECT_EQ(siatka->DefaultJust(), 1);
        d.RadioGroup2->SetItemIndex(2);
        EXPECT_EQ(siatka->DefaultJustVert(), 2);
    }));
}

TEST_F(Fopcje, Fonts) {
    TFont wybrana;
    wybrana.SetName("DejaVu Serif");
    wybrana.SetSize(12);
    wybrana.SetColor(clRed);
    // The picker hook hands back the chosen font and reports it accepted.
    dostawca->wybor_czcionki = [&](TFont& f) {
        f = wybrana;
        return true;
    };
    EXPECT_TRUE(wykonaj(false, false, false, false, [&](Tffopcje& d) {
        d.Button2->Click(); // table font, copied into both others ("Jak tabeli" ticked)
        EXPECT_EQ(*siatka->Font(), wybrana);
        EXPECT_EQ(*siatka->FontInfo(), wybrana);
        EXPECT_EQ(*siatka->FontKursor(), wybrana); // the cursor font takes its colour too
        wybrana.SetSize(16);
        // With "as table" unticked, the table font no longer reaches the header font, but the
        // cursor font still follows it.
        d.CheckBox2->SetChecked(false);
        d.Button2->Click();
        EXPECT_EQ(siatka->Font()->Size(), 16);
        EXPECT_EQ(siatka->FontInfo()->Size(), 12);
        EXPECT_EQ(siatka->FontKursor()->Size(), 16);
        wybrana.SetSize(9);
        // The header and cursor buttons each set only their own font.
        d.Button1->Click();
        EXPECT_EQ(siatka->FontInfo()->Size(), 9);
        wybrana.SetSize(7);
        d.Button3->Click();
        EXPECT_EQ(siatka->FontKursor()->Size(), 7);
    }));
    // A cancelled font dialog changes nothing.
    dostawca->wybor_czcionki = nullptr;
    EXPECT_FALSE(wykonaj(false, false, false, false, [&](Tffopcje& d) { d.Button2->Click(); }));
}

TEST_F(Fopcje, ControlsFitTheDialogWithoutCoveringEachOther) {
    std::vector<std::pair<const char*, QRect>> klikalne;
    auto dodaj = [&](const char* nazwa, TControl* c) {
        // Geometry is in the dialog's client coordinates; each control must lie inside the client
        // area and no two may overlap.
        klikalne.push_back({nazwa, c->widget()->geometry()});
    };
    dodaj("Edit3", dialog.Edit3), dodaj("Edit1", dialog.Edit1), dodaj("Edit2", dialog.Edit2);
    dodaj("Edit4", dialog.Edit4), dodaj("Edit5", dialog.Edit5), dodaj("Edit6", dialog.Edit6);
    dodaj("Edit7", dialog.Edit7);
    for (TUpDown* u : {dialog.UpDown1, dialog.UpDown2, dialog.UpDown3, dialog.UpDown4, dialog.UpDown5,
                       dialog.UpDown6, dialog.UpDown7})
        dodaj("UpDown", u);
    dodaj("RadioGroup1", dialog.RadioGroup1), dodaj("RadioGroup2", dialog.RadioGroup2);
    dodaj("Button1", dialog.Button1), dodaj("Button2", dialog.Button2), dodaj("Button3", dialog.Button3);
    dodaj("Button4", dialog.Button4);
    dodaj("CheckBox2", dialog.CheckBox2), dodaj("CheckBox3", dialog.CheckBox3);
    for (TShape* s :
         {dialog.Shape1, dialog.Shape2, dialog.Shape3, dialog.Shape4, dialog.Shape5, dialog.Shape6})
        dodaj("Shape", s);
    const QRect klient(0, 0, dialog.ClientWidth(), dialog.ClientHeight());
    for (std::size_t i = 0; i < klikalne.size(); ++i) {
        EXPECT_TRUE(klient.contains(klikalne[i].second)) << klikalne[i].first;
        for (std::size_t j = i + 1; j < klikalne.size(); ++j)
            EXPECT_FALSE(klikalne[i].second.intersects(klikalne[j].second))
                << klikalne[i].first << " and " << klikalne[j].first;
    }
}

TEST_F(Fopcje, FontSizesStayWithinSixToTwenty) {
    struct {
        int wybrany, na_siatce;
    } const przypadki[] = {{4, 6}, {6, 6}, {13, 13}, {20, 20}, {48, 20}};
    for (auto p : przypadki) {
        dostawca->wybor_czcionki = [&](TFont& f) {
            f.SetSize(p.wybrany);
            return true;
        };
        wykonaj(false, false, false, false, [&](Tffopcje& d) {
            d.Button2->Click();
            d.Button1->Click();
            d.Button3->Click();
        });
        EXPECT_EQ(siatka->Font()->Size(), p.na_siatce) << p.wybrany;
        EXPECT_EQ(siatka->FontInfo()->Size(), p.na_siatce) << p.wybrany;
        EXPECT_EQ(siatka->FontKursor()->Size(), p.na_siatce) << p.wybrany;
    }
}

TEST_F(Fopcje, TickingAsTableCopiesTheFontWithoutAChange) {
    TFont naglowek = *siatka->Font();
    naglowek.SetSize(20);
    siatka->SetFontInfo(naglowek);
    // Ticking copies the table font into the header font, yet the dialog still reports no change.
    EXPECT_FALSE(wykonaj(false, false, false, false, [&](Tffopcje& d) {
        d.CheckBox2->SetChecked(false);
        EXPECT_EQ(siatka->FontInfo()->Size(), 20); // unticking does nothing
        d.CheckBox2->SetChecked(true);
        EXPECT_EQ(*siatka->FontInfo(), *siatka->Font());
    }));
}

TEST_F(Fopcje, Colours) {
    struct {
        // Each pair binds a colour swatch to the grid colour it edits, through pointers to
        // members.
        TShape* Tffopcje::*ksztalt;
        TColor (TCellEdi::*kolor)() const;
    } const pary[] = {
        {&Tffopcje::Shape1, &TCellEdi::InfoKolor},    {&Tffopcje::Shape2, &TCellEdi::TurboMyszRuchKolor},
        {&Tffopcje::Shape3, &TCellEdi::OczkoKolor},   {&Tffopcje::Shape4, &TCellEdi::KursorKolor},
        {&Tffopcje::Shape5, &TCellEdi::ZaznaczKolor}, {&Tffopcje::Shape6, &TCellEdi::TurboMyszDragKolor}};
    // Incremented per pair so each swatch gets a different colour.
    TColor nowy = 0x102030;
    for (auto p : pary) {
        const TColor stary = (siatka->*p.kolor)();
        // Cancelled: nothing changes.
        dostawca->kolor_wybrany = false;
        EXPECT_FALSE(wykonaj(false, false, false, false, [&](Tffopcje& d) {
            EXPECT_EQ((d.*p.ksztalt)->Brush()->Color(), stary);
            (d.*p.ksztalt)->Click();
        }));
        EXPECT_EQ((siatka->*p.kolor)(), stary);
        dostawca->kolor_wybrany = true;
        dostawca->kolor = ++nowy;
        // An accepted choice goes to the swatch and the grid at once, and the dialog reports a
        // change.
        EXPECT_TRUE(wykonaj(false, false, false, false, [&](Tffopcje& d) {
            (d.*p.ksztalt)->Click();
            EXPECT_EQ((d.*p.ksztalt)->Brush()->Color(), nowy);
        }));
        EXPECT_EQ((siatka->*p.kolor)(), nowy);
    }
}

} // namespace
