// Fonts, brushes, pens, the canvas and bitmaps.
//
// TCanvas draws with QPainter on a widget (only while the widget paints), an image
// (TBitmap) or a printer page. Coordinates are device pixels; right and bottom edges of
// rectangles are exclusive and lines leave out their end pixel, as the programs expect.
#pragma once
#include "platform/ui/types.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;
class QPaintDevice;

// Font style bits.
using TFontStyles = unsigned;
constexpr TFontStyles fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;

// A font: name, size in points or height in pixels, colour and style. Copying copies the
// values; assigning copies the values into this font and tells its owner (OnChange).
class TFont {
  public:
    TFont() = default;
    TFont(const TFont& o);
    TFont& operator=(const TFont& o);
    void Assign(const TFont& o) { *this = o; }

    QString Name() const { return name_; }
    void SetName(const QString& n);
    // Size in points; setting it clears a pixel height.
    int Size() const;
    void SetSize(int points);
    // Height in pixels as the windowing system counts it: negative = character height.
    // SetPixelHeight(16) is the "16-pixel font" of a window description.
    int Height() const { return pixels_ ? -pixels_ : -(points_ * 96 + 36) / 72; }
    void SetHeight(int h);
    void SetPixelHeight(int px) { SetHeight(-px); }
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles s);
    bool operator==(const TFont& o) const {
        return name_ == o.name_ && points_ == o.points_ && pixels_ == o.pixels_ && color_ == o.color_ &&
               style_ == o.style_;
    }

    // The QFont this font stands for; names Linux lacks are mapped to installed fonts.
    QFont toQFont() const { return qfont(); }
    // The same, kept by this font until it changes (for drawing many texts in one font).
    const QFont& qfont() const;
    // Takes name, size and style from a QFont (colour is left as it is).
    void fromQFont(const QFont& f);

    std::function<void()> OnChange;

  private:
    void changed() {
        cacheValid_ = false;
        if (OnChange) OnChange();
    }
    mutable QFont cache_;
    mutable bool cacheValid_ = false;
    QString name_ = "MS Sans Serif";
    int points_ = 8;
    int pixels_ = 0; // character height in pixels when set; then points_ is not used
    TColor color_ = clWindowText;
    TFontStyles style_ = 0;
};

// The installed family used for a font name ("Arial" -> "Liberation Sans", ...).
QString mapFontFamily(const QString& name);

enum TBrushStyle { bsSolid, bsClear };
class TBrush {
  public:
    TColor Color() const { return color_; }
    void SetColor(TColor c) {
        color_ = c;
        style_ = bsSolid;
    }
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle s) { style_ = s; }
    bool operator==(const TBrush&) const = default;

  private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psClear };
class TPen {
  public:
    TColor Color() const { return color_; }
    void SetColor(TColor c) { color_ = c; }
    int Width() const { return width_; }
    void SetWidth(int w) { width_ = w < 1 ? 1 : w; }
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle s) { style_ = s; }
    bool operator==(const TPen&) const = default;

  private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
};

// Text drawing flags.
constexpr unsigned DT_LEFT = 0, DT_TOP = 0, DT_CENTER = 1, DT_RIGHT = 2, DT_VCENTER = 4, DT_BOTTOM = 8,
                   DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_NOCLIP = 0x100, DT_CALCRECT = 0x400,
                   DT_NOPREFIX = 0x800, DT_END_ELLIPSIS = 0x8000;

class TBitmap;

class TCanvas {
  public:
    TCanvas() = default;
    explicit TCanvas(QPaintDevice* device) : device_(device) {}
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont* Font() { return &font_; }
    TBrush* Brush() { return &brush_; }
    TPen* Pen() { return &pen_; }
    TPoint PenPos() const { return pos_; }
    void SetPenPos(TPoint p) { pos_ = p; }

