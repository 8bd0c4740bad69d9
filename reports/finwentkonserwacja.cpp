/*
 * A four-step maintenance wizard shared by four modes (remove or revalue, equipment or fixed
 * assets). The steps are: save the current data, create a new file, run the mode's operation in
 * ffinwentewidlikwid, and save again. Each step is a group box whose colour records that it is
 * done. A step's button works only when every earlier step is done, and doing a step returns all
 * later ones to undone, so they are redone in order. pokaz puts in the mode's title, step-3 text
 * and button, resets every colour and shows the dialog modally.
 */
#include "reports/finwentkonserwacja.h"

#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentlosa.h"
#include "register/okna.h"
#include "reports/finwentewidlikwid.h"

Tffinwentkonserwacja* ffinwentkonserwacja = nullptr;

namespace {

// One mode's texts, plus the register kind and TTrybEwidencji handed to ffinwentewidlikwid in step
// 3.
struct OpisTrybu {
    const char* tytul;
    const char* tekst; // step 3
    const char* przycisk;
    int rodzaj; // the register opened in step 3
    TTrybEwidencji tryb;
};

// Indexed by the mode's value minus one, so the order matters: equipment removal, equipment
// revaluation, fixed-asset removal, fixed-asset revaluation.
const OpisTrybu tryby[4] = {
    {"Konserwacja danych - usuwanie wyposażenia zlikwidowanego, starszego niż ...",
     "Usuwanie z tabel programu wyposażenia, zakupionego we wskazanym okresie i zlikwidowanego ...", "Usuń",
     tab_likwidacja_wyposazenia, TTrybEwidencji::usuwanie},
    {"Konserwacja danych - przeszacowanie wyposażenia starszego niż ...",
     "Przeszacowanie wyposażenia, zakupionego we wskazanym okresie ...", "Przeszacuj",
     tab_ewidencja_wyposazenia, TTrybEwidencji::przeszacowanie},
    {"Konserwacja danych - usuwanie środków trwałych, zlikwidowanych i starszych niż ...",
     "Usuwanie z tabel programu środków trwałych, zakupionych we wskazanym okresie i zlikwidowanych...",
     "Usuń", tab_likwidacja_trwalych, TTrybEwidencji::usuwanie},
    {"Konserwacja danych - przeszacowanie trwałych, starszych niż ...",
     "Przeszacowanie środków trwałych, zakupionych we wskazanym okresie ...", "Przeszacuj",
     tab_ewidencja_trwalych, TTrybEwidencji::przeszacowanie},
};

// Value 3 gives i = 2, the fixed-asset removal; any value outside 1..4 falls back to entry 0, the
// equipment removal.
const OpisTrybu& opis(TTrybKonserwacji t) {
    const int i = static_cast<int>(t) - 1;
    return tryby[i >= 0 && i < 4 ? i : 0];
}

const char* const tytuly_krokow[4] = {"Zapisanie dotychczasowych danych", "Utworzenie nowego pliku z danymi",
                                      "Konserwacja danych", "Ostateczne zapisanie zmian"};
// Step 3 is left empty here; pokaz fills it from the mode.
const char* const teksty_krokow[4] = {"Na wszelki wypadek zapisz dotychczasowe dane Twojej biblioteki.",
                                      "Utwórz nowy plik, w którym za chwilę pojawią się zmiany.", "",
                                      "Zapisz zmiany."};
const char* const przyciski_krokow[4] = {"Zapisz teraz", "Nowy plik ...", "", "Zapisz teraz"};

// Each step takes 88 pixels from y = 44, so the client height is 44 + 4 × 88 + 4 = 400.
constexpr int gora_krokow = 44;
constexpr int wysokosc_kroku = 88;

} // namespace

