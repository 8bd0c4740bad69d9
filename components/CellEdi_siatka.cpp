/*
 * Lays out a grid along its two axes and runs a grid control on that layout. TOsSiatki holds one
 * axis and answers each query by walking the fixed ones, then the scrolling ones from `pierwszy`,
 * each followed by a grid line. TCustomGrid keeps a column axis, a row axis, a cursor and an
 * anchor. Every change of counts, sizes, fixed ones or first shown ones ends in
 * popraw_przewijanie, which clamps the scroll, sets the scroll bars and repaints. Paint draws the
 * lines and hands each cell to DrawCell, and keys, wheel and mouse move the cursor through
 * przesun_kursor.
 */
#include "components/CellEdi_siatka.h"

#include "model/uklad_siatki.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace {
// With 3 and a 1-pixel line after a column ending at pixel 64, krawedz takes presses from 61
// through 67 as that border.
constexpr int strefa_krawedzi = 3; // pixels either side of a border that start sizing
}

// ---- one direction of the grid ----

int TOsSiatki::poczatek(int i, int linia, int zasieg) const {
    if (i < 0 || i >= ile() || (i >= stale && i < pierwszy)) return -1;
    int p = 0;
    for (int k = 0; k < std::min(i, stale); ++k)
        p += rozmiary[std::size_t(k)] + linia;
    for (int k = pierwszy; k < i; ++k) {
        p += rozmiary[std::size_t(k)] + linia;
        if (p > zasieg) return -1;
    }
    return p;
}

std::vector<int> TOsSiatki::pokazane(int linia, int zasieg) const {
    std::vector<int> v;
    int p = 0;
    for (int k = 0; k < stale && k < ile(); ++k) {
        v.push_back(k);
        p += rozmiary[std::size_t(k)] + linia;
    }
    for (int k = std::max(pierwszy, stale); k < ile() && p < zasieg; ++k) {
        v.push_back(k);
        p += rozmiary[std::size_t(k)] + linia;
    }
    return v;
}

int TOsSiatki::max_pierwszy(int linia, int zasieg) const {
    int dost = zasieg;
    for (int k = 0; k < stale && k < ile(); ++k)
        dost -= rozmiary[std::size_t(k)] + linia;
    int s = 0, wynik = ile() - 1;
    for (int k = ile() - 1; k >= stale; --k) {
        s += rozmiary[std::size_t(k)] + linia;
        if (s > dost) break;
        wynik = k;
    }
    return std::max(wynik, pierwszy_ruchomy());
}

// Same example from pierwszy 1: ends 130, 195, 260 fit, 325 does not, so 3. The floor of 1 keeps
// paging moving when one column is wider than the area.
int TOsSiatki::widoczne(int linia, int zasieg) const {
    int p = 0;
    for (int k = 0; k < stale && k < ile(); ++k)
        p += rozmiary[std::size_t(k)] + linia;
    int n = 0;
    for (int k = pierwszy; k < ile(); ++k) {
        p += rozmiary[std::size_t(k)] + linia;
        if (p > zasieg) break;
        ++n;
    }
    return std::max(n, 1);
}

int TOsSiatki::zajete(int linia, int zasieg) const {
    int p = 0;
    for (int k : pokazane(linia, zasieg))
        p += rozmiary[std::size_t(k)] + linia;
    // The last shown one may be cut off, so the sum is capped: in the pokazane example 260 becomes
    // 200.
    return std::min(p, zasieg);
}

int TOsSiatki::pod(int pos, int linia, int zasieg) const {
    // A pixel on the grid line after a cell belongs to that cell, and a pixel past the last shown
    // one gives -1.
    if (pos < 0 || pos >= zasieg) return -1;
    int p = 0;
    for (int k : pokazane(linia, zasieg)) {
        p += rozmiary[std::size_t(k)] + linia;
        if (pos < p) return k;
    }
    return -1;
}

int TOsSiatki::krawedz(int pos, int linia, int zasieg, int strefa) const {
    int p = 0;
    for (int k : pokazane(linia, zasieg)) {
        p += rozmiary[std::size_t(k)];
        // p is the far edge of the cell. The hit zone runs from strefa pixels before it, through
        // the line, to strefa pixels after.
        if (pos >= p - strefa && pos <= p + linia + strefa - 1) return k;
        p += linia;
        if (p > pos + strefa) break;
    }
    return -1;
}

