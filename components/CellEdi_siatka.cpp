#include "components/CellEdi_siatka.h"

#include <algorithm>

namespace {
constexpr int strefa_krawedzi = 3; // pixels either side of a border that start sizing
}

TCustomGrid::TCustomGrid(TControl* parent) : TCustomControl(parent) {
    szer_.assign(5, default_szer_);
    wys_.assign(5, default_wys_);
}

// ---- counts and sizes ----

void TCustomGrid::SetColCount(int n) {
    n = std::max(n, 1);
    if (n == ColCount()) return;
    szer_.resize(std::size_t(n), default_szer_);
    if (fixed_cols_ >= n) fixed_cols_ = n - 1;
    kol_ = std::clamp(kol_, std::min(fixed_cols_, n - 1), n - 1);
    kotwica_k_ = std::clamp(kotwica_k_, std::min(fixed_cols_, n - 1), n - 1);
    popraw_przewijanie();
}

void TCustomGrid::SetRowCount(int n) {
    n = std::max(n, 1);
    if (n == RowCount()) return;
    wys_.resize(std::size_t(n), default_wys_);
    if (fixed_rows_ >= n) fixed_rows_ = n - 1;
    wie_ = std::clamp(wie_, std::min(fixed_rows_, n - 1), n - 1);
    kotwica_w_ = std::clamp(kotwica_w_, std::min(fixed_rows_, n - 1), n - 1);
    popraw_przewijanie();
}

void TCustomGrid::SetFixedCols(int n) {
    n = std::clamp(n, 0, ColCount() - 1);
    if (n == fixed_cols_) return;
    fixed_cols_ = n;
    if (kol_ < n) kol_ = n;
    if (kotwica_k_ < n) kotwica_k_ = n;
    popraw_przewijanie();
}

void TCustomGrid::SetFixedRows(int n) {
    n = std::clamp(n, 0, RowCount() - 1);
    if (n == fixed_rows_) return;
    fixed_rows_ = n;
    if (wie_ < n) wie_ = n;
    if (kotwica_w_ < n) kotwica_w_ = n;
    popraw_przewijanie();
}

void TCustomGrid::SetColWidths(int i, int w) {
    if (i < 0 || i >= ColCount()) return;
    w = std::max(w, 0);
    if (szer_[i] == w) return;
    szer_[i] = w;
    popraw_przewijanie();
}

void TCustomGrid::SetRowHeights(int i, int h) {
    if (i < 0 || i >= RowCount()) return;
    h = std::max(h, 0);
    if (wys_[i] == h) return;
    wys_[i] = h;
    popraw_przewijanie();
}

void TCustomGrid::SetDefaultColWidth(int w) {
    default_szer_ = std::max(w, 0);
    std::fill(szer_.begin(), szer_.end(), default_szer_);
    popraw_przewijanie();
}

void TCustomGrid::SetDefaultRowHeight(int h) {
    default_wys_ = std::max(h, 0);
    std::fill(wys_.begin(), wys_.end(), default_wys_);
    popraw_przewijanie();
}

void TCustomGrid::SetGridLineWidth(int w) {
    linia_ = std::max(w, 0);
    popraw_przewijanie();
}

void TCustomGrid::SetOptions(TGridOptions o) {
    opcje_ = o;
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
    const int c0 = std::min(fixed_cols_, ColCount() - 1), r0 = std::min(fixed_rows_, RowCount() - 1);
    kotwica_k_ = std::clamp(r.Left, c0, ColCount() - 1);
    kotwica_w_ = std::clamp(r.Top, r0, RowCount() - 1);
    kol_ = std::clamp(r.Right, c0, ColCount() - 1);
    wie_ = std::clamp(r.Bottom, r0, RowCount() - 1);
    if (!(opcje_ & goRangeSelect)) {
        kotwica_k_ = kol_;
        kotwica_w_ = wie_;
    }
    Invalidate();
}

