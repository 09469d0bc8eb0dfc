/*
 * Serves IFrameClock from SDL: ticks are milliseconds counted since SDL was initialised, not a
 * time of day, and a delay lasts at least the time asked for.
 */
#include "XELO/Internal/Backends/IFrameClock.h"

#include <SDL3/SDL.h>

namespace XELO::Internal::Backends {

namespace {

class SdlFrameClock : public IFrameClock {
  public:
    std::uint64_t GetTicks() override { return SDL_GetTicks(); }
    void Delay(std::uint32_t milliseconds) override { SDL_Delay(milliseconds); }
};

} // namespace

std::unique_ptr<IFrameClock> CreateSdlFrameClock()
{
    return std::make_unique<SdlFrameClock>();
}

} // namespace XELO::Internal::Backends
