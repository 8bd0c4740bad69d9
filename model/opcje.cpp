/*
 * Builds the default column options and reads and writes the options block of a data file. The
 * constructor copies one defaults table of attributes into the per-list option tables and builds
 * the three short tables in display order; ustaw_kolejnosc then derives, per table, the visible
 * ids sorted by position, which liczba_widocznych and widoczny query after numer_tabeli maps a
 * list kind to a table. odczytaj and zapisz walk one field order: attribute rows interleaved
 * across tables 0..6, 8 and 9, then the short tables, switches, reserved bytes, colours, palette
 * and photo subfolder; odczytaj skips what older versions lack.
 */
#include "model/opcje.h"

#include "model/liczba.h"
#include "model/strumien_tekstow.h"
#include "platform/rtl/tekst.h"

#include <algorithm>

namespace {

// Default backgrounds per kind of column, in the 0x00BBGGRR layout of TOpcja::kolor.
constexpr std::uint32_t kolor_tekstu = 0xFAFAC8;
constexpr std::uint32_t kolor_slownika = 0xFAC8C8;
constexpr std::uint32_t kolor_liczby = 0xB4DCDC;
constexpr std::uint32_t kolor_daty = 0xC8FAC8;
constexpr std::uint32_t kolor_amortyzacji = 0x9696FA;

// A position of 0 leaves the column hidden in that list.
struct DomyslnaKolumna {
    const char* nazwa; // UTF-8
    std::uint32_t kolor;
    std::uint8_t pozycja;                // in the item grid and the tables copied from it
    std::uint8_t pozycja_inwentaryzacji; // in the stocktaking list
};

// The 42 item attributes by id. No column has position 17: "Wartość" follows "Cena" at 18.
const DomyslnaKolumna atrybuty[liczba_atrybutow] = {
    {"Nazwa", kolor_tekstu, 1, 1},
    {"Rodzaje", kolor_slownika, 2, 0},
    {"Klucze własne", kolor_slownika, 0, 0},
    {"Ilość", kolor_liczby, 3, 0},
    {"Jednostka miary", kolor_slownika, 4, 0},
    {"Fotografia", kolor_tekstu, 0, 0},
    {"Placówka", kolor_slownika, 0, 0},
    {"Lokalizacja", kolor_slownika, 5, 2},
    {"Odpowiada", kolor_slownika, 0, 0},
    {"Numer inwentarzowy", kolor_tekstu, 6, 3},
    {"Dział", kolor_slownika, 7, 0},
    {"Numer fabryczny", kolor_tekstu, 0, 0},
    {"Numer w KPiR", kolor_tekstu, 0, 0},
    {"Data nabycia", kolor_daty, 8, 0},
    {"Dowód nabycia", kolor_tekstu, 9, 0},
    {"Forma nabycia", kolor_slownika, 10, 0},
    {"Data likwidacji", kolor_daty, 11, 0},
    {"Numer likwidacji", kolor_tekstu, 12, 0},
    {"Dowód likwidacji", kolor_tekstu, 13, 0},
    {"Powód likwidacji", kolor_slownika, 14, 0},
    {"Opis", kolor_tekstu, 15, 0},
    {"Cena", kolor_liczby, 16, 4},
    {"Przed denominacją", 0xB4B4FA, 0, 0},
    {"Wartość", kolor_liczby, 18, 5},
    {"Znacznik inwentaryzacyjny", 0xC8FAFA, 0, 6},
    {"Dowolna liczba", kolor_liczby, 0, 0},
    {"Dowolny tekst", kolor_tekstu, 0, 0},
    {"Dowolna data", kolor_daty, 0, 0},
    {"Środek trwały?", kolor_amortyzacji, 0, 0},
    {"Klasyfikacja Środka Trwałego", kolor_amortyzacji, 0, 0},
    {"Początek amortyzacji", kolor_amortyzacji, 0, 0},
    {"Koniec amortyzacji", kolor_amortyzacji, 0, 0},
    {"Wartość końcowa", kolor_amortyzacji, 0, 0},
    {"Stawka roczna amortyzacji", kolor_amortyzacji, 0, 0},
    {"Podwyższenie stawki", kolor_amortyzacji, 0, 0},
    {"Rodzaj amortyzacji", kolor_amortyzacji, 0, 0},
    {"Okres amortyzacji", kolor_amortyzacji, 0, 0},
    {"Wartość pozostała", kolor_amortyzacji, 0, 0},
    {"Wartość zamortyzowana", kolor_amortyzacji, 0, 0},
    {"Liczba rat odpisanych", kolor_amortyzacji, 0, 0},
    {"Liczba rat zaplanowanych", kolor_amortyzacji, 0, 0},
    {"Komentarz amortyzacji", kolor_amortyzacji, 0, 0},
};

// Numbers the columns 1, 2, 3 in list order, so every column of such a table starts visible.
std::vector<TOpcja> kolumny_po_kolei(std::initializer_list<std::pair<const char*, std::uint32_t>> l) {
    std::vector<TOpcja> wynik;
    std::uint8_t pozycja = 1;
    for (const auto& [nazwa, kolor] : l)
        wynik.emplace_back(pozycja++, rtl::pl(nazwa), kolor);
    return wynik;
}

// The 42-row tables in the order the options block of the data file holds them per id.
constexpr int tabele_atrybutow[] = {0, 1, 2, 3, 4, 5, 6, 8, 9};

// Ids that files of version 87 and below do not carry.
bool id_od_wersji_88(int id) {
    // Ids 10 and 24..27, five in all.
    return id == 10 || (id >= 24 && id <= 27);
}

} // namespace

