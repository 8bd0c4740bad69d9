// Numbered errors: the numbers the user sees, their messages and help contexts, and the
// one reporter through which every numbered error travels. The programs install the error
// window as the reporter; tests install one that records the numbers.
#pragma once
#include <exception>
#include <string>

enum bledy {
    bl_pamiec = 0,
    bl_odczyt = 1,
    bl_obrazek = 2,
    bl_zapis = 3,
    bl_wersja = 4,
    bl_numery = 6,
    bl_data_odpisu = 7,
    bl_stawka = 8,
    bl_tabela_odpisow = 9,
    bl_skaner = 10,
    bl_wydruk = 12,
    bl_nieznany = 14,
};

inline constexpr int liczba_bledow = 15; // numbers 0 to 14; 5, 11 and 13 have no message

// The message of a number (Windows-1250, starting with one blank); "" for a number
// without a message or outside 0..14.
const std::string& komunikat_bledu(int numer);
// The help context of a number: numer * 10 + 600.
int kontekst_pomocy(int numer);

// Shows (or records) one numbered error. The error window implements it and waits until
// the user has closed the window.
class TRaportBledow {
  public:
    virtual ~TRaportBledow() = default;
    virtual void pokaz_blad(int numer) = 0;
};

// Constructing it reports the error through the program-wide reporter (aplikacja());
// throwing it afterwards is up to the caller. With no reporter installed nothing is shown.
class EOrvanError : public std::exception {
  public:
    explicit EOrvanError(int numer);
    int numer() const { return numer_; }
    const char* what() const noexcept override { return "EOrvanError"; }

  private:
    int numer_;
};

// Reports a numbered error without throwing (constructs an EOrvanError and drops it).
void zglos_blad(int numer);
