// The standard controls.
#include "platform/ui/stdctrls.h"

#include "platform/rtl/daty.h"

#include <QButtonGroup>
#include <QDate>
#include <QPainter>
#include <QRegularExpression>
#include <QTabBar>
#include <algorithm>

TCheckBox::TCheckBox(TControl* parent) : TWidget<QCheckBox>(parent) {
    // Click comes from toggled, which Qt also emits on setChecked, so a change made in code fires
    // it too.
    clickOnRelease_ = false;
    resize(97, 17);
    QObject::connect(this, &QCheckBox::toggled, life(), [this] { uiSafely([this] { Click(); }); });
}

TRadioButton::TRadioButton(TControl* parent) : TWidget<QRadioButton>(parent) {
    clickOnRelease_ = false;
    resize(113, 17);
    QObject::connect(this, &QRadioButton::toggled, life(), [this](bool on) {
        // Only the button that turns on fires Click; the one in its group that turns off does not.
        if (on) uiSafely([this] { Click(); });
    });
}

TGroupBox::TGroupBox(TControl* parent) : TWidget<QGroupBox>(parent) {
    resize(185, 105);
}

namespace {

// The frame's top line runs through the middle of the title.
int groupTitleHeight(const QWidget& w) {
    return w.fontMetrics().height();
}

// An etched frame (a shadow line with a highlight line inside it) whose top runs through
// the title, and the title on the box's colour over it.
void paintGroupFrame(QGroupBox& w) {
    QPainter p(&w);
    const int th = groupTitleHeight(w);
    // The frame starts half a title height down: with a 16-pixel font, its top line is at y 8.
    const QRect r = w.rect().adjusted(0, th / 2, -1, -1);
    p.setPen(toQColor(clBtnShadow));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(toQColor(clBtnHighlight));
    // The highlight lines run one pixel inside the shadow rectangle on the top and left, and along
    // the outer right and bottom edges.
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    if (w.title().isEmpty()) return;
    // The width is measured without the mnemonic marks: "&Dane" becomes "Dane" and "A&&B" becomes
    // "A&B", the text that is drawn.
    const QString shown = QString(w.title()).remove(QRegularExpression("&(?!&)"));
    const QRect t(8, 0, w.fontMetrics().horizontalAdvance(shown) + 4, th);
    // The title is filled with the window colour so that the frame line does not cross it. The box
    // is 4 pixels wider than the text.
    p.fillRect(t, w.palette().color(QPalette::Window));
    p.setPen(w.palette().color(w.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(t, Qt::AlignCenter | Qt::TextShowMnemonic, w.title());
}

} // namespace

void TGroupBox::paintEvent(QPaintEvent*) {
    paintGroupFrame(*this);
}

// ---- radio group ------------------------------------------------------------------------

TRadioGroup::TRadioGroup(TControl* parent) : TWidget<QGroupBox>(parent) {
    clickOnRelease_ = false;
    resize(185, 105);
}

void TRadioGroup::SetItems(const QStringList& items) {
    // The old buttons are deleted and rebuilt. They are not auto-exclusive, because SetItemIndex
    // keeps exactly one checked.
    for (QRadioButton* b : buttons_)
        delete b;
    buttons_.clear();
    items_ = items;
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setAutoExclusive(false);
        b->show();
        const int idx = int(i);
        // A click always goes through SetItemIndex. Clicking the checked button unchecks it in Qt,
        // and SetItemIndex checks it again without firing Click, since the index did not change.
        QObject::connect(b, &QRadioButton::clicked, life(), [this, idx] { SetItemIndex(idx); });
        buttons_.push_back(b);
    }
    // An index that is still in range is kept, and any other becomes -1. In neither case does the
    // index change, so SetItems never fires Click.
    if (index_ >= int(items.size())) index_ = -1;
    SetItemIndex(index_);
    layoutButtons();
}

void TRadioGroup::SetItemIndex(int i) {
    // Any index outside -1 to count-1 means no button is checked.
    if (i < -1 || i >= int(buttons_.size())) i = -1;
    const bool changed = i != index_;
    index_ = i;
    for (size_t k = 0; k < buttons_.size(); ++k)
        buttons_[k]->setChecked(int(k) == i);
    // Click fires only on a real change, including one made in code.
    if (changed) uiSafely([this] { Click(); });
}

void TRadioGroup::SetColumns(int c) {
    // At least one column, so the row count below never divides by zero.
    columns_ = std::max(1, c);
    layoutButtons();
}

QRect TRadioGroup::contentsArea() const {
    const int th = groupTitleHeight(*this);
    // The inside of the frame: below the title, with two pixels kept for the frame lines on each
    // side and at the bottom.
    return QRect(2, th, std::max(0, width() - 4), std::max(0, height() - th - 2));
}

void TRadioGroup::paintEvent(QPaintEvent*) {
    paintGroupFrame(*this);
}

// The buttons share the inside of the frame (below its title, inside its lines) in columns
// of equal rows, each button centred in its row.
void TRadioGroup::layoutButtons() {
    if (buttons_.empty()) return;
    const int n = int(buttons_.size());
    // The buttons fill column by column: 5 buttons in 2 columns make 3 rows, with buttons 0 to 2
    // in the first column and 3 and 4 in the second.
    const int rows = (n + columns_ - 1) / columns_;
    const QRect in = contentsArea().adjusted(6, 0, -2, 0);
    const int w = std::max(1, in.width() / columns_);
    const int h = std::max(1, in.height() / rows);
    // A row is never taller than the button itself, and the button is centred in the space left
    // over.
    const int bh = std::min(h, buttons_.front()->sizeHint().height());
    for (int i = 0; i < n; ++i) {
        const int col = i / rows, row = i % rows;
        buttons_[size_t(i)]->setGeometry(in.left() + col * w, in.top() + row * h + (h - bh) / 2, w, bh);
    }
}

void TRadioGroup::resizeEvent(QResizeEvent* e) {
    TWidget<QGroupBox>::resizeEvent(e);
    layoutButtons();
}

// ---- edits -------------------------------------------------------------------------------

TEdit::TEdit(TControl* parent) : TWidget<QLineEdit>(parent) {
    resize(121, 21);
    // Change runs on every textChanged, including text set in code.
    QObject::connect(this, &QLineEdit::textChanged, life(), [this] { uiSafely([this] { Change(); }); });
}

// The label is a child of the edit's parent, so it can sit outside the edit's own area.
TLabeledEdit::TLabeledEdit(TControl* parent) : TEdit(parent), label_(new TLabel(parent)) {
    placeLabel();
}

void TLabeledEdit::SetBounds(int l, int t, int w, int h) {
    // The label follows every move of the edit.
    TEdit::SetBounds(l, t, w, h);
    placeLabel();
}

void TLabeledEdit::SetVisible(bool v) {
    TEdit::SetVisible(v);
    label_->SetVisible(v);
}

void TLabeledEdit::placeLabel() {
    if (!label_) return;
    const int lw = label_->Width(), lh = label_->Height();
    switch (position_) {
    case lpAbove:
        label_->move(Left(), Top() - lh - spacing_);
        break;
    case lpBelow:
        label_->move(Left(), Top() + Height() + spacing_);
        break;
    case lpLeft:
        // To the left and the right, the label is centred against the edit's height. For example,
        // with the edit at x 100, a 50-pixel label and spacing 3, the label goes to x 47.
        label_->move(Left() - lw - spacing_, Top() + (Height() - lh) / 2);
        break;
    case lpRight:
        label_->move(Left() + Width() + spacing_, Top() + (Height() - lh) / 2);
        break;
    }
}

// ---- up-down --------------------------------------------------------------------------

TUpDown::TUpDown(TControl* parent) : TWidget<QWidget>(parent) {
    clickOnRelease_ = false;
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    QObject::connect(up_, &QToolButton::clicked, life(), [this] { uiSafely([this] { Step(btNext); }); });
    QObject::connect(down_, &QToolButton::clicked, life(), [this] { uiSafely([this] { Step(btPrev); }); });
    resize(17, 21);
}

int TUpDown::Position() const {
    if (edit_) {
        bool ok = false;
        // The associated edit's text wins when it parses, clamped to the range: with a range of 0
        // to 10, "15" gives 10. Text that does not parse gives the stored position.
        const int v = edit_->Text().trimmed().toInt(&ok);
        if (ok) return std::clamp(v, min_, max_);
    }
    return pos_;
}

void TUpDown::SetPosition(int p) {
    pos_ = std::clamp(p, min_, max_);
    if (edit_) edit_->SetText(QString::number(pos_));
}

void TUpDown::SetAssociate(TEdit* e) {
    edit_ = e;
    if (e) {
        // The control is docked against the edit's right edge, 17 pixels wide and as tall as the
        // edit. The edit then shows the stored position.
        SetBounds(e->Left() + e->Width(), e->Top(), 17, e->Height());
        SetPosition(pos_);
    }
}

void TUpDown::Step(TUDBtnType b) {
    // At the limit the position stays clamped, and OnClick still fires with the button pressed.
    SetPosition(Position() + (b == btNext ? step_ : -step_));
    if (OnClick) OnClick(this, b);
}

// A resize lays the two arrows out one over the other.
namespace {
void placeArrows(QWidget* w, QToolButton* up, QToolButton* down) {
    up->setGeometry(0, 0, w->width(), w->height() / 2);
    // With an odd height the lower arrow takes the extra pixel: a height of 21 gives 10 and 11.
    down->setGeometry(0, w->height() / 2, w->width(), w->height() - w->height() / 2);
}
} // namespace

void TUpDown::Resize() {
    placeArrows(this, up_, down_);
    TControl::Resize();
}

// ---- memo, speed button ------------------------------------------------------------------

TMemo::TMemo(TControl* parent) : TWidget<QPlainTextEdit>(parent) {
    resize(185, 89);
    QObject::connect(this, &QPlainTextEdit::textChanged, life(), [this] {
        // OnChange runs on every textChanged, including text set in code.
        if (OnChange) uiSafely([this] { OnChange(this); });
    });
}

void TMemo::SetScrollBars(TScrollStyle s) {
    applyScrollStyle(*this, s, Qt::ScrollBarAlwaysOn);
}

TSpeedButton::TSpeedButton(TControl* parent) : TWidget<QToolButton>(parent) {
    clickOnRelease_ = false;
    resize(23, 22);
    QObject::connect(this, &QToolButton::clicked, life(), [this] { uiSafely([this] { Click(); }); });
}

void TSpeedButton::SetGlyph(const QImage& img) {
    setIcon(QIcon(QPixmap::fromImage(img)));
    // The icon is shown at the glyph's own size.
    setIconSize(img.size());
}

void TSpeedButton::SetToolIcon(TToolIcon icon) {
    toolIcon_ = icon;
    setIcon(toolIcon(icon));
    // The freedesktop sizes: 22 pixels on the programs' 28- and 30-pixel buttons, 16 on
    // smaller ones.
    const int side = std::min(Width(), Height()) >= 28 ? 22 : 16;
    setIconSize(QSize(side, side));
}

// ---- shapes and bevels -----------------------------------------------------------------

TShape::TShape(TControl* parent) : TGraphicControl(parent) {
    resize(65, 65);
}

void TShape::Paint() {
    TCanvas& c = canvas_;
    *c.Pen() = pen_;
    *c.Brush() = brush_;
    const int pw = pen_.Width();
    // The outline is inset by half the pen: a 65-pixel shape with pen width 3 gives x 1 and a side
    // of 63. A pen of 0 gives a side of 64, and a pen of 1 gives 65.
    int x = pw / 2, y = pw / 2, w = Width() - pw + 1, h = Height() - pw + 1;
    if (pw == 0) {
        --w;
        --h;
    }
    if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
        // Square kinds use the smaller side and are centred: 80 by 50 gives a side of 50, moved
        // right by 15.
        const int s = std::min(w, h);
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = h = s;
    }
    switch (shape_) {
    case stRectangle:
    case stSquare:
        c.Rectangle(x, y, x + w, y + h);
        break;
    case stRoundRect:
    case stRoundSquare: {
        // The corners are rounded with a quarter of the smaller side: 60 gives 15.
        const int r = std::min(w, h) / 4;
        c.RoundRect(x, y, x + w, y + h, r, r);
        break;
    }
    case stEllipse:
    case stCircle:
        c.Ellipse(x, y, x + w, y + h);
        break;
    }
}

