// The whole game played through the real game loop, by keyboard and by touch,
// from a new player to the end, each place with its stored script chosen from
// the progress file the game wrote. The replay, which models the game, must
// have played every step of every script the same way.

#include "GameDriver.h"
#include "Progression.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Driver::Hands;

const std::string RunDir = std::string(TORVEL_CONTENT_DIR) + "/..";
const std::string Scripts = std::string(TORVEL_SOURCE_DIR) + "/content/missions";
// To the end of the game.
constexpr int LastWorld = Replay::kWorldCount;

// A final newline adds no empty line: "a\n" gives one line and empty text gives none.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Empty when both traces agree; else the first step where they part, by script.
std::string FirstDifference(const std::string& replay, const std::string& game)
{
    const std::vector<std::string> a = Lines(replay);
    const std::vector<std::string> b = Lines(game);
    // Runs to the end of the longer trace, so a trace that merely stops early is also a
    // difference.
    for (std::size_t i = 0; i < a.size() || i < b.size(); i++) {
        const std::string left = i < a.size() ? a[i] : "(the replay has ended)";
        const std::string right = i < b.size() ? b[i] : "(the game has ended)";
        if (left != right) {
            // Frames are counted from 1 over the whole run, not from the start of each script.
            return "frame " + std::to_string(i + 1) + " of the whole game differs:\n  replay: " + left +
                   "\n  game:   " + right;
        }
    }
    return "";
}

// What the replay reached, in the same terms as the driver's report, so that the two can be
// compared field by field.
struct Model {
    std::string trace;
    std::vector<Replay::Progression::Step> steps;
    int mainGates = 0;
    int secondaryGates = 0;
};

Model Replayed()
{
    Replay::Progression progression(RunDir + "/worlds", Scripts, 0);
    std::ostringstream trace;
    // Set before Play, so that the trace covers the run from its first step.
    progression.SetTrace(&trace);
    progression.Play(LastWorld);
    Model model;
    model.trace = trace.str();
    model.steps = progression.Steps();
    // GetGamerInfo fills this too, but only the gate counts are compared.
    int lives = 0;
    progression.Player().GetGamerInfo(0, lives, model.mainGates, model.secondaryGates);
    return model;
}

// Drives the real game first, then runs the replay on the same scripts up to the same last world,
// and compares gates, steps and traces. `trace` is declared before the driver because the options
// carry its address.
void PlaysTheWholeGameAsTheReplayDoes(Hands hands)
{
    std::ostringstream trace;
    Driver::DriverOptions options;
    options.runDir = RunDir;
    options.scripts = Scripts;
    options.hands = hands;
    options.lastWorld = LastWorld;
    options.trace = &trace;
    Driver::GameDriver driver(options);
    const Driver::DriveReport report = driver.Run();
    std::cout << Driver::HandsName(hands) << ": " << report.frames << " frames in " << report.seconds << " s, "
              << (report.seconds > 0 ? static_cast<double>(report.frames) / report.seconds : 0.0)
              << " frames per second\n";

    const Model model = Replayed();
    EXPECT_TRUE(report.gameWon);
    // The fixed totals catch the case where game and replay agree with each other but both miss a
    // gate.
    EXPECT_EQ(report.mainGates, 12);
    EXPECT_EQ(report.secondaryGates, 52);
    EXPECT_EQ(report.mainGates, model.mainGates);
    EXPECT_EQ(report.secondaryGates, model.secondaryGates);
    // Both lists are indexed together below, so unequal lengths must stop the test here.
    ASSERT_EQ(report.steps.size(), model.steps.size());
    for (std::size_t i = 0; i < report.steps.size(); i++) {
        EXPECT_EQ(report.steps[i].script, model.steps[i].script) << i;
        // The message names the script, which tells more than the index when the terms differ.
        EXPECT_EQ(report.steps[i].term, model.steps[i].term) << report.steps[i].script;
    }
    // Comparing with "" makes a failure print the first differing step instead of two whole
    // traces.
    EXPECT_EQ(FirstDifference(model.trace, trace.str()), "");
}

TEST(WholeGame, ByKeyboardFromANewPlayerToTheEndAsTheReplayPlaysIt)
{
    PlaysTheWholeGameAsTheReplayDoes(Hands::Keyboard);
}

TEST(WholeGame, ByTouchFromANewPlayerToTheEndAsTheReplayPlaysIt)
{
    PlaysTheWholeGameAsTheReplayDoes(Hands::Touch);
}

// Covers the three outcomes: equal traces, a changed line, and one trace longer than the other.
TEST(WholeGame, TheTraceComparisonNamesTheFirstFrameThatDiffers)
{
    EXPECT_EQ(FirstDifference("a step=1\nb step=2\n", "a step=1\nb step=2\n"), "");
    EXPECT_EQ(FirstDifference("a step=1\nb step=2 pos=1,1\n", "a step=1\nb step=2 pos=1,2\n"),
              "frame 2 of the whole game differs:\n  replay: b step=2 pos=1,1\n  game:   b step=2 pos=1,2");
    EXPECT_EQ(FirstDifference("a step=1\n", "a step=1\na step=2\n"),
              "frame 2 of the whole game differs:\n  replay: (the replay has ended)\n  game:   a step=2");
}

} // namespace
