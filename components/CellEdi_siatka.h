// TCustomGrid: the grid base under TCellEdi. It owns no cell contents; it keeps the column
// and row counts and sizes, fixed columns and rows, the cursor cell and the selected range,
// scrolls by whole columns and rows, sizes columns and rows by dragging their borders in the
// fixed cells, moves the cursor with the navigation keys and selects with the mouse. Every
// cell is painted by the derived class through DrawCell.
#pragma once
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/types.h"

#include <vector>

using TGridOptions = unsigned;
constexpr TGridOptions goFixedVertLine = 1, goFixedHorzLine = 2, goVertLine = 4,
                       goHorzLine = 8, goRangeSelect = 16, goRowSizing = 32,
                       goColSizing = 64, goRowMoving = 128, goColMoving = 256;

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

class TCustomGrid : public TCustomControl {
public:
    explicit TCustomGrid(TControl* parent);

    int ColCount() const { return int(szer_.size()); }
    void SetColCount(int n);
    int RowCount() const { return int(wys_.size()); }
    void SetRowCount(int n);
    int FixedCols() const { return fixed_cols_; }
    void SetFixedCols(int n);
    int FixedRows() const { return fixed_rows_; }
    void SetFixedRows(int n);
    int ColWidths(int i) const { return i >= 0 && i < ColCount() ? szer_[i] : 0; }
    void SetColWidths(int i, int w);
    int RowHeights(int i) const { return i >= 0 && i < RowCount() ? wys_[i] : 0; }
    void SetRowHeights(int i, int h);
    int DefaultColWidth() const { return default_szer_; }
    void SetDefaultColWidth(int w); // every column gets it
    int DefaultRowHeight() const { return default_wys_; }
    void SetDefaultRowHeight(int h); // every row gets it
    int GridLineWidth() const { return linia_; }
    void SetGridLineWidth(int w);
    TGridOptions Options() const { return opcje_; }
    void SetOptions(TGridOptions o);

    // The cursor cell (grid coordinates); setting it collapses the selection onto it and
    // scrolls it into view.
    int Col() const { return kol_; }
    void SetCol(int c) { przesun_kursor(c, wie_, false); }
    int Row() const { return wie_; }
    void SetRow(int r) { przesun_kursor(kol_, r, false); }
    // The selected range: from the anchor to the cursor cell.
    TGridRect Selection() const;
    void SetSelection(const TGridRect& r); // anchor top-left, cursor bottom-right
    int LeftCol() const { return lewa_; }
    void SetLeftCol(int c);
    int TopRow() const { return gora_; }
    void SetTopRow(int r);
    // Scrolling columns and rows that fit whole into the client area (at least 1).
    int VisibleColCount() const;
    int VisibleRowCount() const;
    // Width and height of the painted cells, grid lines included, within the client area.
    int GridWidth() const;
    int GridHeight() const;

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
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    bool MouseWheel(TShiftState Shift, int delta, int X, int Y) override;
    void Scrolled(TScrollBarKind kind, int position) override;

    // True when a press at (X, Y) would start sizing a column or row border (the fixed
    // row or column, within a few pixels of a border, with sizing on).
    bool NaKrawedzi(int X, int Y) const;

private:
    enum class Tryb { nic, zaznaczanie, szer_kolumny, wys_wiersza };
    void przesun_kursor(int c, int r, bool rozszerz);
    void pokaz_kursor();
    int max_lewa() const;
    int max_gora() const;
    void popraw_przewijanie();
    void ustaw_paski();
    int x_kolumny(int c) const; // left edge, or -1 when not shown
    int y_wiersza(int r) const;
    int krawedz_kolumny(int X, int Y) const; // column whose right border is at X, or -1
    int krawedz_wiersza(int X, int Y) const;

    std::vector<int> szer_, wys_;
    int fixed_cols_ = 1, fixed_rows_ = 1;
    int default_szer_ = 64, default_wys_ = 24;
    int linia_ = 1;
    TGridOptions opcje_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
    int kol_ = 1, wie_ = 1;           // cursor
    int kotwica_k_ = 1, kotwica_w_ = 1; // anchor of the range
    int lewa_ = 1, gora_ = 1;         // first scrolling column and row shown
    Tryb tryb_ = Tryb::nic;
    int rozmiar_indeks_ = -1, rozmiar_start_ = 0, rozmiar_poczatek_ = 0;
};
