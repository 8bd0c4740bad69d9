/*
 * Creates the report windows once, under the application, and then binds them to the rest of the
 * program. Every list window gets card hooks, and every list window except the depreciation window
 * also gets a depreciation hook. The item grid gets label printing, document issuing and hooks
 * that close or refresh the depreciation table. Main-menu entries get their commands and are
 * enabled. Four windows hand their handlers to the data-file block holder. The command lambdas
 * capture no window and read the global window pointers only when clicked, but the block binding
 * at the end dereferences four of them directly, so it must run after the creation calls.
 */
#include "reports/okna_raportow.h"

#include "listforms/finwentuniwer.h"
#include "model/plik_danych.h"
#include "platform/ui/forms.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"
#include "register/finwentmain.h"
#include "register/finwentpozycja.h"
#include "register/okna.h"
#include "reports/Fskandruk.h"
#include "reports/finwentamort.h"
#include "reports/finwentemisjartf.h"
#include "reports/finwentewidlikwid.h"
#include "reports/finwenthist.h"
#include "reports/finwentimportzkrezika.h"
#include "reports/finwentinwentaryzacja.h"
#include "reports/finwentkarta.h"
#include "reports/finwentkonserwacja.h"
#include "reports/finwentraportnietrwale.h"
#include "reports/finwentraportogolny.h"
#include "reports/finwentraporttrwale.h"
#include "reports/finwentzestawienie.h"
#include "reports/fwirlon.h"

