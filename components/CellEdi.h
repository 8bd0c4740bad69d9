// TCellEdi: the grid of every list, report and dialog of the programs. It holds no cell
// data: whenever a cell is painted, copied or printed it builds a default description
// (TTekstOczka) and lets its window fill it through OnOczko / OnTopInfo / OnLeftInfo.
// Keys and mouse actions become the grid's events; the window does the work.
//
// Coordinates: grid column 0 and grid row 0 are the headers; data cell (x, y) is grid cell
// (x + 1, y + 1). Events and public operations speak in data coordinates (-1 = a header),
// except kresl_oczko and CellRect, which take grid coordinates.
#pragma once
#include "components/CellEdi_siatka.h"
#include "model/CellEdi_pomoc.h"
#include "model/uklad_siatki.h"
#include "platform/ui/graphics.h"
#include "platform/ui/types.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rtl {
class Stream;
class MemoryStream;
} // namespace rtl

// One sub-cell: text, background and alignments (0 left/top, 1 centre, 2 right/bottom).
struct TPodoczko {
    QString tekst;
    TColor kolor = clWhite;
    int just = 0;
    int just_vert = 0;
    TPodoczko() = default;
    TPodoczko(TColor k, int j, int jv) : kolor(k), just(j), just_vert(jv) {}
};

// The description of one cell: a grid of sub-cells (sub-cell (i, j) at i + j * kolumny),
// an optional border and the lines between sub-cells.
class TTekstOczka {
  public:
    TTekstOczka();
    TTekstOczka(TColor kolor, int just, int just_vert);

    int kolumny = 1;
    int wiersze = 1;
    std::vector<TPodoczko> podoczka;
    TColor kolor_ramki = 0xC0C0C0;
    std::uint8_t szer_ramki = 0;
    std::uint8_t boki_ramki = 0; // 1 top, 2 right, 4 bottom, 8 left
    TColor kolor_linii = 0xC0C0C0;
    std::uint8_t szer_linii = 1;

    // Changes the number of sub-cells; new ones copy the first sub-cell's look, empty text.
    void ustaw_podzial(int kolumny, int wiersze);
    void ustaw_tekst(int i, const QString& tekst); // an index past the last is ignored
    QString daj_tekst(int i) const;                // "" past the last
    void ustaw_kolor(TColor kolor);                // every sub-cell
    void ustaw_just_vert(int v);                   // every sub-cell
    // The sub-cell at column i, row j (clamped to the sub-cells that exist).
    TPodoczko& daj_podoczko(int i, int j);
};

class TCellEdi;
using TInfoEvent = std::function<void(TCellEdi* Sender, int poz, TTekstOczka& Ato)>;
using TOczkoEvent = std::function<void(TCellEdi* Sender, int x, int y, TTekstOczka& Ato)>;
using TGrafOczkoEvent = std::function<void(TCellEdi* Sender, int x, int y, int x0, int y0)>;
using TMyszWOczkuAkcjaEvent = std::function<void(TCellEdi* Sender, int x, int y, int xm, int ym, int Button)>;
// txt: Windows-1250 text of the cell; schowek: the grid's data stream, or null.
using TSchowekEvent =
    std::function<void(TCellEdi* Sender, int x, int y, std::string& txt, rtl::Stream* schowek)>;
using TLeftTopAkcjaEvent = std::function<void(TCellEdi* Sender, int Button, TShiftState Shift)>;
using TInfoAkcjaEvent = std::function<void(TCellEdi* Sender, int poz, int Button, TShiftState Shift)>;
using TAkcjaEvent =
    std::function<void(TCellEdi* Sender, int x, int y, WORD& Key, int Button, TShiftState Shift)>;
// Key: a typed Windows-1250 character, klawisz_usun for the Delete key, 0 for a click.
using TAkcjaEditEvent = std::function<void(TCellEdi* Sender, int x, int y, WORD& Key, int Button)>;
using TZmianaKomorkiEvent = std::function<void(TCellEdi* Sender, int oldx, int oldy)>;
// file: a file name (UTF-8 path).
using TToTxtFileEvent =
    std::function<void(TCellEdi* Sender, std::string& file, int& x1, int& y1, int& x2, int& y2)>;

