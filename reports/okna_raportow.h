// The windows of this folder in Dumvel: created once at start, after the windows of the
// register, each owned by the application, and bound to the main window's menu, to the
// card and depreciation commands of the list windows and to their blocks in the data file.
#pragma once

void utworz_okna_raportow();
