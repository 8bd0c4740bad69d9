// The dictionary editor opened from the main menu: its list with the usage statistics,
// deleting with the items' references following, renaming, colours, the filter indicator,
// the exchange files out and in, the floating window's text, and what the fixed
// dictionaries refuse.
#include "otoczenie_dumvel.h"

#include <QTest>
#include <QTextCursor>

#include "listforms/finwentmikrookienko.h"
#include "model/opcje.h"
#include "model/slowniki.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"
#include "register/finwentpozycja.h"
#include "register/finwentstringedit.h"
#include "zrzuty.h"

namespace {

class Slownik : public OtoczenieDumvela {
  protected:
    // The dictionary editor form, reached through the global ffinwentstringedit.
    Tffinwentstringedit* s = nullptr;

    void SetUp() override {
        OtoczenieDumvela::SetUp();
        uruchom();
        s = ffinwentstringedit;
        ASSERT_NE(s, nullptr);
        // Every confirmation question is answered yes, so deletes go ahead without a real dialog.
        s->haki.pytaj = [](const std::string&) { return true; };
    }
    TStrItemy& slownik(int kod) { return *aplikacja().slowniki[kod]; }
    // Turns on the option for the user's own colours, which the colour tests need before opening
    // the editor.
    static void opcje_swoje_kolory() { aplikacja().opcje->swoje_kolory = 1; }
    static std::string pl(const char* t) { return rtl::pl(t); }
    // Opens the editor through its menu command and runs `kroki` while it is open.
    void otworz(const char* polecenie, std::function<void()> kroki) {
        bool byl = false;
        // The hook runs the steps only when the shown form is the editor, then the editor must be
        // hidden again once the menu command returns. The hook is set before the click and cleared
        // after it.
        d->w_oknie = [&](TForm* f) {
            if (f != s) return;
            byl = true;
            kroki();
        };
        ffinwentmain->pozycja_menu(polecenie)->Click();
        d->w_oknie = nullptr;
        EXPECT_TRUE(byl) << polecenie;
        EXPECT_FALSE(s->Visible());
    }
    // The entry texts in display order, mapped through wiersz, converted to UTF-8 for comparison.
    std::vector<std::string> teksty_wierszy() const {
        std::vector<std::string> w;
        for (int j = 0; j < s->ile_wierszy(); ++j)
            w.push_back(rtl::toUtf8(s->slownik->wpisy[size_t(s->wiersz(j))].brzmienie));
        return w;
    }
    // Reads a cell through the same paint callback the grid uses, taking the first text part.
    QString komorka(int x, int y) const {
        TTekstOczka t;
        s->CellEdi1Oczko(s->CellEdi1, x, y, t);
        return t.daj_tekst(0);
    }
    // Feeds each character through the grid's KeyPress, as typing would.
    void pisz(const std::string& tekst) {
        for (char c : tekst) {
            char k = c;
            s->CellEdi1->KeyPress(k);
        }
    }
};

TEST_F(Slownik, ListsTheEntriesWithTheirUsage) {
    slownik(slo_jedn_miary).dodaj("kg", kolor_niewybrany);
    for (int i = 0; i < 3; ++i) {
        dodaj_pozycje("p");
        // Items 0 and 1 point at "kg" (index 1); item 2 points at the built-in "szt." (index 0).
        pozycje()[i].jednostka_miary = i < 2 ? 1 : 0;
        pozycje()[i].cena = 10;
        pozycje()[i].wartosc = 25;
    }
    // Item 2 is liquidated, yet it still counts as one use of "szt.".
    pozycje()[2].data_likwidacji = rtl::encodeDate(2024, 1, 1); // liquidated items count too
    otworz("JednostkiMiary1", [&] {
        EXPECT_EQ(s->Caption(), " Jednostki miary");
        EXPECT_EQ(s->nazwa_pliku, "jedn_miary");
        EXPECT_EQ(s->rodzaj_listy, tab_slownik + slo_jedn_miary);
        EXPECT_FALSE(s->SpeedButton1->Visible());
        EXPECT_FALSE(s->SpeedButton6->Visible());
        EXPECT_EQ(s->ile_kolumn(), 4);
        EXPECT_EQ(s->Panel1->Caption(), "2 ");
        EXPECT_EQ(teksty_wierszy(), (std::vector<std::string>{"kg", "szt."}));
        EXPECT_EQ(komorka(0, 0), "kg");
        // "kg" is used twice: the price column sums 2 × 10 = 20,00 and the value column 2 × 25 =
        // 50,00.
        EXPECT_EQ(komorka(1, 0), "2");
        EXPECT_EQ(komorka(2, 0), "20,00");
        EXPECT_EQ(komorka(3, 0), "50,00");
        EXPECT_EQ(komorka(1, 1), "1");
        EXPECT_EQ(komorka(0, 2), ".....");
        EXPECT_EQ(s->CellEdi1->GetSzerIo(0), 200);
        zapisz_zrzut_jako(s, "slownik_jednostki");
    });
}

TEST_F(Slownik, DeletingAnEntryRenumbersEveryItem) {
    TStrItemy& j = slownik(slo_jedn_miary);
    for (const char* t : {"b", "c", "d", "e"})
        j.dodaj(t, kolor_niewybrany); // "szt.", "b", "c", "d", "e"
    // The items point at "c" (2), "e" (4), "b" (1) and nothing. After "c" is deleted, the
    // reference to it becomes brak_indeksu, 4 shifts down to 3, and 1 stays.
    const unsigned short przed[] = {2, 4, 1, brak_indeksu};
    const unsigned short po[] = {brak_indeksu, 3, 1, brak_indeksu};
    for (unsigned short u : przed) {
        dodaj_pozycje("p");
        pozycje()[pozycje().rozmiar() - 1].jednostka_miary = u;
    }
    ogolne().zmodyfikowano = false;
    otworz("JednostkiMiary1", [&] {
        s->CellEdi1->UstawKursor(0, 1); // rows sorted by text: b, c, d, e, szt.
        ASSERT_EQ(s->slownik->wpisy[size_t(s->wiersz(1))].brzmienie, "c");
        s->SpeedButton2->Click();
        EXPECT_EQ(teksty_wierszy(), (std::vector<std::string>{"b", "d", "e", "szt."}));
    });
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pozycje()[i].jednostka_miary, po[i]) << i;
    EXPECT_TRUE(ogolne().zmodyfikowano);

