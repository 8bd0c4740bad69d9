// Fonts, the canvas over QPainter and bitmaps.
#include "platform/ui/graphics.h"

#include "platform/rtl/pliki.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

// ---- fonts ----------------------------------------------------------------------------

TFont::TFont(const TFont& o)
    : cache_(o.cache_), cacheValid_(o.cacheValid_), name_(o.name_), points_(o.points_), pixels_(o.pixels_),
      color_(o.color_), style_(o.style_) {}

TFont& TFont::operator=(const TFont& o) {
    if (this != &o) {
        name_ = o.name_;
        points_ = o.points_;
        pixels_ = o.pixels_;
        color_ = o.color_;
        style_ = o.style_;
        cache_ = o.cache_;
        cacheValid_ = o.cacheValid_;
        if (OnChange) OnChange();
    }
    return *this;
}

void TFont::SetName(const QString& n) {
    name_ = n;
    changed();
}
int TFont::Size() const {
    return pixels_ ? (pixels_ * 72 + 48) / 96 : points_;
}
void TFont::SetSize(int points) {
    points_ = points;
    pixels_ = 0;
    changed();
}
void TFont::SetHeight(int h) {
    if (h == 0) return;
    pixels_ = std::abs(h);
    changed();
}
void TFont::SetColor(TColor c) {
    color_ = c;
    if (OnChange) OnChange(); // the colour is not part of the QFont
}
void TFont::SetStyle(TFontStyles s) {
    style_ = s;
    changed();
}

QString mapFontFamily(const QString& name) {
    static const struct {
        const char* win;
        const char* linux_;
    } mapa[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Tahoma", "DejaVu Sans"},
        {"Segoe UI", "Liberation Sans"},
        {"Verdana", "DejaVu Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"MS Serif", "Liberation Serif"},
    };
    for (const auto& m : mapa)
        if (name.compare(QLatin1String(m.win), Qt::CaseInsensitive) == 0) return QString(m.linux_);
    return name;
}

const QFont& TFont::qfont() const {
    if (cacheValid_) return cache_;
    QFont f(mapFontFamily(name_));
    if (pixels_ > 0)
        f.setPixelSize(pixels_);
    else
        f.setPointSize(std::max(1, points_));
    f.setBold(style_ & fsBold);
    f.setItalic(style_ & fsItalic);
    f.setUnderline(style_ & fsUnderline);
    f.setStrikeOut(style_ & fsStrikeOut);
    cache_ = f;
    cacheValid_ = true;
    return cache_;
}

void TFont::fromQFont(const QFont& f) {
    name_ = f.family();
    if (f.pixelSize() > 0) {
        pixels_ = f.pixelSize();
    } else {
        points_ = f.pointSize();
        pixels_ = 0;
    }
    style_ = (f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) | (f.underline() ? fsUnderline : 0) |
             (f.strikeOut() ? fsStrikeOut : 0);
    changed();
}

// ---- canvas -----------------------------------------------------------------------------

TCanvas::~TCanvas() {
    Flush();
}

void TCanvas::Attach(QPaintDevice* device, QPainter* painter) {
    Flush();
    device_ = device;
    external_ = painter;
    // A widget's resolution (its screen's) stays the same while it paints.
    paintingDpi_ = device && painter && device->devType() == QInternal::Widget ? device->logicalDpiX() : 0;
}

void TCanvas::Detach() {
    Flush();
    external_ = nullptr;
    paintingDpi_ = 0;
}

void TCanvas::Flush() {
    if (own_) {
        own_->end();
        own_.reset();
    }
}

QPainter* TCanvas::painter() {
    QPainter* p = external_;
    if (!p && own_) p = own_.get();
    if (!p && device_ && device_->devType() == QInternal::Image && !static_cast<QImage*>(device_)->isNull()) {
        own_ = std::make_unique<QPainter>(device_);
        p = own_.get();
    }
    if (p) {
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setClipping(false);
    }
    return p;
}

int TCanvas::PixelsPerInchX() const {
    return device_ ? device_->logicalDpiX() : 96;
}
int TCanvas::PixelsPerInchY() const {
    return device_ ? device_->logicalDpiY() : 96;
}

void TCanvas::applyPen(QPainter& p) {
    if (pen_.Style() == psClear) {
        p.setPen(Qt::NoPen);
        return;
    }
    QPen q(toQColor(pen_.Color()));
    q.setWidth(pen_.Width());
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::NoPen};
    q.setStyle(styles[pen_.Style()]);
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    p.setPen(q);
}

