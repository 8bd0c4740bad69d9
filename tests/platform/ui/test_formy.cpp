// Forms: modal results, windows shown from a modal form, key routing, menu shortcuts,
// alignment.
#include "platform/ui/dialogs.h"
#include "platform/ui/forms.h"
#include "platform/ui/menus.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Runs a test's action when a modal form starts its loop; records shown exceptions.
struct HookProvider : TUiProvider {
    std::function<void(TForm*)> onModal;
    std::vector<QString> exceptions;
    void ModalStarted(TForm* f) override {
        if (onModal) onModal(f);
    }
    void ShowException(const QString& m) override { exceptions.push_back(m); }
};

struct FormTest : ::testing::Test {
    HookProvider* prov = nullptr;
    std::unique_ptr<TUiProvider> old;
    void SetUp() override {
        auto p = std::make_unique<HookProvider>();
        prov = p.get();
        old = SetProvider(std::move(p));
    }
    void TearDown() override { SetProvider(std::move(old)); }
};

void key(QWindow* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {}) {
    QTest::sendKeyEvent(QTest::Press, w, k, text, m);
    QTest::sendKeyEvent(QTest::Release, w, k, text, m);
}

// A focusable control that records what reaches it.
struct Probe : TCustomControl {
    std::vector<WORD> keys;
    std::string chars;
    explicit Probe(TControl* p) : TCustomControl(p) {}
    void KeyDown(WORD& k, TShiftState s) override {
        if (k < VK_SHIFT || k > VK_MENU) keys.push_back(k);
        TCustomControl::KeyDown(k, s);
    }
    void KeyPress(char& c) override {
        chars += c;
        TCustomControl::KeyPress(c);
    }
};

struct Dialog : TForm {
    TButton* ok;
    TButton* cancel;
    Probe* probe;
    Dialog() {
        ok = new TButton(this);
        ok->SetCaption("OK");
        ok->SetModalResult(mrOk);
        ok->SetDefault(true);
        cancel = new TButton(this);
        cancel->SetCaption("Anuluj");
        cancel->SetModalResult(mrCancel);
        cancel->SetCancel(true);
        cancel->SetLeft(100);
        probe = new Probe(this);
        probe->SetBounds(0, 40, 100, 100);
        SetActiveControl(probe);
    }
};

TEST_F(FormTest, ModalFormReturnsTheResultOfHowItWasClosed) {
    struct Case {
        const char* how;
        std::function<void(Dialog&)> act;
        TModalResult expected;
    } cases[] = {
        {"OK button", [](Dialog& d) { QTest::mouseClick(d.ok, Qt::LeftButton); }, mrOk},
        {"Cancel button", [](Dialog& d) { QTest::mouseClick(d.cancel, Qt::LeftButton); }, mrCancel},
        {"Enter", [](Dialog& d) { key(d.windowHandle(), Qt::Key_Return, Qt::NoModifier, "\r"); }, mrOk},
        {"Esc", [](Dialog& d) { key(d.windowHandle(), Qt::Key_Escape, Qt::NoModifier, "\x1b"); }, mrCancel},
        {"Close", [](Dialog& d) { d.Close(); }, mrCancel},
        {"window close", [](Dialog& d) { d.windowHandle()->close(); }, mrCancel},
        {"result set by code", [](Dialog& d) { d.SetModalResult(mrYes); }, mrYes},
    };
    for (const Case& c : cases) {
        Dialog d;
        prov->onModal = [&](TForm*) { c.act(d); };
        EXPECT_EQ(d.ShowModal(), c.expected) << c.how;
        EXPECT_FALSE(d.isVisible()) << c.how;
    }
}

TEST_F(FormTest, CloseQueryCanKeepAModalFormOpen) {
    Dialog d;
    int asked = 0;
    d.OnCloseQuery = [&](TObject*, bool& can) { can = ++asked > 1; };
    prov->onModal = [&](TForm*) {
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.ModalResult(), mrNone);
        QTest::mouseClick(d.cancel, Qt::LeftButton);
    };
    EXPECT_EQ(d.ShowModal(), mrCancel);
    EXPECT_EQ(asked, 2);
}

TEST_F(FormTest, ModalFormInsideAModalForm) {
    Dialog outer, inner;
    TModalResult innerResult = mrNone;
    prov->onModal = [&](TForm* f) {
        if (f == &outer) {
            innerResult = inner.ShowModal();
            key(outer.windowHandle(), Qt::Key_Return, Qt::NoModifier, "\r");
        } else {
            key(inner.windowHandle(), Qt::Key_Escape, Qt::NoModifier, "\x1b");
        }
    };
    EXPECT_EQ(outer.ShowModal(), mrOk);
    EXPECT_EQ(innerResult, mrCancel);
}

