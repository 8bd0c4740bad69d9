/*
 * Builds and runs the program's main window. The constructor lays out the tool bar, the due-today
 * label and button, the status bar and the main menu, and wires the form events. FormCreate
 * creates the options, general state and key-editor objects, then the item collection and
 * dictionaries, and publishes each through aplikacja(). FormDestroy and usun_dane withdraw those
 * pointers only while they still point at this window's objects. The first FormShow binds the
 * other windows to the load/save form, reads the configuration and the last data file, starts the
 * backups and counts the items due today; closing asks about unsaved changes, then writes the
 * configuration and a backup copy.
 */
#include "register/finwentmain.h"

#include "listforms/fintro.h"
#include "listforms/finwentfiltr.h"
#include "listforms/granice_okna.h"
#include "model/aplikacja.h"
#include "model/asundo.h"
#include "model/liczba.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/plik_danych.h"
#include "model/pozycje.h"
#include "model/slowniki.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/strumien.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentimport.h"
#include "register/finwentlosa.h"
#include "register/finwentmultilist.h"
#include "register/finwentopcje.h"
#include "register/finwentpozycja.h"
#include "register/finwentstringedit.h"
#include "register/forvan.h"
#include "register/okna.h"

// The program's single main window; the destructor clears this pointer only while it still names
// the window being destroyed.
Tffinwentmain* ffinwentmain = nullptr;

namespace {

// Background colour that FormShow gives the window, its status bar and the tool bar panel.
constexpr TColor kolor_okna = 0xA6CAF0;

// Caption of the program's message boxes: "Inwentarz " followed by rok_programu.
QString tytul_pytania() {
    return QString("Inwentarz ") + rok_programu;
}

// A tool bar button with its action's picture.
TSpeedButton* przycisk(TControl* rodzic, int left, TToolIcon ikona, const char* podpowiedz) {
    // Every tool bar button is a 30 by 30 square at top 6 on its parent; only the left edge
    // differs between buttons.
    auto* b = new TSpeedButton(rodzic);
    b->SetBounds(left, 6, 30, 30);
    b->SetFlat(true);
    b->SetToolIcon(ikona);
    b->SetHint(QString::fromUtf8(podpowiedz));
    return b;
}

// Brush and pen share one colour, so the 14 by 14 shape shows no separate outline.
TShape* ksztalt(TControl* rodzic, TShapeType rodzaj, int left, int top, TColor kolor) {
    auto* s = new TShape(rodzic);
    s->SetShape(rodzaj);
    s->SetBounds(left, top, 14, 14);
    s->SetBrushColor(kolor);
    s->SetPenColor(kolor);
    return s;
}

} // namespace

// Picks the Polish plural from the count alone. For example, 1 gives " pozycję", 3 gives "
// pozycje" and 7 gives " pozycji", so 3 yields "... znalazł 3 pozycje do zamortyzowania." A count
// of zero or below returns the other sentence instead.
QString tekst_amortyzacji_na_dzis(int liczba, double dzis) {
    QString t = "Dzisiaj jest " + QString::fromStdString(rtl::dateToStr(dzis));
    if (liczba <= 0) return t + ". Krezik nie znalazł pozycji do zamortyzowania.";
    const char* forma = liczba == 1 ? " pozycję" : liczba <= 4 ? " pozycje" : " pozycji";
    return t + ". Krezik znalazł " + QString::number(liczba) + QString::fromUtf8(forma) +
           " do zamortyzowania.";
}

// ---- construction ---------------------------------------------------------------------------

Tffinwentmain::Tffinwentmain(std::vector<std::string> argumenty) : argumenty_(std::move(argumenty)) {
    // The window's component name; it is the name by which windows are told apart, as zamknij_okna
    // does with Name.
    Name = "ffinwentmain";
    // Help context 1, the same topic that Spistreci1Click opens.
    SetHelpContext(1);
    Font()->SetName("Verdana");
    Font()->SetColor(clNavy);
    SetClientWidth(431);
    SetClientHeight(270);

    // The tool bar is 43 pixels high and aligned to the top, so the label placed at top 61 sits
    // just below it.
    buduj_pasek();

    Label1 = new TLabel(this);
    Label1->SetAutoSize(false);
    Label1->SetBounds(9, 61, 347, 44);
    Label1->SetWordWrap(true);
    Label1->Font()->SetName("Verdana");
    Label1->Font()->SetPixelHeight(15);
    Label1->Font()->SetStyle(fsBold);

    Button1 = new TButton(this);
    Button1->SetBounds(95, 113, 183, 33);
    Button1->SetCaption("Pokaż te pozycje");
    Button1->SetHint("Formularz zawierający przedmioty zakwalifikowane do odpisania rat "
                     "amortyzacyjnych");
    // Opens the item window on its view of the due items; see Button1Click.
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };

    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetAlign(alBottom);
    StatusBar1->SetSimplePanel(true);

    // The menu is built last among the components, after the printer dialog it does not depend on.
    PrinterSetupDialog1 = new TPrinterSetupDialog(this);
    buduj_menu();

    // The handlers are only assigned here. The data objects do not exist until OnCreate runs
    // FormCreate, so nothing in the constructor may reach aplikacja()'s members.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
}

