/*
 * Filters log messages by level, puts the level and category names in front and passes the line to
 * SDL's log. The named functions, with or without a condition, all go through Logger::Log, which
 * holds the only filter on this side. The level and category are translated separately for the
 * text and for SDL, and values outside the known ones get a fallback instead of failing.
 */
#include "XELO/Logger.h"

#include <SDL3/SDL_log.h>

#include <string>

namespace XELO {

namespace {

constexpr LogLevel defaultLevel = LogLevel::TRACE;

// Keeps the printed name and SDL's number of a category in one row, so the two cannot drift apart.
// A new LogCategory needs its row at the position of its numeric value.
struct CategoryInfo {
    const char* text;
    int sdlCategory;
};

// Indexed by LogCategory; SDL numbers its categories differently (it has an assert category we do not).
constexpr CategoryInfo categories[] = {
    {"APPLICATION", SDL_LOG_CATEGORY_APPLICATION},
    {"ERROR", SDL_LOG_CATEGORY_ERROR},
    {"SYSTEM", SDL_LOG_CATEGORY_SYSTEM},
    {"AUDIO", SDL_LOG_CATEGORY_AUDIO},
    {"VIDEO", SDL_LOG_CATEGORY_VIDEO},
    {"RENDER", SDL_LOG_CATEGORY_RENDER},
    {"INPUT", SDL_LOG_CATEGORY_INPUT},
    {"TEST", SDL_LOG_CATEGORY_TEST},
    {"GPU", SDL_LOG_CATEGORY_GPU},
};

// Taken from the table itself, so the bounds checks in ToSDLCategory and ToString follow when a
// row is added.
constexpr std::uint32_t categoryCount = sizeof categories / sizeof categories[0];

} // namespace

// Set from a constant, so the threshold is already valid for messages logged while other static
// objects are being built.
LogLevel Logger::minimumLevel_ = defaultLevel;

void Logger::Log(LogLevel level, std::string_view message, LogCategory category, bool condition)
{
    // Tested before the line is built, so a suppressed message costs no allocation here. The
    // caller has already built its message text by then.
    if (!condition || !IsEnabled(level)) {
        return;
    }
    std::string line;
    // The 32 extra bytes cover the longest prefix: "[EXPERIMENT][APPLICATION] " is 26 characters.
    line.reserve(message.size() + 32);
    line += '[';
    line += ToString(level);
    line += "][";
    line += ToString(category);
    line += "] ";
    line += message;
    // The line goes in as an argument, never as the format, so a '%' in a message stays literal.
    SDL_LogMessage(ToSDLCategory(category), static_cast<SDL_LogPriority>(ToSDLPriority(level)), "%s", line.c_str());
}

// Only logs: the call returns and the program runs on, so stopping is up to the caller.
void Logger::Fatal(std::string_view message, LogCategory category)
{
    Log(LogLevel::FATAL, message, category, true);
}

void Logger::Error(std::string_view message, LogCategory category)
{
    Log(LogLevel::ERROR, message, category, true);
}

void Logger::Warn(std::string_view message, LogCategory category)
{
    Log(LogLevel::WARN, message, category, true);
}

void Logger::Info(std::string_view message, LogCategory category)
{
    Log(LogLevel::INFO, message, category, true);
}

void Logger::Debug(std::string_view message, LogCategory category)
{
    Log(LogLevel::DEBUG, message, category, true);
}

void Logger::Trace(std::string_view message, LogCategory category)
{
    Log(LogLevel::TRACE, message, category, true);
}

void Logger::Experiment(std::string_view message, LogCategory category)
{
    Log(LogLevel::EXPERIMENT, message, category, true);
}

// The conditional forms log when the condition is true, the reverse of an assert, and they use the
// APPLICATION category.
void Logger::FatalIf(std::string_view message, bool condition)
{
    Log(LogLevel::FATAL, message, LogCategory::APPLICATION, condition);
}

void Logger::ErrorIf(std::string_view message, bool condition)
{
    Log(LogLevel::ERROR, message, LogCategory::APPLICATION, condition);
}

void Logger::WarnIf(std::string_view message, bool condition)
{
    Log(LogLevel::WARN, message, LogCategory::APPLICATION, condition);
}

void Logger::InfoIf(std::string_view message, bool condition)
{
    Log(LogLevel::INFO, message, LogCategory::APPLICATION, condition);
}

void Logger::DebugIf(std::string_view message, bool condition)
{
    Log(LogLevel::DEBUG, message, LogCategory::APPLICATION, condition);
}

void Logger::TraceIf(std::string_view message, bool condition)
{
    Log(LogLevel::TRACE, message, LogCategory::APPLICATION, condition);
}

void Logger::ExperimentIf(std::string_view message, bool condition)
{
    Log(LogLevel::EXPERIMENT, message, LogCategory::APPLICATION, condition);
}

// A lower number means a more important level: a message passes if its number is at most that of
// minimumLevel_, so raising the threshold lets more through.
bool Logger::IsEnabled(LogLevel level)
{
    return static_cast<std::int32_t>(level) <= static_cast<std::int32_t>(minimumLevel_);
}

// Several levels share one SDL priority, so the name in the line's prefix is what tells them
// apart.
int Logger::ToSDLPriority(LogLevel level)
{
    switch (level) {
    case LogLevel::FATAL:
        return SDL_LOG_PRIORITY_CRITICAL;
    case LogLevel::ERROR:
        return SDL_LOG_PRIORITY_ERROR;
    case LogLevel::WARN:
        return SDL_LOG_PRIORITY_WARN;
    default:
        // Debug, trace and experiments go in at INFO so SDL's own default filter never hides them.
        return SDL_LOG_PRIORITY_INFO;
    }
}

int Logger::ToSDLCategory(LogCategory category)
{
    // The unsigned cast turns a negative value into a very large one, so a single comparison
    // covers both ends. With nine rows, index 9 is the first to fall back to APPLICATION.
    const auto index = static_cast<std::uint32_t>(category);
    return index < categoryCount ? categories[index].sdlCategory : SDL_LOG_CATEGORY_APPLICATION;
}

const char* Logger::ToString(LogLevel level)
{
    switch (level) {
    case LogLevel::FATAL:
        return "FATAL";
    case LogLevel::ERROR:
        return "ERROR";
    case LogLevel::WARN:
        return "WARN";
    case LogLevel::INFO:
        return "INFO";
    case LogLevel::DEBUG:
        return "DEBUG";
    case LogLevel::TRACE:
        return "TRACE";
    case LogLevel::EXPERIMENT:
        return "EXPERIMENT";
    }
    // Reached only by a value that matches no case, so the prefix still gets a valid string.
    return "UNKNOWN";
}

const char* Logger::ToString(LogCategory category)
{
    // Same bounds check as ToSDLCategory, but the fallback differs: an unknown category is printed
    // as UNKNOWN while SDL receives it as APPLICATION.
    const auto index = static_cast<std::uint32_t>(category);
    return index < categoryCount ? categories[index].text : "UNKNOWN";
}

} // namespace XELO
