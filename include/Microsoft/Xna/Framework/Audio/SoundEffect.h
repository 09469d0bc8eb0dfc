#pragma once

#include "Microsoft/Xna/Framework/Audio/SoundEffectInstance.h"

#include <memory>
#include <string>

struct MIX_Audio;

namespace Microsoft::Xna::Framework::Audio {

class SoundEffectI {
  public:
    virtual ~SoundEffectI() = default;
    virtual SoundEffectInstance CreateInstance() = 0;
};

// A decoded sound. Copies share the decoded audio, which goes with the last copy.
class SoundEffect : public SoundEffectI {
  public:
    // An empty path makes a silent effect; otherwise the file is decoded now
    // and a failure throws std::runtime_error.
    explicit SoundEffect(const std::string& path);

    SoundEffectInstance CreateInstance() override;

    MIX_Audio* getNativeAudioHandle() const;

    static float getMasterVolumeProperty();
    static void setMasterVolumeProperty(float volume);

  private:
    struct Impl {
        std::shared_ptr<MIX_Audio> audio;
    };

    std::shared_ptr<Impl> impl_;
    static float MasterVolume_;
};

} // namespace Microsoft::Xna::Framework::Audio
