// Form events and settings, the application, the provider's services and the standard
// controls' events.
#include "platform/rtl/daty.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/ui.h"
#include "testprovider.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Sends a press and then a release of the same key to the window rather than to a widget, so the
// window's focus widget gets it. `text` is the character the key types; it is left empty for keys
// that type nothing, such as F1.
void key(QWindow* w, Qt::Key k, const QString& text = {}, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Press, w, k, text, m);
    QTest::sendKeyEvent(QTest::Release, w, k, text, m);
}

// Shows how the events run: DoCreate runs twice but "create" is logged once. A refused close query
// leaves the form shown. The accepted close passes caHide to OnClose and hides the form.
TEST(Forms, EventsOfAFormThatIsNotModal) {
    TTestProviderScope prov;
    TForm f;
    std::vector<std::string> log;
    bool allow = false;
    f.OnCreate = [&](TObject*) { log.push_back("create"); };
    f.OnShow = [&](TObject*) { log.push_back("show"); };
    f.OnCloseQuery = [&](TObject*, bool& can) {
        log.push_back("query");
        can = allow;
    };
    f.OnClose = [&](TObject*, TCloseAction& a) {
        log.push_back("close");
        EXPECT_EQ(a, caHide);
    };
    f.OnDestroy = [&](TObject*) { log.push_back("destroy"); };
    f.DoCreate();
    f.DoCreate();
    f.Show();
    // `allow` is still false here, so the query is logged and the form stays visible; the log
    // therefore holds "query" twice before the one "close".
    f.Close();
    EXPECT_TRUE(f.Visible());
    allow = true;
    f.Close();
    EXPECT_FALSE(f.Visible());
    f.DoDestroy();
    EXPECT_EQ(log, (std::vector<std::string>{"create", "show", "query", "query", "close", "destroy"}));
}

TEST(Forms, ActivationMovesToTheFormShownLast) {
    TForm a, b;
    std::vector<std::string> log;
    a.OnActivate = [&](TObject*) { log.push_back("a+"); };
    a.OnDeactivate = [&](TObject*) { log.push_back("a-"); };
    b.OnActivate = [&](TObject*) { log.push_back("b+"); };
    a.Show();
    QApplication::processEvents();
    EXPECT_TRUE(a.Active());
    b.Show();
    QApplication::processEvents();
    EXPECT_FALSE(a.Active());
    EXPECT_TRUE(b.Active());
    // Only the two entries after the first are sorted. "a+" always comes first, and sorting puts
    // "a-" before "b+" whichever order the platform used.
    std::sort(log.begin() + 1, log.end()); // the platform decides which of the two comes first
    EXPECT_EQ(log, (std::vector<std::string>{"a+", "a-", "b+"}));
}

TEST(Forms, StayOnTopAndBorderSwitchWhileShownWithoutEndingTheModalLoop) {
    TTestProviderScope prov;
    TForm f;
    TButton* ok = new TButton(&f);
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    f.SetBounds(10, 20, 300, 200);
    // The hook runs while ShowModal is still waiting. Each restyle is checked to keep the window
    // visible and its bounds unchanged, and Return at the end proves the loop was still running.
    prov->onModal = [&](TForm*) {
        const TRect before = f.BoundsRect();
        EXPECT_EQ(before.Width(), 300);
        f.SetFormStyle(fsStayOnTop);
        EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
        f.SetBorderStyle(bsNone);
        EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.BoundsRect(), before);
        f.SetFormStyle(fsNormal);
        EXPECT_FALSE(f.windowFlags() & Qt::WindowStaysOnTopHint);
        // Return with the "\r" text presses the default button, whose modal result mrOk becomes
        // ShowModal's return value.
        key(f.windowHandle(), Qt::Key_Return, "\r");
    };
    EXPECT_EQ(f.ShowModal(), mrOk);
}

