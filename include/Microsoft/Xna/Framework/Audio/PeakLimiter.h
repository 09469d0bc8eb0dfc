#pragma once

namespace Microsoft::Xna::Framework::Audio {

// The last stage of the mix: however many sounds ring together, no sample
// leaves for the device louder than the ceiling. The gain drops at once on a
// sample that would pass it and comes back smoothly, so a pile-up is heard as
// a moment a little quieter, never as a crackle of clipped samples.
class PeakLimiter {
  public:
    // -1 dBFS: headroom for the device's own conversion.
    static constexpr float Ceiling = 0.8912509f;
    // Time for the gain to come most of the way back after a peak.
    static constexpr float ReleaseSeconds = 0.2f;

    PeakLimiter(int channels, int rate);

    // Interleaved float samples, in place; `samples` counts values, not frames.
    void Process(float* pcm, int samples);
    float getGainProperty() const { return gain_; }

  private:
    int channels_;
    float recovery_;
    float gain_ = 1.0f;
};

} // namespace Microsoft::Xna::Framework::Audio
