/*
 * Shows a report window: a two-column grid whose row y holds the label and the value text of
 * dane[y], under a title panel with print and close buttons and a stay-on-top box. The constructor
 * builds the controls and forwards each grid, button and key event to a member handler. wypelnij
 * fills dane and sets the row count, and pokaz_raport calls it before showing the window, so an
 * overriding window decides which rows exist. stan_okna reads and writes the layout block for this
 * window and its grid.
 */
#include "listforms/finwentuniwerraport.h"

#include "listforms/stan_okna.h"
#include "model/liczba.h"
#include "platform/rtl/liczby.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"

#include <cmath>
#include <limits>

std::string tekst_danej(const TDana& d) {
    switch (d.format) {
    case 0: {
        // Truncated toward zero; a value no integer can hold (or NaN) shows nothing.
        const double t = std::trunc(d.wartosc);
        // Example: 3.9 shows "3" and -2.7 shows "-2". The test is written negated so that NaN,
        // which fails every comparison, also gives the empty text. The cast runs only for a value
        // that fits in int.
        if (!(t >= static_cast<double>(std::numeric_limits<int>::min()) &&
              t <= static_cast<double>(std::numeric_limits<int>::max())))
            return {};
        return rtl::intToStr(static_cast<long long>(t));
    }
    case 1:
        return TLiczba(d.wartosc).tekst(2);
    case 2:
        return d.tresc;
    default:
        return {};
    }
}

