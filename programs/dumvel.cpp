// Dumvel's entry, on top of every folder whose windows it creates: the application object
// with its title and help file, every window of the program created once (the register's,
// then the reports'), the message loop, the windows freed with the register left to the
// process's end. An exception that escapes is shown by the application object.
#include "platform/ui/forms.h"
#include "platform/ui/program.h"
#include "register/okna.h"
#include "reports/okna_raportow.h"

#include <QApplication>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    Application()->Initialize();
    std::vector<std::string> argumenty;
    for (const QString& a : QApplication::arguments().mid(1))
        argumenty.push_back(a.toStdString());
    RunProgram([&] {
        utworz_okna(argumenty);
        utworz_okna_raportow();
    });
    zwolnij_okna_na_koniec_programu();
    return 0;
}