namespace {

// A main menu entry that waits for its window gets its command and is enabled.
void polacz_menu(const char* nazwa, std::function<void()> polecenie) {
    // Without a main window there is no menu, so the command is dropped and nothing is bound.
    if (!ffinwentmain) return;
    // An entry name that the menu lacks yields null, so that entry is left as it was, unbound and
    // not enabled.
    if (TMenuItem* m = ffinwentmain->pozycja_menu(nazwa)) {
        // The handler ignores its sender and only runs the command moved into it.
        m->OnClick = [polecenie = std::move(polecenie)](TObject*) { polecenie(); };
        m->SetEnabled(true);
    }
}

// Merging another register (menu and tool button), publishing the catalogue, the charts.
void polacz_dolaczanie_katalog_wykresy() {
    // One lambda serves both the menu entry and the tool button, so both open the same window;
    // each binding gets its own copy.
    auto dolacz = [] { ffinwentimportzkrezika->Show(); };
    polacz_menu("ImportujdanezinnegoKrezika1", dolacz);
    // The tool button is touched directly, so it needs its own check for the main window.
    if (ffinwentmain) {
        ffinwentmain->SpeedButton5->OnClick = [dolacz](TObject*) { dolacz(); };
        ffinwentmain->SpeedButton5->SetEnabled(true);
    }
    polacz_menu("UdostpnijdlaprogramuKatalog1", [] { ffwirlon->pokaz(); });
    // The two chart entries of each numbered pair differ only in the flag passed to the chart
    // function.
    polacz_menu("Wiek2", [] { pokaz_wykres_wieku(false); });
    polacz_menu("Warto2", [] { pokaz_wykres_wartosci(false); });
    polacz_menu("Wiek1", [] { pokaz_wykres_wieku(true); });
    polacz_menu("Warto1", [] { pokaz_wykres_wartosci(true); });
}

// The four maintenance commands of the "Dane" menu.
void polacz_konserwacje() {
    using T = TTrybKonserwacji;
    // Each row pairs one menu entry name with the maintenance mode that its window opens in.
    const struct {
        const char* nazwa;
        T tryb;
    } polecenia[] = {{"Usuwyposaeniezlikwidowanestarszeni1", T::usuwanie_wyposazenia},
                     {"Przeszacujzdewaluujwartowyposaenia1", T::przeszacowanie_wyposazenia},
                     {"Usurodkitrwaestarszeni1", T::usuwanie_trwalych},
                     {"Przeszacujzdewaluujwarto1", T::przeszacowanie_trwalych}};
    // The mode is captured by value per row, so each entry keeps its own mode after the loop ends.
    for (const auto& p : polecenia)
        polacz_menu(p.nazwa, [t = p.tryb] { ffinwentkonserwacja->pokaz(t); });
}

// The kind and the mode are captured by value and handed to the register window at click time.
void polacz_ewidencje(const char* nazwa, int rodzaj, TTrybEwidencji tryb) {
    polacz_menu(nazwa, [rodzaj, tryb] { ffinwentewidlikwid->pokaz(rodzaj, tryb); });
}

// The summary window gets the table number tab_zestawienie offset by the dictionary index, so each
// dictionary has its own table; slo_dzialy, for example, gives tab_zestawienie + slo_dzialy.
void polacz_zestawienie(const char* nazwa, int slownik, bool trwale) {
    polacz_menu(nazwa, [slownik, trwale] {
        ffinwentzestawienie->pokaz_zestawienie(tab_zestawienie + slownik, trwale);
    });
}

// The registers, stocktaking and the per-dictionary summaries of the "Informacje" and
// "Dane" menus.
void polacz_ewidencje_i_zestawienia() {
    using T = TTrybEwidencji;
    // Eight entries: register and liquidation tables, for both classes, each in the teraz and the
    // wstecz mode.
    polacz_ewidencje("KsiegaInwentarzowaWyposazenia", tab_ewidencja_wyposazenia, T::teraz);
    polacz_ewidencje("RejestrLikwidacjiWyposazenia", tab_likwidacja_wyposazenia, T::teraz);
    polacz_ewidencje("KsigaInwentarzowawyposaeniazdatwsteczn1", tab_ewidencja_wyposazenia, T::wstecz);
    polacz_ewidencje("RejestrLikwidacjiwyposaeniazdatwsteczn1", tab_likwidacja_wyposazenia, T::wstecz);
    polacz_ewidencje("KsiegaInwentarzowaTrwalych", tab_ewidencja_trwalych, T::teraz);
    polacz_ewidencje("RejestrLikwidacjiTrwalych", tab_likwidacja_trwalych, T::teraz);
    polacz_ewidencje("KsigaInwentarzowarodkwtrwaychzdatwsteczn1", tab_ewidencja_trwalych, T::wstecz);
    polacz_ewidencje("RejestrLikwidacjirodkwtrwaychzdatwsteczn1", tab_likwidacja_trwalych, T::wstecz);
    polacz_menu("Inwentaryzacja1", [] { ffinwentinwentaryzacja->pokaz(); });

    // Both lists bind the same dictionaries under different entry names, nine for equipment, and
    // fixed assets add two depreciation dictionaries for eleven.
    const struct {
        const char* nazwa;
        int slownik;
    } wyposazenie[] = {{"Rodzajewyposaenia1", slo_rodzaje},
                       {"Uyciekluczydooznaczaniawyposaenia1", slo_klucze},
                       {"Jednostkimiarywyposaenia1", slo_jedn_miary},
                       {"Placwkiuytkujce1", slo_placowki},
                       {"Lokalizacje2", slo_lokalizacje},
                       {"Osobyodpowiedzialnematerialnie1", slo_odpowiedzialni},
                       {"Formynabycia1", slo_formy_nabycia},
                       {"Powodylikwidacji2", slo_powody_likwid},
                       {"Dziay2", slo_dzialy}},
      trwale[] = {{"Rodzajerodkwtrwaych1", slo_rodzaje},
                  {"Kluczeuytedooznaczania1", slo_klucze},
                  {"Jednostkimiary2", slo_jedn_miary},
                  {"Placwkiuytkujce2", slo_placowki},
                  {"Lokalizacje3", slo_lokalizacje},
                  {"Osobyodpowiedzialne2", slo_odpowiedzialni},
                  {"Formynabycia2", slo_formy_nabycia},
                  {"Powodylikwidacji3", slo_powody_likwid},
                  {"Dziay3", slo_dzialy},
                  {"Rodzajeamortyzacji1", slo_typy_amort},
                  {"Okresyamortyzacji1", slo_okresy_amort}};
    // Equipment summaries pass trwale false; the fixed-asset list passes true.
    for (const auto& z : wyposazenie)
        polacz_zestawienie(z.nazwa, z.slownik, false);
    for (const auto& z : trwale)
        polacz_zestawienie(z.nazwa, z.slownik, true);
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
    a->CreateForm(ffinwentkonserwacja);
    a->CreateForm(ffskandruk);
    a->CreateForm(ffinwentemisjartf);
    a->CreateForm(ffinwentewidlikwid);
    a->CreateForm(ffinwentinwentaryzacja);
    a->CreateForm(ffinwentzestawienie);

    // Every list window opens the card of its cursor item and keeps a shown card on it;
    // the item lists open the depreciation table.
    for (int i = 0; i < a->FormCount(); ++i) {
        // All forms are visited, including the register's windows created earlier; only those
        // derived from Tffinwentuniwer get hooks.
        auto* lista = dynamic_cast<Tffinwentuniwer*>(a->Forms(i));
        if (!lista) continue;
        // The hooks capture nothing and test ffinwentkarta when called, so they do nothing while
        // there is no card window.
        lista->haki.pokaz_karte = [](int r) {
            if (ffinwentkarta) ffinwentkarta->pokaz(r);
        };
        // Refreshing re-shows the card only when it is already visible, so a cursor move never
        // opens a hidden card.
        lista->haki.odswiez_karte = [](int r) {
            if (ffinwentkarta && ffinwentkarta->Visible()) ffinwentkarta->pokaz(r);
        };
        lista->haki.karta_pokazana = [] { return ffinwentkarta && ffinwentkarta->Visible(); };
        // The depreciation window itself gets no pokaz_amortyzacje hook, so its own hook stays as
        // it was.
        if (lista != ffinwentamort)
            lista->haki.pokaz_amortyzacje = [](int r) {
                if (ffinwentamort) ffinwentamort->pokaz(r);
            };
    }

    // The item grid hands its labels to the label sheets and itself to the documents; its
    // bulk replanning closes a shown depreciation table, or, when it stopped part-way,
    // shows the table's schedule as it was left.
    if (ffinwentpozycja) {
        ffinwentpozycja->drukuj_etykiety = [](const std::string& tytul, const TListaEtykiet& etykiety) {
            if (ffskandruk) ffskandruk->drukuj_etykiety(tytul, etykiety);
        };
        // The documents entry is enabled only here, after its handler is set.
        ffinwentpozycja->Emisjadokumentw1->OnClick = [](TObject*) {
            if (ffinwentemisjartf && ffinwentpozycja) ffinwentemisjartf->pokaz(*ffinwentpozycja);
        };
        ffinwentpozycja->Emisjadokumentw1->SetEnabled(true);
        // Bulk replanning closes the depreciation table only when it is visible.
        ffinwentpozycja->zamknij_amortyzacje = [] {
            if (ffinwentamort && ffinwentamort->Visible()) ffinwentamort->Close();
        };
        ffinwentpozycja->odswiez_amortyzacje = [] {
            if (ffinwentamort) ffinwentamort->odswiez_raty();
        };
    }

    polacz_menu("Raportoglny1", [] { ffinwentraportogolny->pokaz_raport(); });
    polacz_menu("RaportWyposazenia", [] { ffinwentraportnietrwale->pokaz_raport(); });
    polacz_menu("RaportTrwale", [] { ffinwentraporttrwale->pokaz_raport(); });
    polacz_dolaczanie_katalog_wykresy();
    polacz_konserwacje();
    polacz_ewidencje_i_zestawienia();

    // These four calls dereference the report window pointers without a null check, relying on
    // their creation above.
    if (ffinwentlosa) {
        ffinwentlosa->stany_okien.przejmij(blok_amortyzacja, ffinwentamort->obsluga_bloku());
        ffinwentlosa->stany_okien.przejmij(blok_karta, ffinwentkarta->obsluga_bloku());
        ffinwentlosa->stany_okien.przejmij(blok_ewidencja, ffinwentewidlikwid->obsluga_bloku());
        ffinwentlosa->stany_okien.przejmij(blok_inwentaryzacja, ffinwentinwentaryzacja->obsluga_bloku());
    }
}
