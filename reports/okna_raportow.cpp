#include "reports/okna_raportow.h"

#include "listforms/finwentuniwer.h"
#include "model/plik_danych.h"
#include "platform/ui/forms.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"
#include "register/finwentmain.h"
#include "register/okna.h"
#include "reports/finwentamort.h"
#include "reports/finwenthist.h"
#include "reports/finwentimportzkrezika.h"
#include "reports/finwentkarta.h"
#include "reports/finwentraportnietrwale.h"
#include "reports/finwentraportogolny.h"
#include "reports/finwentraporttrwale.h"
#include "reports/fwirlon.h"

namespace {

// A main menu entry that waits for its window gets its command and is enabled.
void polacz_menu(const char* nazwa, std::function<void()> polecenie) {
    if (!ffinwentmain) return;
    if (TMenuItem* m = ffinwentmain->pozycja_menu(nazwa)) {
        m->OnClick = [polecenie = std::move(polecenie)](TObject*) { polecenie(); };
        m->SetEnabled(true);
    }
}

// Merging another register (menu and tool button), publishing the catalogue, the charts.
void polacz_dolaczanie_katalog_wykresy() {
    auto dolacz = [] { ffinwentimportzkrezika->Show(); };
    polacz_menu("ImportujdanezinnegoKrezika1", dolacz);
    if (ffinwentmain) {
        ffinwentmain->SpeedButton5->OnClick = [dolacz](TObject*) { dolacz(); };
        ffinwentmain->SpeedButton5->SetEnabled(true);
    }
    polacz_menu("UdostpnijdlaprogramuKatalog1", [] { ffwirlon->pokaz(); });
    polacz_menu("Wiek2", [] { pokaz_wykres_wieku(false); });
    polacz_menu("Warto2", [] { pokaz_wykres_wartosci(false); });
    polacz_menu("Wiek1", [] { pokaz_wykres_wieku(true); });
    polacz_menu("Warto1", [] { pokaz_wykres_wartosci(true); });
}

} // namespace

void utworz_okna_raportow() {
    TApplication* a = Application();
    a->CreateForm(ffinwentamort);
    a->CreateForm(ffinwentraportogolny);
    a->CreateForm(ffinwentraporttrwale);
    a->CreateForm(ffinwentraportnietrwale);
    a->CreateForm(ffinwentkarta);
    a->CreateForm(ffinwentimportzkrezika);
    a->CreateForm(ffwirlon);
    a->CreateForm(ffinwenthist);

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

    polacz_menu("Raportoglny1", [] { ffinwentraportogolny->pokaz_raport(); });
    polacz_menu("RaportWyposazenia", [] { ffinwentraportnietrwale->pokaz_raport(); });
    polacz_menu("RaportTrwale", [] { ffinwentraporttrwale->pokaz_raport(); });
    polacz_dolaczanie_katalog_wykresy();

    if (ffinwentlosa) {
        ffinwentlosa->stany_okien.przejmij(blok_amortyzacja, ffinwentamort->obsluga_bloku());
        ffinwentlosa->stany_okien.przejmij(blok_karta, ffinwentkarta->obsluga_bloku());
    }
}
