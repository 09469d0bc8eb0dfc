/*
 * Checks the two camera effects of a scene: shakes that displace the scroll, and the automatic
 * zoom on the hero. DecorNextAction returns the scroll to draw with and advances the shake by one
 * step, while m_posDecor keeps the real scroll; Build uses that result once per frame. MoveHotSpot
 * moves zoom and centre a step toward their targets and passes them to the pixmap, whose recorder
 * keeps one hotSpots entry per call. Both effects carry state between calls, so the tests count
 * steps.
 */
#include "decor_world.h"

#include <vector>

using TorvelTest::SceneTest;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

// A world scrolled well inside its edges.
constexpr TinyPoint Middle(3000, 3000);

} // namespace

TEST_F(SceneTest, AShakeOffsetsTheScrollByThreeTimesItsTableUntilItEnds)
{
    struct Case {
        int action;
        int steps;
        TinyPoint first; // the table's first pair times 3
        TinyPoint last;
    };
    const Case cases[] = {
        {1, 32, {-12, 12}, {3, 6}},
        {2, 32, {-12, 0}, {3, 0}},
        {5, 192, {0, -96}, {-3, 0}},
    };
    for (const Case& c : cases) {
        decor->m_posDecor = Middle;
        decor->m_decorAction = c.action;
        decor->m_decorPhase = 0;
        std::vector<TinyPoint> shaken;
        // The size limit ends the loop if a shake never clears its action, so the count below
        // fails instead of the test hanging.
        while (decor->m_decorAction != 0 && shaken.size() < 1000) {
            shaken.push_back(decor->DecorNextAction());
        }
        // The last call finds the shake over and gives the plain scroll back.
        ASSERT_EQ(shaken.size(), static_cast<std::size_t>(c.steps + 1)) << c.action;
        // For action 1 the table starts with (-4, 4), so the scroll goes from (3000, 3000) to
        // (2988, 3012).
        EXPECT_EQ(shaken.front(), TinyPoint(Middle.X + c.first.X, Middle.Y + c.first.Y)) << c.action;
        EXPECT_EQ(shaken[c.steps - 1], TinyPoint(Middle.X + c.last.X, Middle.Y + c.last.Y)) << c.action;
        EXPECT_EQ(shaken.back(), Middle);
        EXPECT_EQ(decor->m_posDecor, Middle);
    }
}

TEST_F(SceneTest, AShakeNeverShowsOutsideTheWorld)
{
    struct Case {
        TinyPoint scroll;
        TinyPoint dim;
        int action;
        TinyPoint first;
    };
    // The scroll may range from 0 to the world's size minus the 640 by 480 view: 6400 - 640 = 5760
    // across and 6400 - 480 = 5920 down. In the first case 3 - 12 = -9 becomes 0.
    const Case cases[] = {
        {{3, 0}, {100, 100}, 1, {0, 12}},       // (-4, 4): clamped at the left edge
        {{5760, 4}, {100, 100}, 1, {5748, 16}}, // inside
        {{5760, 4}, {100, 100}, 2, {5748, 4}},  // (-4, 0)
        {{5755, 4000}, {100, 100}, 1, {5743, 4012}},
        {{500, 500}, {0, 100}, 1, {0, 512}}, // no width: never scrolls sideways
        {{500, 500}, {100, 0}, 1, {488, 0}}, // no height
    };
    for (const Case& c : cases) {
        decor->m_posDecor = c.scroll;
        decor->m_dimDecor = c.dim;
        decor->m_decorAction = c.action;
        decor->m_decorPhase = 0;
        EXPECT_EQ(decor->DecorNextAction(), c.first) << c.scroll.X << "," << c.scroll.Y;
    }
    // The right edge: action 1's fourth step is (4, 5), 12 pixels right of 5750.
    decor->m_posDecor = {5750, 6000};
    decor->m_dimDecor = {100, 100};
    decor->m_decorAction = 1;
    decor->m_decorPhase = 3;
    // 5750 + 12 = 5762 is cut to 5760, and 6000 + 15 = 6015 to 5920.
    EXPECT_EQ(decor->DecorNextAction(), TinyPoint(5760, 5920));
}

TEST_F(SceneTest, APausedOrUnknownShakeLeavesTheScrollAlone)
{
    decor->m_posDecor = Middle;
    decor->m_decorAction = 1;
    decor->m_decorPhase = 4;
    // A pause freezes the shake where it is: phase and action are kept, so it can go on later from
    // the same step.
    decor->m_bPause = 1;
    EXPECT_EQ(decor->DecorNextAction(), Middle);
    EXPECT_EQ(decor->m_decorPhase, 4);
    EXPECT_EQ(decor->m_decorAction, 1);

    decor->m_bPause = 0;
    decor->m_decorAction = 3; // no such shake
    // An action without a table returns the plain scroll and does not advance the phase.
    EXPECT_EQ(decor->DecorNextAction(), Middle);
    EXPECT_EQ(decor->m_decorPhase, 4);
}