TEST(Forms, DialogBordersFixTheSizeForTheUserButNotForCode) {
    TForm f;
    f.SetBorderStyle(bsDialog);
    f.SetClientWidth(288);
    f.SetClientHeight(100);
    // With bsDialog, both the minimum and the maximum size are pinned to the client size just set
    // (288 by 100). Switching to bsSizeable frees the minimum to 0 by 0, so a width of 500 set
    // from code is kept.
    EXPECT_EQ(f.minimumSize(), QSize(288, 100));
    EXPECT_EQ(f.maximumSize(), QSize(288, 100));
    f.SetBorderStyle(bsSizeable);
    f.SetWidth(500);
    EXPECT_EQ(f.Width(), 500);
    EXPECT_EQ(f.minimumSize(), QSize(0, 0));
}

TEST(Forms, CentredOnTheMainFormOrTheScreen) {
    TTestProviderScope prov;
    TForm f;
    f.SetBounds(0, 0, 200, 100);
    f.SetPosition(poScreenCenter);
    f.Show();
    const TRect area = Screen()->WorkAreaRect();
    // The form is centred in the work area, not the whole screen. For example, a work area at left
    // 0 and 1920 wide gives 0 + (1920 - 200) / 2 = 860.
    EXPECT_EQ(f.Left(), area.Left + (area.Width() - 200) / 2);
    EXPECT_EQ(f.Top(), area.Top + (area.Height() - 100) / 2);
}

TEST(Forms, CentredFormFollowsTheMainFormEachTimeItIsShown) {
    TTestProviderScope prov;
    TForm main;
    // Adopting the form makes it the application's MainForm, which the next line asserts before
    // poMainFormCenter depends on it.
    Application()->adopt(&main);
    ASSERT_EQ(Application()->MainForm(), &main);
    main.SetBounds(100, 80, 400, 300);
    main.Show();
    TForm d;
    d.SetBorderStyle(bsNone);
    d.SetBounds(0, 0, 200, 100);
    d.SetPosition(poMainFormCenter);
    // The dialog is checked against the main form at two positions. Its centre must lie within one
    // pixel of the main form's each time, which allows for halving an odd difference.
    for (TPoint at : {TPoint{100, 80}, TPoint{300, 200}}) {
        main.SetLeft(at.x);
        main.SetTop(at.y);
        d.Show();
        const QPoint off = d.geometry().center() - main.geometry().center();
        EXPECT_LE(off.manhattanLength(), 1) << at.x;
        d.SetLeft(5); // moved by the user; showing it again while shown leaves it there
        d.Show();
        EXPECT_EQ(d.Left(), 5);
        // Hiding the dialog lets the next Show, with the main form moved, centre it again.
        d.Hide();
    }
}

TEST(Forms, ShownFormsAreSavedAsPicturesWhenAsked) {
    QTemporaryDir dir;
    // The variable names the folder. Showing the form writes `<Name>.png` there, at the client
    // size of 120 by 80.
    qputenv("INW_SCREENSHOTS", dir.path().toUtf8());
    TForm f;
    f.Name = "ffinwenttest";
    f.SetClientWidth(120);
    f.SetClientHeight(80);
    f.SetColor(clRed);
    f.Show();
    // The variable is cleared right after Show so that forms shown by later tests write no
    // pictures.
    qunsetenv("INW_SCREENSHOTS");
    QImage img(dir.filePath("ffinwenttest.png"));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(120, 80));
    EXPECT_EQ(fromQColor(img.pixelColor(60, 40)), clRed);
}

TEST(Forms, WindowImagePrintsToPdf) {
    TTestProviderScope prov;
    QTemporaryDir dir;
    TForm f;
    f.SetClientWidth(100);
    f.SetClientHeight(50);
    TBitmap* b = f.GetFormImage();
    EXPECT_EQ(b->Width(), 100);
    // Directs the next print to a PDF file in the temporary folder; Print must then leave a
    // non-empty file there.
    printToPdf(dir.filePath("okno.pdf"));
    f.Print();
    EXPECT_GT(QFile(dir.filePath("okno.pdf")).size(), 0);
    // Clears the PDF target, so the print started by the button below must ask the provider for a
    // file, using the one queued answer.
    Printer()->SetPdfFile(QString());
    prov->fileAnswers = {""};
    TButton* druk = new TButton(&f);
    druk->OnClick = [&](TObject*) { f.Print(); };
    f.Show();
    QTest::mouseClick(druk, Qt::LeftButton);
    ASSERT_EQ(prov->exceptions.size(), 1u); // a refused PDF file is reported, not lost
    EXPECT_FALSE(Printer()->Printing());
}

