// The standard dialogs, the clipboard, opening documents with their programs, and the one
// replaceable provider through which all of them (and message boxes, help and the display
// of exceptions) reach the desktop. Tests install a provider of their own that answers
// without a display.
#pragma once
#include "platform/ui/controls.h"

#include <memory>

class TPrinter;

// File dialogs. Filter is "Description|*.ext;*.ext2|Other|*.x"; FilterIndex counts from 1.
class TOpenDialog : public TComponent {
  public:
    explicit TOpenDialog(TComponent* owner = nullptr) : TComponent(owner) {}
    QString FileName, Filter, InitialDir, DefaultExt, Title;
    int FilterIndex = 1;
    virtual bool Execute();
    // Qt's form of the filter: "Description (*.ext *.ext2);;Other (*.x)".
    QString qtFilter() const;
};

class TSaveDialog : public TOpenDialog {
  public:
    explicit TSaveDialog(TComponent* owner = nullptr) : TOpenDialog(owner) {}
    bool Execute() override;
};

class TOpenPictureDialog : public TOpenDialog {
  public:
    explicit TOpenPictureDialog(TComponent* owner = nullptr) : TOpenDialog(owner) {
        Filter = "Obrazy|*.jpg;*.jpeg;*.bmp;*.png|Wszystkie pliki|*";
    }
};

class TColorDialog : public TComponent {
  public:
    explicit TColorDialog(TComponent* owner = nullptr) : TComponent(owner) {}
    TColor Color = clBlack;
    bool Execute();
};

class TFontDialog : public TComponent {
  public:
    explicit TFontDialog(TComponent* owner = nullptr) : TComponent(owner) {}
    TFont Font;
    bool Execute();
};

class TPrinterSetupDialog : public TComponent {
  public:
    explicit TPrinterSetupDialog(TComponent* owner = nullptr) : TComponent(owner) {}
    bool Execute();
};

// Everything that needs the user's desktop goes through this object.
class TUiProvider {
  public:
    virtual ~TUiProvider() = default;
    // Returns IDOK, IDYES, IDNO, IDCANCEL... as the flags allow.
    virtual int MessageBox(const QString& text, const QString& caption, unsigned flags);
    virtual bool OpenFile(TOpenDialog& d);
    virtual bool SaveFile(TSaveDialog& d);
    virtual bool ChooseColor(TColorDialog& d);
    virtual bool ChooseFont(TFontDialog& d);
    virtual bool PrinterSetup(TPrinter& p);
    // Opens a document, folder or link with its associated program; false when it cannot,
    // also for a file that no program of the desktop opens.
    virtual bool ShellOpen(const QString& target);
    // Opens the help file (a path) at a context number.
    virtual bool Help(const QString& file, int context);
    virtual void ShowException(const QString& message);
    // Called when a modal form has been shown, just before its loop runs.
    virtual void ModalStarted(TForm* form);
};

TUiProvider& Provider();
// Installs a provider and returns the previous one.
std::unique_ptr<TUiProvider> SetProvider(std::unique_ptr<TUiProvider> p);

bool ShellOpen(const QString& target);

// The clipboard's text, also converted from and to Windows-1250.
class TClipboard {
  public:
    QString AsText() const;
    void SetAsText(const QString& t);
    std::string AsText1250() const { return cp(AsText()); }
    void SetAsText1250(std::string_view t) { SetAsText(qs(t)); }
    bool HasText() const;
    void Clear();
};

TClipboard* Clipboard();
