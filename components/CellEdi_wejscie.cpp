// TCellEdi: keys and mouse actions turned into the grid's events, the selection walk, copy
// and paste as tab-separated text, and the text export to a file.
#include "components/CellEdi.h"

#include "model/liczba.h"
#include "platform/rtl/pliki.h"
#include "platform/rtl/strumien.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/forms.h"

#include <algorithm>

// The code handed to the handlers as `kod`: 1 left, 2 right, 3 middle, 0 any other; the key paths
// pass 0.
int TCellEdi::kod_przycisku(TMouseButton b) {
    switch (b) {
    case mbLeft:
        return 1;
    case mbRight:
        return 2;
    case mbMiddle:
        return 3;
    }
    return 0;
}

// ---- keys ----

void TCellEdi::KeyDown(WORD& Key, TShiftState Shift) {
    // The swallow flag covers only the character of the key that set it: a key consumed
    // here that types nothing (F5, Ctrl+Insert) must not eat the next typed character.
    polykaj_znak_ = false;
    // Page Up/Down, End, Home and the arrows go straight to the grid, past every handler.
    if (Key >= VK_PRIOR && Key <= VK_DOWN) {
        TCustomGrid::KeyDown(Key, Shift);
        return;
    }
    const bool alt = Shift & ssAlt, ctrl = Shift & ssCtrl, shift = Shift & ssShift;
    // Shift+Insert or Ctrl+V paste only with OnClipboardToOczko set and something to paste: the
    // cell stream or clipboard text.
    if (!alt && OnClipboardToOczko && ((shift && Key == VK_INSERT) || (ctrl && (Key & 0xFF) == 'V')) &&
        (schowek_plik_ || Clipboard()->HasText())) {
        wklej();
        Key = 0;
        // Zeroing Key stops the grid, and the flag keeps the character this key may type from
        // reaching OnAkcjaEdit.
        polykaj_znak_ = true;
        return;
    }
    if (!alt && OnOczkoToClipboard && ctrl && (Key == VK_INSERT || Key == 'C')) {
        kopiuj();
        Key = 0;
        polykaj_znak_ = true;
        return;
    }
    if (Key == VK_F5 && OnToTxtFile) {
        std::string plik;
        // The handler may name the file and narrow the range, which defaults to 0, 0 through
        // Ilx(), Ily().
        int x1 = 0, y1 = 0, x2 = Ilx(), y2 = Ily();
        OnToTxtFile(this, plik, x1, y1, x2, y2);
        to_txt_file(plik, x1, y1, x2, y2);
        Key = 0;
        polykaj_znak_ = true;
        return;
    }
    if (OnAkcja) {
        OnAkcja(this, Kurx(), Kury(), Key, 0, Shift);
        // A handler consumes the key by setting it to 0.
        if (Key == 0) {
            polykaj_znak_ = true;
            return;
        }
    }
    if (Key == VK_DELETE) {
        // Delete reaches the edit handler as its own code, apart from every character.
        Key = klawisz_usun;
        if (OnAkcjaEdit) OnAkcjaEdit(this, Kurx(), Kury(), Key, 0);
        // If the handler left the code untouched, Delete goes back to the grid; any other value it
        // set goes on.
        if (Key == klawisz_usun) Key = VK_DELETE;
    }
    TCustomGrid::KeyDown(Key, Shift);
}

void TCellEdi::KeyPress(char& Key) {
    if (!polykaj_znak_ && OnAkcjaEdit) {
        WORD k = static_cast<unsigned char>(Key);
        OnAkcjaEdit(this, Kurx(), Kury(), k, 0);
        // The handler may replace or clear the character; values above 0xFF become 0.
        Key = k <= 0xFF ? static_cast<char>(k) : 0;
    }
    polykaj_znak_ = false;
    TCustomGrid::KeyPress(Key);
}

// ---- mouse ----