    // The kinds: every copy of the id goes from an item's list.
    slownik(slo_rodzaje).dodaj("a", kolor_niewybrany);
    slownik(slo_rodzaje).dodaj("b", kolor_niewybrany);
    slownik(slo_rodzaje).dodaj("c", kolor_niewybrany);
    // Rows are sorted "a", "b", "c", so deleting row 0 removes index 0. Both copies of 0 go, 2
    // becomes 1 and 1 becomes 0, leaving {1, 0}.
    pozycje()[0].rodzaje.elementy = {0, 2, 0, 1};
    otworz("Rodzaje1", [&] {
        s->CellEdi1->UstawKursor(0, 0);
        s->SpeedButton2->Click();
    });
    EXPECT_EQ(pozycje()[0].rodzaje.elementy, (std::vector<unsigned short>{1, 0}));
}

TEST_F(Slownik, FixedDictionariesRefuseDeletingRenamingAndImportButExportAndColour) {
    opcje_swoje_kolory();
    const std::string plik = prog + "typy.slo";
    dodaj_pozycje("p");
    pozycje()[0].srodek_trwaly = true;
    pozycje()[0].rodzaj_amortyzacji = 2;
    ogolne().zmodyfikowano = false;
    // The colour the colour dialog hands back when the swatch is clicked.
    d->kolor = 0x00FF00;
    otworz("AmortTypy1", [&] {
        EXPECT_EQ(s->Caption(), " Typy amortyzacji");
        s->CellEdi1->UstawKursor(0, 0);
        // Deleting from this fixed list is refused, so the three rows stay.
        s->SpeedButton2->Click();
        EXPECT_EQ(s->ile_wierszy(), 3);
        pisz("x");
        EXPECT_FALSE(s->moze_edytowac());
        std::string t = "Nowa";
        EXPECT_FALSE(s->zapisz_tekst(t));
        // Import is refused, so the queued file name is left unused.
        d->pliki.push_back(q(prog + "nic.slo"));
        s->SpeedButton9->Click();
        EXPECT_TRUE(d->pliki.size() == 1) << "no import dialog for a fixed list";
        d->pliki.clear();
        d->pliki.push_back(q(plik));
        // Export and colouring still work on the fixed list: the export takes the queued name, and
        // the swatch click colours the entry under the cursor.
        s->SpeedButton8->Click();
        s->Shape2MouseDown(s->Shape2, mbLeft, 0, 1, 1);
    });
    EXPECT_EQ(slownik(slo_typy_amort).rozmiar(), 3);
    EXPECT_EQ(pl("Degresywna"), slownik(slo_typy_amort).wpisy[1].brzmienie);
    // The export writes each entry followed by a CR, with no LF.
    EXPECT_EQ(czytaj(plik), "Liniowa\rDegresywna\rJednorazowa\r");
    EXPECT_EQ(pozycje()[0].rodzaj_amortyzacji, 2);
    // The entry under the cursor ("Degresywna" sorts first) took the colour, and it must be saved.
    EXPECT_EQ(slownik(slo_typy_amort).wpisy[1].kolor, 0x00FF00u);
    EXPECT_TRUE(ogolne().zmodyfikowano);
}