TEST(Application, MessageBoxesHelpShellAndExceptionsGoThroughTheProvider) {
    TTestProviderScope prov;
    Application()->SetTitle(QString::fromUtf8("Inwentarz 2025"));
    // One queued answer, so only the first box is answered IDYES. The test expects IDCANCEL and
    // IDNO for the next two boxes.
    prov->messageAnswers = {IDYES};
    EXPECT_EQ(Application()->MessageBox(QString::fromUtf8("Zapisać zmiany na dysku?"), "", MB_YESNOCANCEL),
              IDYES);
    EXPECT_EQ(Application()->MessageBox("x", "T", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBox("x", "T", MB_YESNO), IDNO);
    ASSERT_EQ(prov->messages.size(), 3u);
    // The first box was given an empty caption and shows the application title instead. All three
    // boxes are recorded, including the one from the free MessageBox function.
    EXPECT_EQ(prov->messages[0].caption, QString::fromUtf8("Inwentarz 2025"));
    EXPECT_TRUE(ShellOpen("https://example.org/"));
    EXPECT_EQ(prov->shellOpened, (std::vector<QString>{"https://example.org/"}));

    Application()->SetHelpFile("");
    // With no help file set, HelpContext reports false.
    EXPECT_FALSE(Application()->HelpContext(50));
    Application()->SetHelpFile("inwent.chm");
    TForm f;
    f.SetHelpContext(110);
    f.Show();
    // F1 on the shown form asks for help with the form's own context, 110. The recorded file path
    // ends in "/inwent.chm" rather than being the bare name.
    key(f.windowHandle(), Qt::Key_F1);
    ASSERT_EQ(prov->helpCalls.size(), 1u);
    EXPECT_TRUE(prov->helpCalls[0].first.endsWith("/inwent.chm"));
    EXPECT_EQ(prov->helpCalls[0].second, 110);
    // The help file is cleared so later tests start without one.
    Application()->SetHelpFile("");

    // A Windows-1250 message and a thrown non-exception are both shown.
    uiSafely([] { throw std::runtime_error(rtl::pl("Błąd")); });
    // A thrown int is still reported, as an empty message. The runtime_error's Windows-1250 text
    // comes back as "Błąd".
    uiSafely([] { throw 5; });
    EXPECT_EQ(prov->exceptions, (std::vector<QString>{QString::fromUtf8("Błąd"), QString()}));
}

TEST(Application, CreatedFormsAreDestroyedWithTheirEventAndTheMainFormClosingEndsTheRun) {
    TTestProviderScope prov;
    struct Glowne : TForm {};
    struct Inne : TForm {};
    Glowne* g = nullptr;
    Inne* i = nullptr;
    int destroyed = 0;
    // The first form created becomes MainForm, and each CreateForm adds one to FormCount.
    Application()->CreateForm(g);
    Application()->CreateForm(i);
    EXPECT_EQ(Application()->MainForm(), g);
    EXPECT_EQ(Application()->FormCount(), 2);
    g->OnDestroy = i->OnDestroy = [&](TObject*) { ++destroyed; };
    g->Show();
    // Closing the main form marks the application as terminated. Neither form is destroyed yet;
    // that waits for DestroyForms.
    g->Close();
    EXPECT_TRUE(Application()->Terminated());
    // DestroyForms raises OnDestroy once for each of the two forms, then leaves a count of 0 and
    // no main form.
    Application()->DestroyForms();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(Application()->FormCount(), 0);
    EXPECT_EQ(Application()->MainForm(), nullptr);
}

TEST(Screen, HourglassCursorAndBack) {
    // crHourGlass sets Qt's override cursor to WaitCursor. crDefault removes the override
    // altogether instead of pushing an arrow.
    Screen()->SetCursor(crHourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(Screen()->Cursor(), crHourGlass);
    Screen()->SetCursor(crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_GT(Screen()->Width(), 0);
}

TEST(Controls, StateSetFromCodeRaisesTheEventsAsUserActionsDo) {
    TTestProviderScope prov;
    TForm f;
    TCheckBox* cb = new TCheckBox(&f);
    TRadioGroup* rg = new TRadioGroup(&f);
    TEdit* ed = new TEdit(&f);
    int cbClicks = 0, rgClicks = 0, changes = 0;
    cb->OnClick = [&](TObject*) { ++cbClicks; };
    rg->OnClick = [&](TObject*) { ++rgClicks; };
    ed->OnChange = [&](TObject*) { ++changes; };
    rg->SetItems({"Gdziekolwiek", QString::fromUtf8("Od początku"), "Dokładnie"});
    rg->SetColumns(3);
    rg->SetItemIndex(0);
    // The second SetChecked(true) changes nothing, so cbClicks stays at 1. Events fire only on a
    // real change of state.
    cb->SetChecked(true);
    cb->SetChecked(true);
    ed->SetText("abc");
    EXPECT_EQ(cbClicks, 1);
    EXPECT_EQ(rgClicks, 1);
    EXPECT_EQ(changes, 1);
    f.Show();
    // Clicking the third button selects index 2, raises a second OnClick and unchecks the first
    // button.
    QTest::mouseClick(rg->button(2), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(rg->ItemIndex(), 2);
    EXPECT_EQ(rgClicks, 2);
    EXPECT_FALSE(rg->button(0)->isChecked());
    // This holds only when the first button is taller than one pixel.
    EXPECT_LT(rg->button(0)->y() + 1, rg->button(0)->y() + rg->button(0)->height());
    EXPECT_EQ(rg->button(0)->y(), rg->button(2)->y()); // three columns, one row
}

TEST(Controls, KeyPreviewReplacesOrSwallowsCharactersTypedIntoAnEdit) {
    TTestProviderScope prov;
    TForm f;
    TEdit* ed = new TEdit(&f);
    f.SetKeyPreview(true);
    // With KeyPreview on, the form sees each typed character before the edit does. 'a' becomes
    // 'b', and 'x' set to 0 never reaches the edit.
    f.OnKeyPress = [](TObject*, char& c) {
        if (c == 'a')
            c = 'b';
        else if (c == 'x')
            c = 0;
    };
    f.SetActiveControl(ed);
    f.Show();
    ed->setFocus();
    QWindow* w = f.windowHandle();
    key(w, Qt::Key_A, "a");
    key(w, Qt::Key_X, "x");
    // The Polish "ż" comes with Key_unknown and only a press. It reaches the edit unchanged,
    // giving "bż".
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString::fromUtf8("ż"), Qt::NoModifier);
    EXPECT_EQ(ed->Text(), QString::fromUtf8("bż"));
}

// Each click is logged only by the control it lands on, never by its parents or the form.
TEST(Controls, AClickReachesOnlyTheControlClicked) {
    TForm f;
    TPanel* p = new TPanel(&f);
    p->SetBounds(0, 0, 200, 100);
    TLabel* l = new TLabel(p);
    l->SetCaption("Wszystkich: ???");
    TCustomControl* c = new TCustomControl(p);
    c->SetBounds(0, 40, 100, 50);
    std::vector<std::string> log;
    f.OnClick = [&](TObject*) { log.push_back("form"); };
    p->OnClick = [&](TObject*) { log.push_back("panel"); };
    p->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("panel down"); };
    l->OnClick = [&](TObject*) { log.push_back("label"); };
    c->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        log.push_back("control down " + std::to_string(x) + "," + std::to_string(y));
    };
    f.Show();
    QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(c->viewport(), Qt::LeftButton, {}, QPoint(5, 6));
    // The point (150, 20) misses the custom control, which spans x 0–100 and y 40–90. The panel
    // logs its mouse-down and then its click. The control above reports (5, 6) in its viewport's
    // own coordinates.
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(150, 20));
    EXPECT_EQ(log, (std::vector<std::string>{"label", "control down 5,6", "panel down", "panel"}));
}

