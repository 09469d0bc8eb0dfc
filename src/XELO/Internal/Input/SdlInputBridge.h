#pragma once

#include <SDL3/SDL_events.h>

namespace XELO::Internal::Input {

// Converts SDL events into the process-wide input record.
class SdlInputBridge {
  public:
    static constexpr int MaxSupportedGamePads = 4;

    SdlInputBridge() = delete;

    static void ProcessEvent(const SDL_Event& event);

    // Game-pad events only flow once SDL's game-pad subsystem runs. The
    // bridge starts it with the first event it sees; calling this earlier is
    // harmless. Returns whether the subsystem is running.
    static bool EnsureGamePadSubsystem();
};

} // namespace XELO::Internal::Input
