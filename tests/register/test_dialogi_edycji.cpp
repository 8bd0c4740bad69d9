// The dialogs of item editing: the choice dialog (search, lists, moving, adding, keys and
// its state block in the data file), "Dodaj rekordy", the quantity dialog and the
// spreadsheet help with its lock on the item grid.
#include "otoczenie_dumvel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <deque>

#include "components/CellEdi.h"
#include "listforms/stan_okna.h"
#include "model/liczba.h"
#include "model/opcje.h"
#include "model/slowniki.h"
#include "platform/rtl/strumien.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentile.h"
#include "register/finwentiloscdialog.h"
#include "register/finwentimport.h"
#include "register/finwentlosa.h"
#include "register/finwentmultilist.h"
#include "register/finwentpozycja.h"

namespace {

class Wybor : public OtoczenieDumvela {
  protected:
    Tffinwentmultilist* w = nullptr;
    TStrItemy jednostki;

    void SetUp() override {
        OtoczenieDumvela::SetUp();
        uruchom();
        w = ffinwentmultilist;
        for (const char* t : {"szt.", "kg", "Komplet", "m", "kpl"})
            jednostki.dodaj(t, kolor_niewybrany);
        jednostki.wpisy[1].kolor = 0x00FF00;
        ogolne().zmodyfikowano = false;
    }
    std::vector<std::string> niewybrane() const {
        std::vector<std::string> t;
        for (const TYPozIndeksu& i : w->niewybrane)
            t.push_back(jednostki.wpisy[std::size_t(i.indeks)].brzmienie);
        return t;
    }
    QString komorka(TCellEdi* g, int y) {
        TTekstOczka t;
        g->OnOczko(g, 0, y, t);
        return t.daj_tekst(0);
    }
    static void klawisz(WORD k) { ffinwentmultilist->FormKeyDown(nullptr, k, 0); }
};

TEST_F(Wybor, AStartingLetterSearchesFromTheStartAndEnterTakesTheFirstMatch) {
    unsigned short id = 0; // "szt."
    int key = 'k';
    int pokazan = 0;
    d->w_oknie = [&](TForm* f) {
        if (f != w) return;
        ++pokazan;
        EXPECT_EQ(w->Caption(), QString::fromUtf8("Wybierz jednostkę miary"));
        EXPECT_EQ(w->Memo1->Text(), "k");
        EXPECT_EQ(niewybrane(), (std::vector<std::string>{"kg", "Komplet", "kpl"}));
        EXPECT_TRUE(w->Label1->Visible()); // "k" itself is no entry
        EXPECT_TRUE(w->Button3->Enabled());
        EXPECT_EQ(komorka(w->CellEdi1, 0), "szt.");
        // Enter takes the first match, "kg", and adds no entry "k".
        QTest::keyClick(w->Memo1, Qt::Key_Return);
    };
    EXPECT_TRUE(w->wybierz_jeden(jednostki, id, key, QString::fromUtf8("Wybierz jednostkę miary")));
    EXPECT_EQ(pokazan, 1);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(jednostki.rozmiar(), 5);
    EXPECT_TRUE(ogolne().zmodyfikowano);
}

// Enter takes what the search found: the entry equal to the search text (case and blanks
// around it ignored), or else the not-chosen entry under the cursor, where the search put its
// first match; in the several-entry variant it joins the chosen ones. No search text accepts
// the choice as it stands; a text that matches nothing keeps the dialog open and adds nothing.
TEST_F(Wybor, EnterTakesWhatTheSearchFound) {
    const struct {
        const char* nazwa;
        bool wiele;
        std::vector<unsigned short> przed;
        const char* szukany;
        int kursor; // -1: where the search put it
        std::vector<unsigned short> po;
        bool zamkniety, nie_ma;
    } przypadki[] = {
        {"first match", false, {0}, "k", -1, {1}, true, true},
        {"moved cursor", false, {0}, "k", 2, {4}, true, true},
        {"equal text", false, {}, " KPL ", -1, {4}, true, false},
        {"joins the chosen", true, {0}, "m", -1, {0, 3}, true, false},
        {"equal and chosen", true, {0, 1}, "KG", -1, {0, 1}, true, false},
        {"nothing typed", true, {0}, "", -1, {0}, true, false},
        {"no match", false, {2}, "x", -1, {2}, false, true},
        // Only the chosen entry matches: the choice stands, nothing is added.
        {"start of the chosen entry", false, {0}, "szt", -1, {0}, true, true},
        {"start of a chosen one", true, {0, 1}, "SZ", -1, {0, 1}, true, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        bool zamkniety = false, nie_ma = false;
        d->w_oknie = [&](TForm* f) {
            if (f != w) return;
            w->Memo1->SetText(p.szukany);
            if (p.kursor >= 0) w->CellEdi2->SetKury(p.kursor);
            klawisz(VK_RETURN);
            zamkniety = w->ModalResult() == mrOk;
            nie_ma = w->Label1->Visible();
            if (zamkniety) return;
            // Emptied, the search text no longer stops Enter.
            w->Memo1->SetText("");
            klawisz(VK_RETURN);
        };
        TIndeksy lista;
        for (unsigned short i : p.przed)
            lista.dodaj(i);
        int key = 0;
        if (p.wiele) {
            EXPECT_TRUE(w->wybierz_wiele(jednostki, lista, key, "x"));
        } else {
            unsigned short id = lista.pusty() ? brak_indeksu : lista[0];
            EXPECT_TRUE(w->wybierz_jeden(jednostki, id, key, "x"));
            lista.wyczysc();
            if (id != brak_indeksu) lista.dodaj(id);
        }
        EXPECT_EQ(zamkniety, p.zamkniety);
        EXPECT_EQ(nie_ma, p.nie_ma);
        EXPECT_EQ(lista.elementy, p.po);
        EXPECT_EQ(jednostki.rozmiar(), 5);
    }
}

// The keyboard alone, as a user has it: every key goes to the window that has the focus.
class Klawiatura : public OtoczenieDumvela {
  protected:
    // A user types once a window has come up: true when `okno` has the keyboard in time.
    static bool ma_klawiature(QWindow* okno) {
        return QTest::qWaitFor([okno] { return QGuiApplication::focusWindow() == okno; }, 1000);
    }
    static void wyslij(Qt::Key k, const QString& tekst) {
        QWindow* o = QGuiApplication::focusWindow();
        ASSERT_NE(o, nullptr);
        QTest::sendKeyEvent(QTest::Press, o, k, tekst, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, o, k, tekst, Qt::NoModifier);
    }
    static void klawisz(Qt::Key k, int ile = 1) {
        for (int i = 0; i < ile; ++i)
            wyslij(k, k == Qt::Key_Return ? "\r" : k == Qt::Key_Backspace ? "\b" : "");
    }
    static void pisz(const QString& tekst) {
        for (QChar z : tekst) {
            const char a = z.unicode() < 0x80 ? char(z.unicode()) : 0;
            const bool litera = (a >= 'a' && a <= 'z') || (a >= 'A' && a <= 'Z');
            const bool cyfra = a >= '0' && a <= '9';
            wyslij(litera     ? Qt::Key(Qt::Key_A + (a | 0x20) - 'a')
                   : cyfra    ? Qt::Key(Qt::Key_0 + a - '0')
                   : a == ' ' ? Qt::Key_Space
                              : Qt::Key_unknown,
                   QString(z));
        }
    }
    unsigned short id(int kod, const char* utf8) { return aplikacja().slowniki[kod]->znajdz(rtl::pl(utf8)); }
};

// Twenty items get their kind, unit and location with the keyboard alone: the arrows move
// the item grid's cursor, a letter opens the choice dialog with that search text, the rest
// of the text and Enter take what the search found, whether typed whole, in other letter
// case or as the start of an entry. A text that matches nothing leaves the dialog open
// until it is mended.
TEST_F(Klawiatura, TwentyItemsFilledThroughTheChoiceDialog) {
    Tffinwentpozycja* s =
        siatka_wszystkich_kolumn({"p01", "p02", "p03", "p04", "p05", "p06", "p07", "p08", "p09", "p10",
                                  "p11", "p12", "p13", "p14", "p15", "p16", "p17", "p18", "p19", "p20"});
    TStrItemy** slo = aplikacja().slowniki;
    for (const char* t : {"Meble", "Komputery", "Monitory", "Narzędzia"})
        slo[slo_rodzaje]->dodaj(rtl::pl(t), kolor_niewybrany);
    for (const char* t : {"kg", "kpl", "m", "opak."})
        slo[slo_jedn_miary]->dodaj(t, kolor_niewybrany);
    for (const char* t : {"Pokój 1", "Pokój 12", "Magazyn", "Sala gimnastyczna"})
        slo[slo_lokalizacje]->dodaj(rtl::pl(t), kolor_niewybrany);
    ogolne().zmodyfikowano = false;

    // What the user types in each column, and the entry it takes.
    struct Wpis {
        const char* wpisane;
        const char* wpis;
    };
    const Wpis rodzaje[] = {{"mo", "Monitory"}, {"kom", "Komputery"}, {"MEBLE", "Meble"}, {"n", "Narzędzia"}};
    const Wpis jednostki[] = {{"kg", "kg"}, {"k", "kg"}, {"KPL", "kpl"}, {"s", "szt."}, {"opak.", "opak."}};
    const Wpis miejsca[] = {
        {"pokój 12", "Pokój 12"}, {"Pokój 1", "Pokój 1"}, {"ma", "Magazyn"}, {"sa", "Sala gimnastyczna"}};

    // Inside the dialog: the rest of the text (the first letter opened it), a mistake the
    // dialog refuses where one is given, then Enter.
    std::deque<std::pair<QString, QString>> do_wpisania;
    int zamkniete = 0, odmowy = 0;
    d->w_oknie = [&](TForm* f) {
        if (f != ffinwentmultilist || do_wpisania.empty()) return;
        auto [reszta, pomylka] = do_wpisania.front();
        do_wpisania.pop_front();
        if (!ma_klawiature(f->windowHandle())) return;
        if (!pomylka.isEmpty()) {
            pisz(pomylka);
            klawisz(Qt::Key_Return);
            QApplication::processEvents();
            if (f->Visible() && ffinwentmultilist->Label1->Visible()) ++odmowy;
            klawisz(Qt::Key_Backspace, int(pomylka.size()));
        }
        pisz(reszta);
        klawisz(Qt::Key_Return);
        QApplication::processEvents();
        if (!f->Visible()) ++zamkniete;
    };
    // In the grid: the first letter opens the dialog; once it closed, the keyboard is back.
    QWindow* siatka = s->windowHandle();
    auto wybierz = [&](const char* utf8, const QString& pomylka = {}) {
        const QString t = QString::fromUtf8(utf8);
        do_wpisania.push_back({t.mid(1), pomylka});
        pisz(t.left(1));
        EXPECT_TRUE(ma_klawiature(siatka)) << utf8;
    };

    ASSERT_TRUE(ma_klawiature(siatka));
    ASSERT_EQ(s->CellEdi1->Kurx(), 0);
    ASSERT_EQ(s->CellEdi1->Kury(), 0);
    for (int i = 0; i < 20 && !HasFailure(); ++i) {
        klawisz(Qt::Key_Right); // "Rodzaje"
        wybierz(rodzaje[i % 4].wpisane);
        klawisz(Qt::Key_Right, 3); // "Jednostka miary"
        wybierz(jednostki[i % 5].wpisane);
        klawisz(Qt::Key_Right, 3); // "Lokalizacja"
        wybierz(miejsca[i % 4].wpisane, i == 5 ? "xyz" : "");
        klawisz(Qt::Key_Down);
        klawisz(Qt::Key_Left, 7);
    }
    EXPECT_TRUE(do_wpisania.empty());
    EXPECT_EQ(zamkniete, 60);
    EXPECT_EQ(odmowy, 1);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const TPoz& p = pozycje()[i];
        EXPECT_EQ(p.rodzaje.elementy, std::vector<unsigned short>{id(slo_rodzaje, rodzaje[i % 4].wpis)});
        EXPECT_EQ(p.jednostka_miary, id(slo_jedn_miary, jednostki[i % 5].wpis));
        EXPECT_EQ(p.lokalizacja, id(slo_lokalizacje, miejsca[i % 4].wpis));
    }
    // Enter added nothing to the dictionaries.
    EXPECT_EQ(slo[slo_rodzaje]->rozmiar(), 4);
    EXPECT_EQ(slo[slo_jedn_miary]->rozmiar(), 5);
    EXPECT_EQ(slo[slo_lokalizacje]->rozmiar(), 4);
    EXPECT_TRUE(ogolne().zmodyfikowano);
}

// A user filling a column by keys does not know each item's current value: typing the start
// of it and Enter closes the dialog and leaves the item as it was.
TEST_F(Klawiatura, TheStartOfTheCurrentValueKeepsIt) {
    Tffinwentpozycja* s = siatka_wszystkich_kolumn({"p1", "p2", "p3"});
    TStrItemy& slo = *aplikacja().slowniki[slo_jedn_miary];
    for (const char* t : {"op.", "rolka"})
        slo.dodaj(t, kolor_niewybrany);
    const int rozmiar = slo.rozmiar();
    const std::pair<const char*, const char*> przypadki[] = {
        {"szt", "szt."}, {"op", "op."}, {"rol", "rolka"}};
    for (std::size_t i = 0; i < 3; ++i)
        pozycje()[i].jednostka_miary = id(slo_jedn_miary, przypadki[i].second);
    int zamkniete = 0;
    QString reszta;
    d->w_oknie = [&](TForm* f) {
        if (f != ffinwentmultilist || !ma_klawiature(f->windowHandle())) return;
        pisz(reszta);
        klawisz(Qt::Key_Return);
        QApplication::processEvents();
        if (!f->Visible())
            ++zamkniete;
        else
            klawisz(Qt::Key_Escape);
    };
    QWindow* siatka = s->windowHandle();
    ASSERT_TRUE(ma_klawiature(siatka));
    klawisz(Qt::Key_Right, 4); // "Jednostka miary"
    for (const auto& [wpisane, wpis] : przypadki) {
        SCOPED_TRACE(wpisane);
        reszta = QString::fromUtf8(wpisane).mid(1);
        pisz(QString::fromUtf8(wpisane).left(1));
        EXPECT_TRUE(ma_klawiature(siatka));
        klawisz(Qt::Key_Down);
    }
    EXPECT_EQ(zamkniete, 3);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(pozycje()[i].jednostka_miary, id(slo_jedn_miary, przypadki[i].second)) << i;
    EXPECT_EQ(slo.rozmiar(), rozmiar);
}

TEST_F(Wybor, DeleteOrTildeClearsWithoutShowingTheDialog) {
    for (int key : {int(klawisz_usun), int('~')}) {
        unsigned short id = 2;
        d->modalne.clear();
        EXPECT_TRUE(w->wybierz_jeden(jednostki, id, key, "x"));
        EXPECT_EQ(id, brak_indeksu);
        TIndeksy lista;
        lista.dodaj(1);
        key = klawisz_usun;
        EXPECT_TRUE(w->wybierz_wiele(jednostki, lista, key, "x"));
        EXPECT_TRUE(lista.pusty());
        EXPECT_TRUE(d->modalne.empty());
    }
}

TEST_F(Wybor, ATextNotInTheDictionaryIsAddedOnlyByTheButtons) {
    TIndeksy lista;
    lista.dodaj(0);
    int key = 0;
    d->w_oknie = [&](TForm* f) {
        if (f != w) return;
        w->Memo1->SetText("worek");
        EXPECT_TRUE(w->Label1->Visible());
        EXPECT_TRUE(w->Button3->Enabled());
        EXPECT_TRUE(w->Button4->Enabled());
        EXPECT_TRUE(niewybrane().empty());
        EXPECT_EQ(komorka(w->CellEdi2, 0), "???");
        w->Button3Click(nullptr); // to the dictionary
        EXPECT_FALSE(w->Label1->Visible());
        EXPECT_EQ(niewybrane(), (std::vector<std::string>{"worek"}));
        w->Button4Click(nullptr); // and to the chosen, after the cursor row
        EXPECT_FALSE(w->Button4->Enabled());
        EXPECT_TRUE(niewybrane().empty());
        klawisz(VK_RETURN);
    };
    EXPECT_TRUE(w->wybierz_wiele(jednostki, lista, key, "x"));
    ASSERT_EQ(jednostki.rozmiar(), 6);
    EXPECT_EQ(jednostki.wpisy[5].brzmienie, "worek");
    // The text an entry is added from takes no more than an entry keeps (255 bytes).
    d->w_oknie = [&](TForm* f) {
        if (f != w) return;
        w->Memo1->SetText(QString(300, 'w'));
        EXPECT_EQ(w->Memo1->Text(), QString(255, 'w'));
        w->Button3Click(nullptr);
        klawisz(VK_ESCAPE);
    };
    w->wybierz_wiele(jednostki, lista, key, "x");
    ASSERT_EQ(jednostki.rozmiar(), 7);
    EXPECT_EQ(jednostki.wpisy[6].brzmienie, std::string(255, 'w'));
    EXPECT_EQ(lista.elementy, (std::vector<unsigned short>{0, 5}));
    EXPECT_TRUE(ogolne().zmodyfikowano);
}

TEST_F(Wybor, MovingReorderingAndTheOneEntryVariant) {
    TIndeksy lista;
    int key = 0;
    d->w_oknie = [&](TForm* f) {
        if (f != w) return;
        EXPECT_EQ(komorka(w->CellEdi1, 0), "???"); // an empty chosen list
        EXPECT_EQ(w->CellEdi1->Ily(), 1);
        // Sorted by text, case ignored: kg, Komplet, kpl, m, szt.
        EXPECT_EQ(niewybrane(), (std::vector<std::string>{"kg", "Komplet", "kpl", "m", "szt."}));
        w->CellEdi2->SetKury(0);
        w->Button1Click(nullptr); // kg
        w->CellEdi2->SetKury(2);
        w->Button1Click(nullptr); // m, after kg
        EXPECT_EQ(w->CellEdi1->Kury(), 1);
        w->CellEdi2->SetKury(0);
        w->CellEdi1->SetKury(0);
        w->Button1Click(nullptr); // Komplet, after kg
        EXPECT_EQ(w->wybrane.elementy, (std::vector<unsigned short>{1, 2, 3}));
        w->CellEdi1PrzeniesionoRow(w->CellEdi1, 0, 2);
        EXPECT_EQ(w->wybrane.elementy, (std::vector<unsigned short>{3, 2, 1}));
        w->CellEdi1->SetKury(1);
        w->Button2Click(nullptr);
        EXPECT_EQ(w->wybrane.elementy, (std::vector<unsigned short>{3, 1}));
        EXPECT_EQ(komorka(w->CellEdi1, 1), "kg");
        TTekstOczka t;
        w->CellEdi1->OnOczko(w->CellEdi1, 0, 1, t);
        EXPECT_EQ(t.podoczka[0].kolor, 0x00FF00u);
        w->SpeedButton1Click(nullptr); // "Zamknij" accepts
    };
    EXPECT_TRUE(w->wybierz_wiele(jednostki, lista, key, "x"));
    EXPECT_EQ(lista.elementy, (std::vector<unsigned short>{3, 1}));

    unsigned short id = 0;
    d->w_oknie = [&](TForm* f) {
        if (f != w) return;
        w->CellEdi2->SetKury(0);
        w->Button1Click(nullptr); // kg replaces szt.
        EXPECT_EQ(w->wybrane.elementy, (std::vector<unsigned short>{1}));
    };
    EXPECT_TRUE(w->wybierz_jeden(jednostki, id, key, "x"));
    EXPECT_EQ(id, 1);
}

TEST_F(Wybor, EscCancelsButKeepsTheDataModifiedFlagOfAMove) {
    unsigned short id = 4;
    int key = 0;
    d->w_oknie = [&](TForm* f) {
        if (f != w) return;
        w->CellEdi2->SetKury(0);
        w->Button1Click(nullptr);
        klawisz(VK_ESCAPE);
    };
    EXPECT_FALSE(w->wybierz_jeden(jednostki, id, key, "x"));
    EXPECT_EQ(id, brak_indeksu);
    EXPECT_TRUE(w->anulowano);
    EXPECT_TRUE(ogolne().zmodyfikowano);
}

TEST_F(Wybor, AFixedListShowsAllSortedAndTakesNothingNew) {
    TStrItemy typy;
    wypelnij_domyslnymi(typy, slo_typy_amort);
    unsigned short id = 0;
    int key = 'x';
    d->w_oknie = [&](TForm* f) {
        if (f != w) return;
        EXPECT_FALSE(w->Memo1->Enabled());
        EXPECT_EQ(w->Memo1->Text(), "");
        EXPECT_EQ(w->niewybrane.rozmiar(), std::size_t(typy.rozmiar() - 1));
        w->Button3Click(nullptr);
        w->Button4Click(nullptr);
    };
    EXPECT_TRUE(w->wybierz_jeden(typy, id, key, "x"));
    EXPECT_EQ(typy.rozmiar(), 3);
    EXPECT_FALSE(ogolne().zmodyfikowano);
}

TEST_F(Wybor, AnIdPastTheDictionaryShowsAQuestionMark) {
    TIndeksy lista;
    lista.dodaj(77);
    int key = 0;
    d->w_oknie = [&](TForm* f) {
        if (f == w) {
            EXPECT_EQ(komorka(w->CellEdi1, 0), "?");
        }
    };
    EXPECT_TRUE(w->wybierz_wiele(jednostki, lista, key, "x"));
}

// The block keeps the dialog's bounds and its grids' layouts; the dialog opens where its
// bounds put it, and afterwards where the user left it.
TEST_F(Wybor, StateBlockRoundTripsThroughTheDataFileAndTheDialogOpensWhereItWasLeft) {
    // The blocks before this one in the file, as the windows that own them leave them.
    TForm okno;
    TCellEdi siatka(&okno);
    for (int b = blok_pozycje; b < blok_wybor; ++b) {
        if (!ffinwentlosa->stany_okien.blok(b).empty()) continue;
        rtl::MemoryStream m;
        stan_okna::zapisz(m, okno, siatka);
        ffinwentlosa->stany_okien.surowe[std::size_t(b)] = m.take();
    }
    w->SetBounds(120, 90, 520, 400);
    w->CellEdi1->SetSzerIo(0, 177);
    w->CellEdi2->SetSzerIo(0, 133);
    const std::string plik = folder + "stan.inw";
    ASSERT_TRUE(ffinwentlosa->zapisz_dane(plik, false));
    w->SetBounds(10, 10, 470, 380);
    w->CellEdi1->SetSzerIo(0, 150);
    w->CellEdi2->SetSzerIo(0, 150);
    ASSERT_TRUE(ffinwentlosa->odczytaj_dane(plik, false));
    EXPECT_EQ(w->Width(), 520);
    EXPECT_EQ(w->Height(), 400);
    EXPECT_EQ(w->CellEdi1->GetSzerIo(0), 177);
    EXPECT_EQ(w->CellEdi2->GetSzerIo(0), 133);

    // Opened from the bounds read, then moved by the user, closed and opened again.
    std::vector<QPoint> miejsca;
    d->w_oknie = [&](TForm* f) {
        if (f != w) return;
        miejsca.push_back(QPoint(w->Left(), w->Top()));
        w->SetBounds(200, 150, w->Width(), w->Height());
        klawisz(VK_ESCAPE);
    };
    unsigned short id = 0;
    for (int i = 0; i < 2; ++i) {
        int key = 0;
        w->wybierz_jeden(jednostki, id, key, "x");
    }
    EXPECT_EQ(miejsca, (std::vector<QPoint>{{120, 90}, {200, 150}}));
}

// ---- "Dodaj rekordy", quantity, spreadsheet help ----------------------------------------------

TEST_F(Wybor, CountDialogGivesTheCountTheTickAndRefusesMoreThanTheListTakes) {
    Tffinwentile* o = ffinwentile;
    struct Przypadek {
        const char* tekst;
        bool anuluj;
        int miejsce;
        int wynik;
        const char* potem;
        std::size_t komunikatow;
    } przypadki[] = {
        {"3", false, 100, 3, "3", 0},
        {"3", true, 100, 0, "3", 0},
        {"abc", false, 100, 0, "0", 0},
        {"-2", false, 100, -2, "-2", 0},
        // Past the list's capacity: a message, the dialog stays; then cancelled.
        {"60000", false, 100, 0, "60000", 1},
        {"5", false, 3, 0, "5", 1},
    };
    for (const Przypadek& c : przypadki) {
        d->pytania.clear();
        d->w_oknie = [&](TForm* f) {
            if (f != o) return;
            o->Edit1->SetText(c.tekst);
            o->CheckBox1->SetChecked(false);
            if (c.anuluj) {
                o->Przycisk2Click(nullptr);
                return;
            }
            o->Przycisk1Click(nullptr);
            if (c.komunikatow) {
                EXPECT_TRUE(o->Visible());
                o->Przycisk2Click(nullptr);
            }
        };
        bool kopiuj = true;
        EXPECT_EQ(o->zapytaj(kopiuj, c.miejsce), c.wynik) << c.tekst;
        EXPECT_EQ(kopiuj, c.anuluj || c.komunikatow) << c.tekst;
        EXPECT_EQ(o->Edit1->Text(), c.potem);
        EXPECT_EQ(d->pytania.size(), c.komunikatow);
        // The message names the records the list still takes, in a form right for any count.
        if (c.komunikatow) {
            EXPECT_EQ(d->pytania.front().tekst,
                      QString::fromUtf8("Liczba rekordów, które można jeszcze dodać: %1.").arg(c.miejsce));
        }
    }
}

TEST_F(Wybor, AddManyFromTheItemGridCopiesTheCurrentItem) {
    dodaj_pozycje("wzor");
    ffinwentmain->Bazadanych->Click();
    Tffinwentpozycja* s = ffinwentpozycja;
    s->CheckBox1->SetChecked(false);
    s->CheckBox1Click(s->CheckBox1);
    ASSERT_TRUE(s->Dodajwielepozycji1->Enabled());
    d->w_oknie = [](TForm* f) {
        if (f != ffinwentile) return;
        ffinwentile->Edit1->SetText("3");
        ffinwentile->CheckBox1->SetChecked(true);
        char z = 13;
        ffinwentile->FormKeyPress(nullptr, z);
    };
    s->Dodajwielepozycji1->Click();
    ASSERT_EQ(pozycje().rozmiar(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pozycje()[i].nazwa, "wzor");
    EXPECT_EQ(s->ile_wierszy(), 4);
}

// "Dodaj rekordy" adds records only through "Dodaj" or Enter. Esc, "Anuluj" and any other
// close (the window manager's close request, a close event) cancel: the item grid adds
// nothing and the tick is not taken.
TEST_F(Wybor, CountDialogAddsOnlyByDodajOrEnterAndAnyOtherCloseCancels) {
    Tffinwentile* o = ffinwentile;
    for (const char* n : {"a", "b", "c", "d", "e"})
        dodaj_pozycje(n);
    ffinwentmain->Bazadanych->Click();
    Tffinwentpozycja* s = ffinwentpozycja;
    s->CheckBox1->SetChecked(false);
    s->CheckBox1Click(s->CheckBox1);
    ASSERT_TRUE(s->Dodajwielepozycji1->Enabled());
    const struct {
        const char* jak;
        std::function<void()> zamknij;
        int dodane;
    } przypadki[] = {
        {"Enter", [o] { QTest::keyClick(o->windowHandle(), Qt::Key_Return); }, 2},
        {"Dodaj", [o] { kliknij_w_oknie(o->Button1); }, 2},
        {"Esc", [o] { QTest::keyClick(o->windowHandle(), Qt::Key_Escape); }, 0},
        {"Anuluj", [o] { kliknij_w_oknie(o->Button2); }, 0},
        // A close request as the window manager's arrives: through the window's platform side.
        {"window close", [o] { o->windowHandle()->close(); }, 0},
        {"close event",
         [o] {
             QCloseEvent e;
             QApplication::sendEvent(o, &e);
         },
         0},
        {"Close", [o] { o->Close(); }, 0},
    };
    for (const auto& c : przypadki) {
        bool zamkniete = false;
        d->w_oknie = [&](TForm* f) {
            if (f != o) return;
            o->Edit1->SetText("2");
            c.zamknij();
            QApplication::processEvents();
            zamkniete = !o->Visible();
        };
        const int przed = pozycje().rozmiar();
        s->Dodajwielepozycji1->Click();
        EXPECT_TRUE(zamkniete) << c.jak;
        EXPECT_EQ(pozycje().rozmiar(), przed + c.dodane) << c.jak;
        // The tick is taken only with the records.
        o->CheckBox1->SetChecked(false);
        bool kopiuj = true;
        EXPECT_EQ(o->zapytaj(kopiuj, 100), c.dodane) << c.jak;
        EXPECT_EQ(kopiuj, c.dodane == 0) << c.jak;
        EXPECT_EQ(o->anulowano, c.dodane == 0) << c.jak;
    }
    d->w_oknie = nullptr;
}

TEST_F(Wybor, QuantityDialogSplitsOffTheLiquidatedPartAndRefusesABadNumber) {
    aplikacja().opcje->zmniejszenie_jak_kasowanie = 1;
    aplikacja().opcje->wartosc_iloczyn = 1;
    dodaj_pozycje("krzeslo");
    pozycje()[0].ilosc = 10;
    pozycje()[0].cena = 2;
    Tffinwentiloscdialog* o = ffinwentiloscdialog;

    // Raising, or the option off, stores at once.
    EXPECT_EQ(o->zmien_ilosc(0, 12), 1);
    EXPECT_EQ(pozycje()[0].ilosc, 12);
    EXPECT_TRUE(d->modalne.empty());
    pozycje()[0].ilosc = 10;

    d->w_oknie = [&](TForm* f) {
        if (f != o) return;
        EXPECT_EQ(o->Label2->Caption(), "Nazwa: krzeslo");
        EXPECT_EQ(o->Label3->Caption(), QString::fromUtf8("Ilość dotychczasowa: 10"));
        EXPECT_EQ(o->Label5->Caption(), QString::fromUtf8("Ubyło: 7"));
        EXPECT_TRUE(o->CheckBox1->Enabled());
        // Not a number: a message, and the dialog stays with the quantity as it was.
        o->Edit1->SetText("trzy");
        o->Button2Click(nullptr);
        EXPECT_EQ(d->pytania.size(), 1u);
        EXPECT_TRUE(o->Visible());
        // Enter parses the edit as typed, without leaving it.
        o->Edit1->SetText("4");
        o->CheckBox1->SetChecked(true);
        char z = 13;
        o->FormKeyPress(nullptr, z);
    };
    EXPECT_EQ(o->zmien_ilosc(0, 3), 2);
    ASSERT_EQ(pozycje().rozmiar(), 2);
    EXPECT_EQ(pozycje()[0].ilosc, 4);
    EXPECT_EQ(pozycje()[0].wartosc, 8);
    EXPECT_EQ(pozycje()[1].ilosc, 6);
    EXPECT_EQ(pozycje()[1].wartosc, 12);
    EXPECT_EQ(pozycje()[1].data_likwidacji, rtl::today());
    EXPECT_TRUE(d->wyjatki.empty());

    // A negative number brings the old quantity back; 0 liquidates the whole item.
    d->w_oknie = [&](TForm* f) {
        if (f != o) return;
        o->Edit1->SetText("-5");
        o->Edit1Exit(nullptr);
        EXPECT_EQ(o->nowa_ilosc, 4);
        EXPECT_EQ(o->Label5->Caption(), QString::fromUtf8("Przybyło: 0"));
        o->Edit1->SetText("0");
        o->Button2Click(nullptr);
    };
    EXPECT_EQ(o->zmien_ilosc(0, 1), 1);
    EXPECT_EQ(pozycje()[0].ilosc, 4);
    EXPECT_EQ(pozycje()[0].data_likwidacji, rtl::today());

    // A liquidated item takes a smaller quantity without the dialog.
    d->modalne.clear();
    EXPECT_EQ(o->zmien_ilosc(0, 2), 1);
    EXPECT_TRUE(d->modalne.empty());
    EXPECT_EQ(pozycje()[0].ilosc, 2);
}

// A list shows at most 50,000 records: at that many the liquidated part is not split off
// (it would be kept where no list reaches it), as "Dodaj rekordy" refuses records past it.
TEST_F(Wybor, QuantityDialogRefusesASplitThatNoListCouldShow) {
    aplikacja().opcje->zmniejszenie_jak_kasowanie = 1;
    pozycje().elementy.resize(std::size_t(maks_rekordow_listy) - 1);
    pozycje()[0].ilosc = 10;
    Tffinwentiloscdialog* o = ffinwentiloscdialog;
    bool odmowa = false;
    d->w_oknie = [&](TForm* f) {
        if (f != o) return;
        o->Edit1->SetText("4");
        o->CheckBox1->SetChecked(true);
        o->Button2Click(nullptr);
        odmowa = !d->pytania.empty();
        if (!odmowa) return;
        // Refused: the dialog stays; without the tick the quantity is stored.
        o->CheckBox1->SetChecked(false);
        o->Button2Click(nullptr);
    };
    // One place left: the part becomes the 50,000th record.
    EXPECT_EQ(o->zmien_ilosc(0, 4), Tffinwentiloscdialog::dodany);
    EXPECT_FALSE(odmowa);
    ASSERT_EQ(pozycje().rozmiar(), maks_rekordow_listy);
    EXPECT_EQ(pozycje()[maks_rekordow_listy - 1].ilosc, 6);
    EXPECT_TRUE(d->pytania.empty());

    pozycje()[0].ilosc = 10;
    EXPECT_EQ(o->zmien_ilosc(0, 4), Tffinwentiloscdialog::zapisany);
    EXPECT_TRUE(odmowa);
    EXPECT_EQ(pozycje().rozmiar(), maks_rekordow_listy);
    EXPECT_EQ(pozycje()[0].ilosc, 4);
    ASSERT_EQ(d->pytania.size(), 1u);
    EXPECT_EQ(d->pytania[0].tekst, QString::fromUtf8("Lista jest pełna: nie można dodać rekordów."));
    EXPECT_EQ(d->pytania[0].flagi, unsigned(MB_OK | MB_ICONWARNING));
}

TEST_F(Wybor, SpreadsheetHelpLocksSortingAndSearchWhileItIsOpen) {
    dodaj_pozycje("b");
    dodaj_pozycje("a");
    ffinwentmain->Bazadanych->Click();
    Tffinwentpozycja* s = ffinwentpozycja;
    TMenuItem* m = ffinwentmain->pozycja_menu("ImportujdanezExcela1");
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->Enabled());
    m->Click();
    EXPECT_TRUE(ffinwentimport->Visible());
    EXPECT_TRUE(s->sortowanie_zablokowane);
    EXPECT_FALSE(s->SpeedButton3->Enabled());
    EXPECT_FALSE(s->Wyszukajpozycje1->Enabled());
    EXPECT_FALSE(s->Wyszukaj1->Enabled());
    const std::int32_t przed = s->wiersz(0);
    s->CellEdi1TopInfoAkcja(s->CellEdi1, 0, 1, 0);
    EXPECT_EQ(s->wiersz(0), przed);
    char esc = 27;
    ffinwentimport->FormKeyPress(nullptr, esc);
    EXPECT_FALSE(ffinwentimport->Visible());
    EXPECT_FALSE(s->sortowanie_zablokowane);
    EXPECT_TRUE(s->SpeedButton3->Enabled());
    EXPECT_TRUE(s->Wyszukajpozycje1->Enabled());
}

} // namespace
