#include "model/aplikacja.h"

// The one program-wide context: each program's main window fills it, tests fill it with
// objects of their own.
Aplikacja& aplikacja() {
    static Aplikacja jedyna;
    return jedyna;
}
