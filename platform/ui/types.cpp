// Texts, colours, rectangles and the translation of Qt key events.
#include "platform/ui/types.h"

#include "platform/rtl/tekst.h"

#include <QColor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRect>

// Converts the program's single-byte text to a QString through rtl's UTF-16 conversion; the
// explicit length keeps any embedded zero bytes.
QString qs(std::string_view cp1250) {
    std::u16string u = rtl::toUtf16(cp1250);
    return QString::fromUtf16(u.data(), qsizetype(u.size()));
}

// Reads the QString's 16-bit units in place as char16_t, which has the same size, and hands them
// to rtl for the reverse conversion.
std::string cp(const QString& s) {
    return rtl::fromUtf16(
        std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())));
}

// Single-character forms of qs and cp, going through rtl's per-character mapping.
QChar qchar(unsigned char c) {
    return QChar(char16_t(rtl::toUnicode(c)));
}
unsigned char cpchar(QChar c) {
    return rtl::fromUnicode(char32_t(c.unicode()));
}

// A colour whose top byte is 0x80 names a system colour by its low byte; any other colour keeps
// only its low 24 bits. For example, 0x8000000F gives 0xF0F0F0, and 0x01123456 gives 0x123456.
TColor ColorToRGB(TColor c) {
    if ((c & 0xFF000000u) != 0x80000000u) return c & 0x00FFFFFFu;
    // Fixed values of the classic system colours, so that painting does not depend on the
    // desktop theme the program happens to run under.
    switch (c & 0xFF) {
    case 0x0F:
        return 0xF0F0F0; // button face
    case 0x05:
        return 0xFFFFFF; // window
    case 0x08:
        return 0x000000; // window text
    case 0x0D:
        return 0xD77800; // highlight
    case 0x0E:
        return 0xFFFFFF; // highlight text
    case 0x10:
        return 0xA0A0A0; // button shadow
    case 0x14:
        return 0xFFFFFF; // button highlight
    case 0x18:
        return 0xE1FFFF; // info background
    case 0x11:
        return 0x6D6D6D; // grey text
    // An unlisted system colour index falls back to the button face grey.
    default:
        return 0xF0F0F0;
    }
}

// clNone becomes fully transparent, and clDefault is painted as clWindow.
QColor toQColor(TColor c) {
    if (c == clNone) return QColor(Qt::transparent);
    if (c == clDefault) c = clWindow;
    TColor v = ColorToRGB(c);
    return QColor(GetRValue(v), GetGValue(v), GetBValue(v));
}

// Any fully transparent colour maps back to clNone, so clNone survives a round trip; partial alpha
// is dropped.
TColor fromQColor(const QColor& c) {
    if (c.alpha() == 0) return clNone;
    return RGB(c.red(), c.green(), c.blue());
}

