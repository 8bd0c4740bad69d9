// Pictures of the forms tests show, to look at as a user would: with INW_SCREENSHOTS naming
// a folder, every form shown is saved there as "<Name or caption>.png".
#pragma once

#include <QString>

class TForm;

// Saves the form's picture when INW_SCREENSHOTS names a folder; does nothing otherwise.
void zapisz_zrzut(TForm* forma);
// The same under a name of the test's own ("<nazwa>.png"), for a form shown in several states.
void zapisz_zrzut_jako(TForm* forma, const QString& nazwa);
