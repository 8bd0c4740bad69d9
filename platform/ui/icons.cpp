// The tool button pictures.
#include "platform/ui/icons.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStringList>
#include <iterator>

namespace {

// The theme the setup installs (Debian's adwaita-icon-theme); its legacy folders hold the
// coloured freedesktop action icons in every size a tool button uses.
const char* const installedTheme = "Adwaita";

// Each row pairs a tool icon with a freedesktop theme icon name and a Qt standard icon used when
// no theme supplies that name. The first row doubles as the default for icons without a row.
const TToolIconEntry table[] = {
    {TToolIcon::Save, "document-save", QStyle::SP_DialogSaveButton},
    {TToolIcon::Import, "document-open", QStyle::SP_DialogOpenButton},
    {TToolIcon::Database, "x-office-spreadsheet", QStyle::SP_FileDialogDetailedView},
    {TToolIcon::Options, "preferences-system", QStyle::SP_ComputerIcon},
    {TToolIcon::Quit, "application-exit", QStyle::SP_DialogCloseButton},
    {TToolIcon::Add, "list-add", QStyle::SP_FileIcon},
    {TToolIcon::Delete, "edit-delete", QStyle::SP_TrashIcon},
    {TToolIcon::Search, "system-search", QStyle::SP_FileDialogContentsView},
    {TToolIcon::Card, "x-office-address-book", QStyle::SP_FileDialogInfoView},
    {TToolIcon::Print, "document-print", QStyle::SP_DriveFDIcon},
    {TToolIcon::Close, "window-close", QStyle::SP_TitleBarCloseButton},
    {TToolIcon::Depreciation, "x-office-calendar", QStyle::SP_BrowserReload},
    {TToolIcon::BarcodeLabels, "printer", QStyle::SP_FileDialogListView},
    {TToolIcon::Recompute, "view-refresh", QStyle::SP_DialogResetButton},
    {TToolIcon::RecomputeBelow, "go-bottom", QStyle::SP_ArrowDown},
    {TToolIcon::ExportList, "document-save-as", QStyle::SP_DialogApplyButton},
    {TToolIcon::ImportList, "edit-paste", QStyle::SP_DialogYesButton},
    {TToolIcon::CopyTable, "edit-copy", QStyle::SP_FileLinkIcon},
    {TToolIcon::ReadScans, "pda", QStyle::SP_DriveCDIcon},
};

} // namespace

// Returns the whole table and passes its row count out through count.
const TToolIconEntry* toolIconTable(int& count) {
    count = int(std::size(table));
    return table;
}

namespace {
// A linear search; an icon with no row gets the first row, so it shows the Save pictures rather
// than failing.
const TToolIconEntry& entry(TToolIcon icon) {
    for (const TToolIconEntry& e : table)
        if (e.icon == icon) return e;
    return table[0];
}
} // namespace

// The answer depends on the search paths and theme names that prepareToolIcons sets.
bool hasThemedToolIcon(TToolIcon icon) {
    return QIcon::hasThemeIcon(QString::fromLatin1(entry(icon).themeName));
}

// Prefers the theme icon and otherwise uses the current style's standard icon, so a button always
// gets some picture.
QIcon toolIcon(TToolIcon icon) {
    const TToolIconEntry& e = entry(icon);
    const QString name = QString::fromLatin1(e.themeName);
    if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
    return QApplication::style()->standardIcon(e.fallback);
}

// Sets where and in which theme Qt looks for icons, so it should run before the first tool icon is
// made.
void prepareToolIcons() {
    // Without a desktop's platform theme Qt looks for themes only in its resources: the
    // system's icon folders (XDG data folders) are added.
    QStringList paths = QIcon::themeSearchPaths();
    // Each existing icons folder in the data folders is added once, so calling this again does not
    // grow the list.
    for (const QString& d : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons",
                                                      QStandardPaths::LocateDirectory))
        if (!paths.contains(d)) paths << d;
    QIcon::setThemeSearchPaths(paths);
    const QString theme = QIcon::themeName();
    // An empty name or bare hicolor means no real theme was chosen; a theme the desktop set is
    // kept.
    if (theme.isEmpty() || theme == "hicolor") QIcon::setThemeName(installedTheme);
    // The fallback theme is searched for names the current theme lacks, so Adwaita fills gaps in a
    // desktop's own theme too.
    QIcon::setFallbackThemeName(installedTheme);
}