int TOsSiatki::odslon(int i, int linia, int zasieg) const {
    if (i < stale) return pierwszy;
    if (i < pierwszy) return i;
    int dost = zasieg;
    for (int k = 0; k < stale && k < ile(); ++k)
        dost -= rozmiary[std::size_t(k)] + linia;
    // Scroll on until i fits whole (or is the first one shown).
    int s = 0;
    for (int k = i; k >= pierwszy; --k) {
        s += rozmiary[std::size_t(k)] + linia;
        if (s > dost && k < i) return k + 1;
    }
    return pierwszy;
}

// ---- the grid ----

TCustomGrid::TCustomGrid(TControl* parent) : TCustomControl(parent) {
    // Five columns and rows at the default sizes; with the struct's defaults one of each is fixed
    // and scrolling starts at 1.
    kol_os_.rozmiary.assign(5, default_szer_);
    wie_os_.rozmiary.assign(5, default_wys_);
    // Paint covers every pixel of the client area (cells, lines or the background where a
    // line is left out, the grid's colour past the last cell): nothing is cleared before.
    ClientWidget()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCustomGrid::ustaw_ilosc(TOsSiatki& os, int n, int rozmiar, int& kursor, int& kotwica) {
    n = std::max(n, 1);
    if (n == os.ile()) return;
    os.rozmiary.resize(std::size_t(n), rozmiar);
    if (os.stale >= n) os.stale = n - 1;
    // Only the header stays out of reach; a cursor in a further fixed column stays there.
    const int pierwszy = std::min(1, os.pierwszy_ruchomy());
    kursor = std::clamp(kursor, pierwszy, n - 1);
    kotwica = std::clamp(kotwica, pierwszy, n - 1);
    popraw_przewijanie();
}

void TCustomGrid::ustaw_stale(TOsSiatki& os, int n, int& kursor, int& kotwica) {
    // Up to all but the last may be fixed. Cursor and anchor are pushed out of the fixed ones,
    // further fixed ones included.
    n = std::clamp(n, 0, os.ile() - 1);
    if (n == os.stale) return;
    os.stale = n;
    kursor = std::max(kursor, n);
    kotwica = std::max(kotwica, n);
    popraw_przewijanie();
}

void TCustomGrid::ustaw_rozmiar(TOsSiatki& os, int i, int rozmiar) {
    if (i < 0 || i >= os.ile()) return;
    rozmiar = Celledi::rozmiar_oczka(rozmiar);
    // Compared after rozmiar_oczka, so a request that ends at the current size costs no rescroll
    // or repaint.
    if (os.rozmiary[std::size_t(i)] == rozmiar) return;
    os.rozmiary[std::size_t(i)] = rozmiar;
    popraw_przewijanie();
}

void TCustomGrid::SetDefaultColWidth(int w) {
    default_szer_ = Celledi::rozmiar_oczka(w);
    // Overwrites every column's width, sized by hand or not; columns added later through
    // SetColCount also get it.
    std::fill(kol_os_.rozmiary.begin(), kol_os_.rozmiary.end(), default_szer_);
    popraw_przewijanie();
}

void TCustomGrid::SetDefaultRowHeight(int h) {
    default_wys_ = Celledi::rozmiar_oczka(h);
    std::fill(wie_os_.rozmiary.begin(), wie_os_.rozmiary.end(), default_wys_);
    popraw_przewijanie();
}

void TCustomGrid::SetGridLineWidth(int w) {
    linia_ = std::max(w, 0);
    popraw_przewijanie();
}

void TCustomGrid::SetOptions(TGridOptions o) {
    opcje_ = o;
    // Without range select the anchor collapses onto the cursor, so Selection is one cell.
    if (!(o & goRangeSelect)) {
        kotwica_k_ = kol_;
        kotwica_w_ = wie_;
    }
    Invalidate();
}

// ---- cursor and selection ----

TGridRect TCustomGrid::Selection() const {
    return {std::min(kol_, kotwica_k_), std::min(wie_, kotwica_w_), std::max(kol_, kotwica_k_),
            std::max(wie_, kotwica_w_)};
}

void TCustomGrid::SetSelection(const TGridRect& r) {
    const int c0 = kol_os_.pierwszy_ruchomy(), r0 = wie_os_.pierwszy_ruchomy();
    // The range may start in further fixed columns and rows (they hold data, they only do
    // not scroll); the cursor end stays in the scrolling part.
    kotwica_k_ = std::clamp(r.Left, std::min(1, c0), ColCount() - 1);
    kotwica_w_ = std::clamp(r.Top, std::min(1, r0), RowCount() - 1);
    kol_ = std::clamp(r.Right, c0, ColCount() - 1);
    wie_ = std::clamp(r.Bottom, r0, RowCount() - 1);
    if (!(opcje_ & goRangeSelect)) {
        kotwica_k_ = kol_;
        kotwica_w_ = wie_;
    }
    Invalidate();
}

void TCustomGrid::przesun_kursor(int c, int r, bool rozszerz, bool w_stale) {
    // w_stale: further fixed columns and rows are allowed, the header column and row never.
    const int c0 = kol_os_.pierwszy_ruchomy(), r0 = wie_os_.pierwszy_ruchomy();
    c = std::clamp(c, w_stale ? std::min(1, c0) : c0, ColCount() - 1);
    r = std::clamp(r, w_stale ? std::min(1, r0) : r0, RowCount() - 1);
    // Captured before the move so that, when no scroll is needed, a repaint happens only if the
    // range really changed.
    const TGridRect przed = Selection();
    kol_ = c;
    wie_ = r;
    // The anchor follows the cursor unless rozszerz is set and range select is on.
    if (!rozszerz || !(opcje_ & goRangeSelect)) {
        kotwica_k_ = c;
        kotwica_w_ = r;
    }
    const int lewa = kol_os_.odslon(kol_, linia_, ClientWidth());
    const int gora = wie_os_.odslon(wie_, linia_, ClientHeight());
    if (lewa != kol_os_.pierwszy || gora != wie_os_.pierwszy) {
        kol_os_.pierwszy = lewa;
        wie_os_.pierwszy = gora;
        popraw_przewijanie();
    } else if (!(przed == Selection())) {
        Invalidate();
    }
}

// ---- scrolling ----

void TCustomGrid::popraw_przewijanie() {
    // Should setting a scroll bar lead back here through Scrolled and SetLeftCol, the inner call
    // returns at once and this run finishes the work.
    if (w_poprawie_) return;
    w_poprawie_ = true;
    const int W = ClientWidth(), H = ClientHeight();
    // Clamped before the scroll bars are set, so a first one left out of range by a count, size or
    // resize change comes back.
    kol_os_.pierwszy =
        std::clamp(kol_os_.pierwszy, kol_os_.pierwszy_ruchomy(), kol_os_.max_pierwszy(linia_, W));
    wie_os_.pierwszy =
        std::clamp(wie_os_.pierwszy, wie_os_.pierwszy_ruchomy(), wie_os_.max_pierwszy(linia_, H));
    SetScrollRange(sbHorizontal, kol_os_.pierwszy_ruchomy(), kol_os_.max_pierwszy(linia_, W),
                   VisibleColCount());
    SetScrollPos(sbHorizontal, kol_os_.pierwszy);
    SetScrollRange(sbVertical, wie_os_.pierwszy_ruchomy(), wie_os_.max_pierwszy(linia_, H),
                   VisibleRowCount());
    SetScrollPos(sbVertical, wie_os_.pierwszy);
    w_poprawie_ = false;
    Invalidate();
}

void TCustomGrid::SetLeftCol(int c) {
    kol_os_.pierwszy = c;
    popraw_przewijanie();
}

void TCustomGrid::SetTopRow(int r) {
    wie_os_.pierwszy = r;
    popraw_przewijanie();
}

void TCustomGrid::Scrolled(TScrollBarKind kind, int position) {
    if (kind == sbHorizontal)
        SetLeftCol(position);
    else
        SetTopRow(position);
    TCustomControl::Scrolled(kind, position);
}

bool TCustomGrid::MouseWheel(TShiftState, int delta, int, int) {
    // Each notch of the wheel moves the cursor one row, as the arrow keys do.
    kolko_ += delta;
    // One notch is 120, and the remainder carries part turns over: 60 then 60 step once on the
    // second. A positive turn moves up, and -120 moves one row down.
    const int krok = kolko_ / 120;
    kolko_ %= 120;
    if (krok != 0) {
        const TGridRect przed = Selection();
        przesun_kursor(kol_, wie_ - krok, false);
        if (!(przed == Selection())) KursorPrzesuniety();
    }
    return true;
}

bool TCustomGrid::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::Resize) popraw_przewijanie();
    return TCustomControl::viewportEvent(e);
}

