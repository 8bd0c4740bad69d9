/*
 * Counts the items of one kind into age or value classes and draws the counts as a bar chart in a
 * modal window. wykres_wieku and wykres_wartosci build a TDaneWykresu. pokaz_wykres_wieku and
 * pokaz_wykres_wartosci compute it under an hourglass and hand it to the shared window through
 * pokaz_dane. Tffinwenthist::pokaz copies the values and labels, fixes the axis range in
 * zakres_osi and shows the window modally. PaintBox1Paint maps data to pixels through a TWykres
 * and draws the grid, bars and labels. The print and clipboard buttons reuse the same stored data.
 */
#include "reports/finwenthist.h"

#include <algorithm>
#include <cmath>

#include "listforms/klepsydra.h"
#include "model/aplikacja.h"
#include "model/pozycje.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/liczby.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stdctrls.h"

Tffinwenthist* ffinwenthist = nullptr;

namespace {

constexpr TColor kolor_siatki = 0x808080;
constexpr TColor kolor_slupka = 0xFF0000;

// A count as the chart writes it: 12 shows as "12".
QString tekst_wartosci(double v) {
    return QString::fromStdString(rtl::formatGeneral(v));
}

std::vector<std::string> etykiety(std::initializer_list<const char*> lista) {
    std::vector<std::string> w;
    for (const char* e : lista)
        w.push_back(rtl::pl(e));
    return w;
}

// The class of an age in whole years.
int klasa_wieku(long long lata) {
    // With the age in whole years: 0 or 1 → class 0 "Rok"; 2..5 → classes 1..4; 7 → class 5 "10
    // lat"; 25 → class 8 "Starsze".
    if (lata <= 1) return 0;
    if (lata <= 5) return static_cast<int>(lata) - 1;
    if (lata <= 10) return 5;
    if (lata <= 15) return 6;
    if (lata <= 20) return 7;
    return 8;
}

} // namespace

TDaneWykresu wykres_wieku(const TPozycje& pozycje, bool trwale, double dzis) {
    TDaneWykresu d;
    d.tytul = rtl::pl(trwale ? "Wiek środków trwałych" : "Wiek wyposażenia");
    d.etykiety =
        etykiety({"Rok", "2 lata", "3 lata", "4 lata", "5 lat", "10 lat", "15 lat", "20 lat", "Starsze"});
    d.wartosci.assign(d.etykiety.size(), 0.0);
    // Only whole days count. Items with no acquisition date (≤ 0), or acquired today or later, are
    // left out.
    const double dzien = std::trunc(dzis);
    for (const TPoz& p : pozycje.elementy) {
        if (p.srodek_trwaly != trwale || !(p.data_nabycia > 0) || !(p.data_nabycia < dzien)) continue;
        const auto dni = static_cast<long long>(dzien - std::trunc(p.data_nabycia));
        // Whole years come from dividing by 365 days: 800 days → 2 → "2 lata", while 364 days → 0
        // → "Rok".
        d.wartosci[std::size_t(klasa_wieku(dni / 365))] += 1;
    }
    return d;
}

TDaneWykresu wykres_wartosci(const TPozycje& pozycje, bool trwale) {
    // The bounds are inclusive upper limits, and a value goes into the first class whose bound it
    // does not exceed. For example, 75 → class 3 "100 zł". Anything above 10000, and a NaN value,
    // ends in class 7 "Pozostałe".
    static constexpr double granice[] = {1, 10, 50, 100, 500, 1000, 10000};
    TDaneWykresu d;
    d.tytul = rtl::pl(trwale ? "Wartości środków trwałych" : "Wartości wyposażenia");
    d.etykiety = etykiety({"1 zł", "10 zł", "50 zł", "100 zł", "500 zł", "1000 zł", "10000 zł", "Pozostałe"});
    d.wartosci.assign(d.etykiety.size(), 0.0);
    for (const TPoz& p : pozycje.elementy) {
        if (p.srodek_trwaly != trwale) continue;
        std::size_t k = 0;
        while (k < std::size(granice) && !(p.wartosc <= granice[k]))
            ++k;
        d.wartosci[k] += 1;
    }
    return d;
}

// ---- the viewport -------------------------------------------------------------------------