std::string TOpcja::zawin_naglowek() const {
    std::string wynik = nazwa;
    // Only the first blank is replaced, and i + 1 < size leaves a final blank alone: "Numer w
    // KPiR" becomes "Numer\rw KPiR". An empty caption is returned unchanged.
    for (std::size_t i = 0; i + 1 < wynik.size(); ++i) {
        if (wynik[i] == ' ') {
            wynik[i] = '\r';
            break;
        }
    }
    return wynik;
}

bool TOpcja::odczytaj(rtl::Stream& s) {
    // The reads stop at the first failure; the fields after it keep their previous values. The
    // order must match zapisz.
    return s.readU8(pozycja) && czytaj_tekst1(s, nazwa) && s.readU32(kolor);
}

bool TOpcja::zapisz(rtl::Stream& s) const {
    return s.writeU8(pozycja) && zapisz_tekst1(s, nazwa) && s.writeU32(kolor);
}

std::string wielkie_litery(std::string_view tekst) {
    return rtl::upperCase(tekst);
}

std::string nazwa_znacznika(const TOpcja& opcja) {
    // "Dowód nabycia" is upper-cased, its blanks become '_' and each byte passes through
    // bez_polskich_liter, giving "$DOWOD_NABYCIA$".
    std::string wynik = "$" + wielkie_litery(opcja.nazwa);
    for (char& c : wynik)
        c = bez_polskich_liter(c == ' ' ? '_' : c);
    return wynik + "$";
}

TOpcje::TOpcje() {
    std::vector<TOpcja> baza, inwentaryzacja;
    for (const auto& a : atrybuty) {
        baza.emplace_back(a.pozycja, rtl::pl(a.nazwa), a.kolor);
        inwentaryzacja.emplace_back(a.pozycja_inwentaryzacji, rtl::pl(a.nazwa), a.kolor);
    }
    // Tables 0..6 and 8 share the grid positions; table 9 gets the stocktaking ones and table 7 is
    // built below.
    for (int t : {0, 1, 2, 3, 4, 5, 6, 8})
        kolumny[t] = baza;
    kolumny[tab_inwentaryzacja] = std::move(inwentaryzacja);
    kolumny[tab_amortyzacja] = kolumny_po_kolei({{"Data", kolor_daty},
                                                 {"Odpis roczny", kolor_liczby},
                                                 {"Rata", kolor_liczby},
                                                 {"Pozostałość bieżąca", kolor_liczby},
                                                 {"Umorzenie bieżące", kolor_liczby},
                                                 {"Komentarz", kolor_tekstu}});
    kolumny[tabela_slownika] = kolumny_po_kolei({{"Brzmienie", kolor_tekstu},
                                                 {"Liczba wystąpień", 0xC8FAFA},
                                                 {"Cena", kolor_liczby},
                                                 {"Wartość", kolor_liczby}});
    kolumny[tabela_zestawienia] = kolumny_po_kolei({{"Brzmienie", kolor_tekstu},
                                                    {"Liczba wystąpień", 0xC8FAFA},
                                                    {"Cena", kolor_liczby},
                                                    {"Wartość", kolor_liczby},
                                                    {"Cena średnia", kolor_liczby},
                                                    {"Wartość średnia", kolor_liczby}});
    // The visible lists stay empty until ustaw_kolejnosc runs.
    paleta.fill(0xFFFFFF);
}

// Kinds 0..9 have their own table, 10..20 share table 10 and 21..31 share table 11: kind 15 gives
// 10, kind 25 gives 11, kind 32 gives -1.
int TOpcje::numer_tabeli(int rodzaj) {
    if (rodzaj < 0 || rodzaj >= liczba_rodzajow_list) return -1;
    if (rodzaj < tab_slownik) return rodzaj;
    if (rodzaj < tab_zestawienie) return tabela_slownika;
    return tabela_zestawienia;
}

TOpcja* TOpcje::tabela(int rodzaj) {
    const int t = numer_tabeli(rodzaj);
    // The row count behind the pointer depends on the table: 42, or 6 for table 7, 4 for table 10,
    // 6 for table 11.
    return t < 0 ? nullptr : kolumny[t].data();
}

const TOpcja* TOpcje::tabela(int rodzaj) const {
    const int t = numer_tabeli(rodzaj);
    return t < 0 ? nullptr : kolumny[t].data();
}

