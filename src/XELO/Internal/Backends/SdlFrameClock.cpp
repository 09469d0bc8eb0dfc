#include "XELO/Internal/Backends/IFrameClock.h"

#include <SDL3/SDL.h>

namespace XELO::Internal::Backends {

namespace {

class SdlFrameClock : public IFrameClock {
  public:
    std::uint64_t GetTicksNS() override { return SDL_GetTicksNS(); }
    // One sleep to the end of the frame: the kernel wakes it within a fraction of a
    // millisecond. SDL_DelayPrecise would wake every millisecond on the way, which at
    // twenty frames a second costs more than the frame's own work on a small machine.
    void DelayNS(std::uint64_t nanoseconds) override { SDL_DelayNS(nanoseconds); }
};

} // namespace

std::unique_ptr<IFrameClock> CreateSdlFrameClock()
{
    return std::make_unique<SdlFrameClock>();
}

} // namespace XELO::Internal::Backends
