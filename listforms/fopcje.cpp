/*
 * Runs a modal dialog that edits a TCellEdi grid's look in place: margins, cell sizes, fixed
 * columns and rows, alignment, three fonts, six colours and shading depth. wykonaj copies the
 * grid's current values into the controls, shows the dialog, then drops the grid and reports
 * whether anything changed. Each control's handler writes its value straight to the grid and sets
 * zmieniono, so changes show while the dialog is open and nothing is undone on closing. ustawianie
 * is raised while the constructor and wykonaj preset the controls, and the handlers ignore events
 * in that time.
 */
#include "listforms/fopcje.h"

#include <QPainter> // graphics.h keeps a QPainter in a unique_ptr

#include "components/CellEdi.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stdctrls.h"

namespace {

// Lays out one numeric field: a label, an edit placed 5 pixels past the label's width, and an
// up-down bound to that edit with the given range. Example: x 8 and label width 170 put the edit
// at 183. The label comes back through opis when asked, so the caller can enable or disable it
// later.
TUpDown* pole_liczby(TControl* rodzic, const QString& etykieta, int x, int y, int min, int max, TEdit*& edit,
                     TLabel** opis = nullptr, int szer_etykiety = 170) {
    auto* l = new TLabel(rodzic);
    l->SetCaption(etykieta);
    l->SetBounds(x, y + 3, szer_etykiety, 15);
    if (opis) *opis = l;
    edit = new TEdit(rodzic);
    edit->SetBounds(x + szer_etykiety + 5, y, 40, 21);
    auto* u = new TUpDown(rodzic);
    u->SetMin(min);
    u->SetMax(max);
    u->SetAssociate(edit);
    return u;
}

// Brings an alignment value into the three radio items: 0 and 1 stay, and any other value, such as
// 5 or -1, selects item 2.
int wybor(int wartosc) {
    return wartosc == 0 || wartosc == 1 ? wartosc : 2;
}

// The font dialogs offer sizes 6 to 20 points; a size chosen outside them is brought to the
// nearest one.
constexpr int czcionka_min = 6, czcionka_max = 20;

// Example: 4 points becomes 6 and 24 becomes 20; sizes from 6 to 20 are kept.
void ogranicz_rozmiar(TFont& f) {
    const int r = f.Size();
    if (r < czcionka_min)
        f.SetSize(czcionka_min);
    else if (r > czcionka_max)
        f.SetSize(czcionka_max);
}

} // namespace

