// The printer over QPrinter.
#include "platform/ui/printers.h"

#include "platform/rtl/pliki.h"
#include "platform/ui/dialogs.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// The names of the installed printers. Their count is also the index of the PDF entry in
// Printers().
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
    // For example, with printers A and B and default B the index is 1. A default that is not in
    // the list gives indexOf -1, which becomes 0. With no printers the index is 0, which is the
    // PDF entry, since Printers() then holds only that one.
    index_ = sys.isEmpty() ? 0 : std::max(0, int(sys.indexOf(def)));
    printer_->setPageSize(QPageSize(QPageSize::A4));
    configure();
}

TPrinter::~TPrinter() {
    // A job still running when the printer is destroyed is dropped as by Abort.
    if (painter_) Abort();
}

QStringList TPrinter::Printers() const {
    QStringList l = systemPrinters();
    l << PdfPrinterName();
    return l;
}

void TPrinter::SetPrinterIndex(int i) {
    // Ignored while a job runs. An out-of-range index selects the last entry, the PDF printer. For
    // example, with two printers n is 3, so 7 or -1 gives 2.
    if (Printing()) return;
    const int n = int(Printers().size());
    index_ = i < 0 || i >= n ? n - 1 : i;
    configure();
}

QString TPrinter::PrinterName() const {
    return Printers().value(index_);
}
bool TPrinter::IsPdf() const {
    // Any index past the system list is the PDF printer.
    return index_ >= int(systemPrinters().size());
}

void TPrinter::configure() {
    // The canvas lets go of the printer while its output settings change, and then takes it back
    // without a painter.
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
    // A PDF choice selects the last entry and keeps a file name the dialog set. A native printer
    // whose name is not in the list falls back to index 0.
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

QPagedPaintDevice* TPrinter::device() const {
    if (pdf_) return pdf_.get();
    return printer_.get();
}

// Read from the printer as it is set up; a PDF job draws on pages of the same layout and
// resolution.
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
    // A second BeginDoc during a job is refused. Printing() is true while a painter exists.
    if (Printing()) throw EPrinter(QString::fromUtf8("Drukowanie już trwa."));
    aborted_ = false;
    configure();
    const QString name = title_.isEmpty() ? QString("Wydruk") : title_;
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
            // Cancelling the dialog, or leaving the name empty, throws before anything has
            // started.
            if (!d.Execute() || d.FileName.isEmpty())
                throw EPrinter(QString::fromUtf8("Nie wybrano pliku PDF: nic nie wydrukowano."));
            file = d.FileName;
        }
        // A name without a suffix gets ".pdf": "raport" becomes "raport.pdf", while "raport.v2"
        // keeps its name because its suffix is "v2".
        if (QFileInfo(file).suffix().isEmpty()) file += ".pdf";
        // The document is made in memory with the PDF printer's page and resolution; the
        // file is written only when the job ends.
        pdfTarget_ = file;
        pdfBytes_ = std::make_unique<QBuffer>();
        pdfBytes_->open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(pdfBytes_.get());
        pdf_->setResolution(printer_->resolution());
        pdf_->setPageLayout(printer_->pageLayout());
        pdf_->setTitle(name);
    } else {
        printer_->setDocName(name);
    }
    painter_ = std::make_unique<QPainter>();
    // When begin fails, the painter and the in-memory PDF are freed before the throw, so
    // Printing() is false again and the next BeginDoc can start.
    if (!painter_->begin(device())) {
        painter_.reset();
        endPdf();
        throw EPrinter(
            QString::fromUtf8("Nie można rozpocząć wydruku na drukarce \"%1\".").arg(PrinterName()));
    }
    canvas_.Attach(device(), painter_.get());
    // Pages count from 1. NewPage adds one, and EndDoc and Abort reset the count to 0.
    page_ = 1;
}

void TPrinter::NewPage() {
    if (!Printing()) return;
    // Outside a job this does nothing. A page the device refuses throws, and the page count stays
    // as it was.
    if (!device()->newPage()) throw EPrinter(QString::fromUtf8("Nie można dodać strony wydruku."));
    ++page_;
}

void TPrinter::endPdf() {
    pdf_.reset();
    pdfBytes_.reset();
}

void TPrinter::EndDoc() {
    if (!Printing()) return;
    // The canvas is moved back to the printer with no painter before the painter ends, so it never
    // holds a painter that has ended.
    canvas_.Attach(printer_.get(), nullptr);
    const bool ok = painter_->end();
    painter_.reset();
    page_ = 0;
    if (pdf_) {
        // The bytes are copied out before endPdf frees the buffer that holds them.
        const QByteArray bytes = pdfBytes_->data();
        endPdf();
        if (!ok || !rtl::writeFileAtomic(pdfTarget_.toStdString(),
                                         std::string_view(bytes.constData(), std::size_t(bytes.size()))))
            throw EPrinter(
                QString::fromUtf8("Nie można zapisać wydruku w pliku \"%1\": to nie jest zwykły plik, "
                                  "do którego wolno pisać, albo zapis się nie powiódł (na przykład "
                                  "zabrakło miejsca na dysku). Plik o tej nazwie, jeśli był, "
                                  "pozostał bez zmian.")
                    .arg(pdfTarget_));
        // Only a PDF that was written in full becomes the last file.
        lastPdf_ = pdfTarget_;
        return;
    }
    // A native job fails when the painter could not end or the printer reports an error state.
    if (!ok || printer_->printerState() == QPrinter::Error)
        throw EPrinter(QString::fromUtf8("Wydruk na drukarce \"%1\" nie powiódł się.").arg(PrinterName()));
}

void TPrinter::Abort() {
    if (!Printing()) return;
    canvas_.Attach(printer_.get(), nullptr);
    // A PDF job has written nothing yet: dropping its memory is all there is to undo.
    if (!pdf_) printer_->abort();
    painter_->end();
    painter_.reset();
    endPdf();
    page_ = 0;
    // Aborted() stays true until the next BeginDoc resets it.
    aborted_ = true;
}

TPrinter* Printer() {
    // The printer is made on the first call and never deleted, so its destructor does not run at
    // exit.
    static TPrinter* p = new TPrinter;
    return p;
}
