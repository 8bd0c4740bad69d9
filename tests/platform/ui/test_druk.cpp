// Printing to PDF, the printer-less fallback, the clipboard and the RTF reader.
#include "narzedzia.h"
#include "platform/rtl/pliki.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/forms.h"
#include "platform/ui/printers.h"
#include "platform/ui/rtf.h"
#include "testprovider.h"

#include <QDir>
#include <QFile>
#include <QPaintDevice>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// pdftotext in layout mode writes the text to standard output ("-") and separates pages with form
// feeds, which the callers split on.
QString pdfText(const QString& pdf) {
    return QString::fromStdString(wyjscie_programu("pdftotext", {"-layout", pdf, "-"}));
}

TEST(Printer, TwoPagePrintoutKeepsItsPolishLetters) {
    QTemporaryDir dir;
    const QString file = dir.filePath("wydruk.pdf");
    printToPdf(file);
    TPrinter* p = Printer();
    EXPECT_TRUE(p->IsPdf());
    // A4 is about 8.27 inches wide, about 4961 pixels at 600 dpi, so more than 4000 remain after
    // the margins.
    EXPECT_EQ(p->XDpi(), 600);
    EXPECT_GT(p->PageWidth(), 4000); // A4 at 600 dpi, less the margins
    EXPECT_GT(p->PageHeight(), p->PageWidth());
    const int width = p->PageWidth(), height = p->PageHeight();
    p->BeginDoc();
    TCanvas* c = p->Canvas();
    // The pages drawn on are those the printout was laid out for.
    ASSERT_NE(c->Device(), nullptr);
    EXPECT_EQ(c->Device()->width(), width);
    EXPECT_EQ(c->Device()->height(), height);
    EXPECT_EQ(c->PixelsPerInchY(), 600);
    c->Font()->SetName("Arial");
    c->Font()->SetSize(12);
    // A clear brush draws the text without a filled background behind it.
    c->Brush()->SetStyle(bsClear);
    c->TextOut(300, 300, QString::fromUtf8("Zażółć gęślą jaźń"));
    c->MoveTo(300, 500);
    c->LineTo(3000, 500);
    p->NewPage();
    EXPECT_EQ(p->PageNumber(), 2);
    c->TextOut(300, 300, QString::fromUtf8("Strona druga: ŁÓDŹ, ŚWIĘTO"));
    p->EndDoc();
    EXPECT_FALSE(p->Printing());
    const QString text = pdfText(file);
    // The first form feed splits the extracted text into the first page and what follows. Each
    // line is then checked on its own page.
    const qsizetype ff = text.indexOf('\f');
    ASSERT_GE(ff, 0) << text.toStdString();
    EXPECT_TRUE(text.left(ff).contains(QString::fromUtf8("Zażółć gęślą jaźń"))) << text.toStdString();
    EXPECT_TRUE(text.mid(ff).contains(QString::fromUtf8("Strona druga: ŁÓDŹ, ŚWIĘTO"))) << text.toStdString();
    // This clears the PDF file name on the shared Printer(), which would otherwise keep pointing
    // into the directory QTemporaryDir removes when it goes out of scope.
    p->SetPdfFile(QString());
}

