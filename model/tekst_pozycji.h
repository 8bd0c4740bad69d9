// TTekst: a text attribute of an item in eight bytes. An empty text takes no memory, nor does
// one of up to six bytes (a number), which lies in the eight bytes themselves; any other lies
// either in memory of its own or in a block shared by the texts of one read of a data file
// (TMagazynTekstow), where a register's many short texts lie back to back with four bytes of
// length before each. A copy of a text in a block shares its bytes; a block
// goes back to the system with the last text that lies in it, wherever that text has gone.
// The bytes are kept as given (Windows-1250), with a zero after them for c_str.
#pragma once
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

class TTekst {
  public:
    TTekst() noexcept = default;
    explicit TTekst(std::string_view t) : w_(poza_blokiem(t)) {}
    explicit TTekst(const std::string& t) : TTekst(std::string_view(t)) {}
    explicit TTekst(const char* t) : TTekst(std::string_view(t)) {}
    TTekst(const TTekst& inny) {
        if (inny.ma_pamiec())
            kopiuj(inny);
        else
            w_ = inny.w_;
    }
    TTekst(TTekst&& inny) noexcept : w_(inny.w_) { inny.w_ = 0; }
    TTekst& operator=(const TTekst& inny);
    TTekst& operator=(TTekst&& inny) noexcept {
        if (this != &inny) {
            if (ma_pamiec()) zwolnij();
            w_ = inny.w_;
            inny.w_ = 0;
        }
        return *this;
    }
    TTekst& operator=(std::string_view t);
    TTekst& operator=(const std::string& t) { return *this = std::string_view(t); }
    TTekst& operator=(const char* t) { return *this = std::string_view(t); }
    ~TTekst() {
        if (ma_pamiec()) zwolnij();
    }

    std::size_t size() const noexcept {
        if (w_ == 0) return 0;
        if (w_ & w_sobie) return (w_ & 0xFF) >> 2;
        std::uint32_t n;
        std::memcpy(&n, reinterpret_cast<const char*>(w_ & ~std::uintptr_t{3}), sizeof n);
        return n;
    }
    std::size_t length() const noexcept { return size(); }
    bool empty() const noexcept { return w_ == 0; }
    const char* data() const noexcept {
        if (w_ == 0) return "";
        if (w_ & w_sobie) return reinterpret_cast<const char*>(&w_) + poczatek_w_sobie;
        return reinterpret_cast<const char*>(w_ & ~std::uintptr_t{3}) + sizeof(std::uint32_t);
    }
    const char* c_str() const noexcept { return data(); }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    char operator[](std::size_t i) const noexcept { return data()[i]; }
    char front() const noexcept { return data()[0]; }
    char back() const noexcept { return data()[size() - 1]; }
    void clear() noexcept {
        if (ma_pamiec()) zwolnij();
        w_ = 0;
    }

    std::string_view widok() const noexcept { return std::string_view(data(), size()); }
    std::string str() const { return std::string(data(), size()); }
    operator std::string_view() const noexcept { return widok(); }
    operator std::string() const { return str(); }
    std::string substr(std::size_t od, std::size_t n = std::string::npos) const {
        return std::string(widok().substr(od, n));
    }
    std::size_t find(std::string_view t, std::size_t od = 0) const noexcept { return widok().find(t, od); }
    std::size_t find(char z, std::size_t od = 0) const noexcept { return widok().find(z, od); }

    friend bool operator==(const TTekst& a, const TTekst& b) noexcept { return a.widok() == b.widok(); }
    friend bool operator==(const TTekst& a, std::string_view b) noexcept { return a.widok() == b; }
    friend std::strong_ordering operator<=>(const TTekst& a, const TTekst& b) noexcept {
        return a.widok() <=> b.widok();
    }
    friend std::strong_ordering operator<=>(const TTekst& a, std::string_view b) noexcept {
        return a.widok() <=> b;
    }