// TRect's Right and Bottom lie one past the last pixel, so width and height carry over directly.
// fromQRect rebuilds Right as left+width rather than QRect::right(), which would be one less.
QRect toQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}
TRect fromQRect(const QRect& r) {
    return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Only the key's low byte is kept; the modifier flags are ORed above it.
TShortCut ShortCut(WORD key, TShiftState shift) {
    TShortCut s = key & 0xFF;
    if (shift & ssShift) s |= scShift;
    if (shift & ssCtrl) s |= scCtrl;
    if (shift & ssAlt) s |= scAlt;
    return s;
}

// Modifiers are always written in the order Ctrl, Shift, Alt, so scCtrl with VK_F1+4 gives
// "Ctrl+F5". A key outside the named ones and printable ASCII gives an empty string, even when
// modifiers are set.
QString ShortCutToText(TShortCut sc) {
    QString t;
    if (sc & scCtrl) t += "Ctrl+";
    if (sc & scShift) t += "Shift+";
    if (sc & scAlt) t += "Alt+";
    int k = sc & 0xFF;
    if (k >= VK_F1 && k <= VK_F12)
        t += QString("F%1").arg(k - VK_F1 + 1);
    else if (k == VK_DELETE)
        t += "Del";
    else if (k == VK_INSERT)
        t += "Ins";
    else if (k == VK_RETURN)
        t += "Enter";
    else if (k == VK_ESCAPE)
        t += "Esc";
    else if (k >= 0x20 && k < 0x7F)
        t += QChar(k);
    else
        return QString();
    return t;
}

TShiftState shiftFromQt(int mods, int buttons) {
    TShiftState s = 0;
    if (mods & Qt::ShiftModifier) s |= ssShift;
    if (mods & Qt::ControlModifier) s |= ssCtrl;
    if (mods & Qt::AltModifier) s |= ssAlt;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

namespace {

// Letter and top-row digit codes equal Qt's ASCII values. Keypad digits and operators get their
// numpad codes. Other punctuation gets fixed codes, and unknown keys give 0.
WORD vkFromQt(int key, bool keypad) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return WORD(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? WORD(VK_NUMPAD0 + (key - Qt::Key_0)) : WORD(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return WORD(VK_F1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Pause:
        return VK_PAUSE;
    case Qt::Key_CapsLock:
        return VK_CAPITAL;
    case Qt::Key_Menu:
        return VK_APPS;
    case Qt::Key_Asterisk:
        // An asterisk off the keypad has no code.
        return keypad ? WORD(VK_MULTIPLY) : WORD(0);
    case Qt::Key_Plus:
        return keypad ? WORD(VK_ADD) : WORD(187);
    case Qt::Key_Minus:
        return keypad ? WORD(VK_SUBTRACT) : WORD(189);
    case Qt::Key_Period:
        return keypad ? WORD(VK_DECIMAL) : WORD(190);
    case Qt::Key_Slash:
        return keypad ? WORD(VK_DIVIDE) : WORD(191);
    case Qt::Key_Semicolon:
        return 186;
    case Qt::Key_Equal:
        return 187;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_QuoteLeft:
        return 192;
    case Qt::Key_BracketLeft:
        return 219;
    case Qt::Key_Backslash:
        return 220;
    case Qt::Key_BracketRight:
        return 221;
    case Qt::Key_Apostrophe:
        return 222;
    default:
        return 0;
    }
}

} // namespace

TKlawisz translateKey(const QKeyEvent& e) {
    TKlawisz k;
    const int mods = int(e.modifiers());
    k.shift = shiftFromQt(mods);
    k.vk = vkFromQt(e.key(), (mods & Qt::KeypadModifier) != 0);
    const bool ctrl = (mods & Qt::ControlModifier) != 0, alt = (mods & Qt::AltModifier) != 0;
    // These four keys always yield their control character, whatever the modifiers, except that
    // Ctrl+Tab yields none.
    switch (k.vk) {
    case VK_RETURN:
        k.znak = 13;
        return k;
    case VK_ESCAPE:
        k.znak = 27;
        return k;
    case VK_BACK:
        k.znak = 8;
        return k;
    case VK_TAB:
        k.znak = ctrl ? 0 : 9;
        return k;
    default:
        break;
    }
    // Ctrl and Alt pressed together, as AltGr reports, pass through here and type their text
    // below.
    if (alt && !ctrl) return k; // Alt combinations type nothing
    if (ctrl && !alt) {
        // Letters become control codes: Ctrl+C gives 3.
        if (k.vk >= 'A' && k.vk <= 'Z') k.znak = char(k.vk - 'A' + 1);
        return k;
    }
    const QString t = e.text();
    // Text that starts with a control character or DEL types nothing. A typed character whose key
    // has no code is marked VK_PACKET.
    if (!t.isEmpty() && t[0].unicode() >= 0x20 && t[0].unicode() != 0x7F) {
        k.znak = char(cpchar(t[0]));
        if (!k.vk) k.vk = VK_PACKET;
    }
    return k;
}