Tffopcje::Tffopcje(TControl* owner) : TForm(owner) {
    // Raised for the whole set-up, so events fired while controls are made and preset, such as
    // ticking the boxes, change nothing.
    ustawianie = true;
    SetCaption("Wygląd tabeli");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    SetHelpContext(70);
    SetClientWidth(490);
    SetClientHeight(432);

    UpDown1 = pole_liczby(this, "Szerokość marginesu", 8, 8, 1, 300, Edit3);
    UpDown2 = pole_liczby(this, "Wysokość marginesu", 8, 34, 1, 300, Edit1);
    UpDown3 = pole_liczby(this, "Szerokość oczek", 8, 60, 10, 300, Edit2);
    UpDown4 = pole_liczby(this, "Wysokość oczek", 8, 86, 10, 300, Edit4);
    // wykonaj sets the maximum of this spinner and the next one to the grid's column or row count
    // each time it opens.
    UpDown5 = pole_liczby(this, "Liczba nieruchomych kolumn: ", 8, 112, 1, 1, Edit5, &Label5);
    UpDown6 = pole_liczby(this, "Liczba nieruchomych wierszy: ", 8, 138, 1, 1, Edit6, &Label6);

    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->SetCaption("Wyrównanie poziome");
    RadioGroup1->SetBounds(8, 166, 220, 80);
    RadioGroup1->SetItems({"Do lewej", "Centralnie", "Do prawej"});
    RadioGroup2 = new TRadioGroup(this);
    RadioGroup2->SetCaption("Wyrównanie pionowe");
    RadioGroup2->SetBounds(236, 166, 220, 80);
    RadioGroup2->SetItems({"Do góry", "Centralnie", "Do dołu"});

    auto przycisk = [this](const QString& napis, int x, int y) {
        auto* b = new TButton(this);
        b->SetCaption(napis);
        b->SetBounds(x, y, 140, 25);
        return b;
    };
    Button2 = przycisk("Czcionka tabeli", 8, 256);
    Button1 = przycisk("Czcionka nagłówka", 160, 256);
    Button3 = przycisk("Czcionka kursora", 312, 256);
    FontDialog2 = new TFontDialog(this);
    FontDialog1 = new TFontDialog(this);
    FontDialog3 = new TFontDialog(this);
    CheckBox2 = new TCheckBox(this);
    CheckBox2->SetCaption("Jak tabeli");
    CheckBox2->SetBounds(160, 284, 140, 17);
    CheckBox2->SetChecked(true);
    CheckBox3 = new TCheckBox(this);
    CheckBox3->SetCaption("Jak tabeli");
    CheckBox3->SetBounds(312, 284, 140, 17);
    CheckBox3->SetChecked(true);

    const QString podpisy[6] = {"Nagłówki", "Aktywny nagłówek", "Oczka tabeli",
                                "Kursor",   "Zaznaczenie",      "Przenoszone kolumny/wiersze"};
    TShape** ksztalty[6] = {&Shape1, &Shape2, &Shape3, &Shape4, &Shape5, &Shape6};
    // Six colour squares in two rows of three, 152 pixels apart across and 28 down: square 4 lands
    // at x 160, y 338. Each square's click passes the square itself to zmien_kolor, which tells
    // the colours apart by that pointer.
    for (int i = 0; i < 6; ++i) {
        const int x = 8 + (i % 3) * 152, y = 310 + (i / 3) * 28;
        TShape* s = *ksztalty[i] = new TShape(this);
        s->SetShape(stRoundSquare);
        s->SetBounds(x, y, 20, 20);
        s->OnClick = [this, s](TObject*) { zmien_kolor(s); };
        auto* l = new TLabel(this);
        l->SetCaption(podpisy[i]);
        l->SetBounds(x + 24, y + 3, i % 3 == 2 ? 150 : 126, 15); // the last column has room to the edge
    }
    ColorDialog1 = new TColorDialog(this);
    UpDown7 = pole_liczby(this, "Głębokość cieniowania (0 - najszybsze wyświetlanie)", 8, 370, 0, 100, Edit7,
                          nullptr, 330);
    Button4 = new TButton(this);
    Button4->SetCaption("Zamknij");
    Button4->SetBounds(392, 400, 90, 25);

    // All seven spinners share strzalki, which picks the setting by comparing the pointer it
    // receives.
    for (TUpDown* u : {UpDown1, UpDown2, UpDown3, UpDown4, UpDown5, UpDown6, UpDown7})
        u->OnClick = [this, u](TObject*, TUDBtnType) { strzalki(u); };
    RadioGroup1->OnClick = [this](TObject*) {
        if (ustawianie) return;
        // The item index goes to the grid as its default justification, so items 0, 1 and 2 are
        // the justification values themselves.
        siatka->SetDefaultJust(RadioGroup1->ItemIndex());
        zmieniono = true;
    };
    RadioGroup2->OnClick = [this](TObject*) {
        if (ustawianie) return;
        siatka->SetDefaultJustVert(RadioGroup2->ItemIndex());
        zmieniono = true;
    };
    Button2->OnClick = [this](TObject*) { zmien_czcionke(FontDialog2); };
    Button1->OnClick = [this](TObject*) { zmien_czcionke(FontDialog1); };
    Button3->OnClick = [this](TObject*) { zmien_czcionke(FontDialog3); };
    // Ticking "Jak tabeli" copies the table font at once; it changes no setting of its own.
    CheckBox2->OnClick = [this](TObject*) {
        if (!ustawianie && CheckBox2->Checked()) siatka->SetFontInfo(FontDialog2->Font);
    };
    CheckBox3->OnClick = [this](TObject*) {
        if (!ustawianie && CheckBox3->Checked()) siatka->SetFontKursor(FontDialog2->Font);
    };
    Button4->OnClick = [this](TObject*) { Close(); };
    // Enter and Escape both close the dialog; with key preview on, the form sees them before the
    // focused control, and clearing the key stops it there.
    OnKeyDown = [this](TObject*, WORD& k, TShiftState) {
        if (k != VK_RETURN && k != VK_ESCAPE) return;
        k = 0;
        Close();
    };
    ustawianie = false;
}

