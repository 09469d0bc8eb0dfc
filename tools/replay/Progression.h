#pragma once

#include "WindowsPhoneTorvelGlimo/GameData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Replay {

class Session;

// The whole game played headless from a new player, the way the shell moves
// through the tree: each mission started for the player's progress, played with
// the script stored for where he is, its result fed back (lives and doors kept,
// the next mission started) until the game is finished.
//
// The script for a place: on the main map the door of the next world
// (worldNNN.doorW.solution, W = keys won + 1) or, with every key, the final
// script (world001.final.solution); in a hub the door after the last one opened
// (worldNNN.doorK.solution); in a mission its own solution (worldNNN.solution).
// The script stored for where the player stands (see Progression), by file name.
std::string ScriptForPlace(int mission, const WindowsPhoneTorvelGlimo::GameData& player);
// Every world has its key; the game has this many.
inline constexpr int kWorldCount = 12;
// Whether a game played until lastWorld's key (kWorldCount: to the end) stops
// after mission ended with term.
bool StopsAfter(int mission, int term, int lastWorld);
// The result a door script promises in its header ("# expect: term=N"), if any.
std::optional<int> PromisedTerm(const std::string& scriptText);

class Progression {
  public:
    // One mission played: which, with what, and the result it ended on.
    struct Step {
        int mission = 0;
        std::string script;
        int term = 0;
    };

    // A place where the game could not go on; its text names the mission and the script.
    class Stuck : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // worlds: the folder of the compiled worldNNN.txt files; scripts: the folder of
    // the mission sources and their scripts.
    Progression(std::string worlds, std::string scripts, std::uint32_t seed);
    ~Progression();

    // Plays from a new player until the final mission is won, or, with lastWorld
    // below the number of worlds, until that world's key is won and the hero is
    // back on the main map. Throws Stuck.
    void Play(int lastWorld);

    // Receives a line for every step of every mission (see Trace.h) when set.
    void SetTrace(std::ostream* out) { trace = out; }

    const std::vector<Step>& Steps() const { return steps; }
    const WindowsPhoneTorvelGlimo::GameData& Player() const { return player; }
    // The last result: -2 once the game is finished.
    int LastTerm() const { return steps.empty() ? 0 : steps.back().term; }

  private:
    // Plays one mission; returns its result.
    int PlayMission(int mission, const std::string& script);

    std::string worlds;
    std::string scripts;
    std::uint32_t seed;
    std::ostream* trace = nullptr;
    // One world for the whole game, as the game keeps it.
    std::unique_ptr<Session> session;
    WindowsPhoneTorvelGlimo::GameData player;
    std::vector<Step> steps;
};

} // namespace Replay
