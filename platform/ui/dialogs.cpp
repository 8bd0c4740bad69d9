// Standard dialogs, the default provider over Qt's dialogs, shell open and the clipboard.
#include "platform/ui/dialogs.h"

#include "platform/ui/associations.h"
#include "platform/ui/forms.h"
#include "platform/ui/printers.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

// A description that already ends with its patterns in brackets ("Pliki inwentarzowe
// (*.inw)", as the programs write them) is shown as it stands; any other gets them added
// once, which is how Qt's dialog learns what to list.
QString TOpenDialog::qtFilter() const {
    // Filter alternates description and patterns, so the loop takes them in pairs and drops a last
    // description that has no patterns. For example, "Obrazy|*.jpg;*.png" becomes "Obrazy (*.jpg
    // *.png)": the semicolons turn into spaces and simplified() squeezes the runs of blanks.
    const QStringList parts = Filter.split('|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pat = parts[i + 1];
        pat.replace(';', ' ');
        pat = pat.simplified();
        const QString desc = parts[i].trimmed();
        const qsizetype open = desc.lastIndexOf('(');
        if (open >= 0 && desc.endsWith(')')) {
            // The text between the last '(' and the closing ')' is taken out. For "A (*.x)" the
            // size is 7 and open is 2, so mid(3, 3) gives "*.x".
            QString inner = desc.mid(open + 1, desc.size() - open - 2);
            inner.replace(';', ' ');
            // Brackets that list exactly the same patterns are rewritten with the spaced patterns.
            // Brackets that list others fall through, so "X (*.a)" with "*.b" gives "X (*.a)
            // (*.b)".
            if (inner.simplified() == pat) {
                out << desc.left(open) + '(' + pat + ')';
                continue;
            }
        }
        out << desc + " (" + pat + ")";
    }
    return out.join(";;");
}

// Each Execute hands its dialog to the current provider, so an installed test provider answers in
// place of Qt.
bool TOpenDialog::Execute() {
    return Provider().OpenFile(*this);
}
bool TSaveDialog::Execute() {
    return Provider().SaveFile(*this);
}
bool TColorDialog::Execute() {
    return Provider().ChooseColor(*this);
}
bool TFontDialog::Execute() {
    return Provider().ChooseFont(*this);
}
bool TPrinterSetupDialog::Execute() {
    return Provider().PrinterSetup(*Printer());
}

// ---- the default provider ------------------------------------------------------------

namespace {

QString startPath(const TOpenDialog& d) {
    // With no file name the dialog starts in InitialDir. An absolute name, or one with no
    // InitialDir, is used as it stands. Otherwise the name is joined onto InitialDir.
    if (d.FileName.isEmpty()) return d.InitialDir;
    if (QFileInfo(d.FileName).isAbsolute() || d.InitialDir.isEmpty()) return d.FileName;
    return QDir(d.InitialDir).filePath(d.FileName);
}

// The window a platform dialog opens over (and is centred on): the modal form or the
// active one, else the main window.
QWidget* dialogParent() {
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    if (QWidget* a = QApplication::activeWindow()) return a;
    TForm* f = Application()->MainForm();
    return f && f->isVisible() ? f : nullptr;
}

// Qt's own file dialog rather than the desktop's, so that it speaks the programs' Polish.
bool runFileDialog(TOpenDialog& d, bool save) {
    QFileDialog dlg(dialogParent(), d.Title);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // SkipEmptyParts makes an empty Filter give no filters at all, so Qt's dialog keeps its own
    // default.
    const QStringList filters = d.qtFilter().split(";;", Qt::SkipEmptyParts);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // FilterIndex counts from 1. An index out of range, such as 0, or 5 with two filters,
        // selects the first filter.
        dlg.selectNameFilter(filters.value(d.FilterIndex - 1, filters.front()));
    }
    const QString start = startPath(d);
    // A directory opens the dialog there. Any other non-empty path preselects that file.
    if (QFileInfo(start).isDir())
        dlg.setDirectory(start);
    else if (!start.isEmpty())
        dlg.selectFile(start);
    // On cancel, or when nothing is chosen, the function returns false and leaves d untouched.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    QString f = dlg.selectedFiles().front();
    if (f.isEmpty()) return false;
    // Only a saved name without a suffix gets DefaultExt. "raport" with "txt" becomes
    // "raport.txt", while "raport.csv" is kept.
    if (save && !d.DefaultExt.isEmpty() && QFileInfo(f).suffix().isEmpty()) f += '.' + d.DefaultExt;
    d.FileName = f;
    // The chosen filter is written back counting from 1. If it is not found in the list,
    // FilterIndex stays as it was.
    const qsizetype chosen = filters.indexOf(dlg.selectedNameFilter());
    if (chosen >= 0) d.FilterIndex = int(chosen) + 1;
    return true;
}

} // namespace

