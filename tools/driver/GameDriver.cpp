/*
 * Drives the real game from its start screen to a chosen end by feeding it scripted input, and
 * checks after each mission that it went where the script leads. Run prepares a private folder and
 * a quiet SDL, then blocks in the game's own loop. The frame clock calls BetweenFrames at each
 * wait of that loop, and a small state machine there judges the frame just made and sets the input
 * for the next one. Errors met inside the loop are stored, the game is told to exit, and Run
 * throws them once the loop has returned.
 */
#include "GameDriver.h"

#include "FrameClock.h"
#include "PlayerSetup.h"
#include "Trace.h"

#include "System/Random.h"
#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "XELO/Logger.h"

#include <SDL3/SDL.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Driver {

namespace fs = std::filesystem;
using WindowsPhoneTorvelGlimo::Def;
using Glyph = Def::ButtonGlyph;
using Phase = Def::Phase;
using Stuck = Replay::Progression::Stuck;

namespace {

// The game's own chatter (every pointer event is logged) would drown the
// driver's; warnings and errors still show.
void SDLCALL QuietLog(void*, int, SDL_LogPriority priority, const char* message)
{
    if (priority >= SDL_LOG_PRIORITY_WARN) {
        std::fprintf(stderr, "%s\n", message);
    }
}

std::string ReadText(const fs::path& path)
{
    // Binary mode hands the bytes over unchanged.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The script as one input per step. The driver plays only what a player's hands
// can do; the script reader has refused the rest already, except the down
// button, which only tilt steering shows.
std::vector<Replay::FrameInput> Steps(const std::string& name, const std::string& text)
{
    std::vector<Replay::FrameInput> steps;
    for (const Replay::ScriptRun& run : Replay::ParseScript(text)) {
        if ((run.input.keys & Def::KEY_DOWN) != 0) {
            throw std::runtime_error(name + " line " + std::to_string(run.line) +
                                     ": the down button is shown only with tilt steering");
        }
        // A run with count 3 becomes three equal entries, so the vector index is the step number
        // minus one, which HeldAt relies on.
        steps.insert(steps.end(), static_cast<std::size_t>(run.count), run.input);
    }
    return steps;
}

fs::path MakeHome()
{
    std::string pattern = (fs::temp_directory_path() / "torvel-drive-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs the string's own writable
    // buffer, and the same string is then the path to return.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder for the player");
    }
    return pattern;
}

} // namespace

GameDriver::GameDriver(DriverOptions driverOptions) : options(std::move(driverOptions)) {}

GameDriver::~GameDriver()
{
    // The game and its window go before the folder they were running in.
    feeder.reset();
    game.reset();
    // Set only once the earlier log function and level have been read, so a Run that threw before
    // that point leaves the logging untouched here.
    if (logQuietened) {
        SDL_SetLogOutputFunction(previousLog, previousLogData);
        XELO::Logger::SetMinimumLevel(previousLogLevel);
    }
    // The error_code overloads report failure without throwing, which a destructor must not do.
    // The working directory is moved back first, so the folder is no longer in use when it is
    // deleted.
    std::error_code ignored;
    if (!previousDirectory.empty()) {
        fs::current_path(previousDirectory, ignored);
    }
    if (!home.empty()) {
        // remove_all deletes the Content and worlds links themselves and does not follow them, so
        // the built game folder keeps its files.
        fs::remove_all(home, ignored);
    }
}

DriveReport GameDriver::Run()
{
    // Made absolute before the working directory changes below; a relative path would otherwise be
    // looked up inside the temporary folder. The scripts path gets the same treatment.
    const fs::path run = fs::absolute(options.runDir);
    for (const char* needed : {"Content", "worlds"}) {
        if (!fs::is_directory(run / needed)) {
            throw std::runtime_error("no " + std::string(needed) + " folder in " + run.string());
        }
    }
    if (!fs::is_directory(options.scripts)) {
        throw std::runtime_error("no script folder " + options.scripts);
    }
    options.scripts = fs::absolute(options.scripts).string();
    // The game reads Content/ and worlds/ and keeps the progress in the folder it
    // runs in: a folder of its own, so that every drive starts from a new player.
    home = MakeHome();
    fs::create_directory_symlink(run / "Content", home / "Content");
    fs::create_directory_symlink(run / "worlds", home / "worlds");
    previousDirectory = fs::current_path();
    fs::current_path(home);

    // These have to be in place before Game1 is created, since SDL reads them when its subsystems
    // start. The last argument 1 replaces a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL's own renderer draws on one core; the GL one under offscreen spreads a
    // software rasteriser over all of them, which parallel test runs cannot afford.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    SDL_GetLogOutputFunction(&previousLog, &previousLogData);
    previousLogLevel = XELO::Logger::GetMinimumLevel();
    logQuietened = true;
    SDL_SetLogOutputFunction(&QuietLog, nullptr);
    XELO::Logger::SetMinimumLevel(XELO::LogLevel::WARN);

    game = std::make_unique<WindowsPhoneTorvelGlimo::Game1>();
    // No display to wait for: the frames follow each other as fast as they are made.
    if (SDL_Renderer* renderer = game->getGraphicsDeviceProperty().GetRendererInternal()) {
        SDL_SetRenderVSync(renderer, 0);
    }
    game->getDecorProperty().m_random = std::make_unique<System::Random>(options.seed);
    feeder = std::make_unique<InputFeeder>(options.hands, *game);
    // The callback captures this driver, and the destructor drops the game first, so the clock
    // cannot call into a driver that is gone.
    game->setFrameClockInternal(std::make_unique<FrameClock>([this] { BetweenFrames(); }));

    const auto start = std::chrono::steady_clock::now();
    // Returns only when the loop ends, which the driver brings about by calling Exit in Finish.
    game->Run();
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!failure.empty()) {
        // The two exception types are kept apart so that the caller can tell a game that cannot go
        // on from other trouble.
        if (stuck) {
            throw Stuck(failure);
        }
        throw std::runtime_error(failure);
    }
    const WindowsPhoneTorvelGlimo::GameData player = ProgressOnDisk();
    player.GetGamerInfo(0, report.lives, report.mainGates, report.secondaryGates);
    return report;
}

