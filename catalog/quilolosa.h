// Tfquilolosa: the viewer's file work, reduced to reading. It reads the catalogue file
// "Inwentarz.kat" from the program folder (the register's data file format: the version,
// the items, the dictionaries and the options; the rest is left unread), reads and writes
// the viewer's layout file "Quilo2025.cfg" in the Documents folder, shows the viewer's intro
// text "quilo2025.rtf" and loads item photos. It keeps no data of its own: the catalogue
// goes into the program-wide objects, the layout into the windows.
#pragma once
#include <string>

class TBitmap;

class Tfquilolosa {
  public:
    // folder_programu + "Inwentarz.kat".
    static std::string plik_katalogu();
    // folder_dokumentow + "Quilo2025.cfg".
    static std::string plik_ukladu();

    // Reads the catalogue into fresh objects that replace the program-wide ones only when
    // the whole read succeeded. A wrong version shows error 4 and then error 1, any other
    // failure error 1; the objects in memory then stay as they were (empty at start).
    bool odczytaj_katalog();
    // Reads the layout file and applies what it holds (the intro window's tick, then the
    // catalogue window's, the item card's and the depreciation table's state). A missing
    // file gives false silently, a wrong version error 4; an element cut short or out of
    // range, and everything after it, is not applied.
    bool odczytaj_konfiguracje();
    // The layout file is not read at this start (the catalogue could not be read): an
    // existing one is kept as it is when the viewer closes.
    void pomin_konfiguracje();
    // Writes the layout file whole (through a temporary file), unless the file that is there
    // was not read at this start (skipped, or of a version this program cannot read), so
    // that nothing the user saved is lost. False when nothing was written.
    bool zapisz_konfiguracje();
    // Shows the intro text in the intro window on 0xE6FFE6, with the "Więcej nie pokazuj
    // ..." box.
    void pokaz_opis(bool wymuszony, bool raz);
    // The item's photo from the photo folder (see wczytaj_zdjecie_pozycji).
    bool wczytaj_zdjecie(TBitmap& bitmapa, const std::string& nazwa);

  private:
    bool zachowaj_uklad_ = false; // the layout file there must not be written over
};

extern Tfquilolosa* fquilolosa;
