/*
 * The constructor saves the screen cursor and sets the hourglass; the destructor restores the
 * saved cursor.
 */
#include "listforms/klepsydra.h"

#include "platform/ui/forms.h"

KlepsydrKursor::KlepsydrKursor() : poprzedni_(Screen()->Cursor()) {
    Screen()->SetCursor(crHourGlass);
}

KlepsydrKursor::~KlepsydrKursor() {
    Screen()->SetCursor(poprzedni_);
}