// usun_dane only withdraws pointers that still name this window's objects. A second call after
// FormDestroy finds empty members and an empty dictionary list, so it changes nothing.
Tffinwentmain::~Tffinwentmain() {
    // Normally FormDestroy has freed the data already; this covers a window freed without it.
    usun_dane();
    // Another main window may have taken over the global pointer; it is left alone in that case.
    if (ffinwentmain == this) ffinwentmain = nullptr;
}

void Tffinwentmain::buduj_pasek() {
    Panel1 = new TPanel(this);
    Panel1->SetAlign(alTop);
    Panel1->SetHeight(43);
    // The creation order differs from the final layout. FormShow moves the import button to left
    // 46 and shifts database, options and quit from 46, 86 and 126 to 86, 126 and 166.
    SpeedButton1 = przycisk(Panel1, 7, TToolIcon::Save, "Zapisz");
    SpeedButton5 = przycisk(Panel1, 166, TToolIcon::Import, "Import danych z innego Krezika");
    SpeedButton2 = przycisk(Panel1, 46, TToolIcon::Database, "Baza wyposażenia i środków trwałych");
    SpeedButton3 = przycisk(Panel1, 86, TToolIcon::Options, "Opcje");
    SpeedButton4 = przycisk(Panel1, 126, TToolIcon::Quit, "Koniec");
    SpeedButton1->OnClick = [this](TObject* s) { Zapisz1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { BazadanychClick(s); };
    SpeedButton3->OnClick = [this](TObject* s) { Opcje1Click(s); };
    SpeedButton4->OnClick = [this](TObject* s) { Koniec1Click(s); };
    // Enabled when the merge window is bound to it.
    SpeedButton5->SetEnabled(false);

    // The three squares are hidden by FormShow, so only the circles stay on the shown tool bar.
    Shape1 = ksztalt(Panel1, stCircle, 220, 14, 0xFFD5AA);
    Shape2 = ksztalt(Panel1, stCircle, 240, 14, 0xAEFFAE);
    Shape6 = ksztalt(Panel1, stCircle, 260, 14, 0xB3B3FF);
    Shape3 = ksztalt(Panel1, stSquare, 290, 14, 0xFFD5AA);
    Shape4 = ksztalt(Panel1, stSquare, 310, 14, 0xAEFFAE);
    Shape5 = ksztalt(Panel1, stSquare, 330, 14, 0xB3B3FF);
}

// Every item, including the disabled ones, receives a component name, so pozycja_menu can find it
// later and bind a handler to it.
void Tffinwentmain::buduj_menu() {
    MainMenu1 = new TMainMenu(this);
    // An item whose window the program does not have yet stays in the menu, disabled.
    auto dodaj = [](TMenuItem* rodzic, const char* podpis, const char* nazwa, TNotifyEvent zdarzenie = {},
                    TShortCut sc = 0) {
        // Whether a handler was given must be read before the event is moved into Add.
        const bool czynny = bool(zdarzenie);
        TMenuItem* m = rodzic->Add(QString::fromUtf8(podpis), std::move(zdarzenie), sc);
        m->Name = nazwa;
        if (!czynny) m->SetEnabled(false);
        return m;
    };
    auto kreska = [](TMenuItem* rodzic) { rodzic->Add("-"); };
    // Items given by (caption, component name), all waiting for their windows.
    auto dodaj_liste = [&](TMenuItem* rodzic,
                           std::initializer_list<std::pair<const char*, const char*>> lista) {
        for (const auto& [podpis, nazwa] : lista)
            dodaj(rodzic, podpis, nazwa);
    };
    // Wraps a member function of this window into an event. The lambda captures this and the
    // member pointer, so the item calls the method on this window when clicked.
    auto h = [this](void (Tffinwentmain::*f)(TObject*)) {
        return TNotifyEvent([this, f](TObject* s) { (this->*f)(s); });
    };
    TMenuItem* menu = MainMenu1->Items();

    // Top-level menus are added directly and named by hand, so the name search reaches them as
    // well.
    Pliki1 = menu->Add("&Pliki");
    Pliki1->Name = "Pliki1";
    Nowykasujwszystko1 = dodaj(Pliki1, "&Nowy (kasuj wszystko!)", "Nowykasujwszystko1",
                               h(&Tffinwentmain::Nowykasujwszystko1Click));
    kreska(Pliki1);
    Odczytaj1 =
        dodaj(Pliki1, "&Odczytaj", "Odczytaj1", h(&Tffinwentmain::Odczytaj1Click), ShortCut('O', ssCtrl));
    Zapisz1 =
        dodaj(Pliki1, "&Zapisz wszystko", "Zapisz1", h(&Tffinwentmain::Zapisz1Click), ShortCut('S', ssCtrl));
    Zapiszpodnownazw1 = dodaj(Pliki1, "Z&apisz pod nową nazwą", "Zapiszpodnownazw1",
                              h(&Tffinwentmain::Zapiszpodnownazw1Click));
    kreska(Pliki1);
    dodaj(Pliki1, "&Udostępnij dla programu Katalog", "UdostpnijdlaprogramuKatalog1");
    kreska(Pliki1);
    dodaj(Pliki1, "Importuj dane z Excela", "ImportujdanezExcela1");
    kreska(Pliki1);
    dodaj(Pliki1, "&Importuj dane z innego Krezika", "ImportujdanezinnegoKrezika1");
    kreska(Pliki1);
    Wydruki1 = dodaj(Pliki1, "&Drukarka ...", "Wydruki1", h(&Tffinwentmain::Wydruki1Click));
    kreska(Pliki1);
    Koniec1 = dodaj(Pliki1, "&Koniec", "Koniec1", h(&Tffinwentmain::Koniec1Click));

    Dane1 = menu->Add("&Dane");
    Dane1->Name = "Dane1";
    Bazadanych = dodaj(Dane1, "&Baza danych wyposażenia i środków trwałych", "Bazadanych",
                       h(&Tffinwentmain::BazadanychClick));
    kreska(Dane1);
    TMenuItem* uzup = Dane1->Add("Dane uzupełniające");
    uzup->Name = "Daneuzupeniajce1";
    // Each opens the dictionary editor on its dictionary (list kind 10 + dictionary code).
    const struct {
        const char* podpis;
        const char* nazwa;
        int kod;
    } slowniki[] = {
        {"&Rodzaje", "Rodzaje1", slo_rodzaje},
        {"Klucze własne", "Kluczewasne1", slo_klucze},
        {"&Jednostki miary", "JednostkiMiary1", slo_jedn_miary},
        {"&Placówki", "Placowki1", slo_placowki},
        {"&Lokalizacje", "Lokalizacje1", slo_lokalizacje},
        {"&Osoby odpowiedzialne materialnie", "OsobyOdpowiedzialne1", slo_odpowiedzialni},
        {"&Działy", "Dziay1", slo_dzialy},
        {"&Formy nabycia", "NabyciaFormy1", slo_formy_nabycia},
        {"&Powody likwidacji", "PowodyLikwidacji1", slo_powody_likwid},
        {"Typy amortyzacji", "AmortTypy1", slo_typy_amort},
        {"&Okresy amortyzacji", "AmortOkresy1", slo_okresy_amort},
    };
    for (const auto& sl : slowniki) {
        // Each lambda captures its own rodzaj by value, so every item opens its own dictionary.
        // The editor is looked up at click time, so it may be created after the menu is built.
        const int rodzaj = tab_slownik + sl.kod;
        dodaj(uzup, sl.podpis, sl.nazwa, [rodzaj](TObject*) {
            if (ffinwentstringedit) ffinwentstringedit->edytuj_slownik(rodzaj);
        });
    }
    kreska(Dane1);
    dodaj(Dane1, "&Inwentaryzacja", "Inwentaryzacja1");
    kreska(Dane1);
    dodaj(Dane1, "&Usuń wyposażenie zlikwidowane, starsze niż ...", "Usuwyposaeniezlikwidowanestarszeni1");
    dodaj(Dane1, "&Przeszacuj (zdewaluuj) wartość wyposażenia, starszego niż ...",
          "Przeszacujzdewaluujwartowyposaenia1");
    kreska(Dane1);
    dodaj(Dane1, "Usuń środki trwałe zlikwidowane, starsze niż ...", "Usurodkitrwaestarszeni1");
    dodaj(Dane1, "Przeszacuj (zdewaluuj) wartość środków trwałych, starszych niż ...",
          "Przeszacujzdewaluujwarto1");
    kreska(Dane1);
    Kontroladanych1 = dodaj(Dane1, "Kontrola danych", "Kontroladanych1",
                            h(&Tffinwentmain::Kontroladanych1Click), ShortCut('K', ssCtrl));

    // The menu captioned "Informacje"; none of its report, summary or chart items has a handler,
    // so all of them start disabled.
    Statystyki1 = menu->Add("&Informacje");
    Statystyki1->Name = "Statystyki1";
    dodaj(Statystyki1, "&Raport ogólny", "Raportoglny1");
    kreska(Statystyki1);
    dodaj_liste(
        Statystyki1,
        {
            {"Raport o stanie &wyposażenia", "RaportWyposazenia"},
            {"Księga Inwentarzowa wyposażenia", "KsiegaInwentarzowaWyposazenia"},
            {"Rejestr Likwidacji wyposażenia", "RejestrLikwidacjiWyposazenia"},
            {"Księga Inwentarzowa wyposażenia z datą wsteczną", "KsigaInwentarzowawyposaeniazdatwsteczn1"},
            {"Rejestr Likwidacji wyposażenia z datą wsteczną", "RejestrLikwidacjiwyposaeniazdatwsteczn1"},
        });
    kreska(Statystyki1);
    dodaj_liste(Statystyki1, {
                                 {"Raport o stanie środków trwałych", "RaportTrwale"},
                                 {"Księga Inwentarzowa środków trwałych", "KsiegaInwentarzowaTrwalych"},
                                 {"Rejestr Likwidacji środków trwałych", "RejestrLikwidacjiTrwalych"},
                                 {"Księga Inwentarzowa środków trwałych z datą wsteczną",
                                  "KsigaInwentarzowarodkwtrwaychzdatwsteczn1"},
                                 {"Rejestr Likwidacji środków trwałych z datą wsteczną",
                                  "RejestrLikwidacjirodkwtrwaychzdatwsteczn1"},
                             });
    kreska(Statystyki1);
    TMenuItem* zest_w = Statystyki1->Add("Zestawienia na temat wyposażenia");
    zest_w->Name = "Zestawieniatematycznewyposaz1";
    dodaj_liste(zest_w, {
                            {"Rodzaje wyposażenia", "Rodzajewyposaenia1"},
                            {"Użycie kluczy do oznaczania wyposażenia", "Uyciekluczydooznaczaniawyposaenia1"},
                            {"Jednostki miary wyposażenia", "Jednostkimiarywyposaenia1"},
                            {"Placówki użytkujące", "Placwkiuytkujce1"},
                            {"Lokalizacje", "Lokalizacje2"},
                            {"Osoby odpowiedzialne materialnie", "Osobyodpowiedzialnematerialnie1"},
                            {"Działy", "Dziay2"},
                            {"Formy nabycia", "Formynabycia1"},
                            {"Powody likwidacji", "Powodylikwidacji2"},
                        });
    TMenuItem* zest_t = Statystyki1->Add("Zestawienia na temat środków trwałych");
    zest_t->Name = "Zestawieniatematycznesrtrwalych1";
    dodaj_liste(zest_t, {
                            {"Rodzaje środków trwałych", "Rodzajerodkwtrwaych1"},
                            {"Klucze użyte do oznaczania", "Kluczeuytedooznaczania1"},
                            {"Jednostki miary", "Jednostkimiary2"},
                            {"Placówki użytkujące", "Placwkiuytkujce2"},
                            {"Lokalizacje", "Lokalizacje3"},
                            {"Osoby odpowiedzialne", "Osobyodpowiedzialne2"},
                            {"Działy", "Dziay3"},
                            {"Formy nabycia", "Formynabycia2"},
                            {"Powody likwidacji", "Powodylikwidacji3"},
                            {"Rodzaje amortyzacji", "Rodzajeamortyzacji1"},
                            {"Okresy amortyzacji", "Okresyamortyzacji1"},
                        });
    kreska(Statystyki1);
    TMenuItem* wyk_w = Statystyki1->Add("Wykresy na temat wyposażenia");
    dodaj(wyk_w, "Wiek", "Wiek2");
    dodaj(wyk_w, "Wartość", "Warto2");
    TMenuItem* wyk_t = Statystyki1->Add("Wykresy na temat środków trwałych");
    dodaj(wyk_t, "Wiek", "Wiek1");
    dodaj(wyk_t, "Wartość", "Warto1");

    // Options is a command on the menu bar itself, with its own handler instead of a submenu.
    Opcje1 = dodaj(menu, "&Opcje", "Opcje1", h(&Tffinwentmain::Opcje1Click));

    Pomoc1 = menu->Add("Po&moc");
    Pomoc1->Name = "Pomoc1";
    Info1 = dodaj(Pomoc1, "&Info", "Info1", h(&Tffinwentmain::Info1Click));
    kreska(Pomoc1);
    Spistreci1 = dodaj(Pomoc1, "Krezik - &pomoc", "Spistreci1", h(&Tffinwentmain::Spistreci1Click));
    kreska(Pomoc1);
    Cennik1 = dodaj(Pomoc1, "&Cennik", "Cennik1", h(&Tffinwentmain::Cennik1Click));
    Orvan051 = dodaj(Pomoc1, "&Orvan 05", "Orvan051", h(&Tffinwentmain::Orvan051Click));
    // Rebuilds the menu bar once, after every item has been added.
    MainMenu1->Rebuild();
}

// Searches depth first, comparing the root first and then each child in order, so with duplicate
// names the earliest one in menu order wins.
TMenuItem* Tffinwentmain::pozycja_menu(const QString& nazwa) const {
    // The lambda is held in a std::function so that it can call itself.
    std::function<TMenuItem*(TMenuItem*)> szukaj = [&](TMenuItem* m) -> TMenuItem* {
        if (m->Name == nazwa) return m;
        for (int i = 0; i < m->Count(); ++i)
            if (TMenuItem* z = szukaj(m->Items(i))) return z;
        return nullptr;
    };
    return szukaj(MainMenu1->Items());
}

// ---- program-wide data ----------------------------------------------------------------------

void Tffinwentmain::utworz_dane() {
    // The items are created and published before the dictionaries are built, and the application
    // is notified only after both are in place.
    Aplikacja& a = aplikacja();
    pozycje_ = std::make_unique<TPozycje>();
    a.pozycje = pozycje_.get();
    slowniki_ = utworz_slowniki(a);
    a.zglos_zastapienie_pozycji();
}

void Tffinwentmain::usun_dane() {
    Aplikacja& a = aplikacja();
    // Another owner's item collection stays published; only this window's own collection is
    // withdrawn.
    if (a.pozycje == pozycje_.get()) a.pozycje = nullptr;
    // While the program is ending, the items are handed to zostaw_do_konca_procesu instead of
    // being freed here.
    if (koniec_programu && pozycje_)
        zostaw_do_konca_procesu(std::move(pozycje_));
    else
        pozycje_.reset();
    // Bounded by both counts, so a shorter dictionary list stops the loop early; each slot is
    // cleared only while it still points at this window's dictionary.
    for (int kod = 0; kod < liczba_slownikow && kod < int(slowniki_.size()); ++kod)
        if (a.slowniki[kod] == slowniki_[size_t(kod)].get()) a.slowniki[kod] = nullptr;
    slowniki_.clear();
}

// The general state receives the command line stored by the constructor. The program-wide objects
// are published before utworz_dane builds the items and dictionaries.
void Tffinwentmain::FormCreate(TObject*) {
    Aplikacja& a = aplikacja();
    opcje_ = std::make_unique<TOpcje>();
    ogolne_ = std::make_unique<TOgolne>(argumenty_);
    miniedi_ = std::make_unique<TMiniEdi>();
    a.opcje = opcje_.get();
    a.ogolne = ogolne_.get();
    a.miniedi = miniedi_.get();
    utworz_dane();
}

// Reverses FormCreate: the items and dictionaries go first, then the options, general state and
// key editor, each unpublished before it is freed.
void Tffinwentmain::FormDestroy(TObject*) {
    usun_dane();
    Aplikacja& a = aplikacja();
    if (a.opcje == opcje_.get()) a.opcje = nullptr;
    if (a.ogolne == ogolne_.get()) a.ogolne = nullptr;
    if (a.miniedi == miniedi_.get()) a.miniedi = nullptr;
    opcje_.reset();
    ogolne_.reset();
    miniedi_.reset();
}

// ---- start ----------------------------------------------------------------------------------

void Tffinwentmain::polacz_okna() {
    // Each binding is made only for a window that exists; a missing window leaves its callbacks
    // empty and its state block without a handler.
    if (ffinwentlosa) {
        ffinwentlosa->ustaw_pasek_stanu = [this](const QString& t) { StatusBar1->SetSimpleText(t); };
        if (ffintro) {
            // The intro callbacks go through the global ffintro when they are called, not through
            // a pointer copied at binding time.
            ffinwentlosa->odczytaj_stan_intro = [](rtl::Stream& s) { ffintro->odczytaj_stan(s); };
            ffinwentlosa->zapisz_stan_intro = [](rtl::Stream& s) { ffintro->zapisz_stan(s); };
            ffinwentlosa->pokaz_intro = [](const QString& plik, int link, bool wymuszony, bool z_polem,
                                           bool raz, TColor kolor) {
                ffintro->pokaz(link, plik.toStdString(), wymuszony, z_polem, raz, kolor);
            };
        }
        // The main window's block in the data file holds its bounds, written and read through
        // zapisz_granice and odczytaj_granice.
        ffinwentlosa->stany_okien.przejmij(blok_glowne,
                                           TObslugaBloku{[this](rtl::Stream& s) { zapisz_polozenie(s); },
                                                         [this](rtl::Stream& s) { odczytaj_polozenie(s); }});
        if (ffinwentpozycja)
            ffinwentlosa->stany_okien.przejmij(blok_pozycje, ffinwentpozycja->obsluga_bloku());
        if (ffinwentstringedit)
            ffinwentlosa->stany_okien.przejmij(blok_slowniki, ffinwentstringedit->obsluga_bloku());
        if (ffinwentmultilist)
            ffinwentlosa->stany_okien.przejmij(
                blok_wybor, TObslugaBloku{[](rtl::Stream& s) { ffinwentmultilist->zapisz_stan(s); },
                                          [](rtl::Stream& s) { ffinwentmultilist->odczytaj_stan(s); }});
        if (ffinwentfiltr)
            ffinwentlosa->stany_okien.przejmij(
                blok_filtr, TObslugaBloku{[](rtl::Stream& s) { ffinwentfiltr->zapisz_stan(s); },
                                          [](rtl::Stream& s) { ffinwentfiltr->odczytaj_stan(s); }});
    }
    // The item window binds its own neighbours after the load/save form has been bound.
    if (ffinwentpozycja) ffinwentpozycja->polacz_okna();
    // The spreadsheet help is shown without waiting; the command works once it exists.
    if (ffinwentimport)
        if (TMenuItem* m = pozycja_menu("ImportujdanezExcela1")) {
            m->OnClick = [](TObject*) { ffinwentimport->Show(); };
            m->SetEnabled(true);
        }
}

// OnShow fires every time the window is shown; pokazane_ limits the start-up work to the first
// time.
void Tffinwentmain::FormShow(TObject*) {
    if (pokazane_) return;
    pokazane_ = true;
    // Binding comes first, so the configuration and data reads find the intro callbacks and the
    // windows' state blocks already in place.
    polacz_okna();
    rtl::setShortDateFormat("yyyy-MM-dd");
    if (ffinwentlosa && ffinwentlosa->odczytaj_konfiguracje()) {
        // The name the configuration left in OpenDialog1 is the data file to open.
        const QString nazwa = ffinwentlosa->OpenDialog1->FileName;
        // An empty name goes through the open dialog, which shows the chosen name itself.
        if (ffinwentlosa->odczytaj_dane(nazwa.toStdString(), false) && !nazwa.isEmpty()) {
            StatusBar1->SetSimpleText(nazwa);
            // The save dialog takes the same name, so a later save writes back to the file that
            // was read.
            ffinwentlosa->SaveDialog1->FileName = nazwa;
        }
    }
    aplikacja().opcje->ustaw_kolejnosc();

    // The final tool bar order: save, import, database, options, quit, each 40 pixels apart.
    SpeedButton2->SetLeft(86);
    SpeedButton3->SetLeft(126);
    SpeedButton4->SetLeft(166);
    SpeedButton5->SetLeft(46);
    SpeedButton5->SetTop(6);
    Shape3->Hide();
    Shape4->Hide();
    Shape5->Hide();
    SetColor(kolor_okna);
    StatusBar1->SetColor(kolor_okna);
    Panel1->SetColor(kolor_okna);
    SetCaption(QString("Wielki Krezik ") + " " + rok_programu);

    TOgolne& o = *aplikacja().ogolne;
    // Reading the file at start-up does not count as a change, so closing right away asks nothing.
    o.zmodyfikowano = false;
    // Backup copies go only into a temporary folder of the program's own, never into the
    // program folder that stands in for one when the system has none.
    const TParametryUruchomieniowe& p = o.parametry;
    if (fasundo && p.folder_tymczasowy != p.folder_programu)
        fasundo->inicjuj(1, 10, p.folder_tymczasowy, "", "inw", true, ffinwentlosa);
    pokaz_amortyzacje_na_dzis();
}

void Tffinwentmain::FormActivate(TObject*) {
    // On every activation the description is offered without forcing it and only once per run;
    // Info1Click forces it instead.
    if (ffinwentlosa) ffinwentlosa->pokaz_opis(false, true);
}

void Tffinwentmain::pokaz_amortyzacje_na_dzis() {
    // With calendar tracking off, the label and button stay hidden and no items are counted.
    if (!aplikacja().opcje->sledz_kalendarz) {
        Label1->Hide();
        Button1->Hide();
        return;
    }
    int n = 0;
    const TPozycje& p = *aplikacja().pozycje;
    const double dzis = rtl::today();
    // Counts every item whose do_amortyzacji holds for today's date.
    for (int i = 0; i < p.rozmiar(); ++i)
        if (p[i].do_amortyzacji(dzis)) ++n;
    Label1->SetCaption(tekst_amortyzacji_na_dzis(n, dzis));
    // For example, 3 due items turn the text maroon and show the button, while 0 keeps it navy and
    // hides the button.
    Label1->Font()->SetColor(n <= 0 ? clNavy : clMaroon);
    Button1->SetVisible(n > 0);
    // It opens the grid's view of the due items; without that view it has nothing to show.
    Button1->SetEnabled(ffinwentpozycja && ffinwentpozycja->ma_widok_do_amortyzacji());
    Label1->Show();
}

// ---- bounds in the data file ------------------------------------------------------------------

void Tffinwentmain::zapisz_polozenie(rtl::Stream& s) {
    zapisz_granice(s, *this);
}

void Tffinwentmain::odczytaj_polozenie(rtl::Stream& s) {
    odczytaj_granice(s, *this);
}

// ---- closing --------------------------------------------------------------------------------

bool Tffinwentmain::zapytaj_o_zapis() {
    // With no changes the caller goes on without a question.
    if (!aplikacja().ogolne->zmodyfikowano) return true;
    const int odp = Application()->MessageBox("Zapisać zmiany na dysku?", tytul_pytania(),
                                              MB_YESNOCANCEL | MB_ICONQUESTION);
    if (odp == IDNO) return true;
    // Yes goes on only when the save really happened: a failed or cancelled save keeps
    // the window, and the unsaved register, where they are.
    if (odp == IDYES) return zapisz();
    // Cancel, or any answer other than yes or no, stops the caller.
    return false;
}

void Tffinwentmain::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = zapytaj_o_zapis();
}

