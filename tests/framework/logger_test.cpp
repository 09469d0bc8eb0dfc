/*
 * Checks the logger's text, filter and mapping to SDL through what SDL actually receives. The
 * fixture replaces SDL's log output with a callback that stores messages in a vector, so a test
 * sets a minimum level, logs, and then reads the stored entries in order. The minimum level and
 * SDL's output belong to the whole process, not to a test, so the fixture saves them first and
 * puts them back at the end. Levels compare by number, and a lower number is more severe.
 */
#include "XELO/Logger.h"

#include <SDL3/SDL_log.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using XELO::LogCategory;
using XELO::Logger;
using XELO::LogLevel;

namespace {

// One message as SDL handed it over. The text is copied into a string because the callback's
// pointer need not outlive the call.
struct Captured {
    int category;
    SDL_LogPriority priority;
    std::string line;
};

// Catches what reaches SDL's log and restores the level and the output afterwards.
class LoggerTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The old output has to be read before the new one is installed. In the other order the
        // fixture would save its own callback and restore that in TearDown.
        SDL_GetLogOutputFunction(&previousOutput, &previousData);
        SDL_SetLogOutputFunction(&LoggerTest::capture, &lines);
        // Let SDL itself pass everything, so only the logger's own filter is under test.
        SDL_SetLogPriorities(SDL_LOG_PRIORITY_VERBOSE);
        previousLevel = Logger::GetMinimumLevel();
    }

    void TearDown() override
    {
        Logger::SetMinimumLevel(previousLevel);
        SDL_ResetLogPriorities();
        // The fixture object and its vector are destroyed after this, so SDL must stop holding a
        // pointer to them.
        SDL_SetLogOutputFunction(previousOutput, previousData);
    }

    // Static, because SDL takes a plain function pointer. The fixture's vector comes in through
    // data, which is the address given in SetUp, so the cast must match the type of lines.
    static void SDLCALL capture(void* data, int category, SDL_LogPriority priority, const char* message)
    {
        static_cast<std::vector<Captured>*>(data)->push_back({category, priority, message});
    }

    std::vector<Captured> lines;
    SDL_LogOutputFunction previousOutput = nullptr;
    void* previousData = nullptr;
    LogLevel previousLevel = LogLevel::TRACE;
};

} // namespace

// Reads the level the process started with, so it relies on other tests putting the level back.
TEST_F(LoggerTest, StartsAtTraceSoEverythingButExperimentsIsPrinted)
{
    EXPECT_EQ(Logger::GetMinimumLevel(), LogLevel::TRACE);
    Logger::Fatal("f", LogCategory::APPLICATION);
    Logger::Error("e", LogCategory::APPLICATION);
    Logger::Warn("w", LogCategory::APPLICATION);
    Logger::Info("i", LogCategory::APPLICATION);
    Logger::Debug("d", LogCategory::APPLICATION);
    Logger::Trace("t", LogCategory::APPLICATION);
    Logger::Experiment("x", LogCategory::APPLICATION);
    // ASSERT rather than EXPECT, because the loop below indexes two six-entry arrays by the number
    // of captured lines. A seventh message would read past their end.
    ASSERT_EQ(lines.size(), 6u);
    const char* expected[] = {"[FATAL][APPLICATION] f", "[ERROR][APPLICATION] e", "[WARN][APPLICATION] w",
                              "[INFO][APPLICATION] i",  "[DEBUG][APPLICATION] d", "[TRACE][APPLICATION] t"};
    // Debug and trace messages reach SDL with INFO priority, so the label in the text is what
    // tells them apart.
    const SDL_LogPriority priorities[] = {SDL_LOG_PRIORITY_CRITICAL, SDL_LOG_PRIORITY_ERROR, SDL_LOG_PRIORITY_WARN,
                                          SDL_LOG_PRIORITY_INFO,     SDL_LOG_PRIORITY_INFO,  SDL_LOG_PRIORITY_INFO};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].line, expected[i]);
        EXPECT_EQ(lines[i].priority, priorities[i]) << expected[i];
        EXPECT_EQ(lines[i].category, SDL_LOG_CATEGORY_APPLICATION);
    }
}

TEST_F(LoggerTest, MinimumLevelFiltersLessSevereMessages)
{
    // Info and debug rank below WARN and are dropped, while error ranks above it and passes.
    Logger::SetMinimumLevel(LogLevel::WARN);
    Logger::Info("hidden", LogCategory::APPLICATION);
    Logger::Debug("hidden", LogCategory::APPLICATION);
    Logger::Error("shown", LogCategory::APPLICATION);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line, "[ERROR][APPLICATION] shown");
    EXPECT_EQ(lines[0].priority, SDL_LOG_PRIORITY_ERROR);

    // Drops the error message so that index 0 is the experiment message below.
    lines.clear();
    Logger::SetMinimumLevel(LogLevel::EXPERIMENT);
    Logger::Experiment("x", LogCategory::APPLICATION);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line, "[EXPERIMENT][APPLICATION] x");
    EXPECT_EQ(lines[0].priority, SDL_LOG_PRIORITY_INFO);
}

