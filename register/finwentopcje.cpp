/*
 * Builds and runs the modal options dialog. It has a general tab plus one tab per entry of widoki,
 * and each view tab has a row per attribute holding a read-only position field and a colour
 * swatch. edytuj calls wczytaj to copy aplikacja().opcje into the controls, shows the form, and
 * unless it was cancelled calls zapisz to write the controls back. Positions change by mouse
 * clicks or, on the base tab, by keys, and two buttons copy the base rows onto the other views.
 * pozycje_atrybutow and kolory_atrybutow are indexed by view, which is one less than the tab
 * index.
 */
#include "register/finwentopcje.h"

#include "model/aplikacja.h"
#include "model/bledy.h"
#include "model/dlugosci_tekstow.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stdctrls.h"

#include <QFontMetrics>
#include <algorithm>

// Starts null; the destructor puts it back to null.
Tffinwentopcje* ffinwentopcje = nullptr;

namespace {

// Column of the explanations beside the rows and options.
constexpr int lewo_objasnien = 330;
// Explanation column of the view tabs; the general tab uses its own column at 345, 370 wide.
constexpr int szerokosc_objasnien = 390;

// A fixed-size label in navy that wraps its text within the given box.
TLabel* objasnienie(TControl* rodzic, int lewo, int gora, int szer, int wys, const char* tekst) {
    auto* l = new TLabel(rodzic);
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetBounds(lewo, gora, szer, wys);
    l->Font()->SetColor(clNavy);
    l->SetCaption(QString::fromUtf8(tekst));
    return l;
}

// A bold caption 300 pixels wide.
TLabel* naglowek(TControl* rodzic, int lewo, int gora, const char* tekst) {
    auto* l = new TLabel(rodzic);
    l->SetBounds(lewo, gora, 300, 16);
    l->Font()->SetStyle(fsBold);
    l->SetCaption(QString::fromUtf8(tekst));
    return l;
}

// A check box whose caption, where it is wider than the box, breaks onto a second line at
// the last blank that fits (a check box does not wrap by itself).
TCheckBox* pole(TControl* rodzic, int gora, const char* podpis, int szer = 315) {
    // Made 34 pixels high so that a second caption line fits.
    auto* c = new TCheckBox(rodzic);
    c->SetBounds(10, gora, szer, 34);
    QString tekst = QString::fromUtf8(podpis);
    const QFontMetrics miara(c->font());
    // For example, a width of 315 leaves 289 pixels for the text.
    const int miejsce = szer - 26; // the box and its spacing take the rest
    if (miara.horizontalAdvance(tekst) > miejsce) {
        // Steps back through the blanks from the last one and breaks at the first that leaves a
        // line short enough. Only one break is made, and if no blank fits, the caption is left
        // whole. A blank at position 0 is never used.
        for (qsizetype i = tekst.lastIndexOf(' '); i > 0; i = tekst.lastIndexOf(' ', i - 1))
            if (miara.horizontalAdvance(tekst.left(i)) <= miejsce) {
                tekst[i] = '\n';
                break;
            }
    }
    c->SetCaption(tekst);
    return c;
}

// The swatch sits at 28 and its caption at 56. The caption label comes back through etykieta so
// the caller can enable and disable it.
TShape* kolor(TControl* rodzic, int gora, const char* podpis, TLabel*& etykieta) {
    auto* s = new TShape(rodzic);
    s->SetBounds(28, gora, 20, 16);
    s->Pen()->SetColor(clBlack);
    etykieta = new TLabel(rodzic);
    etykieta->SetBounds(56, gora, 270, 16);
    etykieta->SetCaption(QString::fromUtf8(podpis));
    return s;
}

// The explanations of the attribute tabs other than "Baza Danych".
struct Objasnienie {
    // widok is compared with each view tab's view in buduj_zakladke; gora and wysokosc are the
    // label's top and height.
    int widok, gora, wysokosc;
    const char* tekst;
};
// A view may have several entries; the inventory view gets two stacked labels.
const Objasnienie objasnienia[] = {
    {tab_ewidencja_wyposazenia, 10, 42,
     "Tutaj zbuduj tabelę, która będzie wyciągiem tych pozycji, które nie są środkami trwałymi (nie "
     "podlegają "
     "amortyzacji). "},
    {tab_ewidencja_trwalych, 10, 42,
     "Tutaj zbuduj tabelę, która będzie wyciągiem pozycji, które są środkami trwałymi, czyli mogąpodlegać "
     "amortyzacji."},
    {tab_karta_wyposazenia, 10, 42,
     "Tutaj zbuduj formularz poświęcony jednej pozycji wyposażenia (wyposażenie nie podlega amortyzacji). "},
    {tab_karta_trwalego, 10, 42,
     "Tutaj zbuduj formularz poświęcony jednej pozycji środków trwałych (środek trwały może podlegać "
     "amortyzacji). "},
    {tab_amortyzacja, 10, 42,
     "Tutaj zbuduj formularz, na którym będziesz śledzić amortyzację wybranej pozycji środków trwałych. "},
    {tab_katalog, 10, 42,
     "Tutaj określ, co będą widzieć użytkownicy programu Katalog, służącego do bezpiecznego zaglądania do "
     "Twoich zbiorów. "},
    {tab_inwentaryzacja, 10, 28, "Tutaj określ budowę formularza do inwentaryzacji. "},
    {tab_inwentaryzacja, 44, 28,
     "NOWOŚĆ! Znacznik inwentaryzacyjny \"znaleziono\" odkryj na tym formularzu!"},
};

} // namespace