void TCustomGrid::przesun_kursor(int c, int r, bool rozszerz) {
    const int c0 = std::min(fixed_cols_, ColCount() - 1), r0 = std::min(fixed_rows_, RowCount() - 1);
    c = std::clamp(c, c0, ColCount() - 1);
    r = std::clamp(r, r0, RowCount() - 1);
    const TGridRect przed = Selection();
    kol_ = c;
    wie_ = r;
    if (!rozszerz || !(opcje_ & goRangeSelect)) {
        kotwica_k_ = c;
        kotwica_w_ = r;
    }
    pokaz_kursor();
    if (!(przed == Selection())) Invalidate();
}

void TCustomGrid::pokaz_kursor() {
    int lewa = lewa_, gora = gora_;
    if (kol_ >= fixed_cols_) {
        if (kol_ < lewa) lewa = kol_;
        else {
            // Scroll right until the cursor column fits whole (or is the first one shown).
            const int dost = ClientWidth() - x_kolumny(0) - [&] {
                int s = 0;
                for (int i = 0; i < fixed_cols_; ++i) s += szer_[i] + linia_;
                return s;
            }();
            int s = 0;
            for (int i = kol_; i >= lewa; --i) {
                s += szer_[i] + linia_;
                if (s > dost && i < kol_) {
                    lewa = i + 1;
                    break;
                }
            }
        }
    }
    if (wie_ >= fixed_rows_) {
        if (wie_ < gora) gora = wie_;
        else {
            int stale = 0;
            for (int i = 0; i < fixed_rows_; ++i) stale += wys_[i] + linia_;
            const int dost = ClientHeight() - stale;
            int s = 0;
            for (int i = wie_; i >= gora; --i) {
                s += wys_[i] + linia_;
                if (s > dost && i < wie_) {
                    gora = i + 1;
                    break;
                }
            }
        }
    }
    if (lewa != lewa_ || gora != gora_) {
        lewa_ = lewa;
        gora_ = gora;
        popraw_przewijanie();
    }
}

// ---- scrolling ----

int TCustomGrid::max_lewa() const {
    int stale = 0;
    for (int i = 0; i < fixed_cols_; ++i) stale += szer_[i] + linia_;
    const int dost = ClientWidth() - stale;
    int s = 0, c = ColCount() - 1;
    for (int i = ColCount() - 1; i >= fixed_cols_; --i) {
        s += szer_[i] + linia_;
        if (s > dost) break;
        c = i;
    }
    return std::max(c, std::min(fixed_cols_, ColCount() - 1));
}

int TCustomGrid::max_gora() const {
    int stale = 0;
    for (int i = 0; i < fixed_rows_; ++i) stale += wys_[i] + linia_;
    const int dost = ClientHeight() - stale;
    int s = 0, r = RowCount() - 1;
    for (int i = RowCount() - 1; i >= fixed_rows_; --i) {
        s += wys_[i] + linia_;
        if (s > dost) break;
        r = i;
    }
    return std::max(r, std::min(fixed_rows_, RowCount() - 1));
}

void TCustomGrid::popraw_przewijanie() {
    lewa_ = std::clamp(lewa_, std::min(fixed_cols_, ColCount() - 1), max_lewa());
    gora_ = std::clamp(gora_, std::min(fixed_rows_, RowCount() - 1), max_gora());
    ustaw_paski();
    Invalidate();
}

void TCustomGrid::ustaw_paski() {
    const int c0 = std::min(fixed_cols_, ColCount() - 1), r0 = std::min(fixed_rows_, RowCount() - 1);
    SetScrollRange(sbHorizontal, c0, max_lewa(), VisibleColCount());
    SetScrollPos(sbHorizontal, lewa_);
    SetScrollRange(sbVertical, r0, max_gora(), VisibleRowCount());
    SetScrollPos(sbVertical, gora_);
}

void TCustomGrid::SetLeftCol(int c) {
    lewa_ = c;
    popraw_przewijanie();
}

void TCustomGrid::SetTopRow(int r) {
    gora_ = r;
    popraw_przewijanie();
}

void TCustomGrid::Scrolled(TScrollBarKind kind, int position) {
    if (kind == sbHorizontal) SetLeftCol(position);
    else SetTopRow(position);
    TCustomControl::Scrolled(kind, position);
}