// With no printer installed, a printout asks for a PDF file; a refused file name is an
// error the caller sees, never a printout silently lost.
TEST(Printer, WithoutAPrinterAPrintoutBecomesAPdfFileTheUserNames) {
    TTestProviderScope prov;
    TPrinter p; // this machine has no printer installed
    // With no system printer, the list holds one entry and the test relies on it being the PDF
    // printer. Otherwise the test is skipped.
    if (p.Printers().size() != 1) GTEST_SKIP() << "a system printer is installed";
    EXPECT_TRUE(p.IsPdf());
    EXPECT_EQ(p.PrinterName(), TPrinter::PdfPrinterName());
    QTemporaryDir dir;
    prov->fileAnswers = {dir.filePath("lista")};
    p.SetTitle("Lista");
    p.BeginDoc();
    p.Canvas()->TextOut(100, 100, "Lista");
    p.EndDoc();
    ASSERT_EQ(prov->fileDialogs.size(), 1u);
    EXPECT_EQ(p.LastPdfFile(), dir.filePath("lista.pdf"));
    EXPECT_TRUE(pdfText(dir.filePath("lista.pdf")).contains("Lista"));

    // An empty answer counts as a cancelled dialog. BeginDoc throws, and no job is left running.
    prov->fileAnswers = {""}; // cancelled
    EXPECT_THROW(p.BeginDoc(), EPrinter);
    EXPECT_FALSE(p.Printing());

    // The directory does not exist. The error may come from BeginDoc or EndDoc, so both are inside
    // the expected throw.
    prov->fileAnswers = {dir.filePath("brak/folderu/plik.pdf")}; // cannot be written
    EXPECT_THROW(
        {
            p.BeginDoc();
            p.EndDoc();
        },
        EPrinter);
    EXPECT_FALSE(p.Printing());
}

TEST(Printer, AbortDiscardsThePdf) {
    TTestProviderScope prov;
    TPrinter p;
    // The file name is set in advance, so the check at the end expects no file dialog.
    p.SetPrinterIndex(int(p.Printers().size()) - 1);
    QTemporaryDir dir;
    p.SetPdfFile(dir.filePath("x.pdf"));
    p.BeginDoc();
    p.Canvas()->TextOut(10, 10, "x");
    p.Abort();
    EXPECT_TRUE(p.Aborted());
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));
    EXPECT_TRUE(prov->fileDialogs.empty());
}

std::string fileBytes(const QString& path) {
    std::string b;
    rtl::readFile(path.toStdString(), b);
    return b;
}

// A PDF file goes through the file layer like every other file: a pipe or a device named as
// the file is refused with a message instead of hanging or "printing" into it, a write cut
// short (here by the file size limit, as on a full disk) fails with a message, and neither a
// failure nor an aborted job touches the file that was there before.
TEST(Printer, PdfFileIsWrittenWholeOrNotAtAll) {
    TTestProviderScope prov;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("wydruk.pdf");
    // The 20000 bytes are well above the 4096-byte limit set for the full-disk case, so a partial
    // overwrite would change the file.
    const std::string old(20000, 'x');
    auto printOnePage = [&] {
        TPrinter p;
        p.SetPrinterIndex(int(p.Printers().size()) - 1);
        p.SetPdfFile(pdf);
        p.BeginDoc();
        p.Canvas()->TextOut(300, 300, QString::fromUtf8("Zażółć gęślą jaźń"));
        p.EndDoc();
    };
    enum class Target { fifo, deviceLink, fullDisk, abortedOverOld };
    for (Target t : {Target::fifo, Target::deviceLink, Target::fullDisk, Target::abortedOverOld}) {
        // The trace shows the Target as 0 to 3, so a failure names its case.
        SCOPED_TRACE(int(t));
        // This removes whatever the previous case left at the path.
        QFile::remove(pdf);
        int reader = -1;
        switch (t) {
        case Target::fifo:
            ASSERT_EQ(mkfifo(pdf.toLocal8Bit().constData(), 0600), 0);
            // A reader keeps a writer that opens the pipe from blocking the test.
            reader = open(pdf.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
            ASSERT_GE(reader, 0);
            break;
        case Target::deviceLink:
            // The path is a symbolic link to /dev/null, a device file rather than a regular one.
            ASSERT_TRUE(QFile::link("/dev/null", pdf));
            break;
        case Target::fullDisk:
        case Target::abortedOverOld: {
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old.data(), qint64(old.size()));
            break;
        }
        }
        if (t == Target::abortedOverOld) {
            TPrinter p;
            p.SetPrinterIndex(int(p.Printers().size()) - 1);
            p.SetPdfFile(pdf);
            p.BeginDoc();
            p.Canvas()->TextOut(10, 10, "x");
            p.Abort();
        } else if (t == Target::fullDisk) {
            rlimit before{};
            // The current limit is saved so it can be restored whatever the print does.
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
            // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing
            // the test process.
            const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = before;
            small.rlim_cur = 4096;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
            QString message;
            try {
                printOnePage();
            } catch (const EPrinter& e) {
                message = QString::fromStdString(e.what());
            }
            // The limit and the signal are restored before any assertion, so later steps write
            // normally.
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, oldSignal);
            EXPECT_TRUE(message.contains(pdf)) << message.toStdString();
        } else {
            try {
                printOnePage();
                ADD_FAILURE() << "printed into a special file";
            } catch (const EPrinter& e) {
                EXPECT_TRUE(QString::fromStdString(e.what()).contains(pdf)) << e.what();
            }
        }
        if (reader >= 0) close(reader);
        struct stat st {};
        // lstat examines the path itself, so the symlink is seen as a link and not as /dev/null.
        ASSERT_EQ(lstat(pdf.toLocal8Bit().constData(), &st), 0);
        switch (t) {
        case Target::fifo:
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
            break;
        case Target::deviceLink:
            EXPECT_TRUE(S_ISLNK(st.st_mode));
            EXPECT_EQ(QFile::symLinkTarget(pdf), "/dev/null");
            break;
        case Target::fullDisk:
        case Target::abortedOverOld:
            EXPECT_TRUE(fileBytes(pdf) == old) << "the old file changed";
            break;
        }
        // System in the filter counts the fifo and the link too. A count of exactly one means no
        // temporary or partial file was left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 1);
    }
    // A page that fits is printed whole over the old file.
    QFile::remove(pdf);
    printOnePage();
    EXPECT_TRUE(pdfText(pdf).contains(QString::fromUtf8("Zażółć gęślą jaźń")));
}

