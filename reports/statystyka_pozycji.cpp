/*
 * Counts items by class and by state in one pass, then turns the counts of one class into the six
 * rows and the title of a class report.
 */
#include "reports/statystyka_pozycji.h"

#include "model/aplikacja.h"
#include "model/pozycje.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/controls.h"

#include <algorithm>

TStatystykaPozycji policz_pozycje(const TPozycje& pozycje) {
    TStatystykaPozycji s;
    for (const TPoz& p : pozycje.elementy) {
        // The class is chosen by srodek_trwaly and the state by w_uzyciu(), so each item lands in
        // exactly one of four buckets. For example, three equipment items in use worth 100 each
        // plus one liquidated worth 50 give 3 and 300 in use, and 1 and 50 liquidated.
        TStanKlasy& k = p.srodek_trwaly ? s.trwale : s.wyposazenie;
        if (p.w_uzyciu()) {
            ++k.w_uzyciu;
            k.wartosc_w_uzyciu += p.wartosc;
        } else {
            ++k.zlikwidowanych;
            k.wartosc_zlikwidowanych += p.wartosc;
        }
    }
    return s;
}

void wypelnij_raport_klasy(Tffinwentuniwerraport& raport, bool trwale) {
    TStanKlasy k;
    // With no item collection loaded, k keeps its zeros and the report shows six rows of zero.
    if (const TPozycje* p = aplikacja().pozycje) {
        const TStatystykaPozycji s = policz_pozycje(*p);
        k = trwale ? s.trwale : s.wyposazenie;
    }
    TWektor<TDana>& d = raport.dane;
    d.wyczysc();
    // The total row adds both states; with the example above it shows 4 items worth 350.
    d.dodaj(TDana(rtl::pl(trwale ? "Liczba środków trwałych " : "Liczba pozycji wyposażenia "),
                  k.w_uzyciu + k.zlikwidowanych, "", 0, kolor_sumy));
    d.dodaj(TDana(rtl::pl(trwale ? "Wartość środków trwałych " : "Wartość wyposażenia "),
                  k.wartosc_w_uzyciu + k.wartosc_zlikwidowanych, "", 1, kolor_sumy));
    d.dodaj(TDana(rtl::pl("Liczba istniejących w ewidencji "), k.w_uzyciu, "", 0, kolor_w_uzyciu));
    d.dodaj(TDana(rtl::pl("O łącznej wartości "), k.wartosc_w_uzyciu, "", 1, kolor_w_uzyciu));
    d.dodaj(TDana(rtl::pl("Liczba zlikwidowanych "), k.zlikwidowanych, "", 0, kolor_zlikwidowanych));
    d.dodaj(TDana(rtl::pl("O łącznej wartości "), k.wartosc_zlikwidowanych, "", 1, kolor_zlikwidowanych));
    raport.Panel1->SetCaption(
        QString::fromUtf8(trwale ? "Raport środków trwałych, " : "Raport pozycji wyposażenia, ") +
        qs(rtl::dateToStr(rtl::today())) + " ");
    // The grid's row count is set to the number of rows added, six.
    raport.CellEdi1->SetIly(static_cast<int>(d.rozmiar()));
}
