// Which tune each screen plays, and the moment a won mission is given before the hub.
#include "game1_fixture.h"

#include "Microsoft/Xna/Framework/Media/MediaPlayer.h"
#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "WindowsPhoneTorvelGlimo/Sound.h"

#include <gtest/gtest.h>

using namespace TorvelTest;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::kStartScreenTrack;
using WindowsPhoneTorvelGlimo::MusicTrackOf;
using WindowsPhoneTorvelGlimo::Sound;

// Numbers 12 and 13 keep their own track, while 14, 27, 0 and -4 all come back as track 1, so an
// out-of-range world number still gives a playable tune.
TEST(MusicTracks, EveryWorldNumberChoosesATrackAndTheWorldsHaveTheirOwn)
{
    const struct {
        int music;
        int track;
    } cases[] = {{1, 1}, {12, 12}, {13, 13}, {14, 1}, {27, 1}, {0, 1}, {-4, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(MusicTrackOf(c.music), c.track) << c.music;
    }
    for (int music = 1; music < WindowsPhoneTorvelGlimo::kMusicTrackCount; ++music) {
        EXPECT_NE(MusicTrackOf(music), kStartScreenTrack);
        // The file number is padded to two digits: 7 gives music/music07.ogg, 12 gives
        // music/music12.ogg.
        EXPECT_EQ(Sound::GetMusicAssetName(MusicTrackOf(music)),
                  "music/music" + std::string(music < 10 ? "0" : "") + std::to_string(music) + ".ogg");
    }
}

TEST_F(Game1Test, TheMenusPlayTheStartTuneAndAMissionItsWorldsPausedWithTheGame)
{
    ToStartScreen();
    Frame();
    Sound& sound = dynamic_cast<Sound&>(game->getSoundProperty());
    EXPECT_EQ(sound.GetMusic(), kStartScreenTrack);
    // The start screen is already up, so the wait for it inside returns at once and only the fade
    // and the click on play remain.
    ToMissionOne();
    Frame();
    EXPECT_EQ(sound.GetMusic(), MusicTrackOf(game->getDecorProperty().GetMusic()));
    EXPECT_NE(sound.GetMusic(), kStartScreenTrack);
    const int world = sound.GetMusic();
    Key(Input::Keys::Escape);
    ASSERT_EQ(game->getPhaseProperty(), Phase::Pause);
    Frame();
    // The world's tune waits on the pause screen rather than giving way to the menu's.
    EXPECT_EQ(sound.GetMusic(), world);
    // GetMusic names the same track whether it is paused or playing, so the player's state has to
    // be checked as well.
    EXPECT_EQ(Microsoft::Xna::Framework::Media::MediaPlayer::getStateProperty(),
              Microsoft::Xna::Framework::Media::MediaState::Paused);
    Frames(Game1::FadeOutLength);
    Click(Glyph::PauseContinue);
    ASSERT_TRUE(FramesUntil(Phase::Play, Game1::FadeOutLength + 3));
    Frame();
    EXPECT_EQ(Microsoft::Xna::Framework::Media::MediaPlayer::getStateProperty(),
              Microsoft::Xna::Framework::Media::MediaState::Playing);
    // A lost mission ends the tune.
    game->getDecorProperty().m_term = -1;
    Frames(2);
    ASSERT_EQ(game->getPhaseProperty(), Phase::Lost);
    EXPECT_EQ(sound.GetMusic(), -1);
}

TEST_F(Game1Test, TheTuneWaitsWhileTheGameIsInTheBackground)
{
    ToStartScreen();
    Frame();
    using Microsoft::Xna::Framework::Media::MediaPlayer;
    using Microsoft::Xna::Framework::Media::MediaState;
    // Must hold first, or the Paused check below would not show that going to the background
    // caused it.
    ASSERT_EQ(MediaPlayer::getStateProperty(), MediaState::Playing);
    game->OnDeactivated(std::any(), System::EventArgs());
    // No frame runs in between: OnDeactivated itself has to pause the tune.
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Paused);
    game->OnActivated(std::any(), System::EventArgs());
    Frame();
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Playing);
}

TEST_F(Game1Test, AWonMissionHasItsMomentBeforeTheHub)
{
    ToMissionOne();
    game->StartMission(23);
    // With the file gone, finding it after the next frame proves that this win wrote it.
    std::filesystem::remove(Storage() / "TorvelGlimo");
    game->getDecorProperty().m_glimoAction = Def::ACTION_WIN;
    // A positive m_term names the mission to go to next, here 20; the lost mission above uses -1.
    game->getDecorProperty().m_term = 20;
    Frame();
    // The progress is kept at once; the hub waits for the moment to pass.
    EXPECT_EQ(TextOf(Storage() / "TorvelGlimo").size(), 640u);
    EXPECT_EQ(game->getWinMomentMissionProperty(), 20);
    // The frame above opened the moment. After WinMomentLength - 1 more, mission 23 must still be
    // running; the one after that makes the switch to 20.
    Frames(Game1::WinMomentLength - 1);
    EXPECT_EQ(game->getMissionProperty(), 23);
    EXPECT_EQ(game->getPhaseProperty(), Phase::Play);
    Frame();
    EXPECT_EQ(game->getMissionProperty(), 20);
    EXPECT_EQ(game->getWinMomentMissionProperty(), 0);
}

TEST_F(Game1Test, TheSettingsVolumesReachTheSoundAsTheyChange)
{
    ToStartScreen();
    // Two different values, so that a mix-up of music and effects would show.
    game->getSettingsProperty().setMusicVolumeProperty(30);
    game->getSettingsProperty().setSoundVolumeProperty(70);
    Frame();
    EXPECT_EQ(game->getSoundProperty().GetMusicVolume(), 30);
    EXPECT_EQ(game->getSoundProperty().GetEffectsVolume(), 70);
    // The player takes a fraction of one where the settings count to a hundred: 30 becomes 0.3.
    EXPECT_FLOAT_EQ(Microsoft::Xna::Framework::Media::MediaPlayer::getVolumeProperty(), 0.3f);
    game->getSettingsProperty().setMusicVolumeProperty(0);
    Frame();
    EXPECT_EQ(game->getSoundProperty().GetMusicVolume(), 0);
    EXPECT_FLOAT_EQ(Microsoft::Xna::Framework::Media::MediaPlayer::getVolumeProperty(), 0.0f);
}
