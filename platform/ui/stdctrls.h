// The standard controls the windows place: check boxes, radio groups, group boxes, edits,
// labelled edits, up-down arrows, memos, speed buttons, shapes, bevels, status bars,
// page controls, images, paint boxes and date pickers.
//
// As in the class library these stand in for, setting a check box's or radio group's state
// from code raises its OnClick, and setting an edit's text raises its OnChange.
#pragma once
#include "platform/ui/controls.h"
#include "platform/ui/icons.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>
#include <vector>

class QButtonGroup;

class TCheckBox : public TWidget<QCheckBox> {
  public:
    explicit TCheckBox(TControl* parent);
    QString Caption() const override { return text(); }
    void SetCaption(const QString& c) override { setText(c); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool c) { setChecked(c); }
};

class TRadioButton : public TWidget<QRadioButton> {
  public:
    explicit TRadioButton(TControl* parent);
    QString Caption() const override { return text(); }
    void SetCaption(const QString& c) override { setText(c); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool c) { setChecked(c); }
};

// Group boxes are framed as the windows' descriptions expect: the title sits on the
// frame's top line, and the inside (where the children are placed, counted from the box's
// top-left corner) starts below the title.
class TGroupBox : public TWidget<QGroupBox> {
  public:
    explicit TGroupBox(TControl* parent);
    QString Caption() const override { return title(); }
    void SetCaption(const QString& c) override { setTitle(c); }

  protected:
    void paintEvent(QPaintEvent*) override;
};

// A group box with a column grid of radio buttons; ItemIndex -1 = none chosen.
class TRadioGroup : public TWidget<QGroupBox> {
  public:
    explicit TRadioGroup(TControl* parent);
    QString Caption() const override { return title(); }
    void SetCaption(const QString& c) override { setTitle(c); }
    QStringList Items() const { return items_; }
    void SetItems(const QStringList& items);
    int ItemIndex() const { return index_; }
    void SetItemIndex(int i);
    int Columns() const { return columns_; }
    void SetColumns(int c);
    QRadioButton* button(int i) const { return buttons_[size_t(i)]; }
    // The inside of the frame: below the title, within the frame's lines.
    QRect contentsArea() const;

  protected:
    void FontChanged() override { layoutButtons(); }
    void paintEvent(QPaintEvent*) override;

  private:
    void layoutButtons();
    void resizeEvent(QResizeEvent* e) override;
    QStringList items_;
    std::vector<QRadioButton*> buttons_;
    int index_ = -1, columns_ = 1;
};

class TEdit : public TWidget<QLineEdit> {
  public:
    explicit TEdit(TControl* parent);
    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }
    QString Caption() const override { return text(); }
    void SetCaption(const QString& c) override { setText(c); }
    int MaxLength() const { return maxLength(); }
    void SetMaxLength(int n) { setMaxLength(n > 0 ? n : 32767); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool r) { setReadOnly(r); }
    void SetBorder(bool b) { setFrame(b); }
    void SelectAll() { selectAll(); }
    TNotifyEvent OnChange;
    virtual void Change() {
        if (OnChange) OnChange(this);
    }
};

enum TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };

// An edit with its label; the label follows the edit when it moves.
class TLabeledEdit : public TEdit {
  public:
    explicit TLabeledEdit(TControl* parent);
    TLabel* EditLabel() const { return label_; }
    void SetLabelPosition(TLabelPosition p) {
        position_ = p;
        placeLabel();
    }
    void SetLabelSpacing(int s) {
        spacing_ = s;
        placeLabel();
    }
    void SetBounds(int l, int t, int w, int h) override;
    void SetVisible(bool v) override;

  private:
    void placeLabel();
    TLabel* label_;
    TLabelPosition position_ = lpAbove;
    int spacing_ = 3;
};

enum TUDBtnType { btNext, btPrev };

// Up and down arrows that step a number shown in an associated edit.
class TUpDown : public TWidget<QWidget> {
  public:
    explicit TUpDown(TControl* parent);
    int Position() const;
    void SetPosition(int p);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int m) { min_ = m; }
    void SetMax(int m) { max_ = m; }
    int Increment() const { return step_; }
    void SetIncrement(int s) { step_ = s; }
    void SetAssociate(TEdit* e);
    TEdit* Associate() const { return edit_; }
    // Steps by Increment within Min..Max, as the arrows do.
    void Step(TUDBtnType b);
    std::function<void(TObject* Sender, TUDBtnType Button)> OnClick;
    void Resize() override;

  private:
    QToolButton* up_;
    QToolButton* down_;
    TEdit* edit_ = nullptr;
    int min_ = 0, max_ = 100, step_ = 1, pos_ = 0;
};

