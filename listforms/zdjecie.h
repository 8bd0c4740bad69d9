// Loading an item's photo: the picture named by the item, from the photo subfolder of the
// program folder that the options name, into a bitmap. Shared by the item grid's and the
// catalogue viewer's floating cell window.
#pragma once
#include <string>

class TBitmap;

// A name of three characters or fewer, a name with a folder separator, a subfolder that
// leads out of the program folder, a file that is no regular file or is too large, and a
// picture that does not decode all give false, the bitmap unchanged; nothing is reported.
bool wczytaj_zdjecie_pozycji(TBitmap& bitmapa, const std::string& nazwa);
