#include "listforms/zdjecie.h"

#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/zdjecia.h"
#include "platform/rtl/pliki.h"
#include "platform/ui/graphics.h"

#include <QImage>
#include <new>

namespace {
// The largest photo file read: far above any camera's JPEG, and bounded so that a huge file
// is refused before anything is allocated for it.
constexpr std::uint64_t najwiekszy_plik_zdjecia = std::uint64_t{64} << 20;
} // namespace

bool wczytaj_zdjecie_pozycji(TBitmap& bitmapa, const std::string& nazwa) {
    const TOpcje* opcje = aplikacja().opcje;
    if (nazwa.size() <= 3 || !opcje) return false;
    // The name comes from a data file: only a plain file name inside the photo folder.
    const std::string plik = sciezka_zdjecia(folder_programu(), opcje->podkatalog_foto, nazwa);
    if (plik.empty()) return false;
    try {
        // Read as a regular file only (a pipe or a device is refused, never waited on).
        std::string bajty;
        if (!rtl::readFile(plik, bajty, najwiekszy_plik_zdjecia)) return false;
        QImage obraz;
        if (!obraz.loadFromData(reinterpret_cast<const uchar*>(bajty.data()), static_cast<int>(bajty.size())))
            return false;
        bitmapa.Assign(obraz);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
