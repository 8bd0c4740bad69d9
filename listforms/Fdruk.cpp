/*
 * Print dialog for a grid: it lays the grid out in pages through uklad, previews one page and
 * prints a page range. siatka is set only while drukuj runs, and every handler does nothing
 * without it. uzyta_wysokosc is how far down the open printer sheet is already used, so that
 * several tables can share one sheet; arkusz mirrors that sheet at preview scale. zmiana_ustawien_
 * stops repagination while the code itself sets controls. drukuj fits the preview on its first
 * call, then repaginates and runs the dialog modally.
 */
#include "listforms/Fdruk.h"

#include <QPainter> // graphics.h keeps a QPainter in a unique_ptr

#include "components/CellEdi.h"
#include "listforms/klepsydra.h"
#include "listforms/kontrolki.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printers.h"
#include "platform/ui/stdctrls.h"

#include <algorithm>
#include <exception>

namespace {

// The preview square: its top-left corner in the form and its side in pixels. ustaw_podglad fits
// the page's aspect ratio inside it.
constexpr int podglad_x = 302, podglad_y = 35, podglad_bok = 400;
constexpr TColor kolor_arkusza = 0xC88080; // what the open sheet holds, in the preview

TCheckBox* pole_wyboru(TControl* rodzic, const QString& napis, int y, bool zaznaczone) {
    auto* c = new TCheckBox(rodzic);
    c->SetCaption(napis);
    c->SetBounds(8, y, 290, 17);
    c->SetChecked(zaznaczone);
    return c;
}

} // namespace

