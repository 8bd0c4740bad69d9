// Fuzzes the filling of RTF templates, which are the user's own files, with item texts. The
// input gives up to four columns with their placeholders and ticks, up to four rows of item
// texts, and the template (the rest, any bytes). A template always gives a document, and the
// item texts never change its groups, control words or binary data: the document read as RTF
// has the same braces, control words (other than the escapes texts are made of) and \bin data
// as the document made with a plain "x" for every item text, and that one the same as the
// template (apart from the paragraph ends of the list of items).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "model/dokument_rtf.h"

namespace {

bool litera(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool cyfra(char c) {
    return c >= '0' && c <= '9';
}

// The groups and control words of an RTF text in order, read as an RTF reader reads them:
// a control word is letters, then an optional "-" and digits, then an optional space that
// ends it; \' takes the next two bytes; \binN with N > 0 takes the N bytes after it (or as
// many as there are) as binary data, which stand in the list whole, as one entry. Escaped
// characters (\\, \{, \}, \'hh) and line breaks are texts, not structure; with
// `bez_akapitow`, paragraph ends are left out too.
std::vector<std::string> struktura(std::string_view t, bool bez_akapitow) {
    std::vector<std::string> w;
    std::size_t i = 0;
    while (i < t.size()) {
        const char c = t[i++];
        if (c == '{' || c == '}') {
            w.emplace_back(1, c);
            continue;
        }
        if (c != '\\') continue;
        if (i == t.size()) {
            w.emplace_back("\\");
            break;
        }
        const char d = t[i];
        if (d == '\'') {
            i = std::min(t.size(), i + 3);
            continue;
        }
        if (!litera(d)) {
            ++i;
            if (d != '\\' && d != '{' && d != '}') w.push_back(std::string("\\") + d);
            continue;
        }
        const std::size_t p = i;
        while (i < t.size() && litera(t[i]))
            ++i;
        std::string slowo(t.substr(p, i - p));
        const std::size_t q = i;
        if (i < t.size() && t[i] == '-') ++i;
        while (i < t.size() && cyfra(t[i]))
            ++i;
        const std::string parametr(t.substr(q, i - q));
        if (i < t.size() && t[i] == ' ') ++i;
        if (slowo == "line" || (bez_akapitow && slowo == "par")) continue;
        w.push_back("\\" + slowo + "|" + parametr);
        if (slowo == "bin" && !parametr.empty() && cyfra(parametr[0])) {
            std::size_t n = 0;
            for (const char d : parametr)
                n = std::min(n * 10 + std::size_t(d - '0'), t.size() - i);
            w.push_back("#" + std::string(t.substr(i, n)));
            i += n;
        }
    }
    return w;
}

struct TWejscie {
    std::vector<std::string> znaczniki;
    std::vector<bool> zaznaczone;
    std::vector<std::vector<std::string>> wiersze; // item texts, row by row
    std::string data, cena, wartosc;
};

std::string dokument(std::string_view wzorzec, const TWejscie& w, bool zwykle) {
    TDaneDokumentu d;
    auto tekst = [&](const std::string& t) { return zwykle ? std::string("x") : t; };
    if (!w.wiersze.empty())
        for (std::size_t j = 0; j < w.znaczniki.size(); ++j)
            d.pola.push_back({w.znaczniki[j], tekst(w.wiersze[0][j])});
    for (std::size_t r = 0; r < w.wiersze.size(); ++r) {
        std::vector<std::string> teksty;
        for (std::size_t j = 0; j < w.znaczniki.size(); ++j)
            if (w.zaznaczone[j]) teksty.push_back(tekst(w.wiersze[r][j]));
        dopisz_wiersz_listy(d.lista, int(r + 1), teksty);
    }
    d.wierszy = int(w.wiersze.size());
    d.data = tekst(w.data);
    d.cena_razem = tekst(w.cena);
    d.wartosc_razem = tekst(w.wartosc);
    std::string wynik;
    if (!wypelnij_dokument(wzorzec, std::move(d), wynik)) std::abort();
    return wynik;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    FuzzedDataProvider we(dane, rozmiar);
    TWejscie w;
    const int kolumn = we.ConsumeIntegralInRange(0, 4), wierszy = we.ConsumeIntegralInRange(0, 4);
    static const char* const znane[] = {"$NAZWA$", "$NUMER_INWENTARZOWY$", "$CENA$", "$DATA$", "$DANE$"};
    for (int j = 0; j < kolumn; ++j) {
        // A column's placeholder comes from its caption, which the user may change.
        w.znaczniki.push_back(we.ConsumeBool() ? std::string(znane[we.ConsumeIntegralInRange(0, 4)])
                                               : we.ConsumeRandomLengthString(12));
        w.zaznaczone.push_back(we.ConsumeBool());
    }
    for (int r = 0; r < wierszy; ++r) {
        w.wiersze.emplace_back();
        for (int j = 0; j < kolumn; ++j)
            w.wiersze.back().push_back(we.ConsumeRandomLengthString(40));
    }
    w.data = we.ConsumeRandomLengthString(12);
    w.cena = we.ConsumeRandomLengthString(12);
    w.wartosc = we.ConsumeRandomLengthString(12);
    const std::string wzorzec = we.ConsumeRemainingBytesAsString();

    const std::string z_danymi = dokument(wzorzec, w, false), zwykly = dokument(wzorzec, w, true);
    if (struktura(z_danymi, false) != struktura(zwykly, false)) std::abort();
    if (struktura(zwykly, true) != struktura(do_pierwszego_zera(wzorzec), true)) std::abort();
    return 0;
}
