// Where a scroll bar's arrows stand, as its style draws them, for tests that click them.
#pragma once

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

// The middle of the arrow that steps the bar forward (down or right), in the bar's
// coordinates.
inline QPoint strzalka_dalej(const QScrollBar& b) {
    QStyleOptionSlider o;
    o.initFrom(&b);
    o.subControls = QStyle::SC_All;
    o.orientation = b.orientation();
    if (o.orientation == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
    o.minimum = b.minimum();
    o.maximum = b.maximum();
    o.sliderPosition = b.sliderPosition();
    o.sliderValue = b.value();
    o.singleStep = b.singleStep();
    o.pageStep = b.pageStep();
    o.upsideDown = b.invertedAppearance();
    return b.style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarAddLine, &b).center();
}
