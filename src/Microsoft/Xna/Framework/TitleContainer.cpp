/*
 * Opens a file as a stream for the caller to own, logging the request and its outcome. It returns
 * an open stream or throws, and never returns null.
 */
#include "Microsoft/Xna/Framework/TitleContainer.h"

#include "System/IO/FileStream.h"

#include <SDL3/SDL.h>

#include <exception>
#include <stdexcept>

namespace Microsoft::Xna::Framework {

// Content diagnostics go straight to SDL's log, tagged, like the window and renderer ones.
std::unique_ptr<System::IO::Stream> TitleContainer::OpenStream(const std::string& path)
{
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "[TitleContainer] OpenStream requested: %s", path.c_str());
    std::unique_ptr<System::IO::Stream> stream;
    // Whatever standard exception the open raises is replaced by one runtime_error carrying the
    // path; the underlying reason goes only to the log.
    try {
        stream = std::make_unique<System::IO::FileStream>(path);
    } catch (const std::exception& e) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "[TitleContainer] Filesystem open failed for \"%s\": %s",
                    path.c_str(), e.what());
        throw std::runtime_error("[TitleContainer] Failed to open stream: " + path);
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "[TitleContainer] Filesystem open succeeded: %s", path.c_str());
    return stream;
}

} // namespace Microsoft::Xna::Framework