// The keyboard goes back to the window a modal form opened over: the next key typed after
// the form closed reaches that window's focused control.
TEST_F(FormTest, AClosedModalFormGivesTheKeyboardBackToTheWindowBelow) {
    Dialog okno, d;
    okno.Show();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), okno.windowHandle());
    prov->onModal = [&](TForm*) {
        QApplication::processEvents();
        key(QGuiApplication::focusWindow(), Qt::Key_Return, Qt::NoModifier, "\r");
    };
    EXPECT_EQ(d.ShowModal(), mrOk);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_EQ(QGuiApplication::focusWindow(), okno.windowHandle());
    ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
    key(QGuiApplication::focusWindow(), Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_EQ(okno.probe->chars, "x");
    EXPECT_TRUE(d.probe->chars.empty());
}

// A key and a click sent to a form's window the way the system sends them (Qt drops both
// where a modal window blocks the form): whether the key reached the focused control and
// whether the click reached the OK button.
std::pair<bool, bool> takesInput(Dialog& f) {
    const std::size_t typed = f.probe->chars.size();
    f.probe->setFocus();
    int clicks = 0;
    f.ok->SetModalResult(mrNone);
    f.ok->OnClick = [&](TObject*) { ++clicks; };
    key(f.windowHandle(), Qt::Key_X, Qt::NoModifier, "x");
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, f.ok->mapTo(&f, f.ok->rect().center()));
    f.ok->OnClick = nullptr;
    return {f.probe->chars.size() > typed, clicks > 0};
}

// While a modal form is open Qt blocks every other window; a form shown from it (an
// item's card from a modal list) takes keys and clicks as long as the modal form that
// showed it is open. A modal form opened over it blocks it again, and what that form
// showed goes on working under the form below once it closes. Once the last modal form
// has closed, what they showed stands on its own; forms shown modally are never tied.
TEST_F(FormTest, AFormShownFromAModalFormTakesKeysAndClicksWhileThatFormIsOpen) {
    const std::pair<bool, bool> both{true, true}, none{false, false};
    Dialog list, inner, card, other;
    prov->onModal = [&](TForm* f) {
        if (f == &list) {
            card.Show();
            EXPECT_EQ(takesInput(card), both);
            EXPECT_EQ(inner.ShowModal(), mrCancel);
            EXPECT_EQ(takesInput(card), both);
            EXPECT_EQ(takesInput(other), both);
            key(list.windowHandle(), Qt::Key_Return, Qt::NoModifier, "\r");
        } else {
            EXPECT_EQ(takesInput(card), none);
            other.Show();
            EXPECT_EQ(takesInput(other), both);
            key(inner.windowHandle(), Qt::Key_Escape, Qt::NoModifier, "\x1b");
        }
    };
    EXPECT_EQ(list.ShowModal(), mrOk);
    EXPECT_FALSE(list.isVisible());
    ASSERT_TRUE(card.isVisible());
    for (Dialog* f : {&list, &inner, &card, &other})
        EXPECT_EQ(f->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(takesInput(card), both);

    // Opened again, the list blocks the card left open, as any modal form blocks a window
    // it did not show.
    prov->onModal = [&](TForm*) {
        EXPECT_EQ(takesInput(card), none);
        key(list.windowHandle(), Qt::Key_Escape, Qt::NoModifier, "\x1b");
    };
    EXPECT_EQ(list.ShowModal(), mrCancel);
    EXPECT_EQ(takesInput(card), both);
}

TEST_F(FormTest, KeyPreviewSeesKeysFirstAndConsumedKeysNeverReachTheControl) {
    Dialog d;
    d.SetKeyPreview(true);
    std::vector<WORD> seen;
    d.OnKeyDown = [&](TObject*, WORD& k, TShiftState) {
        seen.push_back(k);
        EXPECT_TRUE(d.probe->keys.empty() || d.probe->keys.back() != k) << "form after control";
        if (k == VK_F5) k = 0;
    };
    d.OnKeyPress = [](TObject*, char& c) {
        if (c == 'x') c = 0;
    };
    d.Show();
    d.probe->setFocus();
    QWindow* w = d.windowHandle();
    key(w, Qt::Key_F5);
    key(w, Qt::Key_Down);
    key(w, Qt::Key_X, Qt::NoModifier, "x");
    key(w, Qt::Key_Y, Qt::NoModifier, "y");
    EXPECT_EQ(seen, (std::vector<WORD>{VK_F5, VK_DOWN, 'X', 'Y'}));
    EXPECT_EQ(d.probe->keys, (std::vector<WORD>{VK_DOWN, 'X', 'Y'}));
    EXPECT_EQ(d.probe->chars, "y");
}

TEST_F(FormTest, KeysArriveAsVirtualKeysAndWindows1250Characters) {
    Dialog d;
    d.Show();
    d.probe->setFocus();
    QWindow* w = d.windowHandle();
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString::fromUtf8("ą"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString::fromUtf8("Ż"), Qt::ShiftModifier);
    key(w, Qt::Key_Delete);
    key(w, Qt::Key_F12);
    key(w, Qt::Key_C, Qt::ControlModifier, "\x03");
    EXPECT_EQ(d.probe->chars, std::string("\xB9\xAF\x03"));
    // A character with no key code of its own still has its key-down step.
    EXPECT_EQ(d.probe->keys, (std::vector<WORD>{VK_PACKET, VK_PACKET, VK_DELETE, VK_F12, 'C'}));
}

TEST_F(FormTest, MenuShortcutFiresBeforeKeyPreview) {
    Dialog d;
    d.SetKeyPreview(true);
    TMainMenu* menu = new TMainMenu(&d);
    int saved = 0;
    TMenuItem* plik = menu->Items()->Add("&Plik");
    plik->Add(
        "&Zapisz", [&](TObject*) { ++saved; }, ShortCut('S', ssCtrl));
    TMenuItem* off = plik->Add(
        "&Drukuj", [&](TObject*) { ADD_FAILURE() << "disabled item fired"; }, ShortCut('P', ssCtrl));
    off->SetEnabled(false);
    std::vector<WORD> preview;
    d.OnKeyDown = [&](TObject*, WORD& k, TShiftState) {
        if (k != VK_CONTROL) preview.push_back(k);
    };
    d.Show();
    d.probe->setFocus();
    key(d.windowHandle(), Qt::Key_S, Qt::ControlModifier, "\x13");
    key(d.windowHandle(), Qt::Key_P, Qt::ControlModifier, "\x10");
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(preview, (std::vector<WORD>{'P'}));
    ASSERT_EQ(d.menuBar()->actions().size(), 1);
    QMenu* m = d.menuBar()->actions()[0]->menu();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->actions()[0]->text(), "&Zapisz\tCtrl+S");
    // A "-" item is a separator line with no text of its own.
    TMenuItem* kreska = plik->Add("-");
    EXPECT_TRUE(kreska->action()->isSeparator());
    EXPECT_EQ(kreska->action()->text(), "");
    EXPECT_EQ(kreska->Caption(), "-");
    m->actions()[0]->trigger();
    EXPECT_EQ(saved, 2);
    // Below the menu bar, mouse positions count from the client area.
    TPoint at{-1, -1};
    d.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) { at = {x, y}; };
    QTest::mouseClick(d.ClientWidget(), Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_EQ(at, (TPoint{150, 150}));
    EXPECT_GT(d.ClientWidget()->y(), 0);
    EXPECT_EQ(d.probe->keys, (std::vector<WORD>{'P'}));
}

