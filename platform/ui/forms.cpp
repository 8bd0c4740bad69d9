// Forms, the key routing, the application and the screen.
#include "platform/ui/forms.h"

#include "platform/rtl/pliki.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/menus.h"
#include "platform/ui/printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTranslator>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace {

std::vector<TForm*>& allForms() {
    static std::vector<TForm*> v;
    return v;
}

// The client area of a form: lays out its aligned children when it is resized.
class FormClient : public QWidget {
  public:
    FormClient(QWidget* parent, TForm* form) : QWidget(parent), form_(form) {}

  protected:
    void resizeEvent(QResizeEvent*) override { form_->Realign(); }

  private:
    TForm* form_;
};

// Sees every key event first and hands it to the form of the widget it is meant for.
class KeyRouter : public QObject {
  public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if ((e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) || e == bypass) return false;
        // An open menu or other pop-up owns the keyboard: a key it does not use (Qt passes
        // some on to the menu bar that opened it) must not reach a form's handlers.
        if (QApplication::activePopupWidget()) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return false;
        auto* f = dynamic_cast<TForm*>(w->window());
        if (!f) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const bool done = e->type() == QEvent::KeyPress ? f->routeKey(w, k) : f->routeKeyUp(w, k);
        // Delivered or consumed here, parents included: Qt must not pass it on again.
        if (done) e->accept();
        return done;
    }
    // Delivers an event to the widget the normal way (its parents see it if it ignores it).
    void deliver(QWidget* w, QKeyEvent* e) {
        QEvent* old = bypass;
        bypass = e;
        QApplication::sendEvent(w, e);
        bypass = old;
    }
    QEvent* bypass = nullptr;
};

KeyRouter* keyRouter() {
    static KeyRouter* r = nullptr;
    if (!r && qApp) {
        r = new KeyRouter;
        r->setParent(qApp);
        qApp->installEventFilter(r);
    }
    return r;
}

// The form in its modal loop whose window Qt blocks the others for: the modal window on
// top. None when no form is modal, or when a window of Qt's own is on top of them.
TForm* topModalForm() {
    QWindow* top = QGuiApplication::modalWindow();
    if (!top) return nullptr;
    for (TForm* f : allForms())
        if (f->Modal() && f->windowHandle() == top) return f;
    return nullptr;
}

// Ties a form's window to a modal form's as a transient window, which Qt does not block
// while that form is open; none unties it. A tie that would close a circle is not made.
void tieTo(TForm* form, TForm* modal) {
    QWindow* w = form->windowHandle();
    if (!w) return;
    QWindow* to = modal && modal != form ? modal->windowHandle() : nullptr;
    if (to && w->isAncestorOf(to, QWindow::IncludeTransients)) to = nullptr;
    if (w->transientParent() != to) w->setTransientParent(to);
}

bool isUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 4;
        if (n == 4 || i + n >= s.size()) return false; // not a lead byte, or cut short
        for (size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n + 1;
    }
    return true;
}

// The first visible, enabled button of a form that has the property (Default or Cancel).
TButton* findButton(QWidget* form, bool (TButton::*property)() const) {
    for (QWidget* w : form->findChildren<QWidget*>())
        if (auto* b = dynamic_cast<TButton*>(w); b && (b->*property)() && b->isVisible() && b->isEnabled())
            return b;
    return nullptr;
}

// The control of a form whose caption marks this accelerator letter ("&Tak" marks T).
TControl* findAccelerated(QWidget* form, QChar letter) {
    for (QWidget* w : form->findChildren<QWidget*>()) {
        auto* c = dynamic_cast<TControl*>(w);
        if (!c || w->window() != form || !w->isVisibleTo(form) || !w->isEnabled()) continue;
        if (!qobject_cast<QAbstractButton*>(w) && !c->OnClick) continue; // a label names, it does not act
        if (accelerator(c->Caption()) == letter) return c;
    }
    return nullptr;
}

