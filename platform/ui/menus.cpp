// Menus over QMenuBar, QMenu and QAction.
#include "platform/ui/menus.h"

#include "platform/ui/forms.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// The action exists from construction, so the caption, shortcut and flags can be set before the
// item is placed anywhere. Each trigger runs Click inside uiSafely.
TMenuItem::TMenuItem(TMenuItem* parent) : parent_(parent), action_(new QAction) {
    QObject::connect(action_, &QAction::triggered, [this] { uiSafely([this] { Click(); }); });
}

// The children go first, then the submenu, then the action that shows this item.
TMenuItem::~TMenuItem() {
    items_.clear();
    delete menu_;
    delete action_;
}

// The submenu is made on the first call only. Setting it on the action turns the entry into a
// submenu, so calling this on a leaf item changes how that item is shown.
QMenu* TMenuItem::menu() {
    if (!menu_) {
        menu_ = new QMenu;
        menu_->setTitle(caption_);
        action_->setMenu(menu_);
    }
    return menu_;
}

// The child is owned by items_. Its action goes straight into the menu bar when this is a main
// menu's root (bar_ is set); otherwise it goes into this item's submenu, which the first Add
// creates. The shortcut is stored before SetCaption, so the single updateText shows both.
TMenuItem* TMenuItem::Add(const QString& caption, TNotifyEvent onClick, TShortCut sc) {
    items_.push_back(std::make_unique<TMenuItem>(this));
    TMenuItem* it = items_.back().get();
    it->OnClick = std::move(onClick);
    it->shortcut_ = sc;
    it->SetCaption(caption);
    if (bar_)
        bar_->addAction(it->action_);
    else
        menu()->addAction(it->action_);
    return it;
}

void TMenuItem::Clear() {
    items_.clear();
}

void TMenuItem::updateText() {
    // A separator carries no text: some styles would draw it beside the line.
    QString t = action_->isSeparator() ? QString() : caption_;
    // The shortcut text follows a tab, which Qt menus show as the right-hand shortcut column.
    const QString sc = ShortCutToText(shortcut_);
    if (!sc.isEmpty()) t += '\t' + sc;
    action_->setText(t);
    if (menu_) menu_->setTitle(caption_);
}

void TMenuItem::SetCaption(const QString& c) {
    caption_ = c;
    action_->setSeparator(c == "-");
    updateText();
}

void TMenuItem::SetShortCut(TShortCut s) {
    shortcut_ = s;
    updateText();
}
void TMenuItem::SetEnabled(bool e) {
    enabled_ = e;
    action_->setEnabled(e);
}
void TMenuItem::SetVisible(bool v) {
    visible_ = v;
    action_->setVisible(v);
}
void TMenuItem::SetChecked(bool c) {
    checked_ = c;
    // Checking makes the action checkable, and unchecking keeps whatever checkability it had, so
    // an auto-check item stays togglable.
    action_->setCheckable(c || action_->isCheckable());
    action_->setChecked(c);
}
void TMenuItem::SetAutoCheck(bool a) {
    // An item that is checked now stays checkable even when auto-check is turned off.
    action_->setCheckable(a || checked_);
}
void TMenuItem::SetHint(const QString& h) {
    action_->setStatusTip(h);
    action_->setToolTip(h);
}

void TMenuItem::Click() {
    // Qt has already toggled a checkable action when triggered fires, so checked_ is copied from
    // it before OnClick can read Checked().
    if (action_->isCheckable()) checked_ = action_->isChecked();
    if (OnClick) OnClick(this);
}

bool TMenuItem::fireShortCut(TShortCut sc) {
    for (auto& it : items_) {
        // A hidden or disabled item is skipped together with its whole subtree.
        if (!it->visible_ || !it->enabled_) continue;
        // Shortcut 0 never matches, so the search only descends. The first match in insertion
        // order wins.
        if (it->shortcut_ == sc && sc != 0) {
            it->Click();
            return true;
        }
        if (it->fireShortCut(sc)) return true;
    }
    return false;
}

TMainMenu::TMainMenu(TForm* form) : TComponent(form), form_(form) {
    // With the root holding the form's bar, Add on the root puts actions straight into the menu
    // bar.
    root_.bar_ = form->menuBar();
    form->SetMenu(this);
}

TMainMenu::~TMainMenu() {
    // When the form frees its components it is already half gone: leave it alone then.
    if (form_ && Owner()) form_->unregisterMenu(this);
}

void TMainMenu::Rebuild() {
    for (int i = 0; i < root_.Count(); ++i)
        root_.bar_->addAction(root_.Items(i)->action());
}

TPopupMenu::TPopupMenu(TForm* form) : TComponent(form), form_(form) {
    if (form) form->registerPopup(this);
}

TPopupMenu::~TPopupMenu() {
    if (form_ && Owner()) form_->unregisterMenu(this);
}

void TPopupMenu::Popup(int x, int y) {
    if (OnPopup) OnPopup(this);
    root_.menu()->exec(QPoint(x, y));
}
