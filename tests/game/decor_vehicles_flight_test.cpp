/*
 * Checks how the helicopter and the hovercraft climb, sink, land, crash, shoot, and are taken and
 * left. The tests set the hero's fields directly, run whole frames through Step or Steps, then
 * read speeds, positions, object slots and recorded sounds. An action press is handed over for a
 * single frame, as Step sets the button anew on each call. Loops over cases reuse one world, so
 * they first clear the object slots and reset the fields that an earlier case may have changed.
 */
#include "decor_vehicles_world.h"

namespace {

using TorvelTest::ObjectType;
using TorvelTest::SoundId;
using TorvelTest::ToInt;
using TorvelTest::VehicleWorldTest;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;

class FlightTest : public VehicleWorldTest {};

TEST_F(FlightTest, HelicopterWithoutSteeringSinksAtOneAndStopsOnTheGround)
{
    decor->m_glimoHelico = true;
    decor->m_glimoPos.Y = StandY - 40;
    // The speed falls by one a frame until it reaches 1. The eight frames sink 5 + 4 + 3 + 2 + 1 +
    // 1 + 1 + 1 = 18 of the 40 pixels, which leaves 22 for the forty frames below, enough to land
    // and come to rest.
    decor->m_glimoVitesseY = 6.0; // a dive is damped to the slow sink
    std::vector<double> speeds;
    for (int i = 0; i < 8; i++) {
        Step();
        speeds.push_back(decor->m_glimoVitesseY);
    }
    EXPECT_EQ(speeds, (std::vector<double>{5, 4, 3, 2, 1, 1, 1, 1}));
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_MARCH);
    EXPECT_TRUE(decor->m_glimoMotorHigh);
    Steps(40);
    EXPECT_EQ(decor->m_glimoPos.Y, StandY);
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_STOP);
    EXPECT_FALSE(decor->m_glimoMotorHigh);
    EXPECT_TRUE(decor->m_glimoHelico);
}

TEST_F(FlightTest, HelicopterClimbsInHalfSteps)
{
    decor->m_glimoHelico = true;
    std::vector<double> speeds;
    for (int i = 0; i < 3; i++) {
        Step(0.0, -1.0);
        speeds.push_back(decor->m_glimoVitesseY);
    }
    // On the ground the first half step is made a whole one, or it would never lift.
    EXPECT_EQ(speeds, (std::vector<double>{-1.0, -1.5, -2.0}));
    // Only whole pixels are moved: the speed of 1.5 counts as 1, so the three frames climb 1 + 1 +
    // 2.
    EXPECT_EQ(decor->m_glimoPos.Y, StandY - 1 - 1 - 2);
}

TEST_F(FlightTest, HovercraftLiftsOnlyWithinItsCushionAboveAFloor)
{
    struct Case {
        int height;
        bool rises;
    };
    for (const Case c : {Case{60, true}, Case{100, false}}) {
        SCOPED_TRACE(c.height);
        decor->m_glimoOver = true;
        decor->m_glimoAction = Def::ACTION_MARCH;
        decor->m_glimoPos.Y = StandY - c.height;
        decor->m_glimoVitesseY = 0.0;
        // Y grows downward, so the highest point reached is the smallest Y. It is tracked over the
        // six frames because the last position alone would not show a brief rise.
        int highest = decor->m_glimoPos.Y;
        for (int i = 0; i < 6; i++) {
            Step(0.0, -1.0);
            highest = std::min(highest, decor->m_glimoPos.Y);
        }
        EXPECT_EQ(highest < StandY - c.height, c.rises);
        EXPECT_EQ(decor->m_glimoVitesseY < 0.0, c.rises);
    }
}

TEST_F(FlightTest, HovercraftAtRestOnALiftJumpsAtOnce)
{
    struct Case {
        bool onLift;
        double speed;
    };
    for (const Case c : {Case{false, -1.0}, Case{true, -5.0}}) {
        SCOPED_TRACE(c.onLift);
        // The fixture lays a floor and an earlier case may leave a lift behind. Both must go, so
        // that the hero rests only on the support this case gives him.
        for (auto& column : decor->m_decor) {
            for (auto& cell : column) {
                cell.icon = -1;
            }
        }
        for (auto& o : decor->m_moveObject) {
            o.type = 0;
        }
        int y = StandY;
        if (c.onLift) {
            Put(ObjectType::Lift, TinyPoint(128, 400));
            // The hero's position is 58 pixels above that of the lift he stands on.
            y = 400 - 58;
        } else {
            Floor(0, 30);
        }
        decor->m_glimoOver = true;
        decor->m_glimoAction = Def::ACTION_STOP;
        decor->m_glimoPos = TinyPoint(128, y);
        decor->m_glimoVitesseY = 0.0;
        Step(0.0, -1.0);
        EXPECT_EQ(decor->m_glimoVitesseY, c.speed);
        // The new speed already moves the hero in the frame that sets it: one pixel up from the
        // floor, five from the lift.
        EXPECT_EQ(decor->m_glimoPos.Y, y + static_cast<int>(c.speed));
    }
}

