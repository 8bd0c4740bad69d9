// Forms (top-level windows), the application object and the screen object.
//
// Keys: every key press reaching a form is routed in one place, in this order:
//   1. a shortcut of the form's menus fires its item and is consumed;
//   2. with KeyPreview, the form's KeyDown/OnKeyDown; a key set to 0 is consumed;
//   3. the focused control's KeyDown/OnKeyDown; a key set to 0 is consumed;
//   4. Enter clicks the form's default button (or the focused button), Esc its cancel button;
//   5. the character typed (Windows-1250): with KeyPreview the form's KeyPress, then the
//      control's; 0 swallows it, another character replaces it;
//   6. what is left reaches the Qt widget as usual (an edit inserts the character).
//   F1 not consumed by then opens the help of the form's HelpContext.
#pragma once
#include "platform/ui/controls.h"

#include <QMargins>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QEventLoop;
class QMenuBar;
class QVBoxLayout;
class TMainMenu;
class TPopupMenu;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition {
    poDesigned,
    poDefault,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
enum TFormStyle { fsNormal, fsStayOnTop };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
using TBorderIcons = unsigned;
constexpr TBorderIcons biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8;

using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TForm : public TWidget<QWidget> {
  public:
    explicit TForm(TControl* owner = nullptr);
    ~TForm() override;

    QWidget* ClientWidget() const override;
    QString Caption() const override;
    void SetCaption(const QString& c) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int w) override;
    void SetClientHeight(int h) override;
    void SetVisible(bool v) override;
    void SetColor(TColor c) override;
    // Bounds set in full (saved bounds among them) are the form's own place, whatever they
    // are: it opens there, not centred. A size alone gives it no place.
    void SetBounds(int l, int t, int w, int h) override;
    void SetSize(int w, int h) override;

    // Shows the form and runs a nested loop until its ModalResult is set or it closes;
    // returns the modal result (mrCancel when it was closed otherwise). A form shown (not
    // modally) while it is the modal form on top is its transient window and takes keys and
    // clicks while it runs; when it ends, such a form still shown goes over to the modal
    // form beneath, if any, and stands on its own otherwise.
    TModalResult ShowModal();
    bool Modal() const { return loop_ != nullptr; }
    TModalResult ModalResult() const { return modalResult_; }
    // Setting a result on a modal form closes it once the current handler has returned
    // (the close query may still refuse). On a form that is not modal it is only stored.
    void SetModalResult(TModalResult r);
    // Asks OnCloseQuery, raises OnClose and hides (or frees) the form.
    void Close();
    // Frees the form once the current handler has returned.
    void Release();
    bool CloseQuery();
    bool Active() const;

    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool k) { keyPreview_ = k; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle b);
    void SetBorderIcons(TBorderIcons b);
    TFormStyle FormStyle() const { return formStyle_; }
    // Stay-on-top can be switched while the form is shown.
    void SetFormStyle(TFormStyle s);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition p) { position_ = p; }
    TWindowState WindowState() const;
    void SetWindowState(TWindowState s);
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int c) { helpContext_ = c; }
    TControl* ActiveControl() const;
    void SetActiveControl(TControl* c);
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* m);
    QMenuBar* menuBar(); // created on first use
    void registerPopup(TPopupMenu* m) { popups_.push_back(m); }
    void unregisterMenu(const void* m);

    // The form's image, and printing it on the printer scaled to the page width.
    TBitmap* GetFormImage();
    void Print();

    TNotifyEvent OnCreate, OnShow, OnHide, OnActivate, OnDeactivate, OnDestroy;
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;

    // Raises OnCreate once (the application calls it after construction).
    void DoCreate();
    // Raises OnDestroy once (the application calls it before freeing the form).
    void DoDestroy();

    // The key routing (see the header comment); true when the key was consumed or delivered.
    bool routeKey(QWidget* target, QKeyEvent* e);
    bool routeKeyUp(QWidget* target, QKeyEvent* e);
    // Fires the menu item whose shortcut this is; true when one fired.
    bool IsShortCut(TShortCut sc);

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void boundsChanged() override;
    QPoint toClient(QPoint p) const override;
    QPoint framePos() const override;
    void moveFrame(QPoint p) override;

  private:
    // Keeps the frame's size around the client area while the window manager frames it.
    void noteFrame();
    void tryCloseModal();
    void placeOnShow();
    void applyBounds(int l, int t, int w, int h);
    void layoutClient();
    void applyFlags();
    // The visible form this one opens over: the active form, else the main form.
    TForm* ownerForm() const;

    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    QEventLoop* loop_ = nullptr;
    TModalResult modalResult_ = mrNone;
    bool keyPreview_ = false;
    TBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TFormStyle formStyle_ = fsNormal;
    TPosition position_ = poDesigned;
    int helpContext_ = 0;
    bool created_ = false, destroyed_ = false, active_ = false;
    bool modalDone_ = false, reflagging_ = false;
    // The form was given a place (bounds set in full, such as saved bounds, or it has been
    // shown and placed once).
    bool placed_ = false;
    // While hidden, where the frame's top-left corner stood last or will stand.
    QPoint frame_;
    bool showRaised_ = false;
    // The frame around the client area as last seen while the form was shown framed.
    std::optional<QMargins> margins_;
    QPointer<QWidget> activeControl_;
    TMainMenu* menu_ = nullptr;
    std::vector<TPopupMenu*> popups_;
    std::unique_ptr<TBitmap> image_;
};