bool TCustomGrid::MouseWheel(TShiftState Shift, int delta, int, int) {
    const int krok = delta > 0 ? -3 : 3;
    if (Shift & ssShift) SetLeftCol(lewa_ + krok);
    else SetTopRow(gora_ + krok);
    return true;
}

void TCustomGrid::Resize() {
    popraw_przewijanie();
    TCustomControl::Resize();
}

int TCustomGrid::VisibleColCount() const {
    int x = 0;
    for (int i = 0; i < fixed_cols_; ++i) x += szer_[i] + linia_;
    int n = 0;
    for (int i = lewa_; i < ColCount(); ++i) {
        x += szer_[i] + linia_;
        if (x > ClientWidth()) break;
        ++n;
    }
    return std::max(n, 1);
}

int TCustomGrid::VisibleRowCount() const {
    int y = 0;
    for (int i = 0; i < fixed_rows_; ++i) y += wys_[i] + linia_;
    int n = 0;
    for (int i = gora_; i < RowCount(); ++i) {
        y += wys_[i] + linia_;
        if (y > ClientHeight()) break;
        ++n;
    }
    return std::max(n, 1);
}

int TCustomGrid::GridWidth() const {
    int x = 0;
    for (int i = 0; i < fixed_cols_ && x < ClientWidth(); ++i) x += szer_[i] + linia_;
    for (int i = lewa_; i < ColCount() && x < ClientWidth(); ++i) x += szer_[i] + linia_;
    return std::min(x, ClientWidth());
}

int TCustomGrid::GridHeight() const {
    int y = 0;
    for (int i = 0; i < fixed_rows_ && y < ClientHeight(); ++i) y += wys_[i] + linia_;
    for (int i = gora_; i < RowCount() && y < ClientHeight(); ++i) y += wys_[i] + linia_;
    return std::min(y, ClientHeight());
}

// ---- geometry ----

int TCustomGrid::x_kolumny(int c) const {
    if (c < 0 || c >= ColCount()) return -1;
    int x = 0;
    if (c < fixed_cols_) {
        for (int i = 0; i < c; ++i) x += szer_[i] + linia_;
        return x;
    }
    if (c < lewa_) return -1;
    for (int i = 0; i < fixed_cols_; ++i) x += szer_[i] + linia_;
    for (int i = lewa_; i < c; ++i) {
        x += szer_[i] + linia_;
        if (x > ClientWidth()) return -1;
    }
    return x;
}

int TCustomGrid::y_wiersza(int r) const {
    if (r < 0 || r >= RowCount()) return -1;
    int y = 0;
    if (r < fixed_rows_) {
        for (int i = 0; i < r; ++i) y += wys_[i] + linia_;
        return y;
    }
    if (r < gora_) return -1;
    for (int i = 0; i < fixed_rows_; ++i) y += wys_[i] + linia_;
    for (int i = gora_; i < r; ++i) {
        y += wys_[i] + linia_;
        if (y > ClientHeight()) return -1;
    }
    return y;
}

TRect TCustomGrid::CellRect(int c, int r) const {
    const int x = x_kolumny(c), y = y_wiersza(r);
    if (x < 0 || y < 0) return {};
    return {x, y, x + szer_[c], y + wys_[r]};
}

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const {
    TGridCoord g{-1, -1};
    if (X < 0 || Y < 0 || X >= ClientWidth() || Y >= ClientHeight()) return g;
    int x = 0;
    auto szukaj_k = [&](int od, int do_) {
        for (int i = od; i < do_ && g.X < 0; ++i) {
            x += szer_[i] + linia_;
            if (X < x) g.X = i;
            if (x > ClientWidth()) break;
        }
    };
    szukaj_k(0, fixed_cols_);
    if (g.X < 0) szukaj_k(lewa_, ColCount());
    int y = 0;
    auto szukaj_w = [&](int od, int do_) {
        for (int i = od; i < do_ && g.Y < 0; ++i) {
            y += wys_[i] + linia_;
            if (Y < y) g.Y = i;
            if (y > ClientHeight()) break;
        }
    };
    szukaj_w(0, fixed_rows_);
    if (g.Y < 0) szukaj_w(gora_, RowCount());
    if (g.X < 0 || g.Y < 0) return {-1, -1};
    return g;
}

