/*
 * A single filter dialog, kept in jedyny, serves every list: the constructor registers it, and
 * filtr_list and tryb_szukania read it, so the mode chosen under "Jak szukać?" applies to all row
 * filters. pokaz binds one list's text and parser arrays, builds a label and an edit per visible
 * column below the radio group, fills the edits and runs the dialog modally. While the dialog is
 * open, Zastosuj, Czyść, a label click or a mode change re-parse the edits and refresh the list in
 * place. After ShowModal the texts are written back unless the user cancelled, and the run-time
 * controls are deleted so that the next pokaz starts empty.
 */
#include "listforms/finwentfiltr.h"

#include <QPainter> // graphics.h keeps a QPainter in a unique_ptr

#include "listforms/finwentuniwer.h"
#include "listforms/granice_okna.h"
#include "model/Barcodec39_logika.h"
#include "model/aplikacja.h"
#include "model/filtr.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "model/slowniki.h"
#include "platform/ui/stdctrls.h"

namespace {

// The one dialog instance: null before construction and again after the registered instance is
// destroyed.
Tffinwentfiltr* jedyny = nullptr;

constexpr TColor kolor_pola = 0xB3FFFF;
// Indexed by tryb(), which is always 0..2, so the index stays within these three colours.
constexpr TColor kolory_trybu[3] = {0xC8C8FA, clBtnFace, 0xC8FAC8};

// Captions of the dictionaries by code, for the dictionary editors (kinds 10..20) and the
// summaries (21..31).
const char* const nazwy_slownikow[11] = {"Rodzaje",          "Klucze własne",     "Jednostki miary",
                                         "Placówki",         "Lokalizacje",       "Osoby odpowiedzialne",
                                         "Formy nabycia",    "Powody likwidacji", "Działy",
                                         "Typy amortyzacji", "Okresy amortyzacji"};

// The caption of the dialog for a list kind; "" for a kind that has none.
QString podpis(int rodzaj) {
    // Only these kinds have a fixed caption; every other kind goes on to the dictionary lookup
    // below.
    switch (rodzaj) {
    case 0:
        return "Filtr wszelkich zasobów";
    case 1:
        return "Filtr ewidencji wyposażenia";
    case 2:
        return "Filtr likwidacji wyposażenia";
    case 3:
        return "Filtr ewidencji środków trwałych";
    case 4:
        return "Filtr likwidacji środków trwałych";
    case 8:
        return "Filtr zasobów";
    case 9:
        return "Filtr inwentaryzacji";
    default:
        break;
    }
    // A negative code means the list is not a dictionary list, and the caption is then empty; a
    // non-negative code indexes the eleven captions above.
    const int kod = kod_slownika_listy(rodzaj);
    if (kod >= 0) return nazwy_slownikow[kod];
    return {};
}

// The total shown as "Wszystkich: ": the whole collection the list is made from.
int liczba_wszystkich(int rodzaj) {
    const Aplikacja& a = aplikacja();
    const int slownik = kod_slownika_listy(rodzaj);
    // A dictionary list counts its dictionary, and any other list counts the whole item
    // collection; a missing collection counts 0.
    if (slownik >= 0) return a.slowniki[slownik] ? a.slowniki[slownik]->rozmiar() : 0;
    return a.pozycje ? a.pozycje->rozmiar() : 0;
}

void ustaw_czcionke(TControl* c, const char* nazwa, int piksele, TColor kolor, TFontStyles styl) {
    TFont f = *c->Font();
    f.SetName(nazwa);
    f.SetPixelHeight(piksele);
    f.SetColor(kolor);
    f.SetStyle(styl);
    c->SetFont(f);
}

// The small font of the run-time labels and edits: "Arial", 7 points.
void czcionka_pola(TControl* c) {
    // Sets the size in points, unlike ustaw_czcionke, which sets a pixel height.
    TFont f = *c->Font();
    f.SetName("Arial");
    f.SetSize(7);
    f.SetColor(clWindowText);
    f.SetStyle(0);
    c->SetFont(f);
}

} // namespace

Tffinwentfiltr* filtr_list() {
    return jedyny;
}

int tryb_szukania() {
    return jedyny ? jedyny->tryb() : 0;
}

