#include "Microsoft/Xna/Framework/Audio/AudioMixers.h"

#include <SDL3/SDL.h>
#include <SDL3_mixer/SDL_mixer.h>

#include <stdexcept>
#include <string>

namespace Microsoft::Xna::Framework::Audio {

namespace {

MIX_Mixer* g_loadingMixer = nullptr;
MIX_Mixer* g_playbackMixer = nullptr;

MIX_Mixer* CreateDeviceMixer()
{
    SDL_AudioSpec spec{};
    spec.format = SDL_AUDIO_S16LE;
    spec.channels = 2;
    spec.freq = 44100;
    return MIX_CreateMixerDevice(SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK, &spec);
}

} // namespace

MIX_Mixer* AudioMixers::LoadingMixer()
{
    if (g_loadingMixer == nullptr) {
        if (!MIX_Init()) {
            throw std::runtime_error(std::string("MIX_Init failed: ") + SDL_GetError());
        }
        g_loadingMixer = CreateDeviceMixer();
        if (g_loadingMixer == nullptr) {
            throw std::runtime_error(std::string("MIX_CreateMixerDevice failed: ") + SDL_GetError());
        }
    }
    return g_loadingMixer;
}

MIX_Mixer* AudioMixers::PlaybackMixer()
{
    if (!MIX_Init()) {
        return nullptr;
    }
    if (g_playbackMixer == nullptr) {
        g_playbackMixer = CreateDeviceMixer();
    }
    return g_playbackMixer;
}

} // namespace Microsoft::Xna::Framework::Audio
