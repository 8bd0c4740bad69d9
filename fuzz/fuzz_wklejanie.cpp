// Fuzzes the splitting of pasted spreadsheet text into cells. The first byte chooses the
// quoting (odd: spreadsheet quotes), the rest is the pasted text. Cells come row by row, left
// to right, each once; a cell holds no TAB, CR, LF or quote without quoting, and with it a CR
// only in the CR LF of a quoted line end. Copying the cells out as the grid copies them and
// splitting that text again gives the same cells (empty ones aside).
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "model/CellEdi_pomoc.h"

namespace {

using TOczka = std::map<std::pair<int, int>, std::string>; // (row, column) -> non-empty text

TOczka rozbierz(std::string_view tekst, bool excel) {
    TOczka oczka;
    std::pair<int, int> poprzednie{0, -1};
    Celledi::rozbierz_schowek(tekst, excel, [&](int i, int j, std::string& t) {
        const std::pair<int, int> miejsce{j, i};
        if (i < 0 || j < 0 || !(poprzednie < miejsce)) std::abort();
        poprzednie = miejsce;
        if (t.size() > tekst.size() * 2) std::abort();
        for (std::size_t k = 0; k < t.size(); ++k) {
            const char c = t[k];
            if (!excel && (c == '\t' || c == '\r' || c == '\n' || c == '"')) std::abort();
            if (c == '\r' && (k + 1 == t.size() || t[k + 1] != '\n')) std::abort();
            if (c == '\n' && (k == 0 || t[k - 1] != '\r')) std::abort();
        }
        if (!t.empty()) oczka[miejsce] = t;
    });
    return oczka;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    if (rozmiar == 0) return 0;
    const bool excel = (dane[0] & 1) != 0;
    const std::string_view tekst(reinterpret_cast<const char*>(dane + 1), rozmiar - 1);
    const TOczka oczka = rozbierz(tekst, excel);
    int wierszy = 0, kolumn = 0;
    for (const auto& [miejsce, t] : oczka) {
        wierszy = std::max(wierszy, miejsce.first + 1);
        kolumn = std::max(kolumn, miejsce.second + 1);
    }
    const std::string kopia = Celledi::oczka_tekst(0, 0, kolumn, wierszy, excel, [&](int x, int y) {
        const auto k = oczka.find({y, x});
        return k == oczka.end() ? std::string() : k->second;
    });
    if (rozbierz(kopia, excel) != oczka) std::abort();
    return 0;
}