Tffinwentopcje::Tffinwentopcje(TControl* owner) : TForm(owner) {
    Name = "ffinwentopcje";
    SetCaption("Opcje");
    SetHelpContext(500);
    SetClientWidth(735);
    SetClientHeight(640);
    SetKeyPreview(true);
    SetBorderIcons(biSystemMenu);

    PageControl1 = new TPageControl(this);
    PageControl1->SetBounds(0, 0, 735, 600);
    PageControl1->SetMultiLine(true);
    // Index 0 is the general tab and the rest follow in the order the view tabs are built.
    const char* const podpisy[liczba_zakladek + 1] = {
        "Ogólne",
        "Baza Danych",
        "Ewidencja wyposażenia",
        "Ewidencja środków trwałych",
        "Likwidacja wyposażenia",
        "Likwidacja środków trwałych",
        "Karta wyposażenia",
        "Karta środka trwałego",
        "Amortyzacja",
        "Katalog",
        "Inwentaryzacja",
    };
    for (int i = 0; i <= liczba_zakladek; ++i) {
        zakladki[std::size_t(i)] = new TTabSheet(PageControl1);
        zakladki[std::size_t(i)]->SetCaption(QString::fromUtf8(podpisy[i]));
        // Tabs are named TabSheet1 upward, numbered from 1.
        zakladki[std::size_t(i)]->Name = QString("TabSheet%1").arg(i + 1);
    }
    ColorDialog1 = new TColorDialog(this);

    buduj_ogolne();
    // Builds tab z+1 for view z, because tab 0 is the general one.
    for (int z = 0; z < liczba_zakladek; ++z)
        buduj_zakladke(z);

    Button1 = new TButton(this);
    Button1->SetCaption("OK");
    Button1->SetBounds(560, 608, 75, 25);
    Button2 = new TButton(this);
    Button2->SetCaption("Anuluj");
    Button2->SetBounds(645, 608, 75, 25);
    // OK only closes; anulowano stays false, so edytuj then saves.
    Button1->OnClick = [this](TObject*) { Close(); };
    Button2->OnClick = [this](TObject*) {
        anulowano = true;
        Close();
    };
    // Enter and Escape work wherever the focus is.
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
}

Tffinwentopcje::~Tffinwentopcje() {
    // Clears the global only when it points at this instance, so a second instance does not clear
    // the global that belongs to another.
    if (ffinwentopcje == this) ffinwentopcje = nullptr;
}

