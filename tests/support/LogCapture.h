/*
 * Hooks SDL's log output for the lifetime of one object and opens both filters, SDL's priorities
 * and the engine's minimum level, so that low-level lines arrive too. The destructor puts the
 * level and the output function back. SDL holds a pointer to lines_ meanwhile, which is why the
 * object cannot be copied.
 */
#pragma once

#include "XELO/Logger.h"

#include <SDL3/SDL_log.h>

#include <algorithm>
#include <string>
#include <vector>

namespace TorvelTest {

// Keeps the lines the engine logs while it lives.
class LogCapture {
  public:
    LogCapture()
    {
        SDL_GetLogOutputFunction(&previousOutput_, &previousData_);
        SDL_SetLogOutputFunction(&LogCapture::Keep, &lines_);
        SDL_SetLogPriorities(SDL_LOG_PRIORITY_VERBOSE);
        previousLevel_ = XELO::Logger::GetMinimumLevel();
        XELO::Logger::SetMinimumLevel(XELO::LogLevel::TRACE);
    }
    ~LogCapture()
    {
        XELO::Logger::SetMinimumLevel(previousLevel_);
        SDL_ResetLogPriorities();
        SDL_SetLogOutputFunction(previousOutput_, previousData_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How many logged lines end with the given text.
    int Count(const std::string& text) const
    {
        // The size test comes first because the subtraction is unsigned and would wrap. For
        // "ready" and the line "INFO: ready", the comparison starts at 11 - 5 = 6. An empty text
        // matches every line.
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0;
        }));
    }
    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    static void SDLCALL Keep(void* data, int, SDL_LogPriority, const char* message)
    {
        static_cast<std::vector<std::string>*>(data)->push_back(message);
    }

    std::vector<std::string> lines_;
    SDL_LogOutputFunction previousOutput_ = nullptr;
    void* previousData_ = nullptr;
    XELO::LogLevel previousLevel_ = XELO::LogLevel::TRACE;
};

} // namespace TorvelTest