Tffinwentuniwerraport::Tffinwentuniwerraport(TControl* owner) : TForm(owner) {
    SetCaption("Statystyka ogólna");
    SetClientWidth(468);
    SetClientHeight(174);
    // With key preview on, FormKeyDown sees Escape before the grid does.
    SetKeyPreview(true);
    SetHelpContext(400);

    Panel1 = panel_tytulu(this, 53);

    SpeedButton1 = new TSpeedButton(Panel1);
    SpeedButton1->SetBounds(5, 5, 28, 28);
    SpeedButton1->SetFlat(true);
    SpeedButton1->SetHint("Drukuj");
    SpeedButton1->SetToolIcon(TToolIcon::Print);
    SpeedButton2 = new TSpeedButton(Panel1);
    SpeedButton2->SetBounds(45, 5, 28, 28);
    SpeedButton2->SetFlat(true);
    SpeedButton2->SetHint("Koniec");
    SpeedButton2->SetToolIcon(TToolIcon::Close);
    CheckBox1 = new TCheckBox(Panel1);
    CheckBox1->SetBounds(6, 35, 140, 17);
    CheckBox1->SetCaption("Zawsze na wierzchu");
    TFont fc = *CheckBox1->Font();
    fc.SetName("Arial");
    fc.SetPixelHeight(9);
    fc.SetColor(clNavy);
    CheckBox1->SetFont(fc);

    CellEdi1 = new TCellEdi(this);
    CellEdi1->SetAlign(alClient);
    CellEdi1->SetOptions(goHorzLine | goRangeSelect | goRowSizing | goColSizing);
    TFont c = *CellEdi1->Font();
    c.SetName("Verdana");
    c.SetPixelHeight(11);
    c.SetColor(clNavy);
    CellEdi1->SetFont(c);
    c.SetColor(clBlack);
    c.SetStyle(fsBold);
    CellEdi1->SetFontInfo(c);
    c.SetColor(clBlue);
    c.SetStyle(0);
    CellEdi1->SetFontKursor(c);
    CellEdi1->SetInfoKolor(0x97FFFF);
    CellEdi1->SetOczkoKolor(clWhite);
    CellEdi1->SetZaznaczKolor(clWhite);
    CellEdi1->SetKursorKolor(clSilver);
    CellEdi1->SetTurboMyszRuchKolor(0x00E1E1);
    CellEdi1->SetEkstraKolorZmiana(60);
    CellEdi1->SetDefaultJust(2);
    // Two columns, label and value; one row until wypelnij sets the count.
    CellEdi1->SetIlx(2);
    CellEdi1->SetIly(1);
    CellEdi1->SetSzerInfo(20);
    CellEdi1->SetWysInfo(20);
    CellEdi1->SetDefaultSzerIo(200);
    CellEdi1->SetDefaultWysIo(20);

    CellEdi1->OnTopInfo = [this](TCellEdi* s, int poz, TTekstOczka& t) { CellEdi1TopInfo(s, poz, t); };
    CellEdi1->OnOczko = [this](TCellEdi* s, int x, int y, TTekstOczka& t) { CellEdi1Oczko(s, x, y, t); };
    CellEdi1->OnOczkoToClipboard = [this](TCellEdi* s, int x, int y, std::string& txt, rtl::Stream* schowek) {
        CellEdi1OczkoToClipboard(s, x, y, txt, schowek);
    };
    CellEdi1->OnLeftTopAkcja = [this](TCellEdi* s, int b, TShiftState sh) { CellEdi1LeftTopAkcja(s, b, sh); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

Tffinwentuniwerraport::~Tffinwentuniwerraport() = default;

void Tffinwentuniwerraport::wypelnij() {
    dane.wyczysc();
    // The base report has one grey row, "Dane" with value 0 in money format. The row count is set
    // here because the grid holds no data and learns its size only through SetIly.
    dane.dodaj(TDana("Dane", 0, "", 1, 0xC0C0C0));
    CellEdi1->SetIly(1);
}

void Tffinwentuniwerraport::pokaz_raport() {
    // Filling first gives the grid its row count before it appears; the full refresh after Show
    // repaints every cell from the new dane.
    wypelnij();
    Show();
    CellEdi1->OdswiezAll();
}

void Tffinwentuniwerraport::CellEdi1TopInfo(TCellEdi*, int poz, TTekstOczka& Ato) {
    if (poz == 0) Ato.ustaw_tekst(0, "Dana");
    if (poz == 1) Ato.ustaw_tekst(0, "Wartość");
}

void Tffinwentuniwerraport::CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& Ato) {
    // Rows past the end of dane stay blank and keep the grid's colour; inside it, both columns
    // take the row's colour.
    if (y < 0 || static_cast<std::size_t>(y) >= dane.rozmiar()) return;
    const TDana& d = dane[static_cast<std::size_t>(y)];
    if (x == 0) Ato.ustaw_tekst(0, qs(d.etykieta));
    if (x == 1) Ato.ustaw_tekst(0, qs(tekst_danej(d)));
    Ato.ustaw_kolor(d.kolor);
}

void Tffinwentuniwerraport::CellEdi1OczkoToClipboard(TCellEdi* Sender, int x, int y, std::string& txt,
                                                     rtl::Stream*) {
    // Goes through CellEdi1Oczko, so the copied text is exactly what the cell shows; the clipboard
    // stream is not used.
    TTekstOczka t;
    CellEdi1Oczko(Sender, x, y, t);
    txt = cp(t.daj_tekst(0));
}

void Tffinwentuniwerraport::CellEdi1LeftTopAkcja(TCellEdi*, int, TShiftState) {
    // A click on the top-left corner opens the appearance dialog hook with all four of its options
    // off.
    haki.pokaz_wyglad(CellEdi1, false, false, false, false);
}

void Tffinwentuniwerraport::SpeedButton1Click(TObject*) {
    // Prints the grid titled with the panel's caption, then gives focus back to the grid.
    haki.drukuj_siatke(CellEdi1, Panel1->Caption());
    CellEdi1->SetFocus();
}

void Tffinwentuniwerraport::SpeedButton2Click(TObject*) {
    Close();
}

void Tffinwentuniwerraport::CheckBox1Click(TObject*) {
    SetFormStyle(CheckBox1->Checked() ? fsStayOnTop : fsNormal);
}

void Tffinwentuniwerraport::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_ESCAPE) {
        // Clearing Key consumes Escape so nothing else acts on it.
        Key = 0;
        Close();
    }
}

void Tffinwentuniwerraport::odczytaj_stan(rtl::Stream& s) {
    stan_okna::odczytaj(s, *this, *CellEdi1);
}
void Tffinwentuniwerraport::zapisz_stan(rtl::Stream& s) {
    stan_okna::zapisz(s, *this, *CellEdi1);
}

// The reader and writer pair for the data file's block table, bound to this window and its grid.
TObslugaBloku Tffinwentuniwerraport::obsluga_bloku() {
    return stan_okna::obsluga(*this, *CellEdi1);
}
