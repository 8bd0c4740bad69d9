// TPrzycisk.
#include "components/Przycisk.h"

TPrzycisk::TPrzycisk(TControl* parent) : TGraphicControl(parent) {
    resize(75, 25);
}

void TPrzycisk::Paint() {
    TCanvas& c = *Canvas();
    // The second colour pair (linia2_, tlo2_) shows only while the button is both enabled and
    // highlighted; a disabled button always gets the first pair.
    const bool jasny = Enabled() && podswietlony_;
    c.Pen()->SetWidth(grubosc_);
    c.Pen()->SetColor(jasny ? linia2_ : linia1_);
    c.Brush()->SetColor(jasny ? tlo2_ : tlo1_);
    c.RoundRect(0, 0, Width(), Height(), rh_, rv_);
    c.Font()->Assign(*Font());
    if (QPainter* p = c.painter()) {
        p->setFont(c.Font()->toQFont());
        p->setPen(toQColor(c.Font()->Color()));
        p->drawText(QRect(0, 0, Width(), Height()), Qt::AlignCenter | Qt::TextShowMnemonic, qs(napis_));
    }
}

// The first move over the button highlights it and captures the mouse, so moves keep arriving
// after the pointer leaves; a later move outside 0..Width by 0..Height drops the highlight and
// releases the capture.
void TPrzycisk::MouseMove(TShiftState s, int x, int y) {
    if (!podswietlony_) {
        podswietlony_ = true;
        SetMouseCapture(true);
        Repaint();
    } else if (x < 0 || y < 0 || x > Width() || y > Height()) {
        podswietlony_ = false;
        SetMouseCapture(false);
        Repaint();
    }
    TGraphicControl::MouseMove(s, x, y);
}

void TPrzycisk::Click() {
    // A click ends the hover state and releases the capture before the base click handler runs.
    podswietlony_ = false;
    SetMouseCapture(false);
    Repaint();
    TGraphicControl::Click();
}
