// The panel with the collapsing square and the rounded button, painted and clicked.
#include "components/APanel.h"
#include "components/Przycisk.h"
#include "platform/ui/forms.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Grabs the widget afresh on each call, so the colour read is what is painted now, after any hover
// or state change.
TColor at(QWidget* w, int x, int y) {
    return fromQColor(w->grab().toImage().pixelColor(x, y));
}

// Bounding box of the pixels of an image that are none of the given colours.
TRect others(const QImage& img, std::initializer_list<TColor> known) {
    // Starts inverted, with left and top at the far edges and right and bottom at 0, so the first
    // unknown pixel sets all four sides; for example, one stray pixel at (3, 4) gives {3, 4, 4,
    // 5}.
    TRect r{img.width(), img.height(), 0, 0};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const TColor c = fromQColor(img.pixelColor(x, y));
            if (std::find(known.begin(), known.end(), c) != known.end()) continue;
            // Right and Bottom are exclusive, hence x + 1 and y + 1.
            r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
                 std::max(r.Bottom, y + 1)};
        }
    // Right still 0 means no pixel outside the known colours was found, so an empty rectangle is
    // returned.
    return r.Right == 0 ? TRect{} : r;
}

// A silver form lets the rounded corners show the form's colour; at 81 x 33 the button's centre is
// (40.5, 16.5), which the caption checks below rely on.
struct PrzyciskTest : ::testing::Test {
    TForm form;
    TPrzycisk* b = nullptr;
    void SetUp() override {
        form.SetColor(clSilver);
        b = new TPrzycisk(&form);
        b->SetBounds(10, 10, 81, 33);
        form.Show();
    }
};

TEST_F(PrzyciskTest, NewButtonShowsItsCaptionCentredOnCyanWithAWhiteOutline) {
    EXPECT_EQ(b->Napis(), "Napis");
    EXPECT_EQ(at(b, 8, 16), clAqua);
    EXPECT_EQ(at(b, 40, 0), clWhite);
    EXPECT_EQ(at(b, 0, 0), clSilver); // rounded corner
    const TRect text = others(b->grab().toImage(), {clAqua, clWhite, clSilver});
    ASSERT_GT(text.Width(), 10);
    // The caption's box must centre on the button within 2 pixels horizontally and 3 vertically,
    // leaving room for font metrics.
    EXPECT_NEAR((text.Left + text.Right) / 2.0, 40.5, 2.0);
    EXPECT_NEAR((text.Top + text.Bottom) / 2.0, 16.5, 3.0);
}

TEST_F(PrzyciskTest, MouseOverTurnsItBlueWithAGreyOutlineAndLeavingTurnsItBack) {
    QTest::mouseMove(b, QPoint(20, 10));
    EXPECT_TRUE(b->podswietlony());
    EXPECT_TRUE(b->MouseCapture());
    EXPECT_EQ(at(b, 8, 16), clBlue);
    EXPECT_EQ(at(b, 40, 0), clGray);
    b->MouseMove(0, 82, 10); // a captured move beyond the right edge
    EXPECT_FALSE(b->podswietlony());
    EXPECT_FALSE(b->MouseCapture());
    EXPECT_EQ(at(b, 8, 16), clAqua);
    b->MouseMove(0, 81, 33); // the edge itself is still inside: no change of state
    EXPECT_TRUE(b->podswietlony());
    // A second move to the same inside point must not toggle the highlight off: entering is a
    // state, not a switch.
    b->MouseMove(0, 81, 33);
    EXPECT_TRUE(b->podswietlony());
}

TEST_F(PrzyciskTest, DisabledButtonKeepsTheNormalColours) {
    b->MouseMove(0, 5, 5);
    b->SetEnabled(false);
    EXPECT_EQ(at(b, 8, 16), clAqua);
    EXPECT_EQ(at(b, 40, 0), clWhite);
}

TEST_F(PrzyciskTest, ClickRaisesOnClickAfterDroppingTheHover) {
    int clicks = 0;
    b->OnClick = [&](TObject* s) {
        EXPECT_EQ(s, b);
        // Checked inside the handler, so the hover must already be dropped when OnClick is raised.
        EXPECT_FALSE(b->podswietlony());
        ++clicks;
    };
    QTest::mouseMove(b, QPoint(20, 10));
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->MouseCapture());
}

// A 200 x 150 client area fixes the sizes the aligned panels take; mini and maxi count the
// collapse and expand events.
struct APanelTest : ::testing::Test {
    TForm form;
    TAPanel* p = nullptr;
    TButton* child = nullptr;
    int mini = 0, maxi = 0;
    void SetUp() override {
        form.SetClientWidth(200);
        form.SetClientHeight(150);
        p = new TAPanel(&form);
        child = new TButton(p);
        p->OnAMini = [this](TObject*) { ++mini; };
        p->OnAMaxi = [this](TObject*) { ++maxi; };
        form.Show();
    }
    // One press and release at a single point, which is one toggle when it lands on the square.
    void press(int x, int y) {
        QTest::mousePress(p, Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(x, y));
    }
    TPoint square() const {
        int x = 0, y = 0;
        p->daj_wspolrzedne(x, y);
        return {x, y};
    }
};