TEST_F(FlightTest, HelicopterParkedOverAVoidIsTakenOnATouch)
{
    struct Case {
        int parkY;
        bool action;
        bool taken;
    };
    // Standing on the floor it needs the action button; floating, a touch does.
    const Case cases[] = {{StandY, false, false}, {StandY, true, true}, {StandY - 128, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parkY << " " << c.action);
        for (auto& o : decor->m_moveObject) {
            o.type = 0;
        }
        decor->m_glimoHelico = false;
        // A machine just left is remembered by its place and not taken again at once. Setting -1,
        // -1 forgets it, so that the outcome depends only on the height and the button.
        decor->m_glimoPosHelico = TinyPoint(-1, -1);
        decor->m_glimoPos = TinyPoint(128, c.parkY);
        decor->m_glimoAir = false;
        decor->m_glimoAction = Def::ACTION_STOP;
        const int slot = Put(ObjectType::ParkedHelicopter, decor->m_glimoPos);
        decor->setButtonPressedProperty(c.action ? Def::ButtonGlyph::PlayAction : Def::ButtonGlyph::None);
        // Called directly instead of through Step, so no frame runs and the floating machine and
        // the hero stay exactly where they were put.
        decor->GlimoTakeVehicle(slot);
        EXPECT_EQ(decor->m_glimoHelico, c.taken);
        EXPECT_EQ(Count(ObjectType::ParkedHelicopter), c.taken ? 0 : 1);
        EXPECT_EQ(decor->getButtonPressedProperty(), Def::ButtonGlyph::None);
    }
}

TEST_F(FlightTest, HelicopterIsTakenAndLeftThroughTheFrameAndCannotBeRetakenAtOnce)
{
    Put(ObjectType::ParkedHelicopter, TinyPoint(140, StandY));
    Step(0.0, 0.0, 0, true);
    ASSERT_TRUE(decor->m_glimoHelico);
    // Two more frames with the engine running must not play the start sound again.
    Steps(2);
    EXPECT_EQ(TimesPlayed(SoundId::HelicopterStart), 1);

    Step(0.0, 0.0, 0, true);
    EXPECT_FALSE(decor->m_glimoHelico);
    ASSERT_EQ(Count(ObjectType::ParkedHelicopter), 1);
    // The machine is set down two pixels above the hero's position, while m_glimoPosHelico takes
    // the hero's position itself.
    EXPECT_EQ(decor->m_moveObject[Slots(ObjectType::ParkedHelicopter)[0]].posCurrent, TinyPoint(128, StandY - 2));
    EXPECT_EQ(decor->m_glimoPosHelico, TinyPoint(128, StandY));
    // The engine step asks for the stop sound once more; the sound service refuses
    // a sound that is still playing.
    EXPECT_GE(TimesPlayed(SoundId::HelicopterStop), 1);
    EXPECT_EQ(decor->m_glimoMotorSound, 0);

    // Standing on the machine just left, the button does not take it again.
    Step(0.0, 0.0, 0, true);
    EXPECT_FALSE(decor->m_glimoHelico);
}

TEST_F(FlightTest, HelicopterIsNotLeftOverAGap)
{
    // Under the left foot (X + 20 ... X + 22) only: the edge probes further in stand on the floor.
    decor->m_decor[1][10].icon = -1;
    decor->m_glimoHelico = true;
    decor->m_glimoPos.X = 104;
    Step();
    ASSERT_EQ(decor->m_glimoAction, Def::ACTION_STOP);
    Step(0.0, 0.0, 0, true);
    EXPECT_TRUE(decor->m_glimoHelico);
    EXPECT_EQ(Count(ObjectType::ParkedHelicopter), 0);
    // The refused press is used up: it does not turn into the refusal gesture.
    EXPECT_EQ(decor->getButtonPressedProperty(), Def::ButtonGlyph::None);
    EXPECT_NE(decor->m_glimoAction, Def::ACTION_NON);
}

