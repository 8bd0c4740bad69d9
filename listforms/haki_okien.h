// The windows that the shared commands of list and report windows open, reached through
// hooks so that the list windows depend on none of the windows of later subsystems: each
// program fills the hooks of its windows when it creates them. The print and appearance
// dialogs, the yes/no question and the register's save need no hook: without one, the
// program's own window (the one its application created) is used. Any other empty hook
// leaves its command without effect.
#pragma once
#include <QString>
#include <functional>
#include <string>

class TCellEdi;

// What the list windows need of the program's load/save form: saving the register under
// the file name it was last read or saved as (the form asks for one when there is none),
// clearing the data-modified flag and writing no backup copy; true only when the file was
// written. The load/save form of the program that edits the register implements it.
class TZapisRejestru {
  public:
    virtual ~TZapisRejestru() = default;
    virtual bool zapisz_rejestr() = 0;
};

struct THakiOkien {
    // The yes/no question (Windows-1250 text); true = yes. Without it the list asks the
    // program's yes/no dialog, and where there is none nothing is deleted.
    std::function<bool(const std::string& pytanie)> pytaj;
    // How many records to add; kopiuj tells whether they copy the current one. 0 = none.
    std::function<int(bool& kopiuj)> zapytaj_ile;
    // The item card of a record.
    std::function<void(int rekord)> pokaz_karte;
    // Refills the item card with a record when the card is shown; nothing while it is hidden.
    std::function<void(int rekord)> odswiez_karte;
    // Whether the item card is shown.
    std::function<bool()> karta_pokazana;
    // The depreciation table of a record.
    std::function<void(int rekord)> pokaz_amortyzacje;
    // The print dialog: prints the grid, returns the title as the user left it.
    std::function<QString(TCellEdi* siatka, const QString& tytul)> drukuj;
    // The grid appearance dialog: true when something was changed.
    std::function<bool(TCellEdi* siatka, bool kolumny_osobno, bool stale_kolumny, bool stale_wiersze,
                       bool wyrownanie_pionowe)>
        wyglad;
    // Saves the register under the current file name, clearing the data-modified flag
    // and writing no backup copy; true only when the file was written. Without it the
    // program's load/save form saves under its save dialog's file name.
    std::function<bool()> zapisz;

    // The print dialog through the hook, else the program's; the title comes back
    // unchanged when there is neither.
    QString drukuj_siatke(TCellEdi* siatka, const QString& tytul) const;
    // The appearance dialog through the hook, else the program's; false when neither.
    bool pokaz_wyglad(TCellEdi* siatka, bool kolumny_osobno, bool stale_kolumny, bool stale_wiersze,
                      bool wyrownanie_pionowe) const;
    // The register's save through the hook, else the program's load/save form; false when
    // neither is there or the save failed.
    bool zapisz_rejestr() const;
};