void TCustomGrid::Resize() {
    popraw_przewijanie();
    TCustomControl::Resize();
}

// ---- geometry ----

TRect TCustomGrid::CellRect(int c, int r) const {
    const int x = kol_os_.poczatek(c, linia_, ClientWidth());
    const int y = wie_os_.poczatek(r, linia_, ClientHeight());
    if (x < 0 || y < 0) return {};
    return {x, y, x + ColWidths(c), y + RowHeights(r)};
}

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const {
    const int c = kol_os_.pod(X, linia_, ClientWidth());
    const int r = wie_os_.pod(Y, linia_, ClientHeight());
    if (c < 0 || r < 0) return {-1, -1};
    return {c, r};
}

void TCustomGrid::MouseToCell(int X, int Y, int& c, int& r) const {
    const TGridCoord g = MouseCoord(X, Y);
    c = g.X;
    r = g.Y;
}

// Sizing borders are in the fixed rows (columns) and the fixed columns (rows).
int TCustomGrid::krawedz_kolumny(int X, int Y) const {
    const int r = wie_os_.pod(Y, linia_, ClientHeight());
    // Only the fixed rows hold column borders; the border itself is searched among all shown
    // columns.
    if (r < 0 || r >= FixedRows()) return -1;
    return kol_os_.krawedz(X, linia_, ClientWidth(), strefa_krawedzi);
}

