#include "listforms/finwentmikrookienko.h"

#include "listforms/finwentuniwer.h"
#include "platform/ui/stdctrls.h"

namespace {
constexpr TColor kolor_edycji = 0xFAFAC8;
constexpr TColor kolor_odczytu = 0x9696C8;

// The memo's text as the 8-bit text of a cell: the memo ends its lines with LF, the cells
// (and their in-cell editor) with CR LF.
std::string tekst_z_liniami_crlf(const QString& tekst_okna) {
    const std::string t = cp(tekst_okna);
    std::string wynik;
    wynik.reserve(t.size());
    for (char c : t) {
        if (c == '\n') wynik += '\r';
        wynik += c;
    }
    return wynik;
}
} // namespace

Tffinwentmikrookienko::Tffinwentmikrookienko(TControl* owner) : TForm(owner) {
    SetCaption("Okienko pomocnicze (F2 - zamknij)");
    SetClientWidth(233);
    SetClientHeight(179);
    SetFormStyle(fsStayOnTop);
    SetBorderIcons(0);
    SetBorderStyle(bsSizeable);
    SetKeyPreview(true);

    Image1 = new TImage(this);
    Image1->SetAlign(alClient);
    Memo1 = new TMemo(this);
    Memo1->SetAlign(alClient);
    Memo1->SetScrollBars(ssNone);
    Memo1->BringToFront();

    Memo1->OnKeyPress = [this](TObject* s, char& k) { Memo1KeyPress(s, k); };
    OnDeactivate = [this](TObject* s) { FormDeactivate(s); };
    OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

void Tffinwentmikrookienko::odswiez(Tffinwentuniwer* lista) {
    okno_listy = lista;
    if (!lista) return;
    wczytywanie = true;
    Memo1->SetText(qs(lista->tekst_biezacy()));
    wczytany = Memo1->Text();
    wczytywanie = false;
    const bool edycja = lista->moze_edytowac();
    Memo1->SetReadOnly(!edycja);
    if (tylko_odczyt) {
        Memo1->SetColor(kolor_edycji);
        Memo1->Font()->SetColor(clNavy);
    } else {
        Memo1->SetColor(edycja ? kolor_edycji : kolor_odczytu);
    }
}

void Tffinwentmikrookienko::pokaz_obraz() {
    Memo1->SetVisible(false);
    Image1->SetVisible(true);
    Image1->Invalidate();
}

void Tffinwentmikrookienko::pokaz_tekst() {
    Image1->SetVisible(false);
    Memo1->SetVisible(true);
}

void Tffinwentmikrookienko::Memo1KeyPress(TObject*, char& Key) {
    if (okno_listy) okno_listy->filtruj_klawisz(Key);
}

void Tffinwentmikrookienko::FormDeactivate(TObject*) {
    // Only a text that differs from the one last loaded is stored: leaving the window after
    // typing and erasing, or without typing, writes nothing into the list's selected rows
    // (which may hold other texts than the cell shown); a read-only memo holds no edit.
    if (wczytywanie || !okno_listy || Memo1->isReadOnly()) return;
    const QString tekst_okna = Memo1->Text();
    if (tekst_okna == wczytany) return;
    std::string tekst = tekst_z_liniami_crlf(tekst_okna);
    if (okno_listy->zapisz_tekst(tekst)) {
        wczytywanie = true;
        Memo1->SetText(qs(tekst));
        wczytywanie = false;
    }
    wczytany = Memo1->Text();
}

void Tffinwentmikrookienko::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F2) {
        Key = 0;
        Close();
    }
}
