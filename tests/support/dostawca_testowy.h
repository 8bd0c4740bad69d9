// A desktop provider for window tests: answers dialogs and message boxes without a display,
// records what the windows said, and runs a test's steps while a modal window is open.
#pragma once
#include "platform/ui/dialogs.h"
#include "platform/ui/forms.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TDostawcaTestowy : TUiProvider {
    std::function<void(TForm*)> przy_modalnym; // steps run inside a modal window
    std::vector<QString> komunikaty;           // message box texts
    std::vector<QString> wyjatki;              // exceptions shown
    bool kolor_wybrany = false;
    TColor kolor = 0;
    std::function<bool(TFont&)> wybor_czcionki; // null: the font dialog is cancelled

    int MessageBox(const QString& text, const QString&, unsigned) override {
        komunikaty.push_back(text);
        return IDOK;
    }
    bool SaveFile(TSaveDialog&) override { return false; }
    bool OpenFile(TOpenDialog&) override { return false; }
    bool ChooseColor(TColorDialog& d) override {
        if (kolor_wybrany) d.Color = kolor;
        return kolor_wybrany;
    }
    bool ChooseFont(TFontDialog& d) override { return wybor_czcionki && wybor_czcionki(d.Font); }
    bool PrinterSetup(TPrinter&) override { return false; }
    bool Help(const QString&, int) override { return true; }
    void ShowException(const QString& m) override { wyjatki.push_back(m); }
    void ModalStarted(TForm* f) override {
        if (przy_modalnym) {
            auto kroki = przy_modalnym;
            kroki(f);
        }
        if (f->Modal() && f->ModalResult() == mrNone) f->SetModalResult(mrOk);
    }
};

// Installs a test provider for the lifetime of the object.
struct ZDostawca {
    TDostawcaTestowy* d;
    std::unique_ptr<TUiProvider> poprzedni;
    ZDostawca() : d(new TDostawcaTestowy) { poprzedni = SetProvider(std::unique_ptr<TUiProvider>(d)); }
    ~ZDostawca() { SetProvider(std::move(poprzedni)); }
    TDostawcaTestowy* operator->() { return d; }
};