TWykres::TWykres(int left, int top, int width, int height, double srodek_x_, double srodek_y_,
                 double zakres_x_, double zakres_y_, TCanvas& canvas)
    : skala_x(width / zakres_x_), przesuniecie_x(left - (srodek_x_ - zakres_x_ / 2) * skala_x),
      skala_y(-height / zakres_y_), przesuniecie_y(top - (srodek_y_ + zakres_y_ / 2) * skala_y),
      canvas_(canvas), srodek_x(srodek_x_), srodek_y(srodek_y_), zakres_x(zakres_x_), zakres_y(zakres_y_) {}

// Linear map. skala_x spreads the range over the width, and the offset puts the range's left end
// at pixel left. For example, left 30 and width 100 over x 0..10 give scale 10 and offset 30, so x
// 5 lands at 80.
int TWykres::na_piksel_x(double x) const {
    return static_cast<int>(std::trunc(skala_x * x + przesuniecie_x));
}

// The scale is negative, so larger values go up and the top of the range lands on pixel top. For
// example, top 10 and height 200 over y 0..4 give scale −50 and offset 210, so y 0 → 210 and y 4 →
// 10.
int TWykres::na_piksel_y(double y) const {
    return static_cast<int>(std::trunc(skala_y * y + przesuniecie_y));
}

void TWykres::siatka(double x0, double y0, double x_od, double x_do, double y_od, double y_do, double krok_x,
                     double krok_y, TColor kolor) {
    // A zero, negative or NaN step draws nothing; with such a step the counted loops below would
    // not end.
    if (!(krok_x > 0) || !(krok_y > 0)) return;
    TPen* pen = canvas_.Pen();
    const TColor stary = pen->Color();
    pen->SetColor(kolor);
    auto pionowa = [&](double x) {
        canvas_.MoveTo(na_piksel_x(x), na_piksel_y(y_od));
        canvas_.LineTo(na_piksel_x(x), na_piksel_y(y_do));
    };
    auto pozioma = [&](double y) {
        canvas_.MoveTo(na_piksel_x(x_od), na_piksel_y(y));
        canvas_.LineTo(na_piksel_x(x_do), na_piksel_y(y));
    };
    // Counted steps from the origin, so that rounding never adds or loses a line.
    for (long k = 0; x0 - k * krok_x >= x_od; ++k)
        pionowa(x0 - k * krok_x);
    for (long k = 0; x0 + k * krok_x <= x_do; ++k)
        pionowa(x0 + k * krok_x);
    for (long k = 0; y0 - k * krok_y >= y_od; ++k)
        pozioma(y0 - k * krok_y);
    for (long k = 0; y0 + k * krok_y <= y_do; ++k)
        pozioma(y0 + k * krok_y);
    // The pen colour is restored, so later drawing on the canvas is not grey.
    pen->SetColor(stary);
}

void TWykres::siatka_pelna(double x0, double y0, double krok_x, double krok_y, TColor kolor) {
    // The grid covers the whole visible range, from centre − range/2 to centre + range/2 on each
    // axis.
    siatka(x0, y0, srodek_x - zakres_x / 2, srodek_x + zakres_x / 2, srodek_y - zakres_y / 2,
           srodek_y + zakres_y / 2, krok_x, krok_y, kolor);
}

void TWykres::slupek(double x, double y, int szerokosc, bool pionowy, double podstawa, TColor kolor) {
    TPen* pen = canvas_.Pen();
    TBrush* brush = canvas_.Brush();
    const TPen stare_pioro = *pen;
    const TBrush stary_pedzel = *brush;
    pen->SetColor(kolor);
    brush->SetColor(kolor);
    // The bar spreads half its width either side of the centre: 10 pixels give 5 on each side. It
    // runs from the value to the base.
    const int h = szerokosc / 2;
    if (pionowy)
        canvas_.FillRect(
            TRect{na_piksel_x(x) - h, na_piksel_y(y), na_piksel_x(x) + h, na_piksel_y(podstawa)});
    else
        canvas_.FillRect(
            TRect{na_piksel_x(podstawa), na_piksel_y(y) - h, na_piksel_x(x), na_piksel_y(y) + h});
    *pen = stare_pioro;
    *brush = stary_pedzel;
}

// ---- the window ---------------------------------------------------------------------------

