// TCustomGrid: the grid base under TCellEdi. It owns no cell contents; it keeps the column
// and row counts and sizes, fixed columns and rows, the cursor cell and the selected range,
// scrolls by whole columns and rows, sizes columns and rows by dragging their borders in the
// fixed cells, moves the cursor with the navigation keys and selects with the mouse. Every
// cell is painted by the derived class through DrawCell.
#pragma once
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/types.h"

#include <algorithm>
#include <vector>

using TGridOptions = unsigned;
constexpr TGridOptions goFixedVertLine = 1, goFixedHorzLine = 2, goVertLine = 4, goHorzLine = 8,
                       goRangeSelect = 16, goRowSizing = 32, goColSizing = 64, goRowMoving = 128,
                       goColMoving = 256;

using TGridDrawState = unsigned;
constexpr TGridDrawState gdSelected = 1, gdFocused = 2, gdFixed = 4;

struct TGridCoord {
    int X = 0, Y = 0;
    bool operator==(const TGridCoord&) const = default;
};
// Inclusive cell range.
struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

// One direction of the grid: the sizes of its columns (or rows), how many lead as fixed
// ones, and the first scrolling one shown. Positions count from the client area's edge;
// every column (row) is followed by a grid line of `linia` pixels.
struct TOsSiatki {
    std::vector<int> rozmiary;
    int stale = 1;    // fixed ones at the start
    int pierwszy = 1; // first scrolling one shown

    int ile() const { return int(rozmiary.size()); }
    int rozmiar(int i) const { return i >= 0 && i < ile() ? rozmiary[std::size_t(i)] : 0; }
    int pierwszy_ruchomy() const { return std::min(stale, ile() - 1); }
    // Where column i starts, or -1 when it is scrolled away or past the client area.
    int poczatek(int i, int linia, int zasieg) const;
    // Fixed ones, then the scrolling ones from `pierwszy`, as long as they start inside.
    std::vector<int> pokazane(int linia, int zasieg) const;
    // The largest `pierwszy` that still fills the client area to the last one.
    int max_pierwszy(int linia, int zasieg) const;
    // Scrolling ones that fit whole (at least 1); pixels taken, lines included.
    int widoczne(int linia, int zasieg) const;
    int zajete(int linia, int zasieg) const;
    // The one under a position, or -1.
    int pod(int pos, int linia, int zasieg) const;
    // The one whose far border (within `strefa` pixels) is at pos, or -1.
    int krawedz(int pos, int linia, int zasieg, int strefa) const;
    // `pierwszy` that shows i whole, moving as little as possible.
    int odslon(int i, int linia, int zasieg) const;
};

class TCustomGrid : public TCustomControl {
  public:
    explicit TCustomGrid(TControl* parent);

    int ColCount() const { return kol_os_.ile(); }
    void SetColCount(int n) { ustaw_ilosc(kol_os_, n, default_szer_, kol_, kotwica_k_); }
    int RowCount() const { return wie_os_.ile(); }
    void SetRowCount(int n) { ustaw_ilosc(wie_os_, n, default_wys_, wie_, kotwica_w_); }
    int FixedCols() const { return kol_os_.stale; }
    void SetFixedCols(int n) { ustaw_stale(kol_os_, n, kol_, kotwica_k_); }
    int FixedRows() const { return wie_os_.stale; }
    void SetFixedRows(int n) { ustaw_stale(wie_os_, n, wie_, kotwica_w_); }
    int ColWidths(int i) const { return kol_os_.rozmiar(i); }
    void SetColWidths(int i, int w) { ustaw_rozmiar(kol_os_, i, w); }
    int RowHeights(int i) const { return wie_os_.rozmiar(i); }
    void SetRowHeights(int i, int h) { ustaw_rozmiar(wie_os_, i, h); }
    int DefaultColWidth() const { return default_szer_; }
    void SetDefaultColWidth(int w); // every column gets it
    int DefaultRowHeight() const { return default_wys_; }
    void SetDefaultRowHeight(int h); // every row gets it
    int GridLineWidth() const { return linia_; }
    void SetGridLineWidth(int w);
    TGridOptions Options() const { return opcje_; }
    void SetOptions(TGridOptions o);

