// One instalment of an item's depreciation schedule, and the schedule itself. An instalment
// is a fixed record of its five numbers; its colour and comment are its schedule's, which
// keeps one colour for all its instalments until they differ and comments only once one has
// one, so that a register's instalments take less memory than their records in the data file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

// The options' colour of planned instalments (its default when no options object exists).
std::uint32_t kolor_raty_planowanej();

class TAmort {
  public:
    double data;             // date of the instalment (day count)
    double odpis_roczny = 0; // write-off of the instalment's year
    double rata = 0;         // the instalment
    double pozostalosc = 0;  // remaining value after the instalment
    double umorzenie = 0;    // written-off value after the instalment

    // Five doubles, an empty S1 comment and the colour.
    static constexpr std::uint64_t najmniejszy_zapis = 5 * 8 + 1 + 4;

    // Dated today.
    TAmort();
    TAmort(double data, double odpis_roczny, double rata, double pozostalosc, double umorzenie)
        : data(data), odpis_roczny(odpis_roczny), rata(rata), pozostalosc(pozostalosc), umorzenie(umorzenie) {
    }

    // The cell text of a column of the depreciation table: 0 the date, 1 the yearly
    // write-off (empty for 0), 2..4 the instalment, remaining and written-off values
    // ("0,00" for 0); any other column empty (the comment, column 5, is its schedule's).
    std::string tekst(int kolumna) const;
};

// Memory for the instalments of many schedules read from one file, taken in one piece and
// handed out in turn: reading a register then costs a few allocations for all its
// instalments instead of one per schedule, and the memory goes back to the system whole
// (pamiec_systemu). The schedules placed in it share it; it is freed with the last of them.
class TBlokRat {
  public:
    // Room for `pojemnosc` instalments; memory is only taken as it is used.
    explicit TBlokRat(std::size_t pojemnosc);
    ~TBlokRat();
    TBlokRat(const TBlokRat&) = delete;
    TBlokRat& operator=(const TBlokRat&) = delete;

  private:
    friend class TRaty;
    std::byte* pamiec_; // not cleared: only what is handed out is written
    std::size_t pojemnosc_;
    std::size_t wydane_ = 0;
};

// An item's depreciation schedule: its instalments in order, each with its own row colour
// and its comment (Windows-1250). A schedule read from a file lies in its register's block
// until it grows past what was read.
class TRaty {
  public:
    TRaty() = default;
    TRaty(const TRaty& inne) : kolor_(inne.kolor_) {
        if (inne.rozmiar_ > 0 || inne.dodatki_) kopiuj(inne);
    }
    TRaty(TRaty&& inne) noexcept;
    TRaty& operator=(const TRaty& inne);
    TRaty& operator=(TRaty&& inne) noexcept;
    ~TRaty();

    std::size_t rozmiar() const { return rozmiar_; }
    bool pusty() const { return rozmiar_ == 0; }
    TAmort& operator[](std::size_t i) { return dane_[i]; }
    const TAmort& operator[](std::size_t i) const { return dane_[i]; }
    TAmort* begin() { return dane_; }
    TAmort* end() { return dane_ + rozmiar_; }
    const TAmort* begin() const { return dane_; }
    const TAmort* end() const { return dane_ + rozmiar_; }
    const TAmort& ostatnia() const { return dane_[rozmiar_ - 1]; }

