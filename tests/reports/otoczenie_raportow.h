// Dumvel started with the windows of the reports folder as its entry starts it: the
// register's windows, then the reports', then the main window shown. A fixture register
// of equipment and fixed assets, in use and liquidated, with a planned schedule.
#pragma once
#include "tests/register/otoczenie_dumvel.h"

#include <QTest>
#include <algorithm>

#include "model/opcje.h"
#include "platform/rtl/tekst.h"
#include "register/finwentpozycja.h"
#include "reports/finwentamort.h"
#include "reports/finwentkarta.h"
#include "reports/okna_raportow.h"

// Texts in failure messages as text, not as arrays of code units.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

class OtoczenieRaportow : public OtoczenieDumvela {
  protected:
    void uruchom_z_raportami() {
        utworz();
        utworz_okna_raportow();
        pokaz();
    }
    static double dzien(int r, int m, int d) { return rtl::encodeDate(r, m, d); }
    // krzeslo: equipment in use (100); stol: liquidated equipment (50.5); komputer: a fixed
    // asset in use (12 000, monthly from 2025-01-31); serwer: a fixed asset liquidated by
    // number (3 000); lampa: equipment with the liquidation number "0" (20.25).
    void rejestr() {
        dodaj_pozycje("krzeslo");
        pozycje()[0].wartosc = 100;
        dodaj_pozycje("stol");
        pozycje()[1].wartosc = 50.5;
        pozycje()[1].data_likwidacji = dzien(2024, 5, 6);
        dodaj_pozycje("komputer");
        TPoz& k = pozycje()[2];
        k.srodek_trwaly = true;
        k.wartosc = 12000;
        k.data_nabycia = dzien(2025, 1, 10);
        k.poczatek_amortyzacji = dzien(2025, 1, 31);
        bool zm = false;
        k.planuj_amortyzacje(zm, 0);
        dodaj_pozycje("serwer");
        pozycje()[3].srodek_trwaly = true;
        pozycje()[3].wartosc = 3000;
        pozycje()[3].numer_likwidacji = "12";
        dodaj_pozycje("lampa");
        pozycje()[4].wartosc = 20.25;
        pozycje()[4].numer_likwidacji = "0";
        ogolne().zmodyfikowano = false;
    }
    // The item grid shown, the cursor on the item with this index.
    void siatka_na(int indeks) {
        ffinwentmain->Bazadanych->Click();
        Tffinwentpozycja* s = ffinwentpozycja;
        for (int j = 0; j < s->ile_wierszy(); ++j)
            if (s->wiersz(j) == indeks) s->CellEdi1->UstawKursor(0, j);
    }
    // Appends an item of the given class, acquired on `nabyta` (0 = no date).
    TPoz& dodaj(const std::string& nazwa, bool trwaly, double nabyta) {
        dodaj_pozycje(nazwa);
        TPoz& p = pozycje()[pozycje().rozmiar() - 1];
        p.srodek_trwaly = trwaly;
        p.data_nabycia = nabyta;
        return p;
    }
    // The names of a list's item rows, sorted.
    std::vector<std::string> nazwy(const Tffinwentuniwer& l) {
        std::vector<std::string> n;
        for (int j = 0; j < l.ile_wierszy(); ++j)
            n.push_back(pozycje()[l.wiersz(j)].nazwa);
        std::sort(n.begin(), n.end());
        return n;
    }
    // The grid column that shows an attribute, -1 when it is not shown.
    static int kolumna_atrybutu(const Tffinwentuniwer& l, int atrybut) {
        for (int x = 0; x < l.ile_kolumn(); ++x)
            if (l.kolumna(x) == atrybut) return x;
        return -1;
    }
    // Shows an attribute in a list kind's view (at its end) when the view hides it.
    static void pokaz_atrybut(int rodzaj, int atrybut) {
        TOpcje& o = *aplikacja().opcje;
        TOpcja& k = o.tabela(rodzaj)[atrybut];
        if (k.pozycja == 0) k.pozycja = 200;
        o.ustaw_kolejnosc();
    }
    // The text of a data cell as the window describes it.
    static QString komorka(Tffinwentuniwer& l, int x, int y) {
        TTekstOczka t;
        l.CellEdi1Oczko(l.CellEdi1, x, y, t);
        return t.daj_tekst(0);
    }
    static std::string tekst_oczka(TCellEdi* g, int x, int y) {
        TTekstOczka t;
        g->OnOczko(g, x, y, t);
        return t.daj_tekst(0).toStdString();
    }
};
