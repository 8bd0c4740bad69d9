// The register program's borderless yes/no confirmation: one question, "Tak" and "Nie",
// and "Więcej nie pytaj ..." which turns the confirmation off for the rest of the run.
#pragma once
#include "platform/ui/forms.h"
#include "platform/ui/stdctrls.h"

#include <string>

class TPrzycisk;

class Tffinwentpytanie : public TForm {
  public:
    Tffinwentpytanie();

    TLabel* Label1;
    TPrzycisk* Przycisk1;
    TPrzycisk* Przycisk2;
    TCheckBox* CheckBox1;

    bool odpowiedz = true;  // the answer of the last question: true = yes
    bool nie_pytaj = false; // every later question answers yes without asking

    // Asks the question (Windows-1250); true = yes. Closing the dialog any other way than
    // by its buttons, Enter or Esc answers no, so that nothing is confirmed by accident.
    bool pytaj(const std::string& pytanie);

    void Przycisk1Click(TObject* Sender);
    void Przycisk2Click(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
};

extern Tffinwentpytanie* ffinwentpytanie;
