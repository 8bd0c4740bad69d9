/*
 * Asks how many records to add and whether they copy the current one. The constructor lays out the
 * edit, the tick and two buttons, and zapytaj shows the form modally and turns the edit's text
 * into the returned count. Przycisk1Click refuses a count above the room that zapytaj stored in
 * miejsce_, so zapytaj must set miejsce_ before any click is checked. FormKeyPress routes Enter
 * and Esc to the two buttons.
 */
#include "register/finwentile.h"

#include "platform/rtl/liczby.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"

#include <climits>

Tffinwentile* ffinwentile = nullptr;

QString odmowa_dodania(int miejsce) {
    return miejsce > 0 ? QString::fromUtf8("Liczba rekordów, które można jeszcze dodać: %1.").arg(miejsce)
                       : QString::fromUtf8("Lista jest pełna: nie można dodać rekordów.");
}

Tffinwentile::Tffinwentile() {
    Name = "ffinwentile";
    SetCaption("Dodaj rekordy");
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    SetPosition(poMainFormCenter);
    SetColor(0xEDC67C);
    SetClientWidth(228);
    SetClientHeight(111);
    SetKeyPreview(true);

    Label1 = new TLabel(this);
    Label1->SetBounds(16, 14, 80, 16);
    Label1->SetCaption(QString::fromUtf8("Ile dodać?"));
    Label1->Font()->SetColor(clNavy);
    Shape1 = new TShape(this);
    Shape1->SetShape(stRoundRect);
    Shape1->SetBounds(100, 8, 112, 27);
    Shape1->Brush()->SetColor(0xC6DAAF);
    Shape1->Pen()->SetColor(0xC6DAAF);
    Edit1 = new TEdit(this);
    Edit1->SetBounds(108, 12, 96, 19);
    Edit1->SetBorder(false);
    Edit1->SetColor(0xC6DAAF);
    Edit1->SetText("1");
    Edit1->SetHint(QString::fromUtf8("Ile rekordów dodać?"));
    CheckBox1 = new TCheckBox(this);
    CheckBox1->SetBounds(16, 44, 196, 17);
    CheckBox1->SetCaption(QString::fromUtf8("Wypełnij jak bieżący"));
    CheckBox1->setLayoutDirection(Qt::RightToLeft); // the text stands left of the box
    CheckBox1->SetChecked(true);
    CheckBox1->SetHint(QString::fromUtf8("Dodane rekordy są identyczne jak rekord bieżący?"));
    Button1 = new TButton(this);
    Button1->SetBounds(16, 74, 90, 25);
    Button1->SetCaption("Dodaj");
    Button1->SetHint("Dodaj");
    Button2 = new TButton(this);
    Button2->SetBounds(122, 74, 90, 25);
    Button2->SetCaption("Anuluj");
    Button2->SetHint("Nie dodawaj");

    Button1->OnClick = [this](TObject* s) { Przycisk1Click(s); };
    Button2->OnClick = [this](TObject* s) { Przycisk2Click(s); };
    // KeyPreview lets the form see each key first; FormKeyPress sets Enter and Esc to 0, so the
    // edit never receives them.
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
}

int Tffinwentile::zapytaj(bool& kopiuj, int miejsce) {
    miejsce_ = miejsce;
    // Reset on each call, so that a cancel from an earlier call does not make this one return 0.
    anulowano = false;
    SetActiveControl(Edit1);
    // Only "Dodaj" and Enter give mrOk: Esc, "Anuluj" and any other close (the window
    // manager's among them) cancel.
    if (ShowModal() != mrOk) anulowano = true;
    if (anulowano) return 0;
    kopiuj = CheckBox1->Checked();
    // Worked: "7" parses to 7 and is returned. "abc" fails, so the edit is reset to "0" and 0 is
    // returned, and a value outside int range is treated the same way. A negative value within
    // range passes through unchanged.
    long long n = 0;
    if (!rtl::parseInt(cp(Edit1->Text()), n) || n < INT_MIN || n > INT_MAX) {
        Edit1->SetText("0");
        return 0;
    }
    return static_cast<int>(n);
}

void Tffinwentile::Przycisk1Click(TObject*) {
    long long n = 0;
    // Worked with miejsce_ 10: "12" brings up the warning and keeps the dialog open. "10", "0" or
    // text that is no integer closes the dialog with mrOk, and zapytaj then deals with the text.
    if (rtl::parseInt(cp(Edit1->Text()), n) && n > 0 && n > miejsce_) {
        // The list holds at most 50,000 records: a count past that is refused here.
        Application()->MessageBox(odmowa_dodania(miejsce_), Caption(), MB_OK | MB_ICONWARNING);
        Edit1->SetFocus();
        return;
    }
    SetModalResult(mrOk);
}

void Tffinwentile::Przycisk2Click(TObject*) {
    anulowano = true;
    SetModalResult(mrCancel);
}

void Tffinwentile::FormKeyPress(TObject* Sender, char& Key) {
    if (Key == 13) {
        Key = 0;
        Przycisk1Click(Sender);
    } else if (Key == 27) {
        Key = 0;
        Przycisk2Click(Sender);
    }
}
