// Quick and slow clicks as the window system reports them, offscreen and on a real display
// (the file runs in both test programs): the program's own controls see a press for every
// click of a double click and then the double click; Qt's own widgets, the scroll bars
// inside the program's controls among them, get Qt's events alone.
#include "platform/ui/ui.h"
#include "strzalka_przewijania.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The suite's name; the real-display program gives it one of its own, so that each run has
// a name of its own.
#ifndef NAZWA_ZESTAWU
#define NAZWA_ZESTAWU DoubleClicks
#endif

namespace {

// Two clicks at `at` (window coordinates) of the form: a double click, or two slow ones.
void dwa_kliki(TForm& f, QPoint at, bool szybko) {
    if (szybko) {
        QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, at);
    }
}

// Both presses raise MouseDown, the second of a double click with ssDouble, and DblClick
// follows a double click.
TEST(NAZWA_ZESTAWU, EveryPressOnTheProgramsControlRaisesMouseDown) {
    TForm f;
    TCustomControl* c = new TCustomControl(&f);
    c->SetBounds(0, 0, 100, 50);
    std::vector<std::string> log;
    c->OnMouseDown = [&](TObject*, TMouseButton, TShiftState s, int, int) {
        log.push_back(s & ssDouble ? "down double" : "down");
    };
    c->OnDblClick = [&](TObject*) { log.push_back("double click"); };
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const QPoint at = c->viewport()->mapTo(&f, QPoint(5, 6));
    dwa_kliki(f, at, true);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "down double", "double click"}));
    log.clear();
    dwa_kliki(f, at, false);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "down"}));
}

// A scroll bar's arrow steps once for each click, quick or slow: a plain scroll bar, and
// the one inside the program's scrolling control.
TEST(NAZWA_ZESTAWU, ScrollArrowsStepOncePerClick) {
    TForm f;
    f.SetClientWidth(300);
    f.SetClientHeight(200);
    auto* plain = new QScrollBar(Qt::Vertical, f.ClientWidget());
    plain->setGeometry(10, 10, 20, 150);
    plain->setRange(0, 100);
    TCustomControl* c = new TCustomControl(&f);
    c->SetBounds(100, 10, 150, 150);
    c->SetScrollRange(sbVertical, 0, 100, 10);
    int scrolled = 0;
    c->OnScroll = [&](TObject*, TScrollBarKind, int) { ++scrolled; };
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    for (QScrollBar* b : {plain, c->verticalScrollBar()}) {
        ASSERT_TRUE(b->isVisible());
        const QPoint at = b->mapTo(&f, strzalka_dalej(*b));
        for (bool szybko : {true, false}) {
            b->setValue(10);
            scrolled = 0;
            dwa_kliki(f, at, szybko);
            EXPECT_EQ(b->value(), 12)
                << (b == plain ? "plain" : "control's") << (szybko ? " quick" : " slow");
            if (b != plain) {
                EXPECT_EQ(scrolled, 2);
            }
        }
    }
}

} // namespace
