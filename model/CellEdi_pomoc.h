// Qt-free parts of the grid: column labels and the tab-separated clipboard text (both ways).
// TCellEdi uses them; they are kept apart so that they can be exercised without a window.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Celledi {

// The default header label of data column x: " A" to " Z", then "AA" to "ZZ", then three
// letters ("AAA", ...) so that every column of the largest grid gets a label of letters.
std::string etykieta_kolumny(int x);

// The tab-separated text of a block of cells (Windows-1250 bytes): one line per row, each
// ended by CR LF; TAB between cells. A cell's CR LF and lone CR become LF. With `excel`,
// a cell holding a LF, a TAB or a double quote is enclosed in double quotes and its quotes
// are doubled, so that reading the text back gives the same cells.
std::string oczka_tekst(int x1, int y1, int x2, int y2, bool excel,
                        const std::function<std::string(int x, int y)>& tekst_oczka);

// Longest clipboard text that a paste reads; the rest is ignored.
constexpr std::size_t max_schowek = 4999999;

// Splits pasted text (Windows-1250 bytes) into cells and hands each to `dostarcz` with its
// column offset i and row offset j from the first cell. A TAB or a LF ends a cell; a TAB
// right before a CR adds no cell; CR is dropped. With `excel`, double quotes open and close
// quoting (a LF inside quotes becomes CR LF in the cell, a TAB inside quotes stays in it,
// "" inside quotes is one quote); without it quotes are dropped. The last cell is delivered even without a
// final line end.
void rozbierz_schowek(std::string_view tekst, bool excel,
                      const std::function<void(int i, int j, std::string& tekst)>& dostarcz);

} // namespace Celledi