class TCellEdi : public TCustomGrid {
  public:
    explicit TCellEdi(TControl* parent);
    ~TCellEdi() override;

    // ---- sizes and counts ----
    int Ilx() const { return ColCount() - 1; }
    void SetIlx(int n);
    int Ily() const { return RowCount() - 1; }
    void SetIly(int n);
    int SzerInfo() const { return ColWidths(0); }
    // Never narrower than the largest row number of the grid needs (see miesci_numery).
    void SetSzerInfo(int w);
    int WysInfo() const { return RowHeights(0); }
    void SetWysInfo(int h) { SetRowHeights(0, h); }
    int GetSzerIo(int i) const;
    void SetSzerIo(int i, int w);
    int GetWysIo(int i) const;
    void SetWysIo(int i, int h);
    int DefaultSzerIo() const { return default_szer_io_; }
    void SetDefaultSzerIo(int w);
    int DefaultWysIo() const { return default_wys_io_; }
    void SetDefaultWysIo(int h);
    void zainicjuj_grid_szer(bool wszystkie);
    void zainicjuj_grid_wys(bool wszystkie);

    // ---- look ----
    TFont* FontInfo() { return &font_info_; }
    void SetFontInfo(const TFont& f);
    TFont* FontKursor() { return &font_kursor_; }
    void SetFontKursor(const TFont& f);
    TColor InfoKolor() const { return info_kolor_; }
    void SetInfoKolor(TColor c) { ustaw(info_kolor_, c); }
    TColor OczkoKolor() const { return oczko_kolor_; }
    void SetOczkoKolor(TColor c) { ustaw(oczko_kolor_, c); }
    TColor ZaznaczKolor() const { return zaznacz_kolor_; }
    void SetZaznaczKolor(TColor c) { ustaw(zaznacz_kolor_, c); }
    TColor KursorKolor() const { return kursor_kolor_; }
    void SetKursorKolor(TColor c) { ustaw(kursor_kolor_, c); }
    TColor TurboMyszRuchKolor() const { return ruch_kolor_; }
    void SetTurboMyszRuchKolor(TColor c) { ustaw(ruch_kolor_, c); }
    TColor TurboMyszDragKolor() const { return drag_kolor_; }
    void SetTurboMyszDragKolor(TColor c) { ustaw(drag_kolor_, c); }
    int EkstraKolorZmiana() const { return kolor_zmiana_; }
    void SetEkstraKolorZmiana(int d) { ustaw(kolor_zmiana_, d); }
    bool EkstraKolorHorGrad() const { return hor_grad_; }
    void SetEkstraKolorHorGrad(bool b) { ustaw(hor_grad_, b); }
    int DefaultJust() const { return just_; }
    void SetDefaultJust(int j);
    int DefaultJustVert() const { return just_vert_; }
    void SetDefaultJustVert(int j);
    bool TurboMyszRuch() const { return turbo_; }
    void SetTurboMyszRuch(bool b) { turbo_ = b; }
    bool SchowekExcelStyl() const { return excel_; }
    void SetSchowekExcelStyl(bool b) { excel_ = b; }
    bool SchowekFile() const { return schowek_plik_; }
    void SetSchowekFile(bool b) { schowek_plik_ = b; }

    // ---- cursor ----
    int Kurx() const { return Col() - 1; }
    int Kury() const { return Row() - 1; }
    int GetKurx() const { return Kurx(); }
    int GetKury() const { return Kury(); }
    void SetKurx(int x);
    void SetKury(int y);
    void UstawKursor(int x, int y);

    // ---- refresh ----
    void OdswiezCell(int x, int y);
    void OdswiezRow(int y);
    void OdswiezCol(int x);
    void OdswiezAll();

    // ---- painting ----
    // Colour modes: 0 print plain, 1 screen / print in colour, 2 print with coloured text,
    // 3 header under the mouse, 4 header under the mouse while dragging.
    void kresl_oczko(TCanvas* plotno, bool drukowanie, int c, int r, TRect R, TGridDrawState stan,
                     int tryb_koloru, double skala_fontu);

