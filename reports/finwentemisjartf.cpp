/*
 * Builds the "Emisja dokumentów" dialog and turns what the bound grid window shows into an RTF
 * document made from a template. pokaz binds the dialog to a list window and shows one check box
 * for each attribute column the grid displays. Button1Click chooses the template and output files
 * through pliki_dokumentu, reads the template, fills it with tresc_dokumentu, writes the result
 * and opens it. Cell texts come through the grid window's own CellEdi1Oczko, so the document
 * carries the same text as the screen. The price and value sums are read straight from the item
 * collection. Until pokaz has set okno_listy, Button1Click does nothing and tresc_dokumentu
 * returns the template unchanged.
 */
#include "reports/finwentemisjartf.h"

#include "listforms/finwentuniwer.h"
#include "listforms/klepsydra.h"
#include "listforms/kontrolki.h"
#include "model/aplikacja.h"
#include "model/dokument_rtf.h"
#include "model/liczba.h"
#include "model/opcje.h"
#include "model/poz.h"
#include "model/pozycje.h"
#include "model/strumienie.h"
#include "platform/rtl/daty.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stdctrls.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

Tffinwentemisjartf* ffinwentemisjartf = nullptr;

namespace {

constexpr int atrybut_ceny = 21, atrybut_wartosci = 23;
// Layout of the check box column: its left edge, the top of the first box and the row pitch. With
// 42 attributes the client height is 35 + 14·42 + 10 = 633 pixels.
constexpr int lewo_pol = 410, gora_pol = 35, odstep_pol = 14;

// Wrapping label of fixed width at x 10, 384 wide, so the text stays in the left column, left of
// Bevel3 at x 400.
TLabel* podpowiedz(TControl* rodzic, const char* tekst, int gora, int wysokosc) {
    auto* l = new TLabel(rodzic);
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetBounds(10, gora, 384, wysokosc);
    l->SetCaption(QString::fromUtf8(tekst));
    return l;
}

// The orientation follows the box: wider than tall gives a horizontal top line (384×2), otherwise
// a vertical left line.
TBevel* linia(TControl* rodzic, int x, int y, int w, int h) {
    auto* b = new TBevel(rodzic);
    b->SetShape(w > h ? bsTopLine : bsLeftLine);
    b->SetBounds(x, y, w, h);
    return b;
}

} // namespace

Tffinwentemisjartf::Tffinwentemisjartf() {
    Name = "ffinwentemisjartf";
    SetCaption("Emisja dokumentów");
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poMainFormCenter);
    SetFormStyle(fsStayOnTop);
    SetKeyPreview(true);
    SetHelpContext(480);
    // 226 pixels right of lewo_pol hold the 220-wide check boxes that start at x 410.
    SetClientWidth(lewo_pol + 226);
    SetClientHeight(gora_pol + odstep_pol * liczba_atrybutow + 10);

    Label4 = podpowiedz(this,
                        "Najpierw odfiltruj i posortuj dane, aby w tabeli były tylko rekordy kierowane do "
                        "dokumentu.",
                        8, 32);
    Label4->Font()->SetStyle(fsBold);
    Label5 =
        podpowiedz(this,
                   "Jeśli w dokumencie ma być lista przedmiotów, zaznacz z prawej strony, które atrybuty "
                   "mają wejść do zestawienia. W dokumencie umieść znacznik $DANE$ i ew. znaczniki  "
                   "$DATA$, $IL_DANYCH$, $CENA_RAZEM$, $WARTOSC_RAZEM$.",
                   48, 66);
    Label7 =
        podpowiedz(this,
                   "Jeśli w dokumencie ma być pojedynczy przedmiot, w dokumencie umieść znaczniki $NAZWA$, "
                   "gdzie napis NAZWA jest brzmieniem widocznym z prawej strony tego okienka.",
                   120, 50);
    Label2 =
        podpowiedz(this,
                   "W katalogu roboczym musi znajdować się wzorzec dokumentu w standardzie RTF (czytanym "
                   "przez Worda).",
                   176, 34);
    Label2->Font()->SetColor(clMaroon);
    Bevel1 = linia(this, 10, 218, 384, 2);
    Label1 = podpowiedz(
        this, "Wybierz dokument albo wpisz nazwę pliku znajdującego się w katalogu roboczym:", 228, 34);

    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->SetCaption("Utwórz dokument RTF");
    RadioGroup1->SetBounds(10, 266, 384, 116);
    RadioGroup1->SetItems({QString::fromUtf8("Protokół likwidacji"),
                           QString::fromUtf8("Protokół przekazania"),
                           QString::fromUtf8("Przyjęcie Śr. Trwałego"), "Inny dokument"});
    RadioGroup1->SetItemIndex(0);
    Edit1 = new TEdit(this);
    Edit1->SetBounds(30, 388, 220, 21);
    Edit1->SetText("nazwa.rtf");
    // Only "Inny dokument" (index 3) takes a typed name; RadioGroup1Click enables the field when
    // that item is picked.
    Edit1->SetEnabled(false);
    Bevel2 = linia(this, 10, 420, 384, 2);
    Button1 = przycisk(this, "Utwórz dokument", 10, 432, 150);
    Button2 = przycisk(this, "Zamknij", 294, 432, 100);

    // The height is read from ClientHeight, so this line must follow SetClientHeight above.
    Bevel3 = linia(this, lewo_pol - 10, 8, 2, ClientHeight() - 16);
    Label6 = new TLabel(this);
    Label6->SetBounds(lewo_pol, 10, 60, 16);
    Label6->SetCaption("$DANE$");
    Label6->Font()->SetStyle(fsBold);
    Button3 = przycisk(this, "Wszystko", lewo_pol + 64, 5, 76);
    Button4 = przycisk(this, "Nic", lewo_pol + 146, 5, 76);

    // One check box per attribute, each placed where its column stands when the window opens.
    for (int i = 0; i < liczba_atrybutow; ++i) {
        auto* c = new TCheckBox(this);
        c->SetBounds(lewo_pol, gora_pol + odstep_pol * i, 220, odstep_pol);
        c->Font()->SetName("Arial");
        c->Font()->SetSize(7);
        c->SetChecked(false);
        // Hidden until pokaz finds this attribute among the grid's columns.
        c->SetVisible(false);
        pola_wyboru[std::size_t(i)] = c;
    }

    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
}

