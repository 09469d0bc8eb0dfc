#pragma once

#include <cstdint>
#include <memory>

namespace XELO::Internal::Backends {

// The nanosecond clock and sleep that pace the host loop. Tests replace it to control frame timing.
class IFrameClock {
  public:
    virtual ~IFrameClock() = default;
    virtual std::uint64_t GetTicksNS() = 0;
    virtual void DelayNS(std::uint64_t nanoseconds) = 0;
};

// SDL_GetTicksNS and SDL_DelayNS.
std::unique_ptr<IFrameClock> CreateSdlFrameClock();

} // namespace XELO::Internal::Backends
