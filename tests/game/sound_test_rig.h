#pragma once

// A sound service on the disk audio driver: everything the mixer plays is written
// to a file, which the test reads back once the audio device is closed.

#include "AudioRestart.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/Sound.h"
#include "pixmap_test_game.h"

#include <SDL3_mixer/SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

namespace TorvelTest {

// The level of every test sound; overlapping voices add up to a multiple of it.
inline constexpr std::int16_t SoundLevel = 6000;
// 0.15 s at 44100 Hz.
inline constexpr int SoundFrames = 6615;

struct AudioTrace {
    int peakLeft = 0;
    int peakRight = 0;
    // Frames in which either side is louder than a fifth of one voice.
    int loudFrames = 0;
};

class SoundRig {
  public:
    SoundRig()
    {
        // The environment, or an earlier test of the process, may have chosen another driver.
        TestSupport::RestartAudio("disk");
        output = content.Root() / "mix.raw";
        SDL_SetHint(SDL_HINT_AUDIO_DISK_OUTPUT_FILE, output.string().c_str());
        for (int i = 0; i < WindowsPhoneTorvelGlimo::Sound::SOUND_COUNT; ++i) {
            WriteFlatWav(content.Content() / WindowsPhoneTorvelGlimo::Sound::GetAssetName(i), SoundFrames, SoundLevel);
        }
        game = std::make_unique<TestGame>(content.Content());
        sound = std::make_unique<WindowsPhoneTorvelGlimo::Sound>(game.get(), gameData);
        sound->LoadContent();
    }
    ~SoundRig()
    {
        Close();
        // The output file goes with the test; later sounds of the process stay silent.
        TestSupport::RestartAudio("dummy");
    }
    SoundRig(const SoundRig&) = delete;
    SoundRig& operator=(const SoundRig&) = delete;

    // Lets the mixer run for ms milliseconds of real time.
    static void Run(int ms) { SDL_Delay(static_cast<Uint32>(ms)); }

    // Closes the audio device (which finishes the file) and reads what was played,
    // as 16-bit stereo frames.
    AudioTrace Finish()
    {
        Close();
        std::ifstream in(output, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        AudioTrace trace;
        const std::size_t frames = bytes.size() / 4;
        auto sample = [&bytes](std::size_t at) {
            return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                             (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
        };
        for (std::size_t f = 0; f < frames; ++f) {
            const int left = std::abs(sample(4 * f));
            const int right = std::abs(sample(4 * f + 2));
            trace.peakLeft = std::max(trace.peakLeft, left);
            trace.peakRight = std::max(trace.peakRight, right);
            if (std::max(left, right) > SoundLevel / 5) {
                ++trace.loudFrames;
            }
        }
        writtenFrames = frames;
        return trace;
    }

  private:
    HeadlessDrivers drivers{"disk"};

  public:
    std::size_t writtenFrames = 0;
    TempContent content;
    WindowsPhoneTorvelGlimo::GameData gameData;
    std::unique_ptr<TestGame> game;
    std::unique_ptr<WindowsPhoneTorvelGlimo::Sound> sound;

  private:
    void Close()
    {
        sound.reset();
        game.reset();
        TestSupport::CloseAudio();
    }

    std::filesystem::path output;
};

} // namespace TorvelTest