void Tffinwentmain::FormClose(TObject*, TCloseAction&) {
    // Runs only after FormCloseQuery has allowed closing. The configuration is written before the
    // backup, and neither result stops the close.
    if (ffinwentlosa) ffinwentlosa->zapisz_konfiguracje();
    zrob_kopie();
}

void Tffinwentmain::zrob_kopie() {
    // Nothing is reported when there is no backup form or when zapamietaj succeeds.
    if (!fasundo || fasundo->zapamietaj()) return;
    const char* tekst = nullptr;
    switch (fasundo->ostatni_wynik) {
    case WynikKopii::nieudana:
        tekst = "Nie udało się zapisać kopii zapasowej danych.";
        break;
    case WynikKopii::folder_niebezpieczny:
        tekst = "Nie zapisano kopii zapasowej danych: jej folder nie jest prywatnym folderem użytkownika.";
        break;
    // Every other outcome returns without a message.
    default:
        return;
    }
    Application()->MessageBox(tekst, tytul_pytania(), MB_OK | MB_ICONWARNING);
}

void Tffinwentmain::zamknij_okna() {
    for (int i = 0; i < Application()->FormCount(); ++i) {
        TForm* f = Application()->Forms(i);
        // Skips this window, hidden windows and the merge window, which is recognised by its
        // component name.
        if (f == this || !f->Visible() || f->Name == "ffinwentimportzkrezika") continue;
        f->Close();
    }
}

