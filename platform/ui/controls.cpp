// Components, the control base and the basic controls.
#include "platform/ui/controls.h"

#include "platform/ui/forms.h"
#include "platform/ui/menus.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

// ---- components ---------------------------------------------------------------------

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    // Registering with the owner lets the owner's destructor free this component; a component with
    // no owner is freed only by whoever created it.
    if (owner_) owner_->owned_.push_back(this);
}

// Owned components are freed newest first, then this one leaves its owner's list, so the owner
// never deletes it a second time.
TComponent::~TComponent() {
    while (!owned_.empty()) {
        TComponent* c = owned_.back();
        owned_.pop_back();
        // Clearing the child's owner first stops the child's destructor from searching and erasing
        // in the vector that this loop is draining.
        c->owner_ = nullptr;
        delete c;
    }
    if (owner_) {
        auto& v = owner_->owned_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

// Any code not listed, crDefault and crArrow among them, gives the arrow cursor.
Qt::CursorShape toQtCursor(int c) {
    switch (c) {
    case crHourGlass:
        return Qt::WaitCursor;
    case crCross:
        return Qt::CrossCursor;
    case crIBeam:
        return Qt::IBeamCursor;
    case crSizeNESW:
        return Qt::SizeBDiagCursor;
    case crSizeNS:
        return Qt::SizeVerCursor;
    case crSizeNWSE:
        return Qt::SizeFDiagCursor;
    case crSizeWE:
        return Qt::SizeHorCursor;
    case crDrag:
        return Qt::DragMoveCursor;
    case crNo:
        return Qt::ForbiddenCursor;
    case crHandPoint:
        return Qt::PointingHandCursor;
    case crSizeAll:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Returns nullptr when neither the widget nor any ancestor is a TControl, for example for a bare
// Qt dialog.
TControl* controlOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* c = dynamic_cast<TControl*>(w)) return c;
    return nullptr;
}

// ---- double clicks ----------------------------------------------------------------------

namespace {
// The press being delivered is the second of a double click.
bool secondPress = false;

// The widget that a press on a window goes to first: under an open pop-up the pop-up's
// child under the pointer (or the pop-up), else the widget that grabbed the mouse, else the
// window's child under the pointer (or the window itself).
QWidget* pressedWidget(const QWindow* window, const QMouseEvent& m) {
    // An open pop-up takes precedence. Its child is found from the global position, because the
    // event's position is relative to the window that received it, which need not be the pop-up.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QWidget* c = popup->childAt(popup->mapFromGlobal(m.globalPosition().toPoint()));
        return c ? c : popup;
    }
    if (QWidget* g = QWidget::mouseGrabber()) return g;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window) {
            // Here the window's top-level widget covers the window, so the event's window-relative
            // position is used unchanged.
            QWidget* c = top->childAt(m.position().toPoint());
            return c ? c : top;
        }
    return nullptr;
}

// Whether the program's own control gets a press given to w: w is a control, or the area
// through which a control gets its mouse events (a form's client area, the viewport of a
// scrolling control such as the grid or a memo). Qt's own widgets (the scroll bars inside
// those controls among them) are not.
bool ownControlGets(QWidget* w) {
    if (!w) return false;
    if (dynamic_cast<TControl*>(w)) return true;
    TControl* c = controlOf(w);
    if (!c) return false;
    // A form's client area and similar inner widgets count because the control's mouse plumbing
    // handles events there as its own.
    if (c->ClientWidget() == w) return true;
    auto* area = qobject_cast<QAbstractScrollArea*>(c->widget());
    return area && area->viewport() == w;
}

// Qt hands the second press of a double click to widgets as a double-click event alone.
// This sees that press as it reaches its window and, when it goes to one of the program's
// own controls, delivers it there as a plain press (so every control, and the context menu
// that a right press asks for, follow it as any other press); Qt's double-click event comes
// after it as before. Qt's own widgets get the events as Qt gives them: a scroll bar takes
// the double-click event for its second press already.
class DoubleClickPress : public QObject {
  public:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The filter is installed on the application, so it sees every object; only presses
        // delivered to a QWindow are considered, and presses already dispatched to widgets pass.
        if (e->type() != QEvent::MouseButtonPress || !o->isWindowType()) return false;
        auto* m = static_cast<QMouseEvent*>(e);
        // Qt marks the press that also starts a double click with this flag; every other press
        // passes unchanged.
        if (!(m->flags() & Qt::MouseEventCreatedDoubleClick)) return false;
        if (!ownControlGets(pressedWidget(static_cast<QWindow*>(o), *m))) return false;
        // The copy carries no double-click flag, so when it passes through this filter again, the
        // flag check lets it through to the window as an ordinary press.
        QMouseEvent press(QEvent::MouseButtonPress, m->position(), m->scenePosition(), m->globalPosition(),
                          m->button(), m->buttons(), m->modifiers(), m->pointingDevice());
        press.setTimestamp(m->timestamp());
        // mousePress reads secondPress during this synchronous send to add ssDouble. It is reset
        // right after, so no later press carries it.
        secondPress = true;
        QCoreApplication::sendEvent(o, &press);
        secondPress = false;
        // Consuming the flagged original means the control receives exactly one press, the copy,
        // for the second click.
        return true;
    }
};

