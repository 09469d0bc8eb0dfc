// A machine without a working sound device must still load its sounds and
// play on in silence instead of failing at start-up.
#include "AudioRestart.h"
#include "Microsoft/Xna/Framework/Audio/AudioMixers.h"
#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"
#include "sound_test_wav.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

using namespace Microsoft::Xna::Framework::Audio;

TEST(SoundWithoutDevice, LoadsAndPlaysSilentlyWhenTheDeviceCannotOpen)
{
    sound_test::TempFolder folder;
    sound_test::WriteToneWav(folder.path() / "tone.wav", 0.1, 440.0, 16000);
    // The disk driver cannot open a device whose output file lies in a missing folder.
    TestSupport::RestartAudio("disk");
    SDL_SetHint("SDL_AUDIO_DISK_OUTPUT_FILE", (folder.path() / "missing" / "out.raw").string().c_str());

    {
        SoundEffect effect((folder.path() / "tone.wav").string());
        EXPECT_EQ(AudioMixers::PlaybackMixer(), nullptr);
        SoundEffectInstance instance = effect.CreateInstance();
        instance.Play();
        EXPECT_EQ(instance.getStateProperty(), SoundState::Stopped);
    }
    // The failed device must not stay chosen for the sounds of later tests.
    TestSupport::RestartAudio("dummy");
}
