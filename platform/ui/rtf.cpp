// The RTF reader.
#include "platform/ui/rtf.h"

#include "platform/rtl/pliki.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// The formatting in force inside one brace group. The reader copies it on '{' and drops it on '}',
// so a change made inside a group ends with that group. halfPoints 24 is 12 pt, and colour 0 means
// the default, which is drawn black.
struct GroupState {
    bool bold = false, italic = false, underline = false;
    int halfPoints = 24;
    int colour = 0;
    int uc = 1;
    bool skip = false; // inside a destination that shows nothing
    bool colourTable = false;
    Qt::Alignment align = Qt::AlignLeft;
};

// Reads the RTF in one pass. Text gathers in run_ and is inserted with the current group's format
// by flush, which runs first at every brace, paragraph and format change, so one run never mixes
// two formats.
class Reader {
  public:
    Reader(std::string_view in, QTextDocument& doc) : in_(in), doc_(doc), cursor_(&doc) {}

    void run() {
        doc_.clear();
        cursor_ = QTextCursor(&doc_);
        GroupState st;
        stack_.push_back(st);
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            if (c == '{') {
                flush();
                // A nested group inherits the outer state, but not the colour-table flag, so only
                // the table's own level collects colours.
                stack_.push_back(stack_.back());
                stack_.back().colourTable = false;
            } else if (c == '}') {
                flush();
                skipChars_ = 0; // a \u fallback never reaches past the end of its group
                // The bottom state is never popped, so a surplus '}' cannot empty the stack.
                if (stack_.size() > 1) stack_.pop_back();
            } else if (c == '\\') {
                control();
            } else if (c == '\r' || c == '\n') {
                // line ends of the file carry no meaning
            } else if (s().colourTable) {
                // In the colour table each ';' ends one entry: "\red255\green0\blue0;" adds pure
                // red. A bare ';' adds black, which is why the table's first entry is usually that
                // default.
                if (c == ';') {
                    colours_.push_back(QColor(red_, green_, blue_));
                    red_ = green_ = blue_ = 0;
                }
            } else {
                text(static_cast<unsigned char>(c));
            }
        }
        // At the end of the input the last run is inserted and the last paragraph gets its
        // alignment.
        flush();
        setAlignment();
    }

  private:
    GroupState& s() { return stack_.back(); }

    // A byte of text: read as Windows-1250 unless a \u fallback is being skipped.
    void text(unsigned char byte) {
        // Fallback bytes are counted off before the skip check, so they are used up even inside a
        // hidden destination.
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        if (s().skip) return;
        run_ += qchar(byte);
    }

    void unicode(char32_t u) {
        if (s().skip) return;
        run_ += QString::fromUcs4(&u, 1);
    }

    void flush() {
        if (run_.isEmpty()) return;
        QTextCharFormat f;
        f.setFontWeight(s().bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s().italic);
        f.setFontUnderline(s().underline);
        // For example, \fs28 gives 14 pt.
        f.setFontPointSize(s().halfPoints / 2.0);
        const int ci = s().colour;
        // Index 0 and indexes past the table draw black. With three entries, \cf2 uses the third.
        if (ci > 0 && ci < int(colours_.size()))
            f.setForeground(colours_[size_t(ci)]);
        else
            f.setForeground(QColor(Qt::black));
        cursor_.insertText(run_, f);
        run_.clear();
    }

    void setAlignment() {
        // The alignment goes to the block the cursor is in, that is, the paragraph being ended.
        QTextBlockFormat bf = cursor_.blockFormat();
        bf.setAlignment(s().align);
        cursor_.setBlockFormat(bf);
    }

    void paragraph() {
        flush();
        setAlignment();
        // The alignment is set before insertBlock, so it belongs to the paragraph that ends here,
        // not the new one.
        cursor_.insertBlock();
    }

    void control() {
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (c == '\'') {
            ++pos_;
            int v = 0, n = 0;
            while (n < 2 && pos_ < in_.size() && std::isxdigit(static_cast<unsigned char>(in_[pos_]))) {
                const char h = in_[pos_++];
                v = v * 16 +
                    (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (std::tolower(h) - 'a' + 10));
                ++n;
            }
            text(static_cast<unsigned char>(v));
            return;
        }
        // A control symbol is a backslash and one character that is not a letter.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            switch (c) {
            case '\\':
            case '{':
            case '}':
                text(static_cast<unsigned char>(c));
                break;
            case '~':
                unicode(0xA0);
                break;
            case '_':
                unicode('-');
                break;
            case '*':
                flush();
                // "\*" hides the rest of its group.
                s().skip = true;
                break;
            case '\r':
            case '\n':
                // A backslash just before a line end is a paragraph break, unlike a bare line end.
                paragraph();
                break;
            default:
                break; // "\-" optional hyphen and others show nothing
            }
            return;
        }
        // A control word is letters, then an optional '-' and digits, and one space after it is
        // part of it. For example, "\fs28 " gives word fs and parameter 28.
        std::string word;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])))
            word += in_[pos_++];
        bool hasParam = false, neg = false;
        long param = 0;
        if (pos_ < in_.size() && in_[pos_] == '-') {
            neg = true;
            ++pos_;
        }
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
            hasParam = true;
            // The parameter stops growing once it reaches 10,000,000, so a long run of digits
            // cannot overflow; the remaining digits are still consumed.
            if (param < 10000000) param = param * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        if (neg) param = -param;
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        apply(word, hasParam, int(param));
    }

    void apply(const std::string& w, bool hasParam, int p) {
        // These words hide their group, together with everything nested inside it.
        static const char* const skipped[] = {"fonttbl",
                                              "stylesheet",
                                              "info",
                                              "pict",
                                              "object",
                                              "header",
                                              "footer",
                                              "headerl",
                                              "headerr",
                                              "footerl",
                                              "footerr",
                                              "footnote",
                                              "fldinst",
                                              "listtable",
                                              "listoverridetable",
                                              "rsidtbl",
                                              "generator",
                                              "themedata",
                                              "colorschememapping",
                                              "latentstyles",
                                              "datastore",
                                              "xmlnstbl",
                                              "mmathPr",
                                              "pgdsctbl",
                                              "pnseclvl",
                                              "revtbl",
                                              "filetbl",
                                              "bkmkstart",
                                              "bkmkend",
                                              "xe",
                                              "tc"};
        for (const char* d : skipped)
            if (w == d) {
                flush();
                s().skip = true;
                return;
            }
        if (w == "colortbl") {
            flush();
            s().colourTable = true;
            s().skip = true;
            colours_.clear();
            return;
        }
        // Inside the colour table only the three channel words count, and any other word is
        // ignored.
        if (s().colourTable) {
            if (w == "red")
                red_ = p;
            else if (w == "green")
                green_ = p;
            else if (w == "blue")
                blue_ = p;
            return;
        }
        if (w == "u" && hasParam) {
            unicode(char32_t(p < 0 ? p + 65536 : p));
            skipChars_ = s().uc;
            return;
        }
        if (w == "uc" && hasParam) {
            // A negative count is taken as 0, so no fallback is skipped.
            s().uc = p < 0 ? 0 : p;
            return;
        }
        if (w == "bin") { // raw bytes that may hold any byte, braces too: jumped over
            // \bin is handled even in skipped groups, because its bytes could otherwise be read as
            // braces. The jump is capped at the input's end.
            pos_ += std::min(in_.size() - pos_, size_t(p < 0 ? 0 : p));
            return;
        }
        // Everything from here on only changes visible text or its format.
        if (s().skip) return;
        // "\b" and "\b1" turn bold on, and "\b0" turns it off.
        const bool on = !hasParam || p != 0;
        if (w == "par") {
            paragraph();
            return;
        }
        if (w == "line") {
            unicode(0x2028);
            return;
        }
        if (w == "tab") {
            unicode('\t');
            return;
        }
        static const struct {
            const char* w;
            char32_t u;
        } symbols[] = {{"emdash", 0x2014}, {"endash", 0x2013},    {"bullet", 0x2022},   {"lquote", 0x2018},
                       {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}};
        for (const auto& sy : symbols)
            if (w == sy.w) {
                unicode(sy.u);
                return;
            }
        // The text so far keeps the format it was written in before this word changes it.
        flush();
        if (w == "b")
            s().bold = on;
        else if (w == "i")
            s().italic = on;
        else if (w == "ul")
            s().underline = on;
        else if (w == "ulnone")
            s().underline = false;
        else if (w == "fs" && hasParam && p > 0 && p < 2000)
            s().halfPoints = p;
        else if (w == "cf" && hasParam)
            s().colour = p;
        else if (w == "plain") {
            // \plain resets the character format to the defaults but keeps the alignment, and
            // \pard resets only the alignment.
            s().bold = s().italic = s().underline = false;
            s().halfPoints = 24;
            s().colour = 0;
        } else if (w == "pard")
            s().align = Qt::AlignLeft;
        else if (w == "ql")
            s().align = Qt::AlignLeft;
        else if (w == "qc")
            s().align = Qt::AlignHCenter;
        else if (w == "qr")
            s().align = Qt::AlignRight;
        else if (w == "qj")
            s().align = Qt::AlignJustify;
    }

    std::string_view in_;
    size_t pos_ = 0;
    QTextDocument& doc_;
    QTextCursor cursor_;
    std::vector<GroupState> stack_;
    std::vector<QColor> colours_;
    int red_ = 0, green_ = 0, blue_ = 0;
    int skipChars_ = 0;
    QString run_;
};

