// TCellEdi: construction, sizes, look, cursor, refresh, the cell painter and the layout
// block. Input, the selection walk and the clipboard are in CellEdi_wejscie.cpp.
#include "components/CellEdi.h"

#include "platform/rtl/strumien.h"
#include "platform/ui/forms.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

// ---- TTekstOczka ----

TTekstOczka::TTekstOczka() : podoczka(1, TPodoczko(clWhite, 0, 0)) {}

// Unlike the default constructor, this one sets szer_ramki to 1, so a border requested through
// boki_ramki is drawn one pixel wide.
TTekstOczka::TTekstOczka(TColor kolor, int just, int just_vert)
    : podoczka(1, TPodoczko(kolor, just, just_vert)), szer_ramki(1) {}

// Counts below 1 become 1. New sub-cells copy the first sub-cell's colour and justification, with
// empty text; existing ones keep theirs, and shrinking drops the trailing ones. Example: k 2, w 3
// gives 6 sub-cells.
void TTekstOczka::ustaw_podzial(int k, int w) {
    kolumny = std::max(k, 1);
    wiersze = std::max(w, 1);
    TPodoczko wzor = podoczka.empty() ? TPodoczko() : podoczka.front();
    wzor.tekst.clear();
    podoczka.resize(std::size_t(kolumny) * std::size_t(wiersze), wzor);
}

// An index out of range is ignored, and daj_tekst returns empty text for one.
void TTekstOczka::ustaw_tekst(int i, const QString& tekst) {
    if (i >= 0 && std::size_t(i) < podoczka.size()) podoczka[std::size_t(i)].tekst = tekst;
}

QString TTekstOczka::daj_tekst(int i) const {
    if (i >= 0 && std::size_t(i) < podoczka.size()) return podoczka[std::size_t(i)].tekst;
    return {};
}

void TTekstOczka::ustaw_kolor(TColor kolor) {
    for (auto& p : podoczka)
        p.kolor = kolor;
}

void TTekstOczka::ustaw_just_vert(int v) {
    for (auto& p : podoczka)
        p.just_vert = v;
}

// i is the column, j the row; both are clamped, and the index j·kolumny + i is clamped again to
// the vector. Example: 3×2 sub-cells, (5, 1) gives i 2 and index 5. The result is always a valid
// reference, because an empty vector first gets one sub-cell.
TPodoczko& TTekstOczka::daj_podoczko(int i, int j) {
    if (podoczka.empty()) podoczka.emplace_back();
    const int k = std::max(kolumny, 1);
    long n = long(std::clamp(j, 0, std::max(wiersze, 1) - 1)) * k + std::clamp(i, 0, k - 1);
    n = std::clamp(n, 0L, long(podoczka.size()) - 1);
    return podoczka[std::size_t(n)];
}

// ---- construction ----

TCellEdi::TCellEdi(TControl* parent) : TCustomGrid(parent), schowek_(std::make_unique<rtl::MemoryStream>()) {
    // Six by six with one fixed row and column leaves 5×5 data cells.
    SetOptions(Options() | goRangeSelect | goRowSizing | goColSizing);
    SetColor(clWindow);
    SetColCount(6);
    SetRowCount(6);
    SetFixedCols(1);
    SetFixedRows(1);
    font_info_ = *Font();
    font_kursor_ = *Font();
    font_kursor_.SetColor(clWhite);
    SetDefaultRowHeight(14);
    SetDefaultColWidth(50);
    SetWysInfo(14);
    SetSzerInfo(50);
    // true starts at grid index 1, so only the header column and header row keep their sizes.
    zainicjuj_grid_szer(true);
    zainicjuj_grid_wys(true);
    Invalidate();
}

TCellEdi::~TCellEdi() = default;

// ---- sizes and counts ----

void TCellEdi::SetIlx(int n) {
    zmien_ilosc(true, n);
}
void TCellEdi::SetIly(int n) {
    zmien_ilosc(false, n);
}