// Every control constructor calls this, but the filter is installed once per process. Before a
// QApplication exists it does nothing, so a later control retries; parenting the filter to qApp
// frees it with the application.
void watchDoubleClicks() {
    static bool watching = false;
    if (watching || !qApp) return;
    watching = true;
    auto* f = new DoubleClickPress;
    f->setParent(qApp);
    qApp->installEventFilter(f);
}
} // namespace

// ---- control --------------------------------------------------------------------------

TControl::TControl(QWidget* self, TControl* parent) : self_(self), parent_(parent) {
    watchDoubleClicks();
    // A change made through Font() marks the font as the control's own, so it stops following the
    // parent, and applies it to the widget. syncingFont_ suppresses this while Font() copies the
    // parent's font in.
    font_.OnChange = [this] {
        if (syncingFont_) return;
        parentFont_ = false;
        applyFont();
    };
}

TControl::~TControl() {
    // The handler captures this; clearing it keeps the font member from calling back into a
    // control that is being destroyed.
    font_.OnChange = nullptr;
}

// The TControl parent chain is searched first; a control whose chain has no form falls back to the
// form owning its widget's window.
TForm* TControl::ParentForm() const {
    for (const TControl* c = this; c; c = c->parent_)
        if (auto* f = dynamic_cast<TForm*>(const_cast<TControl*>(c))) return f;
    return dynamic_cast<TForm*>(controlOf(self_->window()));
}

int TControl::Left() const {
    return framePos().x();
}
int TControl::Top() const {
    return framePos().y();
}
int TControl::Width() const {
    return self_->width();
}
int TControl::Height() const {
    return self_->height();
}

void TControl::SetBounds(int l, int t, int w, int h) {
    // The old size is compared before moving, so a pure move can take the cheaper path below.
    const bool resized = w != Width() || h != Height();
    if (self_->isWindow()) {
        // A window's Left and Top are its frame's, as they are read back, so a window placed
        // where it was read from does not creep by its frame on every run.
        moveFrame(QPoint(l, t));
        // Negative sizes are clamped to zero, here and below.
        self_->resize(std::max(0, w), std::max(0, h));
    } else {
        self_->setGeometry(l, t, std::max(0, w), std::max(0, h));
    }
    // A resize lays out this control's own aligned children and then its siblings; a move alone
    // only matters to the parent when this control is aligned.
    if (resized)
        boundsChanged();
    else if (align_ != alNone && parent_)
        parent_->Realign();
}

void TControl::boundsChanged() {
    Realign();
    if (align_ != alNone && parent_) parent_->Realign();
}

TPoint TControl::ClientToScreen(TPoint p) const {
    QPoint g = ClientWidget()->mapToGlobal(QPoint(p.x, p.y));
    return {g.x(), g.y()};
}

