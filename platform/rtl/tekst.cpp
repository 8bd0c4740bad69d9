/*
 * Converts Windows-1250 bytes to Unicode through kGora and back through a reverse table built on
 * first use, with the UTF-8 and UTF-16 encoders and decoders layered on those two single-character
 * mappings. Case mapping, comparison, sort keys and case-insensitive equality all read one set of
 * 256-entry tables that tablice() builds once: upper and lower case, a collation weight per byte,
 * a case flag and a dense rank of each weight. Input that cannot be decoded or has no Windows-1250
 * byte becomes '?' rather than failing.
 */
#include "platform/rtl/tekst.h"

#include <array>

namespace rtl {
namespace {

// Windows-1250 bytes 0x80..0xFF as Unicode. The five bytes that the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1 control of the same number,
// so that every byte survives a round trip.
constexpr char16_t kGora[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// Lookup tables indexed by the unsigned byte value; they are filled only in tablice().
struct Tablice {
    std::array<unsigned char, 256> gorne{};
    std::array<unsigned char, 256> dolne{};
    // Collation weights: primary (letter, case ignored) and secondary (case).
    std::array<unsigned short, 256> waga{};
    // Holds 1 for a byte whose lower case is a different byte, and compareStr uses it to break
    // ties between texts of equal weight.
    std::array<unsigned char, 256> wielkosc{};
    // Each byte's place among the distinct primary weights, from 1: a text of these
    // bytes compares bytewise as the text compares by weights.
    std::array<unsigned char, 256> ranga{};
};

const Tablice& tablice() {
    // A function-local static is built once, on the first call, with thread-safe initialisation,
    // and is never changed afterwards.
    static const Tablice t = [] {
        Tablice r;
        for (int c = 0; c < 256; ++c) {
            // Every byte starts as its own upper and lower case, so non-letters pass through the
            // case functions unchanged.
            r.gorne[c] = static_cast<unsigned char>(c);
            r.dolne[c] = static_cast<unsigned char>(c);
        }
        // ASCII letters differ from their capitals by 32.
        for (int c = 'a'; c <= 'z'; ++c) {
            r.gorne[c] = static_cast<unsigned char>(c - 32);
            r.dolne[c - 32] = static_cast<unsigned char>(c);
        }
        // Pairs of Windows-1250 letters (lower, upper) beyond ASCII.
        static const unsigned char pary[][2] = {{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D}, {0x9E, 0x8E},
                                                {0x9F, 0x8F}, {0xB3, 0xA3}, {0xB9, 0xA5}, {0xBA, 0xAA},
                                                {0xBE, 0xBC}, {0xBF, 0xAF}};
        for (auto& p : pary) {
            r.gorne[p[0]] = p[1];
            r.dolne[p[1]] = p[0];
        }
        // In this range each lower-case byte sits 32 above its capital; 0xF7 is skipped, so it and
        // 0xD7 keep mapping to themselves, and 0xFF lies outside the loop.
        for (int c = 0xE0; c <= 0xFE; ++c) {
            if (c == 0xF7) continue;
            r.gorne[c] = static_cast<unsigned char>(c - 32);
            r.dolne[c - 32] = static_cast<unsigned char>(c);
        }
        // Collation: letters in Polish alphabetical order (a ą b c ć d e ę f ... ł ... ń ... ó ... ś ... ź
        // ż), other Latin letters with diacritics right after their base letter, digits before letters,
        // everything else before digits in byte order.
        const char* alfabet = "a\xB9"
                              "bc\xE6"
                              "de\xEA"
                              "fghijkl\xB3mn\xF1o\xF3pqrs\x9Ctuvwxyz\x9F\xBF";
        // Alphabet letters get the weights 1000, 1020, 1040 and so on in string order, each shared
        // by both cases; the gap of 20 leaves room for the base+1 weights given below.
        unsigned short w = 1000;
        for (const char* p = alfabet; *p; ++p) {
            unsigned char m = static_cast<unsigned char>(*p);
            r.waga[m] = w;
            r.waga[r.gorne[m]] = w;
            w += 20;
        }
        // Remaining letters (not Polish): place them just after their base letter.
        struct Baza {
            unsigned char litera;
            char baza;
        };
        static const Baza inne[] = {
            {0x9A, 's'}, {0x9D, 't'}, {0x9E, 'z'}, {0xBA, 's'}, {0xBE, 'l'}, {0xDF, 's'}, {0xE0, 'r'},
            {0xE1, 'a'}, {0xE2, 'a'}, {0xE3, 'a'}, {0xE4, 'a'}, {0xE5, 'l'}, {0xE7, 'c'}, {0xE8, 'c'},
            {0xE9, 'e'}, {0xEB, 'e'}, {0xEC, 'e'}, {0xED, 'i'}, {0xEE, 'i'}, {0xEF, 'd'}, {0xF0, 'd'},
            {0xF2, 'n'}, {0xF4, 'o'}, {0xF5, 'o'}, {0xF6, 'o'}, {0xF8, 'r'}, {0xF9, 'u'}, {0xFA, 'u'},
            {0xFB, 'u'}, {0xFC, 'u'}, {0xFD, 'y'}, {0xFE, 't'}};
        for (auto& b : inne) {
            unsigned short bw = static_cast<unsigned short>(r.waga[static_cast<unsigned char>(b.baza)] + 1);
            // A letter already weighted by the alphabet keeps its weight; several letters with the
            // same base all get base+1 and so compare equal to one another.
            if (r.waga[b.litera] == 0) r.waga[b.litera] = bw;
            if (r.waga[r.gorne[b.litera]] == 0) r.waga[r.gorne[b.litera]] = bw;
        }
        // Digits get 848 to 857, above every fallback weight (at most 256) and below the first
        // letter weight of 1000.
        for (int c = '0'; c <= '9'; ++c)
            r.waga[c] = static_cast<unsigned short>(800 + c);
        for (int c = 0; c < 256; ++c) {
            // Unweighted bytes keep byte order with the weights 1 to 256; the +1 keeps byte 0 off
            // weight 0, which the earlier loops read as unset.
            if (r.waga[c] == 0) r.waga[c] = static_cast<unsigned short>(1 + c);
            r.wielkosc[c] = (r.dolne[c] != c) ? 1 : 0; // an upper-case letter sorts after its lower case
        }
        // Fewer than 256 distinct weights (letters share theirs with their other case), so
        // every place fits a byte and none is 0.
        std::array<bool, 4096> uzyta{};
        // All weights stay below 1700, so a 4096-entry table indexed by weight is large enough.
        for (int c = 0; c < 256; ++c)
            uzyta[r.waga[c]] = true;
        std::array<unsigned char, 4096> miejsce{};
        int n = 0;
        // Numbers the weights in use from 1 upward in weight order, so ranks compare as weights
        // do: byte 0, with weight 1, gets rank 1.
        for (std::size_t w = 0; w < uzyta.size(); ++w)
            if (uzyta[w]) miejsce[w] = static_cast<unsigned char>(++n);
        for (int c = 0; c < 256; ++c)
            r.ranga[c] = miejsce[r.waga[c]];
        return r;
    }();
    return t;
}

// Standard UTF-8 encoding chosen by code point range: 0x105, for instance, takes the two-byte
// branch and becomes 0xC4 0x85.
void dopiszUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

} // namespace

char32_t toUnicode(unsigned char c) {
    // ASCII maps to itself; the upper 128 bytes go through kGora.
    return c < 0x80 ? c : kGora[c - 0x80];
}

unsigned char fromUnicode(char32_t u) {
    if (u < 0x80) return static_cast<unsigned char>(u);
    // The reverse of kGora, built once; an entry of 0 means no byte, since every filled entry is
    // at least 0x80.
    static const std::array<unsigned char, 0x10000> odwrotna = [] {
        std::array<unsigned char, 0x10000> r{};
        for (int c = 0x80; c < 256; ++c)
            r[kGora[c - 0x80]] = static_cast<unsigned char>(c);
        return r;
    }();
    // Code points beyond the table, including the 0x10000 that fromUtf16 uses for a surrogate
    // pair, fall through to '?'.
    if (u < 0x10000 && odwrotna[u] != 0) return odwrotna[u];
    return '?';
}

std::u16string toUtf16(std::string_view s) {
    std::u16string r;
    // Each byte becomes exactly one UTF-16 unit, since every kGora entry is a single char16_t.
    r.reserve(s.size());
    for (unsigned char c : s)
        r += static_cast<char16_t>(toUnicode(c));
    return r;
}

std::string fromUtf16(std::u16string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t u = s[i];
        // Both units of the pair are consumed and replaced by 0x10000, which has no Windows-1250
        // byte and so yields one '?'; a lone surrogate also gives '?' through fromUnicode.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < s.size()) { // a surrogate pair is one character
            ++i;
            u = 0x10000;
        }
        r += static_cast<char>(fromUnicode(u));
    }
    return r;
}