TEST_F(FlightTest, HelicopterCrashesIntoACeilingButNotWithTheShield)
{
    for (const bool shield : {false, true}) {
        SCOPED_TRACE(shield);
        for (auto& o : decor->m_moveObject) {
            o.type = 0;
        }
        decor->m_glimoHelico = true;
        decor->m_glimoShield = shield;
        // Set in both runs, so that only the m_glimoShield flag tells them apart.
        decor->m_glimoTimeShield = 100;
        decor->m_glimoPos = TinyPoint(128, 200);
        decor->m_glimoVitesseY = -7.0;
        // Row 2 ends at 3 * 64 = 192, 8 pixels above the hero's Y of 200. He starts at 7 pixels a
        // frame, so two frames are enough to meet it.
        Floor(0, 30, 2); // a ceiling whose bottom is at Y 192
        Step(0.0, -1.0);
        Step(0.0, -1.0);
        EXPECT_EQ(decor->m_glimoHelico, shield);
        EXPECT_EQ(Count(ObjectType::Explosion2), shield ? 0 : 1);
    }
}

TEST_F(FlightTest, GlueBombFromTheHelicopterSpendsABullet)
{
    struct Case {
        int bullets;
        int shots;
        int clicks;
    };
    // With 2 bullets one shot leaves 1 and plays the shot sound; with none the count stays at 0
    // and only the empty click is heard.
    for (const Case c : {Case{2, 1, 0}, Case{0, 0, 1}}) {
        SCOPED_TRACE(c.bullets);
        sound.calls.clear();
        for (auto& o : decor->m_moveObject) {
            o.type = 0;
        }
        decor->m_glimoHelico = true;
        decor->m_glimoFocus = true;
        decor->m_glimoAction = Def::ACTION_MARCH;
        decor->m_glimoPos = TinyPoint(128, 300);
        decor->m_glimoVitesseY = 0.0;
        decor->m_glimoBullet = c.bullets;
        decor->m_glimoTimeFire = 0;
        // The fire key is down for this frame only; the frames below run without it, so a single
        // press is tested.
        Step(0.0, -1.0, Def::KEY_FIRE);
        int glue = 0;
        for (int i = 0; i < 14; i++) {
            Step(0.0, -1.0);

            // The peak is kept because the test does not fix the frame in which the glue appears,
            // nor whether it still exists after the last one.
            glue = std::max(glue, Count(ObjectType::GlueBullet));
        }
        EXPECT_EQ(glue, c.shots);
        EXPECT_EQ(decor->m_glimoBullet, c.bullets - c.shots);
        EXPECT_EQ(TimesPlayed(SoundId::Shot), c.shots);
        EXPECT_EQ(TimesPlayed(SoundId::NoBullets), c.clicks);
        EXPECT_TRUE(decor->m_glimoFocus);
    }
}

} // namespace

namespace {

TEST_F(FlightTest, EachFlyingMachineIsParkedWithTheStopOfItsOwnEngine)
{
    struct Case {
        const char* name;
        bool Decor::*flag;
        ObjectType parked;
        SoundId stop;
        SoundId high;
        SoundId low;
    };
    using WindowsPhoneTorvelGlimo::Decor;
    const Case cases[] = {
        {"helicopter", &Decor::m_glimoHelico, ObjectType::ParkedHelicopter, SoundId::HelicopterStop,
         SoundId::HelicopterHigh, SoundId::HelicopterLow},
        {"hovercraft", &Decor::m_glimoOver, ObjectType::ParkedHovercraft, SoundId::EngineStop, SoundId::EngineHigh,
         SoundId::EngineLow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& o : decor->m_moveObject) {
            o.type = 0;
        }
        decor->m_glimoPos = TinyPoint(128, StandY);
        decor->m_glimoPosHelico = TinyPoint(-1, -1);
        (*decor).*c.flag = true;
        // Two frames get the engine running before the record is cleared, so that only the calls
        // of the parking frame are examined.
        Steps(2);
        sound.calls.clear();
        Step(0.0, 0.0, 0, true);
        EXPECT_FALSE((*decor).*c.flag);
        EXPECT_EQ(Count(c.parked), 1);
        const auto& calls = sound.calls;
        // The stop sound of this machine must be the first one played in the frame. Both running
        // loops must be stopped as well, whichever of them was sounding.
        EXPECT_EQ(sound.Played().front(), ToInt(c.stop));
        for (const SoundId loop : {c.high, c.low}) {
            EXPECT_NE(std::find(calls.begin(), calls.end(), TorvelTest::SoundRecorder::StopCall(loop)), calls.end());
        }
    }
}

} // namespace