TBevel::TBevel(TControl* parent) : TGraphicControl(parent) {
    resize(50, 50);
    // Mouse events pass through the bevel to the controls under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::Paint() {
    TCanvas& c = canvas_;
    // Lowered puts the shadow at the top and left and the highlight at the bottom and right.
    // Raised swaps them.
    const TColor c1 = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor c2 = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
    const int w = Width(), h = Height();
    auto line = [&](TColor col, int x1, int y1, int x2, int y2) {
        c.Pen()->SetColor(col);
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    switch (shape_) {
    case bsBox:
        line(c1, 0, h - 1, 0, 0);
        line(c1, 0, 0, w - 1, 0);
        line(c2, w - 1, 0, w - 1, h - 1);
        line(c2, w - 1, h - 1, 0, h - 1);
        break;
    case bsFrame:
        line(c1, 0, 0, w - 1, 0);
        line(c1, 0, 0, 0, h - 1);
        // A frame is two outlines one pixel apart in opposite colours, which looks etched.
        line(c1, w - 2, 1, w - 2, h - 2);
        line(c1, 1, h - 2, w - 2, h - 2);
        line(c2, 1, 1, w - 2, 1);
        line(c2, 1, 1, 1, h - 2);
        line(c2, w - 1, 0, w - 1, h);
        line(c2, 0, h - 1, w, h - 1);
        break;
    case bsTopLine:
        line(c1, 0, 0, w, 0);
        line(c2, 0, 1, w, 1);
        break;
    case bsBottomLine:
        line(c1, 0, h - 2, w, h - 2);
        line(c2, 0, h - 1, w, h - 1);
        break;
    case bsLeftLine:
        line(c1, 0, 0, 0, h);
        line(c2, 1, 0, 1, h);
        break;
    case bsRightLine:
        line(c1, w - 2, 0, w - 2, h);
        line(c2, w - 1, 0, w - 1, h);
        break;
    case bsSpacer:
        break;
    }
}

// ---- status bar ---------------------------------------------------------------------------

TStatusBar::TStatusBar(TControl* parent) : TGraphicControl(parent) {
    // The bar takes the parent's client width (200 with no parent) and is aligned to the bottom.
    resize(parent ? parent->ClientWidth() : 200, 19);
    SetAlign(alBottom);
}

void TStatusBar::SetPanelText(int i, const QString& t) {
    // An index with no panel is ignored.
    if (i >= 0 && i < int(panels_.size())) {
        panels_[size_t(i)].Text = t;
        update();
    }
}

void TStatusBar::Paint() {
    TCanvas& c = canvas_;
    c.Brush()->SetColor(Color());
    c.FillRect(ClientRect());
    c.Brush()->SetStyle(bsClear);
    // In simple mode, or with no panels, the one simple text fills the bar.
    if (simple_ || panels_.empty()) {
        TRect r{4, 0, Width() - 4, Height()};
        c.DrawText(simpleText_, r, DT_SINGLELINE | DT_VCENTER);
        return;
    }
    int x = 0;
    for (size_t i = 0; i < panels_.size(); ++i) {
        // The last panel takes the rest of the width: on a 400-pixel bar with panels of 100 and
        // 150, the third is 150 wide. Each text is kept 4 pixels from its panel's left edge and 2
        // from its right.
        const int w = i + 1 == panels_.size() ? Width() - x : panels_[i].Width;
        TRect r{x + 4, 0, x + w - 2, Height()};
        c.DrawText(panels_[i].Text, r, DT_SINGLELINE | DT_VCENTER);
        x += w;
    }
}

// ---- pages ------------------------------------------------------------------------------

TTabSheet::TTabSheet(TPageControl* pages) : TWidget<QWidget>(pages), pages_(pages) {
    // The sheet becomes a tab of its page control at once, with the caption it has then.
    pages->addPage(this);
}

void TTabSheet::SetCaption(const QString& c) {
    // The caption is stored even before the sheet is a tab.
    caption_ = c;
    const int i = pages_->indexOf(this);
    if (i >= 0) pages_->setTabText(i, c);
}

int TTabSheet::PageIndex() const {
    // The index is -1 when the sheet is not among the control's tabs.
    return pages_->indexOf(const_cast<TTabSheet*>(this));
}

void TTabSheet::SetTabVisible(bool v) {
    const int i = PageIndex();
    if (i >= 0) pages_->setTabVisible(i, v);
}

TPageControl::TPageControl(TControl* parent) : TWidget<QTabWidget>(parent) {
    clickOnRelease_ = false;
    resize(289, 193);
    QObject::connect(this, &QTabWidget::currentChanged, life(), [this] {
        // OnChange runs only for changes made by the user. byCode_ hides those made by addTab (the
        // first tab becomes current) and by SetActivePageIndex.
        if (!byCode_ && OnChange) uiSafely([this] { OnChange(this); });
    });
}

void TPageControl::addPage(TTabSheet* p) {
    pages_.push_back(p);
    byCode_ = true;
    addTab(p, p->Caption());
    byCode_ = false;
}

TTabSheet* TPageControl::ActivePage() const {
    // The result is null when there is no current page or the current widget is not a sheet.
    return dynamic_cast<TTabSheet*>(currentWidget());
}

void TPageControl::SetActivePage(TTabSheet* p) {
    if (p) SetActivePageIndex(indexOf(p));
}

void TPageControl::SetActivePageIndex(int i) {
    byCode_ = true;
    setCurrentIndex(i);
    byCode_ = false;
}

// ---- image, date picker -----------------------------------------------------------------

TImage::TImage(TControl* parent) : TGraphicControl(parent) {
    resize(105, 105);
    // Any change to the picture repaints the control.
    picture_.OnChange = [this] { update(); };
}

void TImage::Paint() {
    TBitmap* b = picture_.Bitmap();
    if (b->Empty()) return;
    const int iw = b->Width(), ih = b->Height(), cw = Width(), ch = Height();
    int w = iw, h = ih;
    // Stretch scales to fit. Proportional alone only shrinks images larger than the control: a 200
    // by 100 image in a 100 by 100 control scales by 0.5 to 100 by 50, and centring puts it at y
    // 25.
    if (stretch_ || (proportional_ && (iw > cw || ih > ch))) {
        if (proportional_) {
            const double s = std::min(double(cw) / iw, double(ch) / ih);
            w = int(iw * s);
            h = int(ih * s);
        } else {
            w = cw;
            h = ch;
        }
    }
    const int x = center_ ? (cw - w) / 2 : 0, y = center_ ? (ch - h) / 2 : 0;
    canvas_.StretchDraw(TRect{x, y, x + w, y + h}, *b);
}

TDateTimePicker::TDateTimePicker(TControl* parent) : TWidget<QDateEdit>(parent) {
    // The date format follows the runtime's short date format.
    setDisplayFormat(QString::fromStdString(rtl::shortDateFormat()));
    setCalendarPopup(true);
    resize(186, 21);
    QObject::connect(this, &QDateEdit::dateChanged, life(), [this] {
        if (OnChange) uiSafely([this] { OnChange(this); });
    });
}

void TDateTimePicker::focusInEvent(QFocusEvent* e) {
    // Each entry into the control starts a new run of typed digits.
    typed_.clear();
    TWidget<QDateEdit>::focusInEvent(e);
}

void TDateTimePicker::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    // A digit typed without Ctrl or Alt is handled here. Any other key ends the run of typed
    // digits and gets the usual handling.
    if (t.size() == 1 && t[0].isDigit() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        typeDigit(t[0].digitValue());
        e->accept();
        return;
    }
    typed_.clear();
    TWidget<QDateEdit>::keyPressEvent(e);
}

