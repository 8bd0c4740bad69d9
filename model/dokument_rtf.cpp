#include "model/dokument_rtf.h"

#include <algorithm>
#include <array>

namespace {

bool konczy_sie_na_rtf(std::string_view nazwa) {
    if (nazwa.size() <= 4) return false;
    std::string_view k = nazwa.substr(nazwa.size() - 4);
    auto maly = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return k[0] == '.' && maly(k[1]) == 'r' && maly(k[2]) == 't' && maly(k[3]) == 'f';
}

} // namespace

bool nazwa_pliku_rtf(std::string_view nazwa) {
    for (unsigned char c : nazwa)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
    return konczy_sie_na_rtf(nazwa);
}

bool pliki_dokumentu(TRodzajDokumentu rodzaj, std::string_view inna_nazwa, TPlikiDokumentu& pliki) {
    switch (rodzaj) {
    case TRodzajDokumentu::protokol_likwidacji:
        pliki = {"wzorzec_protokolu_likwidacji.rtf", "protokol_likwidacji.rtf"};
        return true;
    case TRodzajDokumentu::protokol_przekazania:
        pliki = {"wzorzec_protokolu_przekazania.rtf", "protokol_przekazania.rtf"};
        return true;
    case TRodzajDokumentu::przyjecie_sr_trwalego:
        pliki = {"wzorzec_przyjecia_sr_trwalego.rtf", "przyjecie_sr_trwalego.rtf"};
        return true;
    case TRodzajDokumentu::inny:
        break;
    }
    if (!nazwa_pliku_rtf(inna_nazwa)) return false;
    pliki = {std::string(inna_nazwa), "Gotowy" + std::string(inna_nazwa)};
    return true;
}

void dopisz_rtf(std::string& wynik, std::string_view tekst) {
    static constexpr char cyfry[] = "0123456789abcdef";
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(tekst[i]);
        if (c == '\\' || c == '{' || c == '}') {
            wynik += '\\';
            wynik += char(c);
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
            wynik += "\\line ";
        } else if (c >= 0x80) {
            wynik += "\\'";
            wynik += cyfry[c >> 4];
            wynik += cyfry[c & 15];
        } else {
            wynik += char(c);
        }
    }
}

std::string tekst_rtf(std::string_view tekst) {
    std::string w;
    w.reserve(tekst.size());
    dopisz_rtf(w, tekst);
    return w;
}

std::string wypelnij_wzorzec(std::string_view wzorzec, const std::vector<TZastapienie>& zastapienia) {
    // Only the bytes that start some placeholder are looked at more closely.
    std::array<bool, 256> poczatek{};
    std::string poczatki;
    std::size_t dlugosc_wyniku = wzorzec.size();
    for (const TZastapienie& z : zastapienia) {
        if (z.znacznik.empty()) continue;
        const unsigned char c = static_cast<unsigned char>(z.znacznik[0]);
        if (!poczatek[c]) poczatki += char(c);
        poczatek[c] = true;
        dlugosc_wyniku += z.tekst.size();
    }
    std::string wynik;
    wynik.reserve(dlugosc_wyniku);
    std::size_t i = 0;
    while (i < wzorzec.size()) {
        const std::size_t j = poczatki.empty() ? std::string_view::npos : wzorzec.find_first_of(poczatki, i);
        if (j == std::string_view::npos) {
            wynik.append(wzorzec.substr(i));
            break;
        }
        wynik.append(wzorzec.substr(i, j - i));
        i = j;
        const TZastapienie* trafiony = nullptr;
        for (const TZastapienie& z : zastapienia)
            if (!z.znacznik.empty() && wzorzec.substr(i).starts_with(z.znacznik)) {
                trafiony = &z;
                break;
            }
        if (trafiony) {
            wynik += trafiony->tekst;
            i += trafiony->znacznik.size();
        } else {
            wynik += wzorzec[i];
            ++i;
        }
    }
    return wynik;
}

std::string_view do_pierwszego_zera(std::string_view tekst) {
    return tekst.substr(0, std::min(tekst.size(), tekst.find('\0')));
}
