/*
 * Plays one sound effect on a mixer track that the first Play creates and later ones reuse.
 * Volume, pan, pitch and looping live in fields, so a setter called before there is a track just
 * stores its value, and Play brings the track up to date before starting it. State_ follows the
 * commands given and decides whether Pause, Resume and a loop change act, while the state property
 * asks the mixer. The instance points at its SoundEffect without owning it, so the effect must
 * still exist when Play runs.
 */
#include "Microsoft/Xna/Framework/Audio/SoundEffectInstance.h"

#include "Microsoft/Xna/Framework/Audio/AudioMixers.h"
#include "Microsoft/Xna/Framework/Audio/AudioRules.h"
#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"

#include <SDL3/SDL.h>
#include <SDL3_mixer/SDL_mixer.h>

#include <utility>

namespace Microsoft::Xna::Framework::Audio {

namespace {

// A null track is skipped, which lets the setters run before the first Play.
void ApplyTrackVolumeAndPan(MIX_Track* track, float volume, float master, float pan)
{
    if (track == nullptr) {
        return;
    }
    MIX_SetTrackGain(track, AudioRules::TrackGain(volume, master));
    const StereoGains stereo = AudioRules::PanToStereoGains(pan);
    const MIX_StereoGains gains{stereo.Left, stereo.Right};
    MIX_SetTrackStereo(track, &gains);
}

} // namespace

SoundEffectInstance::SoundEffectInstance(const SoundEffect& soundEffect) : soundEffect_(&soundEffect) {}

// The source is left with no effect and no track, and stopped, so a later Play on it ends in
// MarkStopped instead of sounding the effect a second time.
SoundEffectInstance::SoundEffectInstance(SoundEffectInstance&& other) noexcept
    : soundEffect_(std::exchange(other.soundEffect_, nullptr)), track_(std::move(other.track_)),
      Volume_(other.Volume_), Pan_(other.Pan_), Pitch_(other.Pitch_), IsLooped_(other.IsLooped_),
      State_(std::exchange(other.State_, SoundState::Stopped))
{
}

SoundEffectInstance& SoundEffectInstance::operator=(SoundEffectInstance&& other) noexcept
{
    if (this != &other) {
        soundEffect_ = std::exchange(other.soundEffect_, nullptr);
        // Taking the other track releases the one held until now through TrackRelease, which cuts
        // off its sound.
        track_ = std::move(other.track_);
        Volume_ = other.Volume_;
        Pan_ = other.Pan_;
        Pitch_ = other.Pitch_;
        IsLooped_ = other.IsLooped_;
        State_ = std::exchange(other.State_, SoundState::Stopped);
    }
    return *this;
}

void SoundEffectInstance::TrackRelease::operator()(MIX_Track* track) const noexcept
{
    // Zero fade-out frames end the sound at once, before the track is destroyed.
    MIX_StopTrack(track, 0);
    MIX_DestroyTrack(track);
}

void SoundEffectInstance::MarkStopped()
{
    State_ = SoundState::Stopped;
}

void SoundEffectInstance::ApplyVolumeAndPan() const
{
    // The master volume is read afresh here, so a track takes up a new master value when this
    // method next runs.
    ApplyTrackVolumeAndPan(track_.get(), Volume_, SoundEffect::getMasterVolumeProperty(), Pan_);
}

void SoundEffectInstance::ApplyPitch() const
{
    if (track_ != nullptr) {
        MIX_SetTrackFrequencyRatio(track_.get(), AudioRules::PitchToFrequencyRatio(Pitch_));
    }
}

void SoundEffectInstance::Play()
{
    MIX_Audio* audio = soundEffect_ != nullptr ? soundEffect_->getNativeAudioHandle() : nullptr;
    MIX_Mixer* mixer = soundEffect_ != nullptr ? AudioMixers::PlaybackMixer() : nullptr;
    // A missing effect, mixer or audio handle is no exception: the caller sees that nothing
    // started from the state.
    if (mixer == nullptr || audio == nullptr) {
        MarkStopped();
        return;
    }
    if (track_ == nullptr) {
        track_.reset(MIX_CreateTrack(mixer));
        if (track_ == nullptr) {
            MarkStopped();
            return;
        }
    }
    if (!MIX_SetTrackAudio(track_.get(), audio)) {
        MarkStopped();
        return;
    }
    ApplyVolumeAndPan();
    ApplyPitch();

    const SDL_PropertiesID options = SDL_CreateProperties();
    if (options == 0) {
        MarkStopped();
        return;
    }
    // The number counts repeats after the first pass: 0 plays once, -1 repeats until stopped.
    SDL_SetNumberProperty(options, MIX_PROP_PLAY_LOOPS_NUMBER, IsLooped_ ? -1 : 0);
    const bool started = MIX_PlayTrack(track_.get(), options);
    // Released before the result is checked, so a failed start does not leak the options.
    SDL_DestroyProperties(options);
    if (!started) {
        MarkStopped();
        return;
    }
    State_ = SoundState::Playing;
}

void SoundEffectInstance::Stop()
{
    if (track_ != nullptr) {
        MIX_StopTrack(track_.get(), 0);
    }
    MarkStopped();
}

void SoundEffectInstance::Pause()
{
    if (track_ == nullptr || State_ != SoundState::Playing) {
        return;
    }
    MIX_PauseTrack(track_.get());
    State_ = SoundState::Paused;
}

void SoundEffectInstance::Resume()
{
    if (track_ == nullptr || State_ != SoundState::Paused) {
        return;
    }
    MIX_ResumeTrack(track_.get());
    State_ = SoundState::Playing;
}

void SoundEffectInstance::setVolumeProperty(float volume)
{
    Volume_ = AudioRules::Clamp(volume, 0.0f, 1.0f);
    ApplyVolumeAndPan();
}

void SoundEffectInstance::setPanProperty(float pan)
{
    Pan_ = AudioRules::Clamp(pan, -1.0f, 1.0f);
    ApplyVolumeAndPan();
}

void SoundEffectInstance::setPitchProperty(float pitch)
{
    Pitch_ = AudioRules::Clamp(pitch, -1.0f, 1.0f);
    ApplyPitch();
}

void SoundEffectInstance::setIsLoopedProperty(bool looped)
{
    IsLooped_ = looped;
    // A sound already under way is told directly, because Play hands over the loop count only when
    // it starts one.
    if (track_ != nullptr && (State_ == SoundState::Playing || State_ == SoundState::Paused)) {
        MIX_SetTrackLoops(track_.get(), looped ? -1 : 0);
    }
}

SoundState SoundEffectInstance::getStateProperty() const
{
    if (track_ == nullptr) {
        return SoundState::Stopped;
    }
    if (MIX_TrackPaused(track_.get())) {
        return SoundState::Paused;
    }
    if (MIX_TrackPlaying(track_.get())) {
        return SoundState::Playing;
    }
    return SoundState::Stopped;
}

} // namespace Microsoft::Xna::Framework::Audio
