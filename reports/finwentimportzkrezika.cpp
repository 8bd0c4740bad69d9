/*
 * Builds the merge window: a warning, then step 1 (pick another register's file and append its
 * items) and step 2 (save the merged data under a new name), with a closing button and Escape.
 * Reading is left to ffinwentlosa and appending to dolacz_rejestr, so this file holds only the
 * checks and their order. The save of step 2 is left to the main window's save-under-new-name
 * command.
 */
#include "reports/finwentimportzkrezika.h"

#include "listforms/klepsydra.h"
#include "listforms/kontrolki.h"
#include "model/aplikacja.h"
#include "model/bledy.h"
#include "model/dolaczanie.h"
#include "model/opcje.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"
#include "register/finwentmain.h"
#include "register/okna.h"

// The single instance pointer; the destructor clears it when this instance goes away, so callers
// can test it for null.
Tffinwentimportzkrezika* ffinwentimportzkrezika = nullptr;

namespace {

// Makes a word-wrapped label of fixed size at the given bounds, owned by f; the text is taken as
// UTF-8 so the Polish letters of the literals come through, and gruba makes it bold.
TLabel* etykieta(TForm* f, int l, int t, int w, int h, const char* tekst, TColor kolor, bool gruba = false) {
    auto* e = new TLabel(f);
    e->SetAutoSize(false);
    e->SetWordWrap(true);
    e->SetBounds(l, t, w, h);
    e->Font()->SetColor(kolor);
    if (gruba) e->Font()->SetStyle(fsBold);
    e->SetCaption(QString::fromUtf8(tekst));
    return e;
}

} // namespace

Tffinwentimportzkrezika::Tffinwentimportzkrezika() {
    Name = "ffinwentimportzkrezika";
    SetCaption(QString::fromUtf8("Import danych z innych Krezików."));
    // With key preview on, FormKeyPress sees Escape even while a button has the focus.
    SetKeyPreview(true);
    SetClientWidth(560);
    SetClientHeight(372);
    SetPosition(poMainFormCenter);
    Font()->SetName("MS Sans Serif");
    Font()->SetPixelHeight(13);

    Label1 =
        etykieta(this, 12, 10, 536, 48,
                 "Oto niebezpieczna procedura doklejania do niniejszej bazy danych z innych plików (innych "
                 "Krezików). Prosimy o uważne zapoznanie się z poniższymi uwagami, ewentualne skonsultowanie "
                 "się z Waszym lub naszym informatykiem.",
                 clBlack, true);
    Label2 =
        etykieta(this, 12, 66, 536, 48,
                 "Za chwilę poprosimy o wskazanie pliku dostarczonego przez program inwentarzowy Krezik. "
                 "Zawartość tego pliku zostanie dopisana do Twojego inwentarza. Nastąpi nieodwracalne "
                 "połączenie danych.",
                 clGreen);
    Label3 =
        etykieta(this, 12, 122, 536, 48,
                 "Ponieważ operacja połączenia tabel będzie niedwracalna , proponujemy chwilowe zamknięcie "
                 "tej procedury i upewnienie się, że masz kopię swoich danych przed połączeniem tabel, "
                 "schowaną w bezpiecznym miejscu.",
                 clMaroon);
    Label4 = etykieta(this, 12, 184, 24, 20, "1.", clRed, true);
    Label5 =
        etykieta(this, 40, 184, 508, 48,
                 "Wskaż plik z innego Krezika. Mienie opisane w tym pliku zostanie dopisane do Twoich tabel. "
                 "Uwaga: nie dodaj dwa razy tego samego pliku!",
                 clRed);
    Button1 = przycisk(this, QString::fromUtf8("Wskaż plik"), 40, 232, 140, 27);
    Label6 = etykieta(this, 12, 272, 24, 20, "2.", clOlive, true);
    Label7 =
        etykieta(this, 40, 272, 508, 34,
                 "Zapisz swoje nowe dane (będące sumą dotychczasowych danych i danych odczytanych z innych "
                 "Krezików) pod nową nazwą.",
                 clOlive);
    Button2 = przycisk(this, QString::fromUtf8("Zapisz dane"), 40, 308, 140, 27);
    Button3 = przycisk(this, QString::fromUtf8("Koniec"), 448, 336, 100, 27);

    // The handlers are attached only after all three buttons exist.
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
}

void Tffinwentimportzkrezika::Button1Click(TObject*) {
    Aplikacja& a = aplikacja();
    // Without the loader or a register in memory there is nothing to merge into, and the click
    // does nothing.
    if (!ffinwentlosa || !a.pozycje) return;
    // The windows that show the register close before it grows under them.
    if (ffinwentmain) ffinwentmain->zamknij_okna();
    // The other file goes into a register of its own; on a failed read the function returns before
    // anything is appended.
    TRejestr inny;
    if (!ffinwentlosa->odczytaj_do_importu(inny)) return;
    // When the options ask for numbers kept as numbers and the other register fails
    // numery_liczbowe(), the merge is refused with an error and nothing is appended.
    if (a.opcje && a.opcje->numery_jako_liczby && !inny.pozycje.numery_liczbowe()) {
        zglos_blad(bl_numery);
        return;
    }
    // The hourglass object lives until the end of the function, so it covers the whole append.
    KlepsydrKursor klepsydra;
    dolacz_rejestr(inny, a);
}

// Nothing happens when the main window doesn't exist.
void Tffinwentimportzkrezika::Button2Click(TObject*) {
    if (ffinwentmain) ffinwentmain->Zapiszpodnownazw1Click(this);
}

void Tffinwentimportzkrezika::Button3Click(TObject*) {
    Close();
}

// Escape (27) closes the window; the key is set to 0 so it goes no further.
void Tffinwentimportzkrezika::FormKeyPress(TObject*, char& Key) {
    if (Key == 27) {
        Key = 0;
        Close();
    }
}

Tffinwentimportzkrezika::~Tffinwentimportzkrezika() {
    // Clears the global only while it still points at this instance, so a newer instance's pointer
    // is never wiped.
    if (ffinwentimportzkrezika == this) ffinwentimportzkrezika = nullptr;
}
