/*
 * Builds a small red, stay-on-top, screen-centred dialog that shows the message of one numbered
 * error in a white bold label, and registers itself as the application's error reporter for as
 * long as it exists. pokaz_blad looks up the help context and the message text for the number,
 * then shows the window modally unless it is already visible. A key press or a click on the form,
 * the label or "X" closes it, and "?" opens help at the stored context.
 */
#include "listforms/finwenterr.h"

#include "model/aplikacja.h"

Tffinwenterr::Tffinwenterr() {
    SetCaption(QString::fromUtf8("Błąd w programie"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    SetFormStyle(fsStayOnTop);
    SetPosition(poScreenCenter);
    SetColor(clRed);
    SetClientWidth(567);
    SetClientHeight(42);
    SetKeyPreview(true);

    tekst = new TLabel(this);
    tekst->SetBounds(8, 12, 500, 20);
    tekst->SetTransparent(true);
    TFont f = *tekst->Font();
    f.SetColor(clWhite);
    f.SetStyle(fsBold);
    f.SetPixelHeight(16);
    tekst->SetFont(f);

    SpeedButton1 = new TSpeedButton(this);
    SpeedButton1->SetBounds(512, 9, 24, 24);
    SpeedButton1->SetFlat(true);
    SpeedButton1->SetCaption("X");
    SpeedButton1->SetHint("Zamknij");
    SpeedButton2 = new TSpeedButton(this);
    SpeedButton2->SetBounds(538, 9, 24, 24);
    SpeedButton2->SetFlat(true);
    SpeedButton2->SetCaption("?");
    SpeedButton2->SetHint("Skomentuj");

    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
    OnClick = [this](TObject* s) { FormClick(s); };
    tekst->OnClick = OnClick;
    SpeedButton1->OnClick = OnClick;
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };

    // The last instance constructed becomes the reporter. The destructor clears the pointer only
    // while it still points here, so destroying an older instance leaves a newer one registered.
    aplikacja().raport_bledow = this;
}

Tffinwenterr::~Tffinwenterr() {
    if (aplikacja().raport_bledow == this) aplikacja().raport_bledow = nullptr;
}

void Tffinwenterr::pokaz_blad(int numer) {
    kontekst = kontekst_pomocy(numer);
    SetHelpContext(kontekst);
    tekst->SetCaption(qs(komunikat_bledu(numer)));
    // While the modal window is already open, a second error only replaces the text and the help
    // context; no nested modal loop starts.
    if (!Visible()) ShowModal();
}

void Tffinwenterr::FormKeyPress(TObject*, char& Key) {
    // Zeroing the key keeps it from reaching the focused control after the window closes.
    Key = 0;
    Close();
}

void Tffinwenterr::FormClick(TObject*) {
    Close();
}

void Tffinwenterr::SpeedButton2Click(TObject*) {
    Application()->HelpContext(kontekst);
}