Tffinwenthist::Tffinwenthist() {
    Name = "ffinwenthist";
    SetCaption("Histogram");
    SetBorderIcons(biSystemMenu);
    SetClientWidth(419);
    SetClientHeight(262);
    SetKeyPreview(true);
    SetHelpContext(460);
    SetPosition(poMainFormCenter);

    Panel1 = new TPanel(this);
    Panel1->SetAlign(alTop);
    Panel1->SetHeight(40);
    Panel1->Font()->SetColor(clBlack);
    auto przycisk = [this](int left, TToolIcon ikona, const char* podpowiedz) {
        auto* b = new TSpeedButton(Panel1);
        b->SetBounds(left, 5, 30, 30);
        b->SetFlat(true);
        b->SetToolIcon(ikona);
        b->SetHint(QString::fromUtf8(podpowiedz));
        return b;
    };
    SpeedButton1 = przycisk(6, TToolIcon::Print, "Drukuj");
    SpeedButton3 = przycisk(38, TToolIcon::CopyTable, "Eksportuj dane do Excela (do Schowka)");
    SpeedButton2 = przycisk(70, TToolIcon::Close, "Koniec");
    Label1 = new TLabel(Panel1);
    Label1->SetAutoSize(false);
    Label1->SetWordWrap(true);
    Label1->SetBounds(108, 2, 306, 36);
    Label1->Font()->SetName("Verdana");
    Label1->Font()->SetPixelHeight(10);
    Label1->Font()->SetColor(clMaroon);
    Label1->SetCaption(QString::fromUtf8("Po kliknięciu w przycisk z literą X otwórz Excela, stań w pustym "
                                         "obszarze i wykonaj operację Wklej (ctrl + V)."));

    PaintBox1 = new TPaintBox(this);
    PaintBox1->SetAlign(alClient);
    PaintBox1->Font()->SetName("MS Sans Serif");
    PaintBox1->Font()->SetPixelHeight(11);

    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
    OnResize = [this](TObject* s) { FormResize(s); };
}

void Tffinwenthist::pokaz(const std::string& tytul, const std::vector<double>& wartosci_,
                          const std::vector<std::string>& etykiety_x_,
                          const std::vector<std::string>& etykiety_y_, bool pokaz_wartosci_) {
    // Nothing opens without values or with fewer than two y labels. At least a bottom and a top
    // label are needed, and the count of gaps divides the grid step.
    if (wartosci_.empty() || etykiety_y_.size() < 2) return;
    SetCaption(qs(tytul + " "));
    wartosci = wartosci_;
    ile_slupkow = static_cast<int>(wartosci.size());
    // The x labels are cut to the number of bars.
    etykiety_x.assign(etykiety_x_.begin(),
                      etykiety_x_.begin() + std::ptrdiff_t(std::min(etykiety_x_.size(), wartosci.size())));
    ile_etykiet_x = static_cast<int>(etykiety_x.size());
    etykiety_y = etykiety_y_;
    // ile_etykiet_y counts gaps between labels: three labels give two grid rows.
    ile_etykiet_y = static_cast<int>(etykiety_y.size()) - 1;
    pokaz_wartosci = pokaz_wartosci_;
    zakres_osi();
    ShowModal();
}

void Tffinwenthist::zakres_osi() {
    x_min = 0;
    x_max = ile_slupkow;
    // The value axis starts at 0 (or lower for a negative value), so that every class that
    // holds something shows a bar.
    y_min = std::min(0.0, *std::min_element(wartosci.begin(), wartosci.end()));
    y_max = *std::max_element(wartosci.begin(), wartosci.end());
    // With all values equal, for example all 0, y_max becomes 1, so the vertical range is never
    // zero when it divides the scale.
    if (y_max <= y_min) y_max = y_min + 1;
}

