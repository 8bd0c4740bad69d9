#include "listforms/finwentmikrookienko.h"

#include "listforms/finwentuniwer.h"
#include "platform/ui/stdctrls.h"

#include <QTextDocument>

namespace {
constexpr TColor kolor_edycji = 0xFAFAC8;
constexpr TColor kolor_odczytu = 0x9696C8;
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
    Memo1->document()->setModified(false);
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
    // Only an edit the user made since the last reload is stored: the memo may still show
    // a cell of rows the list has changed since, and a read-only memo holds no edit.
    if (wczytywanie || !okno_listy || Memo1->isReadOnly() || !Memo1->document()->isModified()) return;
    std::string tekst = cp(Memo1->Text());
    if (okno_listy->zapisz_tekst(tekst)) {
        wczytywanie = true;
        Memo1->SetText(qs(tekst));
        wczytywanie = false;
    }
    Memo1->document()->setModified(false);
}

void Tffinwentmikrookienko::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F2) {
        Key = 0;
        Close();
    }
}
