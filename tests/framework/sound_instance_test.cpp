// Loading sounds and the play / pause / stop life of an instance.
#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"
#include "sound_test_wav.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Microsoft::Xna::Framework::Audio;

namespace {

class SoundInstanceTest : public ::testing::Test {
  protected:
    // Writes a tone into the fixture's folder and returns its path. Two calls with the same name
    // in one test would write the same file.
    std::string Tone(const char* name, double seconds)
    {
        const auto path = folder.path() / name;
        sound_test::WriteToneWav(path, seconds);
        return path.string();
    }

    // Waits until the instance leaves the Playing state, or gives up.
    static SoundState WaitWhilePlaying(const SoundEffectInstance& instance, int maxMs)
    {
        // Gives up after about maxMs of sleeping. The state is read again on return, so a caller
        // that gets Playing back knows the wait ran out.
        for (int waited = 0; waited < maxMs && instance.getStateProperty() == SoundState::Playing; waited += 10) {
            SDL_Delay(10);
        }
        return instance.getStateProperty();
    }

    sound_test::TempFolder folder;
};

} // namespace

TEST_F(SoundInstanceTest, AOneShotThatFinishedReadsStopped)
{
    SoundEffect effect(Tone("short.wav", 0.05));
    SoundEffectInstance instance = effect.CreateInstance();
    // An instance that was not played yet reads the same as one that has finished.
    EXPECT_EQ(instance.getStateProperty(), SoundState::Stopped);
    instance.Play();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Playing);
    EXPECT_EQ(WaitWhilePlaying(instance, 2000), SoundState::Stopped);

    // The same instance plays again on its kept track.
    instance.Play();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Playing);
}

TEST_F(SoundInstanceTest, PauseAndResumeOnlyActInTheMatchingState)
{
    // Two seconds is long enough that the tone does not run out while the states are checked.
    SoundEffect effect(Tone("long.wav", 2.0));
    SoundEffectInstance instance = effect.CreateInstance();

    instance.Pause();
    // Pausing before the first Play must not create a track.
    EXPECT_EQ(instance.getNativeTrackHandle(), nullptr);
    EXPECT_EQ(instance.getStateProperty(), SoundState::Stopped);

    instance.Play();
    // Resume on a playing sound changes nothing.
    instance.Resume();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Playing);

    instance.Pause();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Paused);
    // A second Pause keeps the sound paused; it is not a toggle.
    instance.Pause();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Paused);
    instance.Resume();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Playing);

    instance.Stop();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Stopped);
    // Stop keeps the track, unlike the state before the first Play, where there is none.
    EXPECT_NE(instance.getNativeTrackHandle(), nullptr);
    // Resume continues a paused sound only. After Stop it takes a new Play to start again.
    instance.Resume();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Stopped);
}

TEST_F(SoundInstanceTest, LoopingSetWhilePlayingKeepsTheSoundGoing)
{
    SoundEffect effect(Tone("blip.wav", 0.05));
    SoundEffectInstance instance = effect.CreateInstance();
    instance.Play();
    // Set after Play, so the change has to reach the track that is already running.
    instance.setIsLoopedProperty(true);
    EXPECT_TRUE(instance.getIsLoopedProperty());
    // 400 ms is eight times the length of the 0.05 second tone, so it can only still be playing if
    // it loops.
    SDL_Delay(400);
    EXPECT_EQ(instance.getStateProperty(), SoundState::Playing);

    // Turning it off again lets the current pass be the last.
    instance.setIsLoopedProperty(false);
    EXPECT_EQ(WaitWhilePlaying(instance, 2000), SoundState::Stopped);
}

TEST_F(SoundInstanceTest, LoopingSetAfterStopWaitsForTheNextPlay)
{
    SoundEffect effect(Tone("blip.wav", 0.05));
    SoundEffectInstance instance = effect.CreateInstance();
    instance.Play();
    instance.Stop();
    instance.setIsLoopedProperty(true);
    // Turning looping on must not start a stopped instance by itself.
    EXPECT_EQ(instance.getStateProperty(), SoundState::Stopped);

    instance.Play();
    SDL_Delay(400);
    EXPECT_EQ(instance.getStateProperty(), SoundState::Playing);
    // A looping sound does not run out, so it is ended by hand.
    instance.Stop();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Stopped);
}

TEST_F(SoundInstanceTest, MissingFileThrowsWithThePath)
{
    const std::string path = (folder.path() / "nowhere.wav").string();
    try {
        SoundEffect effect(path);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        // Searching backwards from position 0 makes rfind a starts-with test. The text after
        // "Error: " comes from the failure itself and is left unchecked.
        EXPECT_EQ(message.rfind("Failed to load sound: " + path + " Error: ", 0), 0u) << message;
    }
}

TEST_F(SoundInstanceTest, AnEffectWithoutAudioPlaysNothing)
{
    SoundEffect silent("");
    // An effect may exist without audio. Its instances can still be created, and Play then returns
    // without making a track.
    EXPECT_EQ(silent.getNativeAudioHandle(), nullptr);
    SoundEffectInstance instance = silent.CreateInstance();
    instance.Play();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Stopped);
    EXPECT_EQ(instance.getNativeTrackHandle(), nullptr);
}

TEST_F(SoundInstanceTest, CopiesShareTheAudioAndMovesHandOverTheTrack)
{
    // Held by pointer so the original can be destroyed in the middle of the test.
    auto effect = std::make_unique<SoundEffect>(Tone("long.wav", 2.0));
    SoundEffect copy = *effect;
    EXPECT_EQ(copy.getNativeAudioHandle(), effect->getNativeAudioHandle());
    effect.reset();
    // The audio must outlive the effect it was copied from, so neither copy may depend on the
    // other's lifetime.
    ASSERT_NE(copy.getNativeAudioHandle(), nullptr);

    SoundEffectInstance first = copy.CreateInstance();
    // Set to a value other than full volume so the move can be seen to carry it over.
    first.setVolumeProperty(0.5f);
    first.Play();
    MIX_Track* track = first.getNativeTrackHandle();

    // The move hands over the running track without stopping it. Reading first afterwards is
    // intended: it must have no track and read Stopped.
    SoundEffectInstance second(std::move(first));
    EXPECT_EQ(second.getNativeTrackHandle(), track);
    EXPECT_EQ(second.getStateProperty(), SoundState::Playing);
    EXPECT_FLOAT_EQ(second.getVolumeProperty(), 0.5f);
    EXPECT_EQ(first.getNativeTrackHandle(), nullptr);
    EXPECT_EQ(first.getStateProperty(), SoundState::Stopped);
    // A moved-from instance has no effect left and stays silent.
    first.Play();
    EXPECT_EQ(first.getStateProperty(), SoundState::Stopped);

    SoundEffectInstance third = copy.CreateInstance();
    third.Play();
    // Assigns over an instance that is itself playing, so its own track has to give way to the one
    // handed over.
    third = std::move(second);
    EXPECT_EQ(third.getNativeTrackHandle(), track);
    EXPECT_EQ(third.getStateProperty(), SoundState::Playing);
}
