/*
 * Checks where icons land and in what colour, for several viewport sizes. Loading fixes a zoom
 * that fits a 640 x 480 play area into the viewport and an origin that centres it. HudIcon adds
 * the origin and then scales, while QuickIcon scales without the origin and then applies the
 * hot-spot zoom, so the same coordinates can end up in different places. Tests that draw start
 * with Load, which also gives them a pixmap with no hot spot left over from an earlier one.
 */
#include "pixmap_fixture.h"

#include <cmath>

using namespace TorvelTest;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

namespace {

class PixmapGeometry : public PixmapFixture {};

} // namespace

TEST_F(PixmapGeometry, ZoomOriginAndBoundsFollowTheViewport)
{
    struct Case {
        int width, height;
        double zoom;
        TinyPoint origin;
        TinyRect bounds;
    };
    // The zoom is the smaller of width / 640 and height / 480: 1280 x 720 allows 2 and 1.5, so 1.5
    // wins. The origin is half the leftover in screen pixels, (1280 - 640 * 1.5) / 2 = 160, and
    // the bounds are the viewport divided by the zoom, 1280 / 1.5 cut to 853.
    const Case cases[] = {
        {1280, 720, 1.5, {160, 0}, {0, 853, 0, 480}},
        {800, 800, 1.25, {0, 100}, {0, 640, 0, 640}},
        {800, 480, 1.0, {80, 0}, {0, 800, 0, 480}},
        {640, 480, 1.0, {0, 0}, {0, 640, 0, 480}},
    };
    for (const Case& c : cases) {
        auto& p = Load(c.width, c.height);
        EXPECT_DOUBLE_EQ(p.getZoomProperty(), c.zoom) << c.width << "x" << c.height;
        EXPECT_EQ(p.getOriginProperty(), c.origin) << c.width << "x" << c.height;
        EXPECT_EQ(p.getDrawBoundsProperty(), c.bounds) << c.width << "x" << c.height;
    }
}

TEST_F(PixmapGeometry, GeometryIsFixedAtLoadTime)
{
    auto& p = Load(1280, 720);
    // Resizing without loading again leaves the stored zoom and origin alone. The bounds do not
    // use that stored zoom: dividing 800 by 1.5 would give 533, not the 800 expected below.
    game->SetScreen(800, 480);
    EXPECT_DOUBLE_EQ(p.getZoomProperty(), 1.5);
    EXPECT_EQ(p.getOriginProperty(), TinyPoint(160, 0));
    // The bounds, though, always describe the current viewport.
    EXPECT_EQ(p.getDrawBoundsProperty(), TinyRect(0, 800, 0, 480));
}

TEST_F(PixmapGeometry, BeforeLoadingNothingIsScaled)
{
    // Built directly, since Load would also call LoadContent and set the geometry.
    WindowsPhoneTorvelGlimo::Pixmap p(game.get(), game->getGraphics());
    EXPECT_DOUBLE_EQ(p.getZoomProperty(), 0.0);
    EXPECT_EQ(p.getOriginProperty(), TinyPoint(0, 0));
}

TEST_F(PixmapGeometry, HudIconLandsAtTheScaledCorner1280x720)
{
    auto& p = Load(1280, 720);
    // Play-area (100, 50) + origin (160, 0) = (260, 50), times 1.5; a 40-pixel button is 60 wide.
    p.HudIcon(Def::CHBUTTON, 5, TinyPoint(100, 50));
    ExpectDrawnExactly(390, 75, 450, 135);
    EXPECT_EQ(Pixel(420, 105), IconColour(TagButton, 5));
}

TEST_F(PixmapGeometry, HudIconLandsAtTheScaledCorner800x800)
{
    auto& p = Load(800, 800);
    // (100, 50) + origin (0, 100) = (100, 150), times 1.25.
    p.HudIcon(Def::CHBUTTON, 5, TinyPoint(100, 50));
    // 150 * 1.25 is 187.5, cut to 187. The 40-pixel icon becomes 50, so the bottom edge is 237.
    ExpectDrawnExactly(125, 187, 175, 237);
    EXPECT_EQ(Pixel(150, 212), IconColour(TagButton, 5));
}

TEST_F(PixmapGeometry, ExplicitRectangleSizeStretchesTheIcon)
{
    auto& p = Load(640, 480);
    // The rectangle is 100 wide and 50 high, so the square 40-pixel button is stretched by a
    // different factor each way.
    p.DrawIcon(Def::CHBUTTON, 6, TinyRect(10, 110, 20, 70), 1.0, false);
    ExpectDrawnExactly(10, 20, 110, 70);
    EXPECT_EQ(Pixel(60, 45), IconColour(TagButton, 6));
}

