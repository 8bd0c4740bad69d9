// The windows of this folder in Dumvel: created once when the program starts, after the
// main window and the item grid, and bound to the main window's menu commands that open
// them and to the data file's blocks that keep their layout.
#pragma once

// Creates the registers, stocktaking and the summaries and binds them to the program's
// main window (its menu) and load/save form (the window state blocks).
void utworz_okna_raportow();
