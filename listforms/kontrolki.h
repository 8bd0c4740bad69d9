// Pieces that several windows build alike: a number with its label, edit and arrows, a
// button, and Enter and Esc that act wherever the focus is.
#pragma once
#include <QString>
#include <functional>

class TButton;
class TControl;
class TEdit;
class TForm;
class TUpDown;

// A label at (x, y), the edit right of it and its arrows stepping by `krok` within
// min .. max from `poz`; the edit comes back through `edit`.
TUpDown* pole_liczby(TControl* rodzic, const QString& etykieta, int x, int y, int szer_etykiety, int min,
                     int max, int krok, int poz, TEdit*& edit);

// A button with its caption at (x, y), `szer` wide and `wys` high.
TButton* przycisk(TControl* rodzic, const QString& napis, int x, int y, int szer, int wys = 26);

// Enter and Esc reach `klawisz` as the characters 13 and 27 before a focused button could
// take Enter, and are consumed there.
void enter_i_esc(TForm& forma, std::function<void(char& klawisz)> klawisz);

// The print windows' keys: Enter prints (`drukuj`) and closes the form, Esc closes it; either
// key is consumed.
void enter_drukuje_esc_zamyka(TForm& forma, char& klawisz, const std::function<void()>& drukuj);
