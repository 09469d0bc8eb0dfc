#pragma once

#include <cstdint>
#include <memory>

namespace XELO::Internal::Backends {

// The millisecond clock and sleep that pace the host loop. Tests replace it to control frame timing.
class IFrameClock {
  public:
    virtual ~IFrameClock() = default;
    virtual std::uint64_t GetTicks() = 0;
    virtual void Delay(std::uint32_t milliseconds) = 0;
};

// SDL_GetTicks and SDL_Delay.
std::unique_ptr<IFrameClock> CreateSdlFrameClock();

} // namespace XELO::Internal::Backends