void TCanvas::FillRect(const TRect& r) {
    QPainter* p = painter();
    if (!p || brush_.Style() == bsClear) return;
    p->fillRect(toQRect(r), toQColor(brush_.Color()));
}

void TCanvas::FrameRect(const TRect& r) {
    QPainter* p = painter();
    if (!p || r.Width() <= 0 || r.Height() <= 0) return;
    QColor c = toQColor(brush_.Color());
    p->fillRect(r.Left, r.Top, r.Width(), 1, c);
    p->fillRect(r.Left, r.Bottom - 1, r.Width(), 1, c);
    p->fillRect(r.Left, r.Top, 1, r.Height(), c);
    p->fillRect(r.Right - 1, r.Top, 1, r.Height(), c);
}

// A horizontal or vertical solid line without its end pixel, as a filled band of the pen width.
void TCanvas::hvLine(QPainter& p, int x1, int y1, int x2, int y2) {
    const int w = pen_.Width(), off = (w - 1) / 2;
    const QColor c = toQColor(pen_.Color());
    if (y1 == y2) {
        int a = x2 > x1 ? x1 : x2 + 1, b = x2 > x1 ? x2 : x1 + 1;
        p.fillRect(a, y1 - off, b - a, w, c);
    } else {
        int a = y2 > y1 ? y1 : y2 + 1, b = y2 > y1 ? y2 : y1 + 1;
        p.fillRect(x1 - off, a, w, b - a, c);
    }
}

void TCanvas::LineTo(int x, int y) {
    QPainter* p = painter();
    const TPoint from = pos_;
    pos_ = {x, y};
    if (!p || pen_.Style() == psClear || (from.x == x && from.y == y)) return;
    if (pen_.Style() == psSolid && (from.x == x || from.y == y)) {
        hvLine(*p, from.x, from.y, x, y);
        return;
    }
    if (pen_.Style() == psSolid && pen_.Width() == 1) {
        // Bresenham, leaving out the end point.
        const QColor c = toQColor(pen_.Color());
        int dx = std::abs(x - from.x), dy = -std::abs(y - from.y);
        int sx = from.x < x ? 1 : -1, sy = from.y < y ? 1 : -1, err = dx + dy;
        int cx = from.x, cy = from.y;
        QPolygon pts;
        while (!(cx == x && cy == y)) {
            pts << QPoint(cx, cy);
            int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                cx += sx;
            }
            if (e2 <= dx) {
                err += dx;
                cy += sy;
            }
        }
        p->setPen(c);
        p->drawPoints(pts);
        return;
    }
    applyPen(*p);
    p->drawLine(from.x, from.y, x, y);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    QPainter* p = painter();
    if (!p) return;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (brush_.Style() == bsSolid) p->fillRect(x1, y1, x2 - x1, y2 - y1, toQColor(brush_.Color()));
    if (pen_.Style() == psClear || x2 - x1 < 1 || y2 - y1 < 1) return;
    if (pen_.Style() == psSolid) {
        const int w = std::min({pen_.Width(), x2 - x1, y2 - y1});
        const QColor c = toQColor(pen_.Color());
        p->fillRect(x1, y1, x2 - x1, w, c);
        p->fillRect(x1, y2 - w, x2 - x1, w, c);
        p->fillRect(x1, y1, w, y2 - y1, c);
        p->fillRect(x2 - w, y1, w, y2 - y1, c);
        return;
    }
    applyPen(*p);
    p->setBrush(Qt::NoBrush);
    p->drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int w, int h) {
    QPainter* p = painter();
    if (!p) return;
    applyPen(*p);
    p->setBrush(brush_.Style() == bsSolid ? QBrush(toQColor(brush_.Color())) : QBrush(Qt::NoBrush));
    p->drawRoundedRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), w / 2.0, h / 2.0, Qt::AbsoluteSize);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    QPainter* p = painter();
    if (!p) return;
    applyPen(*p);
    p->setBrush(brush_.Style() == bsSolid ? QBrush(toQColor(brush_.Color())) : QBrush(Qt::NoBrush));
    p->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    QPainter* p = painter();
    if (!p || points.empty()) return;
    QPolygon poly;
    for (const TPoint& t : points)
        poly << QPoint(t.x, t.y);
    applyPen(*p);
    p->setBrush(brush_.Style() == bsSolid ? QBrush(toQColor(brush_.Color())) : QBrush(Qt::NoBrush));
    p->drawPolygon(poly);
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
    if (points.empty()) return;
    MoveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].x, points[i].y);
}