TEST_F(Slownik, TypingRenamesUpToOneHundredCharacters) {
    ogolne().zmodyfikowano = false;
    otworz("JednostkiMiary1", [&] {
        s->CellEdi1->UstawKursor(0, 0);
        // Four backspaces erase the four characters of "szt." in the only row.
        char bs = 8;
        for (int i = 0; i < 4; ++i) {
            char k = bs;
            s->CellEdi1->KeyPress(k);
        }
        pisz("kg");
        EXPECT_EQ(komorka(0, 0), "kg");
        pisz(std::string(120, 'x'));
        s->CellEdi1->UstawKursor(1, 0);
        pisz("7"); // the usage column takes no text
    });
    // The name is capped at 100 characters: "kg" plus 98 of the 120 typed 'x'.
    EXPECT_EQ(slownik(slo_jedn_miary).wpisy[0].brzmienie, "kg" + std::string(98, 'x'));
    EXPECT_TRUE(ogolne().zmodyfikowano);
}

TEST_F(Slownik, FilterTextsShowTheIndicatorAndTheCount) {
    for (const char* t : {"kg", "m", "mb"})
        slownik(slo_jedn_miary).dodaj(t, kolor_niewybrany);
    // Filter text "m" keeps "m" and "mb". The count panel shows 2, and the red indicator marks the
    // active filter.
    s->filtry[0] = "m";
    otworz("JednostkiMiary1", [&] {
        EXPECT_EQ(teksty_wierszy(), (std::vector<std::string>{"m", "mb"}));
        EXPECT_EQ(s->Panel1->Caption(), "2 ");
        EXPECT_EQ(s->Shape1->Brush()->Color(), clRed);
    });
    // The filter texts stay for the next dictionary.
    otworz("Dziay1", [&] {
        EXPECT_EQ(s->Caption(), QString::fromUtf8(" Działy"));
        EXPECT_EQ(s->nazwa_pliku, pl("Działy"));
        EXPECT_EQ(s->ile_wierszy(), 0);
        EXPECT_EQ(s->Shape1->Brush()->Color(), clRed);
        s->filtry[0].clear();
        // Once the filter text is cleared and the list refreshed, the indicator takes the panel's
        // colour again.
        s->odswiez_liste(true, true, true);
        EXPECT_EQ(s->Shape1->Brush()->Color(), s->Panel1->Color());
        EXPECT_EQ(s->Panel1->Caption(), "0 ");
        // The default exchange file is named after the dictionary's file key.
        s->SpeedButton8->Click();
        // The name is the dictionary's file key plus ".slo".
        EXPECT_EQ(ffinwentlosa->SaveDialog2->FileName, QString::fromUtf8("Działy.slo"));
    });
}

TEST_F(Slownik, ExportWritesTheExactBytesAndImportReadsCrAndCrLf) {
    TStrItemy& r = slownik(slo_rodzaje);
    r.dodaj(pl("Książka"), kolor_niewybrany);
    r.dodaj("CD", kolor_niewybrany);
    const std::string wy = prog + "rodzaje.slo";
    const std::string we = prog + "nowe.slo";
    // The import file mixes CR LF and bare CR line ends, and its last line has no end at all.
    ASSERT_TRUE(rtl::writeFileAtomic(we, "DVD\r\nCD\r\n" + pl("Płyta") + "\rTaśma"));
    dodaj_pozycje("p");
    pozycje()[0].rodzaje.elementy = {0};
    ogolne().zmodyfikowano = false;
    otworz("Rodzaje1", [&] {
        d->pliki.push_back(q(wy));
        s->SpeedButton8->Click();
        // Exporting writes a file but does not change the register.
        EXPECT_FALSE(ogolne().zmodyfikowano);
        d->pliki.push_back(q(we));
        s->SpeedButton9->Click();
        EXPECT_TRUE(ogolne().zmodyfikowano);
        EXPECT_EQ(s->ile_wierszy(), r.rozmiar());
        EXPECT_EQ(ffinwentlosa->OpenDialog2->FileName.toStdString().substr(
                      ffinwentlosa->OpenDialog2->FileName.toStdString().size() - 8),
                  "nowe.slo");
    });
    EXPECT_EQ(czytaj(wy), pl("Książka") + "\rCD\r");
    ASSERT_GE(r.rozmiar(), 4);
    EXPECT_EQ(r.wpisy[2].brzmienie, "DVD");
    EXPECT_EQ(r.wpisy[3].brzmienie, pl("Płyta"));
    EXPECT_EQ(r.znajdz("CD"), 1) << "a known text is found, not added again";
    EXPECT_TRUE(d->pytania.empty());

    // Lines longer than an entry keeps are cut to it, and the import says how many.
    ASSERT_TRUE(
        rtl::writeFileAtomic(we, std::string(100000, 'd') + "\n" + std::string(256, 'e') + "\nkrotka"));
    otworz("Rodzaje1", [&] {
        d->pliki.push_back(q(we));
        s->SpeedButton9->Click();
    });
    // The 100000-byte line is cut to the 255 characters an entry keeps; the 256-byte line and
    // "krotka" follow it.
    EXPECT_EQ(r.wpisy[r.wpisy.size() - 3].brzmienie, std::string(255, 'd'));
    ASSERT_EQ(d->pytania.size(), 1u);
    // The message counts the two lines that were cut.
    EXPECT_TRUE(d->pytania[0].tekst.contains(QString::fromUtf8("(255 znaków): 2.")))
        << d->pytania[0].tekst.toStdString();
}

