// The item grid in the floating cell window: which attributes it edits, the keys each
// column takes, how a typed text is converted and written into the selected items (only
// when it was changed, and marking the register as changed), and the photo it shows.
#include "otoczenie_dumvel.h"

#include <QImage>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <set>

#include "listforms/finwentmikrookienko.h"
#include "model/opcje.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentiloscdialog.h"
#include "register/finwentpozycja.h"
#include "zrzuty.h"

namespace {

class Okienko : public OtoczenieDumvela {
  protected:
    // The grid window under test, taken in SetUp from the global ffinwentpozycja once the
    // application runs.
    Tffinwentpozycja* s = nullptr;

    // Three fixed assets "a", "b" (degressive) and "c", every attribute shown in its own
    // column (attribute i in column i), the grid unlocked.
    void SetUp() override {
        OtoczenieDumvela::SetUp();
        uruchom();
        for (const char* n : {"a", "b", "c"}) {
            dodaj_pozycje(n);
            // A newly added item is always the last one, so index rozmiar() - 1 reaches the item
            // that dodaj_pozycje just created.
            pozycje()[pozycje().rozmiar() - 1].srodek_trwaly = true;
        }
        // Item "b" is the only degressive one, which the rate-increase cases rely on: 3 is kept
        // for it, while the other rows get 1.
        pozycje()[1].rodzaj_amortyzacji = am_degresywna;
        TOpcje& o = *aplikacja().opcje;
        // Positions are 1-based here, so attribute i gets position i + 1. ustaw_kolejnosc must run
        // after all of them are set, so that the column order is rebuilt from them.
        for (int i = 0; i < liczba_atrybutow; ++i)
            o.kolumny[tab_baza][size_t(i)].pozycja = std::uint8_t(i + 1);
        o.ustaw_kolejnosc();
        s = ffinwentpozycja;
        // Opens the grid through the main window's button before the lock box is touched.
        ffinwentmain->Bazadanych->Click();
        // The checked box locks the grid. Setting the state and then calling Click runs the box's
        // handler with that state, and the assertion confirms the grid ended up unlocked.
        s->CheckBox1->SetChecked(false);
        s->CheckBox1->Click();
        ASSERT_FALSE(s->CheckBox1->Checked());
        // Cleared so that each test sees only the changes it makes itself.
        ogolne().zmodyfikowano = false;
    }
    // Selects the rows of all three items in the column of attribute `a`; the cursor stands
    // in the last row.
    void zaznacz(int a, int wierszy = 3) { s->CellEdi1->SetSelection(TGridRect{a + 1, 1, a + 1, wierszy}); }
    // Maps a displayed row to its index in the item list, so the checks follow the grid's order
    // rather than the order the items were added.
    TPoz& poz(int j) { return pozycje()[s->wiersz(j)]; }
    static std::string pl(const char* t) { return rtl::pl(t); }
};

TEST_F(Okienko, EditsOnlyItsAttributesAndNothingWhileLocked) {
    // Every attribute outside this set must report that it is not editable while the cursor stands
    // in row 0.
    const std::set<int> edytowalne = {0,  3,  9,  11, 12, 13, 14, 16, 17, 18, 20,
                                      21, 23, 25, 26, 27, 29, 32, 33, 34, 41};
    for (int a = 0; a < liczba_atrybutow; ++a) {
        s->CellEdi1->UstawKursor(a, 0);
        EXPECT_EQ(s->moze_edytowac(), edytowalne.count(a) == 1) << a;
    }
    s->CellEdi1->UstawKursor(0, 0);
    // Once the grid is locked, even the name column (attribute 0) refuses editing, zapisz_tekst
    // returns false and the name stays "a".
    s->CheckBox1->SetChecked(true);
    s->CheckBox1->Click();
    EXPECT_FALSE(s->moze_edytowac());
    std::string t = "x";
    EXPECT_FALSE(s->zapisz_tekst(t));
    EXPECT_EQ(poz(0).nazwa, "a");
}

TEST_F(Okienko, KeysEachColumnTakes) {
    // Each case gives an attribute, the numbers-as-numbers option, a key, and whether
    // filtruj_klawisz lets the key through; a rejected key is cleared to 0.
    struct {
        int atrybut;
        bool numery;
        char klawisz;
        bool przechodzi;
    } przypadki[] = {
        {9, true, '7', true},   {9, true, 'a', false},  {9, false, 'a', true}, {17, true, '/', false},
        {13, true, '-', true},  {16, true, '.', false}, {27, true, '5', true}, {23, true, ',', true},
        {25, true, '.', false}, {33, true, 'x', false}, {34, true, '1', true}, {3, true, 'x', true},
        {21, true, 'x', true},  {0, true, 'x', true},   {9, true, '\b', true},
    };
    for (const auto& p : przypadki) {
        // The option decides whether the inventory-number column (9) takes digits only. With it
        // on, 'a' is rejected; with it off, 'a' passes.
        aplikacja().opcje->numery_jako_liczby = p.numery;
        s->CellEdi1->UstawKursor(p.atrybut, 0);
        char k = p.klawisz;
        s->filtruj_klawisz(k);
        // Backspace ('\b') passes even in the digit-only column, so a typed number can still be
        // erased.
        EXPECT_EQ(k != 0, p.przechodzi) << p.atrybut << " " << p.klawisz;
    }
}

TEST_F(Okienko, ConvertsTheTextOnceAndWritesEverySelectedRow) {
    aplikacja().opcje->numery_jako_liczby = 1;
    aplikacja().opcje->wartosc_iloczyn = 1; // the value is quantity times price
    // Encoded once so the date case can compare the stored double exactly.
    const double data = rtl::encodeDate(2024, 2, 3);
    struct {
        int atrybut;
        std::string tekst;
        std::function<void(int j, const TPoz& p)> sprawdz;
    } przypadki[] = {
        {0, pl("Łóżko"), [](int, const TPoz& p) { EXPECT_EQ(p.nazwa, pl("Łóżko")); }},
        {20, "opis\r\ndwa", [](int, const TPoz& p) { EXPECT_EQ(p.opis, "opis\r\ndwa"); }},
        {9, " 42abc", [](int, const TPoz& p) { EXPECT_EQ(p.numer_inwentarzowy, "42"); }},
        {9, "", [](int, const TPoz& p) { EXPECT_EQ(p.numer_inwentarzowy, "0"); }},
        {13, "2024-02-03", [=](int, const TPoz& p) { EXPECT_EQ(p.data_nabycia, data); }},
        {27, "", [](int, const TPoz& p) { EXPECT_EQ(p.dowolna_data, 0); }},
        {21, "1 234,50",
         [](int, const TPoz& p) {
             EXPECT_EQ(p.cena, 1234.5);
             EXPECT_EQ(p.wartosc, 1234.5);
         }},
        {23, "-5", [](int, const TPoz& p) { EXPECT_EQ(p.wartosc, 0); }},
        {25, "12,345", [](int, const TPoz& p) { EXPECT_EQ(p.dowolna_liczba, 12.35); }},
        {32, "1 234,50", [](int, const TPoz& p) { EXPECT_EQ(p.wartosc_koncowa, 1234.5); }},
        {33, "12,5", [](int, const TPoz& p) { EXPECT_EQ(p.stawka_roczna, 12.5); }},
        {34, "0,5", [](int, const TPoz& p) { EXPECT_EQ(p.podwyzszenie_stawki, 1); }},
        {34, "3",
         [](int, const TPoz& p) {
             EXPECT_EQ(p.podwyzszenie_stawki, p.rodzaj_amortyzacji == am_degresywna ? 3 : 1) << p.nazwa;
         }},
        {3, "5",
         [](int, const TPoz& p) {
             EXPECT_EQ(p.ilosc, 5);
             EXPECT_EQ(p.wartosc, 5 * p.cena);
         }},
        {29, "KST 4", [](int, const TPoz& p) { EXPECT_EQ(p.klasyfikacja, "KST 4"); }},
    };
    // Each case selects all three rows of its column and writes the text once. The checks then
    // expect every row to hold the converted value, for example " 42abc" stored as "42", "" stored
    // as "0", and "12,345" rounded to 12.35.
    for (auto& p : przypadki) {
        zaznacz(p.atrybut);
        ogolne().zmodyfikowano = false;
        std::string t = p.tekst;
        // false means the text was taken as typed and t needs no redisplay; the rejecting and
        // cutting tests get true instead.
        EXPECT_FALSE(s->zapisz_tekst(t)) << p.atrybut << " " << p.tekst;
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(std::to_string(p.atrybut) + " " + p.tekst + " row " + std::to_string(j));
            p.sprawdz(j, poz(j));
        }
        // A write that converts and stores a value must mark the register as changed.
        EXPECT_TRUE(ogolne().zmodyfikowano) << p.atrybut;
    }