// A key nobody consumed that names an accelerator clicks its control: Alt+letter always,
// the bare letter unless the focus is on a control that takes typed text.
bool clickAccelerated(TForm* form, QWidget* target, const TKlawisz& k) {
    QChar letter;
    if ((k.shift & ssAlt) && !(k.shift & ssCtrl) &&
        ((k.vk >= 'A' && k.vk <= 'Z') || (k.vk >= '0' && k.vk <= '9')))
        letter = QChar(k.vk);
    else if (static_cast<unsigned char>(k.znak) > ' ' && !(k.shift & (ssAlt | ssCtrl)) &&
             (target == form || !controlOf(target) || controlOf(target) == form ||
              qobject_cast<QAbstractButton*>(target)))
        letter = qchar(static_cast<unsigned char>(k.znak)).toUpper();
    if (letter.isNull()) return false;
    TControl* c = findAccelerated(form, letter);
    if (!c) return false;
    if (auto* b = qobject_cast<QAbstractButton*>(c->widget())) {
        b->setFocus(Qt::ShortcutFocusReason);
        b->click();
    } else {
        c->Click();
    }
    return true;
}

} // namespace

void uiSafely(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Application()->ShowException(e);
    } catch (...) {
        Application()->ShowException(QString());
    }
}

// ---- form -----------------------------------------------------------------------------

TForm::TForm(TControl* owner) : TWidget<QWidget>(nullptr) {
    (void)owner;
    Application()->Initialize();
    setWindowFlag(Qt::Window);
    client_ = new FormClient(this, this);
    keyRouter();
    TFont f;
    SetFont(f);
    SetColor(clBtnFace);
    resize(400, 300);
    layoutClient();
    allForms().push_back(this);
}

TForm::~TForm() {
    auto& v = allForms();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    if (qApp) {
        // A form freed while its loop runs ends the loop.
        if (loop_) loop_->quit();
    }
}

QWidget* TForm::ClientWidget() const {
    return client_;
}
QString TForm::Caption() const {
    return windowTitle();
}
void TForm::SetCaption(const QString& c) {
    setWindowTitle(c);
}

namespace {
int menuHeight(QMenuBar* m) {
    return m && !m->isHidden() ? m->sizeHint().height() : 0;
}
} // namespace

int TForm::ClientWidth() const {
    return width();
}
int TForm::ClientHeight() const {
    return height() - menuHeight(menuBar_);
}
void TForm::SetClientWidth(int w) {
    SetWidth(w);
}
void TForm::SetClientHeight(int h) {
    SetHeight(h + menuHeight(menuBar_));
}

void TForm::layoutClient() {
    const int mh = menuHeight(menuBar_);
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), mh);
    client_->setGeometry(0, mh, width(), std::max(0, height() - mh));
    Realign();
}

void TForm::boundsChanged() {
    layoutClient();
}

QPoint TForm::toClient(QPoint p) const {
    return p - client_->pos();
}

namespace {
// Dialog-like borders give a window the user cannot resize; code still can.
bool fixedSize(TBorderStyle b) {
    return b == bsDialog || b == bsSingle || b == bsToolWindow;
}
} // namespace

void TForm::SetBounds(int l, int t, int w, int h) {
    placed_ = true;
    applyBounds(l, t, w, h);
}

void TForm::SetSize(int w, int h) {
    applyBounds(Left(), Top(), w, h);
}