TEST_F(Slownik, ColoursOfTheSelectedEntriesAreSaved) {
    opcje_swoje_kolory();
    for (const char* t : {"a", "b"})
        slownik(slo_placowki).dodaj(t, kolor_niewybrany);
    ogolne().zmodyfikowano = false;
    d->kolor = 0x123456;
    otworz("Placowki1", [&] {
        EXPECT_TRUE(s->Shape2->Visible());
        s->CellEdi1->UstawKursor(0, 0);
        // Selects both entries in the text column, so the swatch click colours both of them.
        s->CellEdi1->SetSelection(TGridRect{1, 1, 1, 2});
        s->Shape2MouseDown(s->Shape2, mbLeft, 0, 1, 1);
        TTekstOczka t;
        s->CellEdi1Oczko(s->CellEdi1, 0, 1, t);
        // The cell's paint callback already shows the new colour while the editor is open.
        EXPECT_EQ(t.podoczka.front().kolor, 0x123456u);
    });
    for (const TStrItem& w : slownik(slo_placowki).wpisy)
        EXPECT_EQ(w.kolor, 0x123456u);
    EXPECT_TRUE(ogolne().zmodyfikowano);
}

TEST_F(Slownik, FloatingWindowStoresOneLineAndMarksTheChange) {
    slownik(slo_lokalizacje).dodaj("Pokój", kolor_niewybrany);
    ogolne().zmodyfikowano = false;
    otworz("Lokalizacje1", [&] {
        Tffinwentmikrookienko* m = ffinwentmikrookienko;
        s->CellEdi1->UstawKursor(0, 0);
        WORD f2 = VK_F2;
        // F2 opens the floating window for this editor and is consumed, so the key comes back as
        // 0.
        s->FormKeyDown(s, f2, 0);
        EXPECT_EQ(f2, 0);
        EXPECT_TRUE(m->Visible());
        EXPECT_EQ(m->okno_listy, s);
        EXPECT_FALSE(m->Memo1->isReadOnly());
        // A line break is one blank, whichever bytes end the line.
        std::string t = "Sala\r\n12";
        // The CR LF pair becomes a single blank. The call returns true because t was rewritten.
        EXPECT_TRUE(s->zapisz_tekst(t));
        EXPECT_EQ(t, "Sala 12");
        EXPECT_TRUE(ogolne().zmodyfikowano);
        // An unchanged text is no change.
        ogolne().zmodyfikowano = false;
        EXPECT_FALSE(s->zapisz_tekst(t));
        t = "Sala\n12";
        // A bare LF also becomes a blank. The result equals the stored text, so nothing is marked
        // as changed.
        EXPECT_TRUE(s->zapisz_tekst(t));
        EXPECT_EQ(t, "Sala 12");
        EXPECT_FALSE(ogolne().zmodyfikowano);
        // A text longer than typing takes is cut to that length, and the window says so.
        t = std::string(150, 'x');
        EXPECT_TRUE(s->zapisz_tekst(t));
        EXPECT_EQ(t, std::string(100, 'x'));
        EXPECT_EQ(slownik(slo_lokalizacje).wpisy[0].brzmienie, t);
        ASSERT_EQ(d->pytania.size(), 1u);
        EXPECT_TRUE(d->pytania[0].tekst.contains(QString::fromUtf8("najwyżej 100 znaków")));
        EXPECT_TRUE(ogolne().zmodyfikowano);
        t = "Sala 12";
        s->zapisz_tekst(t);
        // Other columns are shown read-only.
        s->CellEdi1->UstawKursor(1, 0);
        EXPECT_TRUE(m->Memo1->isReadOnly());
        // Each F2 toggles the window: the first press hides it, the second shows it again.
        s->FormKeyDown(s, f2 = VK_F2, 0);
        EXPECT_FALSE(m->Visible());
        s->FormKeyDown(s, f2 = VK_F2, 0);
        EXPECT_TRUE(m->Visible());
    });
    EXPECT_EQ(slownik(slo_lokalizacje).wpisy[0].brzmienie, "Sala 12");
    EXPECT_FALSE(ffinwentmikrookienko->Visible()) << "closing the editor hides the floating window";
}