int TUiProvider::MessageBox(const QString& text, const QString& caption, unsigned flags) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(caption);
    box.setText(text);
    // The bits under 0xF0 choose the icon. A value matching none of the four shows no icon.
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONWARNING:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    struct B {
        int id;
        const char* text;
        QMessageBox::ButtonRole role;
    };
    std::vector<B> buttons;
    // The bits under 0x0F choose the button set. Any value not listed gets a single OK.
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        buttons = {{IDOK, "&OK", QMessageBox::AcceptRole}, {IDCANCEL, "&Anuluj", QMessageBox::RejectRole}};
        break;
    case MB_ABORTRETRYIGNORE:
        buttons = {{IDABORT, "&Przerwij", QMessageBox::RejectRole},
                   {IDRETRY, "P&onów", QMessageBox::AcceptRole},
                   {IDIGNORE, "&Ignoruj", QMessageBox::AcceptRole}};
        break;
    case MB_YESNOCANCEL:
        buttons = {{IDYES, "&Tak", QMessageBox::YesRole},
                   {IDNO, "&Nie", QMessageBox::NoRole},
                   {IDCANCEL, "&Anuluj", QMessageBox::RejectRole}};
        break;
    case MB_YESNO:
        buttons = {{IDYES, "&Tak", QMessageBox::YesRole}, {IDNO, "&Nie", QMessageBox::NoRole}};
        break;
    case MB_RETRYCANCEL:
        buttons = {{IDRETRY, "&Ponów", QMessageBox::AcceptRole},
                   {IDCANCEL, "&Anuluj", QMessageBox::RejectRole}};
        break;
    default:
        buttons = {{IDOK, "&OK", QMessageBox::AcceptRole}};
        break;
    }
    std::vector<QPushButton*> made;
    for (const B& b : buttons)
        made.push_back(box.addButton(QString::fromUtf8(b.text), b.role));
    // MB_DEFBUTTON2 makes the second button the default only when there are at least two. made is
    // never empty, because every case adds a button.
    const size_t def = (flags & MB_DEFBUTTON2) && made.size() > 1 ? 1 : 0;
    box.setDefaultButton(made[def]);
    box.exec();
    // When the box is closed without a click, Yes/No answers IDNO. Every other set answers its
    // last entry: OK/Cancel gives IDCANCEL, and Abort/Retry/Ignore gives IDIGNORE.
    for (size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i]) return buttons[i].id;
    // Closed without a button: the answer that cancels, else the only one.
    return buttons.size() == 2 && buttons[1].id == IDNO ? IDNO : buttons.back().id;
}

bool TUiProvider::OpenFile(TOpenDialog& d) {
    return runFileDialog(d, false);
}

bool TUiProvider::SaveFile(TSaveDialog& d) {
    return runFileDialog(d, true);
}

bool TUiProvider::ChooseColor(TColorDialog& d) {
    const QColor c = QColorDialog::getColor(toQColor(d.Color), dialogParent(), QString(),
                                            QColorDialog::DontUseNativeDialog);
    // An invalid colour means the dialog was cancelled, so d.Color keeps its value.
    if (!c.isValid()) return false;
    d.Color = fromQColor(c);
    return true;
}

bool TUiProvider::ChooseFont(TFontDialog& d) {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, d.Font.toQFont(), dialogParent(), QString(),
                                         QFontDialog::DontUseNativeDialog);
    // The font is copied back only when the user accepts.
    if (ok) d.Font.fromQFont(f);
    return ok;
}

bool TUiProvider::PrinterSetup(TPrinter& p) {
    // The dialog edits the printer's QPrinter directly. syncFromQPrinter copies those settings
    // back into p only on acceptance.
    QPrintDialog dlg(p.qprinter(), dialogParent());
    if (dlg.exec() != QDialog::Accepted) return false;
    p.syncFromQPrinter();
    return true;
}

namespace {
// A file opens only where the desktop names a program for it: its opener would otherwise
// fail without a word, and the caller could not tell the user.
bool openFile(const QString& file) {
    const QFileInfo info(file);
    // The association check applies only to existing files. Directories and paths that do not
    // exist go straight to openUrl. The absolute path resolves a relative name against the current
    // directory.
    if (info.isFile() && !HasAssociatedProgram(info.absoluteFilePath())) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}
} // namespace

bool TUiProvider::ShellOpen(const QString& target) {
    // Anything with a scheme, or a mailto: address, is opened as a URL. Everything else is treated
    // as a local path.
    if (target.contains("://") || target.startsWith("mailto:"))
        return QDesktopServices::openUrl(QUrl(target));
    return openFile(target);
}

// The context number is not used. For a missing file this returns false, and
// TApplication::HelpContext then tells the user.
bool TUiProvider::Help(const QString& file, int) {
    if (!QFile::exists(file)) return false;
    return openFile(file);
}

void TUiProvider::ShowException(const QString& message) {
    // The box is captioned with the application's title.
    QMessageBox::critical(dialogParent(), Application()->Title(), message);
}

// The default provider does nothing here; a replacement may act on the modal form.
void TUiProvider::ModalStarted(TForm*) {}

namespace {
std::unique_ptr<TUiProvider>& providerSlot() {
    // The provider is created on first use, so Provider() always has one to dereference.
    static std::unique_ptr<TUiProvider> p = std::make_unique<TUiProvider>();
    return p;
}
} // namespace

TUiProvider& Provider() {
    return *providerSlot();
}

std::unique_ptr<TUiProvider> SetProvider(std::unique_ptr<TUiProvider> p) {
    // A null argument reinstates a default provider, so the slot never holds null. The caller owns
    // the previous provider that is returned.
    if (!p) p = std::make_unique<TUiProvider>();
    std::swap(p, providerSlot());
    return p;
}

bool ShellOpen(const QString& target) {
    return Provider().ShellOpen(target);
}

// ---- clipboard ---------------------------------------------------------------------------

QString TClipboard::AsText() const {
    return QGuiApplication::clipboard()->text();
}
void TClipboard::SetAsText(const QString& t) {
    QGuiApplication::clipboard()->setText(t);
}
bool TClipboard::HasText() const {
    // Empty clipboard text counts as no text.
    return !AsText().isEmpty();
}
void TClipboard::Clear() {
    QGuiApplication::clipboard()->clear();
}

TClipboard* Clipboard() {
    // All callers share this one instance.
    static TClipboard c;
    return &c;
}
