// Standard dialogs, the default provider over Qt's dialogs, shell open and the clipboard.
#include "platform/ui/dialogs.h"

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

QString TOpenDialog::qtFilter() const {
    const QStringList parts = Filter.split('|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pat = parts[i + 1];
        pat.replace(';', ' ');
        out << parts[i] + " (" + pat + ")";
    }
    return out.join(";;");
}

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
    if (d.FileName.isEmpty()) return d.InitialDir;
    if (QFileInfo(d.FileName).isAbsolute() || d.InitialDir.isEmpty()) return d.FileName;
    return QDir(d.InitialDir).filePath(d.FileName);
}

QString selectedFilter(const TOpenDialog& d) {
    return d.qtFilter().split(";;").value(d.FilterIndex - 1);
}

} // namespace

int TUiProvider::MessageBox(const QString& text, const QString& caption, unsigned flags) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(text);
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
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        buttons = {{IDOK, "OK", QMessageBox::AcceptRole}, {IDCANCEL, "Anuluj", QMessageBox::RejectRole}};
        break;
    case MB_ABORTRETRYIGNORE:
        buttons = {{IDABORT, "Przerwij", QMessageBox::RejectRole},
                   {IDRETRY, "Ponów", QMessageBox::AcceptRole},
                   {IDIGNORE, "Ignoruj", QMessageBox::AcceptRole}};
        break;
    case MB_YESNOCANCEL:
        buttons = {{IDYES, "Tak", QMessageBox::YesRole},
                   {IDNO, "Nie", QMessageBox::NoRole},
                   {IDCANCEL, "Anuluj", QMessageBox::RejectRole}};
        break;
    case MB_YESNO:
        buttons = {{IDYES, "Tak", QMessageBox::YesRole}, {IDNO, "Nie", QMessageBox::NoRole}};
        break;
    case MB_RETRYCANCEL:
        buttons = {{IDRETRY, "Ponów", QMessageBox::AcceptRole},
                   {IDCANCEL, "Anuluj", QMessageBox::RejectRole}};
        break;
    default:
        buttons = {{IDOK, "OK", QMessageBox::AcceptRole}};
        break;
    }
    std::vector<QPushButton*> made;
    for (const B& b : buttons)
        made.push_back(box.addButton(QString::fromUtf8(b.text), b.role));
    const size_t def = (flags & MB_DEFBUTTON2) && made.size() > 1 ? 1 : 0;
    box.setDefaultButton(made[def]);
    box.exec();
    for (size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i]) return buttons[i].id;
    // Closed without a button: the answer that cancels, else the only one.
    return buttons.size() == 2 && buttons[1].id == IDNO ? IDNO : buttons.back().id;
}

bool TUiProvider::OpenFile(TOpenDialog& d) {
    QString sel = selectedFilter(d);
    const QString f =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), d.Title, startPath(d), d.qtFilter(), &sel);
    if (f.isEmpty()) return false;
    d.FileName = f;
    return true;
}

bool TUiProvider::SaveFile(TSaveDialog& d) {
    QString sel = selectedFilter(d);
    QString f =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), d.Title, startPath(d), d.qtFilter(), &sel);
    if (f.isEmpty()) return false;
    if (!d.DefaultExt.isEmpty() && QFileInfo(f).suffix().isEmpty()) f += '.' + d.DefaultExt;
    d.FileName = f;
    return true;
}

bool TUiProvider::ChooseColor(TColorDialog& d) {
    const QColor c = QColorDialog::getColor(toQColor(d.Color), QApplication::activeWindow());
    if (!c.isValid()) return false;
    d.Color = fromQColor(c);
    return true;
}

bool TUiProvider::ChooseFont(TFontDialog& d) {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, d.Font.toQFont(), QApplication::activeWindow());
    if (ok) d.Font.fromQFont(f);
    return ok;
}

bool TUiProvider::PrinterSetup(TPrinter& p) {
    QPrintDialog dlg(p.qprinter(), QApplication::activeWindow());
    if (dlg.exec() != QDialog::Accepted) return false;
    p.syncFromQPrinter();
    return true;
}

bool TUiProvider::ShellOpen(const QString& target) {
    const bool link = target.contains("://") || target.startsWith("mailto:");
    const QUrl url = link ? QUrl(target) : QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    return QDesktopServices::openUrl(url);
}

bool TUiProvider::Help(const QString& file, int) {
    if (!QFile::exists(file)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void TUiProvider::ShowException(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), Application()->Title(), message);
}

void TUiProvider::ModalStarted(TForm*) {}

namespace {
std::unique_ptr<TUiProvider>& providerSlot() {
    static std::unique_ptr<TUiProvider> p = std::make_unique<TUiProvider>();
    return p;
}
} // namespace

TUiProvider& Provider() {
    return *providerSlot();
}

std::unique_ptr<TUiProvider> SetProvider(std::unique_ptr<TUiProvider> p) {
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
    return !AsText().isEmpty();
}
void TClipboard::Clear() {
    QGuiApplication::clipboard()->clear();
}

TClipboard* Clipboard() {
    static TClipboard c;
    return &c;
}