// Clamps the count of data columns (rows); new ones take the size of the last one.
void TCellEdi::zmien_ilosc(bool kolumny, int n) {
    // Fixed counts are lowered first, so they never exceed the new count. New columns or rows copy
    // the last old one's size. Example: ColCount 4 with a last width of 60, and n 5: ColCount
    // becomes 6, and indexes 4 and 5 get 60.
    n = std::clamp(n, 1, Celledi::max_oczek - 1);
    if ((kolumny ? FixedCols() : FixedRows()) > n) kolumny ? SetFixedCols(n) : SetFixedRows(n);
    const int stara = kolumny ? ColCount() : RowCount();
    const int rozmiar = kolumny ? ColWidths(stara - 1) : RowHeights(stara - 1);
    kolumny ? SetColCount(n + 1) : SetRowCount(n + 1);
    for (int i = stara; i <= n; ++i)
        kolumny ? SetColWidths(i, rozmiar) : SetRowHeights(i, rozmiar);
    // More rows can mean more digits, so the header column's width is rechecked.
    if (!kolumny) miesci_numery();
    // A shrink can move the cursor, and zglos_kursor reports that move.
    zglos_kursor();
}

void TCellEdi::SetSzerInfo(int w) {
    SetColWidths(0, w);
    miesci_numery();
}

// The row headers show the row numbers (no window describes them): the header column holds
// the largest one whole, with the painter's pixel either side and a little room for the
// font's measures on paper, which differ slightly from the screen's.
void TCellEdi::miesci_numery() {
    // With OnLeftInfo set, the numbers are not drawn, so no width is needed. Otherwise the header
    // column only ever widens, never narrows.
    if (OnLeftInfo) return;
    const QFontMetrics fm(font_info_.qfont(), ClientWidget());
    const int potrzeba = fm.horizontalAdvance(QString::number(Ily())) + 6;
    if (ColWidths(0) < potrzeba) SetColWidths(0, potrzeba);
}

// A data index i maps to grid index i+1; the setters ignore indexes outside the data range.
int TCellEdi::GetSzerIo(int i) const {
    return ColWidths(i + 1);
}

void TCellEdi::SetSzerIo(int i, int w) {
    if (i >= 0 && i < Ilx()) SetColWidths(i + 1, w);
}

int TCellEdi::GetWysIo(int i) const {
    return RowHeights(i + 1);
}

void TCellEdi::SetWysIo(int i, int h) {
    if (i >= 0 && i < Ily()) SetRowHeights(i + 1, h);
}

void TCellEdi::SetDefaultSzerIo(int w) {
    // Only non-fixed columns take the new default (zainicjuj_grid_szer with false starts at
    // FixedCols).
    default_szer_io_ = Celledi::rozmiar_oczka(w);
    zainicjuj_grid_szer(false);
}

void TCellEdi::SetDefaultWysIo(int h) {
    default_wys_io_ = Celledi::rozmiar_oczka(h);
    zainicjuj_grid_wys(false);
}

void TCellEdi::zainicjuj_grid_szer(bool wszystkie) {
    for (int i = wszystkie ? 1 : FixedCols(); i < ColCount(); ++i)
        SetColWidths(i, default_szer_io_);
}

void TCellEdi::zainicjuj_grid_wys(bool wszystkie) {
    for (int i = wszystkie ? 1 : FixedRows(); i < RowCount(); ++i)
        SetRowHeights(i, default_wys_io_);
}

// ---- look ----

void TCellEdi::SetFontInfo(const TFont& f) {
    font_info_ = f;
    miesci_numery();
    Invalidate();
}

void TCellEdi::SetFontKursor(const TFont& f) {
    font_kursor_ = f;
    Invalidate();
}

void TCellEdi::SetDefaultJust(int j) {
    // An unchanged value skips the repaint.
    if (j == just_) return;
    just_ = j;
    Invalidate();
}

void TCellEdi::SetDefaultJustVert(int j) {
    if (j == just_vert_) return;
    just_vert_ = j;
    Invalidate();
}

// ---- cursor ----

void TCellEdi::zglos_kursor() {
    // No reports while a range is selected, and none when the cursor is still on the cell last
    // reported. The handler receives the previously reported cell. Example: reported (2,3), cursor
    // now (2,4): the handler gets (2,3), and (2,4) is stored.
    const TGridRect s = Selection();
    if (s.Left != s.Right || s.Top != s.Bottom) return;
    if (Kurx() == zgloszony_x_ && Kury() == zgloszony_y_) return;
    const int x = zgloszony_x_, y = zgloszony_y_;
    zgloszony_x_ = Kurx();
    zgloszony_y_ = Kury();
    if (OnZmianaKomorki) OnZmianaKomorki(this, x, y);
}

void TCellEdi::KursorPrzesuniety() {
    zglos_kursor();
}

