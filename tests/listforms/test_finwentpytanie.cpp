// The yes/no dialog: its answers, how closing it counts, and "Więcej nie pytaj ...".
#include "listforms/finwentpytanie.h"

#include "components/Przycisk.h"
#include "platform/rtl/tekst.h"
#include "testprovider.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Sends a press and then a release, with the key's text, to the form's window rather than to a
// single control. This is the path a real keystroke takes to the form. The text matters for the
// letter cases, where "t" and "n" carry the answer.
void key(TForm* f, Qt::Key k, const char* text) {
    QTest::sendKeyEvent(QTest::Press, f->windowHandle(), k, QString::fromLatin1(text), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, f->windowHandle(), k, QString::fromLatin1(text), Qt::NoModifier);
}

// The provider scope calls onModal each time a form runs modally. `shown` counts those openings,
// so each test can check how often the dialog actually appeared. That count stays unchanged when
// the answer comes without showing anything.
struct PytanieTest : ::testing::Test {
    TTestProviderScope prov;
    Tffinwentpytanie d;
    int shown = 0;
    // Runs `act` inside the dialog each time it opens.
    void whenShown(std::function<void()> act) {
        // `act` is captured by copy, so the handler still holds it after whenShown returns. The
        // check on `f` ties every modal run to this dialog.
        prov->onModal = [this, act](TForm* f) {
            EXPECT_EQ(f, &d);
            ++shown;
            act();
        };
    }
};

// Each case runs one pytaj call. The result it returns and the stored `odpowiedz` must agree, and
// the form must be hidden again before the next case opens it.
TEST_F(PytanieTest, AnswersByButtonsKeysAndClosing) {
    struct Case {
        const char* how;
        std::function<void(Tffinwentpytanie&)> act;
        bool yes;
    } cases[] = {
        {"Tak", [](Tffinwentpytanie& d) { QTest::mouseClick(d.Przycisk1, Qt::LeftButton); }, true},
        {"Nie", [](Tffinwentpytanie& d) { QTest::mouseClick(d.Przycisk2, Qt::LeftButton); }, false},
        {"Enter", [](Tffinwentpytanie& d) { key(&d, Qt::Key_Return, "\r"); }, true},
        {"Esc", [](Tffinwentpytanie& d) { key(&d, Qt::Key_Escape, "\x1b"); }, false},
        // "&Tak" and "&Nie": the bare letter answers, as Alt with it does.
        {"t", [](Tffinwentpytanie& d) { key(&d, Qt::Key_T, "t"); }, true},
        {"n", [](Tffinwentpytanie& d) { key(&d, Qt::Key_N, "n"); }, false},
        {"Alt+N",
         [](Tffinwentpytanie& d) {
             // Only a press is sent, with no release. The Alt shortcut must answer on the press
             // alone.
             QTest::sendKeyEvent(QTest::Press, d.windowHandle(), Qt::Key_N, QString(), Qt::AltModifier);
         },
         false},
        {"other keys, then Enter",
         [](Tffinwentpytanie& d) {
             key(&d, Qt::Key_X, "x");
             key(&d, Qt::Key_Down, "");
             EXPECT_TRUE(d.isVisible());
             key(&d, Qt::Key_Return, "\r");
         },
         true},
        // Closing the window in any other way must never confirm a deletion.
        {"window closed", [](Tffinwentpytanie& d) { d.windowHandle()->close(); }, false},
        {"Close()", [](Tffinwentpytanie& d) { d.Close(); }, false},
        {"hidden", [](Tffinwentpytanie& d) { d.Hide(); }, false},
    };
    // whenShown is reset for each case. The lambda holds `c` by reference, which stays valid
    // because it is only called inside this iteration's pytaj.
    for (const Case& c : cases) {
        whenShown([&] { c.act(d); });
        EXPECT_EQ(d.pytaj(rtl::pl("Rzeczywiście usunąć?")), c.yes) << c.how;
        EXPECT_EQ(d.odpowiedz, c.yes) << c.how;
        EXPECT_FALSE(d.isVisible()) << c.how;
    }
    // No case ticks the box, so every case must have shown the dialog exactly once; 11 cases give
    // 11 openings.
    EXPECT_EQ(shown, int(std::size(cases)));
}

