// What really reaches the sound device, captured by SDL's disk audio driver.
#include "AudioRestart.h"
#include "Microsoft/Xna/Framework/Audio/AudioMixers.h"
#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"
#include "sound_test_wav.h"

#include <SDL3/SDL.h>
#include <SDL3_mixer/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include <stdlib.h>

using namespace Microsoft::Xna::Framework::Audio;

namespace {

// The highest magnitude per channel as a fraction of full scale, and the number of stereo frames
// captured. The zeros also stand for a capture that could not be measured, so a test for silence
// has to check frames as well.
struct ChannelLevels {
    double left = 0.0;
    double right = 0.0;
    std::size_t frames = 0;
};

// Each test plays one short tone into a file in place of a loudspeaker and judges the peaks found
// there. SetUp switches to the disk driver and writes the tone, PlayAndCapture plays it and closes
// the device, and Measure reads the file back.
class SoundDiskOutputTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        output = folder.path() / "device.raw";
        // The environment of the test run, or an earlier test of the process, chose
        // the dummy driver; this test needs the disk one.
        TestSupport::RestartAudio("disk");
        // Has to be set before the first sound opens the device, because the driver takes the file
        // name at that moment.
        SDL_SetHint("SDL_AUDIO_DISK_OUTPUT_FILE", output.string().c_str());
        sound_test::WriteToneWav(folder.path() / "tone.wav", 0.3, 440.0, 16000);
    }
    void TearDown() override
    {
        // The master volume is static and outlives the fixture, so a test that sets it to 0 would
        // silence the ones after it.
        SoundEffect::setMasterVolumeProperty(1.0f);
        TestSupport::RestartAudio("dummy");
    }

    // Plays the tone once as set up by `adjust`, then closes the device so
    // the capture file is complete, and measures its two channels.
    template <typename Adjust> ChannelLevels PlayAndCapture(Adjust adjust)
    {
        // Declared outside the block because the format can only be asked for while the device is
        // open, but is needed after it has closed.
        SDL_AudioSpec deviceFormat{};
        {
            SoundEffect effect((folder.path() / "tone.wav").string());
            SoundEffectInstance instance = effect.CreateInstance();
            // Runs before Play, so no sample goes out at the default volume or pan; the tests for
            // silence accept no value but exact zero.
            adjust(instance);
            instance.Play();
            // The capture holds what the physical device was fed, in its own format.
            const auto device = static_cast<SDL_AudioDeviceID>(SDL_GetNumberProperty(
                MIX_GetMixerProperties(AudioMixers::PlaybackMixer()), MIX_PROP_MIXER_DEVICE_NUMBER, 0));
            EXPECT_TRUE(SDL_GetAudioDeviceFormat(device, &deviceFormat, nullptr)) << SDL_GetError();
            // Polls every 20 ms, so the 0.3 s tone takes about 15 rounds. The limit of 3000 ms
            // keeps a sound that never stops from hanging the test.
            for (int waited = 0; waited < 3000 && instance.getStateProperty() == SoundState::Playing; waited += 20) {
                SDL_Delay(20);
            }
            // Gives the device time to write out what was still buffered when the instance
            // stopped.
            SDL_Delay(200);
        }
        TestSupport::CloseAudio();
        return Measure(deviceFormat);
    }

    ChannelLevels Measure(const SDL_AudioSpec& deviceFormat) const
    {
        std::ifstream in(output, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ChannelLevels levels;
        EXPECT_EQ(deviceFormat.channels, 2);
        if (deviceFormat.channels != 2) {
            return levels;
        }
        const std::size_t sampleBytes = SDL_AUDIO_BYTESIZE(deviceFormat.format);
        // The division drops an incomplete frame at the end. With 16-bit samples a frame is 4
        // bytes, with floats 8.
        levels.frames = bytes.size() / (sampleBytes * 2);
        for (std::size_t frame = 0; frame < levels.frames; ++frame) {
            double value[2];
            for (int ch = 0; ch < 2; ++ch) {
                // Samples are interleaved: for floats, the right channel of frame 3 starts at byte
                // (3 * 2 + 1) * 4 = 28.
                const char* at = bytes.data() + (frame * 2 + static_cast<std::size_t>(ch)) * sampleBytes;
                if (deviceFormat.format == SDL_AUDIO_F32) {
                    // Copied with memcpy because a char buffer may not be read through a float
                    // pointer.
                    float f;
                    std::memcpy(&f, at, 4);
                    value[ch] = f;
                } else {
                    Sint16 s;
                    std::memcpy(&s, at, 2);
                    // Brings 16-bit samples to the range of the floats, so 16000 becomes about
                    // 0.488 and the tests need not know the device's format.
                    value[ch] = s / 32768.0;
                }
            }
            levels.left = std::max(levels.left, std::fabs(value[0]));
            levels.right = std::max(levels.right, std::fabs(value[1]));
        }
        return levels;
    }

    sound_test::TempFolder folder;
    std::filesystem::path output;
};

} // namespace

TEST_F(SoundDiskOutputTest, APlayedSoundReachesBothChannels)
{
    const ChannelLevels levels = PlayAndCapture([](SoundEffectInstance&) {});
    // At least the tone's length was captured.
    EXPECT_GT(levels.frames, 44100u * 3 / 10);
    // The tone file is mono, and its full level of about 0.488 is expected on both sides, not half
    // on each.
    EXPECT_NEAR(levels.left, 16000.0 / 32768.0, 0.05);
    EXPECT_NEAR(levels.right, 16000.0 / 32768.0, 0.05);
}

TEST_F(SoundDiskOutputTest, ASilencedSoundWritesOnlySilence)
{
    const ChannelLevels levels = PlayAndCapture([](SoundEffectInstance& i) { i.setVolumeProperty(0.0f); });
    // An empty capture would also have peaks of zero, so this shows that the silence was really
    // written.
    EXPECT_GT(levels.frames, 0u);
    EXPECT_EQ(levels.left, 0.0);
    EXPECT_EQ(levels.right, 0.0);
}

TEST_F(SoundDiskOutputTest, MasterVolumeZeroSilencesToo)
{
    SoundEffect::setMasterVolumeProperty(0.0f);
    const ChannelLevels levels = PlayAndCapture([](SoundEffectInstance&) {});
    EXPECT_GT(levels.frames, 0u);
    EXPECT_EQ(levels.left, 0.0);
    EXPECT_EQ(levels.right, 0.0);
}

TEST_F(SoundDiskOutputTest, PanFullyLeftSilencesTheRightChannel)
{
    const ChannelLevels levels = PlayAndCapture([](SoundEffectInstance& i) { i.setPanProperty(-1.0f); });
    // The left side keeps its level when panned. This check also fails on an empty capture, so the
    // zero on the right needs no frame count.
    EXPECT_NEAR(levels.left, 16000.0 / 32768.0, 0.05);
    EXPECT_EQ(levels.right, 0.0);
}