int TCanvas::TextWidth(const QString& text) {
    QFontMetrics fm(font_.toQFont(), device_);
    return fm.horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString&) {
    QFontMetrics fm(font_.toQFont(), device_);
    return fm.height();
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    QFont qf = font_.toQFont();
    QFontMetrics fm(qf, device_);
    const int w = fm.horizontalAdvance(text);
    pos_ = {x + w, y};
    QPainter* p = painter();
    if (!p) return;
    if (brush_.Style() == bsSolid) p->fillRect(x, y, w, fm.height(), toQColor(brush_.Color()));
    p->setFont(qf);
    p->setPen(toQColor(font_.Color()));
    p->drawText(x, y + fm.ascent(), text);
}

void TCanvas::TextRect(const TRect& r, int x, int y, const QString& text) {
    QPainter* p = painter();
    if (!p) return;
    p->save();
    p->setClipRect(toQRect(r));
    if (brush_.Style() == bsSolid) p->fillRect(toQRect(r), toQColor(brush_.Color()));
    QFont qf = font_.toQFont();
    QFontMetrics fm(qf, device_);
    p->setFont(qf);
    p->setPen(toQColor(font_.Color()));
    p->drawText(x, y + fm.ascent(), text);
    p->restore();
}

namespace {

// Greedy word wrap of one line to the width.
QStringList wrapLine(const QString& line, int width, const QFontMetrics& fm) {
    QStringList out;
    QString cur;
    for (const QString& word : line.split(' ')) {
        QString trial = cur.isEmpty() ? word : cur + ' ' + word;
        if (!cur.isEmpty() && fm.horizontalAdvance(trial) > width) {
            out << cur;
            cur = word;
        } else {
            cur = trial;
        }
    }
    out << cur;
    return out;
}

} // namespace

TCanvas::TextMetrics& TCanvas::textMetrics(const QFont& font) {
    const int dpi = paintingDpi_ ? paintingDpi_ : device_ ? device_->logicalDpiX() : 0;
    if (!metrics_ || dpi != metrics_->dpi || (!font.isCopyOf(metrics_->font) && font != metrics_->font)) {
        metrics_.reset(); // QFontMetrics is not assignable
        metrics_.emplace(font, dpi, device_);
    }
    return *metrics_;
}

TCanvas::TextMetrics::TextMetrics(const QFont& f, int d, QPaintDevice* device)
    : font(f), dpi(d), fm(f, device), height(fm.height()), ascent(fm.ascent()),
      charWidth(std::max(1, fm.averageCharWidth())) {}

int TCanvas::TextMetrics::width(const QString& line) {
    if (const auto i = widths.constFind(line); i != widths.constEnd()) return *i;
    constexpr qsizetype kept = 20000; // a few screens of a grid; then measuring starts afresh
    if (widths.size() >= kept) widths.clear();
    const int w = fm.horizontalAdvance(line);
    widths.insert(line, w);
    return w;
}

QString TCanvas::TextMetrics::elide(const QString& line, int w) {
    const std::pair<int, QString> key(w, line);
    if (const auto i = elided.constFind(key); i != elided.constEnd()) return *i;
    constexpr qsizetype kept = 20000;
    if (elided.size() >= kept) elided.clear();
    QString e = fm.elidedText(line, Qt::ElideRight, w);
    elided.insert(key, e);
    return e;
}