TPoint TControl::ScreenToClient(TPoint p) const {
    QPoint l = ClientWidget()->mapFromGlobal(QPoint(p.x, p.y));
    return {l.x(), l.y()};
}

void TControl::SetCaption(const QString& c) {
    caption_ = c;
    self_->update();
}

bool TControl::Visible() const {
    // A child counts as visible when it was not hidden itself, even on a form not yet shown, so
    // properties read before showing stay true.
    return self_->isWindow() ? self_->isVisible() : !self_->isHidden();
}

void TControl::SetVisible(bool v) {
    self_->setVisible(v);
    // Showing or hiding an aligned control changes the space left for its aligned siblings.
    if (align_ != alNone && parent_) parent_->Realign();
}

bool TControl::Enabled() const {
    return self_->isEnabled();
}
void TControl::SetEnabled(bool e) {
    self_->setEnabled(e);
}

void TControl::SetAlign(TAlign a) {
    align_ = a;
    if (parent_) parent_->Realign();
}

namespace {
// Client widgets being laid out right now. Placing a child calls SetBounds, which asks the parent
// to Realign again, and this stack turns that nested call into a no-op.
std::vector<QWidget*> aligning;
}

// Example: a 400x300 box with top height 30, bottom 20, left width 100 and a client control. Top
// gets (0,0,400,30), bottom (0,280,400,20), left (0,30,100,250) and client (100,30,300,250).
void TControl::Realign() {
    QWidget* box = ClientWidget();
    if (std::find(aligning.begin(), aligning.end(), box) != aligning.end()) return;
    std::vector<TControl*> kids;
    // Only direct, shown, non-window children that are controls with an Align take part.
    for (QObject* o : box->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            if (auto* c = dynamic_cast<TControl*>(w);
                c && c->align_ != alNone && !w->isHidden() && !w->isWindow())
                kids.push_back(c);
    if (kids.empty()) return;
    aligning.push_back(box);
    int l = 0, t = 0, r = box->width(), b = box->height();
    // The stable sort keeps child order among controls with equal coordinates.
    auto pick = [&](TAlign a, auto less) {
        std::vector<TControl*> v;
        for (TControl* c : kids)
            if (c->align_ == a) v.push_back(c);
        std::stable_sort(v.begin(), v.end(), less);
        return v;
    };
    // Top bands stack in their current vertical order, so the highest control stays at the top.
    for (TControl* c : pick(alTop, [](TControl*x, TControl*y) { return x->Top() < y->Top(); })) {
        int h = c->Height();
        c->SetBounds(l, t, r - l, h);
        t += h;
    }
    // Sorted by descending Top, the lowest control is placed at the very bottom first.
    for (TControl* c : pick(alBottom, [](TControl*x, TControl*y) { return x->Top() > y->Top(); })) {
        int h = c->Height();
        c->SetBounds(l, b - h, r - l, h);
        b -= h;
    }
    for (TControl* c : pick(alLeft, [](TControl*x, TControl*y) { return x->Left() < y->Left(); })) {
        int w = c->Width();
        // Side bands take the height left between the top and bottom bands, never less than zero.
        c->SetBounds(l, t, w, std::max(0, b - t));
        l += w;
    }
    for (TControl* c : pick(alRight, [](TControl*x, TControl*y) { return x->Left() > y->Left(); })) {
        int w = c->Width();
        c->SetBounds(r - w, t, w, std::max(0, b - t));
        r -= w;
    }
    // Every client-aligned control gets the same remaining rectangle; the comparator that is
    // always false keeps child order.
    for (TControl* c : pick(alClient, [](TControl*, TControl*) { return false; }))
        c->SetBounds(l, t, std::max(0, r - l), std::max(0, b - t));
    aligning.pop_back();
}

// While the font was never set, every call copies the parent's font afresh, so a later change on
// the parent shows here. A root control reads the widget's font and window-text colour.
TFont* TControl::Font() {
    if (parentFont_) {
        // Follow the parent's font as the parent names it: the widget itself only holds the
        // installed font that stands in for that name.
        syncingFont_ = true;
        if (parent_) {
            font_ = *parent_->Font();
        } else {
            font_.fromQFont(self_->font());
            font_.SetColor(fromQColor(self_->palette().color(QPalette::WindowText)));
        }
        syncingFont_ = false;
    }
    return &font_;
}

void TControl::applyFont() {
    // The text colour goes to the window-text, text and button-text roles, so labels, edits and
    // buttons all draw in it.
    self_->setFont(font_.toQFont());
    QPalette p = self_->palette();
    const QColor c = toQColor(font_.Color());
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    self_->setPalette(p);
    self_->update();
    FontChanged();
}

// While the colour follows the parent, it is resolved up the chain; the top control answers its
// own color_, clBtnFace unless set.
TColor TControl::Color() const {
    if (!parentColor_) return color_;
    return parent_ ? parent_->Color() : color_;
}

void TControl::SetColor(TColor c) {
    color_ = c;
    parentColor_ = false;
    QWidget* w = ClientWidget();
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(c));
    p.setColor(QPalette::Base, toQColor(c));
    w->setPalette(p);
    // For a scroll area, the viewport is a separate widget and is coloured as well as the frame.
    w->setAutoFillBackground(true);
    if (w != self_) {
        self_->setPalette(p);
        self_->setAutoFillBackground(true);
    }
    self_->update();
}

