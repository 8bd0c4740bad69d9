// Wirlon's entry: the application object with its title, every window of the viewer
// created once, the message loop. The viewer has no help file and ignores its command line.
// An exception that escapes is shown by the application object.
#include "catalog/okna_katalogu.h"
#include "platform/ui/forms.h"
#include "platform/ui/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    Application()->Initialize();
    RunProgram(utworz_okna_katalogu);
    zwolnij_okna_katalogu();
    return 0;
}
