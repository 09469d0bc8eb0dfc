/*
 * Appends a pair of timestamps to a file at each present, when the environment names one;
 * otherwise file stays null and Presented returns at once.
 */
#include "XELO/Internal/Backends/SdlRenderer/FrameTimeLog.h"

#include <SDL3/SDL.h>

#include <chrono>

namespace XELO::Internal::Backends::SdlRenderer {

FrameTimeLog::FrameTimeLog()
{
    const char* path = SDL_getenv(Environment);
    // A variable set to an empty string counts as unset.
    if (path == nullptr || *path == '\0') {
        return;
    }
    file.reset(std::fopen(path, "w"));
    if (file == nullptr) {
        SDL_Log("[Presentation] WARNING: cannot write the frame times to %s", path);
        return;
    }
    // A line at a time, so that a reader sees every present while the game runs.
    std::setvbuf(file.get(), nullptr, _IOLBF, 0);
}

void FrameTimeLog::Presented()
{
    if (file == nullptr) {
        return;
    }
    using namespace std::chrono;
    const auto wall = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // The steady clock's starting point is arbitrary, so its values mean something only as
    // differences between lines of one run.
    const auto steady = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
    std::fprintf(file.get(), "%lld %lld\n", static_cast<long long>(wall), static_cast<long long>(steady));
}

} // namespace XELO::Internal::Backends::SdlRenderer
