/*
 * Caches, per item attribute, data derived from the item collection: the upper-cased cell texts
 * packed into one buffer, and sort ranks per attribute and numbering mode. sprawdz ties the caches
 * to the general state's address, its change counter (raised by oznacz_zmiane_rejestru) and the
 * item count, and clears them all when any differs, so every change to the items must go through
 * that function. Without a general state nothing is cached and each call computes afresh into a
 * working member that the next such call overwrites.
 */
#include "model/pamiec_pozycji.h"

#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/pozycje.h"
#include "model/sortowanie_kluczami.h"
#include "platform/rtl/tekst.h"

bool TPamiecPozycji::sprawdz(const TPozycje& p) {
    const TOgolne* o = aplikacja().ogolne;
    if (!o) return false;
    // Any mismatch clears every column and every rank slot, not just the ones in use.
    if (o != ogolne_ || o->zmiany != zmiany_ || p.elementy.size() != ile_) {
        for (Kolumna& k : kolumny_)
            k = Kolumna();
        for (Rangi& r : rangi_)
            r = Rangi();
        ogolne_ = o;
        zmiany_ = o->zmiany;
        ile_ = p.elementy.size();
    }
    return true;
}

std::string_view TPamiecPozycji::tekst_wielki(const TPozycje& p, int c, int r) {
    if (c < 0 || c >= liczba_atrybutow) return {};
    if (!sprawdz(p)) {
        // Nothing can tell when the items change: the text is made afresh.
        roboczy_.bufor = rtl::upperCase(p[r].tekst(c));
        // The view stays valid only until the next uncached call.
        return roboczy_.bufor;
    }
    Kolumna& k = kolumny_[static_cast<std::size_t>(c)];
    // A column is built whole on its first use: texts "ab", "", "cde" give buffer "ABCDE" and ends
    // 2, 2, 5, so row 2 is taken from offset 2 with length 3.
    if (!k.gotowa) {
        k.konce.reserve(p.elementy.size());
        for (const TPoz& poz : p.elementy) {
            k.bufor += poz.tekst(c);
            k.konce.push_back(static_cast<std::uint32_t>(k.bufor.size()));
        }
        for (char& z : k.bufor)
            z = static_cast<char>(rtl::upperChar(static_cast<unsigned char>(z)));
        k.gotowa = true;
    }
    const std::size_t i = static_cast<std::size_t>(r);
    const std::uint32_t od = i == 0 ? 0 : k.konce[i - 1];
    return std::string_view(k.bufor).substr(od, k.konce[i] - od);
}

const std::vector<std::uint32_t>& TPamiecPozycji::rangi(const TPozycje& p, int c, bool numery_jako_liczby) {
    auto licz = [&] {
        return rangi_kluczy(p.elementy.size(), [&](std::int32_t r, std::string& klucz) {
            dopisz_klucz_sortu(p[r], c, numery_jako_liczby, klucz);
        });
    };
    if (c < 0 || c >= liczba_atrybutow || !sprawdz(p)) {
        rangi_robocze_ = licz();
        return rangi_robocze_;
    }
    // Two slots per attribute: 2c for numbers sorted as text, 2c + 1 for numbers as numbers;
    // attribute 9 with numbers as numbers uses slot 19.
    Rangi& r = rangi_[static_cast<std::size_t>(2 * c + (numery_jako_liczby ? 1 : 0))];
    if (!r.gotowe) {
        r.rangi = licz();
        r.gotowe = true;
    }
    return r.rangi;
}