// A null printer falls back to the global Printer(). zmiana_ustawien_ is true while the controls
// are built and is cleared at the end.
Tffdruk::Tffdruk(TControl* owner, TPrinter* d) : TForm(owner), drukarka(d ? d : Printer()) {
    zmiana_ustawien_ = true;
    SetCaption("Orvan 05");
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetKeyPreview(true);
    SetHelpContext(50);
    SetClientWidth(podglad_x + podglad_bok + 8);
    SetClientHeight(podglad_y + podglad_bok + 40);

    Label1 = new TLabel(this);
    Label1->SetCaption("Tytuł");
    Label1->SetBounds(8, 8, 60, 15);
    Edit1 = new TEdit(this);
    Edit1->SetBounds(8, 24, 286, 21);

    GroupBox1 = new TGroupBox(this);
    GroupBox1->SetCaption("Marginesy");
    GroupBox1->SetBounds(8, 52, 286, 72);
    UpDown1 = pole_liczby(GroupBox1, "Lewy [mm]", 8, 18, 70, 0, 200, 5, 0, Edit3);
    UpDown2 = pole_liczby(GroupBox1, "Prawy [mm]", 146, 18, 70, 0, 200, 5, 0, Edit4);
    UpDown3 = pole_liczby(GroupBox1, "Górny [mm]", 8, 44, 70, 0, 200, 5, 0, Edit5);
    UpDown4 = pole_liczby(GroupBox1, "Dolny [mm]", 146, 44, 70, 0, 200, 5, 0, Edit6);
    UpDown5 = pole_liczby(this, "Rozmiar [%]", 8, 132, 80, 10, 900, 10, 100, Edit2);

    CheckBox1 = pole_wyboru(this, "Tylko zaznaczony obszar", 160, false);
    CheckBox2 = pole_wyboru(this, "Drukuj lewe nagłówki", 180, true);
    CheckBox3 = pole_wyboru(this, "Drukuj górne nagłówki", 200, true);

    Label2 = new TLabel(this);
    Label2->SetBounds(8, 224, 200, 15);
    // The page range starts as 1..1; przelicz_strony raises both maxima to the page count.
    UpDown6 = pole_liczby(this, "Drukuj od", 8, 244, 60, 1, 1, 1, 1, Edit7);
    UpDown7 = pole_liczby(this, "do strony", 140, 244, 60, 1, 1, 1, 1, Edit8);

    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->SetCaption("Sposób kolorowania");
    RadioGroup1->SetBounds(8, 272, 286, 80);
    RadioGroup1->SetItems({"Nie koloruj, drukuj czarno-biało", "Koloruj jak na ekranie",
                           "Koloruj czcionkę, nie tło (oszczędzaj barwnik)"});
    RadioGroup1->SetItemIndex(0);

    CheckBox4 = pole_wyboru(this, "Wysuń kartkę po wydrukowaniu tej tabeli.", 358, true);
    CheckBox5 = pole_wyboru(this, "Powtarzaj tytuł na każdej stronie", 378, false);

    Panel4 = new TPanel(this);
    Panel4->SetBounds(8, 402, 286, 21);
    Panel4->SetAlignment(taLeftJustify);
    Panel4->SetCaption(" Strona ");
    Label6 = new TLabel(this);
    Label6->SetAutoSize(false); // a long printer name must not run under the page arrows
    Label6->SetBounds(podglad_x, 8, 195, 15);
    Label11 = new TLabel(this);
    Label11->SetCaption("<<");
    Label11->SetBounds(podglad_x + 200, 8, 30, 15);
    Label12 = new TLabel(this);
    Label12->SetCaption("Strona 1  >>");
    Label12->SetBounds(podglad_x + 240, 8, 160, 15);

    PaintBox1 = new TPaintBox(this);
    PaintBox1->SetBounds(podglad_x, podglad_y, podglad_bok, podglad_bok);

    Button3 = przycisk(this, "Opcje", 8, 432, 90, 25);
    Button1 = przycisk(this, "Drukuj", 106, 432, 90, 25);
    Button2 = przycisk(this, "Zamknij", 204, 432, 90, 25);
    PrinterSetupDialog1 = new TPrinterSetupDialog(this);

    // Every change of a margin, of the size, of the three check boxes and of the colouring
    // repaginates.
    auto przelicz = [this](TObject*) {
        // Nothing is recounted before a grid is attached, or while the code itself sets the
        // controls.
        if (!zmiana_ustawien_ && siatka) przelicz_strony();
    };
    for (TEdit* e : {Edit2, Edit3, Edit4, Edit5, Edit6})
        e->OnChange = przelicz;
    for (TCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        c->OnClick = przelicz;
    RadioGroup1->OnClick = przelicz;
    // The page range: "Drukuj od" never above "do strony", "do strony" never below it.
    UpDown6->OnClick = [this](TObject*, TUDBtnType) {
        // Only the start page is previewed over the sheet image (see rysuj_podglad), so changing
        // it repaints.
        if (UpDown6->Position() > UpDown7->Position()) UpDown6->SetPosition(UpDown7->Position());
        PaintBox1->Invalidate();
    };
    UpDown7->OnClick = [this](TObject*, TUDBtnType) {
        if (UpDown7->Position() < UpDown6->Position()) UpDown7->SetPosition(UpDown6->Position());
    };
    Edit1->OnChange = [this](TObject*) { PaintBox1->Invalidate(); };
    CheckBox5->OnClick = [this](TObject*) { PaintBox1->Invalidate(); };

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Label11->OnClick = [this](TObject* s) { Label11Click(s); };
    Label12->OnClick = [this](TObject* s) { Label12Click(s); };
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    enter_i_esc(*this, [this](char& z) { FormKeyPress(this, z); });

    zmiana_ustawien_ = false;
}

Tffdruk::~Tffdruk() {
    // A job still open when the dialog is destroyed is aborted, so what the open sheet held is
    // lost.
    if (drukarka->Printing()) drukarka->Abort();
}

QString Tffdruk::drukuj(TCellEdi* s, const QString& tytul) {
    // The grid is held only for this modal run.
    siatka = s;
    Edit1->SetText(tytul);
    Panel4->SetCaption(" ");
    try {
        drukarka->SetTitle(tytul);
        // The preview size depends on the printer's page, so it is fitted on the first show only;
        // Button3Click fits it again after printer setup.
        if (pierwsze_pokazanie) {
            ustaw_podglad();
            pierwsze_pokazanie = false;
        }
        przelicz_strony();
        ShowModal();
    } catch (const std::exception& e) {
        // The open sheet holds tables already printed: it comes out rather than being lost.
        if (drukarka->Printing() && CheckBox4->Checked()) {
            try {
                zakoncz_zadanie();
            } catch (const std::exception&) {
                // the job is over either way; the user hears of the first failure below
            }
        }
        porazka(QString::fromStdString(e.what()));
    }
    siatka = nullptr; // the grid belongs to its window; no preview paints it after this
    return Edit1->Text();
}

void Tffdruk::ustaw_podglad() {
    const int W = drukarka->PageWidth(), H = drukarka->PageHeight();
    if (W <= 0 || H <= 0) throw EPrinter("Drukarka nie podała rozmiaru strony.");
    // Portrait pages get the full preview height and a narrower, centred width; other pages get
    // the full width. Example: a 4960 x 7016 page gives w = 4960*400/7016 = 282, placed
    // (400-282)/2 = 59 pixels in.
    if (W < H) {
        const int w = W * podglad_bok / H;
        PaintBox1->SetBounds(podglad_x + (podglad_bok - w) / 2, podglad_y, w, podglad_bok);
    } else {
        const int h = H * podglad_bok / W;
        PaintBox1->SetBounds(podglad_x, podglad_y + (podglad_bok - h) / 2, podglad_bok, h);
    }
    // The sheet image has the preview's size, so rysuj_podglad can overlay it pixel for pixel.
    arkusz.SetSize(PaintBox1->Width(), PaintBox1->Height());
    wyczysc_podglad();
}

void Tffdruk::wyczysc_podglad() {
    TCanvas* c = arkusz.Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect(Rect(0, 0, arkusz.Width(), arkusz.Height()));
}

void Tffdruk::przelicz_strony() {
    if (!siatka) return;
    KlepsydrKursor klepsydra;
    // With no job open, no sheet is partly used; otherwise the layout starts below uzyta_wysokosc
    // on the open sheet.
    if (!drukarka->Printing()) uzyta_wysokosc = 0;
    TParametryStron p;
    p.szer_drukarki = drukarka->PageWidth();
    p.wys_drukarki = drukarka->PageHeight();
    p.dpi_drukarki_x = drukarka->XDpi();
    p.dpi_drukarki_y = drukarka->YDpi();
    const int dpi_ekranu = Screen()->PixelsPerInch();
    // Grid sizes are measured at the grid canvas's own resolution when it has a device, else at
    // the screen's.
    p.dpi_ekranu_x = siatka->Canvas()->Device() ? siatka->Canvas()->PixelsPerInchX() : dpi_ekranu;
    p.dpi_ekranu_y = siatka->Canvas()->Device() ? siatka->Canvas()->PixelsPerInchY() : dpi_ekranu;
    p.szer_podgladu = arkusz.Width();
    p.wys_podgladu = arkusz.Height();
    p.uzyta_wysokosc = uzyta_wysokosc;
    // The size percentage becomes a factor: 100 gives 1.0, 10 gives 0.1.
    p.zoom = static_cast<float>(UpDown5->Position() * 0.01);
    p.lewy_mm = UpDown1->Position();
    p.prawy_mm = UpDown2->Position();
    p.gorny_mm = UpDown3->Position();
    p.dolny_mm = UpDown4->Position();
    p.lewe_naglowki = CheckBox2->Checked();
    p.gorne_naglowki = CheckBox3->Checked();
    // An ItemIndex of -1 (nothing chosen) counts as mode 0.
    p.tryb_kolorow = std::max(0, RadioGroup1->ItemIndex());
    TCellEdi* g = siatka;
    // The layout asks for sizes through these callbacks; they capture the grid pointer itself, not
    // the siatka member.
    p.szerokosc_kolumny = [g](int c) { return g->ColWidths(c); };
    p.wysokosc_wiersza = [g](int r) { return g->RowHeights(r); };
    p.fixed_cols = g->FixedCols();
    p.fixed_rows = g->FixedRows();
    // The selection's corners are used as they stand; otherwise the range is every non-fixed
    // column and row.
    if (CheckBox1->Checked()) {
        const TGridRect z = g->Selection();
        p.kolumna_od = z.Left;
        p.kolumna_do = z.Right;
        p.wiersz_od = z.Top;
        p.wiersz_do = z.Bottom;
    } else {
        p.kolumna_od = g->FixedCols();
        p.kolumna_do = g->ColCount() - 1;
        p.wiersz_od = g->FixedRows();
        p.wiersz_do = g->RowCount() - 1;
    }
    ile_stron = uklad.IniStrony(p);

    // Held true while the controls below are updated, so any settings handler that fires returns
    // without repaginating.
    zmiana_ustawien_ = true;
    Label2->SetCaption(QString::fromStdString(liczba_stron_slownie(ile_stron)));
    Label6->SetCaption(drukarka->PrinterName());
    // Both maxima are at least 1, so a count of 0 pages still leaves a range of 1..1.
    UpDown6->SetMax(std::max(1, ile_stron));
    UpDown7->SetMax(std::max(1, ile_stron));
    UpDown6->SetPosition(UpDown6->Position());
    UpDown7->SetPosition(ile_stron);
    zmiana_ustawien_ = false;
    // Keeps the previewed page within the new count; with 0 pages it becomes 0.
    if (strona_podgladu >= ile_stron) strona_podgladu = std::max(0, ile_stron - 1);
    PaintBox1->Invalidate();
}

bool Tffdruk::DrukujStrone(TCanvas* plotno, int strona, int& uzyta, const QString& tytul, bool podglad,
                           bool powtarzaj_tytul) {
    // Returns false for no grid, a page out of range, or a layout that refuses the page;
    // drukuj_strony reads false on the first page as "no room on the open sheet".
    if (!siatka || strona < 0 || strona >= uklad.ile_stron()) return false;
    // The preview draws with the layout's preview scale factors; the printer draws at scale 1.
    const double sx = podglad ? uklad.podglad_skala_x : 1;
    const double sy = podglad ? uklad.podglad_skala_y : 1;
    const double sf = podglad ? uklad.podglad_skala_czcionki : 1;
    TFont czcionka = *siatka->Font();
    // The grid's font at size 10, scaled for the preview and never below 1.
    czcionka.SetSize(std::max(1, static_cast<int>(10 * sf)));
    plotno->Font()->Assign(czcionka);
    if (!uklad.przed_rysowaniem(podglad)) return false;

    TRozkladStrony r;
    // rozmiesc places the title using its text height on this canvas. It fills row tops and column
    // lefts; r.gory and r.lewe each need one entry more than the rows and columns, since the loop
    // reads indices i+1 and j+1.
    if (!uklad.rozmiesc(strona, cp(tytul), powtarzaj_tytul, sx, sy, plotno->TextHeight(tytul), r))
        return false;
    const TBrushStyle pedzel = plotno->Brush()->Style();
    // The title is drawn with a clear brush so that it does not paint over the sheet; the previous
    // brush style comes back afterwards.
    plotno->Brush()->SetStyle(bsClear);
    plotno->TextOut(r.tytul_x, r.tytul_y, qs(r.tytul));
    plotno->Brush()->SetStyle(pedzel);
    // uzyta ends as the lowest point used on the page: it starts at the first row's top and is
    // raised to at least r.dol() at the end.
    uzyta = r.gory.front();
    const double skala_fontu = static_cast<double>(uklad.zoom) * sf;
    // The cells are outlined with a black 1-pixel pen in every colour mode, whatever an
    // earlier printout (a label sheet's bars end in white) left on the canvas; the cell
    // painter gives its pen back after each cell. The canvas gets its own pen back after
    // the page.
    const TPen pioro = *plotno->Pen();
    *plotno->Pen() = TPen();
    for (std::size_t i = 0; i < r.wiersze.size(); ++i) {
        for (std::size_t j = 0; j < r.kolumny.size(); ++j) {
            const TRect R{r.lewe[j], r.gory[i], r.lewe[j + 1], r.gory[i + 1]};
            siatka->kresl_oczko(plotno, true, r.kolumny[j], r.wiersze[i], R, 0, uklad.tryb_kolorow,
                                skala_fontu);
            // The outline is drawn after the cell so that the cell's fill cannot cover it.
            plotno->MoveTo(R.Left, R.Top);
            plotno->LineTo(R.Right, R.Top);
            plotno->LineTo(R.Right, R.Bottom);
            plotno->LineTo(R.Left, R.Bottom);
            plotno->LineTo(R.Left, R.Top);
        }
    }
    *plotno->Pen() = pioro;
    uzyta = std::max(uzyta, r.dol());
    return true;
}

void Tffdruk::PaintBox1Paint(TObject*) {
    rysuj_podglad(PaintBox1->Canvas(), PaintBox1->Width(), PaintBox1->Height());
}

void Tffdruk::rysuj_podglad(TCanvas* c, int szer, int wys) {
    Label12->SetCaption("Strona " + QString::number(strona_podgladu + 1) + "    >>");
    c->Brush()->SetColor(clWhite);
    c->FillRect(Rect(0, 0, szer, wys));
    // The sheet's earlier content is overlaid only on the page that printing would start with. Its
    // non-white pixels are drawn in kolor_arkusza over a transparent image.
    if (UpDown6->Position() == strona_podgladu + 1 && !arkusz.Empty()) {
        // Flush makes pending drawing reach the image before its pixels are read.
        arkusz.Canvas()->Flush();
        const QImage& obraz = arkusz.image();
        QImage nakladka(obraz.size(), QImage::Format_ARGB32);
        nakladka.fill(Qt::transparent);
        const QRgb kolor = toQColor(kolor_arkusza).rgb();
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if ((obraz.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) nakladka.setPixel(x, y, kolor);
        c->StretchDraw(Rect(0, 0, obraz.width(), obraz.height()), nakladka);
    }
    // A copy, so that painting the preview never changes the used height that printing relies on.
    int kopia = uzyta_wysokosc;
    DrukujStrone(c, strona_podgladu, kopia, Edit1->Text(), true, CheckBox5->Checked());
}

bool Tffdruk::drukuj_strony() {
    const int pierwsza = UpDown6->Position() - 1, ostatnia = UpDown7->Position() - 1;
    const QString tytul = Edit1->Text();
    TCanvas* plotno = drukarka->Canvas();
    // A new job starts with an empty sheet; an open one continues below what it already holds.
    if (!drukarka->Printing()) {
        uzyta_wysokosc = 0;
        wyczysc_podglad();
        drukarka->SetTitle(tytul);
        drukarka->BeginDoc();
    }
    for (int i = pierwsza; i <= ostatnia; ++i) {
        Panel4->SetCaption(" Strona " + QString::number(i + 1));
        const int u0 = uzyta_wysokosc;
        // Only the first page is retried, and only when earlier tables used part of the sheet; it
        // then goes on a fresh sheet. A failure on a later page is not retried.
        if (!DrukujStrone(plotno, i, uzyta_wysokosc, tytul, false, CheckBox5->Checked()) && i == pierwsza &&
            u0 > 0) {
            // The table does not fit below what the open sheet holds.
            drukarka->NewPage();
            uzyta_wysokosc = 0;
            wyczysc_podglad();
            DrukujStrone(plotno, i, uzyta_wysokosc, tytul, false, CheckBox5->Checked());
        }
        // Each page except the last gets its own sheet; after the last page the sheet stays open
        // unless the branch below ends the job.
        if (i < ostatnia) {
            uzyta_wysokosc = 0;
            wyczysc_podglad();
            drukarka->NewPage();
        }
    }
    // The job ends when the user asked to eject the sheet, or when the range stops before the last
    // page; otherwise the sheet stays open for another table.
    if (CheckBox4->Checked() || ostatnia < ile_stron - 1) {
        zakoncz_zadanie();
    } else {
        // The sheet stays in the printer: the sheet image shows what it holds, and the
        // pages are laid out again below the table, so that printing once more does not
        // overprint it.
        int kopia = uzyta_wysokosc;
        DrukujStrone(arkusz.Canvas(), ostatnia, kopia, tytul, true, CheckBox5->Checked());
        przelicz_strony();
    }
    return true;
}

void Tffdruk::zakoncz_zadanie() {
    // The used height and the sheet image are reset before EndDoc, so they are clear even if
    // EndDoc throws.
    uzyta_wysokosc = 0;
    wyczysc_podglad();
    if (drukarka->Printing()) drukarka->EndDoc();
}

void Tffdruk::porazka(const QString& powod) {
    Panel4->SetCaption("Wydruk się nie powiódł...");
    // An empty reason falls back to the generic message.
    MessageBox(powod.isEmpty() ? QString("Wydruk się nie powiódł...") : powod, "Wydruk się nie powiódł...",
               MB_OK | MB_ICONERROR);
}

void Tffdruk::Button1Click(TObject*) {
    if (!siatka) return;
    try {
        drukuj_strony();
    } catch (const std::exception& e) {
        // What the job held is unusable after a failure: drop it and say why.
        if (drukarka->Printing()) drukarka->Abort();
        uzyta_wysokosc = 0;
        wyczysc_podglad();
        porazka(QString::fromStdString(e.what()));
    }
    PaintBox1->Invalidate();
}

void Tffdruk::Button2Click(TObject*) {
    Close();
}

void Tffdruk::Button3Click(TObject*) {
    if (drukarka->Printing()) drukarka->Abort(); // the open sheet is discarded
    uzyta_wysokosc = 0;
    PrinterSetupDialog1->Execute();
    // Another printer or paper changes the page size, so the preview is fitted again and the pages
    // are recounted.
    ustaw_podglad();
    przelicz_strony();
}

void Tffdruk::Label11Click(TObject*) {
    if (strona_podgladu > 0) --strona_podgladu;
    PaintBox1->Invalidate();
}

void Tffdruk::Label12Click(TObject*) {
    // Paging stops at the last page; with no pages the preview stays on page 1.
    if (strona_podgladu < ile_stron - 1) ++strona_podgladu;
    PaintBox1->Invalidate();
}

void Tffdruk::FormKeyPress(TObject*, char& Key) {
    // Enter prints through the same path as the Drukuj button.
    enter_drukuje_esc_zamyka(*this, Key, [this] { Button1Click(this); });
}
