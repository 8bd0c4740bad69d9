/*
 * Builds the message table once and hands messages out by number, turns numbers into help
 * contexts, and reports each numbered error as its EOrvanError is constructed, whether or not it
 * is then thrown.
 */
#include "model/bledy.h"

#include "model/aplikacja.h"
#include "platform/rtl/tekst.h"

#include <array>

namespace {

// Slots 5, 11 and 13 are never assigned and stay empty, so those numbers get "".
std::array<std::string, liczba_bledow> zbuduj_komunikaty() {
    std::array<std::string, liczba_bledow> k;
    k[bl_pamiec] = rtl::pl(" Za mało pamięci w komputerze");
    k[bl_odczyt] = rtl::pl(" Odczyt danych z archiwum nie powiódł się");
    k[bl_obrazek] = rtl::pl(" Odczyt obrazka z podanego podkatalogu nie powiódł się");
    k[bl_zapis] = rtl::pl(" Zapis danych do archiwum nie powiódł się");
    k[bl_wersja] = rtl::pl(" Niewłaściwa wersja pliku z danymi");
    k[bl_numery] = rtl::pl(" Numery Inwentarzowe/Ubytków zawierają znaki inne niż cyfry");
    k[bl_data_odpisu] = rtl::pl(" Nie można ustalić daty odpisu");
    k[bl_stawka] = rtl::pl(" Nieprawidłowa stawka amortyzacji");
    k[bl_tabela_odpisow] = rtl::pl(" Nie można dodać pozycji w tabeli odpisów");
    k[bl_skaner] = rtl::pl(" Skaner wymaga Numeru Inwentarzowego");
    k[bl_wydruk] = rtl::pl(" Wydruk nie powiódł się");
    k[bl_nieznany] = rtl::pl(" Nieznany błąd");
    return k;
}

} // namespace

const std::string& komunikat_bledu(int numer) {
    static const std::array<std::string, liczba_bledow> komunikaty = zbuduj_komunikaty();
    static const std::string pusty;
    // Out-of-range numbers get a reference to a static empty string, so the returned reference
    // never dangles.
    if (numer < 0 || numer >= liczba_bledow) return pusty;
    return komunikaty[static_cast<std::size_t>(numer)];
}

int kontekst_pomocy(int numer) {
    // For example bl_zapis (3) gives 630.
    return numer * 10 + 600;
}

EOrvanError::EOrvanError(int numer) : numer_(numer) {
    // The reporter runs inside the constructor, so with the error window installed construction
    // waits until the user closes it.
    if (TRaportBledow* raport = aplikacja().raport_bledow) raport->pokaz_blad(numer);
}

void zglos_blad(int numer) {
    const EOrvanError blad(numer);
    (void)blad;
}
