// The floating cell window over a list that allows or refuses editing: what it shows, the
// filtered typing, storing an edit when it loses the focus, F2, and the viewer's build.
#include "listforms/finwentmikrookienko.h"

#include "listforms/finwentuniwer.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"

#include <QApplication>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One cell: its text, whether it may be edited; digits only; stored texts are put in brackets.
class ListaKomorki : public Tffinwentuniwer {
  public:
    std::string tekst = rtl::pl("Zażółć 12");
    bool edycja = false;
    std::vector<std::string> zapisane;

    bool podaj_kolumne(std::int32_t, std::int32_t&) override { return false; }
    bool moze_edytowac() override { return edycja; }
    std::string tekst_biezacy() override { return tekst; }
    void filtruj_klawisz(char& k) override {
        if (k < '0' || k > '9') k = 0;
    }
    bool zapisz_tekst(std::string& t) override {
        zapisane.push_back(t);
        tekst = "[" + t + "]";
        t = tekst;
        return true;
    }
};

struct Okienko : ::testing::Test {
    ListaKomorki lista;
    Tffinwentmikrookienko w;
    void SetUp() override {
        w.Show();
        QApplication::processEvents();
    }
    void pisz(const char* tekst) {
        w.Memo1->SetFocus();
        QTest::keyClicks(w.Memo1->widget(), tekst);
    }
};

} // namespace

TEST_F(Okienko, ShowsTheCellReadOnlyOrEditableByTheList) {
    w.odswiez(&lista);
    EXPECT_EQ(w.okno_listy, &lista);
    EXPECT_EQ(w.Memo1->Text(), "Zażółć 12");
    EXPECT_TRUE(w.Memo1->isReadOnly());
    EXPECT_EQ(w.Memo1->Color(), 0x9696C8u);
    pisz("7");
    EXPECT_EQ(w.Memo1->Text(), "Zażółć 12");

    lista.edycja = true;
    w.odswiez(&lista);
    EXPECT_FALSE(w.Memo1->isReadOnly());
    EXPECT_EQ(w.Memo1->Color(), 0xFAFAC8u);
}

TEST_F(Okienko, TypingIsFilteredAndTheEditIsStoredWhenTheWindowLosesTheFocus) {
    lista.edycja = true;
    lista.tekst = "";
    w.odswiez(&lista);
    pisz("a1b2");
    EXPECT_EQ(w.Memo1->Text(), "12");
    w.FormDeactivate(&w);
    EXPECT_EQ(lista.zapisane, (std::vector<std::string>{"12"}));
    EXPECT_EQ(w.Memo1->Text(), "[12]"); // the list's corrected text

    // A reload stores nothing back, neither during it nor at the next deactivation.
    lista.tekst = "5";
    w.odswiez(&lista);
    w.FormDeactivate(&w);
    EXPECT_EQ(lista.zapisane.size(), 1u);
    EXPECT_EQ(w.Memo1->Text(), "5");
}

// Only a text that differs from the one loaded is stored, and it reaches the list with the
// cells' CR LF line ends, whatever the memo holds.
TEST_F(Okienko, StoresOnlyAChangedTextAndWithCrLfLineEnds) {
    lista.edycja = true;
    lista.tekst = "1\r\n2";
    w.odswiez(&lista);
    w.Memo1->moveCursor(QTextCursor::End);
    w.Memo1->insertPlainText("3");
    w.Memo1->textCursor().deletePreviousChar();
    w.FormDeactivate(&w);
    EXPECT_TRUE(lista.zapisane.empty());

    w.Memo1->insertPlainText("3");
    w.FormDeactivate(&w);
    EXPECT_EQ(lista.zapisane, (std::vector<std::string>{"1\r\n23"}));
    // The list's corrected text is what the window now compares with.
    w.FormDeactivate(&w);
    EXPECT_EQ(lista.zapisane.size(), 1u);
}

TEST_F(Okienko, F2HidesTheWindow) {
    w.odswiez(&lista);
    w.Memo1->SetFocus();
    QTest::keyClick(w.Memo1->widget(), Qt::Key_F2);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(w.okno_listy, &lista); // it keeps its binding and text
    EXPECT_EQ(w.Memo1->Text(), "Zażółć 12");
}

TEST_F(Okienko, ViewerBuildIsAlwaysLightWithNavyTextAndStoresNothing) {
    w.tylko_odczyt = true;
    w.odswiez(&lista);
    EXPECT_EQ(w.Memo1->Color(), 0xFAFAC8u);
    EXPECT_EQ(w.Memo1->Font()->Color(), clNavy);
    EXPECT_TRUE(w.Memo1->isReadOnly());
    pisz("12");
    w.FormDeactivate(&w);
    EXPECT_TRUE(lista.zapisane.empty());
    EXPECT_EQ(w.Memo1->Text(), "Zażółć 12");
}