void TCellEdi::SetKurx(int x) {
    ustaw_kursor(x, Kury(), true, false);
}
void TCellEdi::SetKury(int y) {
    ustaw_kursor(Kurx(), y, false, true);
}
void TCellEdi::UstawKursor(int x, int y) {
    ustaw_kursor(x, y, true, true);
}

// Moves the cursor along the chosen directions and reports the cell last reported once,
// when the cursor left it along one of them.
void TCellEdi::ustaw_kursor(int x, int y, bool po_x, bool po_y) {
    // Coordinates are clamped to the data range, then shifted past the header. Only the directions
    // moved are compared and stored, so SetKurx to the same column reports nothing even when the
    // row differs from the one reported.
    if (po_x) SetCol(std::clamp(x, 0, Ilx() - 1) + 1);
    if (po_y) SetRow(std::clamp(y, 0, Ily() - 1) + 1);
    if ((!po_x || Kurx() == zgloszony_x_) && (!po_y || Kury() == zgloszony_y_)) return;
    const int sx = zgloszony_x_, sy = zgloszony_y_;
    if (po_x) zgloszony_x_ = Kurx();
    if (po_y) zgloszony_y_ = Kury();
    if (OnZmianaKomorki) OnZmianaKomorki(this, sx, sy);
}

// ---- refresh ----

void TCellEdi::OdswiezCell(int x, int y) {
    InvalidateCell(x + 1, y + 1);
}

// OnOdswiezenie gets -1 for "every column" or "every row" before the area is invalidated.
void TCellEdi::OdswiezRow(int y) {
    if (OnOdswiezenie) OnOdswiezenie(this, -1, y);
    InvalidateRow(y + 1);
}

void TCellEdi::OdswiezCol(int x) {
    if (OnOdswiezenie) OnOdswiezenie(this, x, -1);
    InvalidateCol(x + 1);
}

void TCellEdi::OdswiezAll() {
    if (!widget()->isVisible()) return; // nothing to repaint while the grid is not showing
    if (OnOdswiezenie) OnOdswiezenie(this, -1, -1);
    Invalidate();
}

// ---- painting ----

void TCellEdi::DrawCell(int c, int r, const TRect& rect, TGridDrawState stan) {
    // DrawCell chooses only 1 (the cells' own colours), 3 for the header cell under the mouse in
    // turbo mode, or 4 while a column or row drag is in progress.
    int tryb = 1;
    if (turbo_ && mysz_w_siatce_) {
        if (r == 0 && c == mysz_kolumna_) tryb = ciagnieta_kolumna_ != -1 ? 4 : 3;
        if (c == 0 && r == mysz_wiersz_) tryb = ciagniety_wiersz_ != -1 ? 4 : 3;
    }
    kresl_oczko(Canvas(), false, c, r, rect, stan, tryb, 1.0);
}

