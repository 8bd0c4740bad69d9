// How the layer looks and behaves on a Polish Linux desktop: Qt's own dialogs in Polish,
// group frames, the status bar's colour, file filters, message box accelerators, keys while
// a menu is open, help that cannot be shown, tool button icons and where windows open.
#include "platform/ui/associations.h"
#include "platform/ui/icons.h"
#include "platform/ui/ui.h"
#include "testprovider.h"
#include "zmienna_srodowiska.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>

namespace {

// The real platform dialogs for a scope (the test main installs a provider that answers
// them without showing anything).
struct PlatformDialogs {
    std::unique_ptr<TUiProvider> old = SetProvider(std::make_unique<TUiProvider>());
    ~PlatformDialogs() { SetProvider(std::move(old)); }
};

// Runs `act` on the modal dialog that opens next, from inside its loop.
void whenDialogOpens(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        act(d);
    });
}

// Every text a dialog shows on its labels, buttons and lists, without accelerator marks.
QStringList textsOf(QWidget* d) {
    QStringList t;
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->isVisibleTo(d)) t << l->text();
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(d)) t << b->text();
    for (QGroupBox* g : d->findChildren<QGroupBox*>())
        if (g->isVisibleTo(d)) t << g->title();
    for (QString& s : t)
        s.remove('&');
    t.removeAll(QString());
    return t;
}

void closeDialog(QWidget* d) {
    if (auto* dlg = qobject_cast<QDialog*>(d)) dlg->reject();
}

} // namespace

TEST(Pulpit, QtsOwnDialogsSpeakPolishAndShowEachFilterOnce) {
    Application()->Initialize();
    PlatformDialogs platform;
    QTemporaryDir dir;
    const QString filtr = "Pliki inwentarzowe (*.inw)|*.inw|Wszystkie pliki|*";
    struct Case {
        const char* what;
        std::function<void()> open;
        QStringList polish;
    } cases[] = {
        {"open",
         [&] {
             TOpenDialog d;
             d.InitialDir = dir.path();
             d.Filter = filtr;
             d.Execute();
         },
         {"Szukaj w:", "Nazwa pliku:", "Otwórz", "Anuluj"}},
        {"save",
         [&] {
             TSaveDialog d;
             d.InitialDir = dir.path();
             d.Filter = filtr;
             d.Execute();
         },
         {"Szukaj w:", "Nazwa pliku:", "Zachowaj", "Anuluj"}},
        {"colour", [] { TColorDialog().Execute(); }, {"Dodaj do własnych kolorów", "OK", "Anuluj"}},
        {"printer",
         [] { TPrinterSetupDialog().Execute(); },
         {"Wydrukuj", "Właściwości", "Opcje >>", "Anuluj"}},
    };
    const QStringList english = {"Look in:", "File name:", "Files of type:", "Open",       "Save",
                                 "Cancel",   "Print",      "Properties",     "Options >>", "Basic colors"};
    for (const Case& c : cases) {
        QStringList texts, filters;
        whenDialogOpens([&](QWidget* d) {
            texts = textsOf(d);
            if (auto* typy = d->findChild<QComboBox*>("fileTypeCombo"))
                for (int i = 0; i < typy->count(); ++i)
                    filters << typy->itemText(i);
            closeDialog(d);
        });
        c.open();
        for (const QString& t : c.polish)
            EXPECT_TRUE(texts.contains(t)) << c.what << ": " << t.toStdString();
        for (const QString& t : english)
            EXPECT_FALSE(texts.contains(t)) << c.what << ": " << t.toStdString();
        if (std::string(c.what) == "open" || std::string(c.what) == "save") {
            EXPECT_EQ(filters, QStringList({"Pliki inwentarzowe (*.inw)", "Wszystkie pliki (*)"})) << c.what;
        }
    }
}

