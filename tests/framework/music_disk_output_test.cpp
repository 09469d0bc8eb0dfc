// The music player and the end of the mix as the sound device receives them,
// captured by SDL's disk audio driver.
#include "DiskCapture.h"
#include "Microsoft/Xna/Framework/Audio/AudioMixers.h"
#include "Microsoft/Xna/Framework/Audio/PeakLimiter.h"
#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"
#include "Microsoft/Xna/Framework/Media/MediaPlayer.h"
#include "sound_test_wav.h"

#include <SDL3/SDL.h>
#include <SDL3_mixer/SDL_mixer.h>
#include <gtest/gtest.h>

#include <list>
#include <stdexcept>

#include <stdlib.h>

using namespace Microsoft::Xna::Framework;
using Audio::PeakLimiter;
using Media::MediaPlayer;
using Media::MediaState;
using Media::Song;
using Hosting::DiskCapture;

namespace {

constexpr double ToneLevel = 16000.0 / 32768.0;

class MusicDiskOutputTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_SetHint(SDL_HINT_AUDIO_DISK_OUTPUT_FILE, (folder.path() / "device.raw").string().c_str());
        sound_test::WriteToneWav(folder.path() / "low.wav", 0.3, 440.0, 16000);
        sound_test::WriteToneWav(folder.path() / "high.wav", 0.3, 880.0, 16000);
        sound_test::WriteToneWav(folder.path() / "loud.wav", 0.4, 440.0, 30000);
        MediaPlayer::Stop(0);
        MediaPlayer::setVolumeProperty(1.0f);
        MediaPlayer::setIsRepeatingProperty(true);
        Audio::SoundEffect::setMasterVolumeProperty(1.0f);
        // The device opens here, so the capture's time counts from now.
        ASSERT_NE(Audio::AudioMixers::PlaybackMixer(), nullptr) << SDL_GetError();
        const auto device = static_cast<SDL_AudioDeviceID>(SDL_GetNumberProperty(
            MIX_GetMixerProperties(Audio::AudioMixers::PlaybackMixer()), MIX_PROP_MIXER_DEVICE_NUMBER, 0));
        ASSERT_TRUE(SDL_GetAudioDeviceFormat(device, &format, nullptr)) << SDL_GetError();
    }

    void TearDown() override { MediaPlayer::Stop(0); }

    std::string File(const char* name) const { return (folder.path() / name).string(); }

    // Closes the device, which completes the file, and reads it.
    DiskCapture Finish()
    {
        MediaPlayer::Stop(0);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return DiskCapture::Read(folder.path() / "device.raw", format);
    }

    sound_test::TempFolder folder;
    SDL_AudioSpec format{};
};

} // namespace

TEST_F(MusicDiskOutputTest, ASongLoopsAtTheMusicVolume)
{
    const Song song(File("low.wav"));
    EXPECT_NEAR(static_cast<double>(song.getDurationMillisecondsProperty()), 300.0, 2.0);
    MediaPlayer::setVolumeProperty(0.5f);
    MediaPlayer::Play(song);
    SDL_Delay(500);
    // Asking again for the tune that plays does not start it over.
    MediaPlayer::Play(song);
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Playing);
    EXPECT_EQ(MediaPlayer::getQueueProperty()->getNativeAudioHandle(), song.getNativeAudioHandle());
    SDL_Delay(500);
    const DiskCapture c = Finish();
    const double start = c.FirstAbove(0.05);
    ASSERT_GE(start, 0.0);
    EXPECT_NEAR(c.Peak(), 0.5 * ToneLevel, 0.03);
    // Still sounding two loops after the song's 0.3 s ran out, with no gap at the join.
    EXPECT_NEAR(c.Tone(440.0, start + 0.1, start + 0.8), 0.5 * ToneLevel, 0.03);
}

TEST_F(MusicDiskOutputTest, APausedSongIsSilentUntilItGoesOn)
{
    const Song song(File("low.wav"));
    MediaPlayer::Play(song);
    MediaPlayer::Pause();
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Paused);
    SDL_Delay(400);
    MediaPlayer::Resume();
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Playing);
    SDL_Delay(300);
    const DiskCapture c = Finish();
    EXPECT_GE(c.FirstAbove(0.02), 0.35);
    EXPECT_NEAR(c.Peak(), ToneLevel, 0.03);
}

TEST_F(MusicDiskOutputTest, ANewSongFadesInAsTheOldOneFadesOut)
{
    const Song low(File("low.wav"));
    const Song high(File("high.wav"));
    MediaPlayer::Play(low);
    SDL_Delay(400);
    MediaPlayer::Play(high, 600);
    SDL_Delay(1000);
    EXPECT_EQ(MediaPlayer::getQueueProperty()->getNativeAudioHandle(), high.getNativeAudioHandle());
    const DiskCapture c = Finish();
    // The new tune comes in where its tone is first heard.
    double change = -1.0;
    for (double t = 0.0; t + 0.02 < static_cast<double>(c.left.size()) / c.rate; t += 0.01) {
        if (c.Tone(880.0, t, t + 0.02) > 0.02) {
            change = t;
            break;
        }
    }
    ASSERT_GT(change, 0.3);
    // Before: the low tune alone. Half way: both, neither at full level. After: the high tune alone.
    EXPECT_GT(c.Tone(440.0, change - 0.3, change - 0.05), 0.8 * ToneLevel);
    EXPECT_LT(c.Tone(880.0, change - 0.3, change - 0.05), 0.05);
    const double mid440 = c.Tone(440.0, change + 0.25, change + 0.35);
    const double mid880 = c.Tone(880.0, change + 0.25, change + 0.35);
    EXPECT_GT(mid440, 0.1 * ToneLevel);
    EXPECT_LT(mid440, 0.9 * ToneLevel);
    EXPECT_GT(mid880, 0.1 * ToneLevel);
    EXPECT_LT(mid880, 0.9 * ToneLevel);
    EXPECT_LT(c.Tone(440.0, change + 0.75, change + 0.95), 0.05);
    EXPECT_GT(c.Tone(880.0, change + 0.75, change + 0.95), 0.8 * ToneLevel);
}

TEST_F(MusicDiskOutputTest, AMissingSongThrows)
{
    EXPECT_THROW(Song(File("nothing.ogg")), std::runtime_error);
}

// Four loud effects at once and a loud tune under them would add up to far
// over full scale; the device still receives nothing above the ceiling.
TEST_F(MusicDiskOutputTest, SoundsTogetherStayUnderTheCeiling)
{
    Audio::SoundEffect loud(File("loud.wav"));
    const Song song(File("loud.wav"));
    MediaPlayer::Play(song);
    std::list<Audio::SoundEffectInstance> voices;
    for (int i = 0; i < 4; ++i) {
        voices.push_back(loud.CreateInstance());
        voices.back().Play();
    }
    SDL_Delay(600);
    voices.clear();
    const DiskCapture c = Finish();
    const double peak = c.Peak();
    EXPECT_LE(peak, PeakLimiter::Ceiling + 1.0 / 32768.0);
    // The limiter keeps the sound, only quieter: it does not cut it away.
    EXPECT_GT(peak, 0.8 * PeakLimiter::Ceiling);
}
