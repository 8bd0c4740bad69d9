#include "model/liczba.h"

#include "platform/rtl/liczby.h"
#include "platform/rtl/tekst.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Rounds x to n decimals working on the shortest decimal text that reads back as x, so
// that an amount typed as 1.005 rounds as 1.005 and not as the binary value just below it.
// A tie (exactly half) moves away from zero when `remis_od_zera`, else towards plus infinity.
double zaokraglij_dziesietnie(double x, int n, bool remis_od_zera) {
    if (!std::isfinite(x) || x == 0) return x;
    // Quick path: when the scaled amount lies clearly away from a half, the nearest whole
    // unit is the same whichever way the tie rule goes, and the binary error of x (a few
    // units in the 16th digit) cannot move it across the half.
    static constexpr double potegi[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (n >= 0 && n <= 8) {
        const double skala = potegi[n];
        const double y = std::fabs(x) * skala;
        if (y < 1e12) {
            const double calosc = std::floor(y);
            const double ulamek = y - calosc;
            if (std::fabs(ulamek - 0.5) > y * 1e-13 + 1e-300) {
                const double wynik = (calosc + (ulamek > 0.5 ? 1 : 0)) / skala;
                if (wynik == 0) return 0.0;
                return x < 0 ? -wynik : wynik;
            }
        }
    }
    char buf[64];
    const double modul = std::fabs(x);
    auto wynik = std::to_chars(buf, buf + sizeof buf, modul, std::chars_format::scientific);
    std::string_view s(buf, static_cast<std::size_t>(wynik.ptr - buf));
    const auto e = s.find('e');
    std::string cyfry(1, s[0]);
    if (e > 1) cyfry.append(s.substr(2, e - 2));
    std::string_view wyk = s.substr(e + 1);
    if (!wyk.empty() && wyk[0] == '+') wyk.remove_prefix(1);
    int wykladnik = 0;
    std::from_chars(wyk.data(), wyk.data() + wyk.size(), wykladnik);

    // modul = 0.cyfry * 10^(wykladnik + 1); keep the first `k` digits.
    const long k = static_cast<long>(wykladnik) + 1 + n;
    if (k >= static_cast<long>(cyfry.size())) return x; // nothing beyond the n-th decimal
    if (k < 0) return 0.0;                              // below a tenth of the last unit

    const char pierwsza = cyfry[static_cast<std::size_t>(k)];
    bool reszta = false;
    for (std::size_t i = static_cast<std::size_t>(k) + 1; i < cyfry.size(); ++i)
        if (cyfry[i] != '0') reszta = true;
    bool w_gore;
    if (pierwsza != '5')
        w_gore = pierwsza > '5';
    else
        w_gore = reszta || x > 0 || remis_od_zera;

    std::string zostaje = cyfry.substr(0, static_cast<std::size_t>(k));
    if (zostaje.empty()) zostaje.push_back('0');
    if (w_gore) {
        std::size_t i = zostaje.size();
        while (i > 0 && zostaje[i - 1] == '9')
            zostaje[--i] = '0';
        if (i == 0)
            zostaje.insert(zostaje.begin(), '1');
        else
            ++zostaje[i - 1];
    }
    zostaje += 'e';
    zostaje += std::to_string(wykladnik + 1 - k);
    double zaokraglony = 0;
    std::from_chars(zostaje.data(), zostaje.data() + zostaje.size(), zaokraglony);
    if (zaokraglony == 0) return 0.0;
    return x < 0 ? -zaokraglony : zaokraglony;
}

// Digits grouped in threes from the right with one blank between groups.
std::string grupuj(std::string_view cyfry) {
    std::string wynik;
    wynik.reserve(cyfry.size() + cyfry.size() / 3);
    for (std::size_t i = 0; i < cyfry.size(); ++i) {
        if (i > 0 && (cyfry.size() - i) % 3 == 0) wynik += ' ';
        wynik += cyfry[i];
    }
    return wynik;
}

} // namespace

double zaokraglij(double x, int n) {
    return zaokraglij_dziesietnie(x, n, false);
}

double TLiczba::zaokraglij(double x, int n) {
    return zaokraglij_dziesietnie(x, n < 0 ? 0 : n, true);
}

char bez_polskich_liter(char c) {
    switch (static_cast<unsigned char>(c)) {
    case 0x8C:
        return 'S';
    case 0x8F:
        return 'X';
    case 0xA3:
        return 'L';
    case 0xA5:
        return 'A';
    case 0xAF:
        return 'Z';
    case 0xC6:
        return 'C';
    case 0xCA:
        return 'E';
    case 0xD1:
        return 'N';
    case 0xD3:
        return 'O';
    default:
        return c;
    }
}

std::string zamien_wszystko(std::string_view tekst, std::string_view stary, std::string_view nowy) {
    if (stary.empty()) return std::string(tekst);
    std::string wynik;
    std::size_t od = 0;
    for (auto i = tekst.find(stary); i != std::string_view::npos; i = tekst.find(stary, od)) {
        wynik.append(tekst.substr(od, i - od));
        wynik.append(nowy);
        od = i + stary.size();
    }
    wynik.append(tekst.substr(od));
    return wynik;
}

std::string kropki() {
    return ".....";
}

TLiczba::TLiczba(std::string_view tekst) : bufor(tekst) {
    normalizuj();
    if (bufor.size() > najwiekszy_bufor) bufor.resize(najwiekszy_bufor);
}