void Tffinwenthist::PaintBox1Paint(TObject*) {
    if (ile_slupkow < 1) return;
    TCanvas& c = *PaintBox1->Canvas();
    const int W = PaintBox1->Width();
    const int H = PaintBox1->Height();
    c.Font()->Assign(*PaintBox1->Font());
    c.Brush()->SetStyle(bsClear);
    // A margin of 30 pixels on the left holds the y labels, and the strip below the plot holds the
    // x labels at H − 15.
    TWykres w(30, 10, W - 40, H - 30, (x_min + x_max) / 2, (y_min + y_max) / 2, x_max - x_min, y_max - y_min,
              c);
    // One grid column per x label and one row per y-label gap. For example, 9 bars with 9 labels
    // give step 1.
    if (ile_etykiet_x > 0)
        w.siatka_pelna(x_min, y_min, (x_max - x_min) / ile_etykiet_x, (y_max - y_min) / ile_etykiet_y,
                       kolor_siatki);
    for (int i = 0; i < ile_slupkow; ++i)
        w.slupek(i + 0.5, wartosci[std::size_t(i)], 10, true, y_min, kolor_slupka);
    c.Brush()->SetStyle(bsClear);
    for (int i = 0; i < ile_etykiet_x; ++i) {
        const int px = w.na_piksel_x(x_min + (x_max - x_min) * (i + 0.5) / ile_etykiet_x);
        const QString e = qs(etykiety_x[std::size_t(i)]);
        c.TextOut(px - c.TextWidth(e) / 2, H - 15, e);
        const double v = wartosci[std::size_t(i)];
        if (pokaz_wartosci && v > 0) {
            const QString t = tekst_wartosci(v);
            // The value stands 10 pixels above the bar's top, but never above y 20, so it stays
            // inside the box.
            c.TextOut(px - c.TextWidth(t) / 2, std::max(20, w.na_piksel_y(v) - 10), t);
        }
    }
    // The y labels are spread evenly from y_min to y_max. With {"Min", " ", "Max"}, "Min" sits at
    // the bottom and "Max" at the top.
    for (int i = 0; i <= ile_etykiet_y; ++i)
        c.TextOut(5, w.na_piksel_y(y_min + (y_max - y_min) * i / ile_etykiet_y) - 5,
                  qs(etykiety_y[std::size_t(i)]));
}

void Tffinwenthist::SpeedButton1Click(TObject*) {
    // The buttons and hint are hidden while printing and the caption is shown on the panel
    // instead. przywroc brings everything back even when Print throws, and the exception is then
    // rethrown.
    TControl* ukryte[] = {SpeedButton1, SpeedButton2, SpeedButton3, Label1};
    for (TControl* k : ukryte)
        k->Hide();
    Panel1->SetCaption(Caption());
    auto przywroc = [&] {
        Panel1->SetCaption("");
        for (TControl* k : ukryte)
            k->Show();
    };
    try {
        Print();
    } catch (...) {
        przywroc();
        throw;
    }
    przywroc();
}

void Tffinwenthist::SpeedButton2Click(TObject*) {
    Close();
}

QString Tffinwenthist::tekst_tabeli() const {
    // Tab-separated text: a caption line, then one line per labelled class with its count, each
    // ending in "\t\r".
    QString t = Caption() + "\t\r";
    for (int i = 0; i < ile_etykiet_x; ++i)
        t += qs(etykiety_x[std::size_t(i)]) + "\t" + tekst_wartosci(wartosci[std::size_t(i)]) + "\t\r";
    return t;
}

void Tffinwenthist::SpeedButton3Click(TObject*) {
    Clipboard()->SetAsText(tekst_tabeli());
}

void Tffinwenthist::FormKeyPress(TObject*, char& Key) {
    if (Key == 27) {
        Key = 0;
        Close();
    }
}

void Tffinwenthist::FormResize(TObject*) {
    // The window keeps a minimum size of 200 by 200.
    if (Width() < 200) SetWidth(200);
    if (Height() < 200) SetHeight(200);
}

namespace {

void pokaz_dane(const TDaneWykresu& d) {
    // Shown only while the window exists, with the y labels Min, blank and Max, and the counts
    // written over the bars.
    if (ffinwenthist) ffinwenthist->pokaz(d.tytul, d.wartosci, d.etykiety, {"Min", " ", "Max"}, true);
}

} // namespace

void pokaz_wykres_wieku(bool trwale) {
    if (!aplikacja().pozycje) return;
    TDaneWykresu d;
    {
        // The hourglass is held only while the items are counted, not while the modal window is
        // open.
        KlepsydrKursor klepsydra;
        d = wykres_wieku(*aplikacja().pozycje, trwale, rtl::today());
    }
    pokaz_dane(d);
}

void pokaz_wykres_wartosci(bool trwale) {
    if (!aplikacja().pozycje) return;
    TDaneWykresu d;
    {
        KlepsydrKursor klepsydra;
        d = wykres_wartosci(*aplikacja().pozycje, trwale);
    }
    pokaz_dane(d);
}

Tffinwenthist::~Tffinwenthist() {
    // The global pointer is cleared only when it still points at this window.
    if (ffinwenthist == this) ffinwenthist = nullptr;
}
