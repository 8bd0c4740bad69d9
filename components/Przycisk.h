// TPrzycisk: a windowless button drawn as a rounded rectangle that changes its colours
// while the mouse is over it.
#pragma once
#include "platform/ui/controls.h"

#include <string>

class TPrzycisk : public TGraphicControl {
  public:
    explicit TPrzycisk(TControl* parent);

    int GruboscLinii() const { return grubosc_; }
    void SetGruboscLinii(int v) {
        grubosc_ = v;
        update();
    }
    TColor KolorLinii1() const { return linia1_; }
    void SetKolorLinii1(TColor c) {
        linia1_ = c;
        update();
    }
    TColor KolorLinii2() const { return linia2_; }
    void SetKolorLinii2(TColor c) {
        linia2_ = c;
        update();
    }
    TColor KolorTla1() const { return tlo1_; }
    void SetKolorTla1(TColor c) {
        tlo1_ = c;
        update();
    }
    TColor KolorTla2() const { return tlo2_; }
    void SetKolorTla2(TColor c) {
        tlo2_ = c;
        update();
    }
    // The caption, a Windows-1250 text; "&" marks the accelerator letter, drawn underlined.
    const std::string& Napis() const { return napis_; }
    QString Caption() const override { return qs(napis_); }
    void SetNapis(const std::string& n) {
        napis_ = n;
        update();
    }
    int Rh() const { return rh_; }
    void SetRh(int v) {
        rh_ = v;
        update();
    }
    int Rv() const { return rv_; }
    void SetRv(int v) {
        rv_ = v;
        update();
    }
    bool podswietlony() const { return podswietlony_; }
    // The look the windows give their buttons: lines 1 pixel wide in one colour, the two
    // backgrounds (mouse away, mouse over) and corners rounded with radii of 20.
    void ustaw_wyglad(TColor linia, TColor tlo1, TColor tlo2) {
        grubosc_ = 1;
        linia1_ = linia2_ = linia;
        tlo1_ = tlo1;
        tlo2_ = tlo2;
        rh_ = rv_ = 20;
        update();
    }

    void Paint() override;
    void MouseMove(TShiftState s, int x, int y) override;
    void Click() override;

  private:
    int grubosc_ = 1, rh_ = 20, rv_ = 20;
    TColor linia1_ = 0xFFFFFF, linia2_ = 0x808080, tlo1_ = 0xFFFF00, tlo2_ = 0xFF0000;
    std::string napis_ = "Napis";
    bool podswietlony_ = false;
};
