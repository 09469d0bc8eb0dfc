// torvel_drive: plays the real game headless from the start screen, by keyboard
// or by touch, with the stored scripts, and prints how far it got and how fast.

#include "CommandLine.h"
#include "GameDriver.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int ExitStuck = 1;
constexpr int ExitUsage = 2;

// Printed on standard output for --help, and on standard error after a bad command line.
const char* const Usage =
    "usage: torvel_drive [--input keyboard|touch] [--seed N] [--last-world N] [--trace FILE]\n"
    "                    RUN_DIR SCRIPT_DIR\n"
    "  Plays the game of RUN_DIR (the built game folder: Content/ and worlds/) from a new\n"
    "  player, start screen and Play, through the map, hubs and doors, each mission with its\n"
    "  script from SCRIPT_DIR (content/missions) chosen from the progress file the game wrote,\n"
    "  until the game is won (or world N's key, with --last-world N). Exit status 0 when it\n"
    "  got there, 1 when the game could not go on (where, on standard error), 2 for a bad\n"
    "  command line.\n";

// The trace is kept as a path here because the options take a pointer to an open stream, which
// main creates and owns.
struct Command {
    Driver::DriverOptions options;
    std::string trace;
};

Command ParseCommand(int argc, char** argv)
{
    Command c;
    // The callback handles one option at a time and returns false for a name it does not know. It
    // calls value() only in the branches whose option takes a value.
    const std::vector<std::string> folders =
        Replay::ReadArguments(argc, argv, [&](const std::string& arg, const Replay::OptionValue& value) {
            if (arg == "--input") {
                const std::string hands = value();
                // Checked before the choice below, which would otherwise turn any misspelling into
                // touch.
                if (hands != "keyboard" && hands != "touch") {
                    throw std::runtime_error("--input wants keyboard or touch, not \"" + hands + "\"");
                }
                c.options.hands = hands == "keyboard" ? Driver::Hands::Keyboard : Driver::Hands::Touch;
            } else if (arg == "--seed") {
                // The bounds are the full range of a 32-bit unsigned number, so the cast loses
                // nothing within them.
                c.options.seed = static_cast<std::uint32_t>(Replay::ParseWholeNumber(arg, value(), 0, 4294967295L));
            } else if (arg == "--last-world") {
                c.options.lastWorld = static_cast<int>(Replay::ParseWholeNumber(arg, value(), 1, Replay::kWorldCount));
            } else if (arg == "--trace") {
                c.trace = value();
            } else if (arg == "--help") {
                std::cout << Usage;
                // Leaves at once, so --help works without the two folders.
                std::exit(0);
            } else {
                return false;
            }
            return true;
        });
    // Order matters: the game folder comes first, the scripts second.
    if (folders.size() != 2) {
        throw std::runtime_error("give the game folder and the script folder");
    }
    c.options.runDir = folders[0];
    c.options.scripts = folders[1];
    return c;
}

} // namespace

int main(int argc, char** argv)
{
    Command command;
    try {
        command = ParseCommand(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "torvel_drive: " << e.what() << '\n' << Usage;
        return ExitUsage;
    }
    // Declared outside the try block below so that the stream outlives the driver, which is given
    // only a raw pointer to it. It is opened after the whole command line has been accepted,
    // because opening truncates an existing file.
    std::unique_ptr<std::ofstream> trace;
    if (!command.trace.empty()) {
        trace = std::make_unique<std::ofstream>(command.trace, std::ios::binary | std::ios::trunc);
        if (!*trace) {
            std::cerr << "torvel_drive: cannot write " << command.trace << '\n';
            return ExitUsage;
        }
        command.options.trace = trace.get();
    }
    try {
        Driver::GameDriver driver(command.options);
        const Driver::DriveReport report = driver.Run();
        // One line of name=value pairs. The frame rate is guarded against a run of zero seconds:
        // 1200 frames in 4 seconds print fps=300, and no measured time prints fps=0.
        std::cout << "input=" << Driver::HandsName(command.options.hands) << " missions=" << report.steps.size()
                  << " frames=" << report.frames << " seconds=" << report.seconds
                  << " fps=" << (report.seconds > 0 ? static_cast<double>(report.frames) / report.seconds : 0.0)
                  << " main=" << report.mainGates << "/12 secondary=" << report.secondaryGates
                  << "/52 lives=" << report.lives << " won=" << (report.gameWon ? "yes" : "no") << '\n';
        return 0;
    } catch (const Replay::Progression::Stuck& e) {
        // Handlers are tried in order, so this one stays ahead of the general one to keep status 1
        // for a game that could not go on. Other exceptions from the run end with status 2.
        std::cerr << "torvel_drive: " << e.what() << '\n';
        return ExitStuck;
    } catch (const std::exception& e) {
        std::cerr << "torvel_drive: " << e.what() << '\n';
        return ExitUsage;
    }
}