void TForm::applyBounds(int l, int t, int w, int h) {
    if (fixedSize(borderStyle_)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    TControl::SetBounds(l, t, w, h);
    if (fixedSize(borderStyle_)) setFixedSize(size());
}

namespace {
// The frame's size around the client area, as last seen on a framed form: the first guess
// for a form not yet framed (the window manager frames the programs' windows alike).
QMargins& lastFrame() {
    static QMargins m;
    return m;
}
QMargins frameOf(const QWidget& w) {
    const QRect f = w.frameGeometry(), g = w.geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}
} // namespace

// Puts the frame's top-left corner at p. Qt counts a window's position as its frame's
// before the window is made (it places the frame as it makes it) and while it is shown; a
// hidden window that was shown before takes a position for its client area, which goes
// where the frame last seen around it (or around another window) puts it.
void TForm::moveFrame(QPoint p) {
    frame_ = p;
    if (testAttribute(Qt::WA_WState_Created) && !isVisible()) {
        const bool frameless = windowFlags() & Qt::FramelessWindowHint;
        const QMargins m = frameless ? QMargins() : margins_ ? *margins_ : lastFrame();
        setGeometry(QRect(p + QPoint(m.left(), m.top()), size()));
    } else {
        move(p);
    }
}

QPoint TForm::framePos() const {
    return isVisible() ? pos() : frame_;
}

void TForm::noteFrame() {
    if (frameGeometry() == geometry()) return;
    margins_ = frameOf(*this);
    lastFrame() = *margins_;
}

bool TForm::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::Resize:
        layoutClient();
        break;
    case QEvent::Move:
        if (isVisible()) noteFrame();
        break;
    case QEvent::WindowActivate:
        if (!active_) {
            active_ = true;
            if (OnActivate) uiSafely([&] { OnActivate(this); });
        }
        break;
    case QEvent::WindowDeactivate:
        if (active_) {
            active_ = false;
            if (OnDeactivate) uiSafely([&] { OnDeactivate(this); });
        }
        break;
    default:
        break;
    }
    return TWidget<QWidget>::event(e);
}

bool TForm::Active() const {
    return active_;
}

void TForm::SetColor(TColor c) {
    TControl::SetColor(c);
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(c));
    setPalette(p);
    setAutoFillBackground(true);
}

QMenuBar* TForm::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        menuBar_->show();
        layoutClient();
    }
    return menuBar_;
}

void TForm::SetMenu(TMainMenu* m) {
    menu_ = m;
    if (menuBar_) menuBar_->setVisible(m != nullptr);
    layoutClient();
}

void TForm::unregisterMenu(const void* m) {
    if (menu_ == m) menu_ = nullptr;
    popups_.erase(std::remove(popups_.begin(), popups_.end(), m), popups_.end());
}

TControl* TForm::ActiveControl() const {
    QWidget* w = isVisible() ? focusWidget() : activeControl_.data();
    TControl* c = w ? controlOf(w) : nullptr;
    return c == this ? nullptr : c;
}

void TForm::SetActiveControl(TControl* c) {
    activeControl_ = c ? c->widget() : nullptr;
    if (c && isVisible()) c->widget()->setFocus(Qt::OtherFocusReason);
}

void TForm::applyFlags() {
    Qt::WindowFlags f = Qt::Window;
    if (borderStyle_ == bsNone)
        f |= Qt::FramelessWindowHint;
    else if (borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin)
        f |= Qt::Tool;
    else if (borderStyle_ == bsDialog)
        f |= Qt::Dialog;
    if (borderStyle_ != bsNone && !(borderIcons_ & biSystemMenu))
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (formStyle_ == fsStayOnTop) f |= Qt::WindowStaysOnTopHint;
    if (windowFlags() == f) return;
    // Position and size are kept as move() and resize() count them: the position is the
    // frame's, so a window made anew with a caption bar does not put that bar above where
    // the window stood (setGeometry would place the client area there instead).
    const bool vis = isVisible();
    const QPoint at = framePos();
    const QSize size = this->size();
    reflagging_ = true;
    setWindowFlags(f);
    moveFrame(at);
    resize(size);
    if (vis) {
        show();
        moveFrame(at); // a window made anew may be placed by its new frame
    }
    reflagging_ = false;
}

