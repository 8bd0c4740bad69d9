// TWektor<T>: the program's vector, a thin layer over std::vector whose operations ignore
// an index past the end instead of throwing. It carries the items' index lists, the
// depreciation schedule, parsed filter queries, report rows and the grid's row masks.
// In the data file a vector is a 4-byte count followed by its elements.
#pragma once
#include "model/maly_wektor.h"
#include "platform/rtl/strumien.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

// One 32-bit index; the entries not chosen in the choice dialog.
struct TYPozIndeksu {
    std::int32_t indeks = 0;
    TYPozIndeksu() = default;
    TYPozIndeksu(std::int32_t i) : indeks(i) {}
    friend bool operator==(const TYPozIndeksu&, const TYPozIndeksu&) = default;
    friend TYPozIndeksu operator+(TYPozIndeksu a, std::size_t i) {
        return TYPozIndeksu(static_cast<std::int32_t>(a.indeks + static_cast<std::int64_t>(i)));
    }
};

namespace wektor_szczegoly {
template <class T>
concept Zapisywalny = std::is_same_v<T, unsigned char> || std::is_same_v<T, unsigned short> ||
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> || std::is_same_v<T, double>;

template <class T> bool czytaj_element(rtl::Stream& s, T& v) {
    if constexpr (std::is_same_v<T, unsigned char>)
        return s.readU8(v);
    else if constexpr (std::is_same_v<T, unsigned short>)
        return s.readU16(v);
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return s.readI32(v);
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return s.readU32(v);
    else
        return s.readDouble(v);
}

template <class T> bool zapisz_element(rtl::Stream& s, const T& v) {
    if constexpr (std::is_same_v<T, unsigned char>)
        return s.writeU8(v);
    else if constexpr (std::is_same_v<T, unsigned short>)
        return s.writeU16(v);
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return s.writeI32(v);
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return s.writeU32(v);
    else
        return s.writeDouble(v);
}
} // namespace wektor_szczegoly

template <class T, class E = std::vector<T>> class TWektor {
  public:
    // A count that wyczysc sets to the size and usun lowers to the size; nothing reads it.
    std::int32_t licznik = 0;
    // A default element, made by T's default constructor.
    T domyslny{};
    E elementy;

    TWektor() = default;
    // A copy takes the other's default element as well.
    TWektor(const TWektor& inny) : domyslny(inny.domyslny), elementy(inny.elementy) {}
    TWektor(TWektor&& inny) noexcept
        : domyslny(std::move(inny.domyslny)), elementy(std::move(inny.elementy)) {}
    // Assignment takes the elements only; licznik and domyslny keep their own values.
    TWektor& operator=(const TWektor& inny) {
        if (this != &inny) elementy = inny.elementy;
        return *this;
    }
    TWektor& operator=(TWektor&& inny) noexcept {
        if (this != &inny) elementy = std::move(inny.elementy);
        return *this;
    }

    std::size_t rozmiar() const { return elementy.size(); }
    bool pusty() const { return elementy.empty(); }
    T& operator[](std::size_t i) { return elementy[i]; }
    const T& operator[](std::size_t i) const { return elementy[i]; }
    auto begin() { return elementy.begin(); }
    auto end() { return elementy.end(); }
    auto begin() const { return elementy.begin(); }
    auto end() const { return elementy.end(); }

    void wyczysc() {
        elementy.clear();
        licznik = 0;
    }

    // Grows with freshly default-constructed elements (0 for indexes) or cuts the tail.
    void ustaw_rozmiar(std::size_t n) { elementy.resize(n); }

    void wypelnij(std::size_t n, const T& wartosc) {
        ustaw_rozmiar(n);
        std::fill(elementy.begin(), elementy.end(), wartosc);
    }

    // first, first + 1, ..., first + n - 1
    void wypelnij_kolejnymi(std::size_t n, const T& pierwszy) {
        elementy.clear();
        elementy.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            if constexpr (std::is_arithmetic_v<T>)
                elementy.push_back(static_cast<T>(pierwszy + i));
            else
                elementy.push_back(pierwszy + i);
        }
    }

    void dodaj(const T& wartosc) { elementy.push_back(wartosc); }

    // Appends unless an equal element exists; true when appended.
    bool dodaj_unikalny(const T& wartosc) {
        if (zawiera(wartosc)) return false;
        elementy.push_back(wartosc);
        return true;
    }

    // Inserts before the element at the index; an index at or past the end appends.
    void wstaw(std::size_t indeks, const T& wartosc) {
        if (indeks < elementy.size())
            elementy.insert(elementy.begin() + static_cast<std::ptrdiff_t>(indeks), wartosc);
        else
            elementy.push_back(wartosc);
    }

    // Removes the element at the index; an index past the end changes nothing.
    void usun(std::size_t indeks) {
        if (indeks >= elementy.size()) return;
        elementy.erase(elementy.begin() + static_cast<std::ptrdiff_t>(indeks));
        if (licznik > 0 && elementy.size() < static_cast<std::size_t>(licznik))
            licznik = static_cast<std::int32_t>(elementy.size());
    }

    // Removes every equal element, keeping the order of the rest; how many were removed.
    std::size_t usun_wartosc(const T& wartosc) {
        auto koniec = std::remove(elementy.begin(), elementy.end(), wartosc);
        std::size_t ile = static_cast<std::size_t>(elementy.end() - koniec);
        elementy.erase(koniec, elementy.end());
        return ile;
    }

    // Removes the last equal element: 0 when one was removed, -1 when none is equal.
    int usun_ostatnie_wystapienie(const T& wartosc) {
        for (std::size_t i = elementy.size(); i-- > 0;) {
            if (elementy[i] == wartosc) {
                elementy.erase(elementy.begin() + static_cast<std::ptrdiff_t>(i));
                return 0;
            }
        }
        return -1;
    }

    bool zawiera(const T& wartosc) const {
        return std::find(elementy.begin(), elementy.end(), wartosc) != elementy.end();
    }

    // Swaps two elements; nothing when either index is past the end.
    void zamien(std::size_t i, std::size_t j) {
        if (i >= elementy.size() || j >= elementy.size()) return;
        std::swap(elementy[i], elementy[j]);
    }

    // The 4-byte count and the elements. A count that the bytes left cannot hold fails
    // before anything is allocated; a failed read keeps what was read so far.
    bool odczytaj(rtl::Stream& s) requires wektor_szczegoly::Zapisywalny<T> {
        std::uint32_t n = 0;
        if (!s.readU32(n)) return false;
        if (std::uint64_t{n} * sizeof(T) > s.left()) return false;
        elementy.resize(n);
        for (auto& e : elementy)
            if (!wektor_szczegoly::czytaj_element(s, e)) return false;
        return true;
    }

    bool zapisz(rtl::Stream& s) const requires wektor_szczegoly::Zapisywalny<T> {
        if (!s.writeU32(static_cast<std::uint32_t>(elementy.size()))) return false;
        for (const auto& e : elementy)
            if (!wektor_szczegoly::zapisz_element(s, e)) return false;
        return true;
    }
};

// A list of dictionary indexes (an item's kinds or keys, a choice of entries): a few of them
// lie in the list itself.
using TIndeksy = TWektor<unsigned short, TMalyWektor<unsigned short, 4>>;

// The per-record row masks of the item grid's views: 1 = the record is in the view.
using TUCharWektor = TWektor<unsigned char>;