TEST(Pulpit, FilterPatternsAreGivenOnce) {
    TOpenDialog d;
    const struct {
        QString filter, qt;
    } cases[] = {
        {"Pliki inwentarzowe (*.inw)|*.inw", "Pliki inwentarzowe (*.inw)"},
        {"Obrazy|*.jpg;*.png", "Obrazy (*.jpg *.png)"},
        {"Obrazy (*.jpg;*.png)|*.jpg;*.png", "Obrazy (*.jpg *.png)"},
        {"Słowniki (*.slo)|*.slo|Wszystkie pliki|*", "Słowniki (*.slo);;Wszystkie pliki (*)"},
        // A bracket that names other patterns is part of the description.
        {"Stare (*.txt)|*.inw", "Stare (*.txt) (*.inw)"},
    };
    for (const auto& c : cases) {
        d.Filter = c.filter;
        EXPECT_EQ(d.qtFilter(), c.qt) << c.filter.toStdString();
    }
}

TEST(Pulpit, MessageBoxButtonsAnswerToTheirLetters) {
    Application()->Initialize();
    PlatformDialogs platform;
    struct Case {
        unsigned flags;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int answer;
    } cases[] = {
        {MB_YESNOCANCEL, Qt::Key_N, Qt::NoModifier, IDNO},
        {MB_YESNOCANCEL, Qt::Key_T, Qt::NoModifier, IDYES},
        {MB_YESNOCANCEL, Qt::Key_A, Qt::NoModifier, IDCANCEL},
        {MB_YESNO, Qt::Key_N, Qt::AltModifier, IDNO},
        {MB_OKCANCEL, Qt::Key_O, Qt::NoModifier, IDOK},
        {MB_RETRYCANCEL, Qt::Key_P, Qt::NoModifier, IDRETRY},
        {MB_ABORTRETRYIGNORE, Qt::Key_I, Qt::NoModifier, IDIGNORE},
    };
    for (const Case& c : cases) {
        QStringList buttons;
        bool unanswered = false;
        whenDialogOpens([&](QWidget* d) {
            for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
                buttons << b->text();
            QApplication::setActiveWindow(d);
            QTest::keyClick(d->windowHandle(), c.key, c.mods);
            // A letter that answers nothing must fail the test, not leave it waiting.
            QTimer::singleShot(2000, d, [d, &unanswered] {
                unanswered = true;
                d->close();
            });
        });
        EXPECT_EQ(MessageBox(QString::fromUtf8("Zapisać zmiany na dysku?"), "Inwentarz 2025", c.flags),
                  c.answer)
            << c.flags << " " << c.key;
        EXPECT_FALSE(unanswered) << c.flags << " " << c.key;
        if (c.flags == MB_YESNOCANCEL) {
            for (const char* t : {"&Tak", "&Nie", "&Anuluj"})
                EXPECT_TRUE(buttons.contains(t)) << t;
        }
    }
}

namespace {
// The platform's own opening of files and help, with message boxes recorded.
struct PulpitPlatformy : TTestProvider {
    bool ShellOpen(const QString& t) override { return TUiProvider::ShellOpen(t); }
    bool Help(const QString& file, int context) override { return TUiProvider::Help(file, context); }
};
} // namespace

TEST(Pulpit, HelpThatCannotBeShownIsSaidNotSwallowed) {
    auto p = std::make_unique<PulpitPlatformy>();
    PulpitPlatformy* prov = p.get();
    auto old = SetProvider(std::move(p));
    Application()->SetHelpFile("inwent.chm");
    TForm f;
    f.SetHelpContext(110);
    f.Show();
    QTest::keyClick(f.windowHandle(), Qt::Key_F1);
    EXPECT_FALSE(Application()->HelpContext(1)); // the menu's "Krezik - pomoc"
    ASSERT_EQ(prov->messages.size(), 2u);
    for (const auto& m : prov->messages) {
        EXPECT_TRUE(m.text.contains("inwent.chm")) << m.text.toStdString();
        EXPECT_TRUE(m.text.startsWith("Nie znaleziono pliku pomocy")) << m.text.toStdString();
    }
    // A program without a help file says nothing.
    Application()->SetHelpFile("");
    EXPECT_FALSE(Application()->HelpContext(1));
    EXPECT_EQ(prov->messages.size(), 2u);
    SetProvider(std::move(old));
}

