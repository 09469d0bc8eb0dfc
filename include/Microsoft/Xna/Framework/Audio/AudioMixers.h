#pragma once

struct MIX_Mixer;

namespace Microsoft::Xna::Framework::Audio {

// The two process-wide mixers: one decodes loaded sounds, the other plays
// them. Each is opened on first need and stays open with the audio library.
class AudioMixers {
  public:
    AudioMixers() = delete;

    // Throws std::runtime_error when the audio library or the device fails.
    static MIX_Mixer* LoadingMixer();
    // Null when no playback device can be had; playing then stays silent.
    static MIX_Mixer* PlaybackMixer();
};

} // namespace Microsoft::Xna::Framework::Audio
