// Components and controls: the base classes of every window element.
//
// A control is a Qt widget and a TControl at once (TWidget<QtClass>): Qt owns it through
// its parent widget, so a form's components are freed with the form. Non-visual
// components (menus, dialogs) are TComponents owned by the component given to their
// constructor and freed with it.
//
// Properties are getter/setter pairs in the class library's manner (Width(), SetWidth());
// events are std::function members named On...; each has a virtual dispatcher (Click(),
// KeyDown(), Paint()...) that derived controls override. Handlers run guarded: an
// exception that escapes a handler is shown by the application (TApplication).
#pragma once
#include "platform/ui/graphics.h"
#include "platform/ui/types.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <vector>

class TControl;
class TForm;
class TPopupMenu;

class TObject {
  public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
// Key is the Windows-1250 byte typed; setting it to 0 swallows it.
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// Runs a handler; an exception that escapes it is shown by the application object.
void uiSafely(const std::function<void()>& f);

class TComponent : public TObject {
  public:
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    TComponent* Owner() const { return owner_; }

    QString Name;
    int Tag = 0;

  private:
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> owned_;
};

enum TCursor {
    crDefault = 0,
    crArrow = -2,
    crCross = -3,
    crIBeam = -4,
    crSizeNESW = -6,
    crSizeNS = -7,
    crSizeNWSE = -8,
    crSizeWE = -9,
    crHourGlass = -11,
    crDrag = -12,
    crNo = -18,
    crHandPoint = -21,
    crSizeAll = -22
};
Qt::CursorShape toQtCursor(int cursor);

class TControl : public TComponent {
  public:
    TControl(QWidget* self, TControl* parent);
    ~TControl() override;

    QWidget* widget() const { return self_; }
    // The widget that child controls are placed in (a form's client area).
    virtual QWidget* ClientWidget() const { return self_; }
    TControl* Parent() const { return parent_; }
    // The form this control stands on (itself for a form).
    TForm* ParentForm() const;

    // A window's Left and Top are where its frame's top-left corner stands (see TForm).
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetSize(v, Height()); }
    void SetHeight(int v) { SetSize(Width(), v); }
    virtual void SetBounds(int l, int t, int w, int h);
    // A new size alone: the control stays where it is.
    virtual void SetSize(int w, int h) { SetBounds(Left(), Top(), w, h); }
    TRect BoundsRect() const { return TRect{Left(), Top(), Left() + Width(), Top() + Height()}; }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    virtual int ClientWidth() const { return Width(); }
    virtual int ClientHeight() const { return Height(); }
    virtual void SetClientWidth(int w) { SetWidth(w); }
    virtual void SetClientHeight(int h) { SetHeight(h); }
    TRect ClientRect() const { return TRect{0, 0, ClientWidth(), ClientHeight()}; }
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;

