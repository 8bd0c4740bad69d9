// Wirlon started the way its entry function starts it (every window created, the catalogue
// window shown), offscreen, in a fresh folder that stands in for the program and documents
// folders. The tests write the catalogue file there first (a fixture register of equipment
// and fixed assets, in use and liquidated), and the numbered errors are recorded.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <string>

#include "budowa_plikow.h"
#include "catalog/fquilomain.h"
#include "catalog/okna_katalogu.h"
#include "catalog/quilolosa.h"
#include "folder_testowy.h"
#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/pliki.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/graphics.h"
#include "platform/ui/stdctrls.h"
#include "testprovider.h"
#include "zapis_bledow.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

class OtoczenieWirlona : public ::testing::Test {
  protected:
    std::string folder, prog, dok;
    ZapisBledow bledy;
    std::unique_ptr<TTestProviderScope> dostawca;
    budowa::Rejestr katalog;

    static double dzien(int r, int m, int d) { return rtl::encodeDate(r, m, d); }

    void SetUp() override {
        folder = nowy_folder_testowy("wirlon_");
        ASSERT_FALSE(folder.empty());
        prog = folder + "prog/";
        dok = folder + "dok/";
        std::filesystem::create_directory(prog);
        std::filesystem::create_directory(dok);
        dostawca = std::make_unique<TTestProviderScope>();
        // Every modal window (the intro text) is closed as soon as it opens.
        (*dostawca)->onModal = [](TForm* f) {
            QTimer::singleShot(0, f, [f] {
                if (f->Modal()) f->Close();
            });
        };
        rtl::setToday(dzien(2025, 3, 1));
        wypelnij_katalog();
    }
    void TearDown() override {
        if (ffquilomain) zwolnij_okna_katalogu();
        aplikacja().raport_bledow = nullptr;
        EXPECT_TRUE((*dostawca)->exceptions.empty());
        dostawca.reset();
        rtl::resetClock();
        std::filesystem::remove_all(folder);
    }

    // krzeslo: equipment in use with a photo; komputer: a fixed asset with an instalment
    // due on 2025-02-28; stol: liquidated equipment; serwer: a liquidated fixed asset with
    // nothing due.
    void wypelnij_katalog() {
        auto poz = [this](const char* nazwa, const char* numer) -> TPoz& {
            katalog.pozycje.emplace_back();
            TPoz& p = katalog.pozycje.back();
            p.nazwa = nazwa;
            p.numer_inwentarzowy = numer;
            return p;
        };
        poz("krzeslo", "A/1").fotografia = "krzeslo.png";
        TPoz& k = poz("komputer", "T/1");
        k.srodek_trwaly = true;
        k.data_stanu = dzien(2025, 1, 31);
        k.dodaj_rate(dzien(2025, 2, 28), 1200, 100, 1000, 200, "rata", 0x0000FF);
        k.dodaj_rate(dzien(2025, 3, 31), 1200, 100, 900, 300, "rata", 0x0000FF);
        poz("stol", "A/2").numer_likwidacji = "12";
        TPoz& s = poz("serwer", "T/2");
        s.srodek_trwaly = true;
        s.data_likwidacji = dzien(2024, 5, 6);
        katalog.slowniki[slo_dzialy].wpisy.push_back(TStrItem{});
        katalog.slowniki[slo_dzialy].wpisy.back().brzmienie = "Dzial A";
        katalog.opcje.ustaw_kolejnosc();
    }
    void zapisz_katalog(int wersja = 103) {
        ASSERT_TRUE(rtl::writeFileAtomic(prog + "Inwentarz.kat", katalog.plik(wersja)));
    }
    std::string plik_ukladu() const { return dok + "Quilo2025.cfg"; }

    void utworz() {
        utworz_okna_katalogu();
        TParametryUruchomieniowe& p = aplikacja().ogolne->parametry;
        p.folder_programu = prog;
        p.folder_dokumentow = dok;
        aplikacja().raport_bledow = &bledy;
    }
    void pokaz() {
        ffquilomain->Show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    void uruchom() {
        utworz();
        pokaz();
    }
    void zamknij() {
        ffquilomain->Close();
        zwolnij_okna_katalogu();
    }

    static std::string czytaj(const std::string& sciezka) {
        std::string b;
        rtl::readFile(sciezka, b);
        return b;
    }
    // The grid column that shows attribute id; -1 when none does.
    static int kolumna_atrybutu(int id) {
        for (int x = 0; x < ffquilomain->ile_kolumn(); ++x)
            if (ffquilomain->kolumna(x) == id) return x;
        return -1;
    }
    static TTekstOczka oczko(int x, int y) {
        TTekstOczka t;
        ffquilomain->CellEdi1Oczko(ffquilomain->CellEdi1, x, y, t);
        return t;
    }
    // The leftmost pixel column, right of x = od, of `licznik` written into a list window's
    // panel caption; painted with the colour legend hidden, so that the text the squares
    // would cover shows.
    static int poczatek_licznika(Tffinwentuniwer* okno, const QString& licznik, int od) {
        TPanel* p = okno->Panel1;
        const QString byl = p->Caption();
        p->SetCaption(licznik);
        for (TShape* s : {okno->Shape3, okno->Shape4, okno->Shape5})
            s->SetVisible(false);
        const QImage img = p->grab().toImage();
        for (TShape* s : {okno->Shape3, okno->Shape4, okno->Shape5})
            s->SetVisible(true);
        p->SetCaption(byl);
        const QColor tlo = toQColor(p->Color());
        int lewy = p->Width();
        for (int x = p->Width() - 2; x > od; --x)
            for (int y = 2; y < img.height() - 2; ++y) {
                const QColor c = img.pixelColor(x, y);
                if (std::abs(c.red() - tlo.red()) + std::abs(c.green() - tlo.green()) +
                        std::abs(c.blue() - tlo.blue()) >
                    90)
                    lewy = x;
            }
        return lewy;
    }
    // The names of the rows shown, in order.
    static std::vector<std::string> nazwy() {
        std::vector<std::string> w;
        for (int j = 0; j < ffquilomain->ile_wierszy(); ++j)
            w.push_back((*aplikacja().pozycje)[ffquilomain->wiersz(j)].nazwa);
        return w;
    }
};
