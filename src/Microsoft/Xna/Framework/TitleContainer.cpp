#include "Microsoft/Xna/Framework/TitleContainer.h"

#include "System/IO/FileStream.h"
#include "XELO/Logger.h"

#include <exception>
#include <stdexcept>

namespace Microsoft::Xna::Framework {

std::unique_ptr<System::IO::Stream> TitleContainer::OpenStream(const std::string& path)
{
    XELO::Logger::Info("[TitleContainer] OpenStream requested: " + path, XELO::LogCategory::APPLICATION);
    std::unique_ptr<System::IO::Stream> stream;
    try {
        stream = std::make_unique<System::IO::FileStream>(path);
    } catch (const std::exception& e) {
        XELO::Logger::Warn("[TitleContainer] Filesystem open failed for \"" + path + "\": " + e.what(),
                           XELO::LogCategory::APPLICATION);
        throw std::runtime_error("[TitleContainer] Failed to open stream: " + path);
    }
    XELO::Logger::Info("[TitleContainer] Filesystem open succeeded: " + path, XELO::LogCategory::APPLICATION);
    return stream;
}

} // namespace Microsoft::Xna::Framework
