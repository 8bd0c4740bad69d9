/*
 * Builds a reproducible register for benchmarks: the constructor points aplikacja() at the
 * object's own options, general state and items, creates the dictionaries, then one seeded
 * generator fills the dictionaries and then the items. Items refer to dictionary entries by
 * indexes drawn within each dictionary's size, so the dictionaries must be filled first. Every
 * draw comes from the same generator, so changing the order of any draw changes the whole register
 * that follows. The destructor hands aplikacja() back unless another register has replaced it.
 * rejestr() makes the shared 50,000-item register on first use.
 */
#include "bench/generator.h"

#include <cmath>
#include <random>
#include <string>

#include "model/aplikacja.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/tekst.h"

namespace {

const char* const rzeczowniki[] = {
    "Krzesło",      "Biurko",
    "Szafa",        "Regał",
    "Komputer",     "Monitor",
    "Drukarka",     "Laptop",
    "Telefon",      "Stół",
    "Fotel",        "Lampa",
    "Projektor",    "Tablica",
    "Skaner",       "Serwer",
    "Router",       "Kserokopiarka",
    "Niszczarka",   "Sejf",
    "Czajnik",      "Lodówka",
    "Mikrofalówka", "Wentylator",
    "Klimatyzator", "Samochód",
    "Przyczepa",    "Kosiarka",
    "Agregat",      "Piła",
    "Wiertarka",    "Spawarka",
    "Sprężarka",    "Regał magazynowy",
    "Wózek",        "Drabina",
    "Gablota",      "Zegar",
    "Ekspres",      "Głośnik",
};
const char* const przymiotniki[] = {
    "biurowy",  "drewniany",   "metalowy", "obrotowy", "przenośny",   "stacjonarny",
    "szary",    "czarny",      "biały",    "duży",     "mały",        "składany",
    "laserowy", "atramentowy", "nowy",     "używany",  "elektryczny",
};
const char* const marki[] = {"Orion", "Bałtyk", "Tatra", "Wisła", "Mazur", "Sokół", "Żubr", "Kraków"};
const char* const jednostki[] = {"kg", "m", "m2", "kpl.", "op.", "l", "mb", "para", "zestaw", "rolka"};
const char* const imiona[] = {"Anna", "Piotr",  "Katarzyna", "Tomasz", "Małgorzata", "Paweł",
                              "Ewa",  "Łukasz", "Zofia",     "Jerzy",  "Agnieszka",  "Grzegorz"};
const char* const nazwiska[] = {"Nowak",       "Kowalski",   "Wiśniewski", "Wójcik",    "Kamiński",
                                "Lewandowski", "Zieliński",  "Szymański",  "Woźniak",   "Dąbrowski",
                                "Kozłowski",   "Jankowski",  "Mazur",      "Krawczyk",  "Piotrowski",
                                "Grabowski",   "Nowakowski", "Pawłowski",  "Michalski", "Król",
                                "Wieczorek",   "Jabłoński",  "Wróbel",     "Majewski",  "Olszewski"};

// Wraps one mt19937; for a given seed the output repeats only on the same standard library, since
// its distributions are not fixed by the C++ standard.
class Los {
  public:
    explicit Los(std::uint32_t ziarno) : gen_(ziarno) {}
    // Both ends are inclusive: ile(1, 3) yields 1, 2 or 3.
    int ile(int od, int do_) { return std::uniform_int_distribution<int>(od, do_)(gen_); }
    bool szansa(double p) { return std::uniform_real_distribution<double>(0, 1)(gen_) < p; }
    // N is deduced from the array type, so the draw always stays within the array.
    template <class T, std::size_t N> const T& jeden(const T (&t)[N]) {
        return t[ile(0, static_cast<int>(N) - 1)];
    }
    // Rounds to cents: 12.3456 becomes 1234.56, rounds to 1235 and returns 12.35.
    double kwota(double od, double do_) {
        return std::round(std::uniform_real_distribution<double>(od, do_)(gen_) * 100) / 100;
    }

