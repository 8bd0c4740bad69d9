// Pictures of the tool bar buttons of Dumvel's windows, taken from the desktop's icon set.
#pragma once
#include <QApplication>
#include <QImage>
#include <QStyle>

inline QImage ikona_przycisku(QStyle::StandardPixmap ikona) {
    return QApplication::style()->standardIcon(ikona).pixmap(22, 22).toImage();
}