    // The classification goes only into fixed assets.
    poz(0).srodek_trwaly = false;
    // With item 0 no longer a fixed asset, "KST 9" reaches rows 1 and 2 only, and row 0 keeps the
    // "KST 4" from the loop's last case.
    zaznacz(29);
    std::string t = "KST 9";
    s->zapisz_tekst(t);
    EXPECT_EQ(poz(0).klasyfikacja, "KST 4");
    EXPECT_EQ(poz(1).klasyfikacja, "KST 9");
}

// Each of these texts either fails to parse (the dates "abc" and "2024-13-45", a quantity "abc")
// or is outside the allowed range (a negative quantity or final value, a rate of 150 or -3, a rate
// increase of 11).
TEST_F(Okienko, TextsThatDoNotConvertOrLieOutOfBoundsWriteNothing) {
    struct {
        int atrybut;
        std::string tekst;
    } przypadki[] = {
        {13, "abc"}, {16, "2024-13-45"}, {3, "-2"},  {3, "abc"},
        {32, "-1"},  {33, "150"},        {33, "-3"}, {34, "11"},
    };
    for (const auto& p : przypadki) {
        zaznacz(p.atrybut);
        // A full copy of the items taken before the write, so every row's attribute text can be
        // compared afterwards.
        const std::vector<TPoz> przed = pozycje().elementy;
        ogolne().zmodyfikowano = false;
        std::string t = p.tekst;
        // true here means t was replaced, and the next check expects the cell's current text
        // instead of the rejected input.
        EXPECT_TRUE(s->zapisz_tekst(t)) << p.atrybut << " " << p.tekst;
        EXPECT_EQ(t, s->tekst_biezacy()) << "the cell's text is shown again";
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pozycje()[i].tekst(p.atrybut), przed[size_t(i)].tekst(p.atrybut)) << p.atrybut;
        // A rejected text must leave the register unmarked as well as unchanged.
        EXPECT_FALSE(ogolne().zmodyfikowano);
    }
}

