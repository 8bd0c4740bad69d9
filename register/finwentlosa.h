// The load/save form: an invisible window that holds the file dialogs and performs every
// file operation on the register (data file, catalogue file, configuration file, exchange
// files, photos) and writes the backup copies.
#pragma once
#include <functional>
#include <string>

#include "listforms/haki_okien.h"
#include "model/plik_danych.h"
#include "platform/ui/dialogs.h"
#include "register/asundointerface.h"

class TStrItemy;

class Tffinwentlosa : public Tfasundointerface, public TZapisRejestru {
  public:
    Tffinwentlosa();

    TOpenDialog* OpenDialog1; // the data file to read next
    TOpenDialog* OpenDialog2; // exchange file to import
    TSaveDialog* SaveDialog2; // exchange file to export
    TSaveDialog* SaveDialog1; // the current data file
    TOpenPictureDialog* OpenPictureDialog1;

    // The windows' state blocks of the data file; windows take theirs over here.
    TStanyOkien stany_okien;

    // Set by the windows this form works for: the main window's status bar text, the intro
    // window's tick in the configuration file, and the intro window itself (file, link
    // index, forced, box shown, once per run, background colour).
    std::function<void(const QString&)> ustaw_pasek_stanu;
    std::function<void(rtl::Stream&)> odczytaj_stan_intro;
    std::function<void(rtl::Stream&)> zapisz_stan_intro;
    std::function<void(const QString&, int, bool, bool, bool, TColor)> pokaz_intro;

    // Reads the named data file (an empty name asks with the open dialog and returns its
    // outcome). A failed read has been reported and changed nothing.
    bool odczytaj_dane(const std::string& nazwa, bool import);
    bool odczytaj_z_dialogu(bool import);
    // The merge's read: the open dialog, then the chosen file's items and dictionaries into
    // `r` alone (import mode). False when cancelled or failed (a failure is reported); the
    // register in memory is never touched.
    bool odczytaj_do_importu(TRejestr& r);
    // Writes the named data file (an empty name saves under a new name); false when the
    // save failed or was cancelled. Unless zachowaj_zmiane it clears the modified flag.
    bool zapisz_dane(const std::string& nazwa, bool zachowaj_zmiane);
    bool zapisz_jako();
    // Under the save dialog's file name, as the list windows save the register.
    bool zapisz_rejestr() override;
    // "Inwentarz.kat" in the program folder, for the catalogue viewer; the flag stays.
    bool zapisz_katalog();
    bool odczytaj_konfiguracje();
    bool zapisz_konfiguracje();
    bool eksportuj_slownik(const std::string& klucz, const TStrItemy& slownik);
    bool importuj_slownik(const std::string& klucz, TStrItemy& slownik);
    // The photo's file name (Windows-1250, without folder) from the picture dialog; false,
    // with the name unchanged, when the dialog was cancelled or failed.
    bool wybierz_zdjecie(std::string& nazwa);
    bool wczytaj_zdjecie(TBitmap& bitmapa, const std::string& nazwa);
    void pokaz_opis(bool wymuszony, bool raz);
    void pokaz_cennik();

    void odczytaj_z_pliku(const std::string& nazwa) override;
    // A backup copy: a complete data file that leaves the modified flag as it is. A failure
    // is not reported here: the main window reports it as a failed backup.
    bool zapisz_do_pliku(const std::string& nazwa) override;
    // The same, telling a copy that found no room, and how large it is, to the backups.
    ZapisKopii zapisz_kopie(const std::string& nazwa) override;

  private:
    std::string folder_programu() const;
};
