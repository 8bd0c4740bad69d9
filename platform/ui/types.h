// Basic types of the windowing layer: colours, rectangles, keys, shift states, modal
// results and the one pair of text helpers between Windows-1250 and QString.
//
// Texts: every caption, text and file name that the layer takes or gives is a QString.
// Model texts (std::string of Windows-1250 bytes) cross into the layer through qs() and
// come back through cp(); both go through rtl::toUtf16 / rtl::fromUtf16 and nowhere else.
// Polish literals in source are UTF-8 and may be passed as QString directly.
#pragma once
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

class QColor;
class QKeyEvent;
class QRect;

// ---- texts ----------------------------------------------------------------------------
// A Windows-1250 text as a QString.
QString qs(std::string_view cp1250);
// A QString as a Windows-1250 text; characters that Windows-1250 lacks become "?".
std::string cp(const QString& s);
// One Windows-1250 byte as the QChar it stands for, and back.
QChar qchar(unsigned char c);
unsigned char cpchar(QChar c);

// ---- colours: 0x00BBGGRR ----------------------------------------------------------------
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF, clMedGray = 0xA4A0A0;
// System colours (high byte 0x80): resolved from the application palette.
constexpr TColor clBtnFace = 0x8000000F, clWindow = 0x80000005, clWindowText = 0x80000008,
                 clHighlight = 0x8000000D, clHighlightText = 0x8000000E, clBtnShadow = 0x80000010,
                 clBtnHighlight = 0x80000014, clInfoBk = 0x80000018, clGrayText = 0x80000011;
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;

constexpr TColor RGB(int r, int g, int b) {
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr int GetRValue(TColor c) {
    return int(c & 0xFF);
}
constexpr int GetGValue(TColor c) {
    return int((c >> 8) & 0xFF);
}
constexpr int GetBValue(TColor c) {
    return int((c >> 16) & 0xFF);
}
// Each of red, green and blue moved by `d` (raised when positive, lowered when negative) and
// kept within 0..255: the cursor row's brightening and the grid's two gradient ends.
constexpr TColor rozjasnij(TColor c, int d) {
    auto kanal = [d](int v) { return v + d < 0 ? 0 : v + d > 255 ? 255 : v + d; };
    return RGB(kanal(GetRValue(c)), kanal(GetGValue(c)), kanal(GetBValue(c)));
}
// A system colour becomes its RGB value from the palette; others pass unchanged.
TColor ColorToRGB(TColor c);
// The one conversion between TColor and QColor (clNone becomes transparent).
QColor toQColor(TColor c);
TColor fromQColor(const QColor& c);

// ---- geometry ---------------------------------------------------------------------------
struct TPoint {
    int x = 0, y = 0;
    bool operator==(const TPoint&) const = default;
};
// Right and Bottom are exclusive, as in the windowing system this layer stands in for.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};
inline TRect Rect(int l, int t, int r, int b) {
    return TRect{l, t, r, b};
}
inline TPoint Point(int x, int y) {
    return TPoint{x, y};
}
QRect toQRect(const TRect& r);
TRect fromQRect(const QRect& r);

// ---- keys -------------------------------------------------------------------------------
using WORD = std::uint16_t;
enum : WORD {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18,
    VK_PAUSE = 19,
    VK_CAPITAL = 20,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_NUMPAD0 = 96,
    VK_MULTIPLY = 106,
    VK_ADD = 107,
    VK_SUBTRACT = 109,
    VK_DECIMAL = 110,
    VK_DIVIDE = 111,
    VK_F1 = 112,
    VK_F2,
    VK_F3,
    VK_F4,
    VK_F5,
    VK_F6,
    VK_F7,
    VK_F8,
    VK_F9,
    VK_F10,
    VK_F11,
    VK_F12,
    VK_APPS = 93,
    // A key that types a character but has no code of its own here: Polish letters, the
    // shifted marks ("!", "?", ...), composed characters. It still goes through the key-down
    // step, so that whatever a previous key left for the next character (a grid's "swallow
    // the next character" after Ctrl+C) is cleared before this character arrives.
    VK_PACKET = 0xE7
};

// Shift state: a bit set.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32,
                      ssDouble = 64;

// Menu shortcuts: a virtual-key code with these bits.
using TShortCut = std::uint16_t;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
TShortCut ShortCut(WORD key, TShiftState shift);
QString ShortCutToText(TShortCut sc);

// The one translation of a Qt key event: the virtual-key code (0 when none), the shift
// state and the Windows-1250 character it types (0 when it types none; Enter 13, Esc 27,
// Backspace 8, Tab 9 and Ctrl+letter control codes as on Windows).
struct TKlawisz {
    WORD vk = 0;
    TShiftState shift = 0;
    char znak = 0;
};
TKlawisz translateKey(const QKeyEvent& e);
TShiftState shiftFromQt(int qtModifiers, int qtButtons = 0);

// ---- misc enums ---------------------------------------------------------------------------
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TScrollBarKind { sbHorizontal, sbVertical };

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                       mrNo = 7, mrAll = 8;

// Message box flags and answers.
constexpr unsigned MB_OK = 0, MB_OKCANCEL = 1, MB_ABORTRETRYIGNORE = 2, MB_YESNOCANCEL = 3, MB_YESNO = 4,
                   MB_RETRYCANCEL = 5, MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30,
                   MB_ICONINFORMATION = 0x40, MB_DEFBUTTON2 = 0x100;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;
