/*
 * Carries out the loader's file work. The model's helpers read the catalogue and read and write
 * the layout file. The layout is applied to, and collected from, the windows that okno_ukladu
 * returns by their index in the file. zachowaj_uklad_ starts false and is set by
 * odczytaj_konfiguracje or pomin_konfiguracje; it decides whether zapisz_konfiguracje may write at
 * close, so without either call the file is written.
 */
#include "catalog/quilolosa.h"

#include "catalog/fquilomain.h"
#include "listforms/fintro.h"
#include "listforms/granice_okna.h"
#include "listforms/klepsydra.h"
#include "listforms/zdjecie.h"
#include "model/aplikacja.h"
#include "model/bledy.h"
#include "model/ogolne.h"
#include "model/plik_danych.h"
#include "model/uklad_katalogu.h"
#include "platform/rtl/pliki.h"
#include "platform/rtl/strumien.h"
#include "platform/ui/stdctrls.h"
#include "reports/finwentamort.h"
#include "reports/finwentkarta.h"

Tfquilolosa* fquilolosa = nullptr;

namespace {

// A window and the grid whose layout the file keeps for it.
struct OknoUkladu {
    TForm* okno;
    TCellEdi* siatka;
};

// The windows whose state the layout file keeps, in file order; null where one is missing.
OknoUkladu okno_ukladu(int numer) {
    // An index with no case, or a window not created, yields nulls. Reading then skips that
    // window, while writing gives up entirely.
    switch (numer) {
    case okno_katalogu:
        if (ffquilomain) return {ffquilomain, ffquilomain->CellEdi1};
        break;
    case okno_karty:
        if (ffinwentkarta) return {ffinwentkarta, ffinwentkarta->CellEdi1};
        break;
    case okno_amortyzacji:
        if (ffinwentamort) return {ffinwentamort, ffinwentamort->CellEdi1};
        break;
    default:
        break;
    }
    return {nullptr, nullptr};
}

} // namespace

std::string Tfquilolosa::plik_katalogu() {
    return folder_programu() + "Inwentarz.kat";
}

std::string Tfquilolosa::plik_ukladu() {
    const TOgolne* o = aplikacja().ogolne;
    // The documents folder comes from the general parameters once they exist; before that the
    // program folder stands in.
    return nazwa_pliku_ukladu_katalogu(o ? o->parametry.folder_dokumentow : folder_programu());
}

bool Tfquilolosa::odczytaj_katalog() {
    KlepsydrKursor klepsydra;
    // Read into fresh objects that replace the ones in memory only on success; the window
    // blocks of the register program are not kept.
    return odczytaj_plik_danych(plik_katalogu(), false, aplikacja(), nullptr);
}

bool Tfquilolosa::odczytaj_konfiguracje() {
    KlepsydrKursor klepsydra;
    TUkladKatalogu u;
    const WynikUkladuKatalogu w = czytaj_plik_ukladu_katalogu(plik_ukladu(), u);
    // A file this program cannot read is left as it is: it may be a newer program's.
    zachowaj_uklad_ = w == WynikUkladuKatalogu::zla_wersja || w == WynikUkladuKatalogu::uszkodzony;
    if (w == WynikUkladuKatalogu::zla_wersja) zglos_blad(bl_wersja);
    // Nothing is applied unless the whole file read as ok.
    if (w != WynikUkladuKatalogu::ok) return false;
    if (u.bez_intro && ffintro) {
        // The intro window's tick goes through its own state reader as a one-byte stream, 1 when
        // ticked and 0 otherwise.
        rtl::MemoryStream s(std::string(1, *u.bez_intro ? '\1' : '\0'));
        ffintro->odczytaj_stan(s);
    }
    for (int i = 0; i < liczba_okien_katalogu; ++i) {
        const TStanOknaKatalogu& stan = u.okna[static_cast<std::size_t>(i)];
        const OknoUkladu o = okno_ukladu(i);
        if (!o.okno) continue;
        // Bounds and grid layout are each optional per window; an absent part leaves that part of
        // the window unchanged.
        if (stan.granice) {
            rtl::MemoryStream s(*stan.granice);
            odczytaj_granice(s, *o.okno);
        }
        if (stan.uklad) o.siatka->zastosuj_uklad(*stan.uklad);
    }
    return true;
}

void Tfquilolosa::pomin_konfiguracje() {
    std::string bajty;
    // Any result but missing, a read error included, marks the existing file to be kept.
    zachowaj_uklad_ = rtl::readWholeFile(plik_ukladu(), bajty, 0) != rtl::ReadResult::missing;
}

bool Tfquilolosa::zapisz_konfiguracje() {
    // A file that was not read at this start is never written over.
    if (zachowaj_uklad_) return false;
    TUkladKatalogu u;
    u.bez_intro = ffintro && ffintro->CheckBox1->Checked();
    for (int i = 0; i < liczba_okien_katalogu; ++i) {
        const OknoUkladu o = okno_ukladu(i);
        // A single missing window cancels the whole write, so no partial layout file is produced.
        if (!o.okno) return false;
        TStanOknaKatalogu& stan = u.okna[static_cast<std::size_t>(i)];
        rtl::MemoryStream granice;
        zapisz_granice(granice, *o.okno);
        stan.granice = granice.take();
        stan.uklad = o.siatka->uklad();
    }
    const TOgolne* og = aplikacja().ogolne;
    // The version byte comes from the general state when it exists, otherwise from
    // wersja_ukladu_katalogu.
    const std::string bajty =
        zapisz_uklad_katalogu(u, static_cast<std::uint8_t>(og ? og->wersja : wersja_ukladu_katalogu));
    // An empty encoding counts as a failure and writes nothing.
    return !bajty.empty() && rtl::writeFileAtomic(plik_ukladu(), bajty);
}

void Tfquilolosa::pokaz_opis(bool wymuszony, bool raz) {
    if (ffintro) ffintro->pokaz(0, folder_programu() + "quilo2025.rtf", wymuszony, true, raz, 0xE6FFE6);
}

bool Tfquilolosa::wczytaj_zdjecie(TBitmap& bitmapa, const std::string& nazwa) {
    return wczytaj_zdjecie_pozycji(bitmapa, nazwa);
}