TEST_F(SceneTest, TheFrameIsDrawnAtTheShakenScroll)
{
    // Scrolling to 640 leaves room on the left, so the 12 pixel shift is not clamped. The view
    // starts at 628 and the icon lands at 704 - 628 = 76.
    decor->m_posDecor = {640, 0};
    decor->m_decor[11][1].icon = 38; // world (704, 64)
    decor->m_decorAction = 2;        // first step (-4, 0): the view moves 12 pixels left
    decor->m_decorPhase = 0;
    decor->Build();
    bool found = false;
    for (const auto& call : SceneIcons()) {
        found = found || (call.icon == 38 && call.rect.Left == 76 && call.rect.Top == 64);
    }
    EXPECT_TRUE(found);
    // One Build advances both the shake and the clock by exactly one.
    EXPECT_EQ(decor->m_decorPhase, 1);
    EXPECT_EQ(decor->m_time, 1);
}

TEST_F(SceneTest, RunningZoomsInOnTheHeroAndTheZoomLingers)
{
    gameData.setAutoZoomProperty(true);
    decor->m_glimoFocus = true;
    decor->m_posDecor = {100, 100};
    decor->m_glimoPos = {400, 300}; // centre (330, 230) on the screen
    decor->m_glimoSpeedX = 1.0;
    for (int step = 1; step <= 9; step++) {
        decor->MoveHotSpot();
    }
    ASSERT_EQ(pixmap.hotSpots.size(), 9u);
    // Each step adds 1/30, so eight steps give about 1.267 and the ninth reaches the limit of 1.3.
    // The exact comparisons need the zoom to be set to its limits, since repeated addition can
    // leave a rounding error.
    EXPECT_DOUBLE_EQ(pixmap.hotSpots[0].zoom, 1.0 + 1.0 / 30.0);
    EXPECT_DOUBLE_EQ(pixmap.hotSpots[0].x, 330.0);
    EXPECT_DOUBLE_EQ(pixmap.hotSpots[0].y, 230.0);
    EXPECT_LT(pixmap.hotSpots[7].zoom, 1.3);
    EXPECT_EQ(pixmap.hotSpots[8].zoom, 1.3);

    // Stopped: 29 more steps at full zoom, then back to 1 in 9 steps.
    decor->m_glimoSpeedX = 0.0;
    pixmap.hotSpots.clear();
    // The 38 steps are 29 held ones, at indexes 0 to 28, and 9 falling ones, at 29 to 37.
    for (int step = 1; step <= 38; step++) {
        decor->MoveHotSpot();
    }
    EXPECT_EQ(pixmap.hotSpots[28].zoom, 1.3);
    EXPECT_LT(pixmap.hotSpots[29].zoom, 1.3);
    EXPECT_GT(pixmap.hotSpots[36].zoom, 1.0);
    EXPECT_EQ(pixmap.hotSpots[37].zoom, 1.0);
    // The centre went back to the middle of the screen at 10 pixels a step.
    EXPECT_DOUBLE_EQ(pixmap.hotSpots[29].x, 320.0);
    EXPECT_DOUBLE_EQ(pixmap.hotSpots[29].y, 240.0);
}

TEST_F(SceneTest, MovingVerticallyDropsTheLingeringZoomAtOnce)
{
    gameData.setAutoZoomProperty(true);
    decor->m_glimoFocus = true;
    decor->m_glimoSpeedX = 1.0;
    for (int step = 0; step < 9; step++) {
        decor->MoveHotSpot();
    }
    decor->m_glimoSpeedX = 0.0;
    decor->m_glimoSpeedY = -1.0;
    decor->MoveHotSpot();
    // The very first step after the change already zooms out, with no held steps in between,
    // because vertical speed clears the remaining lag.
    EXPECT_DOUBLE_EQ(pixmap.hotSpots.back().zoom, 1.3 - 1.0 / 30.0);
    EXPECT_EQ(decor->m_hotSpotOutLag, 0.0);
}

TEST_F(SceneTest, NoZoomWithoutRunningOnFootWithTheSettingOn)
{
    struct Case {
        const char* name;
        bool autoZoom;
        double speedX;
        bool focus;
        bool helico;
        bool power;
    };
    // Each row breaks exactly one condition for zooming and leaves the others met. The helicopter
    // row runs left, with a negative speed.
    const Case cases[] = {
        {"setting off", false, 1.0, true, false, false}, {"standing", true, 0.0, true, false, false},
        {"no focus", true, 1.0, false, false, false},    {"helicopter", true, -1.0, true, true, false},
        {"power", true, 1.0, true, false, true},
    };
    for (const Case& c : cases) {
        // Starts each case from a fresh world, so neither zoom nor centre carries over. The
        // settings must come after it.
        ResetWorld();
        gameData.setAutoZoomProperty(c.autoZoom);
        decor->m_glimoSpeedX = c.speedX;
        decor->m_glimoFocus = c.focus;
        decor->m_glimoHelico = c.helico;
        decor->m_glimoPower = c.power;
        decor->m_hotSpotCurrentX = 300.0; // the centre still settles toward the screen's middle
        decor->MoveHotSpot();
        ASSERT_EQ(pixmap.hotSpots.size(), 1u) << c.name;
        EXPECT_EQ(pixmap.hotSpots[0].zoom, 1.0) << c.name;
        // One step of 10 pixels from 300 toward 320 gives 310, which shows that the centre moves
        // even while the zoom stays at 1.
        EXPECT_EQ(pixmap.hotSpots[0].x, 310.0) << c.name;
        EXPECT_EQ(pixmap.hotSpots[0].y, 240.0) << c.name;
    }
}
