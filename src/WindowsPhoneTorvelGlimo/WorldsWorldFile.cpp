#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include "Microsoft/Xna/Framework/TitleContainer.h"
#include "System/IO/StreamReader.h"
#include "System/String.h"
#include "XELO/Logger.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

namespace WindowsPhoneTorvelGlimo {

namespace {

std::string KindOf(std::filesystem::file_type type)
{
    switch (type) {
    case std::filesystem::file_type::regular:
        return "empty";
    case std::filesystem::file_type::directory:
        return "a directory";
    case std::filesystem::file_type::fifo:
        return "a named pipe";
    default:
        return "not a regular file";
    }
}

} // namespace

std::optional<Worlds::Lines> Worlds::ReadWorld(int gamer, int rank)
{
    const std::string filename = GetWorldFilename(gamer, rank);
    // Opening a named pipe would wait for a writer for ever, and a directory or an
    // empty file would pass for a world with nothing in it: only a regular file
    // with something in it is a world.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(filename, error);
    const bool missing = status.type() == std::filesystem::file_type::not_found;
    if (!missing && (status.type() != std::filesystem::file_type::regular ||
                     std::filesystem::file_size(filename, error) == 0 || error)) {
        XELO::Logger::Error("Damaged world file (" + KindOf(status.type()) + "): " + filename);
        XELO::Logger::Error("Fatal error. Loading world failed: " + filename);
        return std::nullopt;
    }
    try {
        const std::unique_ptr<System::IO::Stream> stream =
            Microsoft::Xna::Framework::TitleContainer::OpenStream(filename);
        const std::string text = System::IO::StreamReader(stream.get()).ReadToEnd();
        stream->Close();
        return System::String::Split(text, '\n');
    } catch (const std::exception& e) {
        XELO::Logger::Error(e.what());
        XELO::Logger::Error("Fatal error. Loading world failed: " + filename);
    }
    return std::nullopt;
}

} // namespace WindowsPhoneTorvelGlimo