  private:
    std::mt19937 gen_;
};

// A text followed by a number. (Built by appending: GCC 12 warns falsely about a literal
// + std::string at -O3.)
std::string z_numerem(std::string_view przed, long long n) {
    std::string t(przed);
    t += std::to_string(n);
    return t;
}

// Whether a new entry was made is ignored.
void dodaj(TStrItemy& s, const std::string& tekst_utf8) {
    bool dodano = false;
    s.znajdz_lub_dodaj(dodano, rtl::pl(tekst_utf8), kolor_niewybrany);
}

// Only the first loop draws from los; the others add fixed entries.
void wypelnij_slowniki(TStrItemy* const (&s)[liczba_slownikow], Los& los) {
    for (int i = 1; i <= 300; ++i)
        dodaj(*s[slo_rodzaje], z_numerem(std::string(los.jeden(rzeczowniki)) + " gr. ", i));
    for (int i = 1; i <= 200; ++i)
        dodaj(*s[slo_klucze], z_numerem("K", 1000 + i));
    for (const char* j : jednostki)
        dodaj(*s[slo_jedn_miary], j);
    for (int i = 1; i <= 40; ++i)
        dodaj(*s[slo_placowki], z_numerem("Placówka nr ", i));
    // The letter cycles through eight values: i = 9 gives 'A' + 1, so "Budynek B, pokój 109".
    for (int i = 1; i <= 400; ++i)
        dodaj(*s[slo_lokalizacje], "Budynek " + std::string(1, static_cast<char>('A' + i % 8)) + ", pokój " +
                                       std::to_string(100 + i));
    // Every surname is paired with every first name, giving 25 × 12 = 300 entries.
    for (const char* n : nazwiska)
        for (const char* i : imiona)
            dodaj(*s[slo_odpowiedzialni], std::string(n) + " " + i);
    for (const char* f : {"Leasing", "Darowizna gminy", "Przeniesienie"})
        dodaj(*s[slo_formy_nabycia], f);
    for (const char* p : {"Sprzedaż", "Kradzież", "Zniszczenie"})
        dodaj(*s[slo_powody_likwid], p);
    for (int i = 1; i <= 60; ++i)
        dodaj(*s[slo_dzialy], z_numerem("Dział ", i));
}

// A name: a noun, an adjective, a brand and a model number (drawn in this order).
std::string tekst(Los& los) {
    // Four draws in a fixed order: noun, adjective, brand, then the number from 10 to 999.
    std::string t = los.jeden(rzeczowniki);
    (t += " ") += los.jeden(przymiotniki);
    (t += " ") += los.jeden(marki);
    t += " ";
    return rtl::pl(z_numerem(t, los.ile(10, 999)));
}

void wypelnij_pozycje(TPozycje& pozycje, int ile, TStrItemy* const (&s)[liczba_slownikow], Los& los) {
    // Each dictionary must hold at least one entry, or the range would run from 0 to -1.
    auto indeks = [&](int kod) { return static_cast<unsigned short>(los.ile(0, s[kod]->rozmiar() - 1)); };
    pozycje.elementy.reserve(static_cast<std::size_t>(ile));
    const double od = rtl::encodeDate(1995, 1, 1), do_ = rtl::encodeDate(2025, 6, 30);
    for (int i = 0; i < ile; ++i) {
        TPoz& p = pozycje.elementy.emplace_back();
        p.nazwa = tekst(los);
        for (int k = los.ile(1, 3); k > 0; --k)
            p.rodzaje.dodaj_unikalny(indeks(slo_rodzaje));
        for (int k = los.ile(0, 2); k > 0; --k)
            p.klucze.dodaj_unikalny(indeks(slo_klucze));
        // 80% of items keep entry 0.
        p.jednostka_miary = los.szansa(0.8) ? 0 : indeks(slo_jedn_miary);
        p.ilosc = los.szansa(0.85) ? 1 : los.ile(2, 50);
        p.placowka = indeks(slo_placowki);
        p.lokalizacja = indeks(slo_lokalizacje);
        p.odpowiada = los.szansa(0.9) ? indeks(slo_odpowiedzialni) : brak_indeksu;
        // Each item's number is built from i + 1, with or without the "IT/" prefix, so no two
        // items share an inventory number.
        p.numer_inwentarzowy = los.szansa(0.8) ? std::to_string(i + 1) : z_numerem("IT/", i + 1);
        p.dzial = indeks(slo_dzialy);
        p.numer_fabryczny = los.szansa(0.5) ? z_numerem("SN", los.ile(100000, 999999)) : "";
        // Draws a whole number of days within the span and adds it to the start date.
        p.data_nabycia = std::floor(od + los.ile(0, static_cast<int>(do_ - od)));
        const int faktura = los.ile(1, 999);
        // For example, invoice 12 and year 2003 give "FV 12/2003".
        p.dowod_nabycia = z_numerem(z_numerem("FV ", faktura) + "/", los.ile(1995, 2025));
        p.forma_nabycia = indeks(slo_formy_nabycia);
        p.opis = los.szansa(0.3) ? tekst(los) : "";
        p.cena = los.kwota(5, 5000);
        p.wartosc = p.cena * p.ilosc;
        // About 10% of items are liquidated 30 to 3000 days after purchase; their numbers come
        // from only 5000 values, so repeats occur.
        if (los.szansa(0.1)) {
            p.data_likwidacji = p.data_nabycia + los.ile(30, 3000);
            p.numer_likwidacji = std::to_string(los.ile(1, 5000));
            p.powod_likwidacji = indeks(slo_powody_likwid);
        }
        // Every third item (i = 0, 3, 6 …) is a fixed asset, 16,667 of 50,000. Its price, value
        // and quantity replace the ones set above.
        if (i % 3 == 0) {
            p.srodek_trwaly = true;
            p.cena = p.wartosc = los.kwota(3500, 250000);
            p.ilosc = 1;
            p.klasyfikacja = std::to_string(los.ile(100, 899));
            const double stawki[] = {10, 14, 18, 20, 25, 30};
            p.stawka_roczna = los.jeden(stawki);
            const int r = los.ile(0, 9);
            // r from 0 to 6 (70%) gives linear depreciation, 7 to 8 degressive and 9 one-time.
            p.rodzaj_amortyzacji = r < 7 ? am_liniowa : r < 9 ? am_degresywna : am_jednorazowa;
            if (p.rodzaj_amortyzacji == am_degresywna) p.podwyzszenie_stawki = 2;
            const int o = los.ile(0, 9);
            p.okres_amortyzacji = o < 7 ? ok_miesieczny : o < 9 ? ok_kwartalny : ok_roczny;
            // Depreciation starts at the end of the period containing the purchase date. The
            // schedule is planned after every field it may read has been set.
            p.poczatek_amortyzacji = p.koniec_okresu(p.data_nabycia, true);
            bool zmieniono = false;
            p.planuj_amortyzacje(zmieniono, 0);
        }
    }
}

} // namespace

