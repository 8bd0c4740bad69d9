/*
 * Shows five numbered steps for moving rows from a spreadsheet into the item grid, and keeps
 * searching on the item form blocked while it is shown. The constructor stacks each number label
 * and its word-wrapped text from the kroki and wysokosci tables, then places the close button and
 * a closing note beneath them. FormShow blocks searching through ffinwentpozycja and FormClose
 * lifts the block. Both the button and Esc go through Close, so either way out lifts the block.
 */
#include "register/finwentimport.h"

#include "components/Przycisk.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentpozycja.h"

Tffinwentimport* ffinwentimport = nullptr;

namespace {

// Entry i is the text of step i+1 and pairs with wysokosci[i]. Both tables and the two label
// arrays must keep five entries, since the constructor's loop runs to 5.
const char* const kroki[5] = {
    "Najpierw upewnij się, że masz kopie wszystkich plików. W razie problemów zaproś do współpracy "
    "eksperta komputerowego albo skontaktuj się z nami, mając pod ręką włączony komputer.",
    "Otwórz tabelę inwentarza w Excelu i zaobserwuj rodzaj oraz kolejność atrybutów. Operuj Opcjami "
    "programu lub przemieszczaj kolumny w Excelu i uzyskaj zgodne ustawienie atrybutów.\n"
    "Jeśli np. opis przedmiotu zawiera atrybuty: Nazwa, Ilość, Jednostka miary, ..., taką samą kolejność "
    "kolumn uzyskaj w Excelu. Wykorzystaj do tego powszechnie znane operacje dodawania/usuwania kolumn i "
    "ich przemieszczania.",
    "Podczas przenoszenia danych NIE WOLNO ani ukrywać, ani sortować danych. Tak długo, jak długo otwarty "
    "jest ten formularz, filtrowanie i sortowanie pozostanie zablokowane (nie działa przycisk z lupą i "
    "kliknięcia w nagłówki kolumn).",
    "Sprawdź, ile wierszy danych masz w Excelu i utwórz tyle samo pustych wierszy na końcu tabeli BAzy "
    "Danych, wykorzystując operację \"Dodaj Wiele\" z menu Edycja.",
    "Zaznacz myszką dane w Excelu, kopiuj i wklejaj do Inwentarza. Jest to trudny proces - przenoszone "
    "kolumny danych muszą dokładnie \"trafiać w siebie\", czego możesz dopilnować, pracując starannie.",
};
// The height of each step's text, in pixels.
const int wysokosci[5] = {34, 84, 50, 34, 50};

} // namespace

Tffinwentimport::Tffinwentimport() {
    Name = "ffinwentimport";
    SetCaption("Import danych z Excela.");
    SetColor(0xD2FFD2);
    SetClientWidth(644);
    SetClientHeight(379);
    SetKeyPreview(true);
    SetHelpContext(80);
    SetPosition(poMainFormCenter);

    // One base font is used; each label gets its own copy, and only the number labels' copies add
    // bold and navy.
    TFont f;
    f.SetName("MS Sans Serif");
    f.SetPixelHeight(13);
    int gora = 10;
    for (int i = 0; i < 5; ++i) {
        Label1[i] = new TLabel(this);
        Label1[i]->SetBounds(12, gora, 20, 16);
        TFont numer = f;
        numer.SetStyle(fsBold);
        numer.SetColor(clNavy);
        Label1[i]->SetFont(numer);
        Label1[i]->SetCaption(QString::number(i + 1) + ".");
        Kroki[i] = new TLabel(this);
        Kroki[i]->SetAutoSize(false);
        Kroki[i]->SetWordWrap(true);
        Kroki[i]->SetBounds(36, gora, 596, wysokosci[i]);
        Kroki[i]->SetFont(f);
        Kroki[i]->SetCaption(QString::fromUtf8(kroki[i]));
        // Worked: the tops are 10, 52, 144, 202 and 244, and after the loop gora is 302. The
        // button then sits at 306 and the note at 346, ending at 364, within the 379-pixel client
        // height.
        gora += wysokosci[i] + 8;
    }
    Przycisk1 = new TPrzycisk(this);
    Przycisk1->SetBounds(262, gora + 4, 120, 33);
    Przycisk1->SetNapis(rtl::pl("Zamknij"));
    Przycisk1->ustaw_wyglad(clBlue, 0xFFAC59, 0xFFC58A);
    Label6 = new TLabel(this);
    Label6->SetAutoSize(false);
    Label6->SetBounds(12, gora + 44, 620, 18);
    Label6->SetAlignment(taCenter);
    TFont uwaga = f;
    uwaga.SetColor(clMaroon);
    Label6->SetFont(uwaga);
    Label6->SetCaption(QString::fromUtf8(
        "Zamknięcie tego formularza ponownie uaktywni operacje sortowania i filtrowania danych."));

    Przycisk1->OnClick = [this](TObject*) { Close(); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
}

void Tffinwentimport::FormShow(TObject*) {
    // When the item form does not exist, nothing is blocked.
    if (ffinwentpozycja) ffinwentpozycja->zablokuj_szukanie(true);
}

void Tffinwentimport::FormClose(TObject*, TCloseAction&) {
    if (ffinwentpozycja) ffinwentpozycja->zablokuj_szukanie(false);
}

// Esc is cleared so no control sees it, and Close leads to FormClose, which lifts the search block
// just as the button does.
void Tffinwentimport::FormKeyPress(TObject*, char& Key) {
    if (Key == 27) {
        Key = 0;
        Close();
    }
}
