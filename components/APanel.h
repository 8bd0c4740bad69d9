// TAPanel: a panel with a gradient background and a small square that collapses it to a
// strip (along its aligned edge) and expands it again.
#pragma once
#include "platform/ui/controls.h"

class TAPanel : public TCustomPanel {
  public:
    explicit TAPanel(TControl* parent);

    int ARozmiar() const { return rozmiar_; }
    // Each setter stores its value and calls update() to schedule a repaint.
    void SetARozmiar(int v) {
        rozmiar_ = v;
        update();
    }
    int AMargines() const { return margines_; }
    void SetAMargines(int v) {
        margines_ = v;
        update();
    }
    TAlignment APolozenie() const { return polozenie_; }
    void SetAPolozenie(TAlignment v) {
        polozenie_ = v;
        update();
    }
    int AGruboscLinii() const { return grubosc_; }
    void SetAGruboscLinii(int v) {
        grubosc_ = v;
        update();
    }
    bool AutoUkrywanie() const { return autoUkrywanie_; }
    void SetAutoUkrywanie(bool v) {
        autoUkrywanie_ = v;
        update();
    }
    bool AktywneCalePole() const { return calePole_; }
    void SetAktywneCalePole(bool v) {
        calePole_ = v;
        update();
    }
    TColor AKolorLinii1() const { return linia1_; }
    void SetAKolorLinii1(TColor c) {
        linia1_ = c;
        update();
    }
    TColor AKolorLinii2() const { return linia2_; }
    void SetAKolorLinii2(TColor c) {
        linia2_ = c;
        update();
    }
    TColor AKolorTla1() const { return tlo1_; }
    void SetAKolorTla1(TColor c) {
        tlo1_ = c;
        update();
    }
    TColor AKolorTla2() const { return tlo2_; }
    void SetAKolorTla2(TColor c) {
        tlo2_ = c;
        update();
    }
    TColor AKolorGrad() const { return grad_; }
    void SetAKolorGrad(TColor c) {
        grad_ = c;
        update();
    }
    bool AHorGrad() const { return horGrad_; }
    void SetAHorGrad(bool v) {
        horGrad_ = v;
        update();
    }

    // OnAMini fires after a click collapses the panel, OnAMaxi after one expands it.
    TNotifyEvent OnAMini, OnAMaxi;

    bool rozwiniety() const { return rozwiniety_; }
    // The top-left corner of the toggle square in the panel's coordinates.
    void daj_wspolrzedne(int& x, int& y) const;

    void Paint() override;
    void MouseMove(TShiftState s, int x, int y) override;
    void MouseDown(TMouseButton b, TShiftState s, int x, int y) override;

  private:
    bool wKwadracie(int x, int y) const;
    // Left or right alignment collapses the width; any other alignment collapses the height.
    bool poziomy() const { return Align() == alLeft || Align() == alRight; }

    // The square's side and its distance from the panel's edges, in pixels; the collapsed strip is
    // rozmiar_ + 2·margines_ thick.
    int rozmiar_ = 8, margines_ = 5, grubosc_ = 1;
    TAlignment polozenie_ = taLeftJustify;
    bool autoUkrywanie_ = true, calePole_ = false;
    TColor linia1_ = 0xFFFFFF, linia2_ = 0xFFFFFF, tlo1_ = 0xFF0000, tlo2_ = 0xFFFF00;
    TColor grad_ = 0xC0C0C0;
    bool horGrad_ = false;
    bool rozwiniety_ = true;
    // The expanded width and height, saved by MouseDown just before collapsing.
    int pamSzer_ = 0, pamWys_ = 0;
    // Set and cleared by MouseMove as the pointer crosses the square's bounds.
    bool nadKwadratem_ = false; // the square shows the second colours while true
};
