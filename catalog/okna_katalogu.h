// The program-wide windows of Wirlon, each created once at start and owned by the
// application, and its data module (the catalogue loader).
#pragma once

// Gives the application its title "Katalog Inwentarza" and creates, in this order, the
// catalogue window (the main window), the item card, the print dialog, the grid appearance
// dialog, the floating cell window, the filter dialog, the catalogue loader, the intro
// window, the depreciation table and the error window. The shared windows are made in
// their read-only builds and bound to the catalogue window's card and schedule commands.
void utworz_okna_katalogu();
// Frees every window (the catalogue window last, so the data lives until the others are
// gone) and the loader.
void zwolnij_okna_katalogu();