// Asks a handler to describe the cell, splits the rectangle into sub-cells, fills each and draws
// its text, then adds the dividing lines, the screen-only graphics hook, the border and the corner
// marks, and finally restores the pen and brush. c and r count the header; handlers receive c-1
// and r-1.
void TCellEdi::kresl_oczko(TCanvas* plotno, bool drukowanie, int c, int r, TRect R, TGridDrawState stan,
                           int tryb_koloru, double skala_fontu) {
    const bool dane = c > 0 && r > 0;
    // Data cells start from oczko_kolor_, header cells from info_kolor_; a data cell without
    // OnOczko is painted empty in that colour.
    TTekstOczka opis(dane ? oczko_kolor_ : info_kolor_, just_, just_vert_);
    const TColor pen_kolor = plotno->Pen()->Color(), brush_kolor = plotno->Brush()->Color();
    const int pen_szer = plotno->Pen()->Width();

    // The canvas keeps its font from cell to cell: it takes the cell's font only when that
    // differs, made into a QFont once, so that the painter's font and its measures stay.
    const auto wez_font = [plotno](const TFont& f) {
        if (*plotno->Font() == f) return;
        f.qfont();
        *plotno->Font() = f;
    };
    bool zaznaczone = false;
    if (c == 0 && r == 0) {
        // the corner: nothing to describe
    } else if (c == 0) {
        wez_font(font_info_);
        if (OnLeftInfo)
            OnLeftInfo(this, r - 1, opis);
        else {
            // The number stands on the line of its row's texts.
            opis.ustaw_tekst(0, QString::number(r));
            opis.daj_podoczko(0, 0).just = 1;
        }
    } else if (r == 0) {
        wez_font(font_info_);
        if (OnTopInfo)
            OnTopInfo(this, c - 1, opis);
        else {
            opis.ustaw_tekst(0, QString::fromLatin1(Celledi::etykieta_kolumny(c - 1)));
            opis.daj_podoczko(0, 0).just = 1;
            opis.daj_podoczko(0, 0).just_vert = 1;
        }
    } else {
        zaznaczone = (stan & gdSelected) != 0;
        if (OnOczko) {
            wez_font(zaznaczone ? font_kursor_ : *Font());
            OnOczko(this, c - 1, r - 1, opis);
        }
    }

    // The size is set in points, so that on paper it follows the printer's resolution (a
    // font given in screen pixels would print tiny); on screen an unchanged size leaves the
    // font as it is.
    TFont* font = plotno->Font();
    // Never below 2 points. Example: size 10 at scale 0.5 gives 5, and at scale 0.1 gives 2.
    const int rozmiar = std::max(2, int(font->Size() * skala_fontu));
    if (drukowanie || rozmiar != font->Size()) font->SetSize(rozmiar);

    // A describing handler may have changed the counts without the sub-cells.
    const int kol = std::max(opis.kolumny, 1), wie = std::max(opis.wiersze, 1);
    if (opis.podoczka.size() < std::size_t(kol) * std::size_t(wie)) opis.ustaw_podzial(kol, wie);
    // Integer division, with the last sub-cell taking the remainder. Example: width 100 and 3
    // columns give 0–33, 33–66 and 66–100.
    const int w = R.Width() / kol, h = R.Height() / wie;
    const bool kursor = c == Col() && r == Row();
    // The text keeps one screen pixel off the cell's edges; on paper (and in the preview)
    // that pixel is scaled like the cell itself, so that the text does not touch the line.
    const int ekran_dpi = std::max(1, Screen()->PixelsPerInch());
    // Example: scale 1, a 600 dpi printer and a 96 dpi screen give lround(6.25) = 6 pixels.
    const int margines =
        drukowanie ? std::max(1, int(std::lround(skala_fontu * plotno->PixelsPerInchX() / ekran_dpi))) : 1;

    for (int j = 0; j < wie; ++j) {
        for (int i = 0; i < kol; ++i) {
            const TPodoczko& p = opis.podoczka[std::size_t(i + j * kol)];
            const TRect S{R.Left + i * w, R.Top + j * h, i == kol - 1 ? R.Right : R.Left + (i + 1) * w,
                          j == wie - 1 ? R.Bottom : R.Top + (j + 1) * h};
            // A text cut by the cell's edge ends in "…", on screen and on paper alike.
            unsigned flagi = DT_NOPREFIX | DT_END_ELLIPSIS;
            // just_vert 0 keeps top alignment and allows several lines; 1 and 2 force a single
            // line. just 0 means left.
            if (p.just_vert == 1)
                flagi |= DT_VCENTER | DT_SINGLELINE;
            else if (p.just_vert == 2)
                flagi |= DT_BOTTOM | DT_SINGLELINE;
            if (p.just == 1)
                flagi |= DT_CENTER;
            else if (p.just == 2)
                flagi |= DT_RIGHT;

            // Selected cells ignore the colour mode: the cursor cell takes kursor_kolor_, other
            // selected cells zaznacz_kolor_.
            if (zaznaczone) {
                plotno->Brush()->SetColor(kursor ? kursor_kolor_ : zaznacz_kolor_);
            } else {
                switch (tryb_koloru) {
                case 0:
                    plotno->Brush()->SetColor(clWhite);
                    font->SetColor(clBlack);
                    break;
                case 1:
                    plotno->Brush()->SetColor(p.kolor);
                    break;
                case 2: {
                    plotno->Brush()->SetColor(clWhite);
                    // Mode 2 paints on white and moves the sub-cell's colour to the text, except
                    // for white and the two default colours, which print as black.
                    const bool czarny =
                        p.kolor == clWhite || p.kolor == oczko_kolor_ || p.kolor == info_kolor_;
                    font->SetColor(czarny ? clBlack : p.kolor);
                    break;
                }
                case 3:
                    plotno->Brush()->SetColor(ruch_kolor_);
                    break;
                case 4:
                    plotno->Brush()->SetColor(drag_kolor_);
                    break;
                default:
                    break;
                }
            }

            if (drukowanie || kolor_zmiana_ < 1) {
                plotno->FillRect(S);
                // The text's own background would be the same colour again: one fill is enough.
                plotno->Brush()->SetStyle(bsClear);
            } else {
                // The gradient spans the brush colour ± half of kolor_zmiana_. Example: 40 runs
                // from rozjasnij(k, −20) to rozjasnij(k, 20), and 41 gives the same.
                const int d = kolor_zmiana_ / 2;
                const TColor k = ColorToRGB(plotno->Brush()->Color());
                plotno->GradientFill(S, rozjasnij(k, -d), rozjasnij(k, d), hor_grad_);
                plotno->Brush()->SetStyle(bsClear);
            }
            TRect T{S.Left + margines, S.Top + margines, S.Right - margines, S.Bottom - margines};
            if (!p.tekst.isEmpty()) plotno->DrawText(p.tekst, T, flagi);
        }
    }

    // Only the lines between sub-cells are drawn, never the cell's outer edge.
    if (opis.szer_linii != 0) {
        plotno->Pen()->SetColor(opis.kolor_linii);
        plotno->Pen()->SetWidth(opis.szer_linii);
        for (int k = 1; k < kol; ++k) {
            plotno->MoveTo(R.Left + k * w, R.Top);
            plotno->LineTo(R.Left + k * w, R.Bottom);
        }
        for (int k = 1; k < wie; ++k) {
            plotno->MoveTo(R.Left, R.Top + k * h);
            plotno->LineTo(R.Right, R.Top + k * h);
        }
    }

    // Header cells reach the hook too, with -1 as the column or row; the pen colour is restored
    // after the hook.
    if (!drukowanie && OnGrafOczko) {
        const TColor pk = plotno->Pen()->Color();
        OnGrafOczko(this, c - 1, r - 1, R.Left, R.Top);
        plotno->Pen()->SetColor(pk);
    }

    if (opis.boki_ramki != 0 && opis.szer_ramki != 0) {
        plotno->Pen()->SetColor(opis.kolor_ramki);
        plotno->Pen()->SetWidth(opis.szer_ramki);
        // Bits 1, 2, 4, 8: top, right, bottom, left, drawn clockwise.
        const TPoint rogi[5] = {
            {R.Left, R.Top}, {R.Right, R.Top}, {R.Right, R.Bottom}, {R.Left, R.Bottom}, {R.Left, R.Top}};
        for (int k = 0; k < 4; ++k) {
            if (!(opis.boki_ramki & (1 << k))) continue;
            plotno->MoveTo(rogi[k].x, rogi[k].y);
            plotno->LineTo(rogi[k + 1].x, rogi[k + 1].y);
        }
    }

    if (c == 0 && r == 0 && !drukowanie && OnLeftTopAkcja) {
        // Three small squares show that the corner can be clicked.
        const TPen pen = *plotno->Pen();
        const TBrush brush = *plotno->Brush();
        // The width is split into sevenths, and the squares fill the second, fourth and sixth
        // sevenths, one pixel larger on each side.
        const int w7 = R.Width() / 7, h3 = R.Height() / 3;
        plotno->Pen()->SetWidth(1);
        plotno->Pen()->SetColor(clWhite);
        const TColor kolory[3] = {0x0000FF, 0x008000, 0xFF0000};
        for (int k = 0; k < 3; ++k) {
            plotno->Brush()->SetColor(kolory[k]);
            plotno->Rectangle((2 * k + 1) * w7 - 1, h3 - 1, (2 * k + 2) * w7 + 1, 2 * h3 + 1);
        }
        *plotno->Pen() = pen;
        *plotno->Brush() = brush;
    }

    // Pen and brush go back to the state they had on entry; the font is deliberately kept, as
    // explained above.
    plotno->Pen()->SetColor(pen_kolor);
    plotno->Brush()->SetColor(brush_kolor);
    plotno->Pen()->SetWidth(pen_szer);
}

