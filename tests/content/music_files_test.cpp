// The generated music as SDL_mixer decodes and loops it: every track there,
// of a fitting length, at the level that keeps it under the effects, looping
// without a click, and each track a tune of its own.
#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "WindowsPhoneTorvelGlimo/Sound.h"

#include <SDL3/SDL.h>
#include <SDL3_mixer/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using WindowsPhoneTorvelGlimo::kMusicTrackCount;
using WindowsPhoneTorvelGlimo::Sound;

constexpr int kRate = 44100;
// Frames either side of the computed join that the mixer's rounding may move it by.
constexpr std::size_t kJoinSlack = 40;
// 10 ms.
constexpr std::size_t kSlice = kRate / 100;

// Interleaved stereo floats of one track as the mixer renders it, from `from`
// seconds on, looping back to the start at its end.
std::vector<float> Render(MIX_Mixer* mixer, MIX_Audio* audio, double from, double seconds)
{
    MIX_Track* track = MIX_CreateTrack(mixer);
    EXPECT_NE(track, nullptr) << SDL_GetError();
    std::vector<float> pcm(static_cast<std::size_t>(seconds * kRate) * 2);
    if (track == nullptr) {
        return pcm;
    }
    MIX_SetTrackAudio(track, audio);
    const SDL_PropertiesID options = SDL_CreateProperties();
    SDL_SetNumberProperty(options, MIX_PROP_PLAY_LOOPS_NUMBER, -1);
    EXPECT_TRUE(MIX_PlayTrack(track, options)) << SDL_GetError();
    SDL_DestroyProperties(options);
    if (from > 0.0) {
        MIX_SetTrackPlaybackPosition(track, MIX_TrackMSToFrames(track, static_cast<Sint64>(from * 1000.0)));
    }
    EXPECT_TRUE(MIX_Generate(mixer, pcm.data(), static_cast<int>(pcm.size() * sizeof(float))));
    MIX_DestroyTrack(track);
    return pcm;
}

// The largest step between neighbouring frames, on either side, within
// [from, to) frames or outside it.
double LargestStep(const std::vector<float>& pcm, std::size_t from, std::size_t to, bool within)
{
    double step = 0.0;
    for (std::size_t i = 2; i < pcm.size(); ++i) {
        const std::size_t frame = i / 2;
        if ((frame >= from && frame < to) == within) {
            step = std::max(step, static_cast<double>(std::fabs(pcm[i] - pcm[i - 2])));
        }
    }
    return step;
}

// `count` frames of interleaved stereo from frame `from`.
std::vector<float> Slice(const std::vector<float>& pcm, std::size_t from, std::size_t count)
{
    const std::size_t begin = std::min(pcm.size(), 2 * from);
    const std::size_t end = std::min(pcm.size(), 2 * (from + count));
    return std::vector<float>(pcm.begin() + static_cast<std::ptrdiff_t>(begin),
                              pcm.begin() + static_cast<std::ptrdiff_t>(end));
}

double Rms(const std::vector<float>& pcm)
{
    double sum = 0.0;
    for (float v : pcm) {
        sum += static_cast<double>(v) * v;
    }
    return pcm.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(pcm.size()));
}

class MusicFiles : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(MIX_Init()) << SDL_GetError();
        SDL_AudioSpec spec{SDL_AUDIO_F32, 2, kRate};
        mixer = MIX_CreateMixer(&spec);
        ASSERT_NE(mixer, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        if (mixer != nullptr) {
            MIX_DestroyMixer(mixer);
        }
        MIX_Quit();
    }

    MIX_Audio* Load(int track)
    {
        const std::filesystem::path file = std::filesystem::path(TORVEL_CONTENT_DIR) / Sound::GetMusicAssetName(track);
        MIX_Audio* audio = MIX_LoadAudio(mixer, file.string().c_str(), false);
        EXPECT_NE(audio, nullptr) << file << ": " << SDL_GetError();
        return audio;
    }

    MIX_Mixer* mixer = nullptr;
};

} // namespace

TEST_F(MusicFiles, EveryTrackLoopsSeamlesslyUnderTheEffects)
{
    for (int track = 0; track < kMusicTrackCount; ++track) {
        MIX_Audio* audio = Load(track);
        if (audio == nullptr) {
            continue;
        }
        SDL_AudioSpec spec{};
        ASSERT_TRUE(MIX_GetAudioFormat(audio, &spec));
        const double seconds = static_cast<double>(MIX_GetAudioDuration(audio)) / spec.freq;
        EXPECT_GE(seconds, 40.0) << "track " << track;
        EXPECT_LE(seconds, 90.0) << "track " << track;
        EXPECT_EQ(spec.channels, 2) << "track " << track;
        // A stretch from the middle, and one across the join from the end back to the start.
        const std::vector<float> inside = Render(mixer, audio, seconds / 2, 4.0);
        const std::vector<float> join = Render(mixer, audio, seconds - 1.0, 2.0);
        EXPECT_GT(Rms(join), 0.2 * Rms(inside)) << "track " << track << " falls silent at its join";
        // Around the frame where the loop comes round, the wave moves no more sharply than
        // anywhere else in those two seconds: no click.
        const auto wrap = static_cast<std::size_t>(kRate);
        const double atJoin = LargestStep(join, wrap - kJoinSlack, wrap + kJoinSlack, true);
        const double elsewhere = LargestStep(join, wrap - kJoinSlack, wrap + kJoinSlack, false);
        EXPECT_LE(atJoin, std::max(elsewhere, 0.01)) << "track " << track << " clicks at its join";
        // Nor does it fall silent there, as it would if the file were padded at
        // either end: every 10 ms about the join is heard.
        double quietest = 1e9;
        for (std::size_t f = wrap - 3 * kSlice; f <= wrap + 2 * kSlice; f += kSlice) {
            quietest = std::min(quietest, Rms(Slice(join, f, kSlice)));
        }
        double loudest = 0.0;
        for (std::size_t f = wrap - kRate / 2; f < wrap + kRate / 2; f += kSlice) {
            loudest = std::max(loudest, Rms(Slice(join, f, kSlice)));
        }
        EXPECT_GT(quietest, 0.05 * loudest) << "track " << track << " has a gap at its join";
        // Soft enough that every effect stands out over it: about -25 dBFS, peaks under -6 dBFS.
        const double rms = Rms(inside);
        EXPECT_GT(rms, 0.04) << "track " << track;
        EXPECT_LT(rms, 0.12) << "track " << track;
        for (float v : inside) {
            ASSERT_LT(std::fabs(v), 0.5f) << "track " << track;
        }
        MIX_DestroyAudio(audio);
    }
}

TEST_F(MusicFiles, EveryTrackIsATuneOfItsOwn)
{
    std::vector<std::vector<float>> openings;
    for (int track = 0; track < kMusicTrackCount; ++track) {
        MIX_Audio* audio = Load(track);
        openings.push_back(audio != nullptr ? Render(mixer, audio, 4.0, 3.0) : std::vector<float>());
        if (audio != nullptr) {
            MIX_DestroyAudio(audio);
        }
    }
    for (int a = 0; a < kMusicTrackCount; ++a) {
        for (int b = a + 1; b < kMusicTrackCount; ++b) {
            std::vector<float> difference(openings[a].size());
            for (std::size_t i = 0; i < difference.size() && i < openings[b].size(); ++i) {
                difference[i] = openings[a][i] - openings[b][i];
            }
            // Two copies of one tune would cancel out.
            EXPECT_GT(Rms(difference), 0.5 * std::max(Rms(openings[a]), Rms(openings[b])))
                << "tracks " << a << " and " << b;
        }
    }
}