void TCustomGrid::MouseToCell(int X, int Y, int& c, int& r) const {
    TGridCoord g = MouseCoord(X, Y);
    c = g.X;
    r = g.Y;
}

int TCustomGrid::krawedz_kolumny(int X, int Y) const {
    int y0 = 0;
    for (int i = 0; i < fixed_rows_; ++i) y0 += wys_[i] + linia_;
    if (Y >= y0 || Y < 0) return -1;
    for (int c = 0; c < ColCount(); ++c) {
        const int x = x_kolumny(c);
        if (x < 0) continue;
        const int prawa = x + szer_[c];
        if (X >= prawa - strefa_krawedzi && X <= prawa + linia_ + strefa_krawedzi - 1) return c;
        if (x > X + strefa_krawedzi) break;
    }
    return -1;
}

int TCustomGrid::krawedz_wiersza(int X, int Y) const {
    int x0 = 0;
    for (int i = 0; i < fixed_cols_; ++i) x0 += szer_[i] + linia_;
    if (X >= x0 || X < 0) return -1;
    for (int r = 0; r < RowCount(); ++r) {
        const int y = y_wiersza(r);
        if (y < 0) continue;
        const int dol = y + wys_[r];
        if (Y >= dol - strefa_krawedzi && Y <= dol + linia_ + strefa_krawedzi - 1) return r;
        if (y > Y + strefa_krawedzi) break;
    }
    return -1;
}

bool TCustomGrid::NaKrawedzi(int X, int Y) const {
    return ((opcje_ & goColSizing) && krawedz_kolumny(X, Y) >= 0) ||
           ((opcje_ & goRowSizing) && krawedz_wiersza(X, Y) >= 0);
}

// ---- invalidation ----

void TCustomGrid::InvalidateRect(const TRect& r) {
    if (QWidget* w = ClientWidget()) w->update(toQRect(r));
}

void TCustomGrid::InvalidateCell(int c, int r) {
    TRect R = CellRect(c, r);
    if (R.Right > R.Left && R.Bottom > R.Top)
        InvalidateRect({R.Left, R.Top, R.Right + linia_, R.Bottom + linia_});
}

void TCustomGrid::InvalidateRow(int r) {
    const int y = y_wiersza(r);
    if (y >= 0) InvalidateRect({0, y, ClientWidth(), y + wys_[r] + linia_});
}

void TCustomGrid::InvalidateCol(int c) {
    const int x = x_kolumny(c);
    if (x >= 0) InvalidateRect({x, 0, x + szer_[c] + linia_, ClientHeight()});
}

// ---- painting ----

