/*
 * Creates the viewer's windows and its loader in a fixed order, then wires the catalogue window's
 * card and depreciation hooks, and those of the depreciation table, to the card and table forms.
 * zwolnij_okna_katalogu destroys all forms through the application and deletes the loader. It then
 * nulls both the shared globals and the file-local pointers, so that none of them points at a
 * freed object.
 */
#include "catalog/okna_katalogu.h"

#include "catalog/fquilomain.h"
#include "catalog/quilolosa.h"
#include "listforms/Fdruk.h"
#include "listforms/fintro.h"
#include "listforms/finwenterr.h"
#include "listforms/finwentfiltr.h"
#include "listforms/finwentmikrookienko.h"
#include "listforms/fopcje.h"
#include "platform/ui/forms.h"
#include "reports/finwentamort.h"
#include "reports/finwentkarta.h"

namespace {
// Set through CreateForm and reset in zwolnij_okna_katalogu.
Tffdruk* druk = nullptr;
Tffopcje* wyglad = nullptr;
Tffinwentmikrookienko* okienko = nullptr;
Tffinwentfiltr* filtr = nullptr;
Tffinwenterr* okno_bledow = nullptr;
} // namespace

void utworz_okna_katalogu() {
    TApplication* a = Application();
    a->SetTitle("Katalog Inwentarza");
    // The catalogue window first: its creation makes the program-wide data every other
    // window reads, and it becomes the main form.
    a->CreateForm(ffquilomain);
    a->CreateForm(ffinwentkarta);
    a->CreateForm(druk);
    a->CreateForm(wyglad);
    a->CreateForm(okienko);
    // The read-only flags are set right after creation, before any window is shown.
    okienko->tylko_odczyt = true;
    a->CreateForm(filtr);
    filtr->tylko_odczyt = true;
    // The loader is a plain object, not a form, so DestroyForms does not free it; it is deleted
    // explicitly.
    fquilolosa = new Tfquilolosa;
    a->CreateForm(ffintro);
    a->CreateForm(ffinwentamort);
    ffinwentamort->ustaw_tylko_odczyt();
    a->CreateForm(okno_bledow);

    // Shared by the catalogue window and the depreciation table; the null test covers a card that
    // is already gone.
    auto pokaz_karte = [](int r) {
        if (ffinwentkarta) ffinwentkarta->pokaz(r);
    };
    ffquilomain->haki.pokaz_karte = pokaz_karte;
    // Unlike pokaz_karte, this only updates a card that is already visible, so cursor moves never
    // open it.
    ffquilomain->haki.odswiez_karte = [](int r) {
        if (ffinwentkarta && ffinwentkarta->Visible()) ffinwentkarta->pokaz(r);
    };
    ffquilomain->haki.pokaz_amortyzacje = [](int r) {
        if (ffinwentamort) ffinwentamort->pokaz(r);
    };
    ffinwentamort->haki.pokaz_karte = pokaz_karte;
}

void zwolnij_okna_katalogu() {
    Application()->DestroyForms();
    delete fquilolosa;
    fquilolosa = nullptr;
    ffquilomain = nullptr;
    ffinwentkarta = nullptr;
    ffinwentamort = nullptr;
    ffintro = nullptr;
    druk = nullptr;
    wyglad = nullptr;
    okienko = nullptr;
    filtr = nullptr;
    okno_bledow = nullptr;
}