bool isRtf(std::string_view s) {
    // Input shorter than five bytes is never RTF.
    return s.substr(0, 5) == "{\\rtf";
}

} // namespace

void rtfToDocument(std::string_view rtf, QTextDocument& doc) {
    if (!isRtf(rtf)) {
        // Input that is not RTF is shown as plain text.
        doc.setPlainText(qs(rtf));
        return;
    }
    Reader(rtf, doc).run();
}

QString rtfToPlainText(std::string_view rtf) {
    QTextDocument doc;
    rtfToDocument(rtf, doc);
    return doc.toPlainText();
}

TRichEdit::TRichEdit(TControl* parent) : TWidget<QTextEdit>(parent) {
    setReadOnly(true);
    resize(185, 89);
}

// A file that cannot be read empties the control. What is read goes to SetRtf, which decides
// between RTF and plain text.
bool TRichEdit::LoadFromFile(const QString& path) {
    std::string bytes;
    if (!rtl::readFile(path.toStdString(), bytes)) {
        clear();
        return false;
    }
    SetRtf(bytes);
    return true;
}

void TRichEdit::SetRtf(std::string_view rtf) {
    rtfToDocument(rtf, *document());
}

void TRichEdit::SetScrollBars(TScrollStyle s) {
    applyScrollStyle(*this, s, Qt::ScrollBarAsNeeded);
}
