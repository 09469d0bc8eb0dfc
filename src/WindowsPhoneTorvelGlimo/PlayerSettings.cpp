/*
 * Turns the player's volumes and key bindings into text and back. Read fetches the text through
 * Worlds, hands it to Parse and replaces the whole object with the result, or with defaults when
 * there is no usable text. A bad line does not stop Parse: it collects a message and goes on, and
 * Read logs the messages afterwards. Format writes the same names that Parse looks up, so the two
 * must change together. Write stores that text and reports failure through its return value.
 */
#include "WindowsPhoneTorvelGlimo/PlayerSettings.h"

#include "WindowsPhoneTorvelGlimo/Worlds.h"
#include "XELO/Logger.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <sstream>

namespace WindowsPhoneTorvelGlimo {

using Keys = KeyBindings::Keys;

namespace {

constexpr std::string_view musicVolumeName = "music_volume";
constexpr std::string_view soundVolumeName = "sound_volume";

// Returns a view into the caller's text, so that text must outlive the result. Dropping '\r' lets
// files with Windows line ends parse like any other.
std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string LineMark(int line)
{
    return "line " + std::to_string(line) + ": ";
}

// Key names are separated by commas; blanks around them do not count.
std::vector<Keys> ParseKeys(std::string_view value, const std::string& where, std::vector<std::string>& problems)
{
    std::vector<Keys> keys;
    while (true) {
        const std::size_t comma = value.find(',');
        // Without a comma, find gives npos and substr takes all that is left. Empty names are
        // skipped, so "A,,B" looks up two keys and reports nothing.
        const std::string_view name = Trim(value.substr(0, comma));
        if (!name.empty()) {
            const std::optional<Keys> key = KeyBindings::KeyFromName(name);
            if (!key) {
                problems.push_back(where + "unknown key \"" + std::string(name) + "\"");
            } else if (!KeyBindings::IsBindable(*key)) {
                problems.push_back(where + "the key " + std::string(name) + " is kept for full screen");
            } else {
                keys.push_back(*key);
            }
        }
        // Must come before the removal below: npos + 1 wraps to 0, which would remove nothing and
        // loop forever.
        if (comma == std::string_view::npos) {
            break;
        }
        value.remove_prefix(comma + 1);
    }
    return keys;
}

// Gives no value when the text is not a whole number, so the caller leaves the volume as it was. A
// number outside the range is still accepted, at the nearest limit.
std::optional<int> ParseVolume(std::string_view value, const std::string& where, std::vector<std::string>& problems)
{
    long long number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc::result_out_of_range) {
        // On overflow from_chars leaves number at 0, so the sign has to decide. A huge positive
        // value becomes MaxVolume + 1, which the clamp below lowers and reports.
        number = value.front() == '-' ? 0 : PlayerSettings::MaxVolume + 1;
    } else if (error != std::errc() || end != value.data() + value.size()) {
        problems.push_back(where + "not a volume from 0 to 100: \"" + std::string(value) + "\"");
        return std::nullopt;
    }
    // Clamping happens in long long, before the cast, so a large number cannot be cut to a wrong
    // int. With "150" number stays 150 and volume is 100; the difference triggers the message.
    const int volume = static_cast<int>(std::clamp<long long>(number, 0, PlayerSettings::MaxVolume));
    if (volume != number) {
        problems.push_back(where + "volume " + std::string(value) + " taken as " + std::to_string(volume));
    }
    return volume;
}

} // namespace

const std::string& PlayerSettings::getFilenameProperty()
{
    return Worlds::getSettingsFilenameProperty();
}

// Values outside the range are clamped rather than refused, so callers may pass the plain result
// of a sum.
void PlayerSettings::setMusicVolumeProperty(int percent)
{
    musicVolume_ = std::clamp(percent, 0, MaxVolume);
}

void PlayerSettings::setSoundVolumeProperty(int percent)
{
    soundVolume_ = std::clamp(percent, 0, MaxVolume);
}