void TDateTimePicker::typeDigit(int digit) {
    const Section s = currentSection();
    // Digits outside the day, month and year sections are dropped.
    if (s != DaySection && s != MonthSection && s != YearSection) return;
    if (s != typedSection_) typed_.clear();
    typedSection_ = s;
    typed_ += QChar('0' + digit);
    const int v = typed_.toInt();
    const QDate was = date();
    int y = was.year(), m = was.month(), d = was.day();
    bool complete = false;
    if (s == YearSection) {
        const int width = displayFormat().contains("yyyy") ? 4 : 2;
        complete = typed_.size() >= width;
        // In a four-digit year the value is used only after four digits. In a two-digit year the
        // century stays: 2019 with "24" typed gives 2024.
        if (complete) y = width == 4 ? v : y / 100 * 100 + v;
    } else {
        const int most = s == DaySection ? 31 : 12;
        // "0" waits for the second digit; "4" in a day (or "2" in a month) can have none.
        complete = typed_.size() >= 2 || v * 10 > most;
        // Values out of range leave the field as it was: typing "3" then "5" in the day shows 3,
        // and "35" keeps 3 but still ends the field.
        if (v >= 1 && v <= most) (s == DaySection ? d : m) = v;
    }
    if (QDate(y, m, 1).isValid()) {
        // The day is clamped to the month's length: 31 January with month 2 typed in 2023 becomes
        // 28 February. A date outside the allowed range is not set.
        const QDate now(y, m, std::min(d, QDate(y, m, 1).daysInMonth()));
        if (now != was && now >= minimumDate() && now <= maximumDate()) setDate(now);
    }
    if (complete) {
        typed_.clear();
        // A finished field moves the cursor to the next section, if there is one.
        if (currentSectionIndex() + 1 < sectionCount()) setCurrentSectionIndex(currentSectionIndex() + 1);
    }
    // The section stays selected, so the next digit replaces it.
    setSelectedSection(currentSection());
}

// The day count and the calendar date cross through the runtime's one calendar.
double TDateTimePicker::Date() const {
    const QDate d = date();
    // t starts at 0, and 0 is what is returned if the runtime leaves it unset.
    double t = 0;
    rtl::tryEncodeDate(d.year(), d.month(), d.day(), t);
    return t;
}
void TDateTimePicker::SetDate(double t) {
    int y = 0, m = 0, d = 0;
    // The runtime splits the day count into year, month and day, and the picker shows that
    // calendar date.
    rtl::decodeDate(t, y, m, d);
    setDate(QDate(y, m, d));
}