    void FillRect(const TRect& r);
    void FrameRect(const TRect& r); // one-pixel frame in the brush colour
    void MoveTo(int x, int y) { pos_ = {x, y}; }
    // A line from the pen position to (x, y) without its end pixel; the pen moves there.
    void LineTo(int x, int y);
    // Outline in the pen, inside filled with the brush; (x2, y2) is outside the figure.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int x1, int y1, int x2, int y2, int w, int h);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Polygon(const std::vector<TPoint>& points);
    void Polyline(const std::vector<TPoint>& points);
    // Text with its top-left corner at (x, y), over the brush colour unless the brush is clear.
    void TextOut(int x, int y, const QString& text);
    // Text at (x, y) clipped to r; a solid brush fills r first.
    void TextRect(const TRect& r, int x, int y, const QString& text);
    // Text in r by DT_ flags; CR, LF and CR LF break lines unless DT_SINGLELINE. With
    // DT_CALCRECT nothing is drawn and r receives the size the text needs. With
    // DT_END_ELLIPSIS a line wider than r ends in "…" where it is cut. Returns the height
    // of the text (when drawing clipped to r, of the lines that reach into it).
    int DrawText(const QString& text, TRect& r, unsigned flags);
    int TextWidth(const QString& text);
    int TextHeight(const QString& text);
    // Two-colour gradient over r: c1 at the top (left) edge to c2 at the bottom (right).
    void GradientFill(const TRect& r, TColor c1, TColor c2, bool horizontal);
    void Draw(int x, int y, TBitmap& b);
    void StretchDraw(const TRect& r, TBitmap& b);
    void StretchDraw(const TRect& r, const QImage& img);
    TColor Pixel(int x, int y);
    void SetPixel(int x, int y, TColor c);
    // Resolution of the device (pixels per inch).
    int PixelsPerInchX() const;
    int PixelsPerInchY() const;

    // Binding to a device (used by the layer's controls, bitmaps and the printer).
    void Attach(QPaintDevice* device, QPainter* painter);
    void Detach();
    QPaintDevice* Device() const { return device_; }
    // Ends a painter that the canvas opened on an image, so that the image can be read.
    void Flush();
    QPainter* painter(); // the active painter, opened on demand for an image; may be null

  private:
    void applyPen(QPainter& p);
    void hvLine(QPainter& p, int x1, int y1, int x2, int y2);
    // A gradient of the given size as a picture: drawing it paints the gradient at once.
    // The last few are kept (the cells of a grid repeat their sizes and colours).
    const QImage& gradientImage(TColor c1, TColor c2, int w, int h, bool horizontal);
    struct Gradient {
        TColor c1, c2;
        int w, h;
        bool horizontal;
        QImage image;
    };
    std::vector<Gradient> gradients_;
    // The measures of the last font used for text on this device: its height and ascent,
    // and the widths and elided forms of the lines measured in it (they depend on nothing
    // else), so that a repainted text is laid out once, by the drawing.
    struct TextMetrics {
        QFont font;
        int dpi;
        QFontMetrics fm;
        int height, ascent;
        int charWidth; // the average, at least 1
        QHash<QString, int> widths;
        QHash<std::pair<int, QString>, QString> elided; // by the width available
        TextMetrics(const QFont& f, int dpi, QPaintDevice* device);
        int width(const QString& line);
        QString elide(const QString& line, int w);
    };
    TextMetrics& textMetrics(const QFont& font);
    QString visiblePart(const QString& text, qsizetype& from, bool& cut, int width, bool singleLine,
                        TextMetrics& tm);
    void beginText(QPainter& p, const QFont& qf);
    void drawLine(QPainter& p, QString line, const TRect& r, int y, unsigned flags, TextMetrics& tm);
    std::optional<TextMetrics> metrics_;
    QFont painterFontSet_; // the font DrawText last gave the painter
    QFont painterFont_;    // the painter's font right after

    QPaintDevice* device_ = nullptr;
    QPainter* external_ = nullptr;
    int paintingDpi_ = 0; // the resolution of a widget while it paints, else 0 (ask the device)
    std::unique_ptr<QPainter> own_;
    TFont font_;
    TBrush brush_;
    TPen pen_;
    TPoint pos_;
};

// An image with its canvas. Width and height set the image size (content is kept where it fits).
class TBitmap {
  public:
    TBitmap();
    TBitmap(int w, int h);
    ~TBitmap();
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    void SetWidth(int w) { SetSize(w, Height()); }
    void SetHeight(int h) { SetSize(Width(), h); }
    void SetSize(int w, int h);
    TCanvas* Canvas() { return &canvas_; }
    bool Empty() const { return image_.isNull(); }
    bool LoadFromFile(const QString& path); // JPEG, PNG, BMP...
    bool SaveToFile(const QString& path);
    const QImage& image();
    void Assign(const QImage& img);

  private:
    QImage image_;
    TCanvas canvas_;
};

// A picture that a TImage shows.
class TPicture {
  public:
    TBitmap* Bitmap() { return &bitmap_; }
    bool LoadFromFile(const QString& path) {
        bool ok = bitmap_.LoadFromFile(path);
        if (OnChange) OnChange();
        return ok;
    }
    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }
    void Clear() {
        bitmap_.SetSize(0, 0);
        if (OnChange) OnChange();
    }
    std::function<void()> OnChange;

  private:
    TBitmap bitmap_;
};