TEST(Controls, PageControlRaisesOnChangeOnlyForTheUsersChoice) {
    TForm f;
    TPageControl* pc = new TPageControl(&f);
    TTabSheet* t1 = new TTabSheet(pc);
    t1->SetCaption(QString::fromUtf8("Ogólne"));
    TTabSheet* t2 = new TTabSheet(pc);
    t2->SetCaption("Baza Danych");
    int changes = 0;
    pc->OnChange = [&](TObject*) { ++changes; };
    // Choosing a page from code updates the active index and the page index but raises no
    // OnChange.
    pc->SetActivePage(t2);
    EXPECT_EQ(pc->ActivePageIndex(), 1);
    EXPECT_EQ(t2->PageIndex(), 1);
    EXPECT_EQ(changes, 0);
    f.Show();
    // A user's click on the first tab is the only change counted.
    QTest::mouseClick(pc->tabBar(), Qt::LeftButton, {}, pc->tabBar()->tabRect(0).center());
    EXPECT_EQ(pc->ActivePage(), t1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pc->tabText(0), QString::fromUtf8("Ogólne"));
}

TEST(Controls, ControlsFollowTheirParentsFontByItsOwnName) {
    TForm f;
    TFont verdana;
    verdana.SetName("Verdana");
    verdana.SetPixelHeight(15);
    verdana.SetStyle(fsBold);
    verdana.SetColor(clNavy);
    f.SetFont(verdana);
    TPanel* p = new TPanel(&f);
    TLabel* l = new TLabel(p);
    // The name is the window's own, not the installed font that stands in for it, so that
    // a font saved from a control reads back the same.
    EXPECT_EQ(l->Font()->Name(), "Verdana");
    // The label takes the whole font from the form through the panel, not just its name: size,
    // style and colour compare equal too.
    EXPECT_TRUE(*l->Font() == verdana);
    TFont arial = verdana;
    arial.SetName("Arial");
    arial.SetSize(10);
    p->SetFont(arial);
    EXPECT_EQ(l->Font()->Name(), "Arial");
    EXPECT_TRUE(*l->Font() == arial);
    // Giving the panel its own font reaches the label but leaves the form's font as it was.
    EXPECT_TRUE(*f.Font() == verdana);
    EXPECT_EQ(l->font().family(), "Liberation Sans");
}

