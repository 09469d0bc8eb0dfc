#pragma once


#include <cstdint>
#include <string_view>

namespace XELO {

// A smaller number is more severe.
enum class LogLevel : std::int32_t {
    FATAL = 0,
    ERROR = 1,
    WARN = 2,
    INFO = 3,
    DEBUG = 4,
    TRACE = 5,
    EXPERIMENT = 100,
};

// SDL has an assert category at 2, so from SYSTEM on these numbers are one lower than SDL's: AUDIO
// is 3 here and 4 there. Use ToSDLCategory, not a cast.
enum class LogCategory : std::uint32_t {
    APPLICATION = 0,
    ERROR = 1,
    SYSTEM = 2,
    AUDIO = 3,
    VIDEO = 4,
    RENDER = 5,
    INPUT = 6,
    TEST = 7,
    GPU = 8,
};

// The one logging facade: filters by a process-wide minimum level and hands
// "[LEVEL][CATEGORY] message" lines to SDL's log.
class Logger {
  public:
    Logger() = delete;

    // A string_view need not end in a null character, so its data() must not reach a printf-style
    // call without a length or a copy.
    static void Log(LogLevel level, std::string_view message, LogCategory category, bool condition);

    static void Fatal(std::string_view message, LogCategory category = LogCategory::APPLICATION);
    static void Error(std::string_view message, LogCategory category = LogCategory::APPLICATION);
    static void Warn(std::string_view message, LogCategory category = LogCategory::APPLICATION);
    static void Info(std::string_view message, LogCategory category = LogCategory::APPLICATION);
    static void Debug(std::string_view message, LogCategory category = LogCategory::APPLICATION);
    static void Trace(std::string_view message, LogCategory category = LogCategory::APPLICATION);
    static void Experiment(std::string_view message, LogCategory category = LogCategory::APPLICATION);

    // The message is evaluated before the call, even when condition is false; guard costly text
    // with IsEnabled.
    static void FatalIf(std::string_view message, bool condition);
    static void ErrorIf(std::string_view message, bool condition);
    static void WarnIf(std::string_view message, bool condition);
    static void InfoIf(std::string_view message, bool condition);
    static void DebugIf(std::string_view message, bool condition);
    static void TraceIf(std::string_view message, bool condition);
    static void ExperimentIf(std::string_view message, bool condition);

    // With the minimum at INFO (3), WARN (2) passes and DEBUG (4) is dropped.
    static void SetMinimumLevel(LogLevel level) { minimumLevel_ = level; }
    static LogLevel GetMinimumLevel() { return minimumLevel_; }
    static bool IsEnabled(LogLevel level);

    // SDL's numbers for a level and a category; the header keeps SDL's own out
    // of what includes it.
    static int ToSDLPriority(LogLevel level);
    static int ToSDLCategory(LogCategory category);
    static const char* ToString(LogLevel level);
    static const char* ToString(LogCategory category);

  private:
    // Needs a definition in exactly one source file, which also sets the starting level.
    static LogLevel minimumLevel_;
};

} // namespace XELO
