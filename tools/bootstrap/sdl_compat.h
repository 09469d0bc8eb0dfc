/* Fills the few SDL 3.4 additions that SDL3_mixer 3.2.x uses, on top of SDL 3.2.
 * Force-included into SDL3_mixer's C build only; the game never sees it. */
#ifndef TORVEL_SDL_COMPAT_H
#define TORVEL_SDL_COMPAT_H
#include <SDL3/SDL.h>

#ifndef SDL_ALIGNED
#if defined(__GNUC__) || defined(__clang__)
#define SDL_ALIGNED(x) __attribute__((aligned(x)))
#else
#define SDL_ALIGNED(x)
#endif
#endif

#ifndef SDL_PROP_AUDIOSTREAM_AUTO_CLEANUP_BOOLEAN
#define SDL_PROP_AUDIOSTREAM_AUTO_CLEANUP_BOOLEAN "SDL.audiostream.auto_cleanup"
#endif

#if !SDL_VERSION_ATLEAST(3, 3, 0)
typedef void (SDLCALL *SDL_AudioStreamDataCompleteCallback)(void *userdata, const void *buf, int buflen);

/* SDL 3.2 has no zero-copy put: copy now, then tell the caller the buffer is free. */
static inline bool SDL_PutAudioStreamDataNoCopy(SDL_AudioStream *stream, const void *buf, int len,
                                                SDL_AudioStreamDataCompleteCallback callback, void *userdata)
{
    const bool ok = SDL_PutAudioStreamData(stream, buf, len);
    if (callback) {
        callback(userdata, buf, len);
    }
    return ok;
}

/* Interleave the channel planes into one temporary buffer and put that. */
static inline bool SDL_PutAudioStreamPlanarData(SDL_AudioStream *stream, const void * const *channel_buffers,
                                                int num_channels, int num_samples)
{
    SDL_AudioSpec spec;
    if (!stream || !channel_buffers || num_samples < 0) {
        return SDL_InvalidParamError("stream");
    }
    if (!SDL_GetAudioStreamFormat(stream, &spec, NULL)) {
        return false;
    }
    if (num_channels <= 0) {
        num_channels = spec.channels;
    }
    if (num_samples == 0) {
        return true;
    }
    const int frame = SDL_AUDIO_BYTESIZE(spec.format);
    const size_t total = (size_t)frame * (size_t)num_channels * (size_t)num_samples;
    Uint8 *tmp = (Uint8 *)SDL_malloc(total);
    if (!tmp) {
        return false;
    }
    for (int s = 0; s < num_samples; s++) {
        for (int c = 0; c < num_channels; c++) {
            Uint8 *dst = tmp + ((size_t)s * num_channels + c) * frame;
            if (channel_buffers[c]) {
                SDL_memcpy(dst, (const Uint8 *)channel_buffers[c] + (size_t)s * frame, frame);
            } else {
                SDL_memset(dst, SDL_GetSilenceValueForFormat(spec.format), frame);
            }
        }
    }
    const bool ok = SDL_PutAudioStreamData(stream, tmp, (int)total);
    SDL_free(tmp);
    return ok;
}
#endif

#endif
