/*
 * Checks the ground vehicles: how the jeep tilts and lands, how the tank recoils, how the
 * skateboard is taken and left, and what water does to them and to the hovercraft. Each test
 * places the hero and sets the vehicle flag itself, then runs frames through Step and compares
 * speed, position, action and object slots. Getting on or off the skateboard takes many frames, so
 * those tests look at fixed frame counts. Cases share one world and have to undo what the previous
 * one left.
 */
#include "decor_vehicles_world.h"

#include <vector>

namespace {

using TorvelTest::ObjectType;
using TorvelTest::SoundId;
using TorvelTest::VehicleWorldTest;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;

class WheelsTest : public VehicleWorldTest {
  protected:
    // Empties row 10 across the 100 columns of the world. Tiles on other rows stay, so a floor or
    // water laid elsewhere has to be overwritten by the test.
    void ClearFloor()
    {
        for (int x = 0; x < 100; x++) {
            decor->m_decor[x][FloorRow].icon = -1;
        }
    }
};

TEST_F(WheelsTest, JeepHalfOverAGapRollsIntoItAndTilts)
{
    struct Case {
        const char* name;
        int floorFirst; // the floor runs from this column
        int floorLast;  // to this one
        int x;
        double v;
        std::vector<double> speeds;
        std::vector<int> tilts;
    };
    // Column 3 starts at X 192, so the edge of the floor is at the same place in all three cases
    // and only the side of the gap changes. The second case starts at -19 to show that speed stops
    // growing at 20 while the tilt goes on.
    const Case cases[] = {
        {"left half over the gap", 3, 30, 160, 0.0, {-1, -2, -3}, {-5, -10, -15}},
        {"rolling at the cap", 3, 30, 170, -19.0, {-20, -20}, {-5, -10}},
        {"right half over the gap", 0, 2, 160, 0.0, {1, 2, 3}, {5, 10, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearFloor();
        Floor(c.floorFirst, c.floorLast);
        decor->m_glimoJeep = true;
        decor->m_glimoAction = Def::ACTION_STOP;
        decor->m_glimoPos = TinyPoint(c.x, StandY);
        decor->m_glimoVitesseX = c.v;
        // Without this the tilt of the case before, such as -10, would be carried into the next
        // one.
        decor->m_glimoRealRotation = 0;
        std::vector<double> speeds;
        std::vector<int> tilts;
        for (std::size_t i = 0; i < c.speeds.size(); i++) {
            const int x = decor->m_glimoPos.X;
            Step();
            speeds.push_back(decor->m_glimoVitesseX);
            tilts.push_back(decor->m_glimoRealRotation);
            EXPECT_EQ(decor->m_glimoPos.X - x, static_cast<int>(decor->m_glimoVitesseX));
            // The halving drops the fraction: a tilt of -5 gives an offset of 2 and -15 gives 7,
            // the same for both sides.
            EXPECT_EQ(decor->m_glimoOffsetY, std::abs(decor->m_glimoRealRotation / 2));
        }
        EXPECT_EQ(speeds, c.speeds);
        EXPECT_EQ(tilts, c.tilts);
    }
}

TEST_F(WheelsTest, JeepOnFlatGroundStandsUprightAndLandsWithASound)
{
    decor->m_glimoJeep = true;
    decor->m_glimoAction = Def::ACTION_STOP;
    decor->m_glimoRealRotation = -30;
    // The jeep starts tilted and 100 pixels up, so the ten frames have to cover the fall, the
    // landing and the return to upright.
    decor->m_glimoPos.Y = StandY - 100;
    Steps(10);
    EXPECT_EQ(decor->m_glimoPos.Y, StandY);
    EXPECT_EQ(decor->m_glimoVitesseY, 0.0);
    EXPECT_EQ(decor->m_glimoRealRotation, 0);
    EXPECT_EQ(TimesPlayed(SoundId::Land), 1);
}

TEST_F(WheelsTest, TankShotRecoilsAwayFromItsAim)
{
    struct Case {
        int dir;
        int bullets;
        double speed; // after the recoil of 12 and this frame's braking by 3
        int muzzleX;
    };
    const Case cases[] = {
        {Def::DIR_RIGHT, 3, -9.0, 128 + 35},
        {Def::DIR_LEFT, 3, 9.0, 128 - 35},
        {Def::DIR_RIGHT, 0, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir << " " << c.bullets);
        sound.calls.clear();
        for (auto& o : decor->m_moveObject) {
            o.type = 0;
        }
        decor->m_glimoTank = true;
        decor->m_glimoAction = Def::ACTION_STOP;
        decor->m_glimoDir = c.dir;
        decor->m_glimoPos = TinyPoint(128, StandY);
        decor->m_glimoVitesseX = 0.0;
        decor->m_glimoTimeFire = 0;
        decor->m_glimoBullet = c.bullets;
        Step(0.0, 0.0, Def::KEY_FIRE);
        // A shot to the right gives -12, and braking by 3 toward zero leaves -9. The hero is moved
        // by that speed in the same frame, from 128 to 119. Without bullets there is no recoil at
        // all.
        EXPECT_EQ(decor->m_glimoVitesseX, c.speed);
        EXPECT_EQ(decor->m_glimoPos.X, 128 + static_cast<int>(c.speed));
        const bool fired = c.bullets > 0;
        EXPECT_EQ(TimesPlayed(SoundId::Shot), fired ? 1 : 0);
        EXPECT_EQ(TimesPlayed(SoundId::NoBullets), fired ? 0 : 1);
        EXPECT_EQ(decor->m_glimoBullet, fired ? c.bullets - 1 : 0);
        const std::vector<int> glue = Slots(ObjectType::GlueBullet);
        // Ends the test before glue[0] is read if the expected bullet is not there.
        ASSERT_EQ(glue.size(), fired ? 1u : 0u);
        if (fired) {
            // posStart is compared because it keeps the muzzle position, 35 pixels ahead of the
            // hero on the side he faces.
            EXPECT_EQ(decor->m_moveObject[glue[0]].posStart, TinyPoint(c.muzzleX, StandY));
            EXPECT_EQ(decor->m_glimoAction, Def::ACTION_FIRETANK);
            EXPECT_EQ(decor->m_glimoTimeFire, 9); // the hero step counts the delay down at once
        }
    }
}

TEST_F(WheelsTest, SkateboardIsLeftOnlyWhenSlow)
{
    struct Case {
        double speed;
        bool left;
    };
    // Speeds just below and just above the limit, in both directions: 7 still lets him off, 9 does
    // not.
    for (const Case c : {Case{7.0, true}, Case{-7.0, true}, Case{9.0, false}, Case{-9.0, false}}) {
        SCOPED_TRACE(c.speed);
        for (auto& o : decor->m_moveObject) {
            o.type = 0;
        }
        decor->m_glimoSkate = true;
        decor->m_glimoFocus = true;
        decor->m_glimoAction = Def::ACTION_MARCH;
        decor->m_glimoPos = TinyPoint(128, StandY);
        decor->m_glimoVitesseX = c.speed;
        decor->m_glimoPosHelico = TinyPoint(-1, -1);
        // The stick is held the way the board rolls, so the hero keeps driving in the frame of the
        // press.
        Step(c.speed > 0 ? 1.0 : -1.0, 0.0, 0, true);
        EXPECT_EQ(decor->m_glimoSkate, !c.left);
        if (!c.left) {
            continue;
        }
        EXPECT_EQ(decor->m_glimoAction, Def::ACTION_DEPOSESKATE);
        // The place is noted after the press frame has moved the hero, since the board is put down
        // relative to where he got off, one pixel higher.
        const TinyPoint at = decor->m_glimoPos;
        Steps(12);
        ASSERT_EQ(Count(ObjectType::Skateboard), 1);
        EXPECT_EQ(decor->m_moveObject[Slots(ObjectType::Skateboard)[0]].posStart, TinyPoint(at.X, at.Y - 1));
        Steps(8);
        EXPECT_EQ(decor->m_glimoAction, Def::ACTION_STOP);
        EXPECT_TRUE(decor->m_glimoFocus);
    }
}

TEST_F(WheelsTest, SkateboardIsTakenInStepsAndRemovedOnlyOnceStoodOn)
{
    // The board lies 14 pixels below the hero's position and 22 to his right; taking it must leave
    // his height unchanged.
    Put(ObjectType::Skateboard, TinyPoint(150, StandY - 6 + 20));
    Step(0.0, 0.0, 0, true);
    ASSERT_TRUE(decor->m_glimoSkate);
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_TAKESKATE);
    EXPECT_EQ(decor->m_glimoPos.Y, StandY);
    EXPECT_FALSE(decor->m_glimoFocus);
    // The phase reaches 8 in the ninth frame after the take.
    Steps(8);
    EXPECT_EQ(Count(ObjectType::Skateboard), 1);
    Step();
    EXPECT_EQ(Count(ObjectType::Skateboard), 0);
    Steps(12);
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_STOP);
    EXPECT_TRUE(decor->m_glimoFocus);
}

TEST_F(WheelsTest, VehiclesDriveIntoWaterAndAreLost)
{
    using WindowsPhoneTorvelGlimo::Decor;
    for (bool Decor::*flag : {&Decor::m_glimoJeep, &Decor::m_glimoTank, &Decor::m_glimoSkate, &Decor::m_glimoOver}) {
        for (auto& o : decor->m_moveObject) {
            o.type = 0;
        }
        // The hero is placed at 11 * 64 - 10 = 694, still within row 10 (640 to 703), so its floor
        // has to go before he can reach the water surface at 704.
        ClearFloor();
        Floor(0, 30, 14);
        Water(0, 30, 11, 13);
        (*decor).*flag = true;
        decor->m_glimoFocus = true;
        decor->m_glimoAction = Def::ACTION_STOP;
        decor->m_glimoPos = TinyPoint(128, 11 * 64 - 10);
        decor->m_glimoVitesseY = 0.0;
        decor->m_glimoVitesseX = 0.0;
        Step();
        EXPECT_FALSE((*decor).*flag);
        EXPECT_EQ(Count(ObjectType::Explosion2), 1);
        EXPECT_EQ(decor->m_decorAction, 1);
        // Losing the vehicle may leave the hero floating or swimming; both flags are cleared so
        // that the next vehicle starts from the same state.
        decor->m_glimoSurf = decor->m_glimoNage = false;
    }
}

} // namespace
