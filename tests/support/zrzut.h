// Screenshot dumps of the windows the tests open: with INW_ZRZUTY naming a folder, a window
// is saved there as a PNG, to be looked at as a user would see it.
#pragma once
#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <QWidget>

inline void zrzut(QWidget* okno, const char* nazwa) {
    const QByteArray folder = qgetenv("INW_ZRZUTY");
    if (folder.isEmpty()) return;
    okno->grab().save(QString::fromLocal8Bit(folder) + "/" + nazwa + ".png");
}
