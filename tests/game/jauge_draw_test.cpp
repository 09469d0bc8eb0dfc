/*
 * Checks a gauge that draws itself by sending parts to a drawing service, here a recorder that
 * lists them instead of painting. Changing the level, mode or visibility raises a redraw request.
 * Draw uses the request up and, when the gauge is visible, sends a frame and then a coloured fill
 * if the level is above zero. Create, usually called through Make, has to come first, since it
 * ties the gauge to its recorder.
 */
#include "WindowsPhoneTorvelGlimo/Jauge.h"

#include "HeadlessSdl.h"
#include "pixmap_recorder.h"

#include <gtest/gtest.h>

using TorvelTest::PixmapRecorder;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::Jauge;
using WindowsPhoneTorvelGlimo::JaugeMode;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

namespace {

struct JaugeFixture : ::testing::Test {
    PixmapRecorder pixmap;
    // Declared after pixmap because the gauge is handed that recorder's address: members are
    // destroyed in reverse order, so the recorder outlives it.
    Jauge jauge;

    // A failed ASSERT_TRUE returns from this helper alone, so the calling test would still run on.
    void Make(bool minimize, JaugeMode mode = JaugeMode::Red)
    {
        ASSERT_TRUE(jauge.Create(&pixmap, nullptr, TinyPoint(100, 200), mode, minimize));
    }
};

} // namespace

TEST(JaugeState, StartsInertAndHidden)
{
    Jauge jauge;
    EXPECT_TRUE(jauge.GetHide());
    EXPECT_EQ(jauge.GetLevel(), 0);
    EXPECT_EQ(jauge.GetMode(), JaugeMode::Empty);
    EXPECT_DOUBLE_EQ(jauge.getZoomProperty(), 1.0);
    jauge.SetHide(false);
    jauge.SetLevel(50);
    jauge.Draw(); // no drawing service yet: nothing to crash on
}

TEST_F(JaugeFixture, CreateSetsSizeAndAsksForADraw)
{
    Make(false, JaugeMode::Blue);
    EXPECT_EQ(jauge.GetDim(), TinyPoint(124, 22));
    EXPECT_EQ(jauge.GetPos(), TinyPoint(100, 200));
    EXPECT_EQ(jauge.GetMode(), JaugeMode::Blue);
    EXPECT_TRUE(jauge.GetHide());
    EXPECT_TRUE(jauge.GetRedraw());
}

TEST_F(JaugeFixture, LevelIsClampedAndOnlyAChangeAsksForARedraw)
{
    Make(true);
    struct Case {
        int set;
        int stored;
        bool redraw;
    };
    // Each row starts from the previous row's level with the redraw request consumed.
    const Case cases[] = {{150, 100, true}, {100, 100, false}, {-5, 0, true}, {0, 0, false}, {42, 42, true}};
    for (const Case& c : cases) {
        // The gauge is still hidden, so Draw sends nothing and just clears the request. Without
        // it, the request left by Create or by the row before would break the rows that expect
        // false.
        jauge.Draw();
        ASSERT_FALSE(jauge.GetRedraw());
        jauge.SetLevel(c.set);
        EXPECT_EQ(jauge.GetLevel(), c.stored) << "set " << c.set;
        EXPECT_EQ(jauge.GetRedraw(), c.redraw) << "set " << c.set;
    }
}

TEST_F(JaugeFixture, ModeAndHideAskForARedrawOnlyWhenTheyChange)
{
    Make(true);
    jauge.Draw();
    jauge.SetMode(JaugeMode::Red);
    jauge.SetHide(true);
    EXPECT_FALSE(jauge.GetRedraw());
    jauge.SetMode(3);
    EXPECT_EQ(jauge.GetMode(), JaugeMode::Yellow);
    EXPECT_TRUE(jauge.GetRedraw());
    jauge.Draw();
    jauge.SetHide(false);
    EXPECT_TRUE(jauge.GetRedraw());
}

TEST_F(JaugeFixture, FillWidthFollowsTheLevel)
{
    struct Case {
        int level;
        JaugeMode mode;
        bool fill;
        TinyRect fillRect;
    };
    // The right edge is 6 plus the level's share of 114, cut to a whole number: level 50 gives 57
    // + 6 = 63, level 1 gives 1 + 6 = 7. The mode picks the 22-pixel row, from 22 for red to 66
    // for yellow.
    const Case cases[] = {
        {100, JaugeMode::Red, true, TinyRect(0, 120, 22, 44)},
        {1, JaugeMode::Blue, true, TinyRect(0, 7, 44, 66)},
        {50, JaugeMode::Yellow, true, TinyRect(0, 63, 66, 88)},
        {0, JaugeMode::Red, false, TinyRect()},
    };
    for (const Case& c : cases) {
        PixmapRecorder recorder;
        Jauge gauge;
        gauge.Create(&recorder, nullptr, TinyPoint(100, 200), c.mode, false);
        gauge.setZoomProperty(1.5);
        gauge.SetHide(false);
        gauge.SetLevel(c.level);
        gauge.Draw();
        // Fatal on a mismatch, because parts is indexed below.
        ASSERT_EQ(recorder.parts.size(), c.fill ? 2u : 1u) << "level " << c.level;
        for (const auto& part : recorder.parts) {
            EXPECT_EQ(part.channel, Def::CHJAUGE);
            EXPECT_EQ(part.dest, TinyPoint(100, 200));
            EXPECT_DOUBLE_EQ(part.zoom, 1.5);
        }
        EXPECT_EQ(recorder.parts[0].rect, TinyRect(0, 124, 0, 22));
        if (c.fill) {
            EXPECT_EQ(recorder.parts[1].rect, c.fillRect) << "level " << c.level;
        }
    }
}

TEST_F(JaugeFixture, MinimizedGaugeDrawsOnlyAfterAChangeAndHiddenOnesConsumeTheRequest)
{
    Make(true);
    jauge.SetLevel(30);
    jauge.Draw(); // hidden: nothing drawn, but the request is used up
    EXPECT_TRUE(pixmap.parts.empty());
    EXPECT_FALSE(jauge.GetRedraw());

    jauge.SetHide(false);
    jauge.Draw();
    EXPECT_EQ(pixmap.parts.size(), 2u);
    jauge.Draw();
    EXPECT_EQ(pixmap.parts.size(), 2u);

    // Nothing has changed, yet the explicit request sends one more frame and fill, taking the
    // running total from 2 to 4.
    jauge.Redraw();
    jauge.Draw();
    EXPECT_EQ(pixmap.parts.size(), 4u);
}

TEST_F(JaugeFixture, UnminimizedGaugeDrawsEveryFrame)
{
    Make(false);
    jauge.SetHide(false);
    jauge.Draw();
    jauge.Draw();
    EXPECT_EQ(pixmap.parts.size(), 2u); // level 0: the frame only, twice
}

TEST_F(JaugeFixture, DrawingIsTracedInTheLog)
{
    Make(false);
    jauge.SetHide(false);
    jauge.SetLevel(60);
    TestSupport::LogCapture log;
    jauge.Draw();
    EXPECT_TRUE(log.contains("[DEBUG][APPLICATION] Jauge::Draw: level=60, mode=1, filledWidth=68, zoom=1.000000, "
                             "pos=(100,200)"));
    EXPECT_TRUE(log.contains("Jauge::Draw fill rect: L=0 T=22 R=74 B=44"));
}