class TMemo : public TWidget<QPlainTextEdit> {
  public:
    explicit TMemo(TControl* parent);
    QString Text() const { return toPlainText(); }
    void SetText(const QString& t) { setPlainText(t); }
    QStringList Lines() const { return toPlainText().split('\n'); }
    void SetLines(const QStringList& l) { setPlainText(l.join('\n')); }
    void SetReadOnly(bool r) { setReadOnly(r); }
    void SetWordWrap(bool w) { setLineWrapMode(w ? LineWrapMode::WidgetWidth : LineWrapMode::NoWrap); }
    void SetScrollBars(TScrollStyle s);
    bool WantsReturn() const override { return true; }
    TNotifyEvent OnChange;
};

class TSpeedButton : public TWidget<QToolButton> {
  public:
    explicit TSpeedButton(TControl* parent);
    QString Caption() const override { return text(); }
    void SetCaption(const QString& c) override { setText(c); }
    void SetFlat(bool f) { setAutoRaise(f); }
    void SetGlyph(const QImage& img);
    // The picture of a tool button: the action's icon from the one table (icons.h).
    void SetToolIcon(TToolIcon icon);
    TToolIcon ToolIcon() const { return toolIcon_; }
    bool Down() const { return isChecked(); }
    void SetDown(bool d) {
        setCheckable(true);
        setChecked(d);
    }

  private:
    TToolIcon toolIcon_ = TToolIcon::Save;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
  public:
    explicit TShape(TControl* parent);
    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType s) {
        shape_ = s;
        update();
    }
    TBrush* Brush() { return &brush_; }
    TPen* Pen() { return &pen_; }
    void SetBrushColor(TColor c) {
        brush_.SetColor(c);
        update();
    }
    void SetPenColor(TColor c) {
        pen_.SetColor(c);
        update();
    }
    void Paint() override;

  private:
    TShapeType shape_ = stRectangle;
    TBrush brush_;
    TPen pen_;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
  public:
    explicit TBevel(TControl* parent);
    void SetShape(TBevelShape s) {
        shape_ = s;
        update();
    }
    void SetStyle(TBevelStyle s) {
        style_ = s;
        update();
    }
    void Paint() override;

  private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

struct TStatusPanel {
    QString Text;
    int Width = 50;
};

// A bar at the bottom of a form: one simple text, or panels.
class TStatusBar : public TGraphicControl {
  public:
    explicit TStatusBar(TControl* parent);
    bool SimplePanel() const { return simple_; }
    void SetSimplePanel(bool s) {
        simple_ = s;
        update();
    }
    QString SimpleText() const { return simpleText_; }
    void SetSimpleText(const QString& t) {
        simpleText_ = t;
        update();
    }
    std::vector<TStatusPanel>& Panels() { return panels_; }
    void SetPanelText(int i, const QString& t);
    void Paint() override;

  private:
    bool simple_ = false;
    QString simpleText_;
    std::vector<TStatusPanel> panels_;
};

class TPageControl;

class TTabSheet : public TWidget<QWidget> {
  public:
    explicit TTabSheet(TPageControl* pages);
    QString Caption() const override { return caption_; }
    void SetCaption(const QString& c) override;
    int PageIndex() const;
    void SetTabVisible(bool v);

  private:
    TPageControl* pages_;
};

class TPageControl : public TWidget<QTabWidget> {
  public:
    explicit TPageControl(TControl* parent);
    int PageCount() const { return int(pages_.size()); }
    TTabSheet* Pages(int i) const { return pages_[size_t(i)]; }
    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* p);
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int i);
    void SetMultiLine(bool) {}
    // Raised when the user chooses another page.
    TNotifyEvent OnChange;
    void addPage(TTabSheet* p);

  private:
    std::vector<TTabSheet*> pages_;
    bool byCode_ = false; // the page changes by code: no OnChange, as only the user's choice raises it
};

// Shows a picture, stretched or centred as asked.
class TImage : public TGraphicControl {
  public:
    explicit TImage(TControl* parent);
    TPicture* Picture() { return &picture_; }
    void SetStretch(bool s) {
        stretch_ = s;
        update();
    }
    void SetProportional(bool p) {
        proportional_ = p;
        update();
    }
    void SetCenter(bool c) {
        center_ = c;
        update();
    }
    void Paint() override;

  private:
    TPicture picture_;
    bool stretch_ = false, proportional_ = false, center_ = false;
};

class TPaintBox : public TGraphicControl {
  public:
    explicit TPaintBox(TControl* parent) : TGraphicControl(parent) {}
};

// A date picker showing the program's short date format; Date is a day count (0 = 1899-12-30).
// Typed digits fill the field (day, month or year) the cursor is in, wherever in the field
// it stands, as in a desktop date field: the date changes as soon as they make a date, and
// a field moves on to the next one once no further digit could follow.
class TDateTimePicker : public TWidget<QDateEdit> {
  public:
    explicit TDateTimePicker(TControl* parent);
    double Date() const;
    void SetDate(double d);
    TNotifyEvent OnChange;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

  private:
    void typeDigit(int digit);
    // The digits typed into the current field so far, and the field they went to.
    QString typed_;
    Section typedSection_ = NoSection;
};
