/*
 * A dialog that lays labels out on printer pages, previews one page and prints a range of pages.
 * drukuj_etykiety hands it the caller's list and runs it modally. Every change of margins, grid or
 * size goes through przelicz_etykiety, which rebuilds the layout from the controls and the
 * printer's page, resizes the preview and resets the page-range arrows' maxima. PaintBox1Paint
 * draws the current page's cells from that layout, while drukuj recomputes the layout and draws
 * each page with rysuj_strone on the printer's canvas. The ustawianie_ flag is raised whenever
 * code moves the controls, so their change handlers skip their work.
 */
#include "reports/Fskandruk.h"

#include <QPainter> // graphics.h keeps a QPainter in a unique_ptr

#include "listforms/klepsydra.h"
#include "listforms/kontrolki.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printers.h"
#include "platform/ui/stdctrls.h"
#include "reports/Barcodec39.h"

#include <algorithm>
#include <climits>
#include <exception>

// Cleared by the destructor only when it still points at the window being destroyed.
Tffskandruk* ffskandruk = nullptr;

namespace {

// Pixel origin of the preview, right of the settings column; the page labels and buttons are
// placed from podglad_x.
constexpr int podglad_x = 346, podglad_y = 40;
constexpr TColor kolor_etykiety = 0x808080, kolor_obszaru = 0xC0C0C0, kolor_kartki = 0xFF0000;

// Brings a number typed into the edit of `ud` into the arrows' range. A text that is no
// number yet (an emptied edit) is left for the user to finish.
void do_zakresu(TUpDown* ud) {
    bool ok = false;
    const int v = ud->Associate()->Text().trimmed().toInt(&ok);
    // An in-range number or a text that is not a number leaves the position untouched.
    if (ok && (v < ud->Min() || v > ud->Max())) ud->SetPosition(v);
}

} // namespace