void TForm::SetBorderStyle(TBorderStyle b) {
    borderStyle_ = b;
    applyFlags();
    if (fixedSize(b)) {
        setFixedSize(size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}
void TForm::SetBorderIcons(TBorderIcons b) {
    borderIcons_ = b;
    applyFlags();
}
void TForm::SetFormStyle(TFormStyle s) {
    formStyle_ = s;
    applyFlags();
}

TWindowState TForm::WindowState() const {
    if (windowState() & Qt::WindowMinimized) return wsMinimized;
    if (windowState() & Qt::WindowMaximized) return wsMaximized;
    return wsNormal;
}

void TForm::SetWindowState(TWindowState s) {
    setWindowState(s == wsMinimized   ? Qt::WindowMinimized
                   : s == wsMaximized ? Qt::WindowMaximized
                                      : Qt::WindowNoState);
}

TForm* TForm::ownerForm() const {
    auto usable = [this](QWidget* w) {
        auto* f = dynamic_cast<TForm*>(w);
        return f && f != this && f->isVisible() && !(f->windowState() & Qt::WindowMinimized) ? f : nullptr;
    };
    if (TForm* f = usable(QApplication::activeWindow())) return f;
    return usable(Application()->MainForm());
}

// Where a form opens:
// - centred on the screen (poScreenCenter, poDesktopCenter), again at every showing;
// - centred on the main window (poMainFormCenter) or on the form it opens over
//   (poOwnerFormCenter), again at every showing, as the main window may have moved since;
// - with no place of its own (no saved bounds, never shown), centred on the form it opens
//   over, or on the screen when there is none; afterwards it stays where the user left it.
// In every case its frame's top-left corner is kept inside the screen's work area, so that
// the caption bar can be reached.
void TForm::placeOnShow() {
    if (isVisible()) return;
    QScreen* scr = qApp ? QGuiApplication::primaryScreen() : nullptr;
    const QRect work = scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
    QRect area = work;
    bool centre = false;
    if (position_ == poScreenCenter || position_ == poDesktopCenter) {
        centre = true;
    } else if (position_ == poMainFormCenter || position_ == poOwnerFormCenter || !placed_) {
        TForm* m = position_ == poMainFormCenter ? Application()->MainForm() : ownerForm();
        if (m && m != this && m->isVisible()) area = m->frameGeometry();
        centre = true;
    }
    QPoint at = frame_;
    if (centre) {
        const QSize outer = frameGeometry().size();
        at = QPoint(area.left() + (area.width() - outer.width()) / 2,
                    area.top() + (area.height() - outer.height()) / 2);
    }
    // Kept on the screen the form lands on, or on the primary one when it lands on none.
    QScreen* on = QGuiApplication::screenAt(at + QPoint(width() / 2, 0));
    const QRect keep = on ? on->availableGeometry() : work;
    at.setX(std::max(at.x(), keep.left()));
    at.setY(std::max(at.y(), keep.top()));
    moveFrame(at);
    placed_ = true;
}

void TForm::SetVisible(bool v) {
    if (v) {
        // As in the class library, OnShow comes before the window appears, so what it sets
        // (saved bounds among them) is in place when it does.
        const bool appearing = !isVisible();
        if (appearing && OnShow) uiSafely([&] { OnShow(this); });
        showRaised_ = appearing;
        placeOnShow();
        show();
        // While a modal form is open Qt blocks every window but those tied to it: a form
        // shown from it (an item's card from a modal list) takes keys and clicks for as
        // long as that form is open.
        if (!loop_)
            if (TForm* m = topModalForm()) tieTo(this, m);
        showRaised_ = false;
        if (QGuiApplication::platformName() != "offscreen") raise();
        activateWindow();
        if (activeControl_) activeControl_->setFocus(Qt::OtherFocusReason);
        if (Screen()->OnFormShow) Screen()->OnFormShow(this);
    } else {
        hide();
    }
}

void TForm::showEvent(QShowEvent* e) {
    TWidget<QWidget>::showEvent(e);
    if (!e->spontaneous() && OnShow && !reflagging_ && !showRaised_) uiSafely([&] { OnShow(this); });
}

void TForm::hideEvent(QHideEvent* e) {
    TWidget<QWidget>::hideEvent(e);
    if (e->spontaneous() || reflagging_) return;
    // Where it stood, as its frame was then: a hidden window's frame is no longer known.
    noteFrame();
    frame_ = pos();
    if (loop_ && !modalDone_) {
        // Hidden by other means than its result: the loop ends as if cancelled.
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        modalDone_ = true;
        loop_->quit();
    }
    if (OnHide) uiSafely([&] { OnHide(this); });
}

void TForm::closeEvent(QCloseEvent* e) {
    e->ignore();
    Close();
}

TModalResult TForm::ShowModal() {
    if (loop_) return mrNone;
    modalResult_ = mrNone;
    modalDone_ = false;
    QEventLoop loop;
    loop_ = &loop;
    QPointer<TForm> self(this);
    // The window the keyboard goes back to when this one closes.
    QPointer<QWidget> below = QApplication::activeWindow();
    setWindowModality(Qt::ApplicationModal);
    SetVisible(true);
    uiSafely([&] { Provider().ModalStarted(this); });
    if (!self) return mrCancel;
    if (modalResult_ != mrNone) tryCloseModal();
    if (!modalDone_ && isVisible()) loop.exec();
    if (!self) return mrCancel; // freed while its loop ran
    if (!modalDone_) {
        modalDone_ = true;
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        hide();
    }
    loop_ = nullptr;
    setWindowModality(Qt::NonModal);
    // What it showed while it was open goes on under the modal form still open beneath it,
    // if any; otherwise, and once hidden, it stands on its own again.
    if (QWindow* own = windowHandle()) {
        TForm* next = topModalForm();
        for (TForm* f : allForms())
            if (QWindow* w = f->windowHandle(); w && w->transientParent() == own)
                tieTo(f, f->isVisible() ? next : nullptr);
    }
    if (below && below != this && below->isVisible()) below->activateWindow();
    return modalResult_;
}

void TForm::SetModalResult(TModalResult r) {
    modalResult_ = r;
    if (loop_ && r != mrNone)
        QMetaObject::invokeMethod(
            this, [this] { tryCloseModal(); }, Qt::QueuedConnection);
}

bool TForm::CloseQuery() {
    bool can = true;
    if (OnCloseQuery) {
        bool ok = false;
        uiSafely([&] {
            OnCloseQuery(this, can);
            ok = true;
        });
        if (!ok) can = false;
    }
    return can;
}

void TForm::tryCloseModal() {
    if (!loop_ || modalDone_ || modalResult_ == mrNone) return;
    if (!CloseQuery()) {
        modalResult_ = mrNone;
        return;
    }
    TCloseAction a = caHide;
    if (OnClose) uiSafely([&] { OnClose(this, a); });
    if (a == caNone) {
        modalResult_ = mrNone;
        return;
    }
    modalDone_ = true;
    hide();
    loop_->quit();
    if (a == caFree) Release();
}

void TForm::Close() {
    if (loop_) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction a = caHide;
    if (OnClose) uiSafely([&] { OnClose(this, a); });
    if (a == caNone) return;
    if (a == caMinimize)
        showMinimized();
    else
        hide();
    if (this == Application()->MainForm())
        Application()->Terminate();
    else if (a == caFree)
        Release();
}

void TForm::Release() {
    deleteLater();
}

void TForm::DoCreate() {
    if (created_) return;
    created_ = true;
    if (OnCreate) uiSafely([&] { OnCreate(this); });
}

void TForm::DoDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (OnDestroy) uiSafely([&] { OnDestroy(this); });
}

bool TForm::IsShortCut(TShortCut sc) {
    if (menu_ && menu_->Items()->fireShortCut(sc)) return true;
    for (TPopupMenu* p : popups_)
        if (p->Items()->fireShortCut(sc)) return true;
    return false;
}

bool TForm::routeKey(QWidget* target, QKeyEvent* e) {
    const TKlawisz k = translateKey(*e);
    TControl* c = controlOf(target);
    if (c == this) c = nullptr;
    bool consumed = false;
    QPointer<QWidget> guard(target);
    uiSafely([&] {
        if (k.vk) {
            if (k.vk != VK_SHIFT && k.vk != VK_CONTROL && k.vk != VK_MENU &&
                IsShortCut(ShortCut(k.vk, k.shift))) {
                consumed = true;
                return;
            }
            WORD key = k.vk;
            if (keyPreview_ || !c) {
                KeyDown(key, k.shift);
                if (!key) {
                    consumed = true;
                    return;
                }
            }
            if (c && guard) {
                c->KeyDown(key, k.shift);
                if (!key) {
                    consumed = true;
                    return;
                }
            }
            if (key == VK_RETURN && !(c && c->WantsReturn())) {
                if (auto* b = dynamic_cast<TButton*>(c)) {
                    b->Click();
                    consumed = true;
                    return;
                }
                if (TButton* def = findButton(this, &TButton::Default)) {
                    def->Click();
                    consumed = true;
                    return;
                }
            }
            if (key == VK_ESCAPE) {
                if (TButton* can = findButton(this, &TButton::Cancel)) {
                    can->Click();
                    consumed = true;
                    return;
                }
            }
            if (key == VK_F1 && helpContext_) {
                Application()->HelpContext(helpContext_);
                consumed = true;
                return;
            }
        }
        if (k.znak) {
            char ch = k.znak;
            if (keyPreview_ || !c) {
                KeyPress(ch);
                if (!ch) {
                    consumed = true;
                    return;
                }
            }
            if (c && guard) {
                c->KeyPress(ch);
                if (!ch) {
                    consumed = true;
                    return;
                }
            }
            if (ch != k.znak && guard) {
                QKeyEvent repl(QEvent::KeyPress, 0, e->modifiers(),
                               QString(qchar(static_cast<unsigned char>(ch))));
                keyRouter()->deliver(target, &repl);
                consumed = true;
                return;
            }
        }
        if (guard && clickAccelerated(this, target, k)) consumed = true;
    });
    if (!consumed && guard) keyRouter()->deliver(target, e);
    return true;
}

bool TForm::routeKeyUp(QWidget* target, QKeyEvent* e) {
    const TKlawisz k = translateKey(*e);
    TControl* c = controlOf(target);
    if (c == this) c = nullptr;
    WORD key = k.vk;
    if (!key) return false;
    uiSafely([&] {
        if (keyPreview_ || !c) KeyUp(key, k.shift);
        if (key && c) c->KeyUp(key, k.shift);
    });
    return key == 0;
}

TBitmap* TForm::GetFormImage() {
    image_ = std::make_unique<TBitmap>();
    image_->Assign(grab().toImage());
    return image_.get();
}

void TForm::Print() {
    TBitmap* b = GetFormImage();
    TPrinter* p = Printer();
    p->BeginDoc();
    const int w = p->PageWidth();
    const int h = b->Width() > 0 ? b->Height() * w / b->Width() : 0;
    p->Canvas()->StretchDraw(TRect{0, 0, w, h}, *b);
    p->EndDoc();
}

// ---- application ------------------------------------------------------------------------

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

TApplication* Application() {
    static TApplication* a = new TApplication;
    return a;
}

void TApplication::SetTitle(const QString& t) {
    title_ = t;
    QCoreApplication::setApplicationName(t);
}

QString TApplication::HelpFilePath() const {
    if (helpFile_.isEmpty()) return QString();
    if (rtl::isAbsolutePath(helpFile_.toStdString())) return helpFile_;
    return QString::fromStdString(rtl::programFolder()) + helpFile_;
}

void TApplication::adopt(TForm* f) {
    forms_.push_back(f);
    if (!mainForm_) mainForm_ = f;
    QObject::connect(f, &QObject::destroyed, [this, f] {
        forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
        if (mainForm_ == f) mainForm_ = nullptr;
    });
}

int TApplication::Run() {
    terminated_ = false;
    if (mainForm_) mainForm_->Show();
    return qApp ? qApp->exec() : 0;
}

void TApplication::Terminate() {
    terminated_ = true;
    if (qApp) qApp->quit();
}

void TApplication::ProcessMessages() {
    if (qApp) QApplication::processEvents();
}

void TApplication::DestroyForms() {
    std::vector<TForm*> v = forms_;
    std::reverse(v.begin(), v.end());
    for (TForm* f : v)
        f->DoDestroy();
    for (TForm* f : v)
        delete f;
    forms_.clear();
    mainForm_ = nullptr;
}

int TApplication::MessageBox(const QString& text, const QString& caption, unsigned flags) {
    return Provider().MessageBox(text, caption.isEmpty() ? title_ : caption, flags);
}

void TApplication::ShowException(const std::exception& e) {
    const std::string m = e.what();
    ShowException(isUtf8(m) ? QString::fromStdString(m) : qs(m));
}

void TApplication::ShowException(const QString& message) {
    Provider().ShowException(message);
}

bool TApplication::HelpContext(int context) {
    const QString path = HelpFilePath();
    if (path.isEmpty()) return false;
    if (Provider().Help(path, context)) return true;
    const QString text =
        QFileInfo::exists(path)
            ? QString("Nie można wyświetlić pliku pomocy \"%1\": w systemie nie ma programu, "
                      "który go otwiera.")
            : QString("Nie znaleziono pliku pomocy \"%1\".");
    Provider().MessageBox(text.arg(QDir::toNativeSeparators(path)), title_, MB_OK | MB_ICONWARNING);
    return false;
}

void TApplication::Initialize() {
    if (initialized_ || !qApp) return;
    initialized_ = true;
    // Qt's dialogs (file, printer, colour, font) and its standard buttons in Polish, and
    // dates and numbers in them written the Polish way, whatever LANG says.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* qt = new QTranslator(qApp);
    if (qt->load(QLocale(QLocale::Polish, QLocale::Poland), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    prepareToolIcons();
}

int MessageBox(const QString& text, const QString& caption, unsigned flags) {
    return Provider().MessageBox(text, caption, flags);
}

void ShowMessage(const QString& text) {
    Provider().MessageBox(text, Application()->Title(), MB_OK);
}

// ---- screen ---------------------------------------------------------------------------

TScreen* Screen() {
    static TScreen* s = new TScreen;
    return s;
}

void TScreen::SetCursor(int c) {
    if (qApp) {
        if (c == crDefault) {
            while (QGuiApplication::overrideCursor())
                QGuiApplication::restoreOverrideCursor();
        } else if (QGuiApplication::overrideCursor()) {
            QGuiApplication::changeOverrideCursor(QCursor(toQtCursor(c)));
        } else {
            QGuiApplication::setOverrideCursor(QCursor(toQtCursor(c)));
        }
    }
    cursor_ = c;
}

TRect TScreen::DesktopRect() const {
    QScreen* s = qApp ? QGuiApplication::primaryScreen() : nullptr;
    return s ? fromQRect(s->virtualGeometry()) : TRect{0, 0, 1024, 768};
}

TRect TScreen::WorkAreaRect() const {
    QScreen* s = qApp ? QGuiApplication::primaryScreen() : nullptr;
    return s ? fromQRect(s->availableGeometry()) : TRect{0, 0, 1024, 768};
}

int TScreen::PixelsPerInch() const {
    QScreen* s = qApp ? QGuiApplication::primaryScreen() : nullptr;
    return s ? int(s->logicalDotsPerInch() + 0.5) : 96;
}

TForm* TScreen::ActiveForm() const {
    return dynamic_cast<TForm*>(QApplication::activeWindow());
}
int TScreen::FormCount() const {
    return int(allForms().size());
}
TForm* TScreen::Forms(int i) const {
    return allForms()[size_t(i)];
}
