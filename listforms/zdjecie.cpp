#include "listforms/zdjecie.h"

#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/zdjecia.h"
#include "platform/ui/graphics.h"

bool wczytaj_zdjecie_pozycji(TBitmap& bitmapa, const std::string& nazwa) {
    const TOpcje* opcje = aplikacja().opcje;
    if (nazwa.size() <= 3 || !opcje) return false;
    // The name comes from a data file: only a plain file name inside the photo folder.
    const std::string plik = sciezka_zdjecia(folder_programu(), opcje->podkatalog_foto, nazwa);
    if (plik.empty()) return false;
    // Read through the file layer: a pipe or a device is refused, never waited on.
    TBitmap obraz;
    if (!obraz.LoadFromFile(QString::fromStdString(plik))) return false;
    bitmapa.Assign(obraz.image());
    return true;
}