std::string toUtf8(std::string_view s) {
    std::string r;
    // Bytes from 0x80 up expand to two or three UTF-8 bytes, so an extra quarter is reserved as an
    // estimate.
    r.reserve(s.size() + s.size() / 4);
    for (unsigned char c : s)
        dopiszUtf8(r, toUnicode(c));
    return r;
}

std::string fromUtf8(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes the lead byte announces: 110xxxxx gives 1,
        // 1110xxxx gives 2 and 11110xxx gives 3; a continuation byte or any other lead gives -1.
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // For ASCII the bound can never be reached; for a multi-byte lead it rejects a sequence
        // cut off by the end of the text. Each rejection emits one '?' and moves on by a single
        // byte.
        if (n < 0 || i + n >= s.size() + (n == 0 ? 1 : 0)) {
            r += '?';
            ++i;
            continue;
        }
        // 0x3F >> n keeps the lead byte's payload bits (masks 0x1F, 0x0F or 0x07); for 0xC4 0x85
        // this gives 4, then (4 << 6) | 5 = 0x105.
        char32_t u = n == 0 ? c : (c & (0x3F >> n));
        bool dobry = true;
        for (int k = 1; k <= n; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) {
                dobry = false;
                break;
            }
            u = (u << 6) | (d & 0x3F);
        }
        // Only the lead byte is skipped, so the byte that broke the sequence is examined again as
        // a possible new lead.
        if (!dobry) {
            r += '?';
            ++i;
            continue;
        }
        r += static_cast<char>(fromUnicode(u));
        i += n + 1;
    }
    return r;
}

