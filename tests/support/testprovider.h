// A provider for tests: answers dialogs and message boxes from queues, records what the
// program showed or opened, and lets a test act inside each modal form as it opens.
// Nothing ever waits for a person.
#pragma once
#include "platform/ui/dialogs.h"

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TTestProvider : public TUiProvider {
  public:
    struct Message {
        QString text, caption;
        unsigned flags;
    };
    // Message boxes: answers taken in order; with none left, the box is answered with
    // IDCANCEL where it has Cancel, IDNO where it has No, else IDOK.
    std::deque<int> messageAnswers;
    std::vector<Message> messages;
    // Open and save dialogs: file names taken in order; "" or none left = cancelled.
    std::deque<QString> fileAnswers;
    std::vector<QString> fileDialogs; // titles of the file dialogs shown
    std::deque<TColor> colourAnswers;
    std::vector<QString> shellOpened;
    bool shellResult = true;
    std::vector<std::pair<QString, int>> helpCalls;
    std::vector<QString> exceptions;
    // Run when a modal form starts: first the queued actions, one per form, then onModal.
    std::deque<std::function<void(TForm*)>> modalActions;
    std::function<void(TForm*)> onModal;

    int MessageBox(const QString& text, const QString& caption, unsigned flags) override;
    bool OpenFile(TOpenDialog& d) override;
    bool SaveFile(TSaveDialog& d) override;
    bool ChooseColor(TColorDialog& d) override;
    bool ChooseFont(TFontDialog&) override { return false; }
    bool PrinterSetup(TPrinter&) override { return true; }
    bool ShellOpen(const QString& target) override;
    bool Help(const QString& file, int context) override;
    void ShowException(const QString& message) override;
    void ModalStarted(TForm* form) override;
};

// Answers a file dialog with the first of the queued names ("" or none left = cancelled)
// and records the dialog's title.
bool answerFileDialog(std::deque<QString>& answers, std::vector<QString>& titles, TOpenDialog& d);

// Installs a fresh TTestProvider for a scope and puts the previous provider back.
class TTestProviderScope {
  public:
    TTestProviderScope();
    ~TTestProviderScope();
    TTestProvider& operator*() { return *p_; }
    TTestProvider* operator->() { return p_; }

  private:
    TTestProvider* p_;
    std::unique_ptr<TUiProvider> old_;
};

// Points the program's printer at the PDF printer writing to this file.
void printToPdf(const QString& path);
