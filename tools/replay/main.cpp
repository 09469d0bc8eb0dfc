// torvel_replay: plays a mission headless from a script of inputs and prints the
// hero's state, so that missions and the world engine can be proven by replays.
// Same world, script and seed: the same output, byte for byte.

#include "CommandLine.h"
#include "FrameInput.h"
#include "PlayerSetup.h"
#include "Session.h"
#include "WorldFile.h"

#include "XELO/Logger.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The replay ran to its end but Met refused the result; a code of its own lets a calling script
// tell a failed proof from a replay that could not be run.
constexpr int ExitExpectationFailed = 1;
// Not only for a bad command line: main also returns it for a std::exception out of Run, such as
// an unreadable world or script.
constexpr int ExitUsage = 2;

const char* const Usage = "usage: torvel_replay [--seed N] [--every N] [--mission N]\n"
                          "                     [--progress FILE --gamer N | --doors LIST --lives N --last-world N]\n"
                          "                     [--expect win|lost|term=N] [--write-progress] WORLD_FILE SCRIPT_FILE\n"
                          "  --write-progress  also writes the player the replay starts from as the game's\n"
                          "                    progress file, in the working directory's storage, so that\n"
                          "                    the real game can be started from the same place\n";

// The term field counts only when kind is Term; None, the default, is met by any result.
struct Expectation {
    enum class Kind { None, Win, Lost, Term } kind = Kind::None;
    int term = 0;
};

// The optional fields keep "not given" apart from a given 0, which ParseOptions needs to refuse
// clashing options and Run needs to fill in defaults: gamer 0, no doors, 3 lives, last world 1.
struct Options {
    std::uint32_t seed = 0;
    // 0 means that only the final state is printed; the parser accepts 1 and up, so 0 arises only
    // when --every is left out.
    int every = 0;
    std::optional<int> mission;
    std::optional<std::string> progress;
    std::optional<int> gamer;
    std::optional<std::string> doors;
    std::optional<int> lives;
    std::optional<int> lastWorld;
    Expectation expect;
    bool writeProgress = false;
    std::string world;
    std::string script;
};

Expectation ParseExpectation(const std::string& text)
{
    Expectation e;
    if (text == "win") {
        e.kind = Expectation::Kind::Win;
    } else if (text == "lost") {
        e.kind = Expectation::Kind::Lost;
    } else if (text.rfind("term=", 0) == 0) {
        // The prefix must stand at the very start of the text: "term=-2" passes "-2" on, which
        // gives -2, the lowest value allowed.
        e.kind = Expectation::Kind::Term;
        e.term = static_cast<int>(Replay::ParseWholeNumber("--expect term=", text.substr(5), -2, 100000));
    } else {
        throw std::runtime_error("--expect wants win, lost or term=N, not \"" + text + "\"");
    }
    return e;
}

// ReadArguments walks the command line and calls the lambda for the options; what it returns are
// the plain file names. A branch calls value() only if its option takes a value, so
// --write-progress leaves the next argument alone. Rules that span several options are checked
// after the walk, so the order of options does not matter.
Options ParseOptions(int argc, char** argv)
{
    Options o;
    const std::vector<std::string> files =
        Replay::ReadArguments(argc, argv, [&](const std::string& arg, const Replay::OptionValue& value) {
            if (arg == "--seed") {
                o.seed = static_cast<std::uint32_t>(Replay::ParseWholeNumber(arg, value(), 0, 4294967295L));
            } else if (arg == "--every") {
                o.every = static_cast<int>(Replay::ParseWholeNumber(arg, value(), 1, 100000000));
            } else if (arg == "--mission") {
                o.mission = static_cast<int>(Replay::ParseWholeNumber(arg, value(), 0, 100000));
            } else if (arg == "--progress") {
                o.progress = value();
            } else if (arg == "--gamer") {
                o.gamer = static_cast<int>(Replay::ParseWholeNumber(arg, value(), 0, 2));
            } else if (arg == "--doors") {
                o.doors = value();
            } else if (arg == "--lives") {
                o.lives = static_cast<int>(Replay::ParseWholeNumber(arg, value(), 0, 255));
            } else if (arg == "--last-world") {
                o.lastWorld = static_cast<int>(Replay::ParseWholeNumber(arg, value(), 0, 255));
            } else if (arg == "--expect") {
                o.expect = ParseExpectation(value());
            } else if (arg == "--write-progress") {
                o.writeProgress = true;
            } else {
                // Reports a name that is none of this tool's options back to ReadArguments.
                return false;
            }
            return true;
        });
    if (files.size() != 2) {
        throw std::runtime_error("give one world file and one script file");
    }
    // A progress file supplies the whole player, while these three options build a new one, so
    // mixing them would leave it unclear which value counts.
    if (o.progress && (o.doors || o.lives || o.lastWorld)) {
        throw std::runtime_error("--progress excludes --doors, --lives and --last-world");
    }
    if (o.gamer && !o.progress) {
        throw std::runtime_error("--gamer chooses a player of --progress");
    }
    // Position alone tells the two files apart: world first, script second.
    o.world = files[0];
    o.script = files[1];
    return o;
}