  private:
    friend class TMagazynTekstow;
    // 0: empty. A text of up to najdluzszy_w_sobie bytes lies in w_ itself: its length times 4
    // plus w_sobie in the lowest byte, its bytes and zeros in the other seven. Otherwise the
    // address of the text's length, followed by its bytes, in memory of its own or, with
    // w_bloku added, in a block.
    std::uintptr_t w_ = 0;
    static constexpr std::uintptr_t w_bloku = 1, w_sobie = 2;
    static constexpr std::size_t najdluzszy_w_sobie = sizeof(std::uintptr_t) - 2;
    // Where a text kept in w_ itself begins among its bytes: after the lowest byte.
    static constexpr std::size_t poczatek_w_sobie = std::endian::native == std::endian::little ? 1 : 0;
    static_assert(sizeof(std::uintptr_t) == 8);

    bool ma_pamiec() const noexcept { return w_ != 0 && (w_ & w_sobie) == 0; }
    // The text as w_ holds it within itself (up to najdluzszy_w_sobie bytes).
    static std::uintptr_t slowo_w_sobie(std::string_view t) noexcept {
        std::uintptr_t w = (std::uintptr_t{t.size()} << 2) | w_sobie;
        std::memcpy(reinterpret_cast<char*>(&w) + poczatek_w_sobie, t.data(), t.size());
        return w;
    }
    // A text outside any block: empty, in w_ itself when it is short enough, else in memory of
    // its own.
    static std::uintptr_t poza_blokiem(std::string_view t);
    // A text in memory of its own.
    static std::uintptr_t wlasny(std::string_view t);
    // Takes a share of the other's bytes, or a copy of its own of them. Only for a text
    // with memory (ma_pamiec).
    void kopiuj(const TTekst& inny);
    // Lets the bytes go. Only for a text with memory (ma_pamiec).
    void zwolnij() noexcept;
};

std::ostream& operator<<(std::ostream& o, const TTekst& t);
std::string operator+(const TTekst& a, std::string_view b);
std::string operator+(std::string_view a, const TTekst& b);
std::string operator+(const TTekst& a, const TTekst& b);
std::string operator+(const TTekst& a, char b);
std::string operator+(char a, const TTekst& b);

// Places the texts of one read in shared blocks. Texts made by it stay valid after it is
// gone; a read that fails part-way may destroy its items before or after it.
class TMagazynTekstow {
  public:
    // For a read whose texts lie in the `zostalo` bytes of the source that follow.
    explicit TMagazynTekstow(std::uint64_t zostalo) : zostalo_(zostalo) {}
    TMagazynTekstow(const TMagazynTekstow&) = delete;
    TMagazynTekstow& operator=(const TMagazynTekstow&) = delete;
    ~TMagazynTekstow() { zamknij(); }

    // Gives `cel` the bytes: in the current block, in a new one when it is full, or in
    // memory of its own when they are many.
    // The bytes may lie in cel itself: the new text is made before the old one goes.
    void ustaw(TTekst& cel, std::string_view t) {
        const std::uintptr_t w = t.size() > TTekst::najdluzszy_w_sobie ? umiesc(t)
                                 : t.empty()                           ? 0
                                                                       : TTekst::slowo_w_sobie(t);
        cel.clear();
        cel.w_ = w;
    }
    // The read has `zostalo` bytes left: later blocks take no more than they can fill.
    void ustaw_zostalo(std::uint64_t zostalo) { zostalo_ = zostalo; }

  private:
    // Where the text with the bytes, longer than a text keeps in itself, lies (TTekst::w_).
    std::uintptr_t umiesc(std::string_view t);
    // Hands the block over to the texts in it: it lives on as long as they do.
    void zamknij() noexcept;

    std::uint64_t zostalo_;
    char* blok_ = nullptr;
    std::size_t pojemnosc_ = 0; // bytes of the block
    std::size_t zajete_ = 0;    // bytes of the block in use
    std::size_t teksty_ = 0;    // texts placed in the block
};
