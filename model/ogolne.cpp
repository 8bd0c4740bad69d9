/*
 * Builds the program's start-up parameters and holds the general state's date editing and two free
 * helpers. The TParametryUruchomieniowe constructor first resolves every folder from the
 * environment and the platform runtime, with the program folder as the fallback, and only then
 * reads the arguments, because a relative file name is joined to folder_programu. edytuj_date
 * turns one key or step into a new day count, rolling days and months over month and year ends.
 * The free functions reach the application's general state when it exists, to mark a register
 * change or to give the program folder.
 */
#include "model/ogolne.h"

#include "model/aplikacja.h"
#include "model/liczba.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/pliki.h"

#include <cmath>
#include <cstdlib>

namespace {

// An existing folder given by an environment variable (with "/"), else "".
std::string folder_ze_zmiennej(const char* zmienna, const char* dopisek = "") {
    const char* wartosc = std::getenv(zmienna);
    // An unset or empty variable gives "", which the caller replaces with a fallback.
    if (!wartosc || !*wartosc) return {};
    // withSlash comes first so the suffix lands after a separator: HOME "/home/u" with
    // ".local/share" gives "/home/u/.local/share".
    std::string folder = rtl::withSlash(wartosc) + dopisek;
    return rtl::directoryExists(folder) ? rtl::withSlash(folder) : std::string();
}

// The folder with a trailing "/" when it exists, else "", so that albo can substitute a fallback.
std::string istniejacy(const std::string& folder) {
    return rtl::directoryExists(folder) ? rtl::withSlash(folder) : std::string();
}

// The first existing folder of a colon-separated list such as XDG_DATA_DIRS.
std::string pierwszy_istniejacy(const char* zmienna, const char* domyslna) {
    const char* wartosc = std::getenv(zmienna);
    std::string lista = wartosc && *wartosc ? wartosc : domyslna;
    // The test uses <= so the segment after a trailing ':' is examined too; it is empty and
    // skipped. For "/a:/b" the loop tries "/a", then "/b", and stops with od 6.
    for (std::size_t od = 0; od <= lista.size();) {
        auto koniec = lista.find(':', od);
        if (koniec == std::string::npos) koniec = lista.size();
        const std::string folder = lista.substr(od, koniec - od);
        if (!folder.empty() && rtl::directoryExists(folder)) return rtl::withSlash(folder);
        od = koniec + 1;
    }
    return {};
}

std::string albo(const std::string& folder, const std::string& zastepczy) {
    return folder.empty() ? zastepczy : folder;
}

} // namespace

// The folders are set before any argument, since a relative file name needs folder_programu.
TParametryUruchomieniowe::TParametryUruchomieniowe(const std::vector<std::string>& argumenty) {
    ustaw_foldery();
    for (const auto& argument : argumenty)
        przetworz_argument(argument);
}

// The Linux counterparts of the system's known folders (the XDG data folders and /opt);
// each falls back to the program folder where the system has none. Linux has no folder of
// documents shared by all users: that one is the program folder.
void TParametryUruchomieniowe::ustaw_foldery() {
    folder_programu = rtl::withSlash(rtl::programFolder());
    folder_dokumentow = albo(rtl::documentsFolder(), folder_programu);
    folder_dokumentow_wspolnych = folder_programu;
    // XDG_DATA_HOME wins when it names an existing folder; otherwise $HOME/.local/share is used if
    // it exists.
    std::string lokalne = folder_ze_zmiennej("XDG_DATA_HOME");
    if (lokalne.empty()) lokalne = folder_ze_zmiennej("HOME", ".local/share");
    folder_danych_lokalnych = albo(lokalne, folder_programu);
    folder_danych_wspolnych =
        albo(pierwszy_istniejacy("XDG_DATA_DIRS", "/usr/local/share:/usr/share"), folder_programu);
    folder_programow = albo(istniejacy("/opt"), folder_programu);
    folder_tymczasowy = albo(rtl::privateTempFolder(), folder_programu);
}

