/*
 * Changes one item's quantity in the program's collection, asking first only when a decrease of an
 * item in use may be a liquidation. zmien_ilosc records the index and both quantities, then either
 * stores the new quantity at once or fills the labels and shows the form modally. Button2Click
 * applies the choice to the collection, while Button3Click or Esc cancels; each sets wynik, which
 * zmien_ilosc returns after ShowModal. Edit1Exit and czytaj_edycje both use czytaj_liczbe, so the
 * labels and the applied quantity read the edit the same way.
 */
#include "register/finwentiloscdialog.h"

#include "listforms/finwentuniwer.h"
#include "model/aplikacja.h"
#include "model/opcje.h"
#include "model/pozycje.h"
#include "platform/rtl/daty.h"
#include "platform/rtl/liczby.h"
#include "platform/rtl/tekst.h"
#include "platform/ui/stdctrls.h"
#include "register/finwentile.h"

#include <algorithm>
#include <cmath>

Tffinwentiloscdialog* ffinwentiloscdialog = nullptr;

namespace {

// Quantities in the labels and the edit are written with up to 15 significant digits.
QString liczba(double x) {
    return QString::fromStdString(rtl::formatGeneral(x, 15));
}

// Every label made here is 17 pixels high and takes its caption as UTF-8.
TLabel* etykieta(TControl* rodzic, int lewo, int gora, int szer, TColor kolor, const char* tekst = "") {
    auto* l = new TLabel(rodzic);
    l->SetBounds(lewo, gora, szer, 17);
    l->SetCaption(QString::fromUtf8(tekst));
    l->Font()->SetColor(kolor);
    return l;
}

// The edit's text as a number: blanks around it allowed, "," or "." as the separator.
bool czytaj_liczbe(const QString& tekst, double& v) {
    // Worked: " 2,5 " is trimmed to "2,5", becomes "2.5" and reads as 2.5; isfinite also turns
    // away infinities and NaN that the parser accepts.
    std::string t = rtl::trim(cp(tekst));
    std::replace(t.begin(), t.end(), ',', '.');
    return rtl::parseDouble(t, v) && std::isfinite(v);
}

} // namespace

Tffinwentiloscdialog::Tffinwentiloscdialog() {
    Name = "ffinwentiloscdialog";
    SetCaption(QString::fromUtf8("Zmniejszanie parametru \"Ilość\"..."));
    SetBorderIcons(0);
    SetPosition(poMainFormCenter);
    SetClientWidth(358);
    SetClientHeight(241);
    SetKeyPreview(true);

    Label1 = etykieta(this, 16, 12, 330, clNavy, "Czy zmniejszanie ilości oznacza kasowanie części?");
    Label1->Font()->SetStyle(fsBold);
    Label2 = etykieta(this, 16, 40, 330, clMaroon);
    Label3 = etykieta(this, 16, 64, 330, clBlack);
    Label4 = etykieta(this, 16, 92, 90, clBlack, "Nowa ilość: ");
    Edit1 = new TEdit(this);
    Edit1->SetBounds(110, 89, 120, 22);
    Bevel1 = new TBevel(this);
    Bevel1->SetBounds(12, 122, 334, 30);
    Label5 = etykieta(this, 20, 129, 318, clBlack);
    CheckBox1 = new TCheckBox(this);
    CheckBox1->SetBounds(16, 164, 330, 17);
    CheckBox1->SetCaption(QString::fromUtf8("Dodaj zapis (rekord) o likwidacji częściowej"));
    Button2 = new TButton(this);
    Button2->SetBounds(80, 200, 90, 27);
    Button2->SetCaption("OK");
    Button3 = new TButton(this);
    Button3->SetBounds(188, 200, 90, 27);
    Button3->SetCaption("Anuluj");
    SetActiveControl(Edit1);

    Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
}

int Tffinwentiloscdialog::zmien_ilosc(int i, double nowa) {
    TPozycje& p = *aplikacja().pozycje;
    // An index outside the collection returns anulowany without touching any item or showing the
    // form.
    if (i < 0 || i >= p.rozmiar()) return anulowany;
    indeks = i;
    stara_ilosc = p[i].ilosc;
    nowa_ilosc = nowa;
    const TOpcje* o = aplikacja().opcje;
    // The form is shown only when all of these hold. An increase, an item not in use or absent
    // options store the quantity at once and return zapisany.
    if (p[i].w_uzyciu() && nowa < stara_ilosc && o && o->zmniejszenie_jak_kasowanie) {
        wynik = anulowany;
        Edit1->SetText(liczba(nowa_ilosc));
        wypelnij_etykiety();
        SetActiveControl(Edit1);
        // The button handlers set wynik; a close by any other means leaves the anulowany set just
        // above.
        ShowModal();
        return wynik;
    }
    p[i].ilosc = nowa;
    p[i].przelicz_wartosc();
    wynik = zapisany;
    return wynik;
}