// poprzednia_ copies aplikacja() before any field is replaced.
GenerowanyRejestr::GenerowanyRejestr(int liczba_pozycji, std::uint32_t ziarno) : poprzednia_(aplikacja()) {
    Aplikacja& a = aplikacja();
    a.opcje = &opcje;
    a.ogolne = &ogolne;
    a.pozycje = &pozycje;
    slowniki = utworz_slowniki(a);
    opcje.ustaw_kolejnosc();
    Los los(ziarno);
    // Dictionaries are filled before items because indeks reads their sizes.
    wypelnij_slowniki(a.slowniki, los);
    wypelnij_pozycje(pozycje, liczba_pozycji, a.slowniki, los);
    ogolne.zmodyfikowano = false;
}

GenerowanyRejestr::~GenerowanyRejestr() {
    Aplikacja& a = aplikacja();
    if (a.pozycje != &pozycje) return; // another register took its place
    // The error reporter present now survives the restore of the earlier state.
    TRaportBledow* raport = a.raport_bledow;
    a = poprzednia_;
    a.raport_bledow = raport;
}

std::vector<int> GenerowanyRejestr::trwale() const {
    std::vector<int> w;
    for (int i = 0; i < pozycje.rozmiar(); ++i)
        if (pozycje[i].srodek_trwaly) w.push_back(i);
    return w;
}

// A function-local static: built on the first call and destroyed at program exit.
GenerowanyRejestr& rejestr() {
    static GenerowanyRejestr r(50000);
    return r;
}
