// Main menus, popup menus and their items. Items are built in code:
//   TMenuItem* plik = MainMenu1->Items()->Add("&Plik");
//   Zapisz1 = plik->Add("&Zapisz", [this](TObject* s) { Zapisz1Click(s); }, ShortCut('S', ssCtrl));
// A caption "-" makes a separator. Shortcuts are matched by the form's key routing
// (before key preview); the menu only shows them.
#pragma once
#include "platform/ui/controls.h"

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

class TMenuItem : public TComponent {
  public:
    explicit TMenuItem(TMenuItem* parent = nullptr);
    ~TMenuItem() override;

    TMenuItem* Add(const QString& caption, TNotifyEvent onClick = {}, TShortCut sc = 0);
    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int i) const { return items_[size_t(i)].get(); }
    TMenuItem* Parent() const { return parent_; }
    void Clear();

    QString Caption() const { return caption_; }
    void SetCaption(const QString& c);
    TShortCut ShortCut() const { return shortcut_; }
    void SetShortCut(TShortCut s);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Checked() const { return checked_; }
    void SetChecked(bool c);
    // An entry that the user's click ticks or unticks before its OnClick runs.
    void SetAutoCheck(bool a);
    void SetHint(const QString& h);

    TNotifyEvent OnClick;
    virtual void Click();
    // Depth-first search for an enabled, visible item with this shortcut; fires it.
    bool fireShortCut(TShortCut sc);

    QAction* action() const { return action_; }
    QMenu* menu(); // created when the item gets children

  private:
    void updateText();
    friend class TMainMenu;
    TMenuItem* parent_;
    QWidget* bar_ = nullptr; // the menu bar of a main menu's root item
    std::vector<std::unique_ptr<TMenuItem>> items_;
    QAction* action_;
    QMenu* menu_ = nullptr;
    QString caption_;
    TShortCut shortcut_ = 0;
    bool enabled_ = true, visible_ = true, checked_ = false;
};

class TMainMenu : public TComponent {
  public:
    // Attaches itself to the form's menu bar.
    explicit TMainMenu(TForm* form);
    ~TMainMenu() override;
    TMenuItem* Items() { return &root_; }
    // Puts the items added so far into the menu bar (Add() on the root does it too).
    void Rebuild();

  private:
    TForm* form_;
    TMenuItem root_;
    friend class TMenuItem;
};

class TPopupMenu : public TComponent {
  public:
    explicit TPopupMenu(TForm* form);
    ~TPopupMenu() override;
    TMenuItem* Items() { return &root_; }
    // Shows the menu at screen coordinates and returns when it closed.
    void Popup(int x, int y);
    TNotifyEvent OnPopup;

  private:
    TForm* form_;
    TMenuItem root_;
};
