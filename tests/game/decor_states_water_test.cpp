/*
 * Puts the hero in a pool and checks how long his air lasts, how high he floats and how he jumps
 * out. He is either under water, with m_glimoNage set, or on the surface, with m_glimoSurf set,
 * and gauge 0 shows his air. Looping tests clear both flags and place him anew, because the world
 * is kept from one round to the next.
 */
#include "decor_vehicles_world.h"

namespace {

using TorvelTest::SoundId;
using TorvelTest::VehicleWorldTest;
using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::JaugeMode;
using WindowsPhoneTorvelGlimo::TinyPoint;

// A pool: the surface line on row 4, deep water on rows 5 to 9, the floor on row 10.
class WaterTest : public VehicleWorldTest {
  protected:
    static constexpr int SurfaceRow = 4;
    // The surface line is at 4 * 64 = 256; Y grows downwards, so the subtraction puts him above
    // it.
    static constexpr int SurfY = SurfaceRow * 64 - Decor::GLIMOSURF;

    WaterTest() { Water(0, 30, SurfaceRow, 9); }
};

TEST_F(WaterTest, AirRunsOutAfterFiveHundredFramesUnlessProtected)
{
    for (const bool superGlimo : {false, true}) {
        SCOPED_TRACE(superGlimo);
        sound.calls.clear();
        decor->m_bSuperGlimo = superGlimo;
        decor->m_glimoNage = decor->m_glimoSurf = false;
        decor->m_glimoFocus = true;
        decor->m_glimoAction = Def::ACTION_STOP;
        // Row 7, in deep water, so that he starts below the surface and has to use his air.
        decor->m_glimoPos = TinyPoint(128, 7 * 64);
        decor->m_time = 0;
        decor->m_jauges[0].SetHide(true);

        Step(0.0, 1.0); // dives in: full air on a blue gauge
        ASSERT_TRUE(decor->m_glimoNage);
        EXPECT_FALSE(decor->m_jauges[0].GetHide());
        int redAt = -1;
        // With the dive before it, this makes 500 steps. A unit of air lasts five frames, so after
        // 499 of them 1 unit of 100 is left, and the step after the loop takes it.
        for (int frame = 1; frame < 500; frame++) {
            Step(0.0, 1.0); // held down on the bottom, away from the surface
            // Only the first red frame is noted. It must come at level 25; with m_bSuperGlimo the
            // level stays at 100 and the gauge never turns red.
            if (redAt == -1 && decor->m_jauges[0].GetMode() == JaugeMode::Red) {
                redAt = decor->m_jauges[0].GetLevel();
            }
        }
        EXPECT_EQ(decor->m_glimoLevel, superGlimo ? 100 : 1);
        EXPECT_EQ(redAt, superGlimo ? -1 : 25);
        ASSERT_TRUE(decor->m_glimoNage);

        Step(0.0, 1.0);
        EXPECT_EQ(decor->m_glimoAction == Def::ACTION_DROWN, !superGlimo);
        if (!superGlimo) {
            EXPECT_FALSE(decor->m_glimoFocus);
            EXPECT_FALSE(decor->m_glimoNage);
            EXPECT_TRUE(decor->m_glimoRestart);
            EXPECT_TRUE(decor->m_jauges[0].GetHide());
            EXPECT_EQ(TimesPlayed(SoundId::Drown), 1);
        }
    }
}

TEST_F(WaterTest, SurferFloatsTwelvePixelsAboveTheSurfaceLine)
{
    struct Case {
        const char* name;
        int y;
        double speedX;
    };
    const Case cases[] = {
        {"falling in from above", 100, 0.0},
        {"swimming up from the bottom", 8 * 64, 0.0},
        {"paddling along", 100, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        decor->m_glimoNage = decor->m_glimoSurf = false;
        // He counts as falling even in the row that starts at 8 * 64 = 512, deep under water, so
        // the world has to find out by itself where he is.
        decor->m_glimoAir = true;
        decor->m_glimoAction = Def::ACTION_AIR;
        decor->m_glimoPos = TinyPoint(128, c.y);
        decor->m_glimoVitesseX = decor->m_glimoVitesseY = 0.0;
        // Without any input he must reach the surface from above or below. Once he has settled,
        // his height may not change by a single pixel, paddling or not.
        Steps(300);
        for (int i = 0; i < 30; i++) {
            Step(c.speedX);
            ASSERT_TRUE(decor->m_glimoSurf);
            EXPECT_EQ(decor->m_glimoPos.Y, SurfY);
        }
    }
}

TEST_F(WaterTest, SwimmerJumpsOutAtTheSurface)
{
    decor->m_glimoSurf = true;
    decor->m_glimoPos = TinyPoint(128, SurfY);
    // Shown by hand, so that the jump can be seen to hide it.
    decor->m_jauges[0].SetHide(false);
    Step(0.0, 0.0, Def::KEY_JUMP);
    EXPECT_FALSE(decor->m_glimoSurf);
    EXPECT_TRUE(decor->m_glimoAir);
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_AIR);
    // Negative speed is upwards.
    EXPECT_EQ(decor->m_glimoVitesseY, -12.0);
    EXPECT_TRUE(decor->m_jauges[0].GetHide());
    EXPECT_EQ(TimesPlayed(SoundId::LeaveWater), 1);
}

} // namespace
