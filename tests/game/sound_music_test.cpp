// The sound service's music and its two volumes, heard on the disk audio driver.
#include "sound_test_rig.h"

#include "Microsoft/Xna/Framework/Media/MediaPlayer.h"
#include "WindowsPhoneTorvelGlimo/GameFacts.h"

#include <gtest/gtest.h>

using Microsoft::Xna::Framework::Media::MediaPlayer;
using Microsoft::Xna::Framework::Media::MediaState;
using TorvelTest::AudioTrace;
using TorvelTest::SoundLevel;
using TorvelTest::SoundRig;
using WindowsPhoneTorvelGlimo::Sound;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

constexpr TinyPoint Centre(320, 240);
constexpr double LevelTolerance = 0.1 * SoundLevel;
// A track of the rig's content.
constexpr int Track = 3;
// A sound the channel table plays at full volume.
constexpr int FullVolumeSound = 5;

// The tune is one of the rig's flat test sounds, looped.
void WriteTune(SoundRig& rig)
{
    const std::filesystem::path tune = rig.content.Content() / Sound::GetMusicAssetName(Track);
    std::filesystem::create_directories(tune.parent_path());
    std::filesystem::copy_file(rig.content.Content() / Sound::GetAssetName(FullVolumeSound), tune);
}

} // namespace

TEST(SoundMusic, TheWantedTrackPlaysAndTheSoundSettingSilencesIt)
{
    SoundRig rig;
    WriteTune(rig);
    rig.gameData.setSoundsProperty(false);
    rig.sound->SetMusic(Track);
    EXPECT_EQ(rig.sound->GetMusic(), Track);
    EXPECT_EQ(rig.sound->getPlayingMusicProperty(), -1);
    SoundRig::Run(300);
    // Sounds on again: the next update brings the music in.
    rig.gameData.setSoundsProperty(true);
    rig.sound->UpdateMusic();
    EXPECT_EQ(rig.sound->getPlayingMusicProperty(), Track);
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Playing);
    SoundRig::Run(Sound::MusicFadeMilliseconds + 300);
    const AudioTrace trace = rig.Finish();
    EXPECT_NEAR(trace.peakLeft, SoundLevel, LevelTolerance);
    EXPECT_NEAR(trace.peakRight, SoundLevel, LevelTolerance);
}

TEST(SoundMusic, PausedMusicIsSilentAndAMissingTrackIsNoMusic)
{
    SoundRig rig;
    WriteTune(rig);
    rig.sound->SetMusicPaused(true);
    rig.sound->SetMusic(Track);
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Paused);
    // No file for this track: the service says so in the log and plays nothing.
    rig.sound->SetMusic(Track + 1);
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Stopped);
    rig.sound->SetMusic(-1);
    EXPECT_EQ(rig.sound->GetMusic(), -1);
    SoundRig::Run(300);
    const AudioTrace trace = rig.Finish();
    EXPECT_EQ(trace.peakLeft, 0);
}

TEST(SoundMusic, MusicAndEffectsHaveVolumesOfTheirOwn)
{
    SoundRig rig;
    WriteTune(rig);
    const struct {
        int set;
        int read;
    } clamps[] = {{-5, 0}, {40, 40}, {250, 100}};
    for (const auto& c : clamps) {
        rig.sound->SetMusicVolume(c.set);
        rig.sound->SetEffectsVolume(c.set);
        EXPECT_EQ(rig.sound->GetMusicVolume(), c.read);
        EXPECT_EQ(rig.sound->GetEffectsVolume(), c.read);
    }
    // Effects at half, music silent: only the effect is heard, at half its level.
    rig.sound->SetEffectsVolume(50);
    rig.sound->SetMusicVolume(0);
    rig.sound->SetMusic(Track);
    rig.sound->PlayImage(FullVolumeSound, Centre, 0, false);
    SoundRig::Run(400);
    const AudioTrace trace = rig.Finish();
    EXPECT_NEAR(trace.peakLeft, SoundLevel / 2, LevelTolerance);
}