void Tffinwentopcje::buduj_ogolne() {
    TTabSheet* t = zakladki[0];
    const int l = 345, w = 370;
    // Each check box sits level with its explanation in the right-hand column.
    CheckBox1 = pole(t, 8, "Numer inwentarzowy i kasacji traktuj jak liczbę (1, 2, 12, ...), nie tekst");
    objasnienie(
        t, l, 8, w, 56,
        "Numery powinny być traktowane jak liczby. Co prawda nie da się wprowadzić oznaczeń w rodzaju "
        "\"A/123\", \"123-N\", itd, ale będą dostępne mechanizmy kontroli kolejności numerów.");
    CheckBox6 = pole(t, 70, "Pole \"Wartość\" traktuj jako iloczyn \"Ilość\" x \"Cena zakupu\"");
    objasnienie(
        t, l, 70, w, 42,
        "Zalecamy, by \"Ilość\" = 1 (każda pozycja w oddzielnym wierszu). Wtedy \"Wartość\" służyłaby do "
        "przeszacowań, obniżek ceny, ...");
    CheckBox7 = pole(t, 118, "Zmniejszenie \"Ilości\" traktuj jak kasowanie");
    objasnienie(
        t, l, 118, w, 42,
        "Jeśli zmniejszysz \"Ilość\" np z 10 do 3, w Rejestrze Likwidacji pojawi się zapis o zlikwidowaniu "
        "7 jednostek przedmiotu.");
    CheckBox5 = pole(t, 166, "Śledź kalendarz i proponuj amortyzacje w momencie uruchamiania programu");
    objasnienie(
        t, l, 166, w, 42,
        "W momencie uruchamiania program wyszuka te pozycje, które dzisiaj wymagają amortyzacji. Uwaga: "
        "kalendarz komputera musi być dobrze ustawiony.");

    naglowek(t, 10, 218, "Kolory tabel:");
    CheckBox4 = pole(t, 236, "Chcę wszędzie stosować swoje kolory");
    objasnienie(
        t, l, 236, w, 70,
        "Jeśli będziesz stosować swoje kolory, w tabelach pojawi się paletka do dowolnego zabarwiania "
        "każdego zasobu. Jednak zalecamy wykorzystywanie poniższych kolorów systemowych, a nie barwienie "
        "zasobów w dowolny sposób.");
    Shape1 = kolor(t, 274, "Kolor pozycji zlikwidowanej", Label2);
    Shape2 = kolor(t, 296, "Kolor pozycji amortyzowanej", Label3);
    Shape3 = kolor(t, 318, "Kolor danych nie do edycji (sumy, ...)", Label4);
    Shape4 = kolor(t, 340, "Kolor raty amortyzacyjnej zrealizowanej", Label5);
    Shape5 = kolor(t, 362, "Kolor raty amortyzacyjnej zaplanowanej do realizacji", Label6);
    objasnienie(
        t, l, 318, w, 56,
        "Krezik zaprojektuje amortyzację od początku do końca tego procesu. Po kolorach szybko odróżnisz "
        "raty już zrealizowane od zaplanowanych na przyszłość.");

    naglowek(t, 10, 396, "Skaner kodu paskowego:");
    CheckBox2 = pole(t, 414, "Mam skaner w systemie \"Code 39\"");
    CheckBox8 = pole(t, 444, "Drukuj więcej etykiet, gdy Ilość > 1.");
    // Indented and narrower so it reads as part of the scanner option.
    CheckBox8->SetLeft(28);
    CheckBox8->SetWidth(297);
    objasnienie(
        t, l, 414, w, 42,
        "Uwaga: skaner wykorzystuje cechy zasobu \"Nazwa\" i \"Numer Inwentarzowy\". Cechy te muszą być "
        "tutaj ustawione jako widoczne.");

    naglowek(t, 10, 486, "Zapytania złożone");
    CheckBox3 = pole(t, 504, "Będę stosować złożone pytania.");
    objasnienie(
        t, l, 504, w, 56,
        "Zapytanie złożone umożliwia stosowanie spójników \"i\" / \"lub\" podczas filtrowania, np. "
        "\"Encyklopedia lub czasopismo i CD\". Przy wielkiej ilości zasobów może spowolnić filtrowanie "
        "zbiorów.");

    // Each swatch opens the colour dialog on a mouse press.
    for (TShape* s : {Shape1, Shape2, Shape3, Shape4, Shape5})
        s->OnMouseDown = [this, s](TObject*, TMouseButton, TShiftState, int, int) { ksztalt_mysz(s); };
    // The scanner box enables the label option, and the own-colours box disables the system colour
    // controls.
    CheckBox2->OnClick = [this](TObject* s) { CheckBox2Click(s); };
    CheckBox4->OnClick = [this](TObject* s) { CheckBox4Click(s); };
}