namespace {

// The first CR or LF of t, or -1; looked for in ever larger pieces, so that finding a break
// costs what lies before it.
qsizetype lineBreak(QStringView t) {
    for (qsizetype done = 0, n = 256; done < t.size(); done += n, n *= 2) {
        const QStringView piece = t.mid(done, n);
        const qsizetype lf = piece.indexOf(u'\n');
        const qsizetype cr = (lf < 0 ? piece : piece.left(lf)).indexOf(u'\r');
        if (cr >= 0) return done + cr;
        if (lf >= 0) return done + lf;
    }
    return -1;
}

// The text as one line: its CR and LF left out.
QString withoutBreaks(QString t) {
    t.remove(u'\r');
    t.remove(u'\n');
    return t;
}

// Where the line that ends at the break at `at` is followed by the next one.
qsizetype afterBreak(QStringView t, qsizetype at) {
    return t[at] == u'\r' && at + 1 < t.size() && t[at + 1] == u'\n' ? at + 2 : at + 1;
}

// The lines of the text, split at CR, LF and CR LF alike.
QStringList splitLines(QStringView text) {
    QStringList lines;
    qsizetype from = 0;
    for (qsizetype at; (at = lineBreak(text.mid(from))) >= 0; from = afterBreak(text, from + at))
        lines << text.mid(from, at).toString();
    lines << text.mid(from).toString();
    return lines;
}

// Characters kept past the point where a cut line overflows, so that the shaping at the
// cut is that of the whole line.
constexpr qsizetype shapingContext = 16;

} // namespace

// A line much wider than the rectangle shows no more than its start: an elided line is
// laid out only as far as it overflows the width (the elided text is that of the whole
// line), so that a cell holding megabytes paints as fast as any other.
QString TCanvas::visiblePart(const QString& text, qsizetype& from, bool& cut, int width, bool singleLine,
                             TextMetrics& tm) {
    const qsizetype rest = text.size() - from;
    qsizetype n =
        std::min<qsizetype>(rest, 2 * qsizetype(std::max(width, 1)) / tm.charWidth + shapingContext);
    for (;;) {
        QString part = text.mid(from, n); // the whole text is shared, not copied
        if (singleLine) {
            part = withoutBreaks(std::move(part));
        } else if (const qsizetype b = lineBreak(part); b >= 0) {
            part.truncate(b);
            from = afterBreak(text, from + b);
            cut = false;
            return part;
        }
        if (n >= rest) {
            from = text.size();
            cut = false;
            return part;
        }
        if (tm.width(part) > width) {
            // The line goes on past what is shown; its end is looked for only when a
            // further line would show.
            const qsizetype k = std::min(rest, n + shapingContext);
            if (k > n) {
                QString more = text.mid(from + n, k - n);
                if (singleLine) {
                    more = withoutBreaks(std::move(more));
                } else if (const qsizetype b = lineBreak(more); b >= 0) {
                    more.truncate(b);
                }
                part += more;
            }
            from += n;
            cut = true;
            return part;
        }
        n = std::min(rest, 2 * n);
    }
}

int TCanvas::DrawText(const QString& text, TRect& r, unsigned flags) {
    const QFont& qf = font_.qfont();
    TextMetrics& tm = textMetrics(qf);
    const QFontMetrics& fm = tm.fm;
    const int lh = tm.height;
    const bool single = flags & DT_SINGLELINE;
    // Word breaking applies to the lines of a text of several lines.
    const bool wrap = !single && (flags & DT_WORDBREAK);
    if (flags & DT_CALCRECT) {
        QStringList lines;
        if (single) {
            lines << withoutBreaks(text);
        } else {
            for (const QString& l : splitLines(text)) {
                if (wrap)
                    lines << wrapLine(l, r.Width(), fm);
                else
                    lines << l;
            }
        }
        const int total = lh * int(lines.size());
        int maxw = 0;
        for (const QString& l : lines)
            maxw = std::max(maxw, fm.horizontalAdvance(l));
        r.Right = r.Left + maxw;
        r.Bottom = r.Top + total;
        return total;
    }
    QPainter* p = painter();
    if (!p) return 0;
    const bool clip = !(flags & DT_NOCLIP);
    if (clip) p->setClipRect(toQRect(r));
    beginText(*p, qf);
    int y = r.Top;
    if (single) {
        if (flags & DT_VCENTER)
            y = r.Top + (r.Height() - lh) / 2;
        else if (flags & DT_BOTTOM)
            y = r.Bottom - lh;
    }
    // Only the lines that reach into the rectangle are laid out (all of them without
    // clipping); an elided line only as far as it is shown.
    const QStringView all(text);
    const bool elide = (flags & DT_END_ELLIPSIS) && !wrap;
    qsizetype from = 0;
    bool cut = false; // `from` lies inside a line cut short
    int height = 0;
    const auto put = [&](const QString& l) {
        drawLine(*p, l, r, y, flags, tm);
        y += lh;
        height += lh;
    };
    do {
        if (clip && y >= r.Bottom) break;
        if (cut) {
            const qsizetype b = lineBreak(all.mid(from));
            if (b < 0) break;
            from = afterBreak(all, from + b);
            cut = false;
        }
        QString l;
        if (elide) {
            l = visiblePart(text, from, cut, std::max(0, r.Width()), single, tm);
        } else if (single) {
            l = withoutBreaks(text);
            from = all.size();
        } else {
            const qsizetype b = lineBreak(all.mid(from));
            l = all.mid(from, b < 0 ? all.size() - from : b).toString();
            from = b < 0 ? all.size() : afterBreak(all, from + b);
        }
        if (!wrap) {
            put(l);
            continue;
        }
        for (const QString& piece : wrapLine(l, r.Width(), fm)) {
            if (clip && y >= r.Bottom) break;
            put(piece);
        }
    } while (!single && (from < all.size() || cut));
    p->setClipping(false);
    return height;
}

