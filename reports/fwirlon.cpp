/*
 * Builds the catalogue export dialog in code: three wrapped bold labels explain the file, and two
 * drawn buttons create it or close the dialog. Creating the file goes through the register
 * window's catalogue writer. The third label is shown only when that writer reports success. pokaz
 * hides the label again, so each opening starts without it.
 */
#include "reports/fwirlon.h"

#include "components/Przycisk.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"
#include "register/okna.h"

Tffwirlon* ffwirlon = nullptr;

namespace {

// Every button sits in the row at y 252 with a size of 130 by 33; only the left edge, the text and
// the two background colours differ.
TPrzycisk* przycisk(TForm* f, int l, const char* napis, TColor tlo1, TColor tlo2) {
    auto* p = new TPrzycisk(f);
    p->SetBounds(l, 252, 130, 33);
    p->SetNapis(rtl::pl(napis));
    p->ustaw_wyglad(clGray, tlo1, tlo2);
    return p;
}

// Labels share x 16 and a width of 408, and with auto size off they keep the given height instead
// of growing to fit the text.
TLabel* etykieta(TForm* f, int t, int h, const char* tekst, TColor kolor) {
    auto* e = new TLabel(f);
    e->SetAutoSize(false);
    e->SetWordWrap(true);
    e->SetBounds(16, t, 408, h);
    e->Font()->SetStyle(fsBold);
    e->Font()->SetColor(kolor);
    e->SetCaption(QString::fromUtf8(tekst));
    return e;
}

} // namespace

Tffwirlon::Tffwirlon() {
    Name = "ffwirlon";
    SetCaption("Tworzenie pliku dla programu Katalog");
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    SetColor(0xE6ACB0);
    SetClientWidth(440);
    SetClientHeight(300);
    SetPosition(poMainFormCenter);
    // Key preview lets the form see Esc before any control does, which FormKeyDown relies on.
    SetKeyPreview(true);
    Font()->SetName("MS Sans Serif");
    Font()->SetPixelHeight(13);

    Label1 =
        etykieta(this, 14, 62,
                 "Na Twoim dysku, w folderze w którym zainstalowałeś program Inwentarzowy, pojawi się plik o "
                 "nazwie \"Inwentarz.kat\". Plik ten przenieś do folderu programu Katalog.",
                 clNavy);
    Label2 = etykieta(
        this, 84, 76,
        "Zapamiętaj, że plik ten ma identyczną strukturę, jak Twoje pliki z danymi. W razie jakiejś "
        "awarii, poproś swego eksperta komputerowego o zmianę nazwy pliku z \"*.kat\" na \"*.inw\" i "
        "odczytaj go w swoim programie.",
        clPurple);
    Label3 = etykieta(
        this, 168, 76,
        "Plik o nazwie \"Inwentarz.kat\" został utworzony i znajduje się w katalogu roboczym. Przenieś "
        "go na komputery, na których udostępniasz informacje o zasobach inwentarzowych.",
        clMaroon);
    // The label stays hidden until an export succeeds.
    Label3->Hide();
    Przycisk1 = przycisk(this, 60, "Utwórz plik", 0x48BA45, 0x99E69D);
    Przycisk2 = przycisk(this, 250, "Zamknij", 0x5962F9, 0xA8B0FB);
    Przycisk1->OnClick = [this](TObject* s) { Przycisk1Click(s); };
    Przycisk2->OnClick = [this](TObject* s) { Przycisk2Click(s); };
    OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

void Tffwirlon::pokaz() {
    Label3->Hide();
    ShowModal();
}

void Tffwirlon::Przycisk1Click(TObject*) {
    // If there is no register window, or the write fails, the result label stays hidden.
    if (ffinwentlosa && ffinwentlosa->zapisz_katalog()) Label3->Show();
}

void Tffwirlon::Przycisk2Click(TObject*) {
    Close();
}

void Tffwirlon::FormKeyDown(TObject* Sender, WORD& Key, TShiftState) {
    // Neither drawn button takes the focus: Esc leaves the dialog as "Zamknij" does.
    if (Key == VK_ESCAPE) {
        // Zeroing the key stops any further handling of Esc.
        Key = 0;
        Przycisk2Click(Sender);
    }
}

Tffwirlon::~Tffwirlon() {
    if (ffwirlon == this) ffwirlon = nullptr;
}