void Tffinwentiloscdialog::wypelnij_etykiety() {
    const TPozycje& p = *aplikacja().pozycje;
    if (indeks >= 0 && indeks < p.rozmiar()) Label2->SetCaption("Nazwa: " + qs(p[indeks].nazwa));
    Label3->SetCaption(QString::fromUtf8("Ilość dotychczasowa: ") + liczba(stara_ilosc));
    // The tick is enabled only for a decrease; equal quantities show "Przybyło: 0" with the tick
    // disabled.
    if (stara_ilosc > nowa_ilosc) {
        Label5->SetCaption(QString::fromUtf8("Ubyło: ") + liczba(stara_ilosc - nowa_ilosc));
        CheckBox1->SetEnabled(true);
    } else {
        Label5->SetCaption(QString::fromUtf8("Przybyło: ") + liczba(nowa_ilosc - stara_ilosc));
        CheckBox1->SetEnabled(false);
    }
}

bool Tffinwentiloscdialog::czytaj_edycje() {
    double v = 0;
    if (!czytaj_liczbe(Edit1->Text(), v)) {
        Application()->MessageBox(
            QString::fromUtf8("\"%1\" nie jest liczbą. Wpisz nową ilość, np. 3 albo 2,5.").arg(Edit1->Text()),
            Caption(), MB_OK | MB_ICONWARNING);
        return false;
    }
    // A negative quantity means no change: the old quantity comes back.
    nowa_ilosc = v >= 0 ? v : stara_ilosc;
    // Writing the number back shows the edit in its read form, e.g. "2,5" becomes "2.5".
    Edit1->SetText(liczba(nowa_ilosc));
    wypelnij_etykiety();
    return true;
}

void Tffinwentiloscdialog::Edit1Exit(TObject*) {
    // A text that is no number is reported by OK; leaving the edit keeps the last quantity.
    double v = 0;
    if (!czytaj_liczbe(Edit1->Text(), v)) return;
    // Unlike czytaj_edycje, this leaves the edit's text as typed; only nowa_ilosc and the labels
    // follow it.
    nowa_ilosc = v >= 0 ? v : stara_ilosc;
    wypelnij_etykiety();
}

void Tffinwentiloscdialog::Button2Click(TObject*) {
    if (!czytaj_edycje()) {
        Edit1->SetFocus();
        return;
    }
    TPozycje& p = *aplikacja().pozycje;
    // The index is checked again before any item is touched; an index outside the collection
    // cancels.
    if (indeks < 0 || indeks >= p.rozmiar()) {
        wynik = anulowany;
        SetModalResult(mrCancel);
        return;
    }
    const double dzis = rtl::today();
    // The branches in order: a rise stores the quantity. Zero keeps the item's quantity and sets
    // today's liquidation date on the whole item. A fall with the tick splits the item. Any other
    // fall, or no change, stores the quantity.
    if (nowa_ilosc > stara_ilosc) {
        p[indeks].ilosc = nowa_ilosc;
        p[indeks].przelicz_wartosc();
        wynik = zapisany;
    } else if (nowa_ilosc <= 0) {
        p[indeks].data_likwidacji = dzis;
        wynik = zapisany;
    } else if (nowa_ilosc < stara_ilosc && CheckBox1->Checked()) {
        // A list shows at most 50,000 records: the liquidated part of an item past that
        // would be kept but reached by none. The split is refused and the dialog stays.
        if (p.rozmiar() >= maks_rekordow_listy) {
            Application()->MessageBox(odmowa_dodania(0), Caption(), MB_OK | MB_ICONWARNING);
            Edit1->SetFocus();
            return;
        }
        // Worked: old 10, new 4, ticked: the item keeps 4, and the appended copy gets 6 and
        // today's liquidation date, giving dodany.
        p[indeks].ilosc = nowa_ilosc;
        p[indeks].przelicz_wartosc();
        // The liquidated part: a copy appended to the collection itself (no list command,
        // so no filter or view can stand in the way), addressed by index after the append.
        if (p.dodaj(indeks)) {
            // The copy is taken as the last element only after dodaj, so the reference points into
            // the collection as it stands after the append.
            TPoz& czesc = p[p.rozmiar() - 1];
            czesc.ilosc = stara_ilosc - nowa_ilosc;
            czesc.data_likwidacji = dzis;
            czesc.przelicz_wartosc();
            wynik = dodany;
        } else {
            // When the append fails, the item keeps its lowered quantity and the call reports a
            // plain store.
            wynik = zapisany;
        }
    } else {
        p[indeks].ilosc = nowa_ilosc;
        p[indeks].przelicz_wartosc();
        wynik = zapisany;
    }
    SetModalResult(mrOk);
}

void Tffinwentiloscdialog::Button3Click(TObject*) {
    wynik = anulowany;
    SetModalResult(mrCancel);
}

void Tffinwentiloscdialog::FormKeyPress(TObject* Sender, char& Key) {
    // Key is set to 0 so that Enter and Esc, seen first through KeyPreview, reach no control after
    // the form.
    if (Key == 13) {
        Key = 0;
        Button2Click(Sender);
    } else if (Key == 27) {
        Key = 0;
        Button3Click(Sender);
    }
}