Tffinwentkonserwacja::Tffinwentkonserwacja() {
    Name = "ffinwentkonserwacja";
    SetCaption("Konserwacja");
    SetBorderStyle(bsDialog);
    SetKeyPreview(true);
    SetClientWidth(520);
    SetClientHeight(gora_krokow + 4 * wysokosc_kroku + 4);
    SetPosition(poMainFormCenter);
    Font()->SetName("MS Sans Serif");
    Font()->SetPixelHeight(13);
    // The colour of an undone step; zrobiony compares against kolor_zrobiony, so the two must
    // differ.
    kolor_zwykly = clBtnFace;

    Panel1 = new TPanel(this);
    Panel1->SetAlign(alTop);
    Panel1->SetHeight(36);
    Panel1->SetAlignment(taRightJustify);
    Panel1->Font()->SetColor(clMaroon);
    Panel1->Font()->SetStyle(fsBold);
    Panel1->SetCaption(QString::fromUtf8("Uważnie wykonaj poniższe czynności! "));
    SpeedButton1 = new TSpeedButton(Panel1);
    SpeedButton1->SetBounds(4, 3, 30, 30);
    SpeedButton1->SetFlat(true);
    SpeedButton1->SetToolIcon(TToolIcon::Close);
    SpeedButton1->SetHint("Koniec");

    // Pointers to the four button members, so one loop can create the buttons and store each one.
    TButton** przyciski[4] = {&Button1, &Button2, &Button3, &Button4};
    for (int i = 0; i < 4; ++i) {
        const int gora = gora_krokow + i * wysokosc_kroku;
        Numery[i] = new TLabel(this);
        Numery[i]->SetBounds(12, gora + 18, 44, 40);
        Numery[i]->Font()->SetName("Verdana");
        Numery[i]->Font()->SetPixelHeight(32);
        Numery[i]->Font()->SetStyle(fsBold);
        Numery[i]->Font()->SetColor(clNavy);
        Numery[i]->SetCaption(QString::number(i + 1) + ".");
        GroupBox[i] = new TGroupBox(this);
        GroupBox[i]->SetBounds(62, gora, 446, wysokosc_kroku - 8);
        GroupBox[i]->SetCaption(QString::fromUtf8(tytuly_krokow[i]));
        Teksty[i] = new TLabel(GroupBox[i]);
        Teksty[i]->SetAutoSize(false);
        Teksty[i]->SetWordWrap(true);
        Teksty[i]->SetBounds(10, 22, 300, 48);
        Teksty[i]->SetCaption(QString::fromUtf8(teksty_krokow[i]));
        TButton* b = new TButton(GroupBox[i]);
        b->SetBounds(322, 28, 112, 27);
        b->SetCaption(QString::fromUtf8(przyciski_krokow[i]));
        *przyciski[i] = b;
    }

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
}

Tffinwentkonserwacja::~Tffinwentkonserwacja() {
    if (ffinwentkonserwacja == this) ffinwentkonserwacja = nullptr;
}

void Tffinwentkonserwacja::pokaz(TTrybKonserwacji tryb_) {
    tryb = tryb_;
    // All steps go back to undone at each showing, so every mode starts again from step 1.
    for (TGroupBox* g : GroupBox)
        g->SetColor(kolor_zwykly);
    const OpisTrybu& o = opis(tryb);
    SetCaption(QString::fromUtf8(o.tytul));
    Teksty[2]->SetCaption(QString::fromUtf8(o.tekst));
    Button3->SetCaption(QString::fromUtf8(o.przycisk));
    ShowModal();
}

// The done state lives only in the group box's colour; steps outside 1..4 are never done.
bool Tffinwentkonserwacja::zrobiony(int krok) const {
    return krok >= 1 && krok <= 4 && GroupBox[krok - 1]->Color() == kolor_zrobiony;
}

// mozna(1) is always true, since the loop runs zero times; mozna(3) needs steps 1 and 2.
bool Tffinwentkonserwacja::mozna(int krok) const {
    for (int k = 1; k < krok; ++k)
        if (!zrobiony(k)) return false;
    return true;
}

void Tffinwentkonserwacja::zrob(int krok) {
    // Later steps reset: saving in step 1 again after step 3 returns steps 2 to 4 to undone, so
    // the new file and the operation must be redone.
    GroupBox[krok - 1]->SetColor(kolor_zrobiony);
    for (int k = krok + 1; k <= 4; ++k)
        GroupBox[k - 1]->SetColor(kolor_zwykly);
}

void Tffinwentkonserwacja::Button1Click(TObject*) {
    // With no current file the save dialog asks for one; a cancelled dialog saves nothing,
    // and the step is done only when the data were really written.
    if (!ffinwentlosa) return;
    if (ffinwentlosa->zapisz_dane(ffinwentlosa->SaveDialog1->FileName.toStdString(), false)) zrob(1);
}

void Tffinwentkonserwacja::Button2Click(TObject*) {
    if (!mozna(2) || !ffinwentlosa) return;
    // Step 2 is done only when zapisz_jako reports success.
    if (ffinwentlosa->zapisz_jako()) zrob(2);
}

void Tffinwentkonserwacja::Button3Click(TObject*) {
    if (!mozna(3) || !ffinwentewidlikwid) return;
    const OpisTrybu& o = opis(tryb);
    // Step 3 counts as done however the register window was left.
    ffinwentewidlikwid->pokaz(o.rodzaj, o.tryb);
    // Whatever the user did there, the register is to be saved once more.
    oznacz_zmiane_rejestru();
    zrob(3);
}

void Tffinwentkonserwacja::Button4Click(TObject*) {
    if (!mozna(4) || !ffinwentlosa) return;
    // The same save as step 1, allowed only after the first three steps.
    if (ffinwentlosa->zapisz_dane(ffinwentlosa->SaveDialog1->FileName.toStdString(), false)) zrob(4);
}

void Tffinwentkonserwacja::SpeedButton1Click(TObject*) {
    // The close button on the title panel.
    Close();
}

void Tffinwentkonserwacja::FormKeyPress(TObject*, char& Key) {
    // Escape (27) closes the window; the key is set to 0 so it goes no further.
    if (Key == 27) {
        Key = 0;
        Close();
    }
}