bool TOpcje::porownaj_kolejnosc(int t, int a, int b) const {
    // Positions are unsigned bytes; with equal positions neither id orders first, so std::sort
    // leaves their order unspecified.
    return kolumny[t][a].pozycja < kolumny[t][b].pozycja;
}

void TOpcje::ustaw_kolejnosc() {
    for (int t = 0; t < liczba_tabel_opcji; ++t) {
        auto& lista = widoczne[t];
        lista.clear();
        for (std::size_t id = 0; id < kolumny[t].size(); ++id)
            if (kolumny[t][id].pozycja != 0) lista.push_back(static_cast<std::int32_t>(id));
        std::sort(lista.begin(), lista.end(),
                  [this, t](std::int32_t a, std::int32_t b) { return porownaj_kolejnosc(t, a, b); });
    }
}

int TOpcje::liczba_widocznych(int rodzaj) const {
    const int t = numer_tabeli(rodzaj);
    return t < 0 ? 0 : static_cast<int>(widoczne[t].size());
}

int TOpcje::widoczny(int rodzaj, int i) const {
    const int t = numer_tabeli(rodzaj);
    if (t < 0 || i < 0 || static_cast<std::size_t>(i) >= widoczne[t].size()) return -1;
    return widoczne[t][static_cast<std::size_t>(i)];
}

bool TOpcje::odczytaj(rtl::Stream& s, int wersja) {
    // A lambda, so that an early return still reaches ustaw_kolejnosc below.
    bool ok = [&] {
        for (int id = 0; id < liczba_atrybutow; ++id) {
            // Files of version 87 and below skip ids 10 and 24..27 in every table; those rows keep
            // their in-memory values.
            if (wersja <= 87 && id_od_wersji_88(id)) continue;
            for (int t : tabele_atrybutow) {
                // Stocktaking rows exist only from version 93, so version 103 reads 42 × 9 = 378
                // attribute rows, versions 88..92 read 336 and version 87 reads 37 × 8 = 296.
                if (t == tab_inwentaryzacja && wersja < 93) continue;
                if (!kolumny[t][id].odczytaj(s)) return false;
            }
        }
        // The amortization, dictionary and summary tables are stored whole in every version: 6, 4
        // and 6 rows.
        for (int t : {static_cast<int>(tab_amortyzacja), tabela_slownika, tabela_zestawienia})
            for (auto& k : kolumny[t])
                if (!k.odczytaj(s)) return false;
        // Seven switch bytes in a fixed order, then seven reserved ones.
        for (std::uint8_t* b : {&numery_jako_liczby, &sledz_kalendarz, &skaner, &pytania_zlozone,
                                &wartosc_iloczyn, &zmniejszenie_jak_kasowanie, &etykiety_wg_ilosci})
            if (!s.readU8(*b)) return false;
        for (auto& b : zarezerwowane)
            if (!s.readU8(b)) return false;
        if (!s.readU8(swoje_kolory)) return false;
        // Five signal colours, then the ten palette entries, then the photo subfolder.
        for (std::uint32_t* k : {&kolor_zlikwidowanej, &kolor_amortyzowanej, &kolor_nieedytowalnych,
                                 &kolor_raty_zrealizowanej, &kolor_raty_zaplanowanej})
            if (!s.readU32(*k)) return false;
        for (auto& k : paleta)
            if (!s.readU32(k)) return false;
        return czytaj_tekst1(s, podkatalog_foto);
    }();
    // Files of versions 88 to 92 name attribute 24 differently.
    if (ok && wersja >= 88 && wersja <= 92)
        for (int t : tabele_atrybutow)
            kolumny[t][24].nazwa = "Znacznik inwentaryzacji";
    // Runs even after a failed read, so the visible lists match whatever rows were read.
    ustaw_kolejnosc();
    return ok;
}

bool TOpcje::zapisz(rtl::Stream& s) const {
    // All 42 ids in all nine tables are written whatever version was read, with ids outermost,
    // mirroring the read loop.
    for (int id = 0; id < liczba_atrybutow; ++id)
        for (int t : tabele_atrybutow)
            if (!kolumny[t][id].zapisz(s)) return false;
    for (int t : {static_cast<int>(tab_amortyzacja), tabela_slownika, tabela_zestawienia})
        for (const auto& k : kolumny[t])
            if (!k.zapisz(s)) return false;
    for (std::uint8_t b : {numery_jako_liczby, sledz_kalendarz, skaner, pytania_zlozone, wartosc_iloczyn,
                           zmniejszenie_jak_kasowanie, etykiety_wg_ilosci})
        if (!s.writeU8(b)) return false;
    for (auto b : zarezerwowane)
        if (!s.writeU8(b)) return false;
    if (!s.writeU8(swoje_kolory)) return false;
    for (std::uint32_t k : {kolor_zlikwidowanej, kolor_amortyzowanej, kolor_nieedytowalnych,
                            kolor_raty_zrealizowanej, kolor_raty_zaplanowanej})
        if (!s.writeU32(k)) return false;
    for (auto k : paleta)
        if (!s.writeU32(k)) return false;
    return zapisz_tekst1(s, podkatalog_foto);
}