    // ---- selection walk ----
    void ini_sel_iterator(int tryb);
    bool sel_iterator(int& x, int& y);

    // ---- clipboard and text export ----
    std::string oczka_to_txt(bool zaznaczenie, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0);
    bool to_txt_file(const std::string& plik, int x1, int y1, int x2, int y2);
    void do_schowka();
    void ze_schowka();

    // ---- layout block ----
    bool zapisz2005(rtl::Stream& s, std::uint8_t znacznik); // false when writing failed
    // Reads a whole block first; a missing block (stream at its end) or a bad one changes
    // nothing. True when a block was applied.
    bool odczytaj2005(rtl::Stream& s);
    Celledi::TUklad2005 uklad() const;
    void zastosuj_uklad(const Celledi::TUklad2005& u);

    // ---- events ----
    TInfoEvent OnLeftInfo, OnTopInfo;
    TOczkoEvent OnOczko;
    TGrafOczkoEvent OnGrafOczko;
    TMyszWOczkuAkcjaEvent OnMyszWOczkuAkcja;
    TSchowekEvent OnOczkoToClipboard, OnClipboardToOczko;
    TLeftTopAkcjaEvent OnLeftTopAkcja;
    TInfoAkcjaEvent OnLeftInfoAkcja, OnTopInfoAkcja;
    TAkcjaEvent OnAkcja;
    TAkcjaEditEvent OnAkcjaEdit;
    TZmianaKomorkiEvent OnZmianaKomorki, OnPrzeniesionoCol, OnPrzeniesionoRow;
    TGrafOczkoEvent OnMyszRuszona;
    TToTxtFileEvent OnToTxtFile;
    TZmianaKomorkiEvent OnOdswiezenie;

    // Input dispatchers (the platform calls them; tests and windows may too).
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;

  protected:
    void DrawCell(int c, int r, const TRect& rect, TGridDrawState stan) override;
    void KursorPrzesuniety() override;

  private:
    template <class T> void ustaw(T& pole, T v) {
        pole = v;
        Invalidate();
    }
    void zmien_ilosc(bool kolumny, int n);
    // Widens the header column where the largest row number would be cut.
    void miesci_numery();
    void ustaw_kursor(int x, int y, bool po_x, bool po_y);
    void zglos_kursor(); // raises OnZmianaKomorki when the cursor left the last reported cell
    void kopiuj();
    void wklej();
    void wklej_tekst(const QString& tekst);
    static int kod_przycisku(TMouseButton b);

    TFont font_info_, font_kursor_;
    std::uint8_t zestaw_[3] = {1, 1, 1}; // character sets of Font, FontInfo, FontKursor
    TColor info_kolor_ = 0xFFB0B0, oczko_kolor_ = 0xFFD0D0, zaznacz_kolor_ = 0xD0A0A0,
           kursor_kolor_ = 0xA07070, ruch_kolor_ = 0xFF90F0, drag_kolor_ = 0xFFFFFF;
    int kolor_zmiana_ = 40;
    bool hor_grad_ = false;
    int just_ = 0, just_vert_ = 0;
    int default_szer_io_ = 100, default_wys_io_ = 14;
    bool turbo_ = true;
    bool excel_ = true, schowek_plik_ = false;

    int zgloszony_x_ = 0, zgloszony_y_ = 0;              // the cell the last OnZmianaKomorki reported
    int ciagniety_wiersz_ = -1, ciagnieta_kolumna_ = -1; // grid coordinates, -1 none
    int mysz_kolumna_ = 0, mysz_wiersz_ = 0;             // hovered cell, grid coordinates
    bool mysz_w_siatce_ = false;                         // hover highlight shown (the mouse is over the grid)
    bool polykaj_znak_ = false; // the character of a key the grid consumed is not reported
    int sel_x_ = 0, sel_y_ = 0, sel_tryb_ = -1;
    std::unique_ptr<rtl::MemoryStream> schowek_;
};