void GameDriver::BetweenFrames()
{
    // Once the drive is over, a further wait of the loop must not move the state machine or count
    // as a frame.
    if (stage == Stage::Done) {
        return;
    }
    try {
        report.frames++;
        if (report.frames > options.frameLimit) {
            throw std::runtime_error("the game did not end within " + std::to_string(options.frameLimit) +
                                     " frames; " + Where());
        }
        // A tap spans two calls: Tap presses in one, and this releases in the next, so the game
        // gets a frame with the button down. The stage moves on only at the release.
        if (tapping) {
            feeder->Release(tapPoint);
            tapping = false;
            stage = afterTap;
            return;
        }
        const Phase phase = game->getPhaseProperty();
        const bool fading = game->getFadeOutPhaseProperty() != Phase::None;
        switch (stage) {
        case Stage::Loading:
            // The start screen counts as ready only when no fade to another phase is under way.
            if (phase == Phase::Init && !fading) {
                Tap(Glyph::InitGamerA, Stage::ChoosingPlayer);
            }
            break;
        case Stage::ChoosingPlayer:
            Tap(Glyph::InitPlay, Stage::Entering);
            break;
        case Stage::Entering:
            if (phase == Phase::Play && game->getMissionProperty() == WindowsPhoneTorvelGlimo::kMainMapMission) {
                stage = Stage::Playing;
                BeginScript(game->getMissionProperty());
            }
            break;
        case Stage::Playing:
            AfterPlayFrame();
            break;
        case Stage::WinMoment:
            // A won mission is marked on screen for a moment before the next one starts.
            if (phase == Phase::Play && game->getMissionProperty() == nextMission) {
                stage = Stage::Playing;
                // winMomentLeft starts at WinMomentLength + 1, so that many calls may pass without
                // the next mission showing up; the one after takes the counter to -1 and fails.
                BeginScript(nextMission);
            } else if (--winMomentLeft < 0) {
                throw Stuck(Where() + ": after the win the game is in phase " +
                            std::to_string(static_cast<int>(phase)) + " on mission " +
                            std::to_string(game->getMissionProperty()) + " instead of mission " +
                            std::to_string(nextMission));
            }
            break;
        case Stage::Done:
            break;
        }
    } catch (const Stuck& e) {
        // Nothing is thrown onward from here, so the exception does not unwind through the host's
        // loop. The text and the flag carry it to Run.
        failure = e.what();
        stuck = true;
        Finish();
    } catch (const std::exception& e) {
        failure = e.what();
        Finish();
    }
}

void GameDriver::Tap(Glyph glyph, Stage next)
{
    tapPoint = feeder->ButtonMiddle(glyph);
    feeder->Press(tapPoint);
    tapping = true;
    afterTap = next;
}

std::string GameDriver::Where() const
{
    // Empty until the first BeginScript, so an error before that has no mission or step to name.
    if (scriptName.empty()) {
        return "on the way from the start screen into the game";
    }
    return "mission " + std::to_string(mission) + " (" + scriptName + "), step " + std::to_string(step) + " by " +
           HandsName(options.hands);
}

WindowsPhoneTorvelGlimo::GameData GameDriver::ProgressOnDisk() const
{
    return Replay::LoadProgress((home / ".xelo_isolated_storage" / "TorvelGlimo").string(), 0);
}

