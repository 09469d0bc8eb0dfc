/*
 * Pins down the sound service's arithmetic and its fixed answers without an audio device. Each
 * test gets a fresh fixture, so a volume set in one cannot leak into another. Volume combines a
 * position gate with the setting out of twenty, balance depends on x, and the channel table is
 * read as pairs. The last test covers the calls that must still answer when no sound is loaded.
 */
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/Sound.h"

#include <gtest/gtest.h>

using WindowsPhoneTorvelGlimo::GameData;
using WindowsPhoneTorvelGlimo::Sound;
using WindowsPhoneTorvelGlimo::TinyPoint;

// The rules that need no audio device: a sound service that has loaded nothing.
class SoundRules : public ::testing::Test {
  protected:
    GameData gameData;
    // Built after gameData and destroyed before it, because members follow declaration order; keep
    // the two in this order.
    Sound sound{nullptr, gameData};
};

TEST_F(SoundRules, VolumeFallsOffOnlyWholeScreensAway)
{
    struct Case {
        TinyPoint pos;
        double volume;
    };
    // Full volume holds for x from -639 to 1279 and y from -479 to 959, one 640 by 480 screen
    // beyond each edge. One coordinate outside is enough for silence: (-100, 960) fails on y
    // alone.
    const Case cases[] = {
        {{320, 240}, 1.0},  {{-100, 240}, 1.0}, {{-639, 240}, 1.0}, {{-640, 240}, 0.0}, {{-700, 240}, 0.0},
        {{1279, 240}, 1.0}, {{1280, 240}, 0.0}, {{320, 500}, 1.0},  {{320, 959}, 1.0},  {{320, 960}, 0.0},
        {{320, -479}, 1.0}, {{320, -480}, 0.0}, {{-100, 960}, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(sound.GetVolume(c.pos), c.volume) << c.pos.X << "," << c.pos.Y;
    }
    sound.SetAudioVolume(5);
    // A setting of 5 out of 20 scales the full volume to 0.25. It is set after the loop, whose
    // expected 1.0 relies on the initial setting.
    EXPECT_DOUBLE_EQ(sound.GetVolume(TinyPoint(320, 240)), 0.25);
}

TEST_F(SoundRules, BalanceRunsAcrossTheScreen)
{
    struct Case {
        int x;
        double balance;
    };
    // Balance is x / 320 - 1, clamped to -1 and 1: 160 gives -0.5, while 2000 would give 5.25 and
    // stops at 1.
    const Case cases[] = {{0, -1.0}, {160, -0.5}, {320, 0.0}, {480, 0.5}, {640, 1.0}, {-100, -1.0}, {2000, 1.0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Sound::GetBalance(TinyPoint(c.x, 240)), c.balance) << c.x;
    }
}

TEST_F(SoundRules, VolumeSettingInTwentySteps)
{
    struct Case {
        int setting;
        int read;
    };
    const Case cases[] = {{20, 20}, {10, 10}, {0, 0}, {7, 7}, {1, 1}};
    for (const Case& c : cases) {
        sound.SetAudioVolume(c.setting);
        EXPECT_EQ(sound.GetAudioVolume(), c.read) << c.setting;
    }
}

TEST_F(SoundRules, ChannelTableHoldsEachSoundsFactorAndPitch)
{
    struct Case {
        int channel;
        double volume;
        double pitch;
    };
    const Case cases[] = {
        {0, 1, 0},      {1, 0.5, 1},  {2, 0.5, 1},    {5, 1, 0.1},  {9, 1, 0.5},    {15, 1, 0},     {18, 1, 0},
        {22, 0.7, 0.2}, {27, 1, 0.4}, {34, 0.7, 0.4}, {38, 0.5, 1}, {39, 0.5, 1},   {48, 0.6, 0.4}, {49, 0.8, 0.1},
        {50, 0.6, 0.5}, {64, 1, 0},   {69, 1, 0},     {73, 1, 0},   {84, 0.6, 0.4}, {92, 1, 0.2},   {99, 1, 0.2},
    };
    for (const Case& c : cases) {
        // Each channel owns two neighbouring entries, volume then pitch, so channel 5 is read at
        // 10 and 11.
        EXPECT_DOUBLE_EQ(Sound::tableVolumePitch[2 * c.channel], c.volume) << c.channel;
        EXPECT_DOUBLE_EQ(Sound::tableVolumePitch[2 * c.channel + 1], c.pitch) << c.channel;
    }
}

TEST_F(SoundRules, AssetNamesHaveThreeDigits)
{
    EXPECT_EQ(Sound::GetAssetName(7), "sounds/sound007.wav");
    EXPECT_EQ(Sound::GetAssetName(92), "sounds/sound092.wav");
}

TEST_F(SoundRules, NothingLoadedMeansNothingPlays)
{
    // True comes back although nothing started; the play count below is what proves the silence.
    EXPECT_TRUE(sound.PlayImage(5, TinyPoint(320, 240), 0, false));
    EXPECT_EQ(sound.getPlayCountProperty(), 0u);
    EXPECT_TRUE(sound.Create());
    EXPECT_TRUE(sound.GetEnable());
    EXPECT_FALSE(sound.SetState(false));
    EXPECT_TRUE(sound.SetCDAudio(true));
    EXPECT_EQ(sound.GetMidiVolume(), 0);
    EXPECT_TRUE(sound.PosImage(5, TinyPoint(0, 0)));
}