// The desktop's folders of associations, in a folder of the test's own for a scope.
struct WlasnyPulpit {
    QTemporaryDir katalog;
    std::deque<Zmienna> zmienne;
    WlasnyPulpit() {
        // The system's MIME types stay known (through a folder that holds them alone).
        const QString typy = QStandardPaths::locate(QStandardPaths::GenericDataLocation, "mime",
                                                    QStandardPaths::LocateDirectory);
        QDir().mkpath(katalog.filePath("typy"));
        if (!typy.isEmpty()) QFile::link(typy, katalog.filePath("typy/mime"));
        for (const char* z : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
            zmienne.emplace_back(z, katalog.filePath(z).toUtf8().constData());
        zmienne.emplace_back(
            "XDG_DATA_DIRS",
            (katalog.filePath("XDG_DATA_DIRS") + ":" + katalog.filePath("typy")).toUtf8().constData());
        zmienne.emplace_back("XDG_CURRENT_DESKTOP", nullptr);
    }
    // Writes a file under one of the folders ("XDG_DATA_DIRS/applications/a.desktop").
    void zapisz(const QString& sciezka, const QByteArray& tresc) {
        const QString p = katalog.filePath(sciezka);
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
};

TEST(Pulpit, ProgramsForATypeFollowTheDesktopsAssociations) {
    WlasnyPulpit pulpit;
    const QStringList rtf{"application/rtf", "text/rtf"};
    EXPECT_FALSE(ProgramForMimeTypes(rtf)); // nothing installed
    pulpit.zapisz("XDG_DATA_DIRS/applications/edytor.desktop",
                  "[Desktop Entry]\nType=Application\nName=Edytor\nExec=edytor %f\nMimeType=text/plain;\n");
    EXPECT_FALSE(ProgramForMimeTypes(rtf));
    EXPECT_TRUE(ProgramForMimeTypes({"text/plain"}));
    // An application naming the type by its alias.
    pulpit.zapisz(
        "XDG_DATA_DIRS/applications/biuro/pisarz.desktop",
        "[Desktop Entry]\nType=Application\nExec=pisarz %f\nMimeType=text/rtf;application/msword;\n");
    EXPECT_TRUE(ProgramForMimeTypes(rtf));
    // The user removed that association ...
    pulpit.zapisz("XDG_CONFIG_HOME/mimeapps.list",
                  "[Removed Associations]\ntext/rtf=biuro-pisarz.desktop;\n");
    EXPECT_FALSE(ProgramForMimeTypes(rtf));
    EXPECT_TRUE(ProgramForMimeTypes({"application/msword"}));
    // ... and gave the type to the editor instead.
    pulpit.zapisz("XDG_CONFIG_HOME/mimeapps.list", "[Removed Associations]\ntext/rtf=biuro-pisarz.desktop;\n"
                                                   "[Added Associations]\napplication/rtf=edytor.desktop;\n");
    EXPECT_TRUE(ProgramForMimeTypes(rtf));
    // A hidden entry of the user's own folder uninstalls the editor.
    pulpit.zapisz("XDG_DATA_HOME/applications/edytor.desktop", "[Desktop Entry]\nHidden=true\n");
    EXPECT_FALSE(ProgramForMimeTypes(rtf));
    EXPECT_FALSE(ProgramForMimeTypes({"text/plain"}));
}

TEST(Pulpit, FilesNoProgramOpensAreNotOpenedAndHelpSaysSo) {
    WlasnyPulpit pulpit;
    pulpit.zapisz("dokument.rtf", "{\\rtf1 tekst}");
    pulpit.zapisz("pomoc.chm", "ITSF");
    const QString dokument = pulpit.katalog.filePath("dokument.rtf");
    // The desktop's opener takes any file and fails later, out of sight: here a handler
    // that records what it was given.
    QTextBrowser opener;
    QDesktopServices::setUrlHandler("file", &opener, "setSource");
    auto p = std::make_unique<PulpitPlatformy>();
    PulpitPlatformy* prov = p.get();
    auto old = SetProvider(std::move(p));
    EXPECT_FALSE(HasAssociatedProgram(dokument));
    EXPECT_FALSE(ShellOpen(dokument));
    Application()->SetHelpFile(pulpit.katalog.filePath("pomoc.chm"));
    EXPECT_FALSE(Application()->HelpContext(1));
    ASSERT_EQ(prov->messages.size(), 1u);
    EXPECT_TRUE(prov->messages[0].text.startsWith("Nie można wyświetlić pliku pomocy"))
        << prov->messages[0].text.toStdString();
    EXPECT_TRUE(opener.source().isEmpty());
    // With a program for RTF files the document goes to the opener.
    pulpit.zapisz("XDG_DATA_DIRS/applications/pisarz.desktop",
                  "[Desktop Entry]\nType=Application\nExec=pisarz %f\nMimeType=application/rtf;\n");
    EXPECT_TRUE(ShellOpen(dokument));
    EXPECT_EQ(opener.source(), QUrl::fromLocalFile(dokument));
    QDesktopServices::unsetUrlHandler("file");
    Application()->SetHelpFile("");
    SetProvider(std::move(old));
}

TEST(Pulpit, KeysAMenuDoesNotUseNeverReachTheForm) {
    TTestProviderScope prov;
    TForm f;
    f.SetKeyPreview(true);
    int closed = 0, searched = 0;
    // As the list windows do: Esc closes the window, a shortcut searches.
    f.OnKeyPress = [&](TObject*, char& k) {
        if (k == 27) {
            k = 0;
            ++closed;
            f.Close();
        }
    };
    TMainMenu* menu = new TMainMenu(&f);
    TMenuItem* edycja = menu->Items()->Add("&Edycja");
    edycja->Add(
        QString::fromUtf8("Wyszukaj pozycję"), [&](TObject*) { ++searched; }, ShortCut('F', ssCtrl));
    f.SetBounds(100, 100, 300, 200);
    f.Show();
    QApplication::setActiveWindow(&f);
    f.menuBar()->setActiveAction(edycja->action());
    QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    QTest::keyClick(open, Qt::Key_Escape, Qt::ControlModifier);
    QTest::keyClick(open, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(closed, 0);
    if (QApplication::activePopupWidget()) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(searched, 0);
    // With the menu closed the form has its keys again.
    QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(f.isVisible());
}

TEST(Pulpit, EveryToolActionHasItsOwnThemedIcon) {
    Application()->Initialize();
    int n = 0;
    const TToolIconEntry* table = toolIconTable(n);
    ASSERT_GT(n, 0);
    std::vector<QImage> seen;
    std::vector<QStyle::StandardPixmap> fallbacks;
    for (int i = 0; i < n; ++i) {
        const TToolIconEntry& e = table[i];
        EXPECT_EQ(int(e.icon), i) << "the table follows the enumeration";
        // The theme installed with the programs has every action's own icon.
        EXPECT_TRUE(hasThemedToolIcon(e.icon)) << e.themeName;
        const QImage img = toolIcon(e.icon).pixmap(22, 22).toImage();
        ASSERT_FALSE(img.isNull()) << e.themeName;
        for (const QImage& other : seen)
            EXPECT_NE(img, other) << e.themeName << " looks like another action";
        seen.push_back(img);
        EXPECT_EQ(std::count(fallbacks.begin(), fallbacks.end(), e.fallback), 0) << e.themeName;
        fallbacks.push_back(e.fallback);
    }
    TForm f;
    TSpeedButton b(&f);
    b.SetBounds(0, 0, 28, 28);
    b.SetToolIcon(TToolIcon::Print);
    EXPECT_EQ(b.ToolIcon(), TToolIcon::Print);
    EXPECT_EQ(b.icon().pixmap(22, 22).toImage(), toolIcon(TToolIcon::Print).pixmap(22, 22).toImage());
    EXPECT_EQ(b.iconSize(), QSize(22, 22));
}

namespace {

// The rows of a group box's own picture (its buttons hidden) where a horizontal frame line
// runs: most of the row differs from the background.
std::vector<int> frameLineRows(TRadioGroup& g) {
    for (int i = 0; i < int(g.Items().size()); ++i)
        g.button(i)->hide();
    const QImage img = g.grab().toImage();
    for (int i = 0; i < int(g.Items().size()); ++i)
        g.button(i)->show();
    const QRgb tlo = img.pixel(img.width() / 2, img.height() / 2);
    std::vector<int> rows;
    for (int y = 0; y < img.height(); ++y) {
        int inne = 0;
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != tlo) ++inne;
        if (inne > img.width() * 3 / 4) rows.push_back(y);
    }
    return rows;
}

} // namespace

TEST(Pulpit, RadioButtonsStayInsideTheirFrame) {
    TForm f;
    struct Case {
        const char* what;
        TRect bounds;
        int columns;
        QStringList items;
    } cases[] = {
        {"one row of three", {8, 34, 279, 61}, 3, {"Gdziekolwiek", "Od początku", "Dokładnie"}},
        {"one column of three",
         {8, 272, 294, 352},
         1,
         {"Nie koloruj, drukuj czarno-biało", "Koloruj jak na ekranie", "Koloruj czcionkę, nie tło"}},
    };
    for (const Case& c : cases) {
        TRadioGroup g(&f);
        g.SetBoundsRect(c.bounds);
        g.SetCaption("Jak szukać?");
        g.SetColumns(c.columns);
        g.SetItems(c.items);
        g.SetItemIndex(0);
        f.Show();
        const std::vector<int> lines = frameLineRows(g);
        ASSERT_GE(lines.size(), 2u) << c.what; // the top and the bottom line
        for (int i = 0; i < int(c.items.size()); ++i) {
            const QRect b = g.button(i)->geometry();
            EXPECT_TRUE(g.contentsArea().contains(b)) << c.what << " " << i;
            for (int y : lines)
                EXPECT_FALSE(y >= b.top() && y <= b.bottom())
                    << c.what << ": button " << i << " over line " << y;
        }
    }
}

TEST(Pulpit, StatusBarPaintsItsOwnColour) {
    TForm f;
    f.SetColor(0xA6CAF0);
    TStatusBar* bar = new TStatusBar(&f);
    bar->SetSimplePanel(true);
    bar->SetSimpleText("plik.inw");
    f.SetClientWidth(200);
    f.SetClientHeight(100);
    f.Show();
    EXPECT_EQ(fromQColor(bar->grab().toImage().pixelColor(bar->Width() - 3, bar->Height() / 2)), 0xA6CAF0u);
    bar->SetColor(clYellow);
    EXPECT_EQ(fromQColor(bar->grab().toImage().pixelColor(bar->Width() - 3, bar->Height() / 2)), clYellow);
}

TEST(Pulpit, WindowsOpenOverTheWindowTheyBelongTo) {
    TTestProviderScope prov;
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    TForm main;
    Application()->adopt(&main);
    main.SetClientWidth(300);
    main.SetClientHeight(200);
    // A frame the window manager adds once the window is shown may shift it by its width.
    const int near = 4;
    main.Show(); // the first window, with no place of its own: the middle of the screen
    EXPECT_LE((main.frameGeometry().center() - work.center()).manhattanLength(), near);
    main.SetBounds(40, 60, 300, 200);

    // No saved bounds: centred on the window it opens over, also a modal dialog.
    TForm grid;
    grid.SetClientWidth(200);
    grid.SetClientHeight(120);
    grid.Show();
    EXPECT_LE((grid.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), near);
    TForm dialog;
    dialog.SetBorderStyle(bsDialog);
    dialog.SetClientWidth(100);
    dialog.SetClientHeight(50);
    QApplication::setActiveWindow(&grid);
    prov->onModal = [&](TForm* d) {
        EXPECT_LE((d->frameGeometry().center() - grid.frameGeometry().center()).manhattanLength(), near);
        d->SetModalResult(mrOk);
    };
    dialog.ShowModal();
    // Moved by the user and shown again: it stays there.
    grid.Hide();
    grid.SetLeft(150);
    grid.Show();
    EXPECT_EQ(grid.Left(), 150);

    // Saved bounds are kept; a window placed above or left of the screen comes back onto it,
    // so its caption bar can be reached.
    TForm saved;
    saved.SetBounds(120, 90, 200, 100);
    saved.Show();
    EXPECT_EQ(saved.BoundsRect(), Rect(120, 90, 320, 190));
    // Saved bounds at the screen's top-left corner are a place too, not "no place".
    TForm corner;
    corner.SetBounds(0, 0, 200, 100);
    corner.Show();
    EXPECT_EQ(corner.BoundsRect(), Rect(0, 0, 200, 100));
    TForm tool;
    tool.SetBorderStyle(bsSizeToolWin);
    tool.SetFormStyle(fsStayOnTop);
    tool.SetBounds(-30, -40, 233, 179);
    tool.Show();
    EXPECT_GE(tool.frameGeometry().top(), work.top());
    EXPECT_GE(tool.frameGeometry().left(), work.left());
    EXPECT_EQ(tool.Width(), 233);
}