TEST_F(Okienko, ALiquidationNumberDatesOnlyItemsWithoutADate) {
    aplikacja().opcje->numery_jako_liczby = 1;
    const double dawna = rtl::encodeDate(2020, 1, 1);
    poz(0).data_likwidacji = dawna;
    zaznacz(17);
    // With numbers treated as numbers, "0" counts as no number, so no liquidation date is set.
    std::string t = "0";
    s->zapisz_tekst(t);
    EXPECT_EQ(poz(1).data_likwidacji, 0) << "no number, no liquidation";
    // "15" dates only the rows without a date: row 0 keeps its 2020 date, row 1 gets today, and
    // every row gets the number.
    t = "15";
    s->zapisz_tekst(t);
    EXPECT_EQ(poz(0).data_likwidacji, dawna);
    EXPECT_EQ(poz(1).data_likwidacji, rtl::today());
    EXPECT_EQ(poz(2).numer_likwidacji, "15");
}

TEST_F(Okienko, AQuantityDecreaseAsksTheQuantityDialog) {
    // With this option on, lowering a quantity opens the quantity dialog once per selected row.
    aplikacja().opcje->zmniejszenie_jak_kasowanie = 1;
    for (int i = 0; i < 3; ++i)
        pozycje()[i].ilosc = 4;
    int pytania = 0;
    // The hook only counts the dialog's appearances. Because it does nothing else, each dialog
    // closes unaccepted and the quantity of 4 stays.
    d->w_oknie = [&](TForm* f) {
        if (f == ffinwentiloscdialog) ++pytania; // closed: cancelled
    };
    zaznacz(3);
    std::string t = "2";
    s->zapisz_tekst(t);
    // Cleared so the hook does not catch forms shown later in the test environment.
    d->w_oknie = nullptr;
    EXPECT_EQ(pytania, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pozycje()[i].ilosc, 4);
    EXPECT_FALSE(ogolne().zmodyfikowano) << "every dialog was cancelled";
}

TEST_F(Okienko, TheWindowStoresOnlyAnEditAndMarksTheRegisterChanged) {
    Tffinwentmikrookienko* m = ffinwentmikrookienko;
    zaznacz(0);
    // The cursor stands in the last selected row, whose name is "c", so the window loads "c".
    s->Mikrookienkoedycyjne1Click(s);
    ASSERT_TRUE(m->Visible());
    EXPECT_EQ(m->Memo1->Text(), "c");
    // Leaving the window without typing writes nothing into the other rows.
    m->FormDeactivate(m);
    EXPECT_EQ(poz(0).nazwa, "a");
    EXPECT_FALSE(ogolne().zmodyfikowano);

    m->Memo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(m->Memo1, "d");
    // The edited "cd" goes into all three selected rows, not only the row the window was loaded
    // from.
    m->FormDeactivate(m);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(poz(j).nazwa, "cd");
    EXPECT_TRUE(ogolne().zmodyfikowano);
    zapisz_zrzut_jako(m, "mikrookienko_nazwa");
}