class TApplication {
  public:
    TApplication();
    ~TApplication();
    // Starts the platform's side of the program once Qt's application exists: Qt's own
    // dialogs and buttons speak Polish whatever the locale, and tool buttons find their
    // themed icons. Every form calls it as it is made; a program's main calls it first.
    void Initialize();
    QString Title() const { return title_; }
    void SetTitle(const QString& t);
    QString HelpFile() const { return helpFile_; }
    void SetHelpFile(const QString& f) { helpFile_ = f; }
    // The full path of the help file: as given when absolute, else in the program folder.
    QString HelpFilePath() const;

    // Creates a form owned by the application; the first becomes the main form.
    template <class T> void CreateForm(T*& ref) {
        ref = new T();
        adopt(ref);
        ref->DoCreate();
    }
    void adopt(TForm* f);
    TForm* MainForm() const { return mainForm_; }
    int FormCount() const { return int(forms_.size()); }
    TForm* Forms(int i) const { return forms_[size_t(i)]; }
    // Shows the main form and runs the message loop until it closes.
    int Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ProcessMessages();
    // Frees the forms it created, raising their OnDestroy, the main form last.
    void DestroyForms();

    int MessageBox(const QString& text, const QString& caption, unsigned flags);
    void ShowException(const std::exception& e);
    void ShowException(const QString& message);
    // Opens the help file at a help context. When there is a help file but it cannot be
    // shown, a message box names it; false then and when the program has no help file.
    bool HelpContext(int context);

  private:
    bool initialized_ = false;
    QString title_, helpFile_;
    TForm* mainForm_ = nullptr;
    std::vector<TForm*> forms_;
    bool terminated_ = false;
};

// The application object; created on first use.
TApplication* Application();

class TScreen {
  public:
    int Cursor() const { return cursor_; }
    // crHourGlass and other shapes override every window's cursor; crDefault restores.
    void SetCursor(int c);
    TRect DesktopRect() const;
    TRect WorkAreaRect() const;
    int Width() const { return DesktopRect().Width(); }
    int Height() const { return DesktopRect().Height(); }
    int PixelsPerInch() const;
    TForm* ActiveForm() const;
    int FormCount() const;
    TForm* Forms(int i) const;
    // Raised each time a form is shown, once it stands in its place (tests save a picture
    // of every form shown).
    std::function<void(TForm*)> OnFormShow;

  private:
    int cursor_ = crDefault;
};

TScreen* Screen();

// The message box of the system: the provider answers it.
int MessageBox(const QString& text, const QString& caption, unsigned flags);
void ShowMessage(const QString& text);
