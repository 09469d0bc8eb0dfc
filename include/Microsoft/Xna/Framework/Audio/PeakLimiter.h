#pragma once

namespace Microsoft::Xna::Framework::Audio {

// The last stage of the mix: however many sounds ring together, no sample
// leaves for the device louder than the ceiling. The gain drops at once on a
// sample that would pass it and comes back smoothly, so a pile-up is heard as
// a moment a little quieter, never as a crackle of clipped samples.
class PeakLimiter {
  public:
    // A little under -1 dBFS: the device's own conversion after the mix may
    // round a sample up by a hair, and the mix must stay under -1 dBFS as heard.
    static constexpr float Ceiling = 0.88f;
    // Time for the gain to come most of the way back after a peak.
    static constexpr float ReleaseSeconds = 0.2f;

    PeakLimiter(int channels, int rate);

    // Interleaved float samples, in place; `samples` counts values, not frames.
    void Process(float* pcm, int samples);
    float getGainProperty() const { return gain_; }
    // A new mix starts at full gain, whatever the last one ended on.
    void Reset() { gain_ = 1.0f; }

  private:
    int channels_;
    float recovery_;
    float gain_ = 1.0f;
};

} // namespace Microsoft::Xna::Framework::Audio
