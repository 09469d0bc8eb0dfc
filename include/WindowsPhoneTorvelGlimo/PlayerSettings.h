#pragma once

#include "WindowsPhoneTorvelGlimo/KeyBindings.h"

#include <string>
#include <vector>

namespace WindowsPhoneTorvelGlimo {

// The desktop settings that the 640-byte progress file has no room for: the key
// bindings and the two volumes. They live in a small text file of their own,
// "Settings.txt" in the player folder, one "name = value" a line, so a player
// can read and change it by hand (the README's Controls section describes it).
class PlayerSettings {
  public:
    static constexpr int MaxVolume = 100;
    static constexpr int DefaultMusicVolume = 100;
    static constexpr int DefaultSoundVolume = 100;
    // A settings file is a few hundred bytes; anything far larger is not one.
    static constexpr std::size_t MaxFileSize = 64 * 1024;

    static const std::string& getFilenameProperty();

    // What was in a text, with one line per fault found in it; every field the
    // text lacks or gets wrong keeps its default.
    struct Parsed;
    static Parsed Parse(const std::string& text);
    // The whole file, defaults included, with comments that say what may be written.
    std::string Format() const;

    // Reads the file over the defaults and logs what it had to ignore; a missing
    // file is written with the defaults so that the player finds one to edit.
    // Returns whether a file was read.
    bool Read();
    // Replaces the file whole (a new file renamed over the old one); returns
    // whether it reached the disk. The settings stay in memory either way.
    bool Write() const;

    const KeyBindings& getKeyBindingsProperty() const { return bindings_; }
    void setKeyBindingsProperty(const KeyBindings& bindings) { bindings_ = bindings; }
    int getMusicVolumeProperty() const { return musicVolume_; }
    // Volumes are percentages, clamped to 0 ... 100.
    void setMusicVolumeProperty(int percent);
    int getSoundVolumeProperty() const { return soundVolume_; }
    void setSoundVolumeProperty(int percent);

    bool operator==(const PlayerSettings& other) const = default;

  private:
    KeyBindings bindings_;
    int musicVolume_ = DefaultMusicVolume;
    int soundVolume_ = DefaultSoundVolume;
};

struct PlayerSettings::Parsed {
    PlayerSettings settings;
    std::vector<std::string> problems;
};

} // namespace WindowsPhoneTorvelGlimo
