/*
 * Defines the instance pointers of the shared windows and creates and frees all the program's
 * windows. utworz_okna builds the main window first and then each other window through the
 * application, so the application owns them; the backup object fasundo is created with plain new
 * and is not owned. zwolnij_okna therefore destroys the application's forms, deletes fasundo
 * separately, and sets every instance pointer to null so later tests see no window.
 */
#include "register/okna.h"

#include "listforms/Fdruk.h"
#include "listforms/fintro.h"
#include "listforms/finwenterr.h"
#include "listforms/finwentfiltr.h"
#include "listforms/finwentmikrookienko.h"
#include "listforms/finwentpytanie.h"
#include "listforms/fopcje.h"
#include "model/asundo.h"
#include "register/finwentile.h"
#include "register/finwentiloscdialog.h"
#include "register/finwentimport.h"
#include "register/finwentlosa.h"
#include "register/finwentmain.h"
#include "register/finwentmultilist.h"
#include "register/finwentopcje.h"
#include "register/finwentpozycja.h"
#include "register/finwentstringedit.h"
#include "register/forvan.h"

Tffinwenterr* ffinwenterr = nullptr;
Tffinwentlosa* ffinwentlosa = nullptr;
Tfasundo* fasundo = nullptr;
Tffinwentmikrookienko* ffinwentmikrookienko = nullptr;
Tffinwentfiltr* ffinwentfiltr = nullptr;
Tffdruk* ffdruk = nullptr;
Tffopcje* ffopcje = nullptr;

void utworz_okna(const std::vector<std::string>& argumenty) {
    TApplication* a = Application();
    // The title is the program name followed by rok_programu.
    a->SetTitle(QString("Krezik ") + rok_programu);
    a->SetHelpFile("inwent.chm");
    // The main window first: its creation makes the program-wide data every other window
    // reads, and it becomes the main form.
    ffinwentmain = new Tffinwentmain(argumenty);
    a->adopt(ffinwentmain);
    // DoCreate runs here, after the main window has been adopted and before any other window is
    // created.
    ffinwentmain->DoCreate();
    a->CreateForm(ffinwentpytanie);
    a->CreateForm(ffinwenterr);
    a->CreateForm(ffinwentmikrookienko);
    a->CreateForm(ffinwentfiltr);
    a->CreateForm(ffinwentpozycja);
    a->CreateForm(ffinwentstringedit);
    a->CreateForm(ffinwentopcje);
    a->CreateForm(ffinwentmultilist);
    a->CreateForm(ffinwentile);
    a->CreateForm(ffinwentiloscdialog);
    a->CreateForm(ffinwentimport);
    a->CreateForm(fforvan);
    a->CreateForm(ffintro);
    a->CreateForm(ffdruk);
    a->CreateForm(ffopcje);
    // fasundo is not a form and is created directly, between the options window and the last
    // window.
    fasundo = new Tfasundo;
    a->CreateForm(ffinwentlosa);
}

void zwolnij_okna_na_koniec_programu() {
    // The flag is set before the windows are destroyed, so the main window's teardown can tell
    // that the program is ending.
    if (ffinwentmain) ffinwentmain->koniec_programu = true;
    zwolnij_okna();
}

void zwolnij_okna() {
    Application()->DestroyForms();
    // Deleted after the forms, since DestroyForms does not cover it.
    delete fasundo;
    fasundo = nullptr;
    ffinwentmain = nullptr;
    ffinwentpytanie = nullptr;
    ffinwenterr = nullptr;
    ffinwentmikrookienko = nullptr;
    ffinwentfiltr = nullptr;
    ffdruk = nullptr;
    ffopcje = nullptr;
    ffinwentpozycja = nullptr;
    ffinwentstringedit = nullptr;
    ffinwentopcje = nullptr;
    ffinwentmultilist = nullptr;
    ffinwentile = nullptr;
    ffinwentiloscdialog = nullptr;
    ffinwentimport = nullptr;
    fforvan = nullptr;
    ffintro = nullptr;
    ffinwentlosa = nullptr;
}
