// The printer over QPrinter.
#include "platform/ui/printers.h"

#include "platform/rtl/pliki.h"
#include "platform/ui/dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
QStringList systemPrinters() {
    return QPrinterInfo::availablePrinterNames();
}
} // namespace

QString TPrinter::PdfPrinterName() {
    return QString::fromUtf8("Zapis do pliku PDF");
}

TPrinter::TPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    const QStringList sys = systemPrinters();
    const QString def = QPrinterInfo::defaultPrinterName();
    index_ = sys.isEmpty() ? 0 : std::max(0, int(sys.indexOf(def)));
    printer_->setPageSize(QPageSize(QPageSize::A4));
    configure();
}

TPrinter::~TPrinter() {
    if (painter_) Abort();
}

QStringList TPrinter::Printers() const {
    QStringList l = systemPrinters();
    l << PdfPrinterName();
    return l;
}

void TPrinter::SetPrinterIndex(int i) {
    if (Printing()) return;
    const int n = int(Printers().size());
    index_ = i < 0 || i >= n ? n - 1 : i;
    configure();
}

QString TPrinter::PrinterName() const {
    return Printers().value(index_);
}
bool TPrinter::IsPdf() const {
    return index_ >= int(systemPrinters().size());
}

void TPrinter::configure() {
    canvas_.Detach();
    if (IsPdf()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(600);
    } else {
        printer_->setOutputFormat(QPrinter::NativeFormat);
        printer_->setPrinterName(PrinterName());
    }
    canvas_.Attach(printer_.get(), nullptr);
}

void TPrinter::syncFromQPrinter() {
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        index_ = int(Printers().size()) - 1;
        if (!printer_->outputFileName().isEmpty()) pdfFile_ = printer_->outputFileName();
    } else {
        index_ = std::max(0, int(systemPrinters().indexOf(printer_->printerName())));
    }
    configure();
}

TPrinterOrientation TPrinter::Orientation() const {
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation o) {
    printer_->setPageOrientation(o == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int TPrinter::PageWidth() const {
    return printer_->width();
}
int TPrinter::PageHeight() const {
    return printer_->height();
}
int TPrinter::XDpi() const {
    return printer_->logicalDpiX();
}
int TPrinter::YDpi() const {
    return printer_->logicalDpiY();
}

void TPrinter::BeginDoc() {
    if (Printing()) throw EPrinter(QString::fromUtf8("Drukowanie już trwa."));
    aborted_ = false;
    configure();
    if (IsPdf()) {
        QString file = pdfFile_;
        if (file.isEmpty()) {
            TSaveDialog d;
            d.Title = QString::fromUtf8("Zapisz wydruk jako plik PDF");
            d.Filter = QString::fromUtf8("Dokument PDF|*.pdf");
            d.DefaultExt = "pdf";
            std::string docs = rtl::documentsFolder();
            if (docs.empty()) docs = rtl::programFolder();
            d.InitialDir = QString::fromStdString(docs);
            d.FileName = (title_.isEmpty() ? QString("wydruk") : title_) + ".pdf";
            if (!d.Execute() || d.FileName.isEmpty())
                throw EPrinter(QString::fromUtf8("Nie wybrano pliku PDF: nic nie wydrukowano."));
            file = d.FileName;
        }
        if (QFileInfo(file).suffix().isEmpty()) file += ".pdf";
        printer_->setOutputFileName(file);
        lastPdf_ = file;
    }
    printer_->setDocName(title_.isEmpty() ? QString("Wydruk") : title_);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        throw EPrinter(
            QString::fromUtf8("Nie można rozpocząć wydruku na drukarce \"%1\".").arg(PrinterName()));
    }
    canvas_.Attach(printer_.get(), painter_.get());
    page_ = 1;
}

void TPrinter::NewPage() {
    if (!Printing()) return;
    if (!printer_->newPage()) throw EPrinter(QString::fromUtf8("Nie można dodać strony wydruku."));
    ++page_;
}

void TPrinter::EndDoc() {
    if (!Printing()) return;
    canvas_.Attach(printer_.get(), nullptr);
    const bool ok = painter_->end();
    painter_.reset();
    page_ = 0;
    if (!ok || printer_->printerState() == QPrinter::Error)
        throw EPrinter(QString::fromUtf8("Wydruk na drukarce \"%1\" nie powiódł się.").arg(PrinterName()));
}

void TPrinter::Abort() {
    if (!Printing()) return;
    canvas_.Attach(printer_.get(), nullptr);
    printer_->abort();
    painter_->end();
    painter_.reset();
    page_ = 0;
    aborted_ = true;
    if (IsPdf() && !lastPdf_.isEmpty()) QFile::remove(lastPdf_);
}

TPrinter* Printer() {
    static TPrinter* p = new TPrinter;
    return p;
}