    // Appends an instalment with the given colour and comment.
    void dodaj(const TAmort& rata, std::uint32_t kolor, std::string_view komentarz = {}) {
        if (rozmiar_ == pojemnosc_ || !komentarz.empty() || dodatki_ || (rozmiar_ > 0 && kolor != kolor_))
            return dodaj_z_dodatkami(rata, kolor, komentarz);
        new (dane_ + rozmiar_) TAmort(rata);
        ++rozmiar_;
        kolor_ = kolor;
    }
    // Appends n instalments that `nastepna(TAmort& rata, std::uint32_t& kolor)` writes in
    // turn, returning each one's comment (valid until the next call): a read appends a
    // schedule so, and while its instalments are of one colour without comments they are
    // written where they stay.
    template <class F> void dodaj_kolejne(std::size_t n, F&& nastepna) {
        rezerwuj(std::size_t{rozmiar_} + n);
        std::size_t i = 0;
        if (n > 0 && rozmiar_ == 0 && !dodatki_) {
            TAmort* const d = dane_;
            std::uint32_t kolor = 0;
            std::string_view komentarz = nastepna(d[0], kolor);
            const std::uint32_t pierwszy = kolor;
            while (komentarz.empty() && kolor == pierwszy && ++i < n)
                komentarz = nastepna(d[i], kolor);
            rozmiar_ = static_cast<std::uint32_t>(i);
            kolor_ = pierwszy;
            if (i == n) return;
            // This one differs in colour or has a comment: it and the rest go the usual way.
            const TAmort rata = d[i];
            dodaj(rata, kolor, komentarz);
            ++i;
        }
        for (; i < n; ++i) {
            TAmort rata(0, 0, 0, 0, 0);
            std::uint32_t kolor = 0;
            const std::string_view komentarz = nastepna(rata, kolor);
            dodaj(rata, kolor, komentarz);
        }
    }
    // Cuts the tail, or grows with instalments dated today in the colour of planned ones.
    void ustaw_rozmiar(std::size_t n);
    // Removes the instalment at the index; an index past the end changes nothing.
    void usun(std::size_t indeks);
    void wyczysc();
    // Room for n instalments, made before they are appended one by one.
    void rezerwuj(std::size_t n);
    // Empties the schedule and makes room for n instalments in the block (or in the memory the
    // schedule has); false, with nothing reserved, when neither has room.
    bool rezerwuj_w_bloku(std::size_t n, const std::shared_ptr<TBlokRat>& blok);

    // The row colour of instalment i. Setting the colour or the comment of an instalment
    // past the end changes nothing.
    std::uint32_t kolor(std::size_t i) const {
        return dodatki_ && !dodatki_->kolory.empty() ? dodatki_->kolory[i] : kolor_;
    }
    void ustaw_kolor(std::size_t i, std::uint32_t kolor);
    // The comment of instalment i ("" when it has none).
    const std::string& komentarz(std::size_t i) const;
    void ustaw_komentarz(std::size_t i, std::string_view tekst);
    // The cell text of instalment i in a column of the depreciation table (TAmort::tekst,
    // and the comment in column 5).
    std::string tekst(std::size_t i, int kolumna) const;

    // The same instalments with the same colours and comments.
    friend bool operator==(const TRaty& a, const TRaty& b);

  private:
    // What only some schedules need: each list is empty or holds one entry per instalment.
    struct Dodatki {
        std::vector<std::uint32_t> kolory; // empty: every instalment has kolor_
        std::vector<std::string> komentarze;
    };

    // dodaj where the schedule must grow, or colours or comments are kept per instalment.
    void dodaj_z_dodatkami(const TAmort& rata, std::uint32_t kolor, std::string_view komentarz);
    // The lists of colours and comments, made when first needed.
    Dodatki& dodatki();
    std::vector<std::uint32_t>& kolory();
    // The copy constructor's work for a schedule that is not empty.
    void kopiuj(const TRaty& inne);
    // Moves the instalments into memory of its own for `pojemnosc` of them.
    void przenies(std::size_t pojemnosc);
    void zwolnij();

    TAmort* dane_ = nullptr;
    std::uint32_t rozmiar_ = 0, pojemnosc_ = 0;
    std::uint32_t kolor_ = 0;          // the colour of every instalment while kolory is empty
    std::shared_ptr<TBlokRat> blok_;   // the block dane_ lies in; none: dane_ is its own
    std::unique_ptr<Dodatki> dodatki_; // none: one colour and no comments
};
