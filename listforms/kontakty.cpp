#include "listforms/kontakty.h"

namespace {

// The example contact data of the system's makers; the addresses are example addresses.
const TKontakt kontakty[liczba_kontaktow] = {
    {"Zespół Dumvel", "ul. Przykładowa 1", "00-001 Przykładowo", "https://dumvel.example.org",
     "kontakt@dumvel.example.org", "tel. 00 000 00 00"},
    {"Wirlon - katalogi", "ul. Wzorcowa 2", "00-002 Przykładowo", "https://wirlon.example.org",
     "biuro@wirlon.example.org", "tel. 00 000 00 01"},
};

} // namespace

const TKontakt& kontakt(int zestaw) {
    if (zestaw < 0 || zestaw >= liczba_kontaktow) zestaw = 0;
    return kontakty[zestaw];
}
