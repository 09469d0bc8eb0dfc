#pragma once

struct MIX_Mixer;

namespace Microsoft::Xna::Framework::Audio {

// The two process-wide mixers: one decodes loaded sounds, the other plays
// them. Each is opened on first need and stays open until Close; together they
// hold one reference to the audio library.
class AudioMixers {
  public:
    AudioMixers() = delete;

    // Falls back to a memory mixer when no device opens; throws
    // std::runtime_error only when the audio library itself fails.
    static MIX_Mixer* LoadingMixer();
    // Null when no playback device can be had; playing then stays silent.
    static MIX_Mixer* PlaybackMixer();
    // Destroys both mixers, with their device and tracks, and lets go of the
    // audio library; the next use opens them again. No sound instance may
    // outlive this: its track goes with the mixer.
    static void Close();
};

} // namespace Microsoft::Xna::Framework::Audio
