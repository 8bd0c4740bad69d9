// TMalyWektor<T, N>: a vector of trivially copyable elements that keeps up to N of them in
// itself and only a longer list in memory of its own. An item's lists of kinds and keys hold
// a few dictionary indexes each; kept in the item they cost a register neither an allocation
// per list when it is read nor one when it is freed. Offers the part of std::vector's
// interface that the program's lists use, with the same meaning.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <vector>

template <class T, std::size_t N> class TMalyWektor {
    static_assert(std::is_trivially_copyable_v<T> && N > 0);

  public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    TMalyWektor() noexcept : zew_(nullptr) {}
    TMalyWektor(std::initializer_list<T> l) : TMalyWektor() { przypisz(l.begin(), l.size()); }
    TMalyWektor(const TMalyWektor& inny) : TMalyWektor() { przypisz(inny.data(), inny.size()); }
    TMalyWektor(TMalyWektor&& inny) noexcept : TMalyWektor() { przejmij(inny); }
    TMalyWektor& operator=(const TMalyWektor& inny) {
        if (this != &inny) przypisz(inny.data(), inny.size());
        return *this;
    }
    TMalyWektor& operator=(TMalyWektor&& inny) noexcept {
        if (this != &inny) {
            zwolnij();
            przejmij(inny);
        }
        return *this;
    }
    TMalyWektor& operator=(std::initializer_list<T> l) {
        przypisz(l.begin(), l.size());
        return *this;
    }
    TMalyWektor& operator=(const std::vector<T>& v) {
        przypisz(v.data(), v.size());
        return *this;
    }
    ~TMalyWektor() { zwolnij(); }

    std::size_t size() const noexcept { return rozmiar_; }
    bool empty() const noexcept { return rozmiar_ == 0; }
    std::size_t capacity() const noexcept { return pojemnosc_; }
    T* data() noexcept { return pojemnosc_ > N ? zew_ : wew_; }
    const T* data() const noexcept { return pojemnosc_ > N ? zew_ : wew_; }
    T* begin() noexcept { return data(); }
    T* end() noexcept { return data() + rozmiar_; }
    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + rozmiar_; }
    T& operator[](std::size_t i) noexcept { return data()[i]; }
    const T& operator[](std::size_t i) const noexcept { return data()[i]; }

    void clear() noexcept { rozmiar_ = 0; }
    void reserve(std::size_t n) {
        if (n > pojemnosc_) przenies(n);
    }
    void resize(std::size_t n) { resize(n, T{}); }
    void resize(std::size_t n, const T& wartosc) {
        const T w = wartosc; // it may lie in the memory that growing frees
        if (n > pojemnosc_) przenies(std::max(n, 2 * std::size_t{pojemnosc_}));
        if (n > rozmiar_) std::fill(data() + rozmiar_, data() + n, w);
        rozmiar_ = static_cast<std::uint32_t>(n);
    }
    void push_back(const T& wartosc) { resize(rozmiar_ + std::size_t{1}, wartosc); }
    T* insert(const T* miejsce, const T& wartosc) {
        const T w = wartosc;
        const std::size_t i = static_cast<std::size_t>(miejsce - data());
        resize(rozmiar_ + std::size_t{1});
        T* d = data();
        std::memmove(d + i + 1, d + i, (rozmiar_ - 1 - i) * sizeof(T));
        d[i] = w;
        return d + i;
    }
    T* erase(const T* miejsce) { return erase(miejsce, miejsce + 1); }
    T* erase(const T* od, const T* do_) {
        T* d = data();
        const std::size_t i = static_cast<std::size_t>(od - d), j = static_cast<std::size_t>(do_ - d);
        std::memmove(d + i, d + j, (rozmiar_ - j) * sizeof(T));
        rozmiar_ -= static_cast<std::uint32_t>(j - i);
        return d + i;
    }

    friend bool operator==(const TMalyWektor& a, const TMalyWektor& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const TMalyWektor& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
    void przypisz(const T* z, std::size_t n) {
        if (n > pojemnosc_) przenies(n);
        if (n > 0) std::memmove(data(), z, n * sizeof(T));
        rozmiar_ = static_cast<std::uint32_t>(n);
    }
    void przejmij(TMalyWektor& inny) noexcept {
        rozmiar_ = inny.rozmiar_;
        pojemnosc_ = inny.pojemnosc_;
        if (pojemnosc_ > N)
            zew_ = inny.zew_;
        else
            std::memcpy(wew_, inny.wew_, rozmiar_ * sizeof(T));
        inny.rozmiar_ = 0;
        inny.pojemnosc_ = N;
    }
    // Moves the elements into memory of its own for `pojemnosc` of them.
    void przenies(std::size_t pojemnosc) {
        if (pojemnosc > UINT32_MAX) throw std::bad_array_new_length();
        T* nowe = static_cast<T*>(::operator new(pojemnosc * sizeof(T)));
        if (rozmiar_ > 0) std::memcpy(nowe, data(), rozmiar_ * sizeof(T));
        zwolnij();
        zew_ = nowe;
        pojemnosc_ = static_cast<std::uint32_t>(pojemnosc);
    }
    void zwolnij() noexcept {
        if (pojemnosc_ > N) ::operator delete(zew_);
        pojemnosc_ = N;
    }

    union {
        T wew_[N];
        T* zew_;
    };
    std::uint32_t rozmiar_ = 0, pojemnosc_ = N;
};
