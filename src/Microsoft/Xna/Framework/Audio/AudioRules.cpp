#include "Microsoft/Xna/Framework/Audio/AudioRules.h"

#include <algorithm>
#include <cmath>

namespace Microsoft::Xna::Framework::Audio {

float AudioRules::Clamp(float value, float low, float high)
{
    if (std::isnan(value)) {
        return value;
    }
    return std::clamp(value, low, high);
}

float AudioRules::PitchToFrequencyRatio(float pitch)
{
    // A NaN must never reach the resampler.
    if (pitch == 0.0f || std::isnan(pitch)) {
        return 1.0f;
    }
    const float ratio = pitch < 0.0f ? 1.0f + pitch * 0.5f : 1.0f + pitch;
    return std::max(ratio, 0.01f);
}

StereoGains AudioRules::PanToStereoGains(float pan)
{
    StereoGains gains;
    if (pan < 0.0f) {
        gains.Right = 1.0f + pan;
    } else if (pan > 0.0f) {
        gains.Left = 1.0f - pan;
    }
    return gains;
}

float AudioRules::TrackGain(float volume, float masterVolume)
{
    const float gain = volume * masterVolume;
    // A NaN volume is stored as given, but is heard as silence, not as noise.
    return std::isfinite(gain) ? gain : 0.0f;
}

} // namespace Microsoft::Xna::Framework::Audio
