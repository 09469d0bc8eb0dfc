/*
 * Keeps the settings as one text file in the storage, read whole as a string and written by
 * replacing the file.
 */
#include "WindowsPhoneTorvelGlimo/Worlds.h"

namespace WindowsPhoneTorvelGlimo {

const std::string& Worlds::getSettingsFilenameProperty()
{
    static const std::string filename = "Settings.txt";
    return filename;
}

// No file gives nullopt, an empty file an empty string; content beyond limit bytes is cut off.
std::optional<std::string> Worlds::ReadSettingsText(std::size_t limit)
{
    const std::optional<std::vector<unsigned char>> bytes = ReadStorageFile(getSettingsFilenameProperty(), limit);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

// Storage errors are not caught here and reach the caller.
void Worlds::WriteSettingsText(const std::string& text)
{
    ReplaceStorageFile(getSettingsFilenameProperty(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       WriteWholeBlock);
}

} // namespace WindowsPhoneTorvelGlimo
