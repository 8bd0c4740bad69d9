/*
 * Builds the info window in code and shows an RTF text in it modally. The constructor puts the
 * checkbox and the two buttons on a top panel, with a read-only rich edit below, and hooks Escape
 * and resizing to rozmiesc. pokaz sets which contact's address Przycisk1 shows and opens, then
 * decides whether to show at all. The checkbox's tick goes to and from a stream through
 * odczytaj_stan and zapisz_stan.
 */
#include "listforms/fintro.h"

#include "components/Przycisk.h"
#include "listforms/kontakty.h"
#include "platform/rtl/strumien.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/rtf.h"
#include "platform/ui/stdctrls.h"

#include <algorithm>

Tffintro* ffintro = nullptr;

namespace {

// The classic colour of an active window's caption bar.
constexpr TColor kolor_aktywnego_tytulu = 0xD1B499;

void wyglad_przycisku(TPrzycisk* p, TColor tlo1, TColor tlo2) {
    p->Font()->SetColor(clNavy);
    p->ustaw_wyglad(clGray, tlo1, tlo2);
}

} // namespace

Tffintro::Tffintro(TControl* owner) : TForm(owner) {
    Name = "ffintro";
    SetCaption(" Info");
    SetBorderStyle(bsToolWindow);
    SetBorderIcons(0);
    SetPosition(poScreenCenter);
    SetColor(kolor_aktywnego_tytulu);
    SetKeyPreview(true);
    // The window is 80 pixels smaller than the screen each way and is centred by poScreenCenter.
    SetBounds(0, 0, Screen()->Width() - 80, Screen()->Height() - 80);

    Panel1 = new TPanel(this);
    Panel1->SetAlign(alTop);
    Panel1->SetHeight(105);

    CheckBox1 = new TCheckBox(Panel1);
    CheckBox1->SetCaption("Więcej nie pokazuj ...");
    CheckBox1->SetBounds(16, 12, 200, 17);

    Przycisk1 = new TPrzycisk(Panel1);
    // The left of 0 is overwritten by rozmiesc, which places both buttons from the right edge.
    Przycisk1->SetBounds(0, 12, 170, 30);
    wyglad_przycisku(Przycisk1, 0x00DD6F, 0x8FF1AD);
    Przycisk1->SetNapis(cp(kontakt(link).www));
    Przycisk1->OnClick = [this](TObject* s) { Przycisk1Click(s); };

    Przycisk2 = new TPrzycisk(Panel1);
    Przycisk2->SetBounds(0, 12, 74, 30);
    wyglad_przycisku(Przycisk2, 0xA293EA, 0xC1B5F4);
    Przycisk2->SetNapis(rtl::pl("Zamknij"));
    Przycisk2->OnClick = [this](TObject* s) { Przycisk2Click(s); };

    RichEdit1 = new TRichEdit(this);
    RichEdit1->setReadOnly(true);
    RichEdit1->SetBorder(false);
    RichEdit1->SetScrollBars(ssVertical);

    OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnResize = [this](TObject*) { rozmiesc(); };
    // Places the controls for the starting size.
    rozmiesc();
}

// The buttons keep their distance from the right edge; the text fills the client area
// below the panel, 10 pixels in from every side.
void Tffintro::rozmiesc() {
    // Example: width 1000 puts Przycisk1 at 730..900 and Przycisk2 at 910..984.
    Przycisk1->SetLeft(Width() - 270);
    Przycisk2->SetLeft(Width() - 90);
    const int gora = Panel1->Height() + 10;
    RichEdit1->SetBounds(10, gora, std::max(0, ClientWidth() - 20), std::max(0, ClientHeight() - gora - 10));
}

void Tffintro::pokaz(int l, const std::string& plik, bool wymuszony, bool z_polem, bool raz, TColor kolor) {
    link = l;
    // The label is updated even when the window is not shown afterwards.
    Przycisk1->SetNapis(cp(kontakt(link).www));
    if (raz && !oczekuje) return;
    if (!wymuszony && CheckBox1->Checked()) return;
    CheckBox1->SetVisible(z_polem);
    if (!RichEdit1->LoadFromFile(QString::fromStdString(plik))) return;
    RichEdit1->SetColor(kolor == 0xFFFFFF ? TColor(0xE6E6FF) : kolor);
    // This is cleared only after the file loads, so a failed load lets a later `raz` call still
    // show.
    oczekuje = false;
    try {
        ShowModal();
    } catch (...) {
        // Whatever goes wrong while the text is shown leaves the program as it was.
    }
}

void Tffintro::odczytaj_stan(rtl::Stream& s) {
    std::uint8_t b = 0;
    // With no byte left in the stream, the checkbox keeps its current tick.
    if (s.readU8(b)) CheckBox1->SetChecked(b != 0);
}

void Tffintro::zapisz_stan(rtl::Stream& s) {
    s.writeU8(CheckBox1->Checked() ? 1 : 0);
}

void Tffintro::Przycisk1Click(TObject*) {
    ShellOpen(kontakt(link).www);
}

void Tffintro::Przycisk2Click(TObject*) {
    Close();
}

void Tffintro::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_ESCAPE) {
        // Zeroing the key stops Escape from being handled any further.
        Key = 0;
        Close();
    }
}
