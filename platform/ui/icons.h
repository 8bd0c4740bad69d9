// The pictures of tool buttons: one table names, for every action a tool button of the
// programs carries, the themed freedesktop icon that shows it and a picture of Qt's own
// style to fall back on where the desktop's icon theme lacks that icon. A new tool button
// takes its picture from here (TSpeedButton::SetToolIcon), so that one action always shows
// one picture and two actions never share one.
#pragma once
#include <QIcon>
#include <QString>
#include <QStyle>

enum class TToolIcon {
    Save,           // save the register
    Import,         // take in the data of another register
    Database,       // the window of all items
    Options,        // the options dialog
    Quit,           // end the program
    Add,            // add a row
    Delete,         // delete a row
    Search,         // search, filter, hide
    Card,           // the card of the cursor row's item
    Print,          // print the table
    Close,          // close the window
    Depreciation,   // the depreciation table of an item
    BarcodeLabels,  // print labels with bar codes
    Recompute,      // plan a depreciation schedule anew
    RecomputeBelow, // plan anew the part of a schedule below the cursor
    ExportList,     // write a list out to an exchange file
    ImportList,     // take a list in from an exchange file
    CopyTable,      // copy a table to the clipboard for a spreadsheet
    ReadScans,      // read the codes a mobile scanner wrote into a file
};

struct TToolIconEntry {
    TToolIcon icon;
    const char* themeName;           // freedesktop icon name
    QStyle::StandardPixmap fallback; // Qt's own picture
};

// The table, one entry per action, in the order of TToolIcon.
const TToolIconEntry* toolIconTable(int& count);
// The icon of an action: from the icon theme, else Qt's fallback picture.
QIcon toolIcon(TToolIcon icon);
// Whether the icon theme in use has the action's own icon.
bool hasThemedToolIcon(TToolIcon icon);
// Makes the icon theme usable: where the desktop names none (or only the bare "hicolor"),
// the theme installed with the programs is used; it is also the fallback theme of any other.
void prepareToolIcons();
