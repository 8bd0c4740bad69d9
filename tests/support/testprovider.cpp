// The provider for tests.
#include "testprovider.h"

#include "platform/ui/printers.h"

// Every box is recorded first, even when a queued answer decides it; queued answers are used one
// per box, in order.
int TTestProvider::MessageBox(const QString& text, const QString& caption, unsigned flags) {
    messages.push_back({text, caption, flags});
    if (!messageAnswers.empty()) {
        const int a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }
    // With no answer left, the button set in flags picks the most cautious reply: Cancel wherever
    // the box has one, No for Yes/No, Abort for Abort/Retry/Ignore, else OK.
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    default:
        return IDOK;
    }
}

// The title is recorded before the queue is checked, so cancelled dialogs appear in titles too.
bool answerFileDialog(std::deque<QString>& answers, std::vector<QString>& titles, TOpenDialog& d) {
    titles.push_back(d.Title);
    if (answers.empty()) return false;
    const QString a = answers.front();
    answers.pop_front();
    // An empty queued name is used up and cancels, leaving d.FileName as it was.
    if (a.isEmpty()) return false;
    d.FileName = a;
    return true;
}

bool TTestProvider::OpenFile(TOpenDialog& d) {
    return answerFileDialog(fileAnswers, fileDialogs, d);
}
// Save dialogs share the open dialogs' queue and title list, so answers are queued in the order
// the program shows both kinds.
bool TTestProvider::SaveFile(TSaveDialog& d) {
    return answerFileDialog(fileAnswers, fileDialogs, d);
}

bool TTestProvider::ChooseColor(TColorDialog& d) {
    if (colourAnswers.empty()) return false;
    d.Color = colourAnswers.front();
    colourAnswers.pop_front();
    return true;
}

bool TTestProvider::ShellOpen(const QString& target) {
    shellOpened.push_back(target);
    return shellResult;
}

bool TTestProvider::Help(const QString& file, int context) {
    helpCalls.emplace_back(file, context);
    return true;
}

void TTestProvider::ShowException(const QString& message) {
    exceptions.push_back(message);
}

// A queued action serves one form only and comes first; onModal runs only once the queue is empty.
void TTestProvider::ModalStarted(TForm* form) {
    if (!modalActions.empty()) {
        auto a = std::move(modalActions.front());
        modalActions.pop_front();
        a(form);
    } else if (onModal) {
        onModal(form);
    }
}

// p_ is taken before ownership moves into SetProvider.
TTestProviderScope::TTestProviderScope() {
    auto p = std::make_unique<TTestProvider>();
    p_ = p.get();
    old_ = SetProvider(std::move(p));
}

TTestProviderScope::~TTestProviderScope() {
    SetProvider(std::move(old_));
}

void printToPdf(const QString& path) {
    TPrinter* p = Printer();
    // Picks the last printer in the list, then sends its output to the given file.
    p->SetPrinterIndex(int(p->Printers().size()) - 1);
    p->SetPdfFile(path);
}