// ---- layout block ----

namespace {

// The character set is not read from the font; the caller passes the value kept in zestaw_.
Celledi::TOpisFontu opis_fontu(TFont& f, std::uint8_t zestaw) {
    Celledi::TOpisFontu o;
    o.nazwa = cp(f.Name());
    o.rozmiar = f.Size();
    o.pogrubiona = f.Style() & fsBold;
    o.kursywa = f.Style() & fsItalic;
    o.podkreslona = f.Style() & fsUnderline;
    o.przekreslona = f.Style() & fsStrikeOut;
    o.kolor = f.Color();
    o.zestaw = zestaw;
    return o;
}

void ustaw_font(TFont& f, const Celledi::TOpisFontu& o) {
    f.SetName(qs(o.nazwa));
    // The absolute value, so a stored size of either sign is applied as positive.
    f.SetSize(std::abs(o.rozmiar));
    f.SetStyle((o.pogrubiona ? fsBold : 0) | (o.kursywa ? fsItalic : 0) | (o.podkreslona ? fsUnderline : 0) |
               (o.przekreslona ? fsStrikeOut : 0));
    f.SetColor(o.kolor);
}

} // namespace

Celledi::TUklad2005 TCellEdi::uklad() const {
    // opis_fontu needs a non-const TFont, which the const method reaches only through this cast.
    auto* ja = const_cast<TCellEdi*>(this);
    Celledi::TUklad2005 u;
    u.font = opis_fontu(*ja->Font(), zestaw_[0]);
    u.font_info = opis_fontu(ja->font_info_, zestaw_[1]);
    u.font_kursor = opis_fontu(ja->font_kursor_, zestaw_[2]);
    u.just = just_;
    u.just_vert = just_vert_;
    u.szer_io = default_szer_io_;
    u.wys_io = default_wys_io_;
    u.hor_grad = hor_grad_;
    u.kolor_zmiana = kolor_zmiana_;
    u.info_kolor = info_kolor_;
    u.kursor_kolor = kursor_kolor_;
    u.oczko_kolor = oczko_kolor_;
    u.ruch_kolor = ruch_kolor_;
    u.drag_kolor = drag_kolor_;
    u.turbo = turbo_;
    u.fixed_cols = FixedCols();
    u.fixed_rows = FixedRows();
    // Sizes are taken for every grid index, header included, so the list has ColCount and RowCount
    // entries.
    for (int i = 0; i < ColCount(); ++i)
        u.szerokosci.push_back(ColWidths(i));
    for (int i = 0; i < RowCount(); ++i)
        u.wysokosci.push_back(RowHeights(i));
    return u;
}

