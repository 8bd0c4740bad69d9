// Number texts and the in-cell key editor: money and counts as texts with blanks between
// groups of three digits and a decimal comma, typed text to a number, the half-up rounding
// of amounts, and TMiniEdi, which applies one key press to a text or a number in a cell.
// Texts are Windows-1250 bytes.
#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

// Keys reach the editors as ints: a typed character is its Windows-1250 byte (0..255),
// Backspace is 8 and Enter 13. The grid's Delete key arrives as klawisz_usun, a code above
// every byte (0x100 + the Delete key's virtual-key code 46), so a typed "~" stays text.
inline constexpr int klawisz_usun = 0x100 + 46;
inline constexpr int klawisz_backspace = 8;
inline constexpr int klawisz_enter = 13;

// x rounded to n decimals, halves up towards plus infinity (-1.005 gives -1.00). Rounds the
// decimal amount that x stands for, so 1.005 gives 1.01 although its double lies below.
double zaokraglij(double x, int n);

// The Polish capital letters of Windows-1250 as plain letters ("Ź" becomes "X").
char bez_polskich_liter(char c);
// Every occurrence of `stary` replaced by `nowy`, left to right, case-sensitive.
std::string zamien_wszystko(std::string_view tekst, std::string_view stary, std::string_view nowy);
// The placeholder text of a fixed-asset attribute of equipment.
std::string kropki();

class TLiczba {
  public:
    std::string bufor;                 // the number's text, at most 99 characters
    std::int64_t liczba_calkowita = 0; // the whole number that tekst_calkowity shows
    double liczba = 0;                 // the number that tekst shows and wartosc sets

    static constexpr std::size_t najwiekszy_bufor = 99;

    // The text is normalised at once (see normalizuj) and cut to 99 characters.
    explicit TLiczba(std::string_view tekst);
    explicit TLiczba(const char* tekst) : TLiczba(std::string_view(tekst)) {}
    explicit TLiczba(const std::string& tekst) : TLiczba(std::string_view(tekst)) {}
    template <std::integral I>
    explicit TLiczba(I calkowita) : liczba_calkowita(static_cast<std::int64_t>(calkowita)) {}
    explicit TLiczba(double x) : liczba(x) {}

    // The whole number with blanks between groups of three digits; empty for 0.
    std::string tekst_calkowity() const;
    // The number as money with n decimals: "1 234 567,89", "-0,50"; empty when it rounds to 0.
    std::string tekst(int n) const;
    std::u16string tekst_unicode(int n) const;
    // The leading number of bufor, clamped to [minimum, maximum], else rounded to n decimals.
    double wartosc(double minimum, double maximum, int n);
    // Keeps digits, a leading "-" and every "," or "." (as "."); drops the rest.
    void normalizuj();
    // |x| rounded half up to n decimals, sign put back: halves round away from zero.
    static double zaokraglij(double x, int n);
};

// Applies one key press to the text or number of a grid cell. The number editor remembers
// the cell it types into, so that digits typed one after another build one text; the text
// starts afresh when another item came under that cell or its value changed in between.
class TMiniEdi {
  public:
    const void* obiekt = nullptr; // the window whose cell's text is in bufor (not owned)
    int kx = -1, ky = -1;         // that cell; -1 when none is remembered
    std::string bufor;            // the text typed so far into that cell
    std::int32_t rekord = -1;     // the item that cell showed (its record index; -1 none)
    double wynik = 0;             // the value the last key left in that cell

    // Backspace removes the last character, klawisz_usun empties the text, Enter adds a line
    // break when multi-line, a character is appended while the text is shorter than
    // `maksimum`. True when the text changed; the key is then set to 0.
    bool edytuj_tekst(std::string& tekst, int& klawisz, int maksimum, bool wielowierszowy);
    // tryb: 0 the key, 1 one step up, 2 one step down. True when the number changed
    // (within [minimum, maksimum]); the key is then set to 0. `rekord_komorki` names the
    // item whose value the cell shows (its record index; -1 where the value alone tells).
    bool edytuj_liczbe(double& wartosc, int& klawisz, int tryb, double krok, double minimum, double maksimum,
                       int n, const void* okno, int kolumna, int wiersz, std::int32_t rekord_komorki = -1);
    // Forgets the remembered cell: the next digit starts from the number's own text. Called
    // also when items were deleted or the register replaced, as record indexes then name
    // other items.
    void resetuj() { kx = -1; }
};
