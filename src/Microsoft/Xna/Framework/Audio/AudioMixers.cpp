#include "Microsoft/Xna/Framework/Audio/AudioMixers.h"

#include "Microsoft/Xna/Framework/Media/MediaPlayer.h"

#include "Microsoft/Xna/Framework/Audio/PeakLimiter.h"

#include <SDL3/SDL.h>
#include <SDL3_mixer/SDL_mixer.h>

#include <stdexcept>
#include <string>

namespace Microsoft::Xna::Framework::Audio {

namespace {

MIX_Mixer* g_loadingMixer = nullptr;
MIX_Mixer* g_playbackMixer = nullptr;
// Whether the mixers hold their reference to the audio library. Taken once, so
// a playback device that cannot open does not add a reference at every try.
bool g_libraryHeld = false;

bool HoldLibrary()
{
    if (!g_libraryHeld) {
        g_libraryHeld = MIX_Init();
    }
    return g_libraryHeld;
}

SDL_AudioSpec MixerFormat()
{
    SDL_AudioSpec format{};
    format.format = SDL_AUDIO_S16LE;
    format.channels = 2;
    format.freq = 44100;
    return format;
}

void SDLCALL LimitMix(void* limiter, MIX_Mixer* /*mixer*/, const SDL_AudioSpec* /*spec*/, float* pcm, int samples)
{
    static_cast<PeakLimiter*>(limiter)->Process(pcm, samples);
}

MIX_Mixer* CreateDeviceMixer()
{
    const SDL_AudioSpec format = MixerFormat();
    return MIX_CreateMixerDevice(SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK, &format);
}

} // namespace

MIX_Mixer* AudioMixers::LoadingMixer()
{
    if (g_loadingMixer == nullptr) {
        if (!HoldLibrary()) {
            throw std::runtime_error(std::string("MIX_Init failed: ") + SDL_GetError());
        }
        g_loadingMixer = CreateDeviceMixer();
        if (g_loadingMixer == nullptr) {
            // A machine without a sound device must still start: decoding needs
            // no device, so load through a mixer that renders to memory and let
            // playback stay silent.
            const std::string deviceError = SDL_GetError();
            const SDL_AudioSpec format = MixerFormat();
            g_loadingMixer = MIX_CreateMixer(&format);
            if (g_loadingMixer == nullptr) {
                throw std::runtime_error("MIX_CreateMixerDevice failed: " + deviceError);
            }
            SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "[Audio] no playback device (%s); sounds stay silent",
                        deviceError.c_str());
        }
    }
    return g_loadingMixer;
}

MIX_Mixer* AudioMixers::PlaybackMixer()
{
    if (!HoldLibrary()) {
        return nullptr;
    }
    if (g_playbackMixer == nullptr) {
        g_playbackMixer = CreateDeviceMixer();
        if (g_playbackMixer != nullptr) {
            // Lives as long as the mixer, which stays open with the audio library.
            static PeakLimiter limiter(MixerFormat().channels, MixerFormat().freq);
            limiter.Reset();
            MIX_SetPostMixCallback(g_playbackMixer, LimitMix, &limiter);
        }
    }
    return g_playbackMixer;
}

void AudioMixers::Close()
{
    // The music player's tracks live in the playback mixer.
    Media::MediaPlayer::ForgetTracks();
    for (MIX_Mixer** mixer : {&g_playbackMixer, &g_loadingMixer}) {
        if (*mixer != nullptr) {
            MIX_DestroyMixer(*mixer);
            *mixer = nullptr;
        }
    }
    if (g_libraryHeld) {
        MIX_Quit();
        g_libraryHeld = false;
    }
}

} // namespace Microsoft::Xna::Framework::Audio
