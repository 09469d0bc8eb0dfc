#pragma once

#include <memory>
#include <string>

struct MIX_Audio;

namespace Microsoft::Xna::Framework::Media {

// A piece of music, decoded as it plays rather than all at once: a minute of
// music would otherwise take ten megabytes of memory. Copies share the stream.
class Song {
  public:
    // Opens the file (Ogg Vorbis or WAV) and reads its header now; a missing
    // or undecodable file throws std::runtime_error.
    explicit Song(const std::string& path);

    const std::string& getNameProperty() const { return name_; }
    // Length in milliseconds; -1 when the stream does not say.
    long long getDurationMillisecondsProperty() const;
    MIX_Audio* getNativeAudioHandle() const { return audio_.get(); }

  private:
    std::string name_;
    std::shared_ptr<MIX_Audio> audio_;
};

} // namespace Microsoft::Xna::Framework::Media
