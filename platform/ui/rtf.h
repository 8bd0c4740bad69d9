// A small RTF reader and the read-only rich edit that shows its result.
//
// The reader understands what the programs' own texts use: plain text, paragraphs (\par),
// line breaks, tabs, bold, italic and underline, font size (\fs), the colour table with
// \cf, paragraph alignment (\ql \qc \qr \qj), \'hh bytes read as Windows-1250 and \uN
// characters with their \ucN fallbacks. Other destinations (fonts, styles, pictures,
// document information, "\*" groups) are skipped.
#pragma once
#include "platform/ui/controls.h"

#include <QTextEdit>
#include <string_view>

class QTextDocument;

// Replaces the document's content with the RTF text (bytes as read from the file).
void rtfToDocument(std::string_view rtf, QTextDocument& doc);
// The text of an RTF document: paragraphs end with "\n".
QString rtfToPlainText(std::string_view rtf);

class TRichEdit : public TWidget<QTextEdit> {
  public:
    explicit TRichEdit(TControl* parent);
    // Shows an RTF file (or a plain Windows-1250 text file); false when it cannot be read,
    // and then the control is left empty.
    bool LoadFromFile(const QString& path);
    void SetRtf(std::string_view rtf);
    QString Text() const { return toPlainText(); }
    void SetBorder(bool b) { setFrameShape(b ? QFrame::StyledPanel : QFrame::NoFrame); }
    void SetScrollBars(TScrollStyle s);
};