void TParametryUruchomieniowe::przetworz_argument(const std::string& argument) {
    if (argument.empty()) return;
    // A switch is one letter then '=': "R=abc" sets jest_r with value "abc", "R=" sets it with an
    // empty value, while "ab=c" is taken as a file name.
    if (argument.size() >= 2 && argument[1] == '=') {
        const std::string wartosc = argument.substr(2);
        switch (argument[0]) {
        case 'A':
        case 'a':
            // Only the flag is kept for A; its value is dropped.
            jest_a = true;
            break;
        case 'R':
        case 'r':
            jest_r = true;
            wartosc_r = wartosc;
            break;
        case 'W':
        case 'w':
            jest_w = true;
            wartosc_w = wartosc;
            break;
        default:
            break; // an unknown switch is ignored
        }
        return;
    }
    // With several file arguments the last one wins.
    jest_plik = true;
    // folder_programu ends with "/", so "dane.dat" becomes that folder plus "dane.dat".
    plik = rtl::isAbsolutePath(argument) ? argument : folder_programu + argument;
}

std::string TParametryUruchomieniowe::plik_startowy(const std::string& nazwa) const {
    return jest_plik ? plik : nazwa;
}

std::string TParametryUruchomieniowe::plik_zapisu(const std::string& nazwa) const {
    return nazwa;
}

TOgolne::TOgolne(const std::vector<std::string>& argumenty) : parametry(argumenty) {}

int TOgolne::dni_w_miesiacu(int rok, int miesiac) {
    return rtl::daysInMonth(rok, miesiac);
}

bool TOgolne::edytuj_date(double& data, int& klawisz, int& kierunek, int czesc) {
    // An empty date (whole part 0) stepped up is treated as the today key.
    if (std::trunc(data) == 0 && kierunek == 1) klawisz = 'd';
    if (klawisz == 'd' || klawisz == 'D') {
        data = rtl::today();
        klawisz = 0;
        kierunek = 0;
        return true;
    }
    // Key and direction stay set here, unlike the other applied cases.
    if (klawisz == klawisz_usun) {
        data = 0;
        return true;
    }
    // These keys override the caller's part with the day; czesc is a local copy.
    if (klawisz == '+' || klawisz == '-') {
        kierunek = klawisz == '+' ? 1 : 2;
        czesc = 2;
    }
    int rok = 0, miesiac = 0, dzien = 0;
    rtl::decodeDate(data, rok, miesiac, dzien);
    // The month's length before the step, to detect a day pushed past its end.
    const int dni_poprzednio = dni_w_miesiacu(rok, miesiac);
    // Any other direction gives step 0, so the date is re-encoded unchanged and true is returned.
    const int krok = kierunek == 1 ? 1 : kierunek == 2 ? -1 : 0;
    switch (czesc) {
    case 0:
        rok += krok;
        break;
    case 1:
        miesiac += krok;
        break;
    case 2:
        dzien += krok;
        break;
    default:
        break;
    }
    // 1 March 2024 minus a day gives 29 February 2024; 1 January 2024 gives 31 December 2023.
    if (dzien == 0) {
        if (--miesiac == 0) {
            miesiac = 12;
            --rok;
        }
        dzien = dni_w_miesiacu(rok, miesiac);
    } else if (dzien > dni_poprzednio) {
        dzien = 1;
        ++miesiac;
    }
    if (miesiac == 0) {
        miesiac = 12;
        --rok;
    } else if (miesiac == 13) {
        miesiac = 1;
        ++rok;
    }
    // The day is clamped after a month or year step: 31 March minus a month gives 29 February
    // 2024, and 29 February 2024 plus a year gives 28 February 2025.
    if (dzien > dni_w_miesiacu(rok, miesiac)) dzien = dni_w_miesiacu(rok, miesiac);
    // A step before the first day of dates, or beyond the last date there is, is refused.
    double nowa = 0;
    // On refusal data, key and direction are left as they were.
    if (!rtl::tryEncodeDate(rok, miesiac, dzien, nowa) || nowa < 0) return false;
    data = nowa;
    klawisz = 0;
    kierunek = 0;
    return true;
}

// The counter change makes TPamiecPozycji drop its cached texts and ranks on its next check.
void oznacz_zmiane_rejestru() {
    if (TOgolne* o = aplikacja().ogolne) {
        o->zmodyfikowano = true;
        ++o->zmiany;
    }
}

std::string folder_programu() {
    if (const TOgolne* o = aplikacja().ogolne) return o->parametry.folder_programu;
    return rtl::withSlash(rtl::programFolder());
}