Tffinwentfiltr::Tffinwentfiltr(TControl* owner) : TForm(owner) {
    // The latest dialog constructed is the one filtr_list returns; the destructor clears jedyny
    // only while it still points here.
    jedyny = this;
    SetCaption("Pokaż wiersze zaczynające się:");
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetClientWidth(288);
    SetClientHeight(120);
    SetKeyPreview(true);
    SetHelpContext(300);
    ustaw_czcionke(this, "Arial", 9, clWindowText, 0);

    // The labels, the form background and Zastosuj share this handler, so a click on the dialog's
    // empty area also re-applies the filters.
    auto zastosuj = [this](TObject* s) { Button4Click(s); };
    Label3 = new TLabel(this);
    Label3->SetBounds(14, 4, 150, 15);
    Label3->SetCaption("Wszystkich: ???");
    ustaw_czcionke(Label3, "MS Sans Serif", 11, clNavy, fsBold);
    Label4 = new TLabel(this);
    Label4->SetBounds(169, 4, 115, 15);
    Label4->SetCaption("Widocznych: ???");
    ustaw_czcionke(Label4, "MS Sans Serif", 11, clMaroon, fsBold);
    Label1 = new TLabel(this);
    Label1->SetBounds(13, 21, 270, 13);
    Label1->SetCaption("Możesz zadawać pytania złożone");
    ustaw_czcionke(Label1, "Arial", 9, clNavy, 0);
    for (TLabel* l : {Label3, Label4, Label1})
        l->OnClick = zastosuj;
    OnClick = zastosuj;

    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->SetBounds(8, 34, 271, 27);
    RadioGroup1->SetCaption("Jak szukać?");
    RadioGroup1->SetColumns(3);
    RadioGroup1->SetItems({"Gdziekolwiek", "Od początku", "Dokładnie"});
    // Starting at index 0 makes the mode 0 ("Gdziekolwiek") until the user picks another.
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };

    struct {
        TButton** przycisk;
        int lewo;
        const char* napis;
        const char* podpowiedz;
    } const przyciski[] = {
        {&Button1, 7, "OK", "Zamknij i zastosuj filtry"},
        {&Button2, 53, "Anuluj", "Zamknij filtry, ale nie akceptuj"},
        {&Button3, 196, "Czyść", "Wyczyść wszystkie pola filtra"},
        {&Button4, 242, "Zastosuj", "Przelicz, odśwież tabelę pod spodem..."},
    };
    for (const auto& p : przyciski) {
        // Stores the new button both in its member, through the pointer kept in the table, and in
        // b. Top 72 is provisional: pokaz moves the buttons below the fields.
        TButton* b = *p.przycisk = new TButton(this);
        b->SetBounds(p.lewo, 72, 42, 18);
        b->SetCaption(QString::fromUtf8(p.napis));
        b->SetHint(QString::fromUtf8(p.podpowiedz));
    }
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button4->OnClick = zastosuj;

    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
    // Enter and Esc come as keys: they go through the same handling as the characters, so
    // that the Enter that ends a scan is the capture's, whatever control has the focus.
    OnKeyDown = [this](TObject* s, WORD& k, TShiftState) {
        // Other keys are left to OnKeyPress. Enter and Esc become the characters 13 and 27, and
        // the key code is zeroed so the focused control does not also act on them.
        if (k != VK_RETURN && k != VK_ESCAPE) return;
        char z = k == VK_RETURN ? 13 : 27;
        k = 0;
        FormKeyPress(s, z);
    };
}

Tffinwentfiltr::~Tffinwentfiltr() {
    if (jedyny == this) jedyny = nullptr;
}

int Tffinwentfiltr::tryb() const {
    // With no item selected the index is -1; mapping it to 0 keeps tryb a valid index into
    // kolory_trybu.
    return RadioGroup1->ItemIndex() < 0 ? 0 : RadioGroup1->ItemIndex();
}

bool Tffinwentfiltr::pokaz(std::int32_t r, std::string* t, TFiltrParser* p, Tffinwentuniwer* l, bool sortuj) {
    // Reset so that a cancel during the previous showing does not carry over.
    anulowano = false;
    rodzaj = r;
    teksty = t;
    parsery = p;
    lista = l;
    sortuj_po_zastosowaniu = sortuj;
    const TOpcje* opcje = aplikacja().opcje;
    ile_pol = opcje ? opcje->liczba_widocznych(rodzaj) : 0;
    // Returns before any control is built, so nothing is shown. This also ensures that opcje is
    // non-null below, since a null opcje gives ile_pol 0.
    if (ile_pol < 1 || !teksty || !parsery || !lista) return false;

    const QString nowy_podpis = podpis(rodzaj);
    if (!nowy_podpis.isEmpty()) {
        SetCaption(nowy_podpis);
        // The caption and the total change only for a kind that has a caption.
        wszystkich = liczba_wszystkich(rodzaj);
    }

    const int tabela = TOpcje::numer_tabeli(rodzaj);
    const std::vector<TOpcja>& opisy = opcje->kolumny[static_cast<std::size_t>(tabela)];
    // Fields start 10 pixels below the radio group, one row every 14 pixels: with the group at 34
    // and 27 high, row i sits at 71 + 14*i.
    const int top0 = RadioGroup1->Top() + RadioGroup1->Height() + 10;
    for (int i = 0; i < ile_pol; ++i) {
        // A field within the list's shown columns takes that column's id; fields beyond them take
        // the options' visible-column order. An id outside the table leaves the label blank.
        const int id = i < lista->ile_kolumn() ? lista->kolumna(i) : opcje->widoczny(rodzaj, i);
        auto* e = new TLabel(this);
        e->SetAutoSize(false);
        e->SetAlignment(taRightJustify);
        e->SetBounds(20, top0 + 14 * i, 120, 13);
        czcionka_pola(e);
        if (id >= 0 && id < static_cast<int>(opisy.size()))
            e->SetCaption(qs(opisy[static_cast<std::size_t>(id)].nazwa));
        e->OnClick = [this](TObject* s) { Button4Click(s); };
        etykiety.push_back(e);

        auto* pole = new TEdit(this);
        pole->SetBounds(150, top0 + 14 * i, 130, 13);
        pole->SetBorder(false);
        czcionka_pola(pole);
        pole->SetColor(kolor_pola);
        pole->Show();
        e->Show();
        pola.push_back(pole);
    }
    // pola is non-empty because ile_pol is at least 1. The buttons go 5 pixels below the last
    // 13-pixel field: with 3 fields the last top is 99, so the buttons sit at 117.
    const int gora = pola.back()->Top() + 13 + 5;
    for (TButton* b : {Button1, Button2, Button3, Button4})
        b->SetTop(gora);
    // The window's outer height ends 30 pixels below the bottom of the buttons.
    SetHeight(Button1->Top() + Button1->Height() + 30);

    wpisz_filtry();
    odswiez_liczniki();
    // The dialog opens for typing: a filter typed at once goes into the first field.
    SetActiveControl(pola.front());
    ShowModal();
    // Cancelling does not undo what Zastosuj has already written into the arrays and the list; OK
    // writes the final contents of the edits.
    if (!anulowano) przepisz_filtry();
    // Emptying pola here turns Button4Click into a no-op until the next pokaz.
    usun_pola();
    return !anulowano;
}