QString TControl::Hint() const {
    return self_->toolTip();
}
void TControl::SetHint(const QString& h) {
    self_->setToolTip(h);
}
void TControl::SetCursor(int c) {
    self_->setCursor(toQtCursor(c));
}

void TControl::SetFocus() {
    // On a form that is not yet shown, the control is recorded as the form's active control
    // instead of having focus set on its widget now.
    if (TForm* f = ParentForm(); f && f != this && !f->Visible()) {
        f->SetActiveControl(this);
        return;
    }
    self_->setFocus(Qt::OtherFocusReason);
}
bool TControl::Focused() const {
    return self_->hasFocus();
}
bool TControl::CanFocus() const {
    // isVisible is false when any ancestor is hidden, so a control on a hidden form cannot take
    // focus.
    return self_->isVisible() && self_->isEnabled();
}
void TControl::Invalidate() {
    self_->update();
    // A scroll area's viewport is a separate widget and needs its own update or repaint.
    if (ClientWidget() != self_) ClientWidget()->update();
}
void TControl::Repaint() {
    self_->repaint();
    if (ClientWidget() != self_) ClientWidget()->repaint();
}
void TControl::Update() {
    // Flushes the pending update requests for this widget, so paints queued by Invalidate run
    // before this returns.
    QApplication::sendPostedEvents(self_, QEvent::UpdateRequest);
}
void TControl::BringToFront() {
    self_->raise();
}
void TControl::SendToBack() {
    self_->lower();
}

namespace {
TMouseButton buttonOf(Qt::MouseButton b) {
    // Any other button, such as the back and forward buttons, is reported as mbLeft.
    return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}
TShiftState shiftOf(QMouseEvent* e) {
    return shiftFromQt(int(e->modifiers()), int(e->buttons()));
}
} // namespace

void TControl::mousePress(QMouseEvent* e) {
    const QPoint p = toClient(e->position().toPoint());
    // Remembers that a left press began here, which a later release needs before it counts as a
    // click.
    if (e->button() == Qt::LeftButton) pressed_ = true;
    const TShiftState s = shiftOf(e) | (secondPress ? ssDouble : 0);
    uiSafely([&] { MouseDown(buttonOf(e->button()), s, p.x(), p.y()); });
}