void Tffinwentopcje::buduj_zakladke(int z) {
    TTabSheet* t = zakladki[std::size_t(z + 1)];
    const int widok = widoki[std::size_t(z)];
    const TOpcje* o = aplikacja().opcje;
    // Without options, the row captions stay empty; wczytaj fills them in later.
    const TOpcja* tabela = o ? o->tabela(widok) : nullptr;
    // The depreciation view has 6 rows, and every other view has one per attribute.
    const int wierszy = widok == tab_amortyzacja ? 6 : liczba_atrybutow;
    const bool baza = widok == tab_baza;
    TFont maly;
    maly.SetName("Arial");
    maly.SetSize(7);
    for (int i = 0; i < wierszy; ++i) {
        auto* e = new TLabeledEdit(t);
        // Rows are 13 pixels apart from a top of 10. For example, row 24 starts at 322, which is
        // just under the label placed at 13*24+8.
        e->SetBounds(30, 13 * i + 10, 20, 10);
        e->SetReadOnly(true);
        e->SetBorder(false);
        e->SetFont(maly);
        e->EditLabel()->SetFont(maly);
        e->SetLabelPosition(lpRight);
        e->SetLabelSpacing(10);
        if (tabela) e->EditLabel()->SetCaption(qs(tabela[i].nazwa));
        e->OnMouseDown = [this, e](TObject*, TMouseButton b, TShiftState, int, int) { pozycja_mysz(e, b); };
        // The context menu is suppressed so that a right click only lowers the position.
        e->OnContextPopup = [](TObject*, TPoint, bool& obsluzone) { obsluzone = true; };
        // Only the base view's rows take keys.
        if (baza) e->OnKeyDown = [this, e](TObject*, WORD& k, TShiftState) { pozycja_klawisz(e, k); };
        // Stored by view index z, which is the same index widoki uses.
        pozycje_atrybutow[std::size_t(z)].push_back(e);

        auto* s = new TShape(t);
        s->SetBounds(300, 13 * i + 10, 12, 10);
        s->Pen()->SetColor(clBlack);
        s->OnMouseDown = [this, s](TObject*, TMouseButton, TShiftState, int, int) { ksztalt_mysz(s); };
        kolory_atrybutow[std::size_t(z)].push_back(s);
    }

    const int l = lewo_objasnien, w = szerokosc_objasnien;
    if (widok == tab_baza) {
        t->OnContextPopup = [](TObject*, TPoint, bool& obsluzone) { obsluzone = true; };
        auto* etykieta = new TLabel(t);
        etykieta->SetBounds(l, 12, 160, 16);
        etykieta->SetCaption("Podkatalog z fotografiami:");
        fotoedi = new TEdit(t);
        fotoedi->SetBounds(l + 165, 8, 120, 21);
        fotoedi->SetColor(clAqua);
        // The edit takes no more than the data file keeps of the folder's name.
        fotoedi->SetMaxLength(int(najdluzszy_podkatalog));
        // Shows "foto" until wczytaj puts in the stored folder name.
        fotoedi->SetText("foto");
        Button3 = new TButton(t);
        Button3->SetBounds(l, 38, w, 25);
        Button3->SetCaption(QString::fromUtf8("Tak samo zainicjuj pozostałe tabele wyposażenia"));
        Button4 = new TButton(t);
        Button4->SetBounds(l, 68, w, 25);
        Button4->SetCaption(QString::fromUtf8("Tak samo zainicjuj pozostałe tabele środków trwałych"));
        for (TButton* b : {Button3, Button4})
            b->SetHint(QString::fromUtf8("Przenieś te ustalenia na następne zakładki formularza Opcji"));
        Button3->OnClick = [this](TObject* s) { Button3Click(s); };
        Button4->OnClick = [this](TObject* s) { Button4Click(s); };
        objasnienie(
            t, l, 104, w, 70,
            "Uwaga: atrybuty \"Rodzaje\" i \"Klucze\" są wyróżnione - może ich być kilka, nie jeden. Np. "
            "przedmiot może jednocześnie być \"Encyklopedią\" i \"Krążkiem CD\", albo może być oznaczony "
            "kluczami \"Lekkie\", \"Delikatne\" i  \"Zielone\".");
        objasnienie(
            t, l, 184, w, 42,
            "Atrybuty \"inwentaryzacyjno - finansowe\" możesz ukryć, jeśli nie interesują Cię zagadnienia "
            "odpowiedzialności materialnej.");
        objasnienie(t, l, 13 * 24 + 8, w, 30,
                    "NOWOŚĆ! Znacznik inwentaryzacyjny \"znaleziono\" odkryj na formularzu Inwentaryzacja.");
        objasnienie(
            t, l, 13 * 28 + 8, w, 42,
            "Jeśli przechowujesz przedmioty, które podlegają amortyzacji (środki trwałe), odsłoń ten i "
            "następne atrybuty.");
        // Bevel lines are drawn 2 pixels above rows 21 and 28, dividing the attribute groups.
        for (int wiersz : {21, 28}) {
            auto* b = new TBevel(t);
            b->SetShape(bsTopLine);
            b->SetBounds(5, 13 * wiersz + 8, 320, 2);
        }
    }
    // Adds every explanation listed for this view.
    for (const Objasnienie& o : objasnienia)
        if (o.widok == widok) objasnienie(t, l, o.gora, w, o.wysokosc, o.tekst);
    // The register and liquidation tabs say how positions work.
    if (widok >= tab_ewidencja_wyposazenia && widok <= tab_likwidacja_trwalych)
        objasnienie(
            t, l, widok == tab_likwidacja_wyposazenia || widok == tab_likwidacja_trwalych ? 10 : 60, w, 56,
            "Ustal kolejność prezentowania atrybutów w zestawieniu (wartość zero - niewidoczny). Ukryj ich "
            "jak najwięcej, pozostawiając tylko te, które mają dla Ciebie znaczenie.");
}