void TCellEdi::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Grid row and column 0 are headers; handlers get data indices, one less.
    const TGridCoord g = MouseCoord(X, Y);
    const int kod = kod_przycisku(Button);
    const TGridOptions o = Options();
    if (g.X == 0 && g.Y == 0) {
        if (OnLeftTopAkcja)
            OnLeftTopAkcja(this, kod, Shift);
        else if (o & goRangeSelect) {
            // Selects every cell but the headers.
            SetSelection({1, 1, ColCount() - 1, RowCount() - 1});
            OdswiezAll();
            zglos_kursor();
        }
        return;
    }
    if ((g.X == 0) != (g.Y == 0)) {
        // A row header (grid column 0) or a column header (grid row 0).
        const bool wiersz = g.X == 0;
        const int poz = wiersz ? g.Y : g.X;
        const TInfoAkcjaEvent& akcja = wiersz ? OnLeftInfoAkcja : OnTopInfoAkcja;
        // Order: border sizing first, then the header handler, then a move drag, then selecting
        // the whole row or column.
        if (NaKrawedzi(X, Y, wiersz)) {
            TCustomGrid::MouseDown(Button, Shift, X, Y);
        } else if (akcja) {
            akcja(this, poz - 1, kod, Shift);
        } else if (o & (wiersz ? goRowMoving : goColMoving)) {
            (wiersz ? ciagniety_wiersz_ : ciagnieta_kolumna_) = poz;
            SetCursor(crDrag);
        } else if ((o & goRangeSelect) && wiersz) {
            SetSelection({1, poz, ColCount() - 1, poz});
            InvalidateRow(poz);
            zglos_kursor(); // a grid of one column: the cursor moved to that row
        } else if (o & goRangeSelect) {
            SetSelection({poz, 1, poz, RowCount() - 1});
            InvalidateCol(poz);
            zglos_kursor();
        }
        return;
    }
    // A click on the cursor cell goes to the handlers and starts no selection. OnMyszWOczkuAkcja
    // gets the point relative to the cell's top left.
    if (g.X == Col() && g.Y == Row()) {
        const int x = Kurx(), y = Kury();
        if (OnAkcja) {
            WORD k = 0;
            OnAkcja(this, x, y, k, kod, Shift);
        }
        if (OnAkcjaEdit) {
            WORD k = 0;
            OnAkcjaEdit(this, x, y, k, kod);
        }
        if (OnMyszWOczkuAkcja) {
            const TRect R = CellRect(g.X, g.Y);
            OnMyszWOczkuAkcja(this, x, y, X - R.Left, Y - R.Top, kod);
        }
        return;
    }
    TCustomGrid::MouseDown(Button, Shift, X, Y);
}

void TCellEdi::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (ciagniety_wiersz_ != -1 || ciagnieta_kolumna_ != -1) {
        const TGridCoord g = MouseCoord(X, Y);
        const TGridOptions o = Options();
        // Example: grid column 3 dropped on column 5 of the header row reports 2 to 4.
        if (g.Y == 0 && g.X >= 0 && (o & goColMoving) && ciagnieta_kolumna_ != -1 && OnPrzeniesionoCol)
            OnPrzeniesionoCol(this, ciagnieta_kolumna_ - 1, g.X - 1);
        else if (g.X == 0 && g.Y > 0 && (o & goRowMoving) && ciagniety_wiersz_ != -1 && OnPrzeniesionoRow)
            OnPrzeniesionoRow(this, ciagniety_wiersz_ - 1, g.Y - 1);
        // Both are reset whatever the drop hit.
        ciagniety_wiersz_ = ciagnieta_kolumna_ = -1;
        SetCursor(crDefault);
        Invalidate();
        // Let the window repaint what the handler changed before the release goes on.
        Application()->ProcessMessages();
    }
    TCustomGrid::MouseUp(Button, Shift, X, Y);
}

void TCellEdi::MouseMove(TShiftState Shift, int X, int Y) {
    const TGridCoord g = MouseCoord(X, Y);
    if (turbo_ && g.X >= 0 && g.Y >= 0) {
        // The headers of the column and row under the mouse are painted highlighted.
        if (!mysz_w_siatce_ || g.X != mysz_kolumna_) {
            if (mysz_w_siatce_) InvalidateCell(mysz_kolumna_, 0);
            InvalidateCell(g.X, 0);
        }
        if (!mysz_w_siatce_ || g.Y != mysz_wiersz_) {
            if (mysz_w_siatce_) InvalidateCell(0, mysz_wiersz_);
            InvalidateCell(0, g.Y);
        }
        mysz_w_siatce_ = true;
    }
    // When this handler runs, the base MouseMove is not called for this move.
    if (OnMyszRuszona && (g.X != mysz_kolumna_ || g.Y != mysz_wiersz_))
        OnMyszRuszona(this, g.X - 1, g.Y - 1, mysz_kolumna_ - 1, mysz_wiersz_ - 1);
    else
        TCustomGrid::MouseMove(Shift, X, Y);
    // Outside the cells, the last hit column and row are kept.
    if (g.X != -1) mysz_kolumna_ = g.X;
    if (g.Y != -1) mysz_wiersz_ = g.Y;
}

// ---- selection walk ----

void TCellEdi::ini_sel_iterator(int tryb) {
    const TGridRect s = Selection();
    // Data coordinates: one less than the grid's.
    sel_x_ = s.Left - 1;
    sel_y_ = s.Top - 1;
    sel_tryb_ = tryb;
}

