#include "reports/okna_raportow.h"

#include "listforms/finwentuniwer.h"
#include "model/plik_danych.h"
#include "platform/ui/forms.h"
#include "platform/ui/menus.h"
#include "register/finwentlosa.h"
#include "register/finwentmain.h"
#include "register/finwentpozycja.h"
#include "register/okna.h"
#include "reports/Fskandruk.h"
#include "reports/finwentamort.h"
#include "reports/finwentemisjartf.h"
#include "reports/finwentkarta.h"
#include "reports/finwentraportnietrwale.h"
#include "reports/finwentraportogolny.h"
#include "reports/finwentraporttrwale.h"

namespace {

// A main menu entry that waits for its window gets its command and is enabled.
void polacz_menu(const char* nazwa, std::function<void()> polecenie) {
    if (!ffinwentmain) return;
    if (TMenuItem* m = ffinwentmain->pozycja_menu(nazwa)) {
        m->OnClick = [polecenie = std::move(polecenie)](TObject*) { polecenie(); };
        m->SetEnabled(true);
    }
}

} // namespace

void utworz_okna_raportow() {
    TApplication* a = Application();
    a->CreateForm(ffinwentamort);
    a->CreateForm(ffinwentraportogolny);
    a->CreateForm(ffinwentraporttrwale);
    a->CreateForm(ffinwentraportnietrwale);
    a->CreateForm(ffinwentkarta);
    a->CreateForm(ffskandruk);
    a->CreateForm(ffinwentemisjartf);

    // Every list window opens the card of its cursor item and keeps a shown card on it;
    // the item lists open the depreciation table.
    for (int i = 0; i < a->FormCount(); ++i) {
        auto* lista = dynamic_cast<Tffinwentuniwer*>(a->Forms(i));
        if (!lista) continue;
        lista->haki.pokaz_karte = [](int r) {
            if (ffinwentkarta) ffinwentkarta->pokaz(r);
        };
        lista->haki.odswiez_karte = [](int r) {
            if (ffinwentkarta && ffinwentkarta->Visible()) ffinwentkarta->pokaz(r);
        };
        if (lista != ffinwentamort)
            lista->haki.pokaz_amortyzacje = [](int r) {
                if (ffinwentamort) ffinwentamort->pokaz(r);
            };
    }

    // The item grid hands its labels to the label sheets and itself to the documents.
    if (ffinwentpozycja) {
        ffinwentpozycja->drukuj_etykiety = [](const std::string& tytul, const TListaEtykiet& etykiety) {
            if (ffskandruk) ffskandruk->drukuj_etykiety(tytul, etykiety);
        };
        ffinwentpozycja->Emisjadokumentw1->OnClick = [](TObject*) {
            if (ffinwentemisjartf && ffinwentpozycja) ffinwentemisjartf->pokaz(*ffinwentpozycja);
        };
        ffinwentpozycja->Emisjadokumentw1->SetEnabled(true);
    }

    polacz_menu("Raportoglny1", [] { ffinwentraportogolny->pokaz_raport(); });
    polacz_menu("RaportWyposazenia", [] { ffinwentraportnietrwale->pokaz_raport(); });
    polacz_menu("RaportTrwale", [] { ffinwentraporttrwale->pokaz_raport(); });

    if (ffinwentlosa) {
        ffinwentlosa->stany_okien.przejmij(blok_amortyzacja, ffinwentamort->obsluga_bloku());
        ffinwentlosa->stany_okien.przejmij(blok_karta, ffinwentkarta->obsluga_bloku());
    }
}