TEST_F(FormTest, ExceptionInAHandlerIsShownByTheApplication) {
    Dialog d;
    d.ok->OnClick = [](TObject*) { throw std::runtime_error("Błąd zapisu"); };
    d.ok->SetModalResult(mrNone);
    d.Show();
    QTest::mouseClick(d.ok, Qt::LeftButton);
    ASSERT_EQ(prov->exceptions.size(), 1u);
    EXPECT_EQ(prov->exceptions[0], QString::fromUtf8("Błąd zapisu"));
}

TEST_F(FormTest, AlignedControlsShareTheClientArea) {
    TForm f;
    f.SetClientWidth(300);
    f.SetClientHeight(200);
    TPanel* top = new TPanel(&f);
    top->SetHeight(40);
    top->SetAlign(alTop);
    TPanel* bottom = new TPanel(&f);
    bottom->SetHeight(20);
    bottom->SetAlign(alBottom);
    TPanel* left = new TPanel(&f);
    left->SetWidth(50);
    left->SetAlign(alLeft);
    TPanel* client = new TPanel(&f);
    client->SetAlign(alClient);
    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 300, 40));
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 180, 300, 200));
    EXPECT_EQ(left->BoundsRect(), Rect(0, 40, 50, 180));
    EXPECT_EQ(client->BoundsRect(), Rect(50, 40, 300, 180));
    f.SetClientHeight(300);
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 280, 300, 300));
    EXPECT_EQ(client->BoundsRect(), Rect(50, 40, 300, 280));
    top->SetVisible(false);
    EXPECT_EQ(left->BoundsRect(), Rect(0, 0, 50, 280));
}

} // namespace
