#pragma once

#include "XELO/Internal/Backends/IFrameClock.h"

#include <cstdint>
#include <functional>

namespace Driver {

// The host loop's clock for a driven game: game time advances by exactly the
// time the loop asks to wait, and the wait itself is where the driver acts
// between two frames, so the game runs as fast as the machine allows and
// always sees frames of the target length.
class FrameClock : public XELO::Internal::Backends::IFrameClock {
  public:
    explicit FrameClock(std::function<void()> betweenFrames) : hook(std::move(betweenFrames)) {}

    std::uint64_t GetTicksNS() override { return now; }
    void DelayNS(std::uint64_t nanoseconds) override
    {
        now += nanoseconds;
        hook();
    }

  private:
    std::function<void()> hook;
    std::uint64_t now = 0;
};

} // namespace Driver
