#include "Microsoft/Devices/Sensors/SensorFailedException.h"
#include "input_pad_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TorvelTest {
namespace {

using Microsoft::Devices::Sensors::AccelerometerFailedException;
using Microsoft::Devices::Sensors::AccelerometerReading;
using Microsoft::Devices::Sensors::SensorReadingEventArgs;

class InputPadTilt : public InputPadTest {
  protected:
    int starts = 0;
    int stops = 0;

    void SetUp() override
    {
        pad.setPhaseProperty(Phase::Play);
        pad.setAccelSensorSwitchProperty([this] { starts++; }, [this] { stops++; });
    }

    void Reading(float y)
    {
        SensorReadingEventArgs<AccelerometerReading> e;
        e.setSensorReadingProperty(
            AccelerometerReading(System::DateTimeOffset(), Microsoft::Xna::Framework::Vector3(0.0f, y, 0.0f)));
        pad.HandleAccelSensorCurrentValueChanged(e);
    }
    // Turns tilt steering on through the setting, as the setup screen does.
    void TurnOn()
    {
        gameData.setAccelActiveProperty(true);
        pad.Update();
    }
};

TEST_F(InputPadTilt, SpeedFollowsTheTiltBeyondTheThreshold)
{
    struct Case {
        double sensitivity;
        float y;
        double speed;
    };
    const Case cases[] = {
        {0.5, 0.07f, 0.0},     // at the threshold: not beyond it
        {0.5, 0.0701f, -0.5},  // just beyond, leftwards
        {0.5, 0.14f, -0.75},   // twice the threshold
        {0.5, 0.28f, -1.0},    // capped
        {0.5, -0.14f, 0.75},   // rightwards
        {0.0, 0.2f, -0.75},    // least sensitive: threshold 0.1
        {1.0, -0.04f, 0.0},    // most sensitive: threshold 0.04
        {1.0, -0.08f, 0.75},
    };
    for (const Case& c : cases) {
        gameData.setAccelSensitivityProperty(c.sensitivity);
        Reading(0.0f); // level first, so that every case starts without steering
        Reading(c.y);
        EXPECT_NEAR(pad.getAccelSpeedXProperty(), c.speed, 0.001) << c.sensitivity << " " << c.y;
    }
}

TEST_F(InputPadTilt, SteeringGoesOnAtALowerTilt)
{
    Reading(0.05f);
    EXPECT_EQ(pad.getAccelSpeedXProperty(), 0.0);
    Reading(0.08f);
    Reading(0.05f);
    EXPECT_NEAR(pad.getAccelSpeedXProperty(), -(0.25 + 0.25 * 0.05 / 0.07), 0.001);
    Reading(0.041f);
    EXPECT_EQ(pad.getAccelSpeedXProperty(), 0.0);
    Reading(0.05f);
    EXPECT_EQ(pad.getAccelSpeedXProperty(), 0.0);
}

TEST_F(InputPadTilt, AfterAMissionStartTheDeviceMustBeHeldLevelOnce)
{
    pad.StartMission(21);
    EXPECT_EQ(pad.getMissionProperty(), 21);
    Reading(0.2f);
    EXPECT_EQ(pad.getAccelSpeedXProperty(), 0.0);
    Reading(0.2f);
    EXPECT_EQ(pad.getAccelSpeedXProperty(), 0.0);
    Reading(0.01f);
    EXPECT_FALSE(pad.getAccelWaitZeroProperty());
    Reading(0.2f);
    EXPECT_LT(pad.getAccelSpeedXProperty(), -0.9);

    // Or until a button is used.
    pad.StartMission(21);
    Reading(0.2f);
    Mouse(Middle(Glyph::PlayJump));
    pad.Update();
    EXPECT_FALSE(pad.getAccelWaitZeroProperty());
    Reading(0.2f);
    EXPECT_LT(pad.getAccelSpeedXProperty(), -0.9);
}

TEST_F(InputPadTilt, TiltReplacesThePadWhileItRuns)
{
    TurnOn();
    ASSERT_TRUE(pad.getAccelStartedProperty());
    EXPECT_EQ(starts, 1);
    Reading(0.0f);
    Reading(-0.14f);

    // A touch on the pad is not hit-tested, and the arrow keys no longer steer: the tilt does.
    Mouse(TinyPoint{150, 300});
    pad.Update();
    EXPECT_EQ(pad.getPadTouchPosProperty(), (TinyPoint{0, 0}));
    EXPECT_NEAR(decor->m_glimoSpeedX, 0.75, 0.001);
    Key(Keys::Left);
    Key(Keys::Up);
    pad.Update();
    EXPECT_NEAR(decor->m_glimoSpeedX, 0.75, 0.001);
    EXPECT_EQ(decor->m_glimoSpeedY, 0.0);
    Key(Keys::Left, false);
    Key(Keys::Up, false);
    MouseUp();
    EXPECT_EQ(Step(), Glyph::None); // an arrow touches no button

    const std::vector<Glyph> glyphs = pad.getButtonGlyphsProperty();
    EXPECT_EQ(std::vector<Glyph>(glyphs.begin(), glyphs.begin() + 4),
              (std::vector<Glyph>{Glyph::PlayPause, Glyph::PlayAction, Glyph::PlayJump, Glyph::PlayDown}));

    Mouse(Middle(Glyph::PlayDown));
    pad.Update();
    EXPECT_EQ(decor->m_glimoSpeedY, 1.0);
    EXPECT_EQ(decor->m_keyPress, Def::KEY_DOWN);
    MouseUp();
    EXPECT_EQ(Step(), Glyph::None); // held, never fired
    EXPECT_EQ(Clicks(), 0);

    pad.Draw();
    for (const PadPixmap::Icon& icon : pixmap.icons) {
        EXPECT_NE(icon.channel, Def::CHPAD) << "no direction pad under tilt steering";
    }

    gameData.setAccelActiveProperty(false);
    pad.Update();
    EXPECT_FALSE(pad.getAccelStartedProperty());
    EXPECT_EQ(stops, 1);
    Key(Keys::Left);
    pad.Update();
    EXPECT_EQ(decor->m_glimoSpeedX, -1.0);
}

TEST_F(InputPadTilt, FailuresLeaveThePadInUse)
{
    pad.setAccelSensorSwitchProperty([this] {
        starts++;
        throw AccelerometerFailedException("no sensor here");
    },
                                     [] { throw AccelerometerFailedException("gone"); });
    TurnOn();
    EXPECT_FALSE(pad.getAccelStartedProperty());
    // The failed start is not tried again while the setting stays on.
    pad.Update();
    pad.Update();
    EXPECT_EQ(starts, 1);
    Key(Keys::Right);
    pad.Update();
    EXPECT_EQ(decor->m_glimoSpeedX, 1.0);

    // Stopping a sensor that failed to stop still gives the pad back.
    pad.setAccelSensorSwitchProperty([this] { starts++; }, [] { throw AccelerometerFailedException("gone"); });
    gameData.setAccelActiveProperty(false);
    pad.Update();
    TurnOn();
    ASSERT_TRUE(pad.getAccelStartedProperty());
    gameData.setAccelActiveProperty(false);
    EXPECT_NO_THROW(pad.Update());
    EXPECT_FALSE(pad.getAccelStartedProperty());
}

// This machine has no accelerometer: the real sensor refuses to start and the game goes on with the pad.
TEST_F(InputPadTest, WithoutASensorTheSettingLeavesThePad)
{
    pad.setPhaseProperty(Phase::Play);
    gameData.setAccelActiveProperty(true);
    EXPECT_NO_THROW(pad.Update());
    EXPECT_FALSE(pad.getAccelStartedProperty());
    pad.Draw();
    ASSERT_GE(pixmap.icons.size(), 2u);
    EXPECT_EQ(pixmap.icons[0].channel, Def::CHPAD);
    gameData.setAccelActiveProperty(false);
    EXPECT_NO_THROW(pad.Update());
}

} // namespace
} // namespace TorvelTest
