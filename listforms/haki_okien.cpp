/*
 * Each hook method first calls its filled std::function. Failing that, it looks for a window of
 * the needed class among the application's forms. With neither, it returns a neutral result.
 */
#include "listforms/haki_okien.h"

#include "listforms/Fdruk.h"
#include "listforms/fopcje.h"
#include "platform/ui/forms.h"

namespace {
// The program's window of a class, as its application created it; null when none.
template <class T> T* okno_programu() {
    TApplication* a = Application();
    // Forms are searched in the application's order, so when several windows share a class the
    // first one found is used.
    for (int i = 0; i < a->FormCount(); ++i)
        if (auto* f = dynamic_cast<T*>(a->Forms(i))) return f;
    return nullptr;
}
} // namespace

QString THakiOkien::drukuj_siatke(TCellEdi* siatka, const QString& tytul) const {
    if (drukuj) return drukuj(siatka, tytul);
    if (Tffdruk* d = okno_programu<Tffdruk>()) return d->drukuj(siatka, tytul);
    // With neither a hook nor a dialog, nothing is printed and the title returns as given.
    return tytul;
}

bool THakiOkien::pokaz_wyglad(TCellEdi* siatka, bool kolumny_osobno, bool stale_kolumny, bool stale_wiersze,
                              bool wyrownanie_pionowe) const {
    if (wyglad) return wyglad(siatka, kolumny_osobno, stale_kolumny, stale_wiersze, wyrownanie_pionowe);
    if (Tffopcje* o = okno_programu<Tffopcje>())
        return o->wykonaj(siatka, kolumny_osobno, stale_kolumny, stale_wiersze, wyrownanie_pionowe);
    return false;
}

bool THakiOkien::zapisz_rejestr() const {
    if (zapisz) return zapisz();
    if (TZapisRejestru* z = okno_programu<TZapisRejestru>()) return z->zapisz_rejestr();
    return false;
}
