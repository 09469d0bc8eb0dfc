/*
 * Keeps one game in progress as a UTF-8 file in the application's storage, to be written, read
 * back or deleted under one shared name. Writing lets exceptions reach the caller, while reading
 * logs a std::exception and returns no text, and deleting swallows whatever is thrown.
 */
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include "System/Text/Encoding.h"
#include "XELO/Logger.h"

#include <exception>

namespace WindowsPhoneTorvelGlimo {

const std::string& Worlds::getCurrentGameFilenameProperty()
{
    static const std::string filename = "CurrentGame";
    return filename;
}

void Worlds::WriteCurrentGame(const std::string& text)
{
    WriteCurrentGame(text, WriteWholeBlock);
}

// The writer is handed on to ReplaceStorageFile; the overload above passes WriteWholeBlock.
void Worlds::WriteCurrentGame(const std::string& text, const BlockWriter& writer)
{
    XELO::Logger::Debug("WriteCurrentGame");
    const std::vector<unsigned char> bytes = System::Text::Encoding::UTF8()->GetBytes(text);
    ReplaceStorageFile(getCurrentGameFilenameProperty(), bytes.data(), bytes.size(), writer);
}

std::optional<std::string> Worlds::ReadCurrentGame()
{
    XELO::Logger::Debug("ReadCurrentGame");
    try {
        const std::optional<std::vector<unsigned char>> bytes =
            ReadStorageFile(getCurrentGameFilenameProperty(), static_cast<std::size_t>(-1));
        // No bytes gives an empty result without an error entry, unlike the exception path below;
        // a file of zero bytes still counts as a text.
        if (!bytes) {
            return std::nullopt;
        }
        return System::Text::Encoding::UTF8()->GetString(bytes->data(), 0, static_cast<int>(bytes->size()));
    } catch (const std::exception& e) {
        // A mission that cannot be read back is simply not resumed.
        XELO::Logger::Error(e.what());
    }
    return std::nullopt;
}

void Worlds::DeleteCurrentGame()
{
    XELO::Logger::Debug("DeleteCurrentGame");
    try {
        getUserStoreForApplication().DeleteFile(getCurrentGameFilenameProperty());
    } catch (...) {
        // Deleting is a courtesy at shutdown and on leaving the foreground; nothing to report.
    }
}

} // namespace WindowsPhoneTorvelGlimo