std::string ReadWhole(const std::string& path)
{
    // Binary mode keeps line ends as they are in the file on every platform.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The game finds mission n in worlds/world{n}.txt; any other name needs --mission.
int MissionOf(const Options& o)
{
    // This asks whether the option was given, not whether it is nonzero, so --mission 0 works too.
    if (o.mission) {
        return *o.mission;
    }
    const std::optional<int> mission = Replay::MissionOfWorldFile(o.world);
    if (!mission) {
        throw std::runtime_error("cannot tell the mission from the name " + o.world + "; give --mission N");
    }
    return *mission;
}

bool Met(const Expectation& e, const Replay::Session& session)
{
    switch (e.kind) {
    case Expectation::Kind::Win:
        return session.GetOutcome() == Replay::Outcome::Won;
    case Expectation::Kind::Lost:
        return session.GetOutcome() == Replay::Outcome::Lost;
    case Expectation::Kind::Term:
        // Ended is asked as well, so that a mission still running cannot meet term=N just because
        // its value happens to equal N.
        return session.Ended() && session.World().IsTerminated() == e.term;
    case Expectation::Kind::None:
        break;
    }
    return true;
}

// Reads script, world, mission and player first, so a mistake in any of them throws before a
// progress file is written or a state is printed. Then it steps the session through the script and
// compares the result with the expectation.
int Run(const Options& o)
{
    const std::vector<Replay::ScriptRun> script = Replay::ParseScript(ReadWhole(o.script));
    const WindowsPhoneTorvelGlimo::Worlds::Lines world = Replay::ReadWorldFile(o.world);
    const int mission = MissionOf(o);
    const WindowsPhoneTorvelGlimo::GameData player =
        o.progress ? Replay::LoadProgress(*o.progress, o.gamer.value_or(0))
                   : Replay::NewPlayer(Replay::ParseDoorList(o.doors.value_or("")), o.lives.value_or(3),
                                       o.lastWorld.value_or(1));

    if (o.writeProgress) {
        // Write works on a copy, so the session below starts from the player as loaded or built,
        // whatever Write does to its own object.
        WindowsPhoneTorvelGlimo::GameData written = player;
        if (!written.Write()) {
            throw std::runtime_error("cannot write the progress file");
        }
    }
    Replay::Session session(o.seed);
    session.Start(world, mission, player);
    bool printedLast = false;
    for (const Replay::ScriptRun& run : script) {
        // One script run stands for count steps with the same input. Ended is asked before each
        // step, so no input reaches a finished mission and the rest of the script is dropped.
        for (int k = 0; k < run.count && !session.Ended(); k++) {
            session.Step(run.input);
            // Remembers whether the latest step was printed. With --every 10, a replay of 25 steps
            // prints after 10 and 20 and once more at the end, while one of 20 steps prints just
            // twice. The test for every > 0 also keeps the remainder from dividing by zero.
            printedLast = o.every > 0 && session.Steps() % o.every == 0;
            if (printedLast) {
                std::cout << session.State() << '\n';
            }
        }
        if (session.Ended()) {
            break;
        }
    }
    // Also covers a script without any steps, which prints the starting state once.
    if (!printedLast) {
        std::cout << session.State() << '\n';
    }
    // Puts the states out before the message on stderr, so the two keep their order when both go
    // to the same place.
    std::cout.flush();

    if (!Met(o.expect, session)) {
        std::cerr << "torvel_replay: expectation not met: the mission "
                  << (session.Ended() ? "ended with result=" + std::string(Replay::OutcomeName(session.GetOutcome())) +
                                            " term=" + std::to_string(session.World().IsTerminated())
                                      : std::string("was still running"))
                  << " after " << session.Steps() << " steps\n";
        return ExitExpectationFailed;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The world's debug lines would drown the replay's own output.
    XELO::Logger::SetMinimumLevel(XELO::LogLevel::WARN);
    // Declared outside the first try because the second one needs it. There are two blocks so that
    // the usage text follows only mistakes on the command line, not failures of the replay itself.
    Options options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "torvel_replay: " << e.what() << '\n' << Usage;
        return ExitUsage;
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::cerr << "torvel_replay: " << e.what() << '\n';
        return ExitUsage;
    }
}
