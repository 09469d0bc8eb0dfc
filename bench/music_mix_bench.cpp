// What the music costs the sound thread: one second of a tune streamed from
// its Ogg Vorbis file, decoded and mixed to the device's 44.1 kHz stereo, with
// and without a sound effect over it. The figure to read is CPU time per
// second of music; divided by 1 s it is the share of a core the music takes.
#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "WindowsPhoneTorvelGlimo/Sound.h"

#include <SDL3/SDL.h>
#include <SDL3_mixer/SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

void MixMusic(benchmark::State& state)
{
    const int track = static_cast<int>(state.range(0));
    const bool withEffect = state.range(1) != 0;
    MIX_Init();
    const SDL_AudioSpec spec{SDL_AUDIO_F32, 2, kRate};
    MIX_Mixer* mixer = MIX_CreateMixer(&spec);
    const std::string content = std::string(TORVEL_RUN_DIR) + "/Content/";
    MIX_Audio* song =
        MIX_LoadAudio(mixer, (content + WindowsPhoneTorvelGlimo::Sound::GetMusicAssetName(track)).c_str(), false);
    MIX_Audio* effect = MIX_LoadAudio(
        mixer, (content + WindowsPhoneTorvelGlimo::Sound::GetAssetName(WindowsPhoneTorvelGlimo::ToInt(
                               WindowsPhoneTorvelGlimo::SoundId::HelicopterHigh)))
                   .c_str(),
        true);
    if (mixer == nullptr || song == nullptr || effect == nullptr) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    MIX_Track* music = MIX_CreateTrack(mixer);
    MIX_Track* voice = MIX_CreateTrack(mixer);
    MIX_SetTrackAudio(music, song);
    MIX_SetTrackAudio(voice, effect);
    const SDL_PropertiesID loop = SDL_CreateProperties();
    SDL_SetNumberProperty(loop, MIX_PROP_PLAY_LOOPS_NUMBER, -1);
    MIX_PlayTrack(music, loop);
    if (withEffect) {
        MIX_PlayTrack(voice, loop);
    }
    SDL_DestroyProperties(loop);
    std::vector<float> second(2 * kRate);
    for (auto _ : state) {
        MIX_Generate(mixer, second.data(), static_cast<int>(second.size() * sizeof(float)));
        benchmark::DoNotOptimize(second.data());
    }
    // A silent second would time nothing worth knowing.
    double energy = 0.0;
    for (float v : second) {
        energy += static_cast<double>(v) * v;
    }
    if (energy == 0.0) {
        state.SkipWithError("the mixer produced silence");
    }
    state.SetLabel(withEffect ? "one second of music with an engine loop" : "one second of music");
    MIX_DestroyAudio(effect);
    MIX_DestroyAudio(song);
    MIX_DestroyMixer(mixer);
    MIX_Quit();
}

BENCHMARK(MixMusic)->Args({1, 0})->Args({4, 0})->Args({10, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
