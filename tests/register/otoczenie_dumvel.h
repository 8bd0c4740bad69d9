// Dumvel started the way its entry function starts it (every window created, the main
// window shown), offscreen, in a fresh folder that stands in for the program, documents
// and temporary folders. A provider answers the message boxes and file dialogs from
// queues and records what the program showed; the numbered errors are recorded.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "folder_testowy.h"
#include "model/aplikacja.h"
#include "model/bledy.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/pliki.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/forms.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentmain.h"
#include "register/finwentpozycja.h"
#include "register/okna.h"
#include "testprovider.h"
#include "zapis_bledow.h"

class DostawcaDumvela : public TUiProvider {
  public:
    struct Pytanie {
        QString tekst, tytul;
        unsigned flagi;
    };
    std::deque<int> odpowiedzi;         // message box answers, in order
    std::deque<QString> pliki;          // file dialog answers ("" = Cancel)
    std::vector<Pytanie> pytania;       // every message box shown
    std::vector<QString> tytuly_plikow; // titles of the file dialogs shown
    std::vector<QString> otwarte;       // documents and links opened
    std::vector<QString> wyjatki;       // exceptions shown by the application
    std::vector<TForm*> modalne;        // modal windows shown
    // Runs inside each modal window's loop; a window it leaves open with no result is then
    // closed (one given a result closes with that result).
    std::function<void(TForm*)> w_oknie;

    // Runs when a message box is shown, with its text.
    std::function<void(const QString&)> przy_pytaniu;

    int MessageBox(const QString& t, const QString& c, unsigned f) override {
        pytania.push_back({t, c, f});
        if (przy_pytaniu) przy_pytaniu(t);
        if (odpowiedzi.empty()) return IDCANCEL;
        const int o = odpowiedzi.front();
        odpowiedzi.pop_front();
        return o;
    }
    bool OpenFile(TOpenDialog& d) override { return answerFileDialog(pliki, tytuly_plikow, d); }
    bool SaveFile(TSaveDialog& d) override { return answerFileDialog(pliki, tytuly_plikow, d); }
    bool otwiera = true; // false: the desktop has no program for what is opened
    bool ShellOpen(const QString& t) override {
        otwarte.push_back(t);
        return otwiera;
    }
    TColor kolor = clNone; // the colour dialog's answer (clNone = Cancel)
    bool ChooseColor(TColorDialog& k) override {
        if (kolor == clNone) return false;
        k.Color = kolor;
        return true;
    }
    bool PrinterSetup(TPrinter&) override { return false; }
    bool Help(const QString&, int) override { return true; }
    void ShowException(const QString& m) override { wyjatki.push_back(m); }
    void ModalStarted(TForm* f) override {
        modalne.push_back(f);
        QTimer::singleShot(0, f, [this, f] {
            if (w_oknie) w_oknie(f);
            if (f->Modal() && f->ModalResult() == mrNone) f->Close();
        });
    }
};

class OtoczenieDumvela : public ::testing::Test {
  protected:
    std::string folder, prog, dok, tmp;
    DostawcaDumvela* d = nullptr;
    ZapisBledow bledy;
    std::unique_ptr<TUiProvider> poprzedni;

    void SetUp() override {
        folder = nowy_folder_testowy("dumvel_");
        ASSERT_FALSE(folder.empty());
        prog = folder + "prog/";
        dok = folder + "dok/";
        tmp = folder + "tmp/";
        for (const auto& f : {prog, dok, tmp})
            std::filesystem::create_directory(f);
        // The temporary folder of a user is private, as the backup copies require.
        std::filesystem::permissions(tmp, std::filesystem::perms::owner_all);
        auto p = std::make_unique<DostawcaDumvela>();
        d = p.get();
        poprzedni = SetProvider(std::move(p));
        rtl::setToday(rtl::encodeDate(2025, 3, 1));
    }
    void TearDown() override {
        if (ffinwentmain) zwolnij_okna();
        aplikacja().raport_bledow = nullptr;
        EXPECT_TRUE(d->wyjatki.empty()) << d->wyjatki.front().toStdString();
        SetProvider(std::move(poprzedni));
        rtl::resetClock();
        std::filesystem::remove_all(folder);
    }

    // Creates every window; the folders are the test's own before anything reads them.
    void utworz(const std::vector<std::string>& argumenty = {}) {
        utworz_okna(argumenty);
        TParametryUruchomieniowe& p = aplikacja().ogolne->parametry;
        p.folder_programu = prog;
        p.folder_dokumentow = dok;
        p.folder_tymczasowy = tmp;
        aplikacja().raport_bledow = &bledy;
    }
    // The first showing of the main window, and its first activation.
    void pokaz() {
        ffinwentmain->Show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    void uruchom(const std::vector<std::string>& argumenty = {}) {
        utworz(argumenty);
        pokaz();
    }
    // Closes the main window as the user does; true when it closed.
    bool zamknij() {
        ffinwentmain->Close();
        return !ffinwentmain->Visible();
    }
    void zakoncz() { zwolnij_okna(); }

    TPozycje& pozycje() { return *aplikacja().pozycje; }
    TOgolne& ogolne() { return *aplikacja().ogolne; }
    QString q(const std::string& s) const { return QString::fromStdString(s); }
    static std::string czytaj(const std::string& sciezka) {
        std::string b;
        rtl::readFile(sciezka, b);
        return b;
    }
    // The captions of a menu's entries in order ("-" for a separator), each followed by
    // " | " and its shortcut's number when it has one.
    static std::vector<QString> podpisy(const TMenuItem* menu) {
        std::vector<QString> w;
        for (int i = 0; i < menu->Count(); ++i) {
            const TMenuItem* m = menu->Items(i);
            w.push_back(m->ShortCut() ? m->Caption() + " | " + QString::number(m->ShortCut()) : m->Caption());
        }
        return w;
    }
    static QString ze_skrotem(const char* podpis, TShortCut sc) {
        return QString::fromUtf8(podpis) + " | " + QString::number(sc);
    }
    // The item grid opened from the main window over items named `nazwy` (the grid sorts
    // them by name), every attribute shown in its own column (column x shows attribute x),
    // unlocked, with the data-modified flag cleared.
    Tffinwentpozycja* siatka_wszystkich_kolumn(std::initializer_list<const char*> nazwy) {
        uruchom();
        for (const char* n : nazwy)
            dodaj_pozycje(n);
        TOpcje& o = *aplikacja().opcje;
        for (int id = 0; id < liczba_atrybutow; ++id)
            o.kolumny[tab_baza][std::size_t(id)].pozycja = std::uint8_t(id + 1);
        o.ustaw_kolejnosc();
        Tffinwentpozycja* s = ffinwentpozycja;
        s->SetBounds(0, 0, 1000, 500);
        ffinwentmain->Bazadanych->Click();
        s->CheckBox1->SetChecked(false);
        s->CheckBox1Click(s->CheckBox1);
        ogolne().zmodyfikowano = false;
        return s;
    }
    // Clicks a control in its middle through its window, as a user's click arrives: Qt drops
    // it where a modal window blocks that window.
    static void kliknij_w_oknie(TControl* c) {
        QWidget* w = c->widget();
        QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {},
                          w->mapTo(w->window(), w->rect().center()));
    }
    // Adds an item named `nazwa` as the user would (the modified flag is set).
    void dodaj_pozycje(const std::string& nazwa) {
        pozycje().dodaj(-1);
        pozycje()[pozycje().rozmiar() - 1].nazwa = nazwa;
    }
};
