#include "model/skany.h"

#include "model/pozycje.h"
#include "platform/rtl/pliki.h"
#include "platform/rtl/tekst.h"

namespace {

// The encodings a scan file may use. Only ASCII characters take part in a code, so every
// other character (and every byte that is not valid in its encoding) is just "other".
enum class Kodowanie { utf8, utf16le, utf16be };

bool litera_lub_cyfra(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Builds the code of one line from its characters.
class Linia {
  public:
    explicit Linia(std::vector<std::string>& kody) : kody_(kody) {}
    void znak(char32_t c) {
        if (c == '\r' || c == '\n') {
            koniec();
            return;
        }
        if (zakonczony_) return;
        if (c == '$') {
            zbieranie_ = true;
        } else if (zbieranie_) {
            if (litera_lub_cyfra(c))
                kod_ += static_cast<char>(c);
            else
                zakonczony_ = true;
            // A code that grew past every inventory number's length names none.
            if (kod_.size() > maks_kod_skanu) {
                za_dlugi_ = true;
                zakonczony_ = true;
            }
        }
    }
    void koniec() {
        if (!kod_.empty() && !za_dlugi_) kody_.push_back(kod_);
        kod_.clear();
        zbieranie_ = zakonczony_ = za_dlugi_ = false;
    }

  private:
    std::vector<std::string>& kody_;
    std::string kod_;
    bool zbieranie_ = false, zakonczony_ = false, za_dlugi_ = false;
};

} // namespace

std::vector<std::string> kody_skanow(std::string_view b) {
    Kodowanie k = Kodowanie::utf8;
    std::size_t i = 0;
    if (b.size() >= 3 && b.substr(0, 3) == "\xEF\xBB\xBF") {
        i = 3;
    } else if (b.size() >= 2 && b.substr(0, 2) == "\xFF\xFE") {
        k = Kodowanie::utf16le;
        i = 2;
    } else if (b.size() >= 2 && b.substr(0, 2) == "\xFE\xFF") {
        k = Kodowanie::utf16be;
        i = 2;
    }
    std::vector<std::string> kody;
    Linia linia(kody);
    if (k == Kodowanie::utf8) {
        // A byte of a multi-byte sequence (valid or not) is never ASCII: it counts as other.
        for (; i < b.size(); ++i)
            linia.znak(static_cast<unsigned char>(b[i]));
    } else {
        // An odd last byte is half a character: ignored.
        for (; i + 1 < b.size(); i += 2) {
            const unsigned lo = static_cast<unsigned char>(b[k == Kodowanie::utf16le ? i : i + 1]);
            const unsigned hi = static_cast<unsigned char>(b[k == Kodowanie::utf16le ? i + 1 : i]);
            linia.znak(static_cast<char32_t>(hi << 8 | lo));
        }
    }
    linia.koniec();
    return kody;
}

TOdczytSkanow czytaj_plik_skanow(const std::string& sciezka, std::vector<std::string>& kody) {
    std::string bajty;
    switch (rtl::readWholeFile(sciezka, bajty, maks_plik_skanow)) {
    case rtl::ReadResult::ok:
        break;
    case rtl::ReadResult::tooLarge:
        return TOdczytSkanow::za_duzy;
    default:
        return TOdczytSkanow::blad;
    }
    kody = kody_skanow(bajty);
    return TOdczytSkanow::ok;
}

void TIndeksNumerow::buduj(const TPozycje& pozycje, const std::vector<std::int32_t>& wiersze) {
    pierwszy_.clear();
    pierwszy_.reserve(wiersze.size());
    for (std::size_t j = 0; j < wiersze.size(); ++j) {
        const std::int32_t r = wiersze[j];
        if (r < 0 || r >= pozycje.rozmiar()) continue;
        // emplace keeps the first row of a number that several items share.
        pierwszy_.emplace(rtl::upperCase(pozycje[r].numer_inwentarzowy), static_cast<int>(j));
    }
}

int TIndeksNumerow::znajdz(std::string_view kod) const {
    const auto it = pierwszy_.find(rtl::upperCase(kod));
    return it == pierwszy_.end() ? -1 : it->second;
}