void GameDriver::BeginScript(int newMission)
{
    mission = newMission;
    step = 0;
    // Read afresh for each script, because the choice depends on the progress as well as on the
    // mission.
    const WindowsPhoneTorvelGlimo::GameData player = ProgressOnDisk();
    scriptName = Replay::ScriptForPlace(mission, player);
    const fs::path path = fs::path(options.scripts) / scriptName;
    if (!fs::exists(path)) {
        throw Stuck(Where() + ": there is no script " + path.string() + " for this place");
    }
    scriptText = ReadText(path);
    try {
        frames = Steps(scriptName, scriptText);
    } catch (const std::exception& e) {
        throw Stuck(Where() + ": " + e.what());
    }
    if (frames.empty()) {
        throw Stuck(Where() + ": the script is empty");
    }
    // The input for step 1 must be held before its frame runs. The emptiness check above is what
    // makes HeldAt(1) valid.
    feeder->Hold(HeldAt(1));
}

Held GameDriver::HeldAt(int at) const
{
    // Steps count from 1, so `at` must lie between 1 and the number of frames.
    const Replay::FrameInput& input = frames[static_cast<std::size_t>(at - 1)];
    Held held;
    held.steerX = input.steerX;
    held.steerY = input.steerY;
    held.jump = (input.keys & Def::KEY_JUMP) != 0;
    // A button acts when it is let go: it is held during the step before.
    held.action = at < static_cast<int>(frames.size()) &&
                  frames[static_cast<std::size_t>(at)].button == Glyph::PlayAction;
    return held;
}

void GameDriver::AfterPlayFrame()
{
    // The frame that has just run becomes the current step; steps are judged after the game has
    // played them.
    step++;
    // A changed count shows that the mission ended in this frame. This comes before the phase
    // check, since an end may rightly take the game out of play.
    if (game->getMissionEndCountProperty() != endsSeen) {
        endsSeen = game->getMissionEndCountProperty();
        MissionEnded();
        return;
    }
    if (game->getPhaseProperty() != Phase::Play) {
        throw Stuck(Where() + ": the game left play for phase " +
                    std::to_string(static_cast<int>(game->getPhaseProperty())));
    }
    if (options.trace != nullptr) {
        *options.trace << Replay::TraceStep(scriptName, step, game->getDecorProperty()) << '\n';
    }
    // A script of 3 steps must have ended its mission by step 3. Passing this check also keeps
    // step + 1 within the frames.
    if (step >= static_cast<int>(frames.size())) {
        throw Stuck(Where() + ": the script ends with the mission still running");
    }
    feeder->Hold(HeldAt(step + 1));
}

void GameDriver::MissionEnded()
{
    const auto& end = game->getLastMissionEndProperty();
    if (options.trace != nullptr) {
        *options.trace << Replay::TraceEnd(scriptName, step, end.term, end.heroAction, end.heroPos) << '\n';
    }
    const std::string where = Where();
    if (end.mission != mission) {
        throw Stuck(where + ": the game ended mission " + std::to_string(end.mission) + " instead");
    }
    // A script that promises a term is held to exactly that term, win or not; without a promise
    // the hero has to win.
    if (const std::optional<int> promised = Replay::PromisedTerm(scriptText)) {
        if (end.term != *promised) {
            throw Stuck(where + ": the door script should lead to term=" + std::to_string(*promised) +
                        " but ended with term=" + std::to_string(end.term));
        }
    } else if (end.heroAction != Def::ACTION_WIN) {
        throw Stuck(where + ": the solution should win but ended with term=" + std::to_string(end.term));
    }
    report.steps.push_back({mission, scriptName, end.term});
    if (end.term == -2) {
        report.gameWon = game->getPhaseProperty() == Phase::Win;
        if (!report.gameWon) {
            throw Stuck(where + ": the final win did not show the win screen");
        }
        Finish();
        return;
    }
    if (Replay::StopsAfter(mission, end.term, options.lastWorld)) {
        Finish();
        return;
    }
    // After a win the game may still stand in the old mission. Everything is let go and the next
    // script waits in WinMoment, so its first steps are not spent on the old one.
    if (end.heroAction == Def::ACTION_WIN && game->getPhaseProperty() == Phase::Play &&
        game->getMissionProperty() == mission) {
        feeder->Hold(Held{});
        nextMission = end.term;
        winMomentLeft = WindowsPhoneTorvelGlimo::Game1::WinMomentLength + 1;
        stage = Stage::WinMoment;
        return;
    }
    // Otherwise the switch must have happened already, as the new script's first step is played in
    // the very next frame.
    if (game->getPhaseProperty() != Phase::Play || game->getMissionProperty() != end.term) {
        throw Stuck(where + ": after term=" + std::to_string(end.term) + " the game is in phase " +
                    std::to_string(static_cast<int>(game->getPhaseProperty())) + " on mission " +
                    std::to_string(game->getMissionProperty()));
    }
    BeginScript(end.term);
}

void GameDriver::Finish()
{
    // Set first, so that later calls of BetweenFrames return at once.
    stage = Stage::Done;
    if (feeder) {
        try {
            // Finish also runs inside the catch blocks of BetweenFrames, where a new exception
            // would escape into the loop and skip the Exit below.
            feeder->Hold(Held{});
        } catch (const std::exception&) {
            // The drive is over either way.
        }
    }
    game->Exit();
}

} // namespace Driver