// Typing and erasing leaves the text the window loaded: leaving the window then writes
// nothing into the other selected rows and marks no change.
TEST_F(Okienko, TypingAndErasingStoresNothing) {
    Tffinwentmikrookienko* m = ffinwentmikrookienko;
    zaznacz(0);
    s->Mikrookienkoedycyjne1Click(s);
    ASSERT_EQ(m->Memo1->Text(), "c");
    m->Memo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(m->Memo1, "x");
    // The backspace restores the loaded "c". The write is decided by comparing with the loaded
    // text, not by whether keys were pressed.
    QTest::keyClick(m->Memo1, Qt::Key_Backspace);
    ASSERT_EQ(m->Memo1->Text(), "c");
    m->FormDeactivate(m);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(poz(j).nazwa, std::string(1, char('a' + j)));
    EXPECT_FALSE(ogolne().zmodyfikowano);
}

// An edited description keeps the in-cell editor's CR LF line ends, the lines typed in the
// window included.
TEST_F(Okienko, AnEditKeepsCrLfLineEnds) {
    Tffinwentmikrookienko* m = ffinwentmikrookienko;
    poz(2).opis = "jeden\r\ndwa";
    // Cursor on the description (attribute 20) in row 2, the item whose description was just set.
    s->CellEdi1->UstawKursor(20, 2);
    s->Mikrookienkoedycyjne1Click(s);
    ASSERT_TRUE(m->Visible());
    m->Memo1->moveCursor(QTextCursor::End);
    // Return in the window is stored as CR LF, matching the line end already in the text.
    QTest::keyClick(m->Memo1, Qt::Key_Return);
    QTest::keyClicks(m->Memo1, "trzy");
    m->FormDeactivate(m);
    EXPECT_EQ(poz(2).opis, "jeden\r\ndwa\r\ntrzy");
}

// A text longer than the column keeps is cut to it in every selected row, the window shows
// what was kept and says so; "Opis" keeps 1000 bytes, a CR LF pair not split.
TEST_F(Okienko, ALongTextIsCutToWhatTheColumnKeepsAndTheWindowSaysSo) {
    zaznacz(0);
    // The name column keeps 100 characters, so the 100000-byte text is cut. t receives the cut
    // text and the call returns true.
    std::string t(100000, 'n');
    EXPECT_TRUE(s->zapisz_tekst(t));
    EXPECT_EQ(t, std::string(100, 'n'));
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(poz(j).nazwa, t);
    // Exactly one message reports the cut, however many rows were written.
    ASSERT_EQ(d->pytania.size(), 1u);
    EXPECT_TRUE(d->pytania[0].tekst.contains(QString::fromUtf8("najwyżej 100 znaków")));

    zaznacz(20);
    // This is 999 'o' + CR LF + "koniec", 1008 bytes. A cut at 1000 would leave a lone CR, so the
    // CR is dropped too and 999 'o' remain.
    t = std::string(999, 'o') + "\r\nkoniec";
    EXPECT_TRUE(s->zapisz_tekst(t));
    EXPECT_EQ(poz(1).opis, std::string(999, 'o'));
    // A text that fits is stored as it stands, without a word.
    d->pytania.clear();
    // Exactly 1000 bytes fit, so the text is stored unchanged, the call returns false and no
    // message appears.
    t = std::string(1000, 'o');
    EXPECT_FALSE(s->zapisz_tekst(t));
    EXPECT_EQ(poz(0).opis, t);
    EXPECT_TRUE(d->pytania.empty());
}

TEST_F(Okienko, ShowsThePhotoWhenItLoads) {
    // Photo file names are looked up in the foto directory under prog.
    std::filesystem::create_directory(prog + "foto");
    QImage obraz(40, 30, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    ASSERT_TRUE(obraz.save(q(prog + "foto/krzeslo.png")));
    poz(0).fotografia = "krzeslo.png";
    poz(1).fotografia = "brak.png";
    Tffinwentmikrookienko* m = ffinwentmikrookienko;
    // Attribute 5 holds the photo name. For a file that loads, the text box is hidden and the
    // image shows at the file's own width of 40.
    s->CellEdi1->UstawKursor(5, 0);
    s->Mikrookienkoedycyjne1Click(s);
    EXPECT_EQ(m->Memo1->Text(), "krzeslo.png");
    EXPECT_FALSE(m->Memo1->Visible());
    EXPECT_TRUE(m->Image1->Visible());
    EXPECT_EQ(m->Image1->Picture()->Width(), 40);
    zapisz_zrzut_jako(m, "mikrookienko_zdjecie");
    // Row 1 names a file that does not exist, so the window falls back to the text box with the
    // image hidden.
    s->CellEdi1->UstawKursor(5, 1);
    EXPECT_EQ(m->Memo1->Text(), "");
    EXPECT_TRUE(m->Memo1->Visible());
    EXPECT_FALSE(m->Image1->Visible());
    // While open, the window follows the grid cursor and shows the name "b" of row 1.
    s->CellEdi1->UstawKursor(0, 1);
    EXPECT_EQ(m->Memo1->Text(), "b");
}

} // namespace
