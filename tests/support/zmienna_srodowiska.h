// An environment variable set (or, given nullptr, removed) for one scope: tests that stand
// in their own home or desktop folders.
#pragma once
#include <cstdlib>
#include <string>

class Zmienna {
  public:
    Zmienna(const char* nazwa, const char* wartosc) : nazwa_(nazwa) {
        const char* stara = std::getenv(nazwa);
        if (stara) stara_ = stara;
        byla_ = stara != nullptr;
        if (wartosc)
            setenv(nazwa, wartosc, 1);
        else
            unsetenv(nazwa);
    }
    Zmienna(const Zmienna&) = delete;
    Zmienna& operator=(const Zmienna&) = delete;
    ~Zmienna() {
        if (byla_)
            setenv(nazwa_, stara_.c_str(), 1);
        else
            unsetenv(nazwa_);
    }

  private:
    const char* nazwa_;
    std::string stara_;
    bool byla_ = false;
};