// Example: grid range 2,3 to 3,4 is data 1,2 to 2,3. Mode 0 yields (1,2), (1,3), (2,2), (2,3);
// mode 1 yields (1,2), (2,2); mode 2 yields (1,2), (1,3). Bounds are read again at each call.
bool TCellEdi::sel_iterator(int& x, int& y) {
    const TGridRect s = Selection();
    const int L = s.Left - 1, T = s.Top - 1, R = s.Right - 1, B = s.Bottom - 1;
    switch (sel_tryb_) {
    case 0:
        if (sel_x_ < L || sel_x_ > R || sel_y_ < T || sel_y_ > B) return false;
        x = sel_x_;
        y = sel_y_;
        if (++sel_y_ > B) {
            sel_y_ = T;
            ++sel_x_;
        }
        return true;
    case 1:
        if (sel_x_ < L || sel_x_ > R) return false;
        x = sel_x_++;
        y = T;
        return true;
    case 2:
        if (sel_y_ < T || sel_y_ > B) return false;
        x = L;
        y = sel_y_++;
        return true;
    default:
        return false;
    }
}

// ---- clipboard ----

std::string TCellEdi::oczka_to_txt(bool zaznaczenie, int x1, int y1, int x2, int y2) {
    if (zaznaczenie) {
        const TGridRect s = Selection();
        // x1, y1 are the first cell and x2, y2 one past the last, in data coordinates.
        x1 = s.Left - 1;
        y1 = s.Top - 1;
        x2 = s.Right;
        y2 = s.Bottom;
    } else {
        if (x2 <= 0 || x2 > Ilx()) x2 = Ilx();
        if (y2 <= 0 || y2 > Ily()) y2 = Ily();
        // At least one column.
        if (x2 <= x1) x2 = x1 + 1;
    }
    return Celledi::oczka_tekst(x1, y1, x2, y2, excel_, [this](int x, int y) {
        std::string t;
        // No stream here: each cell's text alone.
        if (OnOczkoToClipboard) OnOczkoToClipboard(this, x, y, t, nullptr);
        return t;
    });
}

bool TCellEdi::to_txt_file(const std::string& plik, int x1, int y1, int x2, int y2) {
    // No handler, nothing written: false.
    if (!OnOczkoToClipboard) return false;
    return rtl::writeFileAtomic(plik, oczka_to_txt(false, x1, y1, x2, y2));
}

void TCellEdi::do_schowka() {
    // Goes through KeyDown, so the same handler checks apply.
    WORD k = 'C';
    KeyDown(k, ssCtrl);
}

void TCellEdi::ze_schowka() {
    WORD k = 'V';
    KeyDown(k, ssCtrl);
}

void TCellEdi::kopiuj() {
    // Cell stream: for each selected cell, rows then columns, its offset from the top left as two
    // 32-bit values, then whatever the handler writes.
    if (schowek_plik_) {
        *schowek_ = rtl::MemoryStream();
        const TGridRect s = Selection();
        for (int r = s.Top; r <= s.Bottom; ++r)
            for (int c = s.Left; c <= s.Right; ++c) {
                schowek_->writeI32(c - s.Left);
                schowek_->writeI32(r - s.Top);
                std::string t;
                OnOczkoToClipboard(this, c - 1, r - 1, t, schowek_.get());
            }
    }
    // The text form goes to the clipboard in either case.
    Clipboard()->SetAsText1250(oczka_to_txt(true));
}

void TCellEdi::wklej() {
    if (schowek_plik_) {
        const TGridRect s = Selection();
        schowek_->seek(0);
        std::int32_t dx = 0, dy = 0;
        // Reads offset pairs until one fails, so the handler must read exactly what it wrote in
        // kopiuj for the next pair to line up. Cells land at the current selection's top left plus
        // the offset.
        while (schowek_->readI32(dx) && schowek_->readI32(dy)) {
            std::string t;
            OnClipboardToOczko(this, s.Left - 1 + dx, s.Top - 1 + dy, t, schowek_.get());
        }
        return;
    }
    wklej_tekst(Clipboard()->AsText());
}

void TCellEdi::wklej_tekst(const QString& tekst) {
    // Pasted text starts at the cursor cell.
    const int x0 = Kurx(), y0 = Kury();
    // Only pasted cells on screen are repainted: the scrolled-in columns and rows (the
    // last possibly in part) are taken once, not measured again for each of a large
    // paste's cells.
    const int k0 = LeftCol(), k1 = k0 + VisibleColCount(), w0 = TopRow(), w1 = w0 + VisibleRowCount();
    auto na_ekranie = [&](int c, int r) {
        // Grid coordinates; k1 and w1 are inclusive, so a partly shown last one counts.
        return (c < FixedCols() || (c >= k0 && c <= k1)) && (r < FixedRows() || (r >= w0 && r <= w1));
    };
    // Text past max_schowek characters is cut before conversion.
    Celledi::rozbierz_schowek(cp(tekst.left(int(Celledi::max_schowek))), excel_,
                              [&](int i, int j, std::string& t) {
                                  // Only cells of the grid receive text.
                                  const int x = x0 + i, y = y0 + j;
                                  if (x >= Ilx() || y >= Ily()) return;
                                  OnClipboardToOczko(this, x, y, t, nullptr);
                                  if (na_ekranie(x + 1, y + 1)) OdswiezCell(x, y);
                              });
}
