#pragma once

#include "FrameInput.h"

#include "System/Random.h"

#include <cstdint>

namespace Replay {

// A restless player for soak runs and benchmarks: runs of a few frames of random
// steering and keys, now and then the action button. The same seed always plays
// the same frames.
class RandomPlayer {
  public:
    explicit RandomPlayer(std::uint32_t seed) : random(seed) {}

    FrameInput Next();

  private:
    System::Random random;
    FrameInput held;
    int left = 0;
};

} // namespace Replay
