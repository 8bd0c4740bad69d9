// Whether the desktop has a program that opens a file, read from the freedesktop.org
// associations: the mimeapps.list files (default applications, added and removed
// associations) and the MIME types that the installed applications' .desktop files name.
// Opening a file where no program is named would start the desktop's opener, which fails
// without a word; asking first lets the program say so itself.
#pragma once
#include <QString>
#include <QStringList>

// True when an installed application is associated with one of the MIME types.
bool ProgramForMimeTypes(const QStringList& types);

// The same for a file, by the MIME type of its name and contents and the aliases of that type.
bool HasAssociatedProgram(const QString& file);