TEST_F(PixmapGeometry, HotSpotZoomPushesEdgesAwayFromTheHotSpot)
{
    struct Case {
        double hotSpotZoom;
        int left, top, right, bottom;
    };
    // At 1280 x 720 the icon at (300, 200) scales to (450, 300)-(510, 360).
    const Case cases[] = {
        {1.0, 450, 300, 510, 360}, // exactly 1: unchanged
        {0.5, 450, 300, 510, 360}, // below 1: unchanged as well
        {2.0, 500, 300, 620, 420}, // every edge twice as far from (400, 300)
    };
    for (const Case& c : cases) {
        auto& p = Load(1280, 720);
        // The hot spot belongs to the pixmap, and each row loads a new one, so it has to be set
        // after Load.
        p.SetHotSpot(c.hotSpotZoom, 400, 300);
        p.QuickIcon(Def::CHBUTTON, 5, TinyPoint(300, 200));
        SCOPED_TRACE("hot-spot zoom " + std::to_string(c.hotSpotZoom));
        ExpectDrawnExactly(c.left, c.top, c.right, c.bottom);
    }
}

TEST_F(PixmapGeometry, HudIconsIgnoreTheHotSpot)
{
    auto& p = Load(640, 480);
    // If this applied to HUD icons, the one below would start at (200, 200) and be 80 pixels wide.
    p.SetHotSpot(2.0, 0, 0);
    p.HudIcon(Def::CHBUTTON, 5, TinyPoint(100, 100));
    ExpectDrawnExactly(100, 100, 140, 140);
}

TEST_F(PixmapGeometry, HotSpotToHudUndoesTheCameraZoom)
{
    auto& p = Load(1280, 720);
    struct Case {
        double zoom;
        TinyPoint in, out;
    };
    // In the last row the offsets are negative: (300 - 400) / 2 + 400 - 160 = 190 and (100 - 300)
    // / 2 + 300 = 200. The vertical origin is 0 on this screen, so nothing comes off Y.
    const Case cases[] = {
        {0.0, {500, 400}, {500, 400}}, // no zoom set: unchanged, origin not removed
        {2.0, {500, 400}, {290, 350}}, // (500-400)/2+400-160, (400-300)/2+300
        {1.0, {500, 400}, {340, 400}}, // only the origin comes off
        {2.0, {300, 100}, {190, 200}}, // left of and above the hot spot
    };
    for (const Case& c : cases) {
        p.SetHotSpot(c.zoom, 400, 300);
        EXPECT_EQ(p.HotSpotToHud(c.in), c.out) << "zoom " << c.zoom;
    }
}

TEST_F(PixmapGeometry, OpacityDarkensAsWellAsFades)
{
    auto& p = Load(640, 480);
    // Black adds nothing to the blend, so what is read back is the icon's share alone.
    game->ClearTo(Black);
    p.QuickIcon(Def::CHTORVELGLIMO, 0, TinyPoint(0, 0), 0.5, 0.0);
    // The colour (127, 127, 127, 127) tints the texel and then blends it at half
    // alpha: each channel ends at about a quarter of the sheet's value.
    const Rgba drawn = Pixel(320, 80);
    const Rgba sheet = IconColour(TagTorvel, 0);
    // The factor 127 / 255 appears twice, once for the tint and once for the alpha. The tolerance
    // of 2 below leaves room for rounding in each step.
    const double expectedB = sheet.b * (127.0 / 255) * (127.0 / 255);
    EXPECT_NEAR(drawn.b, expectedB, 2.0);
    EXPECT_NEAR(drawn.r, sheet.r * (127.0 / 255) * (127.0 / 255), 2.0);

    // Drawn lower down, clear of the first icon, to show that full opacity gives back the sheet's
    // exact colour.
    p.QuickIcon(Def::CHTORVELGLIMO, 0, TinyPoint(0, 200), 1.0, 0.0);
    EXPECT_EQ(Pixel(320, 280), sheet);
}

TEST_F(PixmapGeometry, OpacityOutsideZeroToOneIsHeldToTheRange)
{
    auto& p = Load(640, 480);
    game->ClearTo(Black);
    // Just above 1 must not wrap the alpha byte round to nearly transparent.
    p.QuickIcon(Def::CHTORVELGLIMO, 0, TinyPoint(0, 0), 1.01, 0.0);
    EXPECT_EQ(Pixel(320, 80), IconColour(TagTorvel, 0));
    p.QuickIcon(Def::CHBUTTON, 5, TinyPoint(0, 200), -0.5, 0.0);
    // A NaN fails every ordered comparison, so a plain clamp could let it through. It has to end
    // up drawing nothing, just like an opacity below 0.
    p.QuickIcon(Def::CHBUTTON, 5, TinyPoint(100, 200), std::nan(""), 0.0);
    EXPECT_EQ(Pixel(20, 220), Black);
    EXPECT_EQ(Pixel(120, 220), Black);
}

