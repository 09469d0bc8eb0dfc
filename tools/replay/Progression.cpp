/*
 * Plays the game from mission to mission: Play picks a script from the current mission and the
 * player's door flags, PlayMission runs it in the session, and the result is the number of the
 * next mission. The player block links the rounds. It goes into Session::Start and is read back
 * after KeepProgress, so the next choice of script sees the doors just won. A mission that cannot
 * be played or ends otherwise than its script promises throws Stuck.
 */
#include "Progression.h"

#include "FrameInput.h"
#include "Session.h"
#include "Trace.h"
#include "WorldFile.h"

#include "WindowsPhoneTorvelGlimo/GameFacts.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace Replay {

using WindowsPhoneTorvelGlimo::GameData;
namespace fs = std::filesystem;

namespace {

// No honest game needs more missions than the tree holds, several times over.
constexpr int kMaxMissions = 400;
// Mission doors of a hub: 1 ... 8.
constexpr int kHubDoors = 8;

// The number is padded to three digits: Name(20, ".txt") gives "world020.txt".
std::string Name(int mission, const std::string& what)
{
    std::array<char, 32> name{};
    std::snprintf(name.data(), name.size(), "world%03d", mission);
    return std::string(name.data()) + what;
}

// A file that cannot be opened gives an empty string and no error, so PlayMission checks that the
// script exists first.
std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::array<int, GameData::DoorsLength> DoorsOf(const GameData& player)
{
    std::array<int, GameData::DoorsLength> doors{};
    player.GetDoors(doors.data());
    return doors;
}

} // namespace

Progression::Progression(std::string worldsDir, std::string scriptsDir, std::uint32_t worldSeed)
    : worlds(std::move(worldsDir)), scripts(std::move(scriptsDir)), seed(worldSeed)
{
}

Progression::~Progression() = default;

std::string ScriptForPlace(int mission, const GameData& player)
{
    const auto doors = DoorsOf(player);
    if (mission == WindowsPhoneTorvelGlimo::kMainMapMission) {
        // Keys open the gold doors one by one, so the next world is one past the keys won.
        int keys = 0;
        // The count stops at the first key missing: with flags 1 and 2 set and 3 clear, keys is 2
        // and the script is door3, even if a later key is set. The bound is tested before the flag
        // is read.
        while (keys < kWorldCount && doors[WindowsPhoneTorvelGlimo::kKeyWinFlags + keys + 1] == 1) {
            keys++;
        }
        return Name(mission, keys == kWorldCount ? ".final.solution" : ".door" + std::to_string(keys + 1) + ".solution");
    }
    // Multiples of ten are hubs. The main map has been dealt with above.
    if (mission % 10 == 0) {
        // Door 1 is always open; each win opens the next, and the hero stands at the last one open.
        int door = 1;
        // In hub 20 the win of door 1 is flag 22. With flags 22 and 23 set and 24 clear, door ends
        // at 3; with all of them set it stays at 8.
        while (door < kHubDoors && doors[mission + door + 1] == 1) {
            door++;
        }
        return Name(mission, ".door" + std::to_string(door) + ".solution");
    }
    return Name(mission, ".solution");
}

// Leaving a hub for the main map also gives the main map as term, so the mission must be neither a
// hub nor the main map for it to count as a key. The world is mission / 10: mission 34 ended this
// way stops a game with lastWorld 3 or less, while kWorldCount lets it go on until term is -2.
bool StopsAfter(int mission, int term, int lastWorld)
{
    if (term == -2) {
        return true;
    }
    const bool keyWon = term == WindowsPhoneTorvelGlimo::kMainMapMission && mission % 10 != 0 &&
                        mission != WindowsPhoneTorvelGlimo::kMainMapMission;
    return keyWon && lastWorld < kWorldCount && mission / 10 >= lastWorld;
}

std::optional<int> PromisedTerm(const std::string& scriptText)
{
    // Matches only at the start of a line, and the first match counts. Group 2 is the number with
    // its sign.
    static const std::regex expect(R"((^|\n)# expect: term=(-?[0-9]+))");
    std::smatch match;
    if (!std::regex_search(scriptText, match, expect)) {
        return std::nullopt;
    }
    return std::stoi(match[2].str());
}

// Both files are looked for before the session starts, so a missing one leaves the world and the
// player as they were.
int Progression::PlayMission(int mission, const std::string& script)
{
    const std::string where = "mission " + std::to_string(mission) + " (" + script + ")";
    const std::string worldPath = (fs::path(worlds) / Name(mission, ".txt")).string();
    if (!fs::exists(worldPath)) {
        throw Stuck(where + ": the mission has no world file " + worldPath);
    }
    const std::string scriptPath = (fs::path(scripts) / script).string();
    if (!fs::exists(scriptPath)) {
        throw Stuck(where + ": there is no script " + scriptPath + " for this place");
    }
    const std::string text = ReadText(scriptPath);
    Session& played = *session;
    played.Start(ReadWorldFile(worldPath), mission, player);
    for (const ScriptRun& run : ParseScript(text)) {
        // Once the mission has ended, the rest of this run and all later runs are passed over.
        for (int k = 0; k < run.count && !played.Ended(); k++) {
            played.Step(run.input);
            if (trace == nullptr) {
                continue;
            }
            const WindowsPhoneTorvelGlimo::Decor& world = played.World();
            *trace << (played.Ended() ? TraceEnd(script, played.Steps(), world.IsTerminated(), world.m_glimoAction,
                                                  world.m_glimoPos)
                                       : TraceStep(script, played.Steps(), world))
                   << '\n';
        }
    }
    const int term = played.World().IsTerminated();
    if (!played.Ended()) {
        throw Stuck(where + ": the script ends after " + std::to_string(played.Steps()) +
                    " steps with the mission still running");
    }
    // A promised term replaces the demand for a win, since going through a door ends as Left. A
    // script without the header must end as Won.
    if (const std::optional<int> expected = PromisedTerm(text)) {
        if (term != *expected) {
            throw Stuck(where + ": the door script should lead to term=" + std::to_string(*expected) +
                        " but ended with term=" + std::to_string(term));
        }
    } else if (played.GetOutcome() != Outcome::Won) {
        throw Stuck(where + ": the solution should win but ended with result=" + OutcomeName(played.GetOutcome()) +
                    " term=" + std::to_string(term));
    }
    // As the shell does at every end: the lives and doors are kept before the next start.
    played.KeepProgress();
    player = played.Player();
    return term;
}

// Each call begins afresh with a new player, no steps and a session from the same seed.
void Progression::Play(int lastWorld)
{
    player = GameData();
    steps.clear();
    session = std::make_unique<Session>(seed);
    int mission = WindowsPhoneTorvelGlimo::kMainMapMission;
    while (static_cast<int>(steps.size()) < kMaxMissions) {
        const std::string script = ScriptForPlace(mission, player);
        const int term = PlayMission(mission, script);
        // Recorded only after PlayMission returns, so a mission that throws Stuck is not in
        // Steps().
        steps.push_back({mission, script, term});
        if (term == -2) {
            return;
        }
        if (StopsAfter(mission, term, lastWorld)) {
            return;
        }
        mission = term;
    }
    throw Stuck("the game did not end within " + std::to_string(kMaxMissions) + " missions; last " +
                steps.back().script);
}

} // namespace Replay
