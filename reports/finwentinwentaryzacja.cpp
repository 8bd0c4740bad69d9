/*
 * A stocktaking list built on TListaZSumami: each register item is a row, filters hide rows, and
 * the found flag is set in three ways. By hand, in the column showing attribute 24; by a scanner,
 * through po_skanie; or from a scan file, through zaznacz_kody. Each path writes
 * znacznik_inwentaryzacyjny of the record behind a row (1 found, 0 not) and then refreshes the
 * list. Marking by hand always flags the register as changed; a scan or a file does so only when
 * some item went from not found to found.
 */
#include "reports/finwentinwentaryzacja.h"

#include "model/aplikacja.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "model/skany.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/forms.h"
#include "platform/ui/stdctrls.h"

Tffinwentinwentaryzacja* ffinwentinwentaryzacja = nullptr;

namespace {

// The attribute id of the found-flag column; editing reacts only in a column showing it.
constexpr int atrybut_znacznika = 24;

} // namespace

Tffinwentinwentaryzacja::Tffinwentinwentaryzacja(TControl* owner) : TListaZSumami(owner) {
    Name = "ffinwentinwentaryzacja";
    SetCaption("Inwentaryzacja");
    SetHelpContext(160);
    rodzaj_listy = tab_inwentaryzacja;

    SpeedButton7 =
        przycisk_panelu(154, "Wczytaj skany ze smartfona (urządzenia mobilnego)", TToolIcon::ReadScans);
    SpeedButton7->OnClick = [this](TObject* s) { wczytaj_skany(s); };

    Label1 = new TLabel(Panel1);
    Label1->SetAutoSize(false);
    Label1->SetBounds(262, 13, 230, 16);
    Label1->SetTransparent(true);
    // A placeholder until the first scan file sets the counts.
    Label1->SetCaption("Znalezionych ???, nowych ???");

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->Title = QString::fromUtf8("Odczyt pliku ze skanami.");
    // Description and pattern pairs: text files first, then all files.
    OpenDialog1->Filter = "pliki txt|*.txt|wszystkie pliki|*.*";

    CellEdi1->OnAkcjaEdit = [this](TCellEdi* s, int x, int y, WORD& k, int b) {
        CellEdi1AkcjaEdit(s, x, y, k, b);
    };
}

Tffinwentinwentaryzacja::~Tffinwentinwentaryzacja() {
    if (ffinwentinwentaryzacja == this) ffinwentinwentaryzacja = nullptr;
}

// The list is rebuilt before showing, so the rows reflect the register as it is now.
void Tffinwentinwentaryzacja::pokaz() {
    odswiez_liste(true, true, true);
    ShowModal();
}

// Row i is register item i: false past the end or without a register, otherwise the row exists and
// ukryty tells whether the filters hide it.
bool Tffinwentinwentaryzacja::podaj_wiersz(std::int32_t i, bool& ukryty) {
    ukryty = false;
    const TPozycje* p = aplikacja().pozycje;
    if (!p || i < 0 || i >= p->rozmiar()) return false;
    ukryty = !spelnia_filtry(i);
    return true;
}

// ---- marking by hand ---------------------------------------------------------------------------

void Tffinwentinwentaryzacja::CellEdi1AkcjaEdit(TCellEdi* Sender, int x, int y, WORD& Key, int Button) {
    // Keys and clicks in any other column pass through untouched.
    if (x < 0 || x >= ile_kolumn() || kolumna(x) != atrybut_znacznika) return;
    // The sums row is no item: nothing is marked from it.
    const std::int32_t kursor = rekord_wiersza(y);
    // A negative record means the row maps to no item.
    if (kursor < 0) return;
    TPozycje& p = *aplikacja().pozycje;
    // The new state starts from the cursor row's flag. A click (Button 1) flips it, 1/T/t sets
    // found, 0/N/n sets not found, and any other key returns with the key kept. Example: the
    // cursor row is found and is clicked, so every selected row becomes not found, including those
    // that already were.
    bool znaleziony = p[kursor].znacznik_inwentaryzacyjny == 1;
    if (Button == 1) {
        znaleziony = !znaleziony;
    } else if (Key == '1' || Key == 'T' || Key == 't') {
        znaleziony = true;
    } else if (Key == '0' || Key == 'N' || Key == 'n') {
        znaleziony = false;
    } else {
        return;
    }
    // The key is consumed so the grid doesn't also type it into the cell.
    Key = 0;
    Sender->ini_sel_iterator(2);
    int sx = 0, sy = 0;
    // The same state goes to every selected row, not only the cursor row; rows mapping to no
    // record are skipped.
    while (Sender->sel_iterator(sx, sy))
        if (const std::int32_t r = rekord_wiersza(sy); r >= 0)
            p[r].znacznik_inwentaryzacyjny = znaleziony ? 1 : 0;
    odswiez_liste(false, false, true);
    // Marking by hand flags the register as changed even when no flag actually changed.
    oznacz_zmiane_rejestru();
}