void TCanvas::beginText(QPainter& p, const QFont& qf) {
    // The painter keeps the font between texts; it is set again only when it changed
    // (every drawing of this canvas sets the font and pen it draws with).
    if (!qf.isCopyOf(painterFontSet_) || !p.font().isCopyOf(painterFont_)) {
        p.setFont(qf);
        painterFontSet_ = qf;
        painterFont_ = p.font();
    }
}

void TCanvas::drawLine(QPainter& p, QString l, const TRect& r, int y, unsigned flags, TextMetrics& tm) {
    const QColor fg = toQColor(font_.Color()), bg = toQColor(brush_.Color());
    // The width (for an ellipsis, the alignment, a background) and the elided text come
    // from what was already measured in this font where they can, so that a repainted text
    // is laid out once, by the drawing.
    int w = tm.width(l);
    if ((flags & DT_END_ELLIPSIS) && w > r.Width()) {
        l = tm.elide(l, std::max(0, r.Width()));
        w = tm.width(l);
    }
    int x = r.Left;
    if (flags & DT_CENTER)
        x = r.Left + (r.Width() - w) / 2;
    else if (flags & DT_RIGHT)
        x = r.Right - w;
    if (brush_.Style() == bsSolid) p.fillRect(x, y, w, tm.height, bg);
    // The pen is set only when it is not already the text's colour (one cell after another
    // draws in the same colour).
    const QPen& pen = p.pen();
    if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern || pen.color() != fg ||
        pen.widthF() != 1)
        p.setPen(fg);
    p.drawText(x, y + tm.ascent, l);
}

namespace {
// Line (column) i of n of a gradient from c1 to c2.
QRgb gradientStep(TColor c1, TColor c2, int i, int n) {
    const int d = std::max(1, n - 1);
    auto mix = [&](int a, int b) { return a + (b - a) * i / d; };
    return qRgb(mix(GetRValue(c1), GetRValue(c2)), mix(GetGValue(c1), GetGValue(c2)),
                mix(GetBValue(c1), GetBValue(c2)));
}
} // namespace

const QImage& TCanvas::gradientImage(TColor c1, TColor c2, int w, int h, bool horizontal) {
    for (std::size_t i = 0; i < gradients_.size(); ++i) {
        const Gradient& g = gradients_[i];
        if (g.c1 == c1 && g.c2 == c2 && g.w == w && g.h == h && g.horizontal == horizontal) {
            if (i > 0) std::swap(gradients_[i], gradients_[0]); // the most used first
            return gradients_[0].image;
        }
    }
    QImage image(w, h, QImage::Format_RGB32);
    const int n = horizontal ? w : h;
    for (int i = 0; i < n; ++i) {
        const QRgb c = gradientStep(c1, c2, i, n);
        if (horizontal)
            for (int y = 0; y < h; ++y)
                image.setPixel(i, y, c);
        else
            std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(i)), w, c);
    }
    constexpr std::size_t kept = 16;
    if (gradients_.size() >= kept) gradients_.pop_back();
    gradients_.insert(gradients_.begin(), Gradient{c1, c2, w, h, horizontal, std::move(image)});
    return gradients_[0].image;
}

