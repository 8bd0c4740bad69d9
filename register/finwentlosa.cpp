/*
 * Holds the program's file dialogs and connects them to the model's reading and writing of data
 * files, configuration, word lists, photos and backup copies. Paths from the dialogs are QString
 * and become UTF-8 std::string through sciezka before they reach model functions, while
 * Windows-1250 model names go through qs and cp. SaveDialog1's FileName serves as the register's
 * current file: a read sets it, a save-as changes it only on success, and zapisz_rejestr and
 * zapisz_konfiguracje read it back. OpenDialog1's FileName starts from the path stored in the
 * configuration.
 */
#include "register/finwentlosa.h"

#include <QFileInfo>

#include "listforms/klepsydra.h"
#include "listforms/zdjecie.h"
#include "model/aplikacja.h"
#include "model/bledy.h"
#include "model/dlugosci_tekstow.h"
#include "model/konfiguracja.h"
#include "model/ogolne.h"
#include "model/opcje.h"
#include "model/slownik_slo.h"
#include "platform/rtl/tekst.h"

namespace {

const char* const filtr_danych = "Pliki inwentarzowe (*.inw)|*.inw|Wszystkie pliki (*.*)|*.*";

// File paths are UTF-8 on the std::string side, unlike the Windows-1250 model texts that qs and cp
// convert.
QString sciezka(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
std::string sciezka(const QString& q) {
    return q.toStdString();
}

// A filter is a list of description and pattern pairs separated by "|"; for example, "pliki
// jpg|*.jpg" is a single pair.
template <class D>
D* dialog(TComponent* owner, const char* tytul, const char* rozszerzenie, const char* filtr) {
    auto* d = new D(owner);
    d->Title = QString::fromUtf8(tytul);
    d->DefaultExt = rozszerzenie;
    d->Filter = QString::fromUtf8(filtr);
    return d;
}

} // namespace

Tffinwentlosa::Tffinwentlosa() {
    const char* const filtr_slo = "Pliki haseł (*.slo)|*.slo|Wszystkie pliki (*.*)|*.*";
    OpenDialog1 = dialog<TOpenDialog>(this, "Odczyt danych programu inwentarzowego", "inw", filtr_danych);
    OpenDialog2 = dialog<TOpenDialog>(this, "Importuj dane słownikowe", "slo", filtr_slo);
    SaveDialog2 = dialog<TSaveDialog>(this, "Exportuj dane słownikowe", "slo", filtr_slo);
    SaveDialog1 = dialog<TSaveDialog>(this, "Zapis danych programu inwentarzowego", "inw", filtr_danych);
    OpenPictureDialog1 = dialog<TOpenPictureDialog>(this, "Odczyt fotografii", "jpg", "pliki jpg|*.jpg");
}

std::string Tffinwentlosa::folder_programu() const {
    return ::folder_programu();
}

bool Tffinwentlosa::odczytaj_dane(const std::string& nazwa, bool import) {
    // An empty name goes to the open dialog, which calls back here with the chosen non-empty name,
    // so the two never loop.
    if (nazwa.empty()) return odczytaj_z_dialogu(import);
    KlepsydrKursor klepsydra;
    // The cursor object is held for the whole read, and stany_okien is passed along with the data.
    return odczytaj_plik_danych(nazwa, import, aplikacja(), &stany_okien);
}

bool Tffinwentlosa::odczytaj_z_dialogu(bool import) {
    if (!OpenDialog1->Execute()) return false;
    const QString wybrany = OpenDialog1->FileName;
    if (wybrany.isEmpty()) return false;
    const bool ok = odczytaj_dane(sciezka(wybrany), import);
    // Only a full read sets the status bar and the save name, so a later zapisz_rejestr writes
    // back to the file just read; an import leaves the current file as it was.
    if (ok && !import) {
        if (ustaw_pasek_stanu) ustaw_pasek_stanu(wybrany);
        SaveDialog1->FileName = wybrany;
    }
    return ok;
}

bool Tffinwentlosa::odczytaj_do_importu(TRejestr& r) {
    if (!OpenDialog1->Execute()) return false;
    const QString wybrany = OpenDialog1->FileName;
    if (wybrany.isEmpty()) return false;
    KlepsydrKursor klepsydra;
    // Reads into the given register r rather than the program's data, and leaves the save name
    // alone.
    return odczytaj_plik_importu(sciezka(wybrany), aplikacja(), r);
}

bool Tffinwentlosa::zapisz_dane(const std::string& nazwa, bool zachowaj_zmiane) {
    // This works as in odczytaj_dane: with no name the save dialog runs and calls back here with
    // the chosen name.
    if (nazwa.empty()) return zapisz_jako();
    KlepsydrKursor klepsydra;
    return zapisz_plik_danych(nazwa, zachowaj_zmiane, aplikacja(), &stany_okien);
}

bool Tffinwentlosa::zapisz_jako() {
    const QString dotychczasowy = SaveDialog1->FileName;
    if (!SaveDialog1->Execute() || SaveDialog1->FileName.isEmpty()) {
        // A cancel or an empty choice puts the earlier name back, so the current file stays what
        // it was.
        SaveDialog1->FileName = dotychczasowy;
        return false;
    }
    const QString wybrany = SaveDialog1->FileName;
    if (!zapisz_dane(sciezka(wybrany), false)) {
        // The register in memory was not written there: it keeps its current file.
        SaveDialog1->FileName = dotychczasowy;
        return false;
    }
    if (ustaw_pasek_stanu) ustaw_pasek_stanu(wybrany);
    return true;
}

bool Tffinwentlosa::zapisz_rejestr() {
    // With no current file, the empty name sends this call through zapisz_jako.
    return zapisz_dane(sciezka(SaveDialog1->FileName), false);
}

bool Tffinwentlosa::zapisz_katalog() {
    // The catalogue is written beside the program with zachowaj_zmiane true, unlike the register's
    // own saves.
    return zapisz_dane(folder_programu() + "Inwentarz.kat", true);
}

bool Tffinwentlosa::odczytaj_konfiguracje() {
    KlepsydrKursor klepsydra;
    const TOgolne* o = aplikacja().ogolne;
    if (!o) return false;
    TKonfiguracja k;
    const WynikKonfiguracji w = czytaj_konfiguracje_startowa(o->parametry, k);
    // Only a wrong version is reported; any other result that is not ok fails without a message.
    if (w == WynikKonfiguracji::zla_wersja) zglos_blad(bl_wersja);
    if (w != WynikKonfiguracji::ok) return false;
    if (odczytaj_stan_intro) {
        // The configuration's remaining bytes go to the intro callback as a stream, and only when
        // that callback is set.
        rtl::MemoryStream reszta(k.reszta);
        odczytaj_stan_intro(reszta);
    }
    // The open dialog will start from the path stored in the configuration.
    OpenDialog1->FileName = sciezka(k.sciezka);
    return true;
}

bool Tffinwentlosa::zapisz_konfiguracje() {
    const TOgolne* o = aplikacja().ogolne;
    if (!o) return false;
    return ::zapisz_konfiguracje(nazwa_pliku_konfiguracji(o->parametry.folder_dokumentow),
                                 o->parametry.plik_zapisu(sciezka(SaveDialog1->FileName)), zapisz_stan_intro);
}

bool Tffinwentlosa::eksportuj_slownik(const std::string& klucz, const TStrItemy& slownik) {
    SaveDialog2->FileName = qs(klucz) + ".slo";
    SaveDialog2->InitialDir = sciezka(folder_programu());
    // Cancelling returns true, since choosing no file is not a failure; the import below does the
    // same.
    if (!SaveDialog2->Execute()) return true;
    return eksportuj_slo(sciezka(SaveDialog2->FileName), slownik);
}

bool Tffinwentlosa::importuj_slownik(const std::string& klucz, TStrItemy& slownik) {
    OpenDialog2->FileName = qs(klucz) + ".slo";
    OpenDialog2->InitialDir = sciezka(folder_programu());
    if (!OpenDialog2->Execute()) return true;
    int uciete = 0;
    const bool wczytano = importuj_slo(sciezka(OpenDialog2->FileName), slownik, &uciete);
    // File entries longer than a dictionary item holds are cut and the count is reported, while
    // wczytano alone decides the result.
    if (uciete > 0)
        Application()->MessageBox(QString::fromUtf8("Liczba pozycji pliku skróconych do długości, jaką "
                                                    "pozycja słownika przechowuje (%1 znaków): %2.")
                                      .arg(najdluzszy_wpis)
                                      .arg(uciete),
                                  Caption(), MB_OK | MB_ICONWARNING);
    return wczytano;
}

bool Tffinwentlosa::wybierz_zdjecie(std::string& nazwa) {
    try {
        const TOpcje* opcje = aplikacja().opcje;
        // The dialog starts in the photo subfolder from the options, or in "foto" when there are
        // no options; the name is converted to UTF-8 to join the path.
        OpenPictureDialog1->InitialDir =
            sciezka(folder_programu() + rtl::toUtf8(opcje ? opcje->podkatalog_foto : std::string("foto")));
        // Cancel chooses nothing: the caller must not write the old name anywhere.
        if (!OpenPictureDialog1->Execute() || OpenPictureDialog1->FileName.isEmpty()) return false;
        // Only the file name is kept, without its folder, as a Windows-1250 text.
        nazwa = cp(QFileInfo(OpenPictureDialog1->FileName).fileName());
        return true;
    } catch (...) {
        zglos_blad(bl_obrazek);
        return false;
    }
}

bool Tffinwentlosa::wczytaj_zdjecie(TBitmap& bitmapa, const std::string& nazwa) {
    return wczytaj_zdjecie_pozycji(bitmapa, nazwa);
}

void Tffinwentlosa::pokaz_opis(bool wymuszony, bool raz) {
    // Nothing is shown when no intro callback is set. The description passes on the caller's
    // wymuszony and raz, while the price list below is always forced.
    if (pokaz_intro)
        pokaz_intro(sciezka(folder_programu() + "Dumvel.rtf"), 0, wymuszony, true, raz, 0xFFE6E6);
}

void Tffinwentlosa::pokaz_cennik() {
    if (pokaz_intro) pokaz_intro(sciezka(folder_programu() + "cennik.rtf"), 0, true, false, false, 0xFFFFFF);
}

void Tffinwentlosa::odczytaj_z_pliku(const std::string&) {}

bool Tffinwentlosa::zapisz_do_pliku(const std::string& nazwa) {
    // The qualified call goes straight to this class's zapisz_kopie, and only the zapisana state
    // counts as written.
    return Tffinwentlosa::zapisz_kopie(nazwa).stan == ZapisKopii::Stan::zapisana;
}

ZapisKopii Tffinwentlosa::zapisz_kopie(const std::string& nazwa) {
    // An empty name returns a default-constructed result without writing anything.
    if (nazwa.empty()) return {};
    KlepsydrKursor klepsydra;
    return zapisz_kopie_danych(nazwa, aplikacja(), &stany_okien);
}
