/*
 * Builds controls on a parent and wires form keys. The number field creates a label, an edit and
 * an up-down bound to that edit. The key hook turns Enter and Esc into the characters 13 and 27
 * for a handler that the print windows share.
 */
#include "listforms/kontrolki.h"

#include "platform/ui/forms.h"
#include "platform/ui/stdctrls.h"

TUpDown* pole_liczby(TControl* rodzic, const QString& etykieta, int x, int y, int szer_etykiety, int min,
                     int max, int krok, int poz, TEdit*& edit) {
    auto* l = new TLabel(rodzic);
    l->SetCaption(etykieta);
    l->SetBounds(x, y + 3, szer_etykiety, 15);
    edit = new TEdit(rodzic);
    edit->SetBounds(x + szer_etykiety, y, 40, 21);
    auto* ud = new TUpDown(rodzic);
    ud->SetMin(min);
    ud->SetMax(max);
    ud->SetIncrement(krok);
    ud->SetAssociate(edit);
    ud->SetPosition(poz);
    return ud;
}

TButton* przycisk(TControl* rodzic, const QString& napis, int x, int y, int szer, int wys) {
    auto* b = new TButton(rodzic);
    b->SetCaption(napis);
    b->SetBounds(x, y, szer, wys);
    return b;
}

void enter_i_esc(TForm& forma, std::function<void(char& klawisz)> klawisz) {
    forma.OnKeyDown = [klawisz = std::move(klawisz)](TObject*, WORD& k, TShiftState) {
        // Only Enter and Esc are mapped; any other key returns untouched and reaches the form's
        // controls as usual.
        char z = k == VK_RETURN ? 13 : k == VK_ESCAPE ? 27 : 0;
        if (z == 0) return;
        // Zeroing the key stops the form from passing Enter or Esc on to the focused control.
        k = 0;
        klawisz(z);
    };
}

void enter_drukuje_esc_zamyka(TForm& forma, char& klawisz, const std::function<void()>& drukuj) {
    if (klawisz == 13) {
        klawisz = 0;
        drukuj();
        // Printing runs before the form closes, so the printer callback still sees the form's
        // controls.
        forma.Close();
    } else if (klawisz == 27) {
        klawisz = 0;
        forma.Close();
    }
}
