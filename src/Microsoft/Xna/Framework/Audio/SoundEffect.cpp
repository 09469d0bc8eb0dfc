#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"

#include "Microsoft/Xna/Framework/Audio/AudioMixers.h"
#include "Microsoft/Xna/Framework/Audio/AudioRules.h"

#include <SDL3/SDL.h>
#include <SDL3_mixer/SDL_mixer.h>

#include <stdexcept>

namespace Microsoft::Xna::Framework::Audio {

float SoundEffect::MasterVolume_ = 1.0f;

SoundEffect::SoundEffect(const std::string& path) : impl_(std::make_shared<Impl>())
{
    if (path.empty()) {
        return;
    }
    MIX_Mixer* mixer = AudioMixers::LoadingMixer();
    MIX_Audio* audio = MIX_LoadAudio(mixer, path.c_str(), true);
    if (audio == nullptr) {
        throw std::runtime_error("Failed to load sound: " + path + " Error: " + SDL_GetError());
    }
    impl_->audio = std::shared_ptr<MIX_Audio>(audio, MIX_DestroyAudio);
}

SoundEffectInstance SoundEffect::CreateInstance()
{
    return SoundEffectInstance(*this);
}

MIX_Audio* SoundEffect::getNativeAudioHandle() const
{
    return impl_ ? impl_->audio.get() : nullptr;
}

float SoundEffect::getMasterVolumeProperty()
{
    return MasterVolume_;
}

void SoundEffect::setMasterVolumeProperty(float volume)
{
    MasterVolume_ = AudioRules::Clamp(volume, 0.0f, 1.0f);
}

} // namespace Microsoft::Xna::Framework::Audio
