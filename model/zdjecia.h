// Item photos: an item keeps only the photo's file name; the picture lies in the program
// folder's photo subfolder.
#pragma once
#include <string>
#include <string_view>

// Whether a name taken from a file can name a photo: a plain file name of more than three
// characters, without a folder separator and not "." or "..".
bool nazwa_zdjecia_poprawna(std::string_view nazwa);
// folder_programu + podkatalog + "/" + name; "" when the name or the subfolder would lead
// out of the program folder.
std::string sciezka_zdjecia(const std::string& folder_programu, const std::string& podkatalog,
                            std::string_view nazwa);