    // The cursor cell (grid coordinates); setting it collapses the selection onto it and
    // scrolls it into view. A program may put it into a further fixed column or row (they
    // hold data); the keys and the mouse move it only among the scrolling ones.
    int Col() const { return kol_; }
    void SetCol(int c) { przesun_kursor(c, wie_, false, true); }
    int Row() const { return wie_; }
    void SetRow(int r) { przesun_kursor(kol_, r, false, true); }
    // The selected range: from the anchor to the cursor cell.
    TGridRect Selection() const;
    void SetSelection(const TGridRect& r); // anchor top-left, cursor bottom-right
    int LeftCol() const { return kol_os_.pierwszy; }
    void SetLeftCol(int c);
    int TopRow() const { return wie_os_.pierwszy; }
    void SetTopRow(int r);
    // Scrolling columns and rows that fit whole into the client area (at least 1).
    int VisibleColCount() const { return kol_os_.widoczne(linia_, ClientWidth()); }
    int VisibleRowCount() const { return wie_os_.widoczne(linia_, ClientHeight()); }
    // Width and height of the painted cells, grid lines included, within the client area.
    int GridWidth() const { return kol_os_.zajete(linia_, ClientWidth()); }
    int GridHeight() const { return wie_os_.zajete(linia_, ClientHeight()); }

    // The rectangle of a grid cell in client coordinates (empty when it is scrolled away).
    TRect CellRect(int c, int r) const;
    // The cell under a client point; -1, -1 outside the cells.
    TGridCoord MouseCoord(int X, int Y) const;
    void MouseToCell(int X, int Y, int& c, int& r) const;

    void InvalidateCell(int c, int r);
    void InvalidateRow(int r);
    void InvalidateCol(int c);
    void InvalidateGrid() { Invalidate(); }
    // Repaints the part r of the client area at the next paint.
    void InvalidateRect(const TRect& r);

  protected:
    virtual void DrawCell(int c, int r, const TRect& rect, TGridDrawState stan) = 0;
    // Called after the navigation keys or the mouse moved the cursor or the selection.
    virtual void KursorPrzesuniety() {}

    void Paint() override;
    void Resize() override;
    void Scrolled(TScrollBarKind kind, int position) override;
    // A scroll bar that appears or goes changes the client area without resizing the grid.
    bool viewportEvent(QEvent* e) override;

  public:
    // Input dispatchers (the platform calls them).
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    bool MouseWheel(TShiftState Shift, int delta, int X, int Y) override;

  protected:
    // True when a press at (X, Y) would start sizing a row border (`wiersza`) or a column
    // border (the fixed columns or rows, within a few pixels of a border, with that sizing on).
    bool NaKrawedzi(int X, int Y, bool wiersza) const;

  private:
    enum class Tryb { nic, zaznaczanie, szer_kolumny, wys_wiersza };
    void ustaw_ilosc(TOsSiatki& os, int n, int rozmiar, int& kursor, int& kotwica);
    void ustaw_stale(TOsSiatki& os, int n, int& kursor, int& kotwica);
    void ustaw_rozmiar(TOsSiatki& os, int i, int rozmiar);
    void przesun_kursor(int c, int r, bool rozszerz, bool w_stale = false);
    void popraw_przewijanie();
    int krawedz_kolumny(int X, int Y) const; // column whose right border is at X, or -1
    int krawedz_wiersza(int X, int Y) const;

    TOsSiatki kol_os_, wie_os_;
    int default_szer_ = 64, default_wys_ = 24;
    int linia_ = 1;
    TGridOptions opcje_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
    int kol_ = 1, wie_ = 1;             // cursor
    int kotwica_k_ = 1, kotwica_w_ = 1; // anchor of the range
    Tryb tryb_ = Tryb::nic;
    int rozmiar_indeks_ = -1, rozmiar_start_ = 0, rozmiar_poczatek_ = 0;
    int kolko_ = 0;           // wheel turn not yet a whole notch (120)
    bool w_poprawie_ = false; // popraw_przewijanie is running
};