int TCustomGrid::krawedz_wiersza(int X, int Y) const {
    const int c = kol_os_.pod(X, linia_, ClientWidth());
    if (c < 0 || c >= FixedCols()) return -1;
    return wie_os_.krawedz(Y, linia_, ClientHeight(), strefa_krawedzi);
}

bool TCustomGrid::NaKrawedzi(int X, int Y, bool wiersza) const {
    if (wiersza) return (opcje_ & goRowSizing) && krawedz_wiersza(X, Y) >= 0;
    return (opcje_ & goColSizing) && krawedz_kolumny(X, Y) >= 0;
}

// ---- invalidation ----

void TCustomGrid::InvalidateRect(const TRect& r) {
    if (QWidget* w = ClientWidget()) w->update(toQRect(r));
}

void TCustomGrid::InvalidateCell(int c, int r) {
    const TRect R = CellRect(c, r);
    // An empty rectangle means scrolled away. The line to the right of the cell and the line below
    // it are repainted with the cell.
    if (R.Right > R.Left && R.Bottom > R.Top)
        InvalidateRect({R.Left, R.Top, R.Right + linia_, R.Bottom + linia_});
}

void TCustomGrid::InvalidateRow(int r) {
    const int y = wie_os_.poczatek(r, linia_, ClientHeight());
    if (y >= 0) InvalidateRect({0, y, ClientWidth(), y + RowHeights(r) + linia_});
}

void TCustomGrid::InvalidateCol(int c) {
    const int x = kol_os_.poczatek(c, linia_, ClientWidth());
    if (x >= 0) InvalidateRect({x, 0, x + ColWidths(c) + linia_, ClientHeight()});
}

// ---- painting ----

void TCustomGrid::Paint() {
    TCanvas* k = Canvas();
    const int W = ClientWidth(), H = ClientHeight();
    const TGridRect sel = Selection();
    const bool fokus = Focused();
    const std::vector<int> kolumny = kol_os_.pokazane(linia_, W);
    const std::vector<int> wiersze = wie_os_.pokazane(linia_, H);
    // Where a line is left out, its place shows the background the client area would have
    // been cleared to.
    const QWidget* klient = ClientWidget();
    const TColor tlo = fromQColor(klient->palette().color(klient->backgroundRole()));
    int y = 0, x_koniec = 0;
    for (int r : wiersze) {
        const int h = RowHeights(r);
        int x = 0;
        for (int c : kolumny) {
            const int w = ColWidths(c);
            const bool stala = c < FixedCols() || r < FixedRows();
            const TRect R{x, y, x + w, y + h};
            TGridDrawState st = 0;
            if (stala)
                st |= gdFixed;
            else {
                if (c >= sel.Left && c <= sel.Right && r >= sel.Top && r <= sel.Bottom) st |= gdSelected;
                if (c == kol_ && r == wie_ && fokus) st |= gdFocused;
            }
            // A zero-size cell gets no DrawCell call, but its lines are still painted.
            if (w > 0 && h > 0) DrawCell(c, r, R, st);
            if (linia_ > 0) {
                // Black lines between fixed cells, silver between the others; the vertical
                // line's end and the horizontal line's end meet in the corner below right.
                const bool pion = opcje_ & (stala ? goFixedVertLine : goVertLine),
                           poziom = opcje_ & (stala ? goFixedHorzLine : goHorzLine);
                const TRect pionowa{R.Right, y, R.Right + linia_, y + h + linia_},
                    pozioma{x, R.Bottom, x + w + linia_, R.Bottom + linia_};
                // Missing lines are filled with the background first, since the opaque paint
                // leaves earlier pixels in place.
                if (!pion || !poziom) {
                    k->Brush()->SetColor(tlo);
                    if (!pion) k->FillRect(pionowa);
                    if (!poziom) k->FillRect(pozioma);
                }
                k->Brush()->SetColor(stala ? clBlack : clSilver);
                if (pion) k->FillRect(pionowa);
                if (poziom) k->FillRect(pozioma);
            }
            x += w + linia_;
        }
        x_koniec = x;
        y += h + linia_;
    }
    // The area past the last column and row takes the grid's colour.
    k->Brush()->SetColor(Color());
    if (x_koniec < W) k->FillRect({x_koniec, 0, W, std::min(y, H)});
    if (y < H) k->FillRect({0, y, W, H});
}