TEST_F(APanelTest, TopAlignedPanelCollapsesToAStripAndExpandsToItsHeight) {
    p->SetHeight(60);
    p->SetAlign(alTop);
    // With a height of 60 the square's corner sits at (5, 47); (9, 51) lies inside it.
    EXPECT_EQ(square(), (TPoint{5, 47}));
    press(20, 20); // outside the square
    EXPECT_TRUE(p->rozwiniety());
    press(9, 51);
    EXPECT_FALSE(p->rozwiniety());
    EXPECT_EQ(p->Height(), 18);
    EXPECT_EQ(p->Width(), 200);
    // Collapsed to an 18-pixel strip, the square moves to (5, 5).
    EXPECT_EQ(square(), (TPoint{5, 5}));
    EXPECT_FALSE(child->Visible());
    EXPECT_EQ(mini, 1);
    press(5, 13); // the square's edges count as inside
    EXPECT_TRUE(p->rozwiniety());
    EXPECT_EQ(p->Height(), 60);
    EXPECT_TRUE(child->Visible());
    EXPECT_EQ(maxi, 1);
}

TEST_F(APanelTest, SquarePlacesFollowAlignmentAndPosition) {
    struct Case {
        TAlign align;
        TAlignment pol;
        TPoint open, closed;
        TRect closedBounds;
    } cases[] = {
        {alRight, taRightJustify, {67, 137}, {5, 137}, Rect(182, 0, 200, 150)},
        {alLeft, taLeftJustify, {67, 5}, {5, 5}, Rect(0, 0, 18, 150)},
        {alBottom, taCenter, {187, 27}, {187, 5}, Rect(0, 132, 200, 150)},
    };
    // Each case builds its own form, so no panel from an earlier case takes up room along the
    // edge.
    for (const Case& c : cases) {
        TForm f;
        f.SetClientWidth(200);
        f.SetClientHeight(150);
        TAPanel* a = new TAPanel(&f);
        a->SetBounds(0, 0, 80, 40);
        a->SetAlign(c.align);
        a->SetAPolozenie(c.pol);
        int x = 0, y = 0;
        a->daj_wspolrzedne(x, y);
        EXPECT_EQ((TPoint{x, y}), c.open) << c.align;
        // Clicks one pixel inside the open square to collapse the panel, then reads the square's
        // new place.
        a->MouseDown(mbLeft, 0, x + 1, y + 1);
        a->daj_wspolrzedne(x, y);
        EXPECT_EQ((TPoint{x, y}), c.closed) << c.align;
        EXPECT_EQ(a->BoundsRect(), c.closedBounds) << c.align;
        // Clicking exactly on the collapsed square's corner expands the panel again.
        a->MouseDown(mbLeft, 0, x, y);
        // After expanding, a bottom panel spans the full width of 200 at its own height of 40,
        // while left and right panels keep their width of 80 over the full height of 150.
        EXPECT_EQ(a->Width() * a->Height(), c.align == alBottom ? 200 * 40 : 80 * 150);
    }
}

// With the whole area active, any click toggles the panel; with auto-hiding off, the child stays
// visible.
TEST_F(APanelTest, WholeAreaToggleWithoutHidingChildren) {
    p->SetBounds(0, 0, 100, 50);
    p->SetAktywneCalePole(true);
    p->SetAutoUkrywanie(false);
    press(50, 20);
    EXPECT_FALSE(p->rozwiniety());
    EXPECT_TRUE(child->Visible());
}

TEST_F(APanelTest, PaintsGradientOrPlainPanelAndTheSquare) {
    p->SetBounds(0, 0, 100, 60);
    p->SetCaption("XXXX");
    // The child is hidden so it does not cover the pixels sampled.
    child->SetVisible(false);
    // Plain panel: bevel and caption.
    QImage img = p->grab().toImage();
    EXPECT_EQ(fromQColor(img.pixelColor(0, 0)), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(fromQColor(img.pixelColor(99, 59)), ColorToRGB(clBtnShadow));
    // Every colour but the caption's is listed, so the box bounds only the caption's glyphs.
    const TRect caption =
        others(img, {clSilver, ColorToRGB(clBtnHighlight), ColorToRGB(clBtnShadow), clBlue, clWhite});
    EXPECT_NEAR((caption.Left + caption.Right) / 2.0, 50, 3);
    // The square: filled with AKolorTla1, outlined in AKolorLinii1, at (5, 47).
    EXPECT_EQ(fromQColor(img.pixelColor(9, 51)), clBlue);
    EXPECT_EQ(fromQColor(img.pixelColor(5, 47)), clWhite);
    // Gradient: no bevel, no caption.
    p->SetColor(clWhite);
    // Setting a gradient colour switches to a top-to-bottom gradient from Color to AKolorGrad.
    p->SetAKolorGrad(clBlack);
    img = p->grab().toImage();
    EXPECT_EQ(fromQColor(img.pixelColor(50, 0)), clWhite);
    EXPECT_EQ(fromQColor(img.pixelColor(50, 59)), clBlack);
    // Samples every seventh pixel along row 30: the same colour across a row means the gradient
    // runs only vertically.
    for (int x = 0; x < 100; x += 7)
        EXPECT_EQ(img.pixelColor(x, 30), img.pixelColor(0, 30));
    // Under the mouse the square takes the second colours.
    QTest::mouseMove(p, QPoint(8, 50));
    EXPECT_EQ(at(p, 9, 51), clAqua);
    QTest::mouseMove(p, QPoint(50, 20));
    EXPECT_EQ(at(p, 9, 51), clBlue);
}

} // namespace
