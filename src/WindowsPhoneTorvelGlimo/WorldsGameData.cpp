#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include "XELO/Logger.h"

#include <algorithm>
#include <exception>

namespace WindowsPhoneTorvelGlimo {

const std::string& Worlds::getGameDataFilenameProperty()
{
    static const std::string filename = "TorvelGlimo";
    return filename;
}

bool Worlds::ReadGameData(unsigned char* data, std::size_t dataSize)
{
    XELO::Logger::Debug("ReadGameData");
    try {
        const std::optional<std::vector<unsigned char>> bytes =
            ReadStorageFile(getGameDataFilenameProperty(), dataSize);
        if (!bytes) {
            return false;
        }
        std::copy(bytes->begin(), bytes->end(), data);
        return true;
    } catch (const std::exception& e) {
        // Storage errors, and an unusable storage directory, leave the block as it was.
        XELO::Logger::Error(e.what());
    }
    return false;
}

bool Worlds::WriteGameData(const unsigned char* data, std::size_t dataSize)
{
    return WriteGameData(data, dataSize, WriteWholeBlock);
}

bool Worlds::WriteGameData(const unsigned char* data, std::size_t dataSize, const BlockWriter& writer)
{
    XELO::Logger::Debug("WriteGameData");
    try {
        ReplaceStorageFile(getGameDataFilenameProperty(), data, dataSize, writer);
        return true;
    } catch (const std::exception& e) {
        // The game goes on with the block in memory; the previous file stays.
        XELO::Logger::Error(e.what());
    }
    return false;
}

} // namespace WindowsPhoneTorvelGlimo
