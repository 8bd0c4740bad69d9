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

void dopisz_wiersz_listy(std::string& lista, int numer, const std::vector<std::string>& teksty) {
    lista += std::to_string(numer);
    lista += ". ";
    for (const std::string& t : teksty) {
        dopisz_rtf(lista, t);
        lista += ", ";
    }
    lista += "\\par ";
}

namespace {

// Where a reader of RTF stands after a byte: in text, right after a backslash, in a control
// word's letters or its number, or in the two hex digits after \'.
enum class TStanRtf : unsigned char { tekst, ukosnik, slowo, parametr, hex1, hex2 };

bool litera(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool cyfra(unsigned char c) {
    return c >= '0' && c <= '9';
}

TStanRtf po_bajcie(TStanRtf s, unsigned char c) {
    switch (s) {
    case TStanRtf::ukosnik:
        return litera(c) ? TStanRtf::slowo : c == '\'' ? TStanRtf::hex1 : TStanRtf::tekst;
    case TStanRtf::slowo:
        if (litera(c)) return TStanRtf::slowo;
        if (cyfra(c) || c == '-') return TStanRtf::parametr;
        break;
    case TStanRtf::parametr:
        if (cyfra(c)) return TStanRtf::parametr;
        break;
    case TStanRtf::hex1:
        return TStanRtf::hex2;
    case TStanRtf::hex2:
        return TStanRtf::tekst; // the second digit, whatever byte it is
    case TStanRtf::tekst:
        break;
    }
    return c == '\\' ? TStanRtf::ukosnik : TStanRtf::tekst;
}

TStanRtf po_tekscie(TStanRtf s, std::string_view t) {
    for (char c : t)
        s = po_bajcie(s, static_cast<unsigned char>(c));
    return s;
}

// Whether byte c, read in state s, is text (a control word before it ends there).
bool tekst_od(TStanRtf s, unsigned char c) {
    switch (s) {
    case TStanRtf::tekst:
        return c != '\\';
    case TStanRtf::slowo:
        return !litera(c) && !cyfra(c) && c != '-' && c != '\\';
    case TStanRtf::parametr:
        return !cyfra(c) && c != '\\';
    case TStanRtf::ukosnik:
    case TStanRtf::hex1:
    case TStanRtf::hex2:
        break;
    }
    return false;
}

bool otwarte_slowo(TStanRtf s) {
    return s == TStanRtf::slowo || s == TStanRtf::parametr;
}

// How many bytes a reader takes along with a control word that ends at the start of
// `reszta` (`slowo` is its letters and parameter): for \binN, its delimiting space, if any,
// and the N bytes of binary data after it, taken as they stand; a template that ends sooner
// ends inside the data. Any other word, and \bin with no, zero or a negative number, takes
// none.
std::size_t dane_binarne(std::string_view slowo, std::string_view reszta) {
    if (slowo.size() <= 3 || !slowo.starts_with("bin") || !cyfra(static_cast<unsigned char>(slowo[3])))
        return 0;
    const std::size_t spacja = reszta.starts_with(' ') ? 1 : 0;
    std::size_t n = 0; // kept within the bytes left, so that a long number does not wrap
    for (const char c : slowo.substr(3))
        n = std::min(n * 10 + std::size_t(c - '0'), reszta.size() - spacja);
    return n == 0 ? 0 : spacja + n;
}

bool znacznik_tekstu(std::string_view z) {
    return !z.empty() && z.find_first_of("{}\\") == std::string_view::npos;
}

} // namespace

bool wypelnij_wzorzec(std::string_view wzorzec, const std::vector<TZastapienie>& zastapienia,
                      std::string& dokument, std::size_t limit) {
    dokument.clear();
    // Only the bytes that start some placeholder are looked at more closely; the state a
    // text put in leaves is found once per text.
    std::array<bool, 256> poczatek{};
    std::vector<TStanRtf> po_zastapieniu(zastapienia.size(), TStanRtf::tekst);
    std::vector<std::size_t> uzywane; // the placeholders that can stand in the text, in order
    std::size_t dlugosc_wyniku = wzorzec.size();
    for (std::size_t k = 0; k < zastapienia.size(); ++k) {
        const TZastapienie& z = zastapienia[k];
        if (!znacznik_tekstu(z.znacznik)) continue;
        uzywane.push_back(k);
        poczatek[static_cast<unsigned char>(z.znacznik[0])] = true;
        po_zastapieniu[k] = po_tekscie(TStanRtf::tekst, z.tekst);
        dlugosc_wyniku += z.tekst.size();
    }
    dokument.reserve(std::min(dlugosc_wyniku, limit));
    bool miesci_sie = true;
    auto dopisz = [&](std::string_view t) {
        if (!miesci_sie || t.size() > limit - dokument.size()) {
            miesci_sie = false;
            return;
        }
        dokument.append(t);
    };
    TStanRtf stan = TStanRtf::tekst;
    std::size_t i = 0, skopiowane = 0;
    std::size_t slowo = 0; // where the letters of the last control word begin
    while (i < wzorzec.size() && miesci_sie) {
        const unsigned char c = static_cast<unsigned char>(wzorzec[i]);
        if (stan == TStanRtf::parametr && !cyfra(c)) {
            // Binary data after the word are copied as they stand, never searched.
            const std::size_t dane = dane_binarne(wzorzec.substr(slowo, i - slowo), wzorzec.substr(i));
            if (dane > 0) {
                i += dane;
                stan = TStanRtf::tekst;
                continue;
            }
        }
        if (stan == TStanRtf::ukosnik && litera(c)) slowo = i;
        std::size_t trafiony = zastapienia.size();
        if (poczatek[c] && tekst_od(stan, c))
            for (const std::size_t k : uzywane)
                if (wzorzec.substr(i).starts_with(zastapienia[k].znacznik)) {
                    trafiony = k;
                    break;
                }
        if (trafiony == zastapienia.size()) {
            stan = po_bajcie(stan, c);
            ++i;
            continue;
        }
        const TZastapienie& z = zastapienia[trafiony];
        dopisz(wzorzec.substr(skopiowane, i - skopiowane));
        // The text starts in text and ends there: a control word before it or at its end
        // is closed by its delimiting space.
        if (otwarte_slowo(stan)) dopisz(" ");
        dopisz(z.tekst);
        stan = po_zastapieniu[trafiony];
        if (otwarte_slowo(stan)) {
            dopisz(" ");
            stan = TStanRtf::tekst;
        }
        i += z.znacznik.size();
        skopiowane = i;
    }
    dopisz(wzorzec.substr(std::min(skopiowane, wzorzec.size())));
    if (!miesci_sie) {
        dokument.clear();
        dokument.shrink_to_fit();
    }
    return miesci_sie;
}

bool wypelnij_dokument(std::string_view wzorzec, TDaneDokumentu dane, std::string& dokument,
                       std::size_t limit) {
    std::vector<TZastapienie> z;
    z.reserve(dane.pola.size() + 5);
    for (const auto& [znacznik, tekst] : dane.pola)
        z.push_back({znacznik, tekst_rtf(tekst)});
    z.push_back({"$DATA$", tekst_rtf(dane.data)});
    z.push_back({"$IL_DANYCH$", std::to_string(dane.wierszy)});
    z.push_back({"$CENA_RAZEM$", tekst_rtf(dane.cena_razem)});
    z.push_back({"$WARTOSC_RAZEM$", tekst_rtf(dane.wartosc_razem)});
    z.push_back({"$DANE$", std::move(dane.lista)});
    return wypelnij_wzorzec(do_pierwszego_zera(wzorzec), z, dokument, limit);
}