bool Tffopcje::wykonaj(TCellEdi* s, bool osobno, bool stale_kolumny, bool stale_wiersze,
                       bool wyrownanie_pionowe) {
    // zmieniono starts false at each opening, and ustawianie stays raised until every control
    // holds the grid's values.
    zmieniono = false;
    ustawianie = true;
    siatka = s;
    kolumny_osobno = osobno;
    // Fixing columns or rows is offered only when the caller allows it and the grid has at least
    // two of them.
    const bool pozwol_kolumny = stale_kolumny && s->Ilx() >= 2;
    const bool pozwol_wiersze = stale_wiersze && s->Ily() >= 2;

    UpDown1->SetPosition(s->SzerInfo());
    UpDown2->SetPosition(s->WysInfo());
    // With separate sizes, the two size spinners become percentages starting at 100, measured
    // against the snapshot of every column width and row height taken here. Otherwise they show
    // the grid's default cell sizes.
    if (osobno) {
        szerokosci.resize(static_cast<std::size_t>(s->Ilx()));
        for (int i = 0; i < s->Ilx(); ++i)
            szerokosci[static_cast<std::size_t>(i)] = s->GetSzerIo(i);
        wysokosci.resize(static_cast<std::size_t>(s->Ily()));
        for (int i = 0; i < s->Ily(); ++i)
            wysokosci[static_cast<std::size_t>(i)] = s->GetWysIo(i);
        UpDown3->SetPosition(100);
        UpDown4->SetPosition(100);
    } else {
        UpDown3->SetPosition(s->DefaultSzerIo());
        UpDown4->SetPosition(s->DefaultWysIo());
    }
    UpDown5->SetMax(s->Ilx());
    UpDown5->SetPosition(s->FixedCols());
    UpDown5->SetEnabled(pozwol_kolumny);
    Label5->SetEnabled(pozwol_kolumny);
    UpDown6->SetMax(s->Ily());
    UpDown6->SetPosition(s->FixedRows());
    UpDown6->SetEnabled(pozwol_wiersze);
    Label6->SetEnabled(pozwol_wiersze);
    RadioGroup1->SetItemIndex(wybor(s->DefaultJust()));
    RadioGroup2->SetEnabled(wyrownanie_pionowe);
    RadioGroup2->SetItemIndex(wybor(s->DefaultJustVert()));

    // Each font dialog opens on the grid's current font of its kind.
    FontDialog1->Font = *s->FontInfo();
    FontDialog2->Font = *s->Font();
    FontDialog3->Font = *s->FontKursor();
    Shape1->SetBrushColor(s->InfoKolor());
    Shape2->SetBrushColor(s->TurboMyszRuchKolor());
    Shape3->SetBrushColor(s->OczkoKolor());
    Shape4->SetBrushColor(s->KursorKolor());
    Shape5->SetBrushColor(s->ZaznaczKolor());
    Shape6->SetBrushColor(s->TurboMyszDragKolor());
    UpDown7->SetPosition(s->EkstraKolorZmiana());
    ustawianie = false;

    // Blocks until closed; by then every change is already on the grid.
    ShowModal();

    // The snapshot and the grid pointer last only for this opening; with siatka null, strzalki,
    // zmien_czcionke and zmien_kolor do nothing afterwards.
    szerokosci.clear();
    wysokosci.clear();
    siatka = nullptr;
    return zmieniono;
}

void Tffopcje::strzalki(TUpDown* u) {
    if (ustawianie || !siatka) return;
    const int p = u->Position();
    if (u == UpDown1) {
        siatka->SetSzerInfo(p);
    } else if (u == UpDown2) {
        siatka->SetWysInfo(p);
    } else if (u == UpDown3 || u == UpDown4) {
        const bool kolumny = u == UpDown3;
        if (!kolumny_osobno) {
            if (kolumny)
                siatka->SetDefaultSzerIo(p);
            else
                siatka->SetDefaultWysIo(p);
        } else {
            // The percentage always refers to the sizes at opening.
            const std::vector<int>& rozmiary = kolumny ? szerokosci : wysokosci;
            for (std::size_t i = 0; i < rozmiary.size(); ++i) {
                // Example: 150 on the spinner turns an 80-pixel width into (0.5 + 1) * 80 = 120,
                // and 50 turns it into 40; fractions are truncated. Each new size comes from the
                // snapshot, so repeated arrow clicks do not compound.
                const int nowy = static_cast<int>(((p - 100) * 0.01 + 1) * rozmiary[i]);
                if (kolumny)
                    siatka->SetSzerIo(static_cast<int>(i), nowy);
                else
                    siatka->SetWysIo(static_cast<int>(i), nowy);
            }
        }
    } else if (u == UpDown5) {
        siatka->SetFixedCols(p);
    } else if (u == UpDown6) {
        siatka->SetFixedRows(p);
    } else if (u == UpDown7) {
        siatka->SetEkstraKolorZmiana(p);
    }
    zmieniono = true;
}

void Tffopcje::zmien_czcionke(TFontDialog* d) {
    // A cancelled font dialog changes nothing; a chosen size is clamped to 6..20 before the grid
    // gets it.
    if (ustawianie || !siatka || !d->Execute()) return;
    ogranicz_rozmiar(d->Font);
    if (d == FontDialog2) {
        siatka->SetFont(d->Font);
        // While their "Jak tabeli" boxes are ticked, a new table font also becomes the header and
        // cursor font.
        if (CheckBox2->Checked()) siatka->SetFontInfo(d->Font);
        if (CheckBox3->Checked()) siatka->SetFontKursor(d->Font);
    } else if (d == FontDialog1) {
        siatka->SetFontInfo(d->Font);
    } else {
        siatka->SetFontKursor(d->Font);
    }
    zmieniono = true;
}

void Tffopcje::zmien_kolor(TShape* s) {
    if (ustawianie || !siatka) return;
    // The colour dialog opens on the square's current colour; on cancel neither the square nor the
    // grid changes.
    ColorDialog1->Color = s->Brush()->Color();
    if (!ColorDialog1->Execute()) return;
    const TColor c = ColorDialog1->Color;
    s->SetBrushColor(c);
    // The squares follow their labels: headers, active header, cells, cursor and selection. Any
    // other square, which is Shape6, sets the colour of moved columns and rows.
    if (s == Shape1)
        siatka->SetInfoKolor(c);
    else if (s == Shape2)
        siatka->SetTurboMyszRuchKolor(c);
    else if (s == Shape3)
        siatka->SetOczkoKolor(c);
    else if (s == Shape4)
        siatka->SetKursorKolor(c);
    else if (s == Shape5)
        siatka->SetZaznaczKolor(c);
    else
        siatka->SetTurboMyszDragKolor(c);
    zmieniono = true;
}
