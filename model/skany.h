// Scan files and the lookup of scanned codes. A phone or another mobile scanner writes the
// codes it read into a text file, one scan a line; stocktaking reads that file and marks
// the items whose inventory numbers the codes name. The file comes from a device, not from
// this program, so the reader trusts nothing in it: any bytes give codes or no codes, the
// file's size is bounded, and only a regular file is read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TPozycje;

// The largest scan file read (far above the 50,000 codes a full register needs).
inline constexpr std::size_t maks_plik_skanow = 32u << 20;
// A code longer than this names no inventory number; it is dropped.
inline constexpr std::size_t maks_kod_skanu = 255;

// The codes of a scan file's bytes, one per line that has one, in the file's order.
// Encoding: UTF-8, or what a byte order mark at the start names (UTF-8, UTF-16LE,
// UTF-16BE). Lines end with CR, LF or CR LF. In a line, a "$" switches collecting on (a "$"
// is never part of the code, and a later one leaves collecting on); while collecting an
// ASCII letter or digit is appended and any other character ends the code. Lines without
// "$", empty codes and codes longer than maks_kod_skanu give nothing.
std::vector<std::string> kody_skanow(std::string_view bajty);

enum class TOdczytSkanow { ok, blad, za_duzy };
// Reads a scan file into codes; on any failure `kody` is left as it was.
TOdczytSkanow czytaj_plik_skanow(const std::string& sciezka, std::vector<std::string>& kody);

// The first row of each inventory number among a list's rows (row j shows record
// wiersze[j]), compared with case ignored as a scanned code is. Built once, it answers each
// code in constant time, so matching a file of codes costs one pass over the rows.
class TIndeksNumerow {
  public:
    void buduj(const TPozycje& pozycje, const std::vector<std::int32_t>& wiersze);
    // The first row whose item's inventory number equals the code; -1 for none.
    int znajdz(std::string_view kod) const;

  private:
    std::unordered_map<std::string, int> pierwszy_;
};