TEST(Clipboard, PolishTextRoundTripsThroughWindows1250) {
    const std::string cp = rtl::pl("Zażółć gęślą jaźń\tŻÓŁW\r\n");
    Clipboard()->SetAsText1250(cp);
    EXPECT_EQ(Clipboard()->AsText(), QString::fromUtf8("Zażółć gęślą jaźń\tŻÓŁW\r\n"));
    EXPECT_EQ(Clipboard()->AsText1250(), cp);
    Clipboard()->SetAsText(QString::fromUtf8("Ωmega ąę"));
    // Omega has no Windows-1250 code, so it comes back as '?', while ą and ę keep theirs.
    EXPECT_EQ(Clipboard()->AsText1250(), rtl::pl("?mega ąę"));
}

TEST(Rtf, Windows1250FileShowsPolishLettersBoldAndParagraphs) {
    // Written as a program of the time would: 8-bit text with \'hh escapes and raw bytes.
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial CE;}}"
                      "{\\colortbl ;\\red255\\green0\\blue0;}{\\*\\generator Test;}"
                      "\\pard\\qc\\fs28 Zwyk\\'b3y {\\b pogrubiony \\'bf\\'f3\\'b3w} ";
    rtf += rtl::pl("gęś");
    rtf += "\\par\r\n\\pard\\cf1\\i Drugi akapit \\uc1\\u321?\\'f3d\\'9f\\line x\\tab y\\par\r\n"
           "{\\ul podkre\\'9clony}\\ul0  koniec \\{\\}\\\\}";
    QTemporaryDir dir;
    const QString path = dir.filePath("Dumvel.rtf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rtf.data(), qint64(rtf.size()));
    }
    TForm form;
    TRichEdit* r = new TRichEdit(&form);
    ASSERT_TRUE(r->LoadFromFile(path));
    QTextDocument* doc = r->document();
    // The two \par give three paragraphs.
    ASSERT_EQ(doc->blockCount(), 3);
    const QTextBlock b0 = doc->begin(), b1 = b0.next(), b2 = b1.next();
    EXPECT_EQ(b0.text(), QString::fromUtf8("Zwykły pogrubiony żółw gęś"));
    EXPECT_EQ(b1.text(), QString::fromUtf8("Drugi akapit Łódź\u2028x\ty"));
    EXPECT_EQ(b2.text(), QString::fromUtf8("podkreślony koniec {}\\"));
    // \qc centres the first paragraph. The second \pard resets the alignment, so the next
    // paragraph is left-aligned.
    EXPECT_EQ(b0.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(b1.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    for (auto it = b0.begin(); !it.atEnd(); ++it) {
        const QTextFragment fr = it.fragment();
        const bool bold = fr.charFormat().fontWeight() == QFont::Bold;
        EXPECT_EQ(bold, fr.text().contains("pogrubiony")) << fr.text().toStdString();
        // \fs counts half-points, so \fs28 is 14 points for every fragment of the first paragraph.
        EXPECT_EQ(fr.charFormat().fontPointSize(), 14.0);
    }
    const QTextCharFormat second = b1.begin().fragment().charFormat();
    EXPECT_TRUE(second.fontItalic());
    // \cf1 picks the first colour after the empty entry of the colour table, which is red.
    EXPECT_EQ(second.foreground().color(), QColor(255, 0, 0));
    const QTextCharFormat third = b2.begin().fragment().charFormat();
    EXPECT_TRUE(third.fontUnderline());
    // A missing file makes LoadFromFile return false and leaves the editor empty.
    EXPECT_FALSE(r->LoadFromFile(dir.filePath("brak.rtf")));
    EXPECT_TRUE(r->Text().isEmpty());
}

TEST(Rtf, PlainTextAndBrokenInputDoNotFail) {
    // Input that is not RTF comes back as plain text.
    EXPECT_EQ(rtfToPlainText(rtl::pl("Zwykły tekst")), QString::fromUtf8("Zwykły tekst"));
    for (const char* bad : {"{\\rtf1 {{{\\b x", "{\\rtf1 \\'", "{\\rtf1 \\u", "{\\rtf1 }}}}} y",
                            "{\\rtf1 \\fs99999999999 a}", "{\\rtf1 \\'zz}"})
        EXPECT_NO_THROW(rtfToPlainText(bad)) << bad;
    // Surplus closing braces are passed over, and the text after them keeps its leading space.
    EXPECT_EQ(rtfToPlainText("{\\rtf1 }}}}} y"), QString(" y"));
    // \bin3 takes the next three bytes, "}x{", as raw data, and the \* group is skipped, leaving
    // "ab". sizeof bin - 1 drops the terminating NUL.
    const char bin[] = "{\\rtf1 a{\\*\\blipuid x}{\\pict\\bin3 }x{}b}"; // binary data with braces
    EXPECT_EQ(rtfToPlainText(std::string(bin, sizeof bin - 1)), QString("ab"));
}

TEST(Rtf, UnicodeCharactersSkipTheirFallbackOnlyInsideTheirGroup) {
    struct Case {
        const char* rtf;
        const char* text;
    } cases[] = {
        {"{\\rtf1 \\u321?\\u-4064?d}", "\u0141\uF020d"}, // one fallback byte each
        {"{\\rtf1 \\uc2\\u321\\'a3\\'a3x}", "\u0141x"},  // two, given as \'hh
        {"{\\rtf1 \\uc0\\u321 x}", "\u0141x"},           // none
        {"{\\rtf1 {\\u261}abc}", "\u0105abc"},           // the group ends first
        {"{\\rtf1 {\\uc2\\u261?}?b}", "\u0105?b"},
    };
    // Each case shows the fallback skipping, which lasts only until its group closes, as the
    // fourth and fifth cases show.
    for (const Case& c : cases)
        EXPECT_EQ(rtfToPlainText(c.rtf), QString::fromUtf8(c.text)) << c.rtf;
}

} // namespace
