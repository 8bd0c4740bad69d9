// Tffinwentmikrookienko: a small stay-on-top window whose memo shows, in full, the text of
// the current cell of one list window, and lets the user edit it where the list allows.
// It talks to the list only through the list's floating-window operations (moze_edytowac,
// tekst_biezacy, filtruj_klawisz, zapisz_tekst). List windows rebind and reload it with
// odswiez and toggle its visibility themselves.
#pragma once
#include "platform/ui/forms.h"

class Tffinwentuniwer;
class TImage;
class TMemo;

class Tffinwentmikrookienko : public TForm {
  public:
    explicit Tffinwentmikrookienko(TControl* owner = nullptr);

    Tffinwentuniwer* okno_listy = nullptr; // the list whose current cell is shown
    bool wczytywanie = false;              // odswiez is writing the memo
    QString wczytany;                      // the memo's text as last loaded or stored
    // The viewer's build: always light with navy text, read-only unless the list allows
    // editing (the catalogue window never does).
    bool tylko_odczyt = false;

    TImage* Image1;
    TMemo* Memo1;

    // Binds the window to a list and reloads the current cell's text.
    void odswiez(Tffinwentuniwer* lista);
    // The photo just loaded into Image1 takes the memo's place.
    void pokaz_obraz();
    // The memo shows, the picture is hidden.
    void pokaz_tekst();

    void Memo1KeyPress(TObject* Sender, char& Key);
    void FormDeactivate(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
};
