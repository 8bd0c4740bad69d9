/*
 * Saves a form's picture as a PNG under INW_SCREENSHOTS, with the file named from the form's Name,
 * or its caption if Name is empty.
 */
#include "zrzuty.h"

#include <QDir>
#include <QPixmap>
#include <cstdlib>

#include "platform/ui/forms.h"

void zapisz_zrzut(TForm* forma) {
    if (forma) zapisz_zrzut_jako(forma, forma->Name.isEmpty() ? forma->Caption() : forma->Name);
}

void zapisz_zrzut_jako(TForm* forma, const QString& nazwa) {
    const char* folder = std::getenv("INW_SCREENSHOTS");
    if (!forma || !folder || !*folder) return;
    QString plik;
    for (QChar c : nazwa)
        plik += (c.isLetterOrNumber() && c.unicode() < 128) || c == '_' || c == '-' ? c : QChar('_');
    if (plik.isEmpty()) plik = "form";
    const QDir cel(QString::fromUtf8(folder));
    // Creates the folder if it is missing, so the save can succeed.
    QDir().mkpath(cel.path());
    forma->grab().save(cel.filePath(plik + ".png"));
}
