// The program-wide windows of Dumvel: each is created once at start and reached through
// its instance pointer; a window the program does not have is null, and code that uses one
// tests it first. The windows of this folder, and the shared windows that define their own
// instance, declare it in their own headers.
#pragma once
#include <string>
#include <vector>

class Tffinwenterr;
class Tffinwentlosa;
class Tfasundo;
class Tffinwentmikrookienko;
class Tffinwentfiltr;
class Tffdruk;
class Tffopcje;

extern Tffinwenterr* ffinwenterr;
extern Tffinwentlosa* ffinwentlosa;
extern Tfasundo* fasundo;
extern Tffinwentmikrookienko* ffinwentmikrookienko;
extern Tffinwentfiltr* ffinwentfiltr;
extern Tffdruk* ffdruk;
extern Tffopcje* ffopcje;

// Gives the application object its title and help file, then creates every window of the
// program once, main window first, in the program's order, each owned by the application; `argumenty` is the
// command line without the program's own path.
void utworz_okna(const std::vector<std::string>& argumenty);
// Frees every window (the main window last, so the data lives until the others are gone)
// and the backups.
void zwolnij_okna();
// The same as the program ends: the register's items are left to the process's end
// (zostaw_do_konca_procesu), whose memory the system takes back whole.
void zwolnij_okna_na_koniec_programu();
