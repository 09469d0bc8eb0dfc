#pragma once

// SDL reads the audio driver only when its audio starts, and the mixers live for
// the process. A sound test that needs its own driver, or the disk driver's file
// finished, closes the mixers first: the audio is never shut under a live mixer,
// and whatever plays next opens them again.

#include "Microsoft/Xna/Framework/Audio/AudioMixers.h"

#include <SDL3/SDL.h>

#include <cstdlib>

namespace TestSupport {

// Closes the mixers and their device; the disk driver's file is complete after it.
// No sound instance may be alive.
inline void CloseAudio()
{
    Microsoft::Xna::Framework::Audio::AudioMixers::Close();
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// Closes the audio as above and chooses the driver the next sound opens.
inline void RestartAudio(const char* driver)
{
    CloseAudio();
    setenv("SDL_AUDIODRIVER", driver, 1);
    SDL_SetHintWithPriority(SDL_HINT_AUDIO_DRIVER, driver, SDL_HINT_OVERRIDE);
}

} // namespace TestSupport