// ---- file commands --------------------------------------------------------------------------

bool Tffinwentmain::zapisz() {
    if (!ffinwentlosa) return false;
    // A failed or cancelled save stops here, so the status bar keeps its old text and no backup is
    // made.
    if (!ffinwentlosa->zapisz_rejestr()) return false;
    StatusBar1->SetSimpleText(ffinwentlosa->SaveDialog1->FileName);
    zrob_kopie();
    return true;
}

void Tffinwentmain::Zapisz1Click(TObject*) {
    zapisz();
}

void Tffinwentmain::Zapiszpodnownazw1Click(TObject*) {
    if (!ffinwentlosa) return;
    ffinwentlosa->zapisz_jako();
    zrob_kopie();
}

void Tffinwentmain::Nowykasujwszystko1Click(TObject*) {
    // The windows are closed before the data is freed, so none of them is left showing the old
    // register.
    if (!zapytaj_o_zapis()) return;
    zamknij_okna();
    usun_dane();
    utworz_dane();
    // The item window is told about the new collection that utworz_dane has just published.
    if (ffinwentpozycja) ffinwentpozycja->nowe_dane();
    if (ffinwentlosa) {
        // With both names cleared, the next save has an empty name and so asks for a new one.
        ffinwentlosa->OpenDialog1->FileName.clear();
        ffinwentlosa->SaveDialog1->FileName.clear();
    }
    StatusBar1->SetSimpleText("");
    // The question before clearing was answered: the new, empty register has nothing to
    // save until the user changes it.
    aplikacja().ogolne->zmodyfikowano = false;
}