TEST_F(PytanieTest, ShowsTheQuestionOnItsBorderlessForm) {
    whenShown([&] {
        EXPECT_EQ(d.Label1->text(), QString::fromUtf8("Rzeczywiście usunąć?"));
        EXPECT_EQ(d.ClientWidth(), 322);
        EXPECT_EQ(d.ClientHeight(), 144);
        EXPECT_EQ(d.BorderStyle(), bsNone);
        EXPECT_TRUE(d.KeyPreview());
        EXPECT_EQ(d.Przycisk1->BoundsRect(), Rect(24, 56, 105, 89));
        EXPECT_EQ(d.Przycisk2->BoundsRect(), Rect(216, 56, 297, 89));
        EXPECT_EQ(d.Przycisk1->Napis(), "&Tak");
        EXPECT_EQ(d.Przycisk2->Napis(), "&Nie");
        EXPECT_EQ(d.CheckBox1->Caption(), QString::fromUtf8("Więcej nie pytaj ..."));
        // The grabbed image is in client pixels. (32, 72) lies inside Przycisk1's rectangle,
        // 24..105 by 56..89, and (64, 56) lies on its top edge.
        const QImage img = d.grab().toImage();
        EXPECT_EQ(fromQColor(img.pixelColor(200, 130)), 0xEDC67Cu);
        EXPECT_EQ(fromQColor(img.pixelColor(24 + 8, 56 + 16)), 0x8080FFu); // "Tak" button face
        EXPECT_EQ(fromQColor(img.pixelColor(24 + 40, 56)), clRed);         // its outline
        key(&d, Qt::Key_Escape, "\x1b");
    });
    d.pytaj(rtl::pl("Rzeczywiście usunąć?"));
    EXPECT_EQ(shown, 1);
}

// A question wider than the dialog (a deletion naming its count) goes on in a second line
// inside the form and above the buttons.
TEST_F(PytanieTest, ALongQuestionWrapsAboveTheButtons) {
    whenShown([&] {
        const QRect r = d.Label1->geometry();
        // QRect's right() and bottom() are inclusive, so "at most" keeps the label within the
        // 322-pixel client width and not overlapping the buttons' top at 56.
        EXPECT_LE(r.right(), d.ClientWidth());
        EXPECT_GT(r.height(), 20);
        EXPECT_LE(r.bottom(), d.Przycisk1->Top());
        key(&d, Qt::Key_Escape, "\x1b");
    });
    d.pytaj(rtl::pl("Rzeczywiście usunąć? Liczba pozycji do usunięcia: 12345"));
    EXPECT_EQ(shown, 1);
}

TEST_F(PytanieTest, EveryQuestionStandsCentredOnTheMainWindow) {
    TForm main;
    Application()->adopt(&main);
    ASSERT_EQ(Application()->MainForm(), &main);
    main.SetBounds(50, 40, 600, 400);
    main.Show();
    whenShown([&] {
        // Allowing one pixel of offset absorbs halving odd sizes. For example, a 322-wide dialog
        // over a 600-wide window may land half a pixel off centre.
        const QPoint off = d.geometry().center() - main.geometry().center();
        EXPECT_LE(off.manhattanLength(), 1) << main.Left();
        key(&d, Qt::Key_Escape, "\x1b");
    });
    // Moving the main window between two calls shows that the dialog is centred anew at each
    // question, not only at its first showing.
    for (TPoint at : {TPoint{50, 40}, TPoint{250, 140}}) {
        main.SetLeft(at.x);
        main.SetTop(at.y);
        d.pytaj("a");
    }
    EXPECT_EQ(shown, 2);
}

TEST_F(PytanieTest, TickedBoxAnswersYesUntilTheProgramEnds) {
    // Ticking and then answering "Nie" answers this question with no...
    whenShown([&] {
        // The click point (5, 8) is relative to the check box itself, so it lands inside it.
        QTest::mouseClick(d.CheckBox1, Qt::LeftButton, {}, QPoint(5, 8));
        EXPECT_TRUE(d.nie_pytaj);
        QTest::mouseClick(d.Przycisk2, Qt::LeftButton);
    });
    // This call returns false because "Nie" was pressed. The ticked box then makes the later calls
    // return true with no showing, even for an empty question, so `shown` stays 1.
    EXPECT_FALSE(d.pytaj("a"));
    // ...and every later one with yes, without showing anything.
    for (const char* q : {"a", "b", ""})
        EXPECT_TRUE(d.pytaj(q));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(d.CheckBox1->Checked());
}

// Two clicks leave the box unticked and `nie_pytaj` false. Because of that, the second question
// opens the dialog again and can be answered "Nie".
TEST_F(PytanieTest, UntickingBeforeAnsweringKeepsAsking) {
    whenShown([&] {
        QTest::mouseClick(d.CheckBox1, Qt::LeftButton, {}, QPoint(5, 8));
        QTest::mouseClick(d.CheckBox1, Qt::LeftButton, {}, QPoint(5, 8));
        EXPECT_FALSE(d.nie_pytaj);
        key(&d, Qt::Key_Return, "\r");
    });
    EXPECT_TRUE(d.pytaj("a"));
    whenShown([&] { key(&d, Qt::Key_Escape, "\x1b"); });
    EXPECT_FALSE(d.pytaj("b"));
    EXPECT_EQ(shown, 2);
}

} // namespace