// ---- the scanner ---------------------------------------------------------------------------------

void Tffinwentinwentaryzacja::po_skanie(int wiersz) {
    const std::int32_t r = rekord_wiersza(wiersz);
    if (r < 0) return;
    TPoz& poz = (*aplikacja().pozycje)[r];
    // The item counts as new only if it wasn't found before; scanning it a second time moves the
    // cursor but leaves the register unflagged.
    const bool nowy = poz.znacznik_inwentaryzacyjny != 1;
    poz.znacznik_inwentaryzacyjny = 1;
    // The cursor moves to the scanned row so the user sees which item was found.
    CellEdi1->SetKury(wiersz);
    odswiez_liste(false, false, true);
    if (nowy) oznacz_zmiane_rejestru();
}

// ---- scan files ----------------------------------------------------------------------------------

void Tffinwentinwentaryzacja::zaznacz_kody(const std::vector<std::string>& kody) {
    TPozycje& p = *aplikacja().pozycje;
    TOgolne& o = *aplikacja().ogolne;
    // One index of the rows on screen answers every code: a file of 50,000 codes costs one
    // pass over the rows, not one per code.
    TIndeksNumerow indeks;
    indeks.buduj(p, wiersze);
    int przeczytanych = 0, nowych = 0;
    for (const std::string& kod : kody) {
        if (kod.empty()) continue;
        // Set for every non-empty code before the lookup, so after the loop they hold the file's
        // last non-empty code, whether or not it matched a row.
        o.rodzaj_skanu = tab_inwentaryzacja;
        o.kod_skanu = kod;
        const std::int32_t r = rekord_wiersza(indeks.znajdz(kod));
        // A code matching no indexed row gives no record and is skipped, uncounted.
        if (r < 0) continue;
        ++przeczytanych;
        // przeczytanych counts every matched code and nowych only items that change to found.
        // Codes A, A, B, with A already found and B not, give przeczytanych 3 and nowych 1.
        if (p[r].znacznik_inwentaryzacyjny != 1) ++nowych;
        p[r].znacznik_inwentaryzacyjny = 1;
    }
    Label1->SetCaption(QString("Przeczytanych %1, nowych %2").arg(przeczytanych).arg(nowych));
    odswiez_liste(false, false, true);
    // The register is flagged only when some flag was actually set.
    if (nowych > 0) oznacz_zmiane_rejestru();
}

bool Tffinwentinwentaryzacja::wczytaj_plik_skanow(const std::string& sciezka) {
    std::vector<std::string> kody;
    // Codes are applied only on ok; za_duzy and blad show a message and return false before any
    // flag is touched.
    switch (czytaj_plik_skanow(sciezka, kody)) {
    case TOdczytSkanow::ok:
        zaznacz_kody(kody);
        return true;
    case TOdczytSkanow::za_duzy:
        MessageBox(QString::fromUtf8("Nie odczytano pliku ze skanami: jest zbyt duży, by zawierał skany. Nie "
                                     "zmieniono żadnego znacznika."),
                   QString::fromUtf8("Odczyt pliku ze skanami"), MB_OK | MB_ICONERROR);
        return false;
    case TOdczytSkanow::blad:
        // blad goes on to the general message after the switch.
        break;
    }
    MessageBox(QString::fromUtf8("Nie udało się odczytać pliku ze skanami. Nie zmieniono żadnego znacznika."),
               QString::fromUtf8("Odczyt pliku ze skanami"), MB_OK | MB_ICONERROR);
    return false;
}

void Tffinwentinwentaryzacja::wczytaj_skany(TObject*) {
    // A cancelled dialog reads nothing; either way the focus returns to the grid, so the next
    // scanner input lands in the list.
    if (OpenDialog1->Execute()) wczytaj_plik_skanow(OpenDialog1->FileName.toStdString());
    CellEdi1->SetFocus();
}
