/*
 * Shows one set of contact data in a small black window. The constructor builds the picture and
 * five labels stacked down the right side; pokaz_firme fills them from a set and shows the window
 * modally. The set number is kept in zestaw so a click on the fifth label opens that set's web
 * address, and Escape closes the window.
 */
#include "register/forvan.h"

#include "model/ogolne.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stdctrls.h"

Tfforvan* fforvan = nullptr;

namespace {

// The picture of the about window, kept next to the program.
const char* const plik_obrazka = "orvan.xpm";

} // namespace

Tfforvan::Tfforvan(TControl* owner) : TForm(owner) {
    Name = "fforvan";
    SetCaption(" ");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu);
    SetColor(clBlack);
    SetPosition(poScreenCenter);
    SetClientWidth(248);
    SetClientHeight(110);
    // Key preview lets the form see Escape before the focused control does.
    SetKeyPreview(true);

    Image1 = new TImage(this);
    Image1->SetBounds(8, 20, 69, 70);
    // The picture's name is appended directly to the program folder, so that folder string must
    // end with a path separator.
    Image1->Picture()->LoadFromFile(QString::fromStdString(folder_programu() + plik_obrazka));

    TLabel** etykiety[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    // The labels start at 14 and step 17 pixels: 14, 31, 48, 65, 82.
    int top = 14;
    for (TLabel** e : etykiety) {
        TLabel* l = new TLabel(this);
        l->SetBounds(88, top, 156, 14);
        l->SetTransparent(true);
        l->Font()->SetName("Verdana");
        l->Font()->SetPixelHeight(9);
        l->Font()->SetStyle(fsBold);
        l->Font()->SetColor(clAqua);
        *e = l;
        top += 17;
    }
    // The underline and hand cursor mark the address as clickable.
    Label5->Font()->SetStyle(fsBold | fsUnderline);
    Label5->SetCursor(crHandPoint);
    Label5->OnClick = [this](TObject* s) { Label5Click(s); };
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
}

void Tfforvan::pokaz_firme(int z) {
    zestaw = z;
    const TKontakt& k = kontakt(z);
    Label1->SetCaption(k.nazwa);
    Label2->SetCaption(k.adres);
    Label3->SetCaption(k.kod_miasto);
    Label4->SetCaption(k.telefon);
    Label5->SetCaption(k.www);
    ShowModal();
}

void Tfforvan::Label5Click(TObject*) {
    ShellOpen(kontakt(zestaw).www);
}

void Tfforvan::FormKeyPress(TObject*, char& Key) {
    // 27 is the Escape key code; zeroing it stops further handling.
    if (Key == 27) {
        Key = 0;
        Close();
    }
}