// ---- positions ---------------------------------------------------------------------------

int Tffinwentopcje::pozycja(const TLabeledEdit* e) {
    // Text that is not a number reads as 0, which counts as hidden.
    return e->Text().toInt();
}

void Tffinwentopcje::ustaw_pozycje(TLabeledEdit* e, int p) {
    e->SetText(QString::number(p));
    // A position above 0 is shown as visible, and 0 is shown as hidden.
    e->SetColor(p > 0 ? kolor_widocznej : kolor_ukrytej);
}

void Tffinwentopcje::pozycja_mysz(TLabeledEdit* e, TMouseButton Button) {
    int p = pozycja(e);
    // A position above 99 (a data file may hold one) is brought into 0..99 by the first
    // click, whichever button.
    if (Button == mbLeft)
        p = std::clamp(p + 1, 0, najwieksza_pozycja);
    else if (Button == mbRight)
        p = std::clamp(p - 1, 0, najwieksza_pozycja);
    ustaw_pozycje(e, p);
    oznacz_zmiane_rejestru();
}

void Tffinwentopcje::pozycja_klawisz(TLabeledEdit* e, WORD& Key) {
    int p = pozycja(e);
    // 'K' raises the position and 'M' lowers it, clamped as for clicks. Key 190 or the numeric-pad
    // decimal key hides the row. Any other key still rewrites the field and marks a change.
    if (Key == 'K') {
        p = std::clamp(p + 1, 0, najwieksza_pozycja);
        Key = 0;
    } else if (Key == 'M') {
        p = std::clamp(p - 1, 0, najwieksza_pozycja);
        Key = 0;
    } else if (Key == 190 || Key == VK_DECIMAL) {
        p = 0;
        Key = 0;
    }
    ustaw_pozycje(e, p);
    oznacz_zmiane_rejestru();
}

void Tffinwentopcje::ksztalt_mysz(TShape* s) {
    // The dialog opens on the swatch's current colour. If it is cancelled, nothing changes and no
    // change is marked.
    ColorDialog1->Color = s->Brush()->Color();
    if (!ColorDialog1->Execute()) return;
    s->SetBrushColor(ColorDialog1->Color);
    oznacz_zmiane_rejestru();
}

void Tffinwentopcje::CheckBox2Click(TObject*) {
    // The label option can be ticked only while the scanner box is ticked.
    CheckBox8->SetEnabled(CheckBox2->Checked());
}

void Tffinwentopcje::CheckBox4Click(TObject*) {
    // Ticking the own-colours box disables these system colour controls.
    const bool systemowe = !CheckBox4->Checked();
    for (TControl* c : std::initializer_list<TControl*>{Shape1, Shape2, Shape3, Label2, Label3, Label4})
        c->SetEnabled(systemowe);
    oznacz_zmiane_rejestru();
}