void TControl::mouseRelease(QMouseEvent* e) {
    const QPoint p = toClient(e->position().toPoint());
    // Click needs a left press that began on this control and a release inside the client
    // rectangle; dragging off and releasing outside gives no click. Click is raised before
    // MouseUp.
    const bool click =
        clickOnRelease_ && pressed_ && e->button() == Qt::LeftButton && ClientWidget()->rect().contains(p);
    // Cleared before the handlers run, so an exception in them cannot leave it set.
    if (e->button() == Qt::LeftButton) pressed_ = false;
    uiSafely([&] {
        if (click) Click();
        MouseUp(buttonOf(e->button()), shiftOf(e), p.x(), p.y());
    });
}

void TControl::mouseMoveQt(QMouseEvent* e) {
    const QPoint p = toClient(e->position().toPoint());
    uiSafely([&] { MouseMove(shiftOf(e), p.x(), p.y()); });
}

void TControl::mouseDouble(QMouseEvent* e) {
    (void)e;
    uiSafely([&] { DblClick(); });
}

bool TControl::contextMenu(QContextMenuEvent* e) {
    // OnContextPopup goes first; a false return lets the Qt widget show its own menu, such as an
    // edit's.
    if (OnContextPopup) {
        bool handled = false;
        const QPoint p = toClient(e->pos());
        uiSafely([&] { OnContextPopup(this, TPoint{p.x(), p.y()}, handled); });
        if (handled) return true;
    }
    if (!popup_) return false;
    uiSafely([&] { popup_->Popup(e->globalPos().x(), e->globalPos().y()); });
    return true;
}

void TControl::leaveQt() {
    // Only a capturing control reports the leave. When the pointer is still inside the client
    // rectangle, for example over a child widget, it reports (-1,-1) so the handler sees an
    // outside position.
    if (!capture_) return;
    QPoint p = ClientWidget()->mapFromGlobal(QCursor::pos());
    if (ClientWidget()->rect().contains(p)) p = QPoint(-1, -1);
    uiSafely([&] { MouseMove(shiftFromQt(int(QApplication::keyboardModifiers())), p.x(), p.y()); });
}

bool TControl::wheel(QWheelEvent* e) {
    const QPoint p = toClient(e->position().toPoint());
    bool handled = false;
    uiSafely(
        [&] { handled = MouseWheel(shiftFromQt(int(e->modifiers())), e->angleDelta().y(), p.x(), p.y()); });
    return handled;
}

void TControl::resized() {
    // Children are laid out before OnResize, so the handler sees their final bounds.
    Realign();
    uiSafely([&] { Resize(); });
}

// ---- painted controls --------------------------------------------------------------------

namespace {
// Binds a canvas to a widget for one paint event; the canvas starts in the control's font.
struct PaintScope {
    // Members are built in declaration order, so painting starts on the widget before the canvas
    // attaches. The destructor body detaches the canvas before the painter ends.
    QPainter painter;
    TCanvas& canvas;
    PaintScope(QWidget* w, TCanvas& c, TControl& ctl) : painter(w), canvas(c) {
        canvas.Attach(w, &painter);
        // The canvas font is reset to the control's font at every paint, so changes a handler made
        // last time do not carry over.
        canvas.Font()->Assign(*ctl.Font());
    }
    ~PaintScope() { canvas.Detach(); }
};
} // namespace

TGraphicControl::TGraphicControl(TControl* parent) : TWidget<QWidget>(parent) {
    // With the opaque-paint attribute off, the widget does not promise to paint every pixel, so
    // what lies under it shows where Paint leaves gaps.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TGraphicControl::paintEvent(QPaintEvent*) {
    PaintScope s(this, canvas_, *this);
    // An exception from Paint is caught here, while the scope's painter is still valid.
    uiSafely([&] { Paint(); });
}

TCustomControl::TCustomControl(TControl* parent) : TWidget<QAbstractScrollArea>(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Mouse tracking on the viewport reports moves without a button held, which arrive as
    // MouseMove.
    viewport()->setMouseTracking(true);
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Each bar gets its own slot; programmatic changes are not reported because settingScroll_ is
    // set around them. The connections use life() as their context.
    auto hook = [this](TScrollBarKind k) {
        return [this, k](int v) {
            if (!settingScroll_) uiSafely([&] { Scrolled(k, v); });
        };
    };
    QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, life(), hook(sbHorizontal));
    QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, life(), hook(sbVertical));
}

