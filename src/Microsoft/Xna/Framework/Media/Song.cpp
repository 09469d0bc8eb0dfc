/*
 * Loads a song through the shared loading mixer when constructed, throws if that fails, and works
 * out its length from the loaded audio on request.
 */
#include "Microsoft/Xna/Framework/Media/Song.h"

#include "Microsoft/Xna/Framework/Audio/AudioMixers.h"

#include <SDL3/SDL.h>
#include <SDL3_mixer/SDL_mixer.h>

#include <stdexcept>

namespace Microsoft::Xna::Framework::Media {

Song::Song(const std::string& path) : name_(path)
{
    MIX_Mixer* mixer = Audio::AudioMixers::LoadingMixer();
    MIX_Audio* audio = MIX_LoadAudio(mixer, path.c_str(), false);
    if (audio == nullptr) {
        throw std::runtime_error("Failed to load song: " + path + " Error: " + SDL_GetError());
    }
    // The deleter frees the audio once the last copy of this pointer is gone.
    audio_ = std::shared_ptr<MIX_Audio>(audio, MIX_DestroyAudio);
}

long long Song::getDurationMillisecondsProperty() const
{
    const Sint64 frames = MIX_GetAudioDuration(audio_.get());
    if (frames < 0) {
        return -1;
    }
    SDL_AudioSpec spec{};
    if (!MIX_GetAudioFormat(audio_.get(), &spec) || spec.freq <= 0) {
        return -1;
    }
    // Multiplying before dividing keeps the fraction: 66150 frames at 44100 Hz give 1500 ms, not
    // 1000.
    return static_cast<long long>(frames) * 1000 / spec.freq;
}

} // namespace Microsoft::Xna::Framework::Media
