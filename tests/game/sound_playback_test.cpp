/*
 * Plays sounds through the sound service and judges it in two ways: by the number of voices it
 * holds, and by the audio that was written out. A test builds a SoundRig, starts sounds with
 * PlayImage, lets time pass with Run and, where the audio matters, takes an AudioTrace from
 * Finish. The sounds are flat signals, so overlapping voices add up in the peak, and the count of
 * loud frames gives the playing time. Voice counts are read without waiting for the audio.
 */
#include "sound_test_rig.h"

#include <gtest/gtest.h>

using TorvelTest::AudioTrace;
using TorvelTest::SoundFrames;
using TorvelTest::SoundLevel;
using TorvelTest::SoundRig;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

// The middle of the 640 x 480 play area, where both sides play at full level and position does not
// disturb the other measurements.
constexpr TinyPoint Centre(320, 240);
// Resampling rounds the flat signal's ends a little; a voice's level is this close.
constexpr double LevelTolerance = 0.1 * SoundLevel;
// Long enough for a 0.15 s sound to be mixed and written out.
constexpr int PlayTime = 400;

} // namespace

TEST(SoundPlayback, SoundSettingOffMeansSilence)
{
    // The setting is changed before the first play. PlayImage still returns true when sounds are
    // off, so the voice count and the peaks are what show that nothing started.
    SoundRig rig;
    rig.gameData.setSoundsProperty(false);
    EXPECT_TRUE(rig.sound->PlayImage(5, Centre, 0, false));
    EXPECT_TRUE(rig.sound->PlayImage(10, Centre, 0, true));
    EXPECT_EQ(rig.sound->getPlayCountProperty(), 0u);
    SoundRig::Run(PlayTime);
    const AudioTrace trace = rig.Finish();
    EXPECT_GT(rig.writtenFrames, 4000u); // the device ran, and wrote silence
    EXPECT_EQ(trace.peakLeft, 0);
    EXPECT_EQ(trace.peakRight, 0);
}

// The second request is refused while the first voice is still playing. Had both played, the two
// flat signals would add up to twice SoundLevel.
TEST(SoundPlayback, ASoundStartedTwicePlaysOnce)
{
    SoundRig rig;
    rig.sound->PlayImage(5, Centre, 0, false);
    rig.sound->PlayImage(5, Centre, 0, false);
    EXPECT_EQ(rig.sound->getPlayCountProperty(), 1u);
    SoundRig::Run(PlayTime);
    const AudioTrace trace = rig.Finish();
    EXPECT_NEAR(trace.peakLeft, SoundLevel, LevelTolerance);
    EXPECT_NEAR(trace.peakRight, SoundLevel, LevelTolerance);
}

// Channel 10 is exempt from the rule that a playing sound blocks its own channel. Two voices
// double the peak, and the tolerance doubles with it.
TEST(SoundPlayback, TheExplosionMayOverlapItself)
{
    SoundRig rig;
    rig.sound->PlayImage(10, Centre, 0, false);
    rig.sound->PlayImage(10, Centre, 0, false);
    EXPECT_EQ(rig.sound->getPlayCountProperty(), 2u);
    SoundRig::Run(PlayTime);
    const AudioTrace trace = rig.Finish();
    EXPECT_NEAR(trace.peakLeft, 2 * SoundLevel, 2 * LevelTolerance);
    EXPECT_NEAR(trace.peakRight, 2 * SoundLevel, 2 * LevelTolerance);
}

// What blocks a channel is a voice still playing, not one merely held: the finished first voice is
// still counted when the second starts.
TEST(SoundPlayback, ASoundThatHasFinishedMayStartAgain)
{
    SoundRig rig;
    rig.sound->PlayImage(7, Centre, 0, false);
    SoundRig::Run(PlayTime);
    rig.sound->PlayImage(7, Centre, 0, false);
    EXPECT_EQ(rig.sound->getPlayCountProperty(), 2u); // the finished voice waits for a purge
    SoundRig::Run(PlayTime);
    const AudioTrace trace = rig.Finish();
    // Two separate plays of 0.15 s at 1.2 x speed, never on top of each other.
    EXPECT_NEAR(trace.peakLeft, SoundLevel, LevelTolerance);
    EXPECT_NEAR(trace.loudFrames, 2 * SoundFrames / 1.2, 0.05 * SoundFrames);
}

