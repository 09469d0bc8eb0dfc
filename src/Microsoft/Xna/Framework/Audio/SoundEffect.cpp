/*
 * Loads a sound file into decoded audio that SoundEffectInstance objects can play. The constructor
 * reads the whole file, checks its header and decodes it through the loading mixer; a failure in
 * reading, checking or decoding throws with the path and the reason. The master volume is one
 * value shared by all sounds.
 */
#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"

#include "Microsoft/Xna/Framework/Audio/AudioMixers.h"
#include "Microsoft/Xna/Framework/Audio/AudioRules.h"
#include "Microsoft/Xna/Framework/Audio/WaveHeader.h"
#include "XELO/Internal/FileBytes.h"

#include <SDL3/SDL.h>
#include <SDL3_mixer/SDL_mixer.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace Microsoft::Xna::Framework::Audio {

float SoundEffect::MasterVolume_ = 1.0f;

namespace {
// Far above any sound of the game; a file this large is refused before it is read.
constexpr std::size_t MaxFileBytes = 64u << 20;

#ifdef __EMSCRIPTEN__
bool IsOggVorbis(const std::vector<unsigned char>& bytes)
{
    static constexpr unsigned char capture[] = {'O', 'g', 'g', 'S'};
    return bytes.size() > sizeof(capture) && std::equal(std::begin(capture), std::end(capture), bytes.begin());
}
#endif
} // namespace

SoundEffect::SoundEffect(const std::string& path) : impl_(std::make_shared<Impl>())
{
    // An empty path gives a sound without audio, whose native handle is null, instead of an error.
    if (path.empty()) {
        return;
    }
    const auto refuse = [&path](const std::string& reason) {
        return std::runtime_error("Failed to load sound: " + path + " Error: " + reason);
    };
    std::vector<unsigned char> bytes;
    std::string reason;
    WaveHeader header;
    if (!XELO::Internal::FileBytes::Read(path, MaxFileBytes, bytes, reason)) {
        throw refuse(reason);
    }
#ifdef __EMSCRIPTEN__
    // The page's sounds are Ogg Vorbis, whose pages SDL_mixer's decoder checks itself.
    const bool checked = IsOggVorbis(bytes) || WaveHeader::Check(bytes.data(), bytes.size(), header, reason);
#else
    const bool checked = WaveHeader::Check(bytes.data(), bytes.size(), header, reason);
#endif
    if (!checked) {
        throw refuse(reason);
    }
    MIX_Mixer* mixer = AudioMixers::LoadingMixer();
    // The checked bytes themselves are decoded, so the file cannot change in between.
    SDL_IOStream* io = SDL_IOFromConstMem(bytes.data(), bytes.size());
    if (io == nullptr) {
        throw refuse(SDL_GetError());
    }
    // The first true decodes everything now, so bytes may go away when the constructor ends; the
    // second lets SDL_mixer close io, even on failure, so it must not be closed here.
    MIX_Audio* audio = MIX_LoadAudio_IO(mixer, io, true, true);
    if (audio == nullptr) {
        throw refuse(SDL_GetError());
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
    // 1.5 is stored as 1 and -0.2 as 0, while a NaN passes through Clamp unchanged.
    MasterVolume_ = AudioRules::Clamp(volume, 0.0f, 1.0f);
}

} // namespace Microsoft::Xna::Framework::Audio