    virtual QString Caption() const { return caption_; }
    virtual void SetCaption(const QString& c);
    bool Visible() const;
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const;
    void SetEnabled(bool e);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign a);

    // The control's font. While it was never set, it follows the parent's font.
    TFont* Font();
    void SetFont(const TFont& f) { Font()->Assign(f); }
    TColor Color() const;
    virtual void SetColor(TColor c);
    QString Hint() const;
    void SetHint(const QString& h);
    void SetCursor(int cursor);
    void SetPopupMenu(TPopupMenu* m) { popup_ = m; }
    TPopupMenu* PopupMenu() const { return popup_; }
    // Mouse capture: while set, the control keeps receiving mouse moves after the pointer
    // left it (a move to outside coordinates is reported when it leaves).
    void SetMouseCapture(bool c) { capture_ = c; }
    bool MouseCapture() const { return capture_; }

    void SetFocus();
    bool Focused() const;
    bool CanFocus() const;
    void Invalidate();
    void Repaint();
    void Refresh() { Repaint(); }
    void Update();
    void BringToFront();
    void SendToBack();

    TNotifyEvent OnClick, OnDblClick, OnResize, OnEnter, OnExit;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TKeyEvent OnKeyDown, OnKeyUp;
    TKeyPressEvent OnKeyPress;
    // A context menu is asked for at MousePos (client coordinates); Handled = true keeps
    // the control's popup menu (or its own menu) from showing.
    std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)> OnContextPopup;

    // Dispatchers; the defaults raise the events.
    virtual void Click() {
        if (OnClick) OnClick(this);
    }
    virtual void DblClick() {
        if (OnDblClick) OnDblClick(this);
    }
    virtual void MouseDown(TMouseButton b, TShiftState s, int x, int y) {
        if (OnMouseDown) OnMouseDown(this, b, s, x, y);
    }
    virtual void MouseUp(TMouseButton b, TShiftState s, int x, int y) {
        if (OnMouseUp) OnMouseUp(this, b, s, x, y);
    }
    virtual void MouseMove(TShiftState s, int x, int y) {
        if (OnMouseMove) OnMouseMove(this, s, x, y);
    }
    virtual void KeyDown(WORD& key, TShiftState s) {
        if (OnKeyDown) OnKeyDown(this, key, s);
    }
    virtual void KeyUp(WORD& key, TShiftState s) {
        if (OnKeyUp) OnKeyUp(this, key, s);
    }
    virtual void KeyPress(char& key) {
        if (OnKeyPress) OnKeyPress(this, key);
    }
    virtual void Resize() {
        if (OnResize) OnResize(this);
    }
    // A wheel turn; true when handled (then the control does not scroll by itself).
    virtual bool MouseWheel(TShiftState, int /*delta*/, int /*x*/, int /*y*/) { return false; }
    // Whether Enter and Esc are the control's own keys rather than the form's buttons'.
    virtual bool WantsReturn() const { return false; }

    // Lays out the children of ClientWidget() that have an Align.
    void Realign();

  protected:
    virtual void boundsChanged();
    // Where a window's frame stands, and putting it there (a window's own rule, TForm's).
    virtual QPoint framePos() const { return self_->pos(); }
    virtual void moveFrame(QPoint p) { self_->move(p); }
    void applyFont();
    // After the control's own font changed (an auto-sized label fits itself to it).
    virtual void FontChanged() {}
    // The context of the control's signal connections: it goes with the control's own part,
    // so that no signal the Qt widget sends while it is being destroyed reaches a handler.
    QObject* life() { return &life_; }
    // A mouse position received by the widget, in client coordinates.
    virtual QPoint toClient(QPoint p) const { return p; }
    // Whether a left press and release inside raise Click() (buttons raise it themselves).
    bool clickOnRelease_ = true;
    // Event plumbing shared by TWidget<>.
    // A press raises MouseDown, with ssDouble when it is the second press of a double click;
    // the double-click event that follows it raises DblClick.
    void mousePress(QMouseEvent* e);
    void mouseRelease(QMouseEvent* e);
    void mouseMoveQt(QMouseEvent* e);
    void mouseDouble(QMouseEvent* e);
    bool contextMenu(QContextMenuEvent* e);
    void leaveQt();
    bool wheel(QWheelEvent* e);
    void resized();
    QString caption_;

  private:
    QObject life_;
    QWidget* self_;
    TControl* parent_;
    TAlign align_ = alNone;
    TFont font_;
    bool parentFont_ = true;
    bool syncingFont_ = false;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    TPopupMenu* popup_ = nullptr;
    bool capture_ = false;
    bool pressed_ = false;
};

// A Qt widget class made into a control.
template <class Q> class TWidget : public Q, public TControl {
  public:
    explicit TWidget(TControl* parent)
        : Q(parent ? parent->ClientWidget() : nullptr), TControl(this, parent) {
        Q::setMouseTracking(true);
    }

  protected:
    // A control keeps its mouse events: they never reach the controls under it as well.
    // Every press arrives here as a press, the second of a double click too (see
    // mousePress); Qt's own double-click handling may pass its event on as a press again,
    // which is not a press of its own.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) mousePress(e);
        Q::mousePressEvent(e);
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        Q::mouseReleaseEvent(e);
        mouseRelease(e);
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        mouseMoveQt(e);
        Q::mouseMoveEvent(e);
        e->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        mouseDouble(e);
        Q::mouseDoubleClickEvent(e);
        e->accept();
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        if (!contextMenu(e)) Q::contextMenuEvent(e);
    }
    void leaveEvent(QEvent* e) override {
        leaveQt();
        Q::leaveEvent(e);
    }
    void wheelEvent(QWheelEvent* e) override {
        if (!wheel(e)) Q::wheelEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        Q::resizeEvent(e);
        resized();
    }
    void focusInEvent(QFocusEvent* e) override {
        Q::focusInEvent(e);
        if (OnEnter) uiSafely([&] { OnEnter(this); });
    }
    void focusOutEvent(QFocusEvent* e) override {
        Q::focusOutEvent(e);
        if (OnExit) uiSafely([&] { OnExit(this); });
    }
};

// Paints itself through Paint() on its Canvas.
class TGraphicControl : public TWidget<QWidget> {
  public:
    explicit TGraphicControl(TControl* parent);
    TCanvas* Canvas() { return &canvas_; }
    std::function<void(TObject* Sender)> OnPaint;
    virtual void Paint() {
        if (OnPaint) OnPaint(this);
    }