TEST(Controls, AutoSizedLabelFollowsItsCaptionAndFont) {
    TForm f;
    TLabel* l = new TLabel(&f);
    // A single "&" marks an accelerator and is dropped from the shown text; a doubled "&&" shows
    // as one "&".
    l->SetCaption("&Plik && dane");
    EXPECT_EQ(l->text(), QString("Plik & dane"));
    TPoint asked{-1, -1};
    l->OnContextPopup = [&](TObject*, TPoint p, bool& handled) {
        asked = p;
        handled = true;
    };
    f.Show();
    // The context event's local point (3, 4) reaches OnContextPopup unchanged. Setting `handled`
    // marks the request as handled.
    QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(3, 4), l->mapToGlobal(QPoint(3, 4)));
    QApplication::sendEvent(l, &ev);
    EXPECT_EQ(asked, (TPoint{3, 4}));
    const int w = l->Width();
    // While AutoSize is on, a larger font widens the label.
    l->Font()->SetSize(20);
    EXPECT_GT(l->Width(), w);
    // With AutoSize off, the fixed 30-pixel width survives a longer caption.
    l->SetAutoSize(false);
    l->SetBounds(0, 0, 30, 10);
    l->SetCaption("Bardzo długi napis");
    EXPECT_EQ(l->Width(), 30);
}