// ---- input ----

void TCustomGrid::KeyDown(WORD& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift); // the control's OnKeyDown may take the key
    // Home and End go to column 0 and to the last column; with Ctrl they also go to row 0 and to
    // the last row. przesun_kursor clamps 0 to the first scrolling one. Other keys leave here
    // unmoved.
    int c = kol_, r = wie_;
    switch (Key) {
    case VK_LEFT:
        --c;
        break;
    case VK_RIGHT:
        ++c;
        break;
    case VK_UP:
        --r;
        break;
    case VK_DOWN:
        ++r;
        break;
    case VK_PRIOR:
        r -= VisibleRowCount();
        break;
    case VK_NEXT:
        r += VisibleRowCount();
        break;
    case VK_HOME:
        if (Shift & ssCtrl) r = 0;
        c = 0;
        break;
    case VK_END:
        if (Shift & ssCtrl) r = RowCount() - 1;
        c = ColCount() - 1;
        break;
    default:
        return;
    }
    const TGridRect przed = Selection();
    przesun_kursor(c, r, (Shift & ssShift) != 0);
    if (!(przed == Selection())) KursorPrzesuniety();
}

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    SetFocus();
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    // A column border wins over a row border at the same point. The press keeps the start pixel
    // and the size for MouseMove.
    const int c = (opcje_ & goColSizing) ? krawedz_kolumny(X, Y) : -1;
    const int r = c < 0 && (opcje_ & goRowSizing) ? krawedz_wiersza(X, Y) : -1;
    if (c >= 0 || r >= 0) {
        tryb_ = c >= 0 ? Tryb::szer_kolumny : Tryb::wys_wiersza;
        rozmiar_indeks_ = c >= 0 ? c : r;
        rozmiar_start_ = c >= 0 ? X : Y;
        rozmiar_poczatek_ = c >= 0 ? ColWidths(c) : RowHeights(r);
        return;
    }
    const TGridCoord g = MouseCoord(X, Y);
    if (g.X < FixedCols() || g.Y < FixedRows()) return; // outside or a fixed cell
    const TGridRect przed = Selection();
    przesun_kursor(g.X, g.Y, (Shift & ssShift) != 0);
    tryb_ = Tryb::zaznaczanie;
    if (!(przed == Selection())) KursorPrzesuniety();
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    switch (tryb_) {
    case Tryb::szer_kolumny:
        // Example: a column 64 wide, pressed at X 100 and dragged to 130, becomes 94.
        SetColWidths(rozmiar_indeks_, rozmiar_poczatek_ + X - rozmiar_start_);
        break;
    case Tryb::wys_wiersza:
        SetRowHeights(rozmiar_indeks_, rozmiar_poczatek_ + Y - rozmiar_start_);
        break;
    case Tryb::zaznaczanie: {
        if (!(opcje_ & goRangeSelect)) break;
        const TGridCoord g =
            MouseCoord(std::clamp(X, 0, ClientWidth() - 1), std::clamp(Y, 0, ClientHeight() - 1));
        if (g.X < FixedCols() || g.Y < FixedRows() || (g.X == kol_ && g.Y == wie_)) break;
        przesun_kursor(g.X, g.Y, true);
        KursorPrzesuniety();
        break;
    }
    case Tryb::nic:
        break;
    }
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    tryb_ = Tryb::nic;
    rozmiar_indeks_ = -1;
    TCustomControl::MouseUp(Button, Shift, X, Y);
}
