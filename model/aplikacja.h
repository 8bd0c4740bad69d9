// The program-wide objects of the data model. Each program's main window creates them,
// owns them and registers them here; code that needs "the options" or "the collection"
// reaches them through aplikacja(). Tests fill the pointers with objects of their own.
#pragma once
#include <cstdint>
#include <vector>

class TOpcje;
class TOgolne;
class TMiniEdi;
class TPozycje;
class TStrItemy;
class TRaportBledow;

// A window that keeps the index of an item of the program's collection (the modeless
// depreciation table): it hears when an item is deleted or the collection replaced, so
// that it follows its item or lets it go instead of reading another item or past the end.
class TSledzacyPozycje {
  public:
    // The item at `indeks` was deleted; the later items moved one place forward.
    virtual void pozycja_usunieta(int indeks) = 0;
    // The items at `indeksy` (ascending, each once) were deleted at once; the others closed
    // up in their order. By default heard as single deletions from the last to the first.
    virtual void pozycje_usuniete(const std::vector<int>& indeksy);
    // Items were appended from index `od` to the end (another register merged).
    virtual void pozycje_dopisane(int od);
    // The collection was replaced as a whole (a new register, a file read).
    virtual void pozycje_zastapione() = 0;

  protected:
    ~TSledzacyPozycje() = default;
};

// A window that shows one item, kept by its index: it moves with the item when an earlier
// item is deleted, and lets it go when the item itself is deleted or the collection is
// replaced.
class TSledzacyJednejPozycji : public TSledzacyPozycje {
  public:
    std::int32_t pozycja = -1; // index of the item shown; -1 for none

    void pozycja_usunieta(int indeks) override;
    void pozycje_zastapione() override { pusc(); }

  protected:
    ~TSledzacyJednejPozycji() = default;
    // The window lets go of the item shown (`pozycja` is already -1): nothing of it shown.
    virtual void porzuc() = 0;

  private:
    void pusc() {
        pozycja = -1;
        porzuc();
    }
};

struct Aplikacja {
    TOpcje* opcje = nullptr;
    TOgolne* ogolne = nullptr;
    TMiniEdi* miniedi = nullptr; // Dumvel only
    TPozycje* pozycje = nullptr;
    TStrItemy* slowniki[11] = {};
    TRaportBledow* raport_bledow = nullptr; // shows numbered errors (the error window; tests record them)
    std::vector<TSledzacyPozycje*> sledzacy_pozycje; // not owned; each removes itself

    void dodaj_sledzacego(TSledzacyPozycje* s);
    void usun_sledzacego(TSledzacyPozycje* s);
    void zglos_usuniecie_pozycji(int indeks);
    void zglos_usuniecie_pozycji(const std::vector<int>& indeksy);
    void zglos_dopisanie_pozycji(int od);
    void zglos_zastapienie_pozycji();
};

Aplikacja& aplikacja();
