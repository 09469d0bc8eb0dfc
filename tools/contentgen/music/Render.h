#pragma once
#include "music/Score.h"

#include <vector>

namespace contentgen::music {

// Samples per second of the stored music: the mixer resamples it, and the
// band it keeps (to 16 kHz) is all a soft background tune uses.
constexpr int kMusicRate = 32000;

struct Stereo {
    std::vector<float> left;
    std::vector<float> right;
};

// Plays the score into exactly one loop: whatever rings past the loop's end
// (held notes, the echo) is laid over its start, as it sounds when the loop
// comes round, so the join is seamless.
Stereo render(const Score& score, const Style& style);

} // namespace contentgen::music
