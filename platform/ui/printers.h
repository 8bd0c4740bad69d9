// The printer: the system's printers plus a PDF printer, a print job and its canvas.
//
// With no printer installed the PDF printer is the current one; a job on the PDF printer
// asks for the file name through the provider's save dialog (unless a file was set with
// SetPdfFile). A PDF job is made in memory and saved at its end through the file layer's
// whole-or-nothing write, as every file of the programs is: a special file (a pipe, a device)
// is refused and a failed write keeps the previous file. A job that cannot start or be saved
// throws EPrinter with a message for the user, so no printout is ever lost without a word.
#pragma once
#include "platform/ui/graphics.h"

#include <QStringList>
#include <memory>
#include <stdexcept>

class QBuffer;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

class EPrinter : public std::runtime_error {
  public:
    explicit EPrinter(const QString& m) : std::runtime_error(m.toStdString()) {}
};

enum TPrinterOrientation { poPortrait, poLandscape };

class TPrinter {
  public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The system's printers followed by the PDF printer.
    QStringList Printers() const;
    int PrinterIndex() const { return index_; }
    void SetPrinterIndex(int i);
    QString PrinterName() const;
    bool IsPdf() const;
    static QString PdfPrinterName();
    // PDF output goes to this file without asking ("" asks again).
    void SetPdfFile(const QString& path) { pdfFile_ = path; }
    QString PdfFile() const { return pdfFile_; }
    // The file the last PDF job was saved as.
    QString LastPdfFile() const { return lastPdf_; }
    void SetTitle(const QString& t) { title_ = t; }
    TPrinterOrientation Orientation() const;
    void SetOrientation(TPrinterOrientation o);

    void BeginDoc(); // throws EPrinter
    void NewPage();
    void EndDoc(); // throws EPrinter when the output could not be written
    void Abort();  // drops the job; a PDF file of the same name stays as it was
    bool Printing() const { return painter_ != nullptr; }
    bool Aborted() const { return aborted_; }
    int PageNumber() const { return page_; }

    // Printable size in device pixels and resolution, read from the device.
    int PageWidth() const;
    int PageHeight() const;
    int XDpi() const;
    int YDpi() const;
    TCanvas* Canvas() { return &canvas_; }
    QPrinter* qprinter() { return printer_.get(); }
    // Takes the printer chosen in a system dialog (by the QPrinter's name and format).
    void syncFromQPrinter();

  private:
    void configure();
    // What a job draws on: the PDF in memory while a PDF job runs, else the printer.
    QPagedPaintDevice* device() const;
    void endPdf();
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QBuffer> pdfBytes_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPainter> painter_;
    TCanvas canvas_;
    int index_ = 0;
    int page_ = 0;
    bool aborted_ = false;
    QString pdfFile_, pdfTarget_, lastPdf_, title_;
};

// The program's printer; created on first use.
TPrinter* Printer();