int Tffinwentopcje::zakladka_widoku(int widok) {
    for (int z = 0; z < liczba_zakladek; ++z)
        if (widoki[std::size_t(z)] == widok) return z;
    // Returns -1 for a view that no tab shows; kopiuj_wiersze skips it.
    return -1;
}

void Tffinwentopcje::kopiuj_wiersze(int ile_wierszy, std::initializer_list<int> do_widokow) {
    // The source is always the rows of view index 0.
    const auto& edyty = pozycje_atrybutow[0];
    const auto& ksztalty = kolory_atrybutow[0];
    for (int widok : do_widokow) {
        const int z = zakladka_widoku(widok);
        if (z < 0) continue;
        // Copies the position and colour of each row, stopping at the target's own row count.
        for (int i = 0; i < ile_wierszy && i < int(pozycje_atrybutow[std::size_t(z)].size()); ++i) {
            ustaw_pozycje(pozycje_atrybutow[std::size_t(z)][std::size_t(i)], pozycja(edyty[std::size_t(i)]));
            kolory_atrybutow[std::size_t(z)][std::size_t(i)]->SetBrushColor(
                ksztalty[std::size_t(i)]->Brush()->Color());
        }
    }
    oznacz_zmiane_rejestru();
}

void Tffinwentopcje::Button3Click(TObject*) {
    // The equipment views take only the rows before the depreciation attributes.
    kopiuj_wiersze(28, {tab_ewidencja_wyposazenia, tab_likwidacja_wyposazenia, tab_karta_wyposazenia,
                        tab_katalog, tab_inwentaryzacja});
}

void Tffinwentopcje::Button4Click(TObject*) {
    // The fixed-asset views take every row.
    kopiuj_wiersze(liczba_atrybutow, {tab_ewidencja_trwalych, tab_likwidacja_trwalych, tab_karta_trwalego,
                                      tab_katalog, tab_inwentaryzacja});
}

void Tffinwentopcje::FormKeyPress(TObject*, char& Key) {
    // Key 13 is Enter and key 27 is Escape; only Escape cancels.
    if (Key == 13) {
        Key = 0;
        Close();
    } else if (Key == 27) {
        Key = 0;
        anulowano = true;
        Close();
    }
}

// ---- loading and storing -------------------------------------------------------------------

void Tffinwentopcje::wczytaj() {
    // Needs aplikacja().opcje to be set, which edytuj checks before calling.
    const TOpcje& o = *aplikacja().opcje;
    for (int z = 0; z < liczba_zakladek; ++z) {
        const int widok = widoki[std::size_t(z)];
        const TOpcja* tabela = o.tabela(widok);
        const auto& edyty = pozycje_atrybutow[std::size_t(z)];
        // Loads only the rows present in both the dialog and the stored table.
        const std::size_t wierszy =
            std::min(edyty.size(), o.kolumny[std::size_t(TOpcje::numer_tabeli(widok))].size());
        for (std::size_t i = 0; i < wierszy; ++i) {
            ustaw_pozycje(edyty[i], tabela[i].pozycja);
            // The captions in force now: a data file may have brought others than at start.
            edyty[i]->EditLabel()->SetCaption(qs(tabela[i].nazwa));
            kolory_atrybutow[std::size_t(z)][i]->SetBrushColor(tabela[i].kolor);
        }
    }
    CheckBox1->SetChecked(o.numery_jako_liczby);
    CheckBox6->SetChecked(o.wartosc_iloczyn);
    CheckBox7->SetChecked(o.zmniejszenie_jak_kasowanie);
    CheckBox5->SetChecked(o.sledz_kalendarz);
    CheckBox4->SetChecked(o.swoje_kolory);
    CheckBox2->SetChecked(o.skaner);
    CheckBox3->SetChecked(o.pytania_zlozone);
    // Loaded whether or not it is enabled, so no tick of an earlier opening stays.
    CheckBox8->SetChecked(o.etykiety_wg_ilosci);
    // Enabled only when the scanner is on, matching what CheckBox2Click does.
    CheckBox8->SetEnabled(o.skaner);
    Shape1->SetBrushColor(o.kolor_zlikwidowanej);
    Shape2->SetBrushColor(o.kolor_amortyzowanej);
    Shape3->SetBrushColor(o.kolor_nieedytowalnych);
    Shape4->SetBrushColor(o.kolor_raty_zrealizowanej);
    Shape5->SetBrushColor(o.kolor_raty_zaplanowanej);
    // With own colours on, the system colour controls are disabled.
    for (TControl* c :
         std::initializer_list<TControl*>{Shape1, Shape2, Shape3, Shape4, Shape5, Label2, Label3, Label4})
        c->SetEnabled(!o.swoje_kolory);
    fotoedi->SetText(qs(o.podkatalog_foto));
}