TEST(SoundPlayback, ALoopingSoundKeepsPlayingAndBlocksItsChannel)
{
    SoundRig rig;
    rig.sound->PlayImage(15, Centre, 0, true);
    SoundRig::Run(PlayTime);
    // This request does not loop, yet it is refused all the same and leaves the looping voice
    // running. Stop then drops that voice from the count at once.
    rig.sound->PlayImage(15, Centre, 0, false);
    EXPECT_EQ(rig.sound->getPlayCountProperty(), 1u);
    rig.sound->Stop(15);
    EXPECT_EQ(rig.sound->getPlayCountProperty(), 0u);
    const AudioTrace trace = rig.Finish();
    // Far longer than one 0.15 s pass of the sound.
    EXPECT_GT(trace.loudFrames, 2 * SoundFrames);
}

// One audio session per process: each case of these tables is its own test.
struct ChannelCase {
    // The level is a fraction of SoundLevel. The speed divides the playing time: at 2.0 the sound
    // lasts SoundFrames / 2.
    int channel;
    double level;
    double speed;
};

class SoundChannelTable : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(SoundChannelTable, VolumeFactorAndPitchComeFromTheChannelTable)
{
    const ChannelCase c = GetParam();
    SoundRig rig;
    rig.sound->PlayImage(c.channel, Centre, 0, false);
    SoundRig::Run(PlayTime);
    const AudioTrace trace = rig.Finish();
    // The tolerance is a fixed amount, not a share of the expected level: for level 0.5 it accepts
    // 0.4 to 0.6 of SoundLevel.
    EXPECT_NEAR(trace.peakLeft, c.level * SoundLevel, LevelTolerance);
    // A higher pitch plays faster, so the sound is shorter.
    EXPECT_NEAR(trace.loudFrames, SoundFrames / c.speed, 0.05 * SoundFrames);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundChannelTable,
                         ::testing::Values(ChannelCase{0, 1.0, 1.0}, // full volume, pitch 0
                                           ChannelCase{1, 0.5, 2.0}, // half volume, pitch 1: an octave up
                                           ChannelCase{2, 0.5, 2.0}, ChannelCase{22, 0.7, 1.2},
                                           ChannelCase{49, 0.8, 1.1}),
                         [](const auto& testInfo) { return "sound" + std::to_string(testInfo.param.channel); });

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// Left and right are the expected peaks as fractions of SoundLevel.
struct PositionCase {
    const char* name;
    TinyPoint pos;
    double left;
    double right;
};

class SoundPosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(SoundPosition, PositionSetsVolumeAndBalance)
{
    const PositionCase c = GetParam();
    SoundRig rig;
    // Channel 0 has full volume and pitch 0 in the channel table, so any drop in a peak comes from
    // the position.
    rig.sound->PlayImage(0, c.pos, 0, false);
    SoundRig::Run(PlayTime);
    const AudioTrace trace = rig.Finish();
    EXPECT_NEAR(trace.peakLeft, c.left * SoundLevel, LevelTolerance);
    EXPECT_NEAR(trace.peakRight, c.right * SoundLevel, LevelTolerance);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundPosition,
                         ::testing::Values(PositionCase{"LeftOfTheScreenAllLeft", {-100, 240}, 1.0, 0.0},
                                           PositionCase{"MoreThanAScreenLeftSilent", {-700, 240}, 0.0, 0.0},
                                           PositionCase{"RightEdgeALittleBelowAllRight", {640, 500}, 0.0, 1.0},
                                           PositionCase{"HalfRightLowersOnlyTheLeft", {480, 240}, 0.5, 1.0},
                                           PositionCase{"AScreenHeightBelowSilent", {320, 960}, 0.0, 0.0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(SoundPlayback, MasterVolumeAppliesToNewSounds)
{
    SoundRig rig;
    // Set before the sound starts. Volume 10 halves the peak that channel 0 reaches without this
    // call.
    rig.sound->SetAudioVolume(10);
    EXPECT_EQ(rig.sound->GetAudioVolume(), 10);
    rig.sound->PlayImage(0, Centre, 0, false);
    SoundRig::Run(PlayTime);
    const AudioTrace trace = rig.Finish();
    EXPECT_NEAR(trace.peakLeft, 0.5 * SoundLevel, LevelTolerance);
}

TEST(SoundPlayback, FreeVoicesArePurgedOnlyOnceTenAreHeld)
{
    SoundRig rig;
    // Ten different channels, because a repeated one would be refused while its first voice still
    // played.
    for (int channel = 20; channel < 30; ++channel) {
        rig.sound->PlayImage(channel, Centre, 0, false);
    }
    EXPECT_EQ(rig.sound->getPlayCountProperty(), 10u);
    SoundRig::Run(PlayTime); // all ten have finished
    // The eleventh start removes one finished voice, not all ten: 10 - 1 + 1 = 10. Clearing all of
    // them would leave 1, and clearing none would leave 11.
    rig.sound->PlayImage(30, Centre, 0, false);
    // The oldest free voice made room: nine old ones and the new one.
    EXPECT_EQ(rig.sound->getPlayCountProperty(), 10u);
    rig.sound->StopAll();
    EXPECT_EQ(rig.sound->getPlayCountProperty(), 0u);
}

// Looping keeps all ten voices busy, so the eleventh start finds none to remove and the count
// passes ten. Stop takes away just the voice of its own channel.
TEST(SoundPlayback, VoicesStillPlayingAreNeverPurged)
{
    SoundRig rig;
    for (int channel = 20; channel < 30; ++channel) {
        rig.sound->PlayImage(channel, Centre, 0, true);
    }
    rig.sound->PlayImage(30, Centre, 0, true);
    EXPECT_EQ(rig.sound->getPlayCountProperty(), 11u);
    rig.sound->Stop(25);
    EXPECT_EQ(rig.sound->getPlayCountProperty(), 10u);
    rig.sound->StopAll();
    EXPECT_EQ(rig.sound->getPlayCountProperty(), 0u);
}

TEST(SoundPlayback, ChannelsOutsideTheLoadedRangeAreIgnored)
{
    SoundRig rig;
    EXPECT_EQ(rig.sound->getLoadedCountProperty(), 93u);
    // With 93 sounds loaded the valid channels are 0 to 92, so 93 is the first one outside. Both
    // calls return true for such a channel and start nothing.
    for (int channel : {-1, 93, 99, 1000}) {
        EXPECT_TRUE(rig.sound->PlayImage(channel, Centre, 0, false));
        EXPECT_TRUE(rig.sound->Stop(channel));
    }
    EXPECT_EQ(rig.sound->getPlayCountProperty(), 0u);
}

TEST(SoundPlayback, ReloadingWhilePlayingLeavesNoVoiceBehind)
{
    SoundRig rig;
    // The sound loops so that it is certain to be playing when the reload comes. Afterwards
    // channel 3 must be free again, or the next play would be refused.
    rig.sound->PlayImage(3, Centre, 0, true);
    rig.sound->LoadContent();
    EXPECT_EQ(rig.sound->getPlayCountProperty(), 0u);
    rig.sound->PlayImage(3, Centre, 0, false);
    EXPECT_EQ(rig.sound->getPlayCountProperty(), 1u);
}

TEST(SoundPlayback, AMissingSoundFileFailsTheLoad)
{
    SoundRig rig;
    // The rig has already loaded every sound when it was built, so removing the file affects only
    // the second load below.
    std::filesystem::remove(rig.content.Content() / "sounds" / "sound042.wav");
    EXPECT_THROW(rig.sound->LoadContent(), std::runtime_error);
}
