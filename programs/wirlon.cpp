// Wirlon's entry: the application object with its title, every window of the viewer
// created once, the message loop. The viewer has no help file and ignores its command line.
// An exception that escapes is shown by the application object.
#include "catalog/okna_katalogu.h"
#include "platform/ui/forms.h"

#include <QApplication>
#include <exception>

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    Application()->Initialize();
    try {
        utworz_okna_katalogu();
        Application()->Run();
    } catch (const std::exception& e) {
        Application()->ShowException(e);
    } catch (...) {
        Application()->ShowException(QString());
    }
    zwolnij_okna_katalogu();
    return 0;
}