void TCustomGrid::Paint() {
    TCanvas* k = Canvas();
    const int W = ClientWidth(), H = ClientHeight();
    const TGridRect sel = Selection();
    std::vector<int> kolumny, wiersze;
    for (int i = 0; i < fixed_cols_; ++i) kolumny.push_back(i);
    {
        int x = 0;
        for (int i : kolumny) x += szer_[i] + linia_;
        for (int i = lewa_; i < ColCount() && x < W; ++i) {
            kolumny.push_back(i);
            x += szer_[i] + linia_;
        }
    }
    for (int i = 0; i < fixed_rows_; ++i) wiersze.push_back(i);
    {
        int y = 0;
        for (int i : wiersze) y += wys_[i] + linia_;
        for (int i = gora_; i < RowCount() && y < H; ++i) {
            wiersze.push_back(i);
            y += wys_[i] + linia_;
        }
    }
    const TRect obszar = ClientRect();
    int y = 0, x_koniec = 0;
    for (int r : wiersze) {
        const int h = wys_[r];
        int x = 0;
        for (int c : kolumny) {
            const int w = szer_[c];
            const bool stala = c < fixed_cols_ || r < fixed_rows_;
            const TRect R{x, y, x + w, y + h};
            if (R.Right + linia_ > obszar.Left && R.Left < obszar.Right &&
                R.Bottom + linia_ > obszar.Top && R.Top < obszar.Bottom) {
                TGridDrawState st = 0;
                if (stala) st |= gdFixed;
                else {
                    if (c >= sel.Left && c <= sel.Right && r >= sel.Top && r <= sel.Bottom)
                        st |= gdSelected;
                    if (c == kol_ && r == wie_ && Focused()) st |= gdFocused;
                }
                if (w > 0 && h > 0) DrawCell(c, r, R, st);
                if (linia_ > 0) {
                    const bool pion = (opcje_ & (stala ? goFixedVertLine : goVertLine)) != 0;
                    const bool poziom = (opcje_ & (stala ? goFixedHorzLine : goHorzLine)) != 0;
                    k->Brush()->SetColor(stala ? clBlack : clSilver);
                    if (pion) k->FillRect({R.Right, y, R.Right + linia_, y + h + linia_});
                    if (poziom) k->FillRect({x, R.Bottom, x + w + linia_, R.Bottom + linia_});
                }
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
    const bool rozszerz = (Shift & ssShift) != 0;
    const int c0 = std::min(fixed_cols_, ColCount() - 1), r0 = std::min(fixed_rows_, RowCount() - 1);
    int c = kol_, r = wie_;
    switch (Key) {
    case VK_LEFT: --c; break;
    case VK_RIGHT: ++c; break;
    case VK_UP: --r; break;
    case VK_DOWN: ++r; break;
    case VK_PRIOR: r -= VisibleRowCount(); break;
    case VK_NEXT: r += VisibleRowCount(); break;
    case VK_HOME:
        if (Shift & ssCtrl) r = r0;
        c = c0;
        break;
    case VK_END:
        if (Shift & ssCtrl) r = RowCount() - 1;
        c = ColCount() - 1;
        break;
    default: return;
    }
    const TGridRect przed = Selection();
    const int k0 = kol_, w0 = wie_;
    przesun_kursor(c, r, rozszerz);
    if (k0 != kol_ || w0 != wie_ || !(przed == Selection())) KursorPrzesuniety();
}

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    SetFocus();
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    if (opcje_ & goColSizing) {
        const int c = krawedz_kolumny(X, Y);
        if (c >= 0) {
            tryb_ = Tryb::szer_kolumny;
            rozmiar_indeks_ = c;
            rozmiar_start_ = X;
            rozmiar_poczatek_ = szer_[c];
            return;
        }
    }
    if (opcje_ & goRowSizing) {
        const int r = krawedz_wiersza(X, Y);
        if (r >= 0) {
            tryb_ = Tryb::wys_wiersza;
            rozmiar_indeks_ = r;
            rozmiar_start_ = Y;
            rozmiar_poczatek_ = wys_[r];
            return;
        }
    }
    const TGridCoord g = MouseCoord(X, Y);
    if (g.X < fixed_cols_ || g.Y < fixed_rows_) return; // outside or a fixed cell
    const TGridRect przed = Selection();
    const int k0 = kol_, w0 = wie_;
    przesun_kursor(g.X, g.Y, (Shift & ssShift) != 0);
    tryb_ = Tryb::zaznaczanie;
    if (k0 != kol_ || w0 != wie_ || !(przed == Selection())) KursorPrzesuniety();
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    switch (tryb_) {
    case Tryb::szer_kolumny:
        SetColWidths(rozmiar_indeks_, std::max(0, rozmiar_poczatek_ + X - rozmiar_start_));
        break;
    case Tryb::wys_wiersza:
        SetRowHeights(rozmiar_indeks_, std::max(0, rozmiar_poczatek_ + Y - rozmiar_start_));
        break;
    case Tryb::zaznaczanie: {
        if (!(opcje_ & goRangeSelect)) break;
        const TGridCoord g = MouseCoord(std::clamp(X, 0, ClientWidth() - 1),
                                        std::clamp(Y, 0, ClientHeight() - 1));
        if (g.X < fixed_cols_ || g.Y < fixed_rows_) break;
        if (g.X == kol_ && g.Y == wie_) break;
        przesun_kursor(g.X, g.Y, true);
        KursorPrzesuniety();
        break;
    }
    case Tryb::nic: break;
    }
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    tryb_ = Tryb::nic;
    rozmiar_indeks_ = -1;
    TCustomControl::MouseUp(Button, Shift, X, Y);
}