void TLiczba::normalizuj() {
    std::string wynik;
    for (char c : bufor) {
        if (c >= '0' && c <= '9')
            wynik += c;
        else if (c == '-' && wynik.empty())
            wynik += c;
        else if (c == ',' || c == '.')
            wynik += '.';
    }
    bufor = std::move(wynik);
}

std::string TLiczba::tekst_calkowity() const {
    if (liczba_calkowita == 0) return {};
    // The magnitude as unsigned, so that the most negative value keeps its digits.
    std::uint64_t modul = liczba_calkowita < 0 ? 0 - static_cast<std::uint64_t>(liczba_calkowita)
                                               : static_cast<std::uint64_t>(liczba_calkowita);
    std::string cyfry = grupuj(std::to_string(modul));
    return liczba_calkowita < 0 ? "-" + cyfry : cyfry;
}

std::string TLiczba::tekst(int n) const {
    if (n < 0) n = 0;
    const double x = ::zaokraglij(liczba, n);
    if (!std::isfinite(x)) return {};
    std::string s = rtl::formatFixed(x, n);
    const bool ujemna = !s.empty() && s[0] == '-';
    if (ujemna) s.erase(0, 1);
    if (s.find_first_not_of("0.") == std::string::npos) return {}; // rounds to 0: empty cell
    const auto kropka = s.find('.');
    std::string wynik = ujemna ? "-" : "";
    wynik += grupuj(std::string_view(s).substr(0, kropka));
    if (kropka != std::string::npos) {
        wynik += ',';
        wynik += s.substr(kropka + 1);
    }
    return wynik;
}

std::u16string TLiczba::tekst_unicode(int n) const {
    return rtl::toUtf16(tekst(n));
}

double TLiczba::wartosc(double minimum, double maximum, int n) {
    const double v = rtl::parseLeadingDouble(bufor);
    if (v < minimum)
        liczba = minimum;
    else if (v > maximum)
        liczba = maximum;
    else
        liczba = zaokraglij(v, n);
    return liczba;
}

bool TMiniEdi::edytuj_tekst(std::string& tekst, int& klawisz, int maksimum, bool wielowierszowy) {
    const auto dlugosc = static_cast<long long>(tekst.size());
    if (klawisz == klawisz_backspace) {
        if (dlugosc < 1) return false;
        tekst.pop_back();
    } else if (klawisz == klawisz_usun) {
        if (dlugosc < 1) return false;
        tekst.clear();
    } else if (klawisz == klawisz_enter && wielowierszowy) {
        if (dlugosc >= maksimum - 1) return false;
        tekst += "\r\n";
    } else if (klawisz >= 32 && klawisz <= 255) {
        if (dlugosc >= maksimum) return false;
        tekst += static_cast<char>(klawisz);
    } else {
        return false;
    }
    klawisz = 0;
    return true;
}

bool TMiniEdi::edytuj_liczbe(double& wartosc, int& klawisz, int tryb, double krok, double minimum,
                             double maksimum, int n, const void* okno, int kolumna, int wiersz,
                             std::int32_t rekord_komorki) {
    if (n == 0) krok = std::trunc(krok);
    if (tryb == 1) klawisz = '+';
    if (tryb == 2) klawisz = '-';

    double kandydat = 0;
    bool separator = false;
    std::string nowy_tekst;
    if (klawisz == '+' || klawisz == '-' || klawisz == klawisz_usun) {
        kandydat = klawisz == '+' ? wartosc + krok : klawisz == '-' ? wartosc - krok : 0;
        kx = -1;
        bufor.clear();
    } else {
        if (klawisz == ',' || klawisz == '.') {
            if (n <= 0) return false;
            separator = true;
        } else if (!(klawisz >= '0' && klawisz <= '9') && klawisz != klawisz_backspace) {
            return false;
        }
        // The typed text goes on only in the same cell over the same item, holding the value
        // that the last key left there (a paste, a sort, a store from elsewhere start it anew).
        if (obiekt != okno || kx != kolumna || ky != wiersz || rekord != rekord_komorki || wynik != wartosc) {
            obiekt = okno;
            kx = kolumna;
            ky = wiersz;
            rekord = rekord_komorki;
            wynik = wartosc;
            bufor = wartosc != 0 ? rtl::formatGeneral(wartosc, 15) : std::string();
        }
        std::string kopia = bufor;
        int klawisz_kopii = klawisz;
        edytuj_tekst(kopia, klawisz_kopii, 10, false);
        TLiczba liczba(kopia);
        nowy_tekst = liczba.bufor;
        kandydat = rtl::parseLeadingDouble(nowy_tekst);
    }

    if (!(kandydat >= minimum && kandydat <= maksimum)) return false;
    wartosc = zaokraglij(kandydat, n);
    // The typed text keeps at most n digits behind its "." (a stepped value leaves it empty).
    const auto kropka = nowy_tekst.find('.');
    if (kropka != std::string::npos) {
        if (nowy_tekst.size() > kropka + 1 + static_cast<std::size_t>(n))
            nowy_tekst.resize(kropka + 1 + static_cast<std::size_t>(n));
    } else if (separator) {
        nowy_tekst += '.';
    }
    bufor = std::move(nowy_tekst);
    wynik = wartosc;
    klawisz = 0;
    return true;
}