void TCanvas::GradientFill(const TRect& r, TColor c1, TColor c2, bool horizontal) {
    QPainter* p = painter();
    if (!p || r.Width() <= 0 || r.Height() <= 0) return;
    c1 = ColorToRGB(c1);
    c2 = ColorToRGB(c2);
    // On pixels, a gradient of a cell's size is drawn whole, as one picture kept for the
    // next cell of that size and those colours; each line (column) is one colour as if
    // filled alone.
    constexpr int largest = 256 * 1024;
    if (p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Raster &&
        r.Width() * r.Height() <= largest) {
        p->drawImage(r.Left, r.Top, gradientImage(c1, c2, r.Width(), r.Height(), horizontal));
        return;
    }
    const int n = horizontal ? r.Width() : r.Height();
    for (int i = 0; i < n; ++i) {
        const QColor c(gradientStep(c1, c2, i, n));
        if (horizontal)
            p->fillRect(r.Left + i, r.Top, 1, r.Height(), c);
        else
            p->fillRect(r.Left, r.Top + i, r.Width(), 1, c);
    }
}

void TCanvas::Draw(int x, int y, TBitmap& b) {
    QPainter* p = painter();
    if (p && !b.Empty()) p->drawImage(x, y, b.image());
}

void TCanvas::StretchDraw(const TRect& r, TBitmap& b) {
    if (!b.Empty()) StretchDraw(r, b.image());
}

void TCanvas::StretchDraw(const TRect& r, const QImage& img) {
    QPainter* p = painter();
    if (!p || img.isNull()) return;
    p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    p->drawImage(toQRect(r), img);
}

TColor TCanvas::Pixel(int x, int y) {
    if (!device_ || device_->devType() != QInternal::Image) return clNone;
    Flush();
    const QImage* img = static_cast<QImage*>(device_);
    if (!img->valid(x, y)) return clNone;
    return fromQColor(img->pixelColor(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor c) {
    if (QPainter* p = painter()) p->fillRect(x, y, 1, 1, toQColor(c));
}

// ---- bitmaps ----------------------------------------------------------------------------

TBitmap::TBitmap() {
    canvas_.Attach(&image_, nullptr);
}

TBitmap::TBitmap(int w, int h) : TBitmap() {
    SetSize(w, h);
}

TBitmap::~TBitmap() {
    canvas_.Flush();
}

void TBitmap::SetSize(int w, int h) {
    canvas_.Flush();
    if (w == Width() && h == Height()) return;
    QImage n;
    if (w > 0 && h > 0) {
        n = QImage(w, h, QImage::Format_RGB32);
        n.fill(Qt::white);
        if (!image_.isNull()) {
            QPainter p(&n);
            p.drawImage(0, 0, image_);
        }
    }
    image_ = n;
}

const QImage& TBitmap::image() {
    canvas_.Flush();
    return image_;
}

void TBitmap::Assign(const QImage& img) {
    canvas_.Flush();
    image_ = img.convertToFormat(QImage::Format_RGB32);
}

bool TBitmap::LoadFromFile(const QString& path) {
    // Through the file layer: a pipe or a device is refused instead of blocking, and a file
    // larger than any picture the programs show is not read.
    constexpr std::uint64_t najwiekszy_obraz = std::uint64_t{256} << 20;
    std::string bajty;
    if (!rtl::readFile(path.toStdString(), bajty, najwiekszy_obraz)) return false;
    QImage img;
    if (!img.loadFromData(reinterpret_cast<const uchar*>(bajty.data()), static_cast<int>(bajty.size()),
                          QFileInfo(path).suffix().toLatin1().constData()) &&
        !img.loadFromData(reinterpret_cast<const uchar*>(bajty.data()), static_cast<int>(bajty.size())))
        return false;
    Assign(img);
    return true;
}

bool TBitmap::SaveToFile(const QString& path) {
    // Encoded in memory in the format the name's extension gives, then written whole.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image().save(&buffer, QFileInfo(path).suffix().toLower().toLatin1().constData())) return false;
    return rtl::writeFileAtomic(path.toStdString(),
                                std::string_view(bytes.constData(), size_t(bytes.size())));
}