void TCellEdi::zastosuj_uklad(const Celledi::TUklad2005& u) {
    ustaw_font(*Font(), u.font);
    ustaw_font(font_info_, u.font_info);
    ustaw_font(font_kursor_, u.font_kursor);
    zestaw_[0] = u.font.zestaw;
    zestaw_[1] = u.font_info.zestaw;
    zestaw_[2] = u.font_kursor.zestaw;
    just_ = u.just;
    just_vert_ = u.just_vert;
    default_szer_io_ = u.szer_io;
    default_wys_io_ = u.wys_io;
    hor_grad_ = u.hor_grad;
    kolor_zmiana_ = u.kolor_zmiana;
    info_kolor_ = u.info_kolor;
    kursor_kolor_ = u.kursor_kolor;
    oczko_kolor_ = u.oczko_kolor;
    ruch_kolor_ = u.ruch_kolor;
    drag_kolor_ = u.drag_kolor;
    turbo_ = u.turbo;
    // The counts come from the list lengths, and index 0 restores the header's size.
    SetColCount(int(u.szerokosci.size()));
    for (int i = 0; i < ColCount(); ++i)
        SetColWidths(i, u.szerokosci[std::size_t(i)]);
    SetRowCount(int(u.wysokosci.size()));
    for (int i = 0; i < RowCount(); ++i)
        SetRowHeights(i, u.wysokosci[std::size_t(i)]);
    // Fixed counts last, so that they are never refused for exceeding the old counts.
    SetFixedCols(u.fixed_cols);
    SetFixedRows(u.fixed_rows);
    miesci_numery();
    Invalidate();
    // Changed counts can move the cursor, so a pending change is reported.
    zglos_kursor();
}

bool TCellEdi::zapisz2005(rtl::Stream& s, std::uint8_t znacznik) {
    return Celledi::zapisz_uklad2005(s, znacznik, uklad());
}

bool TCellEdi::odczytaj2005(rtl::Stream& s) {
    Celledi::TUklad2005 u;
    // Any result but dobry leaves the grid untouched and returns false.
    if (Celledi::odczytaj_uklad2005(s, u) != Celledi::TWynikUkladu::dobry) return false;
    zastosuj_uklad(u);
    return true;
}
