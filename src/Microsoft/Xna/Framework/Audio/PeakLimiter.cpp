#include "Microsoft/Xna/Framework/Audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace Microsoft::Xna::Framework::Audio {

PeakLimiter::PeakLimiter(int channels, int rate)
    : channels_(std::max(1, channels)),
      recovery_(1.0f - std::exp(-1.0f / (ReleaseSeconds * static_cast<float>(std::max(1, rate)))))
{
}

void PeakLimiter::Process(float* pcm, int samples)
{
    for (int frame = 0; frame + channels_ <= samples; frame += channels_) {
        float peak = 0.0f;
        for (int c = 0; c < channels_; ++c) {
            float& v = pcm[frame + c];
            // A broken voice must not poison the whole mix.
            if (!std::isfinite(v)) {
                v = 0.0f;
            }
            peak = std::max(peak, std::fabs(v));
        }
        gain_ += (1.0f - gain_) * recovery_;
        if (peak * gain_ > Ceiling) {
            gain_ = Ceiling / peak;
        }
        for (int c = 0; c < channels_; ++c) {
            // The product can round a hair above the ceiling; the clamp keeps the promise.
            pcm[frame + c] = std::clamp(pcm[frame + c] * gain_, -Ceiling, Ceiling);
        }
    }
}

} // namespace Microsoft::Xna::Framework::Audio