Tffinwentemisjartf::~Tffinwentemisjartf() {
    if (ffinwentemisjartf == this) ffinwentemisjartf = nullptr;
}

void Tffinwentemisjartf::pokaz(Tffinwentuniwer& okno) {
    okno_listy = &okno;
    const TOpcje* o = aplikacja().opcje;
    // Every box is hidden first, so a box whose column the grid no longer shows does not stay
    // visible from an earlier opening; the ticks are kept.
    for (TCheckBox* c : pola_wyboru)
        c->SetVisible(false);
    for (int i = 0; i < okno.ile_kolumn(); ++i) {
        const int d = okno.kolumna(i);
        // A column id outside 0..41 gets no box.
        if (d < 0 || d >= liczba_atrybutow) continue;
        TCheckBox* c = pola_wyboru[std::size_t(d)];
        // The placeholders of the captions of this moment: those a document is filled with.
        if (o && std::size_t(d) < o->kolumny[tab_baza].size())
            c->SetCaption(qs(nazwa_znacznika(o->kolumny[tab_baza][std::size_t(d)])));
        // The row is the display position i, not the attribute d. For example, attribute 7 shown
        // as the third column sits at top 35 + 14·2 = 63.
        c->SetTop(gora_pol + odstep_pol * i);
        c->SetVisible(true);
    }
    Show();
}

std::string Tffinwentemisjartf::tekst_komorki(int j, int r) {
    TTekstOczka komorka;
    okno_listy->CellEdi1Oczko(okno_listy->CellEdi1, j, r, komorka);
    // Only the cell's first text is taken, converted by cp.
    return cp(komorka.daj_tekst(0));
}

bool Tffinwentemisjartf::tresc_dokumentu(const std::string& wzorzec, std::string& dokument) {
    if (!okno_listy) {
        dokument = wzorzec;
        return true;
    }
    Tffinwentuniwer& okno = *okno_listy;
    const TOpcje* o = aplikacja().opcje;
    const TPozycje* p = aplikacja().pozycje;
    const int wierszy = okno.ile_wierszy(), kolumn = okno.ile_kolumn();

    // The sums are zeroed on each call, so repeated documents do not add up.
    sumy.fill(0);
    for (int r = 0; r < wierszy; ++r) {
        const int rekord = okno.wiersz(r);
        // A row whose record is not a valid collection index adds nothing to the sums, but it is
        // still listed below.
        if (!p || rekord < 0 || rekord >= p->rozmiar()) continue;
        sumy[atrybut_ceny] += (*p)[rekord].cena_efektywna();
        sumy[atrybut_wartosci] += (*p)[rekord].wartosc;
    }

    // The columns shown, with their ticks and their placeholders of this moment.
    std::vector<int> atrybuty, zaznaczone;
    for (int j = 0; j < kolumn; ++j) {
        const int d = okno.kolumna(j);
        atrybuty.push_back(d);
        // zaznaczone holds grid display positions rather than attribute ids, because tekst_komorki
        // addresses grid columns.
        if (d >= 0 && d < liczba_atrybutow && pola_wyboru[std::size_t(d)]->Checked()) zaznaczone.push_back(j);
    }

    TDaneDokumentu dane;
    // Single-item placeholders take the text of the first shown row only. With no rows, no such
    // fields are added.
    if (wierszy > 0)
        for (int j = 0; j < kolumn; ++j) {
            const int d = atrybuty[std::size_t(j)];
            if (!o || d < 0 || std::size_t(d) >= o->kolumny[tab_baza].size()) continue;
            dane.pola.push_back({nazwa_znacznika(o->kolumny[tab_baza][std::size_t(d)]), tekst_komorki(j, 0)});
        }
    std::vector<std::string> teksty;
    for (int r = 0; r < wierszy; ++r) {
        teksty.clear();
        for (int j : zaznaczone)
            teksty.push_back(tekst_komorki(j, r));
        // List entries are numbered from 1, each with the ticked columns in display order.
        dopisz_wiersz_listy(dane.lista, r + 1, teksty);
    }
    dane.data = rtl::dateToStr(rtl::today());
    dane.wierszy = wierszy;
    dane.cena_razem = TLiczba(sumy[atrybut_ceny]).tekst(2);
    dane.wartosc_razem = TLiczba(sumy[atrybut_wartosci]).tekst(2);
    // A false result from wypelnij_dokument (the document would be too large) passes straight to
    // the caller.
    return wypelnij_dokument(wzorzec, std::move(dane), dokument);
}

