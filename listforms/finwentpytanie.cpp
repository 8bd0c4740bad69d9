// The yes/no dialog.
#include "listforms/finwentpytanie.h"

#include "components/Przycisk.h"
#include "platform/rtl/tekst.h"

// The global instance that potwierdz in the list windows uses when no hook asks; it stays null
// until assigned.
Tffinwentpytanie* ffinwentpytanie = nullptr;

Tffinwentpytanie::Tffinwentpytanie() {
    Name = "ffinwentpytanie";
    SetBorderStyle(bsNone);
    SetClientWidth(322);
    SetClientHeight(144);
    SetColor(0xEDC67C);
    SetPosition(poMainFormCenter);
    SetKeyPreview(true);

    Label1 = new TLabel(this);
    TFont f;
    f.SetName("MS Sans Serif");
    f.SetPixelHeight(16);
    f.SetStyle(fsBold);
    f.SetColor(clNavy);
    Label1->SetFont(f);
    // A question longer than the dialog is wide goes on in a second line above the buttons.
    Label1->SetWordWrap(true);
    Label1->SetBounds(8, 8, 306, 20);

    auto przycisk = [this](int left, const char* napis) {
        auto* p = new TPrzycisk(this);
        p->SetBounds(left, 56, 81, 33);
        p->SetNapis(rtl::pl(napis));
        p->ustaw_wyglad(clRed, 0x8080FF, 0x393EEA);
        return p;
    };
    Przycisk1 = przycisk(24, "&Tak");
    Przycisk1->OnClick = [this](TObject* s) { Przycisk1Click(s); };
    Przycisk2 = przycisk(216, "&Nie");
    Przycisk2->OnClick = [this](TObject* s) { Przycisk2Click(s); };

    CheckBox1 = new TCheckBox(this);
    CheckBox1->SetBounds(8, 112, 200, 17);
    CheckBox1->SetCaption(QString::fromUtf8("Więcej nie pytaj ..."));
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };

    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
}

bool Tffinwentpytanie::pytaj(const std::string& pytanie) {
    // With nie_pytaj set, the answer is yes and nothing is shown. Otherwise the answer starts as
    // no, so closing the dialog any other way returns no.
    odpowiedz = true;
    if (!nie_pytaj) {
        odpowiedz = false;
        Label1->SetCaption(qs(pytanie));
        ShowModal();
    }
    return odpowiedz;
}

void Tffinwentpytanie::Przycisk1Click(TObject*) {
    odpowiedz = true;
    // The modal result ends ShowModal; pytaj returns odpowiedz, not the modal result.
    SetModalResult(mrYes);
}

void Tffinwentpytanie::Przycisk2Click(TObject*) {
    odpowiedz = false;
    SetModalResult(mrNo);
}

void Tffinwentpytanie::CheckBox1Click(TObject*) {
    // Takes effect from the next pytaj. The current question still gets whichever answer the user
    // then gives.
    nie_pytaj = CheckBox1->Checked();
}

void Tffinwentpytanie::FormKeyPress(TObject*, char& Key) {
    // Enter answers yes and Esc answers no; zeroing the key keeps it from reaching the focused
    // button or checkbox.
    if (Key == 13) {
        odpowiedz = true;
        Key = 0;
        SetModalResult(mrYes);
    } else if (Key == 27) {
        odpowiedz = false;
        Key = 0;
        SetModalResult(mrNo);
    }
}
