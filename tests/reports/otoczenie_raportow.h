// Dumvel with the windows of the reports folder, started as the program starts them, and
// helpers that read a list window's rows and cells.
#pragma once
#include "tests/register/otoczenie_dumvel.h"

#include <QApplication>
#include <algorithm>

#include "listforms/finwentuniwer.h"
#include "model/opcje.h"
#include "platform/rtl/daty.h"
#include "reports/okna_raportow.h"

// Texts in failure messages as text, not as arrays of code units.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

class OtoczenieRaportow : public OtoczenieDumvela {
  protected:
    // Every test starts with the program running, its report windows bound to the menu.
    void SetUp() override {
        OtoczenieDumvela::SetUp();
        utworz();
        utworz_okna_raportow();
        pokaz();
    }
    static double data(int r, int m, int d) { return rtl::encodeDate(r, m, d); }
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
};