TEST_F(LoggerTest, ConditionalFormsLogOnlyWhenTheConditionHolds)
{
    // At this level the filter lets experiments through, so an empty capture below can only come
    // from the false conditions.
    Logger::SetMinimumLevel(LogLevel::EXPERIMENT);
    Logger::DebugIf("no", false);
    Logger::FatalIf("no", false);
    Logger::ExperimentIf("no", false);
    EXPECT_TRUE(lines.empty());
    Logger::FatalIf("a", true);
    Logger::ErrorIf("b", true);
    Logger::WarnIf("c", true);
    Logger::InfoIf("d", true);
    Logger::DebugIf("e", true);
    Logger::TraceIf("f", true);
    Logger::ExperimentIf("g", true);
    // Seven true calls give seven lines. No category was passed, and the text shows APPLICATION as
    // the default.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].line, "[FATAL][APPLICATION] a");
    EXPECT_EQ(lines[6].line, "[EXPERIMENT][APPLICATION] g");
}

TEST_F(LoggerTest, PercentSignsArePrintedLiterally)
{
    // Used as a format string, this text would make %d and %s read missing arguments and %n write
    // through one. An exact match shows it is handled as plain data.
    Logger::Info("100% done, %d %s %n", LogCategory::APPLICATION);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line, "[INFO][APPLICATION] 100% done, %d %s %n");
}

TEST_F(LoggerTest, CategoriesMapToSDLsNumbering)
{
    struct Case {
        LogCategory category;
        const char* text;
        int sdl;
    };
    // The last two rows are numbers without a named category. They get the text UNKNOWN but still
    // go to SDL's application category.
    const Case cases[] = {
        {LogCategory::APPLICATION, "APPLICATION", SDL_LOG_CATEGORY_APPLICATION},
        {LogCategory::ERROR, "ERROR", SDL_LOG_CATEGORY_ERROR},
        {LogCategory::SYSTEM, "SYSTEM", SDL_LOG_CATEGORY_SYSTEM},
        {LogCategory::AUDIO, "AUDIO", SDL_LOG_CATEGORY_AUDIO},
        {LogCategory::VIDEO, "VIDEO", SDL_LOG_CATEGORY_VIDEO},
        {LogCategory::RENDER, "RENDER", SDL_LOG_CATEGORY_RENDER},
        {LogCategory::INPUT, "INPUT", SDL_LOG_CATEGORY_INPUT},
        {LogCategory::TEST, "TEST", SDL_LOG_CATEGORY_TEST},
        {LogCategory::GPU, "GPU", SDL_LOG_CATEGORY_GPU},
        {static_cast<LogCategory>(9), "UNKNOWN", SDL_LOG_CATEGORY_APPLICATION},
        {static_cast<LogCategory>(0xFFFFFFFFu), "UNKNOWN", SDL_LOG_CATEGORY_APPLICATION},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(Logger::ToString(c.category), c.text);
        EXPECT_EQ(Logger::ToSDLCategory(c.category), c.sdl) << c.text;
    }
    // Follows one category all the way through: it must show up in the text label and in SDL's own
    // category number.
    Logger::Warn("sound", LogCategory::AUDIO);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line, "[WARN][AUDIO] sound");
    EXPECT_EQ(lines[0].category, SDL_LOG_CATEGORY_AUDIO);
}

TEST_F(LoggerTest, AnUnnamedLevelIsLabelledUnknownAndFilteredByItsNumber)
{
    const auto seven = static_cast<LogLevel>(7);
    EXPECT_STREQ(Logger::ToString(seven), "UNKNOWN");
    EXPECT_EQ(Logger::ToSDLPriority(seven), SDL_LOG_PRIORITY_INFO);
    // The minimum is still TRACE here, and 7 is a higher number, so the message is dropped.
    EXPECT_FALSE(Logger::IsEnabled(seven));
    Logger::Log(seven, "low", LogCategory::APPLICATION, true);
    EXPECT_TRUE(lines.empty());

    Logger::SetMinimumLevel(seven);
    EXPECT_TRUE(Logger::IsEnabled(seven));
    // EXPERIMENT stays off with the minimum at 7, so its number is above 7 and the unnamed level
    // lies between TRACE and EXPERIMENT.
    EXPECT_FALSE(Logger::IsEnabled(LogLevel::EXPERIMENT));
    Logger::Log(seven, "low", LogCategory::APPLICATION, true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line, "[UNKNOWN][APPLICATION] low");

    // Negative levels are more severe than FATAL and always pass a named minimum.
    EXPECT_TRUE(Logger::IsEnabled(static_cast<LogLevel>(-1)));
}