void Tffinwentemisjartf::komunikat(const QString& tekst) {
    MessageBox(tekst, Caption(), MB_OK | MB_ICONWARNING);
}

void Tffinwentemisjartf::Button1Click(TObject*) {
    if (!okno_listy) return;
    // The clamp keeps the choice within the four document kinds. For example, no selection (-1)
    // becomes 0.
    const auto rodzaj = static_cast<TRodzajDokumentu>(std::clamp(RadioGroup1->ItemIndex(), 0, 3));
    const QByteArray inna = Edit1->Text().trimmed().toUtf8();
    TPlikiDokumentu pliki;
    // When pliki_dokumentu refuses the name, the message asks for a bare file name ending in
    // ".rtf".
    if (!pliki_dokumentu(rodzaj, std::string_view(inna.constData(), std::size_t(inna.size())), pliki)) {
        komunikat(
            QString::fromUtf8("Wpisz samą nazwę pliku wzorca z katalogu roboczego, zakończoną na \".rtf\" "
                              "(bez nazwy katalogu)."));
        return;
    }
    const QString wzorzec_q = QString::fromUtf8(pliki.wzorzec.c_str());
    const QString dokument_q = QString::fromUtf8(pliki.dokument.c_str());
    std::string wzorzec;
    if (!czytaj_plik(pliki.wzorzec, wzorzec)) {
        komunikat(QString::fromUtf8("Nie można odczytać wzorca dokumentu \"%1\" w katalogu roboczym:\n%2")
                      .arg(wzorzec_q, QFileInfo(wzorzec_q).absolutePath()));
        return;
    }
    std::string dokument;
    bool zrobiony = false;
    {
        // The hourglass covers only the filling and is released at the end of the block, before
        // any message box.
        KlepsydrKursor klepsydra;
        zrobiony = tresc_dokumentu(wzorzec, dokument);
    }
    if (!zrobiony) {
        // The limit is shown in MB by shifting the byte count right by 20; for example, 16·2^20
        // bytes shows as 16.
        komunikat(QString::fromUtf8("Nie utworzono dokumentu z wzorca \"%1\": byłby większy niż %2 MB "
                                    "(wzorzec ma zbyt wiele znaczników długich danych).")
                      .arg(wzorzec_q)
                      .arg(max_dlugosc_dokumentu >> 20));
        return;
    }
    if (!zapisz_plik(dokument, pliki.dokument)) {
        komunikat(QString::fromUtf8("Nie można zapisać dokumentu \"%1\" w katalogu roboczym:\n%2")
                      .arg(dokument_q, QFileInfo(dokument_q).absolutePath()));
        return;
    }
    // The window repaints before the word processor takes the screen.
    Application()->ProcessMessages();
    const QString plik = QFileInfo(dokument_q).absoluteFilePath();
    // Where no program opens it, the user learns at least where the document is.
    if (!ShellOpen(plik))
        komunikat(QString::fromUtf8("Dokument zapisano w pliku \"%1\", ale w systemie nie ma programu, "
                                    "który go otwiera.")
                      .arg(QDir::toNativeSeparators(plik)));
}

void Tffinwentemisjartf::RadioGroup1Click(TObject*) {
    // Edit1 is enabled only for "Inny dokument".
    Edit1->SetEnabled(RadioGroup1->ItemIndex() == 3);
}

void Tffinwentemisjartf::Button3Click(TObject*) {
    // All 42 boxes are ticked, hidden ones included, so a column shown later comes already ticked.
    for (TCheckBox* c : pola_wyboru)
        c->SetChecked(true);
}

void Tffinwentemisjartf::Button4Click(TObject*) {
    for (TCheckBox* c : pola_wyboru)
        c->SetChecked(false);
}

void Tffinwentemisjartf::Button2Click(TObject*) {
    Close();
}

void Tffinwentemisjartf::FormKeyPress(TObject*, char& Key) {
    // Escape (27) closes the window. Zeroing Key stops the key here, because KeyPreview hands
    // every key to the form first.
    if (Key == 27) {
        Key = 0;
        Close();
    }
}
