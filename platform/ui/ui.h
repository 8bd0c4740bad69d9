// The windowing layer: our own stand-in for the desktop class library that the windows of
// both programs are written against, built over Qt Widgets.
//
// - Texts: captions, texts and file names are QString. Windows-1250 model texts enter
//   through qs() and leave through cp() (types.h); nothing else converts them.
// - Keys reach handlers as Windows virtual-key codes with a shift state, and typed
//   characters as Windows-1250 bytes, translated in one place (translateKey, types.cpp);
//   the order in which a form routes them is described in forms.h.
// - Colours are TColor values 0x00BBGGRR, converted in one place (toQColor/fromQColor).
// - A form builds its components in its constructor; events are std::function members
//   named On...; ShowModal runs a nested loop and returns the modal result.
// - Dialogs, message boxes, opening documents, help and the display of exceptions go
//   through the one provider (dialogs.h), which tests replace.
// - The printer (printers.h) always offers a PDF printer besides the system's.
// - Tests replace the provider with a scripted one and watch the forms shown through
//   Screen()->OnFormShow; that support lives with the tests, not here.
#pragma once
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/forms.h"
#include "platform/ui/graphics.h"
#include "platform/ui/menus.h"
#include "platform/ui/printers.h"
#include "platform/ui/rtf.h"
#include "platform/ui/stdctrls.h"
#include "platform/ui/types.h"
