/*
 * Checks the slider's touch handling and its drawing. Touch tests call Move and compare its
 * result, which tells whether the value changed, with the value held afterwards. Drawing tests let
 * the slider draw into a PixmapRecorder, which keeps the requested parts and icons in lists, so
 * positions are checked without a window.
 */
#include "WindowsPhoneTorvelGlimo/Slider.h"

#include "pixmap_recorder.h"

#include <gtest/gtest.h>

using TorvelTest::PixmapRecorder;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::Slider;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

TEST(SliderTouch, ValueFollowsTheTouchAlongTheTravel)
{
    struct Case {
        TinyPoint touch;
        bool changed;
        double value;
    };
    // With the corner at x 320 the travel runs from 342 to 546, 204 wide, so 444 gives 102 / 204 =
    // 0.5. The touch area is larger and includes its edges: x 270 to 618, y 350 to 494. Inside it,
    // a touch beyond the travel is clamped to 0 or 1.
    const Case cases[] = {
        {{342, 420}, true, 0.0},   // left end of the travel
        {{546, 420}, true, 1.0},   // right end
        {{444, 420}, true, 0.5},   // middle
        {{270, 350}, true, 0.0},   // inside the area, left of the travel (top-left corner of the area)
        {{618, 494}, true, 1.0},   // right of the travel (bottom-right corner of the area)
        {{444, 495}, false, 0.25}, // below the area
        {{619, 420}, false, 0.25}, // right of the area
        {{444, 349}, false, 0.25}, // above the area
        {{269, 420}, false, 0.25}, // left of the area
    };
    // The start value 0.25 differs from each accepted result, so an accepted touch must report a
    // change and a refused one must leave 0.25.
    for (const Case& c : cases) {
        Slider slider(TinyPoint(320, 400), 0.25);
        EXPECT_EQ(slider.Move(c.touch), c.changed) << c.touch.X << "," << c.touch.Y;
        EXPECT_DOUBLE_EQ(slider.getValueProperty(), c.value) << c.touch.X << "," << c.touch.Y;
    }
}

TEST(SliderTouch, TouchingTheSameValueAgainIsNoChange)
{
    Slider slider(TinyPoint(320, 400), 0.0);
    // x 300 lies left of the travel and clamps to 0, the value already held. Then (393 - 342) /
    // 204 = 0.25, and moving only in y changes nothing.
    EXPECT_FALSE(slider.Move(TinyPoint(300, 420)));
    EXPECT_TRUE(slider.Move(TinyPoint(393, 420)));
    EXPECT_DOUBLE_EQ(slider.getValueProperty(), 0.25);
    EXPECT_FALSE(slider.Move(TinyPoint(393, 430)));
}

TEST(SliderTouch, TravelMovesWithTheCorner)
{
    Slider slider(TinyPoint(0, 0), 0.0);
    EXPECT_EQ(slider.getPosLeftProperty(), 22);
    EXPECT_EQ(slider.getPosRightProperty(), 226);
    slider.setTopLeftCornerProperty(TinyPoint(100, 50));
    EXPECT_EQ(slider.getPosLeftProperty(), 122);
    EXPECT_EQ(slider.getPosRightProperty(), 326);
    EXPECT_TRUE(slider.Move(TinyPoint(326, 60)));
    EXPECT_DOUBLE_EQ(slider.getValueProperty(), 1.0);
}

TEST(SliderDraw, TrackKnobAndEndPictures)
{
    PixmapRecorder pixmap;
    pixmap.origin = TinyPoint(80, 0);
    Slider slider(TinyPoint(320, 400), 0.5);
    slider.Draw(pixmap);

    ASSERT_EQ(pixmap.parts.size(), 1u);
    EXPECT_EQ(pixmap.parts[0].channel, Def::CHJAUGE);
    // 320 less the origin's 80 gives 240. The icon rectangles below are not shifted this way.
    EXPECT_EQ(pixmap.parts[0].dest, TinyPoint(240, 400)); // the part drawing adds the origin back
    EXPECT_EQ(pixmap.parts[0].rect, TinyRect(0, 124, 0, 22));
    EXPECT_DOUBLE_EQ(pixmap.parts[0].zoom, 2.0);

    ASSERT_EQ(pixmap.icons.size(), 3u);
    struct Expected {
        int channel;
        int icon;
        TinyRect rect;
    };
    // TinyRect takes left, right, top, bottom. The knob is 94 wide, so it starts at 444 - 47 =
    // 397. The table follows the drawing order: knob, left picture, right picture.
    const Expected expected[] = {
        {Def::CHPAD, 1, TinyRect(397, 491, 375, 469)}, // knob centred on (444, 422)
        {Def::CHELEMENT, 37, TinyRect(255, 315, 390, 450)},
        {Def::CHELEMENT, 38, TinyRect(573, 633, 390, 450)},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pixmap.icons[i].channel, expected[i].channel) << i;
        EXPECT_EQ(pixmap.icons[i].icon, expected[i].icon) << i;
        EXPECT_EQ(pixmap.icons[i].rect, expected[i].rect) << i;
        EXPECT_DOUBLE_EQ(pixmap.icons[i].opacity, 1.0);
        EXPECT_FALSE(pixmap.icons[i].useHotSpot);
    }
}

TEST(SliderDraw, KnobPositionTruncatesTowardTheLeft)
{
    PixmapRecorder pixmap;
    // 0.999 separates truncating from rounding: rounding would give 204 and put the left edge at
    // 179 instead of 178.
    Slider slider(TinyPoint(0, 0), 0.999);
    slider.Draw(pixmap);
    // 0.999 x 204 = 203.8: the knob centre is at 22 + 203.
    EXPECT_EQ(pixmap.icons[0].rect.Left, 22 + 203 - 47);
}
