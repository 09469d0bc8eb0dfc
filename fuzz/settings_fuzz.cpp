// A settings file of any bytes is read as the game reads it at start; what was read
// must be written and read back to the same settings, and name its keys in a hint.
#include "FuzzSupport.h"

#include "WindowsPhoneTorvelGlimo/ControlHint.h"
#include "WindowsPhoneTorvelGlimo/PlayerSettings.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using WindowsPhoneTorvelGlimo::PlayerSettings;
    TorvelFuzz::PutPlayerFile(WindowsPhoneTorvelGlimo::Worlds::getSettingsFilenameProperty(), data, size);
    PlayerSettings settings;
    settings.Read();
    const PlayerSettings::Parsed again = PlayerSettings::Parse(settings.Format());
    if (!(again.settings == settings) || !again.problems.empty()) {
        std::abort();
    }
    const auto pieces = WindowsPhoneTorvelGlimo::ControlHint::Split("{jump}{action}{pause}{left}{right}{up}{down}",
                                                                    WindowsPhoneTorvelGlimo::InputDevice::Keyboard,
                                                                    settings.getKeyBindingsProperty());
    volatile int width = WindowsPhoneTorvelGlimo::ControlHint::Width(pieces, 1.0);
    (void)width;
    return 0;
}