  protected:
    void paintEvent(QPaintEvent*) override;
    TCanvas canvas_;
};

// A focusable control that paints itself and has scroll bars (the grid's base).
// Its client area is the part inside the scroll bars; mouse coordinates are client ones.
class TCustomControl : public TWidget<QAbstractScrollArea> {
  public:
    explicit TCustomControl(TControl* parent);
    TCanvas* Canvas() { return &canvas_; }
    std::function<void(TObject* Sender)> OnPaint;
    virtual void Paint() {
        if (OnPaint) OnPaint(this);
    }
    QWidget* ClientWidget() const override;
    int ClientWidth() const override;
    int ClientHeight() const override;

    void SetScrollBars(TScrollStyle s);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    // Range, page and position of a scroll bar; setting them raises no Scrolled().
    void SetScrollRange(TScrollBarKind k, int min, int max, int page);
    int ScrollPos(TScrollBarKind k) const;
    void SetScrollPos(TScrollBarKind k, int pos);
    void SetBorder(bool single);
    // The user moved a scroll bar (also by the wheel) to pos.
    std::function<void(TObject* Sender, TScrollBarKind Kind, int Pos)> OnScroll;
    virtual void Scrolled(TScrollBarKind k, int pos) {
        if (OnScroll) OnScroll(this, k, pos);
    }

  protected:
    void paintEvent(QPaintEvent*) override;
    void scrollContentsBy(int, int) override {}
    // Keys are the control's own (KeyDown/KeyPress): the scroll area must not scroll by them.
    void keyPressEvent(QKeyEvent* e) override { e->accept(); }
    TCanvas canvas_;

  private:
    TScrollStyle scrollBars_ = ssBoth;
    bool settingScroll_ = false;
};

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// A panel that paints its colour, bevels and caption; the base of the program's own panels.
class TCustomPanel : public TWidget<QWidget> {
  public:
    explicit TCustomPanel(TControl* parent);
    TCanvas* Canvas() { return &canvas_; }
    void SetCaption(const QString& c) override;
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut b) {
        bevelOuter_ = b;
        update();
    }
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut b) {
        bevelInner_ = b;
        update();
    }
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int w) {
        bevelWidth_ = w;
        update();
    }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w) {
        borderWidth_ = w;
        update();
    }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a) {
        alignment_ = a;
        update();
    }
    std::function<void(TObject* Sender)> OnPaint;
    // The plain panel: colour, bevels, caption.
    virtual void Paint();

  protected:
    void paintEvent(QPaintEvent*) override;
    TCanvas canvas_;

  private:
    TBevelCut bevelOuter_ = bvRaised, bevelInner_ = bvNone;
    int bevelWidth_ = 1, borderWidth_ = 0;
    TAlignment alignment_ = taCenter;
};

class TPanel : public TCustomPanel {
  public:
    explicit TPanel(TControl* parent) : TCustomPanel(parent) {}
};

class TLabel : public TWidget<QLabel> {
  public:
    explicit TLabel(TControl* parent);
    void SetCaption(const QString& c) override;
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool a);
    bool WordWrap() const { return wordWrap(); }
    void SetWordWrap(bool w);
    void SetAlignment(TAlignment a);
    void SetLayout(TTextLayout l);
    void SetTransparent(bool t);

  protected:
    void FontChanged() override { adjust(); }

  private:
    void adjust();
    bool autoSize_ = true;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
};

class TButton : public TWidget<QPushButton> {
  public:
    explicit TButton(TControl* parent);
    QString Caption() const override { return text(); }
    void SetCaption(const QString& c) override { setText(c); }
    // Enter on the form clicks the default button, Esc the cancel button.
    bool Default() const { return default_; }
    void SetDefault(bool d) {
        default_ = d;
        setDefault(d);
    }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool c) { cancel_ = c; }
    // A button with a modal result sets it on its form when clicked (before OnClick).
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult r) { modalResult_ = r; }
    void Click() override;

  private:
    bool default_ = false, cancel_ = false;
    TModalResult modalResult_ = mrNone;
};

// Shows the scroll bars that a scroll style names, with the policy given, and hides the others.
void applyScrollStyle(QAbstractScrollArea& area, TScrollStyle s, Qt::ScrollBarPolicy shown);

// Finds the control that a widget belongs to (the widget itself or its nearest ancestor).
TControl* controlOf(QWidget* w);
// The accelerator a caption marks with "&" (upper case), or a null character: "&Tak" marks
// T, "&&" is a plain "&".
QChar accelerator(const QString& caption);