void Tffinwentfiltr::usun_pola() {
    for (TEdit* p : pola)
        delete p;
    for (TLabel* e : etykiety)
        delete e;
    pola.clear();
    etykiety.clear();
}

void Tffinwentfiltr::wpisz_filtry() {
    for (int i = 0; i < ile_pol; ++i)
        pola[static_cast<std::size_t>(i)]->SetText(qs(teksty[i]));
}

void Tffinwentfiltr::przepisz_filtry() {
    for (int i = 0; i < ile_pol; ++i) {
        teksty[i] = cp(pola[static_cast<std::size_t>(i)]->Text());
        // Each parser is rebuilt from its new text, so the list's filtering sees the change.
        parsery[i] = TFiltrParser(teksty[i]);
    }
}

void Tffinwentfiltr::odswiez_liczniki() {
    const TOpcje* opcje = aplikacja().opcje;
    if (opcje && opcje->pytania_zlozone) {
        Label1->SetCaption("Możesz zadawać pytania złożone");
        Label1->Font()->SetColor(clNavy);
    } else {
        Label1->SetCaption("Nie możesz zadawać pytań złożonych");
        Label1->Font()->SetColor(clMaroon);
    }
    Label3->SetCaption("Wszystkich: " + QString::number(wszystkich));
    Label4->SetCaption("Widocznych: " + QString::number(lista ? lista->ile_wierszy() : 0));
    // The background follows the current mode, including when the dialog is reopened.
    SetColor(kolory_trybu[tryb()]);
}

void Tffinwentfiltr::Button1Click(TObject*) {
    anulowano = false;
    Close();
}

void Tffinwentfiltr::Button2Click(TObject*) {
    anulowano = true;
    Close();
}

void Tffinwentfiltr::Button3Click(TObject* s) {
    for (TEdit* p : pola)
        p->SetText("");
    Button4Click(s);
}

void Tffinwentfiltr::Button4Click(TObject*) {
    if (!lista || pola.empty()) return; // nothing to apply while the dialog is not shown
    przepisz_filtry();
    // The sorting flags come from pokaz; the counters then show the new number of visible rows.
    lista->odswiez_liste(true, sortuj_po_zastosowaniu, sortuj_po_zastosowaniu);
    odswiez_liczniki();
}

void Tffinwentfiltr::RadioGroup1Click(TObject* s) {
    // Recolours for the new mode before the filters are re-applied with it.
    SetColor(kolory_trybu[tryb()]);
    Button4Click(s);
}

void Tffinwentfiltr::FormKeyPress(TObject*, char& Key) {
    const TOpcje* opcje = aplikacja().opcje;
    // In scanner mode every key passes through the scanner capture first, which may change or zero
    // it. An Enter that gets through closes the dialog as OK, and an Esc as cancel.
    if (opcje && opcje->skaner && !tylko_odczyt) skaner_klawisz(Key); // a scan is swallowed, its code unused
    if (Key == 13) {
        Key = 0;
        Button1Click(this);
    } else if (Key == 27) {
        Key = 0;
        Button2Click(this);
    }
}

void Tffinwentfiltr::odczytaj_stan(rtl::Stream& s) {
    // The bounds are read and written by the granice_okna helpers; reading must follow the same
    // layout as writing.
    odczytaj_granice(s, *this);
}

void Tffinwentfiltr::zapisz_stan(rtl::Stream& s) {
    zapisz_granice(s, *this);
}