TEST(Controls, LabeledEditAndUpDownKeepTheirPartners) {
    TForm f;
    TLabeledEdit* le = new TLabeledEdit(&f);
    le->EditLabel()->SetCaption("Pozycja");
    le->SetLabelPosition(lpRight);
    le->SetLabelSpacing(10);
    le->SetBounds(30, 36, 20, 10);
    // The label is placed to the right of the edit: left 30 plus width 20 gives 50, plus the
    // spacing of 10 gives 60.
    EXPECT_EQ(le->EditLabel()->Left(), 60);
    TEdit* ed = new TEdit(&f);
    ed->SetBounds(10, 10, 40, 21);
    TUpDown* ud = new TUpDown(&f);
    ud->SetMin(0);
    ud->SetMax(200);
    ud->SetIncrement(5);
    ud->SetAssociate(ed);
    // The up-down attaches to the edit's right edge: left 10 plus width 40 gives 50.
    EXPECT_EQ(ud->Left(), 50);
    ud->SetPosition(195);
    EXPECT_EQ(ed->Text(), "195");
    ud->Step(btNext);
    EXPECT_EQ(ed->Text(), "200");
    ed->SetText("12");
    // The position is read back from the edit's text, so "12" minus the increment of 5 gives 7.
    ud->Step(btPrev);
    EXPECT_EQ(ud->Position(), 7);
    // Positions below the minimum are clamped, so -4 shows as "0".
    ud->SetPosition(-4);
    EXPECT_EQ(ed->Text(), "0");
    TDateTimePicker* dt = new TDateTimePicker(&f);
    // The fraction .75 is a time of day and is dropped; only the whole day 45000 is kept.
    dt->SetDate(45000.75);
    EXPECT_EQ(dt->Date(), 45000.0);
    EXPECT_EQ(dt->text(), "2023-03-15");
    dt->SetDate(rtl::encodeDate(2024, 2, 29));
    EXPECT_EQ(dt->date(), QDate(2024, 2, 29));
    EXPECT_EQ(dt->Date(), rtl::encodeDate(2024, 2, 29));
    // Day 0 is shown as 1899-12-30 and reads back as 0.
    dt->SetDate(0);
    EXPECT_EQ(dt->date(), QDate(1899, 12, 30));
    EXPECT_EQ(dt->Date(), 0.0);
}

TEST(Controls, CustomControlReportsOnlyTheUsersScrolling) {
    TForm f;
    TCustomControl* c = new TCustomControl(&f);
    c->SetBounds(0, 0, 200, 150);
    std::vector<std::pair<TScrollBarKind, int>> moves;
    c->OnScroll = [&](TObject*, TScrollBarKind k, int p) { moves.emplace_back(k, p); };
    // The range runs from 0 to 100 with a page of 10. Setting the position from code raises no
    // OnScroll.
    c->SetScrollRange(sbVertical, 0, 100, 10);
    c->SetScrollPos(sbVertical, 30);
    EXPECT_EQ(c->ScrollPos(sbVertical), 30);
    EXPECT_TRUE(moves.empty());
    // Keys are the control's own business: they do not scroll it behind its back.
    std::vector<WORD> keys;
    c->OnKeyDown = [&](TObject*, WORD& k, TShiftState) { keys.push_back(k); };
    f.Show();
    c->setFocus();
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End}) {
        QTest::sendKeyEvent(QTest::Press, f.windowHandle(), k, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, f.windowHandle(), k, QString(), Qt::NoModifier);
    }
    EXPECT_EQ(keys, (std::vector<WORD>{VK_DOWN, VK_NEXT, VK_END}));
    EXPECT_EQ(c->ScrollPos(sbVertical), 30);
    EXPECT_TRUE(moves.empty());
    // A single step from the scroll bar is a user's move, so it is reported once, as 30 + 1 = 31.
    c->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], std::make_pair(sbVertical, 31));
    int painted = 0;
    c->OnPaint = [&](TObject*) {
        ++painted;
        c->Canvas()->Brush()->SetColor(clGreen);
        c->Canvas()->FillRect(c->ClientRect());
    };
    // Grabbing the viewport paints it, which runs OnPaint and fills the client area green.
    const QImage img = c->viewport()->grab().toImage();
    EXPECT_GT(painted, 0);
    EXPECT_EQ(fromQColor(img.pixelColor(5, 5)), clGreen);
    EXPECT_LE(c->ClientWidth(), 200);
}

TEST(Pictures, JpegLoads) {
    QTemporaryDir dir;
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(QColor(200, 0, 0));
    ASSERT_TRUE(img.save(dir.filePath("foto.jpg"), "JPEG"));
    TPicture p;
    ASSERT_TRUE(p.LoadFromFile(dir.filePath("foto.jpg")));
    EXPECT_EQ(p.Width(), 40);
    EXPECT_EQ(p.Height(), 20);
    // JPEG is lossy, so the red channel of 200 is allowed to differ by up to 8.
    EXPECT_NEAR(GetRValue(p.Bitmap()->Canvas()->Pixel(20, 10)), 200, 8);
    // A missing file makes LoadFromFile return false.
    EXPECT_FALSE(p.LoadFromFile(dir.filePath("brak.jpg")));
}

} // namespace
