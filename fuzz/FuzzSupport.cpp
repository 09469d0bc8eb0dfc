/*
 * Gives fuzz targets a temporary working directory and writes their input into it as files. The
 * first request for the directory creates and enters it; each write makes that request, so no
 * set-up call is needed.
 */
#include "FuzzSupport.h"

#include <SDL3/SDL_log.h>

#include <cstdlib>
#include <stdexcept>

namespace TorvelFuzz {

namespace {

void SDLCALL DropLogLine(void*, int, SDL_LogPriority, const char*) {}

std::filesystem::path MakeScratch()
{
    // mkdtemp replaces the XXXXXX in place, so the pattern must be writable and afterwards holds
    // the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "torvel-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch directory");
    }
    const std::filesystem::path directory = pattern;
    std::filesystem::current_path(directory);
    // The scratch directory goes with the process however it ends, except by a
    // crash, whose directory is left to look at.
    static const std::filesystem::path removed = directory;
    // The handler can capture nothing, hence the static path, which is constructed before this
    // registration and so outlives the handler's run.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(removed, ignored);
    });
    return directory;
}

} // namespace

const std::filesystem::path& ScratchDirectory()
{
    static const std::filesystem::path directory = MakeScratch();
    return directory;
}

void PutFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path full = ScratchDirectory() / path;
    std::filesystem::create_directories(full.parent_path());
    // Truncating keeps the tail of a longer earlier input out of a shorter one.
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void QuietLog()
{
    SDL_SetLogOutputFunction(&DropLogLine, nullptr);
}

void PutPlayerFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        ScratchDirectory();
        QuietLog();
        return true;
    }();
    (void)ready;
    // PutFile creates the storage folder if it is absent.
    PutFile(std::filesystem::path(".xelo_isolated_storage") / name, data, size);
}

} // namespace TorvelFuzz
