#pragma once

#include "Microsoft/Xna/Framework/Audio/SoundState.h"

#include <memory>

struct MIX_Track;

namespace Microsoft::Xna::Framework::Audio {

class SoundEffect;

// One voice of a sound effect. It refers to the effect by address, so the
// effect must outlive the instance and must not move.
class SoundEffectInstance {
  public:
    explicit SoundEffectInstance(const SoundEffect& soundEffect);
    SoundEffectInstance(const SoundEffectInstance&) = delete;
    SoundEffectInstance& operator=(const SoundEffectInstance&) = delete;
    SoundEffectInstance(SoundEffectInstance&& other) noexcept;
    SoundEffectInstance& operator=(SoundEffectInstance&& other) noexcept;
    ~SoundEffectInstance() = default;

    void Play();
    void Stop();
    void Pause();
    void Resume();

    float getVolumeProperty() const { return Volume_; }
    void setVolumeProperty(float volume);
    float getPanProperty() const { return Pan_; }
    void setPanProperty(float pan);
    float getPitchProperty() const { return Pitch_; }
    void setPitchProperty(float pitch);
    bool getIsLoopedProperty() const { return IsLooped_; }
    void setIsLoopedProperty(bool looped);
    // Asks the mixer, so a one-shot sound that ran out reads Stopped.
    SoundState getStateProperty() const;

    MIX_Track* getNativeTrackHandle() const { return track_.get(); }

  private:
    void ApplyVolumeAndPan() const;
    void ApplyPitch() const;
    void MarkStopped();

    // Stops the voice before the mixer lets go of it.
    struct TrackRelease {
        void operator()(MIX_Track* track) const noexcept;
    };

    // Cleared by a move: a moved-from instance stays silent.
    const SoundEffect* soundEffect_;
    std::unique_ptr<MIX_Track, TrackRelease> track_;
    float Volume_ = 1.0f;
    float Pan_ = 0.0f;
    float Pitch_ = 0.0f;
    bool IsLooped_ = false;
    SoundState State_ = SoundState::Stopped;
};

} // namespace Microsoft::Xna::Framework::Audio