void Tffinwentopcje::zapisz() {
    TOpcje& o = *aplikacja().opcje;
    for (int z = 0; z < liczba_zakladek; ++z) {
        const int widok = widoki[std::size_t(z)];
        TOpcja* tabela = o.tabela(widok);
        const auto& edyty = pozycje_atrybutow[std::size_t(z)];
        const std::size_t wierszy =
            std::min(edyty.size(), o.kolumny[std::size_t(TOpcje::numer_tabeli(widok))].size());
        for (std::size_t i = 0; i < wierszy; ++i) {
            // The position is kept in one byte, so a field reading 300 is stored as 255 and a
            // negative one as 0.
            tabela[i].pozycja = std::uint8_t(std::clamp(pozycja(edyty[i]), 0, 255));
            tabela[i].kolor = kolory_atrybutow[std::size_t(z)][i]->Brush()->Color();
        }
    }

    // Starts at 0 and is set to 1 only when the numbers allow it. If they do not, bl_numery is
    // reported and the option stays off.
    o.numery_jako_liczby = 0;
    if (CheckBox1->Checked()) {
        TPozycje* p = aplikacja().pozycje;
        // With no register loaded, the option is accepted without a check.
        if (!p || p->numery_liczbowe()) {
            o.numery_jako_liczby = 1;
            bool przycieto = false;
            if (p)
                for (TPoz& poz : p->elementy)
                    for (TTekst* n : {&poz.numer_inwentarzowy, &poz.numer_likwidacji}) {
                        // Both the inventory number and the liquidation number lose their
                        // surrounding blanks.
                        std::string t = rtl::trim(*n);
                        if (t != *n) {
                            *n = std::move(t);
                            przycieto = true;
                        }
                    }
            // Trimmed numbers are an edit of the register: they must reach the file.
            if (przycieto) oznacz_zmiane_rejestru();
        } else {
            zglos_blad(bl_numery);
        }
    }

    o.kolor_zlikwidowanej = Shape1->Brush()->Color();
    o.kolor_amortyzowanej = Shape2->Brush()->Color();
    o.kolor_nieedytowalnych = Shape3->Brush()->Color();
    o.kolor_raty_zrealizowanej = Shape4->Brush()->Color();
    o.kolor_raty_zaplanowanej = Shape5->Brush()->Color();
    o.wartosc_iloczyn = CheckBox6->Checked();
    o.zmniejszenie_jak_kasowanie = CheckBox7->Checked();
    o.sledz_kalendarz = CheckBox5->Checked();

    // Both flags start at 0 and are set only when the scanner box is ticked.
    o.etykiety_wg_ilosci = 0;
    o.skaner = 0;
    if (CheckBox2->Checked()) {
        // Reads the row-9 position that the loop above has just written, so the test sees the
        // dialog's value. If that row is hidden, bl_skaner is reported and both flags stay 0.
        if (o.kolumny[tab_baza][9].pozycja > 0) {
            o.skaner = 1;
            o.etykiety_wg_ilosci = CheckBox8->Checked();
        } else {
            zglos_blad(bl_skaner);
        }
    }

    o.pytania_zlozone = CheckBox3->Checked();
    o.swoje_kolory = CheckBox4->Checked();
    o.podkatalog_foto = cp(fotoedi->Text());
    // Cuts the folder name to the length the data file keeps.
    utnij_do_zachowanego(o.podkatalog_foto, najdluzszy_podkatalog);
    // Runs after every position has been written, so it sees the new values.
    o.ustaw_kolejnosc();
}

bool Tffinwentopcje::edytuj() {
    // Returns false without showing anything when there are no options.
    if (!aplikacja().opcje) return false;
    anulowano = false;
    wczytaj();
    // Each opening starts on the general tab.
    PageControl1->SetActivePageIndex(0);
    ShowModal();
    if (anulowano) return false;
    zapisz();
    return true;
}