Tffskandruk::Tffskandruk(TControl* owner, TPrinter* d) : TForm(owner), drukarka(d ? d : Printer()) {
    // Raised for the whole construction; the change handlers are attached only after every control
    // has its first value.
    ustawianie_ = true;
    Name = "ffskandruk";
    SetCaption("Wydruk etykiet");
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poMainFormCenter);
    SetKeyPreview(true);
    SetHelpContext(60);
    // Room for the preview at 346 and the last button, which ends at podglad_x + 188 + 96 =
    // podglad_x + 284.
    SetClientWidth(podglad_x + 290);
    SetClientHeight(398);

    Panel_gorny = new TPanel(this);
    Panel_gorny->SetAlign(alTop);
    Panel_gorny->SetHeight(30);
    Label6 = new TLabel(Panel_gorny);
    Label6->SetAutoSize(false); // a long printer name must not run under the page arrows
    Label6->SetBounds(8, 7, podglad_x - 16, 16);
    Label11 = new TLabel(Panel_gorny);
    Label11->SetCaption("<<");
    Label11->SetBounds(podglad_x, 7, 24, 16);
    Label11->SetCursor(crHandPoint);
    Label12 = new TLabel(Panel_gorny);
    Label12->SetCaption("Strona 1  >>");
    Label12->SetBounds(podglad_x + 36, 7, 120, 16);
    Label12->SetCursor(crHandPoint);

    GroupBox1 = new TGroupBox(this);
    GroupBox1->SetCaption("Marginesy");
    GroupBox1->SetBounds(8, 38, 330, 122);
    UpDown1 = pole_liczby(GroupBox1, "Lewy [mm]", 10, 22, 90, 0, 200, 5, 0, Edit1);
    UpDown2 = pole_liczby(GroupBox1, "Prawy [mm]", 172, 22, 90, 0, 200, 5, 0, Edit2);
    UpDown3 = pole_liczby(GroupBox1, "Górny [mm]", 10, 52, 90, 0, 200, 5, 0, Edit3);
    UpDown4 = pole_liczby(GroupBox1, "Dolny [mm]", 172, 52, 90, 0, 200, 5, 0, Edit4);
    UpDown5 = pole_liczby(GroupBox1, "Liczba kolumn", 10, 86, 90, 1, 50, 1, 3, Edit5);
    UpDown6 = pole_liczby(GroupBox1, "Liczba wierszy", 172, 86, 90, 1, 50, 1, 20, Edit6);

    Label14 = new TLabel(this);
    Label14->SetAutoSize(false);
    Label14->SetWordWrap(true);
    Label14->SetBounds(8, 166, 330, 32);
    Label14->SetCaption(QString::fromUtf8("Ustal doświadczalnie, ile etykiet zmieści się na Twojej kartce."));
    Label14->Font()->SetColor(clNavy);

    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->SetCaption("Rozmiar etykiety");
    RadioGroup1->SetBounds(8, 202, 330, 48);
    RadioGroup1->SetItems({"Mniejsza", "Normalna", QString::fromUtf8("Większa")});
    RadioGroup1->SetColumns(3);
    RadioGroup1->SetItemIndex(1);

    Panel1 = new TPanel(this);
    Panel1->SetBounds(8, 258, 330, 26);
    Panel1->SetBevelOuter(bvLowered);
    Label2 = new TLabel(Panel1);
    Label2->SetAutoSize(false);
    Label2->SetBounds(8, 5, 314, 16);
    Label2->SetCaption("2 strony");

    UpDown7 = pole_liczby(this, "Drukuj od", 8, 294, 70, 1, 200, 1, 1, Edit7);
    UpDown8 = pole_liczby(this, "do strony", 172, 294, 70, 1, 200, 1, 1, Edit8);

    Panel4 = new TPanel(this);
    Panel4->SetBounds(8, 326, 330, 24);
    Panel4->SetAlignment(taLeftJustify);
    Panel4->SetBevelOuter(bvLowered);
    Panel4->SetCaption(" Strona ");

    PaintBox1 = new TPaintBox(this);
    // Only a first size: przelicz_etykiety resizes it to the preview's dimensions.
    PaintBox1->SetBounds(podglad_x, podglad_y, 200, 200);

    Button3 = przycisk(this, "Opcje", 8, 362, 96);
    Button1 = przycisk(this, "Drukuj", podglad_x + 86, 362, 96);
    Button2 = przycisk(this, "Zamknij", podglad_x + 188, 362, 96);
    PrinterSetupDialog1 = new TPrinterSetupDialog(this);

    // Margins, columns and rows all share one handler, which recomputes the layout and repaints.
    for (TEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        e->OnChange = [this](TObject* s) { Edit1Change(s); };
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    Edit7->OnChange = [this](TObject* s) { Edit7Change(s); };
    Edit8->OnChange = [this](TObject* s) { Edit8Change(s); };
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    Label11->OnClick = [this](TObject* s) { Label11Click(s); };
    Label12->OnClick = [this](TObject* s) { Label12Click(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    // Enter and Esc act wherever the focus is, before a focused button could take Enter.
    enter_i_esc(*this, [this](char& z) { FormKeyPress(this, z); });
    ustawianie_ = false;
}

Tffskandruk::~Tffskandruk() {
    if (ffskandruk == this) ffskandruk = nullptr;
}

TUstawieniaArkusza Tffskandruk::ustawienia() const {
    TUstawieniaArkusza u;
    u.lewy_mm = UpDown1->Position();
    u.prawy_mm = UpDown2->Position();
    u.gorny_mm = UpDown3->Position();
    u.dolny_mm = UpDown4->Position();
    u.kolumny = UpDown5->Position();
    u.wiersze = UpDown6->Position();
    // ItemIndex is -1 when no item is chosen; the clamp turns that into the first size.
    u.rozmiar = static_cast<TRozmiarEtykiety>(std::clamp(RadioGroup1->ItemIndex(), 0, 2));
    return u;
}

namespace {

TStronaDrukarki strona_drukarki(TPrinter& d) {
    return {d.PageWidth(), d.PageHeight(), d.XDpi(), d.YDpi()};
}

} // namespace

void Tffskandruk::drukuj_etykiety(const std::string& tytul, const TListaEtykiet& lista) {
    SetCaption(qs(tytul));
    etykiety = &lista;
    // The list size is capped at INT_MAX, so the int count cannot overflow.
    ile_etykiet = static_cast<int>(std::min<std::size_t>(lista.size(), INT_MAX));
    przelicz_etykiety();
    ustawianie_ = true;
    // The maximum is set before the position, so the new last page is not held back by an older,
    // smaller maximum; the start page's maximum then follows the end page.
    UpDown8->SetMax(ile_stron);
    UpDown8->SetPosition(ile_stron);
    UpDown7->SetMax(UpDown8->Position());
    UpDown7->SetPosition(1);
    ustawianie_ = false;
    ShowModal();
    // The pointer is valid only while the modal window runs, so it is dropped as soon as the
    // window closes.
    etykiety = nullptr;
}

void Tffskandruk::przelicz_etykiety() {
    Label6->SetCaption(drukarka->PrinterName());
    // Depends on the printer's page size and resolution, so a printer change needs this call
    // again.
    uklad = uloz_etykiety(ustawienia(), strona_drukarki(*drukarka), ile_etykiet);
    podglad = podglad_strony(uklad);
    PaintBox1->SetBounds(podglad_x, podglad_y, podglad.szerokosc, podglad.wysokosc);
    ile_stron = uklad.ile_stron;
    Label2->SetCaption(QString::fromStdString(opis_stron(ile_stron, ile_etykiet)));
    // Every recomputation sends the preview back to page 1.
    biezaca_strona = 1;
    // The caller's flag is restored rather than cleared, because this runs both from guarded code
    // and from change handlers.
    const bool bylo = ustawianie_;
    ustawianie_ = true;
    // The end page is lowered before its maximum shrinks; for example, going from 5 pages to 3
    // with the end at 5 leaves 3.
    if (UpDown8->Position() > ile_stron) UpDown8->SetPosition(ile_stron);
    UpDown8->SetMax(ile_stron);
    UpDown7->SetMax(UpDown8->Position());
    UpDown7->SetPosition(UpDown7->Position());
    ustawianie_ = bylo;
}

// ---- drawing ----------------------------------------------------------------------------------

void Tffskandruk::rysuj_strone(TCanvas& c, const TUkladArkusza& u, int strona) {
    c.Font()->SetName("Verdana");
    c.Font()->SetSize(6);
    c.Font()->SetColor(clBlack);
    // Texts go on the paper as it is: no fill that could cover a neighbour's outline.
    c.Brush()->SetStyle(bsClear);
    // Height of one text line, used below for the caption band and in fitting the symbol.
    const int t = c.TextHeight("Ay");
    // The font is set first, so that the height of the text under the bars is the one drawn.
    TC39Druk kod(c, u.miary.znak_mm, u.miary.kreska_mm, true, 2, false);
    const int waski = kod.waski, kreski = kod.wysokosc_kresek;
    const int w = u.szerokosc_etykiety, h = u.wysokosc_etykiety, p = u.wciecie;
    const int od = u.pierwsza(strona), dokad = u.koniec(strona);
    // Stops at the page's end, or earlier when the list is shorter or absent.
    for (int j = od; j < dokad && etykiety && std::size_t(j) < etykiety->size(); ++j) {
        const TEtykieta& e = (*etykiety)[std::size_t(j)];
        const TMiejsceEtykiety m = u.miejsce(j - od);
        c.Pen()->SetColor(clBlack);
        c.MoveTo(m.x, m.y);
        c.LineTo(m.x + w, m.y);
        c.LineTo(m.x + w, m.y + h);
        c.LineTo(m.x, m.y + h);
        c.LineTo(m.x, m.y);
        const QString podpis = qs(e.podpis);
        // The caption is centred, but never closer than the indent p to the left edge when it is
        // wider than the label.
        const int o = std::max(p, (w - c.TextWidth(podpis)) / 2);
        // The caption stays inside its label, however low the label is.
        const int dol_podpisu = std::min(m.y + t + p + 1, m.y + h);
        c.TextRect(TRect{m.x + 1, m.y + 1, m.x + w - p, dol_podpisu}, m.x + o, m.y + p, podpis);
        const TKodWEtykiecie k = dopasuj_kod(w, h, p, t, kod.wysokosc_tekstu, e.kod.size(), waski, kreski);
        if (!k.jest) continue; // no room for one pixel per bar: the caption alone
        // Each label gets its own fitted widths and bar height; wide stays three times narrow, as
        // in the constructor.
        kod.waski = k.waski;
        kod.szeroki = 3 * k.waski;
        kod.wysokosc_kresek = k.kreski;
        kod.rysuj(e.kod, m.x + k.x, m.y + k.y);
    }
}

void Tffskandruk::PaintBox1Paint(TObject*) {
    TCanvas* c = PaintBox1->Canvas();
    const int sz = PaintBox1->Width(), wy = PaintBox1->Height();
    c->Brush()->SetColor(clWhite);
    c->FillRect(TRect{0, 0, sz, wy});
    c->Brush()->SetStyle(bsClear);
    // Preview cells are sized from the preview's scale, not from the printer's pixels.
    const int kw = podglad.szerokosc_komorki(uklad.kolumny), kh = podglad.wysokosc_komorki(uklad.wiersze);
    c->Pen()->SetColor(kolor_etykiety);
    // Only cells that hold labels are outlined, so a short last page shows fewer cells.
    const int od = uklad.pierwsza(biezaca_strona), dokad = uklad.koniec(biezaca_strona);
    for (int j = od; j < dokad; ++j) {
        const int k = j - od;
        // Cells fill row by row: with 3 columns the fifth label on the page, k = 4, sits in column
        // 1 of row 1.
        const int x = podglad.lewy + (k % uklad.kolumny) * kw, y = podglad.gorny + (k / uklad.kolumny) * kh;
        c->Rectangle(x, y, x + kw, y + kh);
    }
    c->Pen()->SetColor(kolor_obszaru);
    // The printable area inside the margins, then the sheet's edge.
    c->Polyline({{podglad.lewy, podglad.gorny},
                 {sz - podglad.prawy - 1, podglad.gorny},
                 {sz - podglad.prawy - 1, wy - podglad.dolny - 1},
                 {podglad.lewy, wy - podglad.dolny - 1},
                 {podglad.lewy, podglad.gorny}});
    c->Pen()->SetColor(kolor_kartki);
    c->Polyline({{0, 0}, {sz - 1, 0}, {sz - 1, wy - 1}, {0, wy - 1}, {0, 0}});
    // Restores the solid brush that was switched to bsClear for the outlines.
    c->Brush()->SetStyle(bsSolid);
    Label12->SetCaption("Strona " + QString::number(biezaca_strona) + " >>");
}

// ---- printing -----------------------------------------------------------------------------------

void Tffskandruk::drukuj() {
    const int od = UpDown7->Position(), dokad = UpDown8->Position();
    // An empty range prints nothing and opens no document.
    if (dokad < od) return;
    KlepsydrKursor klepsydra;
    // The layout of the printer as it is now.
    const TUkladArkusza u = uloz_etykiety(ustawienia(), strona_drukarki(*drukarka), ile_etykiet);
    // A sheet that the grid's print dialog left in the printer comes out first.
    if (drukarka->Printing()) drukarka->EndDoc();
    drukarka->SetTitle(Caption());
    drukarka->BeginDoc();
    // biezaca_strona doubles as the page counter, so the preview's page changes during printing.
    for (biezaca_strona = od; biezaca_strona <= dokad; ++biezaca_strona) {
        Panel4->SetCaption("Strona " + QString::number(biezaca_strona));
        rysuj_strone(*drukarka->Canvas(), u, biezaca_strona);
        // A new page only between pages, so no blank sheet follows the last one.
        if (biezaca_strona < dokad) drukarka->NewPage();
    }
    drukarka->EndDoc();
}

void Tffskandruk::Button1Click(TObject*) {
    try {
        drukuj();
    } catch (const std::exception& e) {
        // A half-written document is aborted before the message, so nothing partial is left
        // queued.
        if (drukarka->Printing()) drukarka->Abort();
        const QString powod = QString::fromStdString(e.what());
        // An exception with an empty message falls back to the generic text.
        MessageBox(powod.isEmpty() ? QString::fromUtf8("Wydruk się nie powiódł...") : powod,
                   QString::fromUtf8("Wydruk się nie powiódł..."), MB_OK | MB_ICONERROR);
    }
}

// ---- other handlers -----------------------------------------------------------------------------

void Tffskandruk::Edit1Change(TObject*) {
    if (ustawianie_) return;
    przelicz_etykiety();
    PaintBox1->Invalidate();
}

void Tffskandruk::RadioGroup1Click(TObject* Sender) {
    // A size change is handled like a margin change.
    Edit1Change(Sender);
}

void Tffskandruk::Edit7Change(TObject*) {
    if (ustawianie_) return;
    // Raised so the position change made by do_zakresu does not run this handler again.
    ustawianie_ = true;
    do_zakresu(UpDown7);
    ustawianie_ = false;
    // The preview moves forward to the start page when it was before it.
    if (biezaca_strona < UpDown7->Position()) {
        biezaca_strona = UpDown7->Position();
        PaintBox1->Invalidate();
    }
}

void Tffskandruk::Edit8Change(TObject*) {
    if (ustawianie_) return;
    ustawianie_ = true;
    do_zakresu(UpDown8);
    // The start page can never pass the end page: its maximum follows the end, and it is brought
    // back into that range.
    UpDown7->SetMax(UpDown8->Position());
    do_zakresu(UpDown7);
    ustawianie_ = false;
    // The preview moves back to the end page when it was beyond it.
    if (UpDown8->Position() < biezaca_strona) {
        biezaca_strona = UpDown8->Position();
        PaintBox1->Invalidate();
    }
}

void Tffskandruk::Label11Click(TObject*) {
    if (biezaca_strona > 1) {
        --biezaca_strona;
        PaintBox1->Invalidate();
    }
}

void Tffskandruk::Label12Click(TObject*) {
    // UpDown8's maximum is the page count set by przelicz_etykiety.
    if (biezaca_strona < UpDown8->Max()) {
        ++biezaca_strona;
        PaintBox1->Invalidate();
    }
}

void Tffskandruk::Button3Click(TObject*) {
    // A job still open on the printer is aborted before its settings can change.
    if (drukarka->Printing()) drukarka->Abort();
    PrinterSetupDialog1->Execute();
    // The chosen printer may have another page or resolution, so the layout is rebuilt; the form
    // is repainted for the printer's name.
    przelicz_etykiety();
    Invalidate();
    PaintBox1->Invalidate();
}

void Tffskandruk::Button2Click(TObject*) {
    Close();
}

void Tffskandruk::FormKeyPress(TObject*, char& Key) {
    // Enter prints through the same path as the button, including its error message; Esc closes.
    enter_drukuje_esc_zamyka(*this, Key, [this] { Button1Click(this); });
}