unsigned char upperChar(unsigned char c) {
    return tablice().gorne[c];
}
unsigned char lowerChar(unsigned char c) {
    return tablice().dolne[c];
}

std::string upperCase(std::string_view s) {
    std::string r(s);
    for (auto& c : r)
        c = static_cast<char>(upperChar(static_cast<unsigned char>(c)));
    return r;
}

std::string lowerCase(std::string_view s) {
    std::string r(s);
    for (auto& c : r)
        c = static_cast<char>(lowerChar(static_cast<unsigned char>(c)));
    return r;
}

namespace {
bool bialy(char c) {
    // Every control byte and the space count as blank; no byte from 0x80 up does.
    return static_cast<unsigned char>(c) <= 0x20;
}
} // namespace

std::string trimLeft(std::string_view s) {
    std::size_t a = 0;
    while (a < s.size() && bialy(s[a]))
        ++a;
    return std::string(s.substr(a));
}

std::string trimRight(std::string_view s) {
    std::size_t b = s.size();
    while (b > 0 && bialy(s[b - 1]))
        --b;
    return std::string(s.substr(0, b));
}

std::string trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    // The second scan stops at a, so an all-blank text comes out empty.
    while (a < b && bialy(s[a]))
        ++a;
    while (b > a && bialy(s[b - 1]))
        --b;
    return std::string(s.substr(a, b - a));
}

int compareText(std::string_view a, std::string_view b) {
    const auto& t = tablice();
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    // Compares weights position by position; both cases share a weight, so "ABC" and "abc" return
    // 0, and when one text is a prefix of the other the shorter one comes first.
    for (std::size_t i = 0; i < n; ++i) {
        int wa = t.waga[static_cast<unsigned char>(a[i])];
        int wb = t.waga[static_cast<unsigned char>(b[i])];
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

void appendSortKey(std::string_view s, std::string& key) {
    const auto& t = tablice();
    const std::size_t start = key.size();
    // The key grows first and the ranks are written straight into the new tail, one byte per
    // character, after whatever the key already held.
    key.resize(start + s.size());
    char* out = key.data() + start;
    for (unsigned char c : s)
        *out++ = static_cast<char>(t.ranga[c]);
}

int compareStr(std::string_view a, std::string_view b) {
    int r = compareText(a, b);
    if (r != 0) return r;
    const auto& t = tablice();
    // This loop runs only when compareText returned 0, which needs equal lengths, so indexing b at
    // a's positions stays in range; the first case difference decides, putting "abc" before "Abc".
    for (std::size_t i = 0; i < a.size(); ++i) {
        int wa = t.wielkosc[static_cast<unsigned char>(a[i])];
        int wb = t.wielkosc[static_cast<unsigned char>(b[i])];
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    return 0;
}

// Equality goes by upper case, not by the order's weights: the order puts letters that
// differ by their accent (o, ö, ő) side by side, but they stay different letters.
bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto& t = tablice();
    // Compares the upper-case forms byte by byte, so "Abc" and "aBC" are equal.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (t.gorne[static_cast<unsigned char>(a[i])] != t.gorne[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

std::string sameTextKey(std::string_view s) {
    // Uses the same upper-case table as sameText, so two keys are equal exactly when sameText
    // holds.
    return upperCase(s);
}

} // namespace rtl