QWidget* TCustomControl::ClientWidget() const {
    return viewport();
}
int TCustomControl::ClientWidth() const {
    return viewport()->width();
}
int TCustomControl::ClientHeight() const {
    return viewport()->height();
}

void applyScrollStyle(QAbstractScrollArea& area, TScrollStyle s, Qt::ScrollBarPolicy shown) {
    // ssBoth shows both bars with the given policy; a bar the style does not name is always off.
    area.setHorizontalScrollBarPolicy(s == ssHorizontal || s == ssBoth ? shown : Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(s == ssVertical || s == ssBoth ? shown : Qt::ScrollBarAlwaysOff);
}

void TCustomControl::SetScrollBars(TScrollStyle s) {
    scrollBars_ = s;
    applyScrollStyle(*this, s, Qt::ScrollBarAsNeeded);
}

// A max below min collapses the range to min, and the page is at least 1. For example, (0, -5, 0)
// gives range 0..0 with page 1. Range changes that move the value raise no Scrolled.
void TCustomControl::SetScrollRange(TScrollBarKind k, int min, int max, int page) {
    settingScroll_ = true;
    QScrollBar* b = k == sbHorizontal ? horizontalScrollBar() : verticalScrollBar();
    b->setRange(min, std::max(min, max));
    b->setPageStep(std::max(1, page));
    b->setSingleStep(1);
    settingScroll_ = false;
}

int TCustomControl::ScrollPos(TScrollBarKind k) const {
    return (k == sbHorizontal ? horizontalScrollBar() : verticalScrollBar())->value();
}

void TCustomControl::SetScrollPos(TScrollBarKind k, int pos) {
    settingScroll_ = true;
    (k == sbHorizontal ? horizontalScrollBar() : verticalScrollBar())->setValue(pos);
    settingScroll_ = false;
}

void TCustomControl::SetBorder(bool single) {
    setFrameShape(single ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TCustomControl::paintEvent(QPaintEvent*) {
    // A scroll area's painting happens on its viewport, so the canvas is bound there.
    PaintScope s(viewport(), canvas_, *this);
    uiSafely([&] { Paint(); });
}

// ---- panels ---------------------------------------------------------------------------

TCustomPanel::TCustomPanel(TControl* parent) : TWidget<QWidget>(parent) {
    SetColor(clBtnFace);
    // SetColor turned background filling on; the panel's Paint fills its own background, so it is
    // turned off again.
    setAutoFillBackground(false);
    resize(185, 41);
}

void TCustomPanel::SetCaption(const QString& c) {
    caption_ = c;
    update();
}

void TCustomPanel::paintEvent(QPaintEvent*) {
    PaintScope s(this, canvas_, *this);
    uiSafely([&] {
        Paint();
        if (OnPaint) OnPaint(this);
    });
}

namespace {
// Each pass draws a one-pixel ring and shrinks r in place, so the caller continues inside it. For
// example, width 2 turns (0,0,100,40) into (2,2,98,38). bvSpace draws nothing but still shrinks r,
// and lowered swaps the colours of raised.
void bevel(TCanvas& c, TRect& r, TBevelCut cut, int width) {
    if (cut == bvNone) return;
    const TColor hi = cut == bvRaised ? clBtnHighlight : clBtnShadow;
    const TColor lo = cut == bvRaised ? clBtnShadow : clBtnHighlight;
    for (int i = 0; i < width; ++i) {
        if (cut != bvSpace) {
            c.Brush()->SetColor(hi);
            c.FillRect({r.Left, r.Top, r.Right, r.Top + 1});
            c.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom});
            c.Brush()->SetColor(lo);
            c.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom});
            c.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom});
        }
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
}
} // namespace

