// The freedesktop.org associations of MIME types with installed applications.
#include "platform/ui/associations.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>

namespace {

// A key file (mimeapps.list, a .desktop file): group -> key -> value.
using KeyFile = QHash<QString, QHash<QString, QString>>;

KeyFile readKeyFile(const QString& path) {
    KeyFile k;
    // Only a regular file of a sensible size is read; anything else holds no associations.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > 1024 * 1024) return k;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return k;
    QString group;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq > 0) k[group].insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return k;
}

QStringList listValue(const QString& v) {
    return v.split(';', Qt::SkipEmptyParts);
}

// The data folders, the user's first (XDG_DATA_HOME, then XDG_DATA_DIRS).
QStringList dataDirs() {
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
}

// The mimeapps.list files, the one that counts most first.
QStringList mimeappsLists() {
    QStringList desktops;
    for (const QString& d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':', Qt::SkipEmptyParts))
        desktops << d.toLower();
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString& d : dataDirs())
        folders << d + "/applications";
    QStringList files;
    for (const QString& folder : folders) {
        for (const QString& d : desktops)
            files << folder + "/" + d + "-mimeapps.list";
        files << folder + "/mimeapps.list";
    }
    return files;
}

// The installed applications by desktop id, with the MIME types each names; the first
// folder that holds an id decides, and a hidden entry removes the application.
QHash<QString, QStringList> installedApplications() {
    QHash<QString, QStringList> apps;
    QSet<QString> seen;
    for (const QString& data : dataDirs()) {
        const QDir folder(data + "/applications");
        if (!folder.exists()) continue;
        QDirIterator it(folder.path(), {"*.desktop"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QString id = folder.relativeFilePath(path);
            id.replace('/', '-');
            if (seen.contains(id)) continue;
            seen.insert(id);
            const QHash<QString, QString> entry = readKeyFile(path).value("Desktop Entry");
            if (entry.value("Hidden") == "true" || entry.value("Type", "Application") != "Application")
                continue;
            apps.insert(id, listValue(entry.value("MimeType")));
        }
    }
    return apps;
}

} // namespace

bool ProgramForMimeTypes(const QStringList& types) {
    const QHash<QString, QStringList> apps = installedApplications();
    // Removals of a list hold for the lists that count less and for the applications' own types.
    QSet<QString> removed;
    const auto key = [](const QString& type, const QString& id) { return type + "\n" + id; };
    for (const QString& list : mimeappsLists()) {
        const KeyFile k = readKeyFile(list);
        for (const QString& type : types)
            for (const char* group : {"Default Applications", "Added Associations"})
                for (const QString& id : listValue(k.value(group).value(type)))
                    if (apps.contains(id) && !removed.contains(key(type, id))) return true;
        for (const QString& type : types)
            for (const QString& id : listValue(k.value("Removed Associations").value(type)))
                removed.insert(key(type, id));
    }
    for (auto app = apps.cbegin(); app != apps.cend(); ++app)
        for (const QString& type : types)
            if (app.value().contains(type) && !removed.contains(key(type, app.key()))) return true;
    return false;
}

bool HasAssociatedProgram(const QString& file) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    return ProgramForMimeTypes(QStringList{type.name()} + type.aliases());
}
