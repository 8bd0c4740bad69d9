#include "reports/okna_raportow.h"

#include "model/opcje.h"
#include "platform/ui/forms.h"
#include "platform/ui/menus.h"
#include "register/finwentlosa.h"
#include "register/finwentmain.h"
#include "register/okna.h"
#include "reports/finwentewidlikwid.h"
#include "reports/finwentinwentaryzacja.h"
#include "reports/finwentzestawienie.h"

#include <functional>

namespace {

// Gives a command of the main menu, found by its component name, its handler.
void podlacz(const char* nazwa, std::function<void()> polecenie) {
    if (!ffinwentmain) return;
    TMenuItem* m = ffinwentmain->pozycja_menu(nazwa);
    if (!m) return;
    m->OnClick = [polecenie = std::move(polecenie)](TObject*) { polecenie(); };
    m->SetEnabled(true);
}

void podlacz_ewidencje(const char* nazwa, int rodzaj, TTrybEwidencji tryb) {
    podlacz(nazwa, [rodzaj, tryb] {
        if (ffinwentewidlikwid) ffinwentewidlikwid->pokaz(rodzaj, tryb);
    });
}

void podlacz_zestawienie(const char* nazwa, int slownik, bool trwale) {
    podlacz(nazwa, [slownik, trwale] {
        if (ffinwentzestawienie) ffinwentzestawienie->pokaz_zestawienie(tab_zestawienie + slownik, trwale);
    });
}

} // namespace

void utworz_okna_raportow() {
    TApplication* a = Application();
    a->CreateForm(ffinwentewidlikwid);
    a->CreateForm(ffinwentinwentaryzacja);
    a->CreateForm(ffinwentzestawienie);

    if (ffinwentlosa) {
        ffinwentlosa->stany_okien.przejmij(blok_ewidencja, ffinwentewidlikwid->obsluga_bloku());
        ffinwentlosa->stany_okien.przejmij(blok_inwentaryzacja, ffinwentinwentaryzacja->obsluga_bloku());
    }

    using T = TTrybEwidencji;
    podlacz_ewidencje("KsiegaInwentarzowaWyposazenia", tab_ewidencja_wyposazenia, T::teraz);
    podlacz_ewidencje("RejestrLikwidacjiWyposazenia", tab_likwidacja_wyposazenia, T::teraz);
    podlacz_ewidencje("KsigaInwentarzowawyposaeniazdatwsteczn1", tab_ewidencja_wyposazenia, T::wstecz);
    podlacz_ewidencje("RejestrLikwidacjiwyposaeniazdatwsteczn1", tab_likwidacja_wyposazenia, T::wstecz);
    podlacz_ewidencje("KsiegaInwentarzowaTrwalych", tab_ewidencja_trwalych, T::teraz);
    podlacz_ewidencje("RejestrLikwidacjiTrwalych", tab_likwidacja_trwalych, T::teraz);
    podlacz_ewidencje("KsigaInwentarzowarodkwtrwaychzdatwsteczn1", tab_ewidencja_trwalych, T::wstecz);
    podlacz_ewidencje("RejestrLikwidacjirodkwtrwaychzdatwsteczn1", tab_likwidacja_trwalych, T::wstecz);

    podlacz("Inwentaryzacja1", [] {
        if (ffinwentinwentaryzacja) ffinwentinwentaryzacja->pokaz();
    });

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
    for (const auto& z : wyposazenie)
        podlacz_zestawienie(z.nazwa, z.slownik, false);
    for (const auto& z : trwale)
        podlacz_zestawienie(z.nazwa, z.slownik, true);
}
