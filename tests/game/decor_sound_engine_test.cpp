/*
 * Checks which engine sounds AdaptMotorVehicleSound plays and stops as the hero changes vehicle or
 * motor speed. The world keeps the number of the running loop in m_glimoMotorSound, with 0 for
 * none, and compares it with what the vehicle flags now ask for. The tests set those flags, call
 * the method as a frame would, and compare the recorded calls in order.
 */
#include "decor_sound_recorder.h"

#include <gtest/gtest.h>

namespace TorvelTest {
namespace {

using WindowsPhoneTorvelGlimo::SoundId;
using Call = SoundRecorder::Call;

class EngineSoundTest : public WorldSoundTest {
  protected:
    void SetUp() override
    {
        WorldSoundTest::SetUp();
        // The hero's screen place is 1300 - 1000 = 300 and 1200 - 1000 = 200, the point p at which
        // the sounds are expected.
        decor->m_posDecor = {1000, 1000};
        decor->m_glimoPos = {1300, 1200};
    }
    static constexpr TinyPoint p{300, 200};

    // The loops played minus the loops stopped: what is still looping.
    int RunningLoops() const
    {
        // The count covers the whole record, so a test that uses it must not clear sound.calls on
        // the way. Channels 16, 18, 29 and 31 are the loops; the one-shot starts 15 and 28 and
        // stops 17 and 30 do not count.
        int n = 0;
        for (const Call& c : sound.calls) {
            if (c.kind == SoundRecorder::Kind::Play && c.loop) {
                n++;
            }
            if (c.kind == SoundRecorder::Kind::Stop &&
                (c.channel == 16 || c.channel == 18 || c.channel == 29 || c.channel == 31)) {
                n--;
            }
        }
        return n;
    }
};

TEST_F(EngineSoundTest, HelicopterStartsOnceThenSwitchesLoopsWithoutRestarting)
{
    decor->m_glimoHelico = true;
    decor->AdaptMotorVehicleSound();
    EXPECT_EQ(sound.calls, (std::vector<Call>{SoundRecorder::PlayCall(SoundId::HelicopterStart, p),
                                              SoundRecorder::PlayCall(SoundId::HelicopterLow, p, true)}));
    EXPECT_EQ(decor->m_glimoMotorSound, 18);

    sound.calls.clear();
    decor->AdaptMotorVehicleSound(); // nothing changed
    EXPECT_TRUE(sound.calls.empty());

    // A change of speed stops the old loop before playing the new one and skips the start sound,
    // as the engine is already running.
    decor->m_glimoMotorHigh = true;
    decor->AdaptMotorVehicleSound();
    EXPECT_EQ(sound.calls, (std::vector<Call>{SoundRecorder::StopCall(SoundId::HelicopterLow),
                                              SoundRecorder::PlayCall(SoundId::HelicopterHigh, p, true)}));
    EXPECT_EQ(decor->m_glimoMotorSound, 16);
}

// Jeep, hovercraft flag and tank share one set of sounds; the helicopter has its own. Getting out
// plays the stop sound first and then ends the loop.
TEST_F(EngineSoundTest, EachVehicleHasItsEngine)
{
    struct Case {
        bool Decor::*vehicle;
        bool high;
        int start;
        int loop;
        int stop;
    };
    const Case cases[] = {
        {&Decor::m_glimoHelico, false, 15, 18, 17}, {&Decor::m_glimoHelico, true, 15, 16, 17},
        {&Decor::m_glimoJeep, false, 28, 31, 30},   {&Decor::m_glimoJeep, true, 28, 29, 30},
        {&Decor::m_glimoOver, true, 28, 29, 30},    {&Decor::m_glimoTank, false, 28, 31, 30},
    };
    for (const Case& c : cases) {
        Reset();
        decor->m_posDecor = {1000, 1000};
        decor->m_glimoPos = {1300, 1200};
        (*decor).*c.vehicle = true;
        decor->m_glimoMotorHigh = c.high;
        decor->AdaptMotorVehicleSound();
        (*decor).*c.vehicle = false;
        decor->AdaptMotorVehicleSound();
        EXPECT_EQ(sound.calls,
                  (std::vector<Call>{SoundRecorder::PlayCall(c.start, p), SoundRecorder::PlayCall(c.loop, p, true),
                                     SoundRecorder::PlayCall(c.stop, p), SoundRecorder::StopCall(c.loop)}))
            << "loop " << c.loop;
        EXPECT_EQ(decor->m_glimoMotorSound, 0);
    }
}

TEST_F(EngineSoundTest, OnFootSkateboardOrSwimmingNoEngineIsHeard)
{
    decor->m_glimoSkate = true;
    decor->m_glimoNage = true;
    decor->m_glimoMotorHigh = true;
    decor->StartSound();
    EXPECT_TRUE(sound.calls.empty());
    EXPECT_EQ(decor->m_glimoMotorSound, 0);
}

TEST_F(EngineSoundTest, LeavingAVehicleAfterItsLoopWasStoppedDirectly)
{
    decor->m_glimoJeep = true;
    decor->m_glimoMotorHigh = true;
    decor->AdaptMotorVehicleSound();
    // The leave rule stops the loops itself but keeps the number.
    decor->m_glimoJeep = false;
    decor->StopSound(29);
    decor->StopSound(31);
    sound.calls.clear();
    // The kept number 29 still counts as a running engine, so the stop sound plays and loop 29 is
    // stopped a second time. That sets the number to 0, which is why the next call is silent.
    decor->AdaptMotorVehicleSound();
    EXPECT_EQ(sound.calls, (std::vector<Call>{SoundRecorder::PlayCall(SoundId::EngineStop, p),
                                              SoundRecorder::StopCall(SoundId::EngineHigh)}));
    EXPECT_EQ(decor->m_glimoMotorSound, 0);
    sound.calls.clear();
    decor->AdaptMotorVehicleSound();
    EXPECT_TRUE(sound.calls.empty());
}

TEST_F(EngineSoundTest, OnlyOneEngineLoopAtATime)
{
    // A ride through every change: take off, land, swap vehicles, step off, restart.
    struct Frame {
        bool helico;
        bool jeep;
        bool high;
    };
    // The loops run 18, 16, 16, 18, 31, 29, none, 31, 31, 16. The fifth frame goes straight from
    // helicopter to jeep, and the seventh is on foot with the high flag still set, which must not
    // keep a loop alive.
    const Frame frames[] = {{true, false, false}, {true, false, true}, {true, false, true},  {true, false, false},
                            {false, true, false}, {false, true, true}, {false, false, true}, {false, true, false},
                            {false, true, false}, {true, false, true}};
    for (const Frame& f : frames) {
        decor->m_glimoHelico = f.helico;
        decor->m_glimoJeep = f.jeep;
        decor->m_glimoMotorHigh = f.high;
        decor->AdaptMotorVehicleSound();
        EXPECT_EQ(RunningLoops(), decor->m_glimoMotorSound == 0 ? 0 : 1);
    }
    EXPECT_EQ(decor->m_glimoMotorSound, 16);
}

} // namespace
} // namespace TorvelTest