TEST_F(Slownik, EscClosesAndTheBaseKeysAreNotHandled) {
    dodaj_pozycje("p");
    otworz("JednostkiMiary1", [&] {
        WORD ins = VK_INSERT;
        // Insert and Ctrl+F are left unchanged because the editor does not handle them.
        s->FormKeyDown(s, ins, 0);
        EXPECT_EQ(ins, VK_INSERT);
        WORD f = 'F';
        s->FormKeyDown(s, f, ssCtrl);
        EXPECT_EQ(f, 'F');
        char esc = 27;
        // Esc (27) closes the editor by setting the modal result to cancel.
        s->FormKeyPress(s, esc);
        EXPECT_EQ(s->ModalResult(), mrCancel);
    });
}

} // namespace

namespace {

TEST_F(Slownik, RightClickInAnItemsDictionaryCellOpensItsEditor) {
    dodaj_pozycje("p");
    ffinwentmain->Bazadanych->Click();
    Tffinwentpozycja* g = ffinwentpozycja;
    g->CheckBox1->SetChecked(false);
    g->CheckBox1->Click();
    const TOpcje& o = *aplikacja().opcje;
    int x = -1;
    // Finds the visible grid column that shows attribute 4, the column whose action opens the
    // unit-of-measure editor.
    for (int i = 0; i < o.liczba_widocznych(tab_baza); ++i)
        if (o.widoczny(tab_baza, i) == 4) x = i;
    ASSERT_GE(x, 0);
    g->CellEdi1->UstawKursor(x, 0);
    bool otwarty = false;
    // Records whether the editor appeared with the unit-of-measure caption.
    d->w_oknie = [&](TForm* f) { otwarty = otwarty || (f == s && s->Caption() == " Jednostki miary"); };
    WORD k = 0;
    g->CellEdi1AkcjaEdit(g->CellEdi1, x, 0, k, 2);
    d->w_oknie = nullptr;
    EXPECT_TRUE(otwarty);
}

} // namespace

namespace {

TEST_F(Slownik, TheFloatingWindowTakesKeysWhileTheEditorIsOpen) {
    slownik(slo_lokalizacje).dodaj("Sala", kolor_niewybrany);
    otworz("Lokalizacje1", [&] {
        Tffinwentmikrookienko* m = ffinwentmikrookienko;
        s->CellEdi1->UstawKursor(0, 0);
        WORD f2 = VK_F2;
        s->FormKeyDown(s, f2, 0);
        ASSERT_TRUE(m->Visible());
        m->activateWindow();
        m->Memo1->setFocus();
        m->Memo1->moveCursor(QTextCursor::End);
        // The key goes to the window's handle and reaches the focused text box, which appends "x"
        // to "Sala".
        QTest::keyClick(m->windowHandle(), Qt::Key_X);
        EXPECT_EQ(m->Memo1->Text(), "Salax");
    });
}

} // namespace

namespace {

// The data check's repairs change the register: they are saved like any other edit.
TEST_F(Slownik, TheDataChecksRepairsMarkTheRegisterChanged) {
    dodaj_pozycje("p");
    ogolne().zmodyfikowano = false;
    ffinwentmain->Kontroladanych1->Click();
    // A register with nothing to repair stays unmarked.
    EXPECT_FALSE(ogolne().zmodyfikowano) << "nothing to repair";
    // Index 77 points past the dictionary's entries, so the data check resets it to brak_indeksu
    // and marks the register as changed.
    pozycje()[0].jednostka_miary = 77; // no such entry
    ffinwentmain->Kontroladanych1->Click();
    EXPECT_EQ(pozycje()[0].jednostka_miary, brak_indeksu);
    EXPECT_TRUE(ogolne().zmodyfikowano);
}

} // namespace
