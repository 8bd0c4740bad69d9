/*
 * Fills the general report. It counts the item collection once, splitting each class into in-use
 * and liquidated tallies, then writes seven rows of label, count and colour. It then stamps
 * today's date into the panel and sizes the grid to the number of rows.
 */
#include "reports/finwentraportogolny.h"

#include "model/aplikacja.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/controls.h"
#include "reports/statystyka_pozycji.h"

Tffinwentraportogolny* ffinwentraportogolny = nullptr;

Tffinwentraportogolny::Tffinwentraportogolny() {
    Name = "ffinwentraportogolny";
}

Tffinwentraportogolny::~Tffinwentraportogolny() {
    if (ffinwentraportogolny == this) ffinwentraportogolny = nullptr;
}

void Tffinwentraportogolny::wypelnij() {
    TStatystykaPozycji s;
    // With no item collection loaded, the statistics stay default-constructed and every row shows
    // those default counts.
    if (const TPozycje* p = aplikacja().pozycje) s = policz_pozycje(*p);
    const TStanKlasy &w = s.wyposazenie, &t = s.trwale;
    // Example: 5 equipment and 3 fixed assets in use, with 2 and 1 liquidated, give 8 in use, 3
    // liquidated and 11 in total.
    const int w_uzyciu = w.w_uzyciu + t.w_uzyciu, zlikwidowanych = w.zlikwidowanych + t.zlikwidowanych;
    // The rows are cleared first because the report is rebuilt on every run; without this, each
    // run would append seven more rows.
    dane.wyczysc();
    auto wiersz = [this](const char* etykieta, int liczba, std::uint32_t kolor) {
        dane.dodaj(TDana(rtl::pl(etykieta), liczba, "", 0, kolor));
    };
    wiersz("Całkowita liczba pozycji ", w_uzyciu + zlikwidowanych, kolor_sumy);
    wiersz("Liczba pozycji ujętych w ewidencji ", w_uzyciu, kolor_w_uzyciu);
    wiersz("W tym środków trwałych ", t.w_uzyciu, kolor_w_uzyciu);
    wiersz("W tym wyposażenia ", w.w_uzyciu, kolor_w_uzyciu);
    wiersz("Liczba pozycji zlikwidowanych ", zlikwidowanych, kolor_zlikwidowanych);
    wiersz("W tym środków trwałych ", t.zlikwidowanych, kolor_zlikwidowanych);
    wiersz("W tym wyposażenia ", w.zlikwidowanych, kolor_zlikwidowanych);
    Panel1->SetCaption(QString::fromUtf8("Raport utworzony dnia ") + qs(rtl::dateToStr(rtl::today())) + " ");
    CellEdi1->SetIly(static_cast<int>(dane.rozmiar()));
}
