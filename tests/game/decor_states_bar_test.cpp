#include "decor_vehicles_world.h"

namespace {

using TorvelTest::SoundId;
using TorvelTest::VehicleWorldTest;
using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::CellIcon::BarLow;

// A bar in cell (2, 5), high above the floor of row 10.
class BarTest : public VehicleWorldTest {
  protected:
    static constexpr int HangY = 5 * 64 + Decor::GLIMOSUSPEND;

    BarTest()
    {
        decor->m_decor[2][5].icon = BarLow;
        decor->m_glimoPos = TinyPoint(2 * 64 - 30 + 10, HangY);
        decor->m_glimoSuspend = true;
    }
};

TEST_F(BarTest, AHeroFallingPastABarGrabsIt)
{
    decor->m_glimoSuspend = false;
    decor->m_glimoAir = true;
    decor->m_glimoAction = Def::ACTION_AIR;
    decor->m_glimoPos.Y = HangY - 30;
    decor->m_glimoVitesseY = 0.0;
    Steps(3);
    EXPECT_TRUE(decor->m_glimoSuspend);
    EXPECT_FALSE(decor->m_glimoAir);
    EXPECT_EQ(decor->m_glimoPos.Y, HangY);
    EXPECT_EQ(TimesPlayed(SoundId::GrabBar), 1);
}

TEST_F(BarTest, LettingGoBlocksGrabbingAgainForFiveFrames)
{
    struct Case {
        const char* name;
        double speedY;
        int keys;
        bool clearDelay;
    };
    const Case cases[] = {
        {"drop", 1.0, 0, false},
        {"jump off", 0.0, Def::KEY_JUMP, false},
        {"drop, delay cleared", 1.0, 0, true},
        {"jump off, delay cleared", 0.0, Def::KEY_JUMP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        decor->m_glimoSuspend = true;
        decor->m_glimoAir = false;
        decor->m_glimoAction = Def::ACTION_STOP;
        decor->m_glimoPos.Y = HangY;
        decor->m_glimoVitesseY = 0.0;
        decor->m_glimoNoBarre = 0;
        Steps(6); // a drop needs the hanging pose past its phase 5
        int frames = 0;
        while (decor->m_glimoSuspend && frames < 20) {
            Step(0.0, c.speedY, c.keys);
            frames++;
        }
        ASSERT_FALSE(decor->m_glimoSuspend);
        EXPECT_EQ(decor->m_glimoNoBarre, 4);
        if (c.clearDelay) {
            decor->m_glimoNoBarre = 0;
        }
        Steps(2);
        // Still within reach of the bar two frames later: only the delay keeps him off.
        EXPECT_EQ(decor->m_glimoSuspend, c.clearDelay);
    }
}

TEST_F(BarTest, HangingHeroMovesAlongAndStandsUpOnAFloorUnderTheBar)
{
    decor->m_decor[3][5].icon = BarLow;
    decor->m_decor[3][6].icon = 0; // a floor right under the next bar
    decor->m_glimoAction = Def::ACTION_STOP;
    int frames = 0;
    while (decor->m_glimoSuspend && frames < 30) {
        Step(1.0);
        frames++;
    }
    EXPECT_FALSE(decor->m_glimoSuspend);
    EXPECT_EQ(decor->m_glimoPos.Y, 5 * 64 + Decor::GLIMOOFFY);
    // He stands up as soon as his feet reach over the floor.
    EXPECT_GT(decor->m_glimoPos.X + 48, 3 * 64);
    EXPECT_LE(decor->m_glimoPos.X + 48 - 5, 3 * 64);
}

} // namespace
