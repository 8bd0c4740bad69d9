// TAPanel.
#include "components/APanel.h"

TAPanel::TAPanel(TControl* parent) : TCustomPanel(parent) {
    SetColor(0xC0C0C0);
}

// Horizontal here means aligned left or right, where collapsing changes the width. Example with
// rozmiar 8, margines 5: an expanded left-aligned panel 200 wide puts the square at x = 200-5-8 =
// 187, y = 5. Collapsed, the strip is 8+2·5 = 18 wide and the square sits at x = 5, with a margin
// of 5 on each side.
void TAPanel::daj_wspolrzedne(int& x, int& y) const {
    const int r = rozmiar_, m = margines_;
    const bool daleko = polozenie_ != taLeftJustify;
    if (rozwiniety_) {
        if (poziomy()) {
            x = Width() - m - r;
            y = daleko ? Height() - m - r : m;
        } else {
            x = daleko ? Width() - m - r : m;
            y = Height() - m - r;
        }
    } else {
        if (poziomy()) {
            x = m;
            y = daleko ? Height() - m - r : m;
        } else {
            x = daleko ? Width() - m - r : m;
            y = m;
        }
    }
}

bool TAPanel::wKwadracie(int x, int y) const {
    int kx = 0, ky = 0;
    daj_wspolrzedne(kx, ky);
    // The bounds are inclusive, so a square of size 8 accepts 9 pixels along each axis.
    return kx <= x && x <= kx + rozmiar_ && ky <= y && y <= ky + rozmiar_;
}

void TAPanel::Paint() {
    TCanvas& c = *Canvas();
    // With the gradient colour equal to the panel colour, as both defaults are, the panel paints
    // plainly.
    if (grad_ == Color())
        TCustomPanel::Paint();
    else
        c.GradientFill(ClientRect(), Color(), grad_, horGrad_);
    int x = 0, y = 0;
    daj_wspolrzedne(x, y);
    const int r = rozmiar_;
    c.Pen()->SetColor(nadKwadratem_ ? linia2_ : linia1_);
    c.Brush()->SetColor(nadKwadratem_ ? tlo2_ : tlo1_);
    c.Polygon({{x, y}, {x + r, y}, {x + r, y + r}, {x, y + r}});
}

void TAPanel::MouseMove(TShiftState s, int x, int y) {
    // Repaints only when the mouse enters or leaves the square, not on every move.
    const bool w = wKwadracie(x, y);
    if (w && !nadKwadratem_) {
        nadKwadratem_ = true;
        Repaint();
    } else if (!w && nadKwadratem_) {
        nadKwadratem_ = false;
        Repaint();
    }
    TCustomPanel::MouseMove(s, x, y);
}

// With calePole_ set, a click anywhere toggles; otherwise only a click on the square does. The
// base handler runs in both cases.
void TAPanel::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    if (calePole_ || wKwadracie(x, y)) {
        // The size is remembered before collapsing, so expanding restores the width or height the
        // panel had.
        if (rozwiniety_) {
            pamSzer_ = Width();
            pamWys_ = Height();
        }
        rozwiniety_ = !rozwiniety_;
        const int pasek = rozmiar_ + 2 * margines_;
        if (poziomy())
            SetWidth(rozwiniety_ ? pamSzer_ : pasek);
        else
            SetHeight(rozwiniety_ ? pamWys_ : pasek);
        // With autoUkrywanie_ set, the child controls are hidden while the panel is collapsed and
        // shown again when it expands.
        if (autoUkrywanie_)
            for (QObject* o : children())
                if (auto* c = dynamic_cast<TControl*>(o)) c->SetVisible(rozwiniety_);
        // The events fire after the resize, so handlers see the new size.
        if (!rozwiniety_ && OnAMini) OnAMini(this);
        if (rozwiniety_ && OnAMaxi) OnAMaxi(this);
        Repaint();
    }
    TCustomPanel::MouseDown(b, s, x, y);
}
