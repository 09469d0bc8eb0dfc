#pragma once

namespace Microsoft::Xna::Framework::Audio {

struct StereoGains {
    float Left = 1.0f;
    float Right = 1.0f;
};

// How the instance properties map onto the mixer's controls.
class AudioRules {
  public:
    AudioRules() = delete;

    // -1 plays an octave down, +1 an octave up, linear on each side of 0.
    static float PitchToFrequencyRatio(float pitch);
    // Only the far side is attenuated, so the near side keeps the track gain.
    static StereoGains PanToStereoGains(float pan);
    static float TrackGain(float volume, float masterVolume);
    // Clamps to the range; a NaN is kept as it is.
    static float Clamp(float value, float low, float high);
};

} // namespace Microsoft::Xna::Framework::Audio