void Tffinwentmain::Odczytaj1Click(TObject*) {
    // Reading another file replaces the register as surely as "Nowy" does.
    if (!zapytaj_o_zapis()) return;
    zamknij_okna();
    // The item window is refreshed only when the read succeeded.
    if (ffinwentlosa && ffinwentlosa->odczytaj_z_dialogu(false) && ffinwentpozycja)
        ffinwentpozycja->nowe_dane();
    // The due-today message is recounted whether or not a file was read.
    pokaz_amortyzacje_na_dzis();
}

void Tffinwentmain::Wydruki1Click(TObject*) {
    PrinterSetupDialog1->Execute();
}

void Tffinwentmain::Koniec1Click(TObject*) {
    Close();
}

// ---- other commands -------------------------------------------------------------------------

void Tffinwentmain::BazadanychClick(TObject*) {
    if (ffinwentpozycja) ffinwentpozycja->pokaz_baze(false);
}

void Tffinwentmain::Button1Click(TObject*) {
    if (ffinwentpozycja) ffinwentpozycja->pokaz_baze(true);
}

void Tffinwentmain::Kontroladanych1Click(TObject*) {
    std::string komunikat;
    // kontrola returns the number of errors it found and repaired, which the message below shows.
    const int n = aplikacja().pozycje->kontrola(komunikat);
    // The repairs are changes of the register: they must be saved like any other edit.
    if (n > 0) oznacz_zmiane_rejestru();
    MessageBox("Liczba błędów w słownikach: " + QString::number(n), "Kontrola danych",
               MB_OK | MB_ICONINFORMATION);
}

void Tffinwentmain::Opcje1Click(TObject*) {
    // Only an accepted options dialog refreshes the due-today message and closes the other
    // windows.
    if (!ffinwentopcje || !ffinwentopcje->edytuj()) return;
    pokaz_amortyzacje_na_dzis();
    zamknij_okna();
}

void Tffinwentmain::Info1Click(TObject*) {
    if (ffinwentlosa) ffinwentlosa->pokaz_opis(true, false);
}

void Tffinwentmain::Spistreci1Click(TObject*) {
    // Opens the help topic with context 1, the window's own help context.
    Application()->HelpContext(1);
}

void Tffinwentmain::Cennik1Click(TObject*) {
    if (ffinwentlosa) ffinwentlosa->pokaz_cennik();
}

void Tffinwentmain::Orvan051Click(TObject*) {
    if (fforvan) fforvan->pokaz_firme(0);
}