TEST_F(PixmapGeometry, RotationTurnsTheIconAboutItsCentre)
{
    auto& p = Load(640, 480);
    // The icon is 60 x 60 with its centre at (130, 130), so the probes at 115 and 145 fall in the
    // middle of its four quadrants.
    p.QuickIcon(Def::CHGLIMO, 0, TinyPoint(100, 100), 1.0, 90.0);
    // A quarter turn clockwise: top-left goes to top-right, and so on round.
    EXPECT_EQ(Pixel(145, 115), QuadrantTL);
    EXPECT_EQ(Pixel(145, 145), QuadrantTR);
    EXPECT_EQ(Pixel(115, 145), QuadrantBR);
    EXPECT_EQ(Pixel(115, 115), QuadrantBL);
    // Turned about its corner instead, it would lie left of x = 100.
    EXPECT_EQ(Pixel(70, 130), Cornflower);

    p.Start();
    // Without rotation the icon covers the same square, with each quadrant back in its own corner.
    p.QuickIcon(Def::CHGLIMO, 0, TinyPoint(100, 100), 1.0, 0.0);
    EXPECT_EQ(Pixel(115, 115), QuadrantTL);
    EXPECT_EQ(Pixel(145, 145), QuadrantBR);
}

TEST_F(PixmapGeometry, SourceCellsFollowEachSheetsGrid)
{
    struct Case {
        int channel;
        int icon;
        Rgba colour;
        int width, height;
    };
    const Case cases[] = {
        {Def::CHOBJECT, 5, IconColour(TagObject, 5), 64, 64}, // one-pixel lines between cells
        {Def::CHOBJECT, 15, IconColour(TagObject, 15), 64, 64},
        {Def::CHGLIMO, 7, IconColour(TagGlimo, 7), 60, 60},
        {Def::CHELEMENT, 38, IconColour(TagElement, 38), 60, 60},
        {Def::CHGLIMO2, 3, IconColour(TagGlimo1, 3), 60, 60}, // channels 11-13 share one sheet
        {Def::CHPAD, 20, IconColour(TagPad, 20), 140, 140},
        {Def::CHEXPLO, 60, IconColour(TagExplo, 60), 128, 64}, // explosion sizes per icon
        {Def::CHEXPLO, 66, IconColour(TagExplo, 66), 144, 144},
        {Def::CHEXPLO, 12, IconColour(TagExplo, 12), 128, 128},
        {Def::CHGEAR, 0, IconColour(TagGear, 0), 226, 226},
    };
    for (const Case& c : cases) {
        auto& p = Load(640, 480);
        p.QuickIcon(c.channel, c.icon, TinyPoint(100, 50));
        SCOPED_TRACE("channel " + std::to_string(c.channel) + " icon " + std::to_string(c.icon));
        // The size check catches a cell of the wrong width or height. The corner checks after it
        // catch a source rectangle that is off by a pixel, which would show a separating line or a
        // neighbouring icon.
        ExpectDrawnExactly(100, 50, 100 + c.width, 50 + c.height);
        // At scale 1 every drawn pixel is one texel: the four corners are the icon's own.
        EXPECT_EQ(Pixel(100, 50), c.colour);
        EXPECT_EQ(Pixel(100 + c.width - 1, 50 + c.height - 1), c.colour);
        EXPECT_EQ(Pixel(100 + c.width - 1, 50), c.colour);
        EXPECT_EQ(Pixel(100, 50 + c.height - 1), c.colour);
    }
}

TEST_F(PixmapGeometry, ChannelsWithoutIconsDrawNothing)
{
    auto& p = Load(640, 480);
    // The gauge channel is in the list although it has a picture: its parts go through DrawPart,
    // not through icon numbers.
    for (int channel : {0, Def::CHDECOR, Def::CHJAUGE, 7, 8, 18, -1}) {
        p.QuickIcon(channel, 0, TinyPoint(10, 10));
    }
    p.QuickIcon(Def::CHBUTTON, -1, TinyPoint(10, 10));
    p.QuickIcon(Def::CHBUTTON, -7, TinyPoint(10, 10));
    // One probe at the end serves all the calls, since they share one position and nothing clears
    // the screen between them.
    EXPECT_EQ(Pixel(20, 20), Cornflower);
}

TEST_F(PixmapGeometry, WithoutAGraphicsDeviceThereIsNothingToShow)
{
    Microsoft::Xna::Framework::Graphics::GraphicsDeviceManager unbound;
    WindowsPhoneTorvelGlimo::Pixmap p(game.get(), unbound);
    // Loading without a device must return quietly and leave the zoom and origin at their unloaded
    // values, with empty bounds because there is no viewport to describe.
    p.LoadContent();
    EXPECT_EQ(p.getDrawBoundsProperty(), TinyRect());
    EXPECT_DOUBLE_EQ(p.getZoomProperty(), 0.0);
    EXPECT_EQ(p.getOriginProperty(), TinyPoint(0, 0));
}
