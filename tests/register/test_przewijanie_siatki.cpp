// The item grid's scroll bar, offscreen and on a real display (the file runs in both test
// programs): its arrow moves the rows by one for every click, quick or slow.
#include "otoczenie_dumvel.h"
#include "strzalka_przewijania.h"

#include "components/CellEdi.h"
#include "register/finwentpozycja.h"

#include <QTest>
#include <QWindow>
#include <string>

// The suite's name; the real-display program gives it one of its own, so that each run has
// a name of its own.
#ifndef NAZWA_ZESTAWU
#define NAZWA_ZESTAWU PrzewijanieSiatki
#endif

namespace {

class NAZWA_ZESTAWU : public OtoczenieDumvela {};

TEST_F(NAZWA_ZESTAWU, ADoubleClickOnTheScrollArrowMovesTwoRowsAsTwoClicksDo) {
    uruchom();
    for (int i = 0; i < 200; ++i)
        dodaj_pozycje("pozycja " + std::to_string(1000 + i));
    ffinwentmain->Bazadanych->Click();
    Tffinwentpozycja* s = ffinwentpozycja;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    TCellEdi* g = s->CellEdi1;
    QScrollBar* b = g->verticalScrollBar();
    ASSERT_TRUE(b->isVisible());
    QWindow* okno = s->windowHandle();
    const QPoint at = b->mapTo(s, strzalka_dalej(*b));
    for (bool szybko : {true, false}) {
        const int przed = g->TopRow();
        if (szybko) {
            QTest::mouseDClick(okno, Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(okno, Qt::LeftButton, {}, at);
            QTest::mouseClick(okno, Qt::LeftButton, {}, at);
        }
        EXPECT_EQ(g->TopRow(), przed + 2) << (szybko ? "quick" : "slow");
    }
}

} // namespace
