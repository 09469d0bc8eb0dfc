#pragma once

#include "FrameInput.h"
#include "InputFeeder.h"
#include "Progression.h"

#include "WindowsPhoneTorvelGlimo/Game1.h"
#include "XELO/Logger.h"

#include <SDL3/SDL_log.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Driver {

struct DriverOptions {
    // The built game folder, which holds Content/ and worlds/.
    std::string runDir;
    // The folder of the solution and door scripts.
    std::string scripts;
    Hands hands = Hands::Keyboard;
    // Seeds the world's random source, as the replay's --seed does.
    std::uint32_t seed = 0;
    // Stops once this world's key is won and the hero is back on the main map;
    // with the number of worlds, plays to the end of the game.
    int lastWorld = 12;
    // Receives a line for every step of every mission (see Trace.h) when set.
    std::ostream* trace = nullptr;
    // No honest game needs more frames than this.
    long frameLimit = 3000000;
};

// What a drive went through and what the game left on disk.
struct DriveReport {
    std::vector<Replay::Progression::Step> steps;
    long frames = 0;
    double seconds = 0;
    // From the progress file the game wrote, for player A.
    int lives = 0;
    int mainGates = 0;
    int secondaryGates = 0;
    // The game reached its win screen.
    bool gameWon = false;
};

// Plays the real game headless, as a player would: the real Game1 with its own
// drawing, sound and input pad on SDL's offscreen and dummy drivers, run by the
// host's own loop at full speed (a clock of game time that never sleeps). From
// the start screen (player A, Play) it plays, in every mission it stands in, the
// script stored for that place, chosen from the progress file the game wrote,
// with keys or with fingers. The game runs in a fresh temporary folder of its own.
class GameDriver {
  public:
    explicit GameDriver(DriverOptions options);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Throws Replay::Progression::Stuck where the game cannot go on, naming the
    // mission, the script and the step; std::runtime_error for anything else.
    DriveReport Run();

    // Called by the clock between two frames of the host's loop.
    void BetweenFrames();

  private:
    enum class Stage { Loading, ChoosingPlayer, Entering, Playing, WinMoment, Done };

    void Tap(WindowsPhoneTorvelGlimo::Def::ButtonGlyph glyph, Stage next);
    void BeginScript(int mission);
    void AfterPlayFrame();
    void MissionEnded();
    Held HeldAt(int step) const;
    std::string Where() const;
    WindowsPhoneTorvelGlimo::GameData ProgressOnDisk() const;
    void Finish();

    DriverOptions options;
    // What the drive quietened, given back when it is over.
    bool logQuietened = false;
    SDL_LogOutputFunction previousLog = nullptr;
    void* previousLogData = nullptr;
    XELO::LogLevel previousLogLevel = XELO::LogLevel::TRACE;
    std::filesystem::path home;
    std::filesystem::path previousDirectory;
    std::unique_ptr<WindowsPhoneTorvelGlimo::Game1> game;
    std::unique_ptr<InputFeeder> feeder;
    Stage stage = Stage::Loading;
    Stage afterTap = Stage::Loading;
    bool tapping = false;
    TinyPoint tapPoint;
    int mission = 0;
    std::string scriptName;
    std::string scriptText;
    std::vector<Replay::FrameInput> frames;
    int step = 0;
    int endsSeen = 0;
    // The mission a won mission leads to, and the frames left to wait for it.
    int nextMission = 0;
    int winMomentLeft = 0;
    DriveReport report;
    std::string failure;
    bool stuck = false;
};

} // namespace Driver