PlayerSettings::Parsed PlayerSettings::Parse(const std::string& text)
{
    Parsed parsed;
    // A zero byte marks the content as something other than text; the result then holds default
    // settings and this one message.
    if (text.find('\0') != std::string::npos) {
        parsed.problems.push_back("not a text file");
        return parsed;
    }
    // Gathers the key lines separately; they reach the settings in one go after the last line.
    KeyBindings bindings;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        number++;
        // This view, and the name and value cut from it, point into line and are valid only until
        // the next getline.
        const std::string_view content = Trim(line);
        // A '#' counts only at the start of a line. In "music_volume = 50 # low" it becomes part
        // of the value, which ParseVolume then refuses.
        if (content.empty() || content.front() == '#') {
            continue;
        }
        const std::string where = LineMark(number);
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos) {
            parsed.problems.push_back(where + "no \"name = value\"");
            continue;
        }
        const std::string_view name = Trim(content.substr(0, equals));
        const std::string_view value = Trim(content.substr(equals + 1));
        if (name == musicVolumeName || name == soundVolumeName) {
            // ParseVolume has already recorded the problem when it returns nothing. If a volume is
            // given twice, the later valid line wins.
            if (const std::optional<int> volume = ParseVolume(value, where, parsed.problems)) {
                if (name == musicVolumeName) {
                    parsed.settings.setMusicVolumeProperty(*volume);
                } else {
                    parsed.settings.setSoundVolumeProperty(*volume);
                }
            }
            continue;
        }
        const auto control = std::find_if(KeyBindings::AllControls.begin(), KeyBindings::AllControls.end(),
                                          [name](PlayControl c) { return KeyBindings::ControlName(c) == name; });
        if (control == KeyBindings::AllControls.end()) {
            parsed.problems.push_back(where + "unknown setting \"" + std::string(name) + "\"");
            continue;
        }
        std::vector<Keys> keys = ParseKeys(value, where, parsed.problems);
        // Reached for an empty value as well as for one whose names were all refused; the latter
        // also have their own messages.
        if (keys.empty()) {
            parsed.problems.push_back(where + "no key left for " + std::string(name) + ", it keeps " +
                                      KeyBindings::KeyName(KeyBindings::DefaultKey(*control)));
        }
        bindings.setKeysProperty(*control, std::move(keys));
    }
    parsed.settings.setKeyBindingsProperty(bindings);
    return parsed;
}

std::string PlayerSettings::Format() const
{
    std::string text = "# Torvel Glimo settings. The game writes this file when a volume changes;\n"
                       "# change it by hand while the game is closed.\n"
                       "#\n"
                       "# Keys: one or more for each control, separated by commas. Key names:\n"
                       "# A ... Z, 0 ... 9, Enter, Escape, Space, Left, Up, Right, Down,\n"
                       "# LeftShift, RightShift, LeftControl, RightControl.\n";
    for (PlayControl control : KeyBindings::AllControls) {
        text += std::string(KeyBindings::ControlName(control)) + " =";
        const std::vector<Keys>& keys = bindings_.getKeysProperty(control);
        // The first key follows the equals sign after a blank, later ones after a comma, giving
        // "name = A, B". A control without keys ends at the equals sign.
        for (std::size_t k = 0; k < keys.size(); k++) {
            text += (k == 0 ? " " : ", ") + KeyBindings::KeyName(keys[k]);
        }
        text += "\n";
    }
    text += "#\n# Volumes, from 0 (silent) to 100 (full).\n";
    text += std::string(musicVolumeName) + " = " + std::to_string(musicVolume_) + "\n";
    text += std::string(soundVolumeName) + " = " + std::to_string(soundVolume_) + "\n";
    return text;
}

// Returns true only if a file was found and parsed, even when some of its lines had problems. On
// false the object holds the defaults.
bool PlayerSettings::Read()
{
    std::optional<std::string> text;
    try {
        // Asking for one byte more than allowed lets the size check below tell a file of exactly
        // MaxFileSize from a larger one.
        text = Worlds::ReadSettingsText(MaxFileSize + 1);
    } catch (const std::exception& e) {
        XELO::Logger::Error(std::string("Settings: ") + e.what() + "; the defaults are used");
        *this = PlayerSettings();
        return false;
    }
    if (!text) {
        XELO::Logger::Info("Settings: no " + getFilenameProperty() + " yet, the defaults are used and written");
        *this = PlayerSettings();
        // Gives the player a file to edit. The other failures do not write, so a file that could
        // not be read or is too large is left as it is.
        Write();
        return false;
    }
    if (text->size() > MaxFileSize) {
        XELO::Logger::Warn("Settings: " + getFilenameProperty() + " is far too large, the defaults are used");
        *this = PlayerSettings();
        return false;
    }
    Parsed parsed = Parse(*text);
    for (const std::string& problem : parsed.problems) {
        XELO::Logger::Warn("Settings: " + getFilenameProperty() + " " + problem);
    }
    *this = parsed.settings;
    return true;
}

// Exceptions derived from std::exception are logged and turned into false, so a failed save does
// not interrupt the caller.
bool PlayerSettings::Write() const
{
    try {
        Worlds::WriteSettingsText(Format());
        return true;
    } catch (const std::exception& e) {
        XELO::Logger::Error(std::string("Settings: not saved: ") + e.what());
    }
    return false;
}

} // namespace WindowsPhoneTorvelGlimo