void TCustomPanel::Paint() {
    TCanvas& c = canvas_;
    TRect r = ClientRect();
    c.Brush()->SetColor(Color());
    c.FillRect(r);
    bevel(c, r, bevelOuter_, bevelWidth_);
    // The border width is a plain gap between the outer and inner bevels.
    r = {r.Left + borderWidth_, r.Top + borderWidth_, r.Right - borderWidth_, r.Bottom - borderWidth_};
    bevel(c, r, bevelInner_, bevelWidth_);
    if (caption_.isEmpty()) return;
    // A clear brush draws the caption without a background box over the bevels.
    c.Brush()->SetStyle(bsClear);
    unsigned flags = DT_SINGLELINE | DT_VCENTER;
    // Left alignment is the default, so taLeftJustify needs no flag.
    if (alignment_ == taCenter)
        flags |= DT_CENTER;
    else if (alignment_ == taRightJustify)
        flags |= DT_RIGHT;
    TRect t = r;
    c.DrawText(caption_, t, flags);
}

// ---- label ----------------------------------------------------------------------------

TLabel::TLabel(TControl* parent) : TWidget<QLabel>(parent) {
    // Plain text keeps markup in a caption from being interpreted.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
}

void TLabel::SetCaption(const QString& c) {
    caption_ = c;
    // "&&" shows one "&"; a single "&" marks an accelerator and is not shown.
    QString shown;
    // For example, "Save && &Exit" shows as "Save & Exit"; a trailing single "&" is dropped.
    for (qsizetype i = 0; i < c.size(); ++i) {
        if (c[i] == '&') {
            if (i + 1 < c.size() && c[i + 1] == '&') {
                shown += '&';
                ++i;
            }
            continue;
        }
        shown += c[i];
    }
    setText(shown);
    adjust();
}

void TLabel::adjust() {
    if (!autoSize_) return;
    if (wordWrap()) {
        const int w = width();
        // A wrapping label keeps its width and takes the height its text needs; sizeHint is used
        // when heightForWidth reports none (zero or less).
        resize(w, heightForWidth(w) > 0 ? heightForWidth(w) : sizeHint().height());
    } else {
        resize(sizeHint());
    }
}

void TLabel::SetAutoSize(bool a) {
    autoSize_ = a;
    adjust();
}
void TLabel::SetWordWrap(bool w) {
    setWordWrap(w);
    adjust();
}

namespace {
Qt::Alignment qtAlign(TAlignment a, TTextLayout l) {
    // Values not matched here give left and top alignment.
    Qt::Alignment h = a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    Qt::Alignment v = l == tlCenter ? Qt::AlignVCenter : l == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    return h | v;
}
} // namespace

void TLabel::SetAlignment(TAlignment a) {
    alignment_ = a;
    setAlignment(qtAlign(alignment_, layout_));
}
void TLabel::SetLayout(TTextLayout l) {
    layout_ = l;
    setAlignment(qtAlign(alignment_, layout_));
}
void TLabel::SetTransparent(bool t) {
    // A transparent label does not fill its background, so its parent shows through.
    setAutoFillBackground(!t);
}

// ---- button -----------------------------------------------------------------------------

TButton::TButton(TControl* parent) : TWidget<QPushButton>(parent) {
    // A QPushButton raises Click through its clicked signal, which keyboard activation also emits,
    // so the release rule would click twice.
    clickOnRelease_ = false;
    // Without this, a button with focus would become the default for Enter; only SetDefault makes
    // a default.
    setAutoDefault(false);
    resize(75, 25);
    QObject::connect(this, &QPushButton::clicked, life(), [this] { uiSafely([this] { Click(); }); });
}

void TButton::Click() {
    // The form's modal result is set before OnClick runs.
    if (modalResult_ != mrNone)
        if (TForm* f = ParentForm()) f->SetModalResult(modalResult_);
    TControl::Click();
}

QChar accelerator(const QString& caption) {
    // The loop stops before the last character, so a trailing "&" marks nothing. "&&" is skipped
    // as a pair: "A&&B &cd" gives 'C'.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}
