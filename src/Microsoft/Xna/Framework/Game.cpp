#include "Microsoft/Xna/Framework/Game.h"

#include "XELO/Internal/Backends/IFrameClock.h"

#include "XELO/Internal/Input/SdlInputBridge.h"
#include "XELO/Logger.h"

#include <SDL3/SDL.h>
#include <SDL3_mixer/SDL_mixer.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/em_asm.h>
#include <emscripten/emscripten.h>
#endif

#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>

namespace Microsoft::Xna::Framework {

namespace {

void info(const char* message)
{
    XELO::Logger::Info(message, XELO::LogCategory::APPLICATION);
}

// Passing a null pointer to a %s format is undefined, and both the environment variable and the
// driver name can be null.
const char* orNull(const char* text)
{
    return text ? text : "(null)";
}

constexpr std::uint64_t nanosecondsPerMillisecond = 1000000;

// The whole milliseconds of a nanosecond reading, as the game's clock counts them.
std::uint64_t wholeMilliseconds(std::uint64_t nanoseconds)
{
    return nanoseconds / nanosecondsPerMillisecond;
}

#ifndef __EMSCRIPTEN__
// Exactly, from the time span's own ticks. A target beyond what the clock can count
// sleeps as long as it can count instead of overflowing; a negative one is no target.
std::uint64_t toNanoseconds(const System::TimeSpan& span)
{
    constexpr std::int64_t nanosecondsPerTick = 100;
    const std::int64_t ticks = span.getTicksProperty();
    if (ticks <= 0) {
        return 0;
    }
    constexpr std::uint64_t longest = std::numeric_limits<std::uint64_t>::max();
    const auto unsignedTicks = static_cast<std::uint64_t>(ticks);
    return unsignedTicks > longest / nanosecondsPerTick ? longest : unsignedTicks * nanosecondsPerTick;
}

constexpr std::uint64_t pausedTurnNs = 16 * nanosecondsPerMillisecond;
#endif

} // namespace

Game::Game() : clock_(XELO::Internal::Backends::CreateSdlFrameClock())
{
    Window_.setWindowInternal(GraphicsDevice_.GetWindowInternal());
    Content_.setGraphicsDevice(GraphicsDevice_);
    if (!MIX_Init()) {
        throw std::runtime_error(std::string("MIX_Init failed: ") + SDL_GetError());
    }
}

Game::~Game()
{
    std::cout << "Calling ~Game()" << std::endl;
    // This runs after the members of a derived class are destroyed but before those of Game
    // itself.
    MIX_Quit();
}

void Game::Initialize()
{
    info("TorvelGlimo: Game::Initialize entered");
    LoadContent();
    info("TorvelGlimo: Game::Initialize done (LoadContent returned)");
}

void Game::OnDeactivated(std::any, System::EventArgs) {}

void Game::OnActivated(std::any, System::EventArgs) {}

void Game::Update(GameTime&) {}

void Game::Draw(const GameTime&) {}

double Game::getTargetMsFrameTimeProperty() const
{
    return TargetElapsedTime_.getTotalMillisecondsProperty();
}

double Game::getTargetFPSProperty() const
{
    const double ms = getTargetMsFrameTimeProperty();
    // A target of 20 ms gives 50 frames per second; zero or less gives 0 instead of a division by
    // zero.
    return ms > 0.0 ? 1000.0 / ms : 0.0;
}

double Game::fpsToMillisecondsPerFrame(int fps)
{
    return fps > 0 ? 1000.0 / fps : 0.0;
}

void Game::setFrameClockInternal(std::unique_ptr<XELO::Internal::Backends::IFrameClock> clock)
{
    // A null clock is ignored, so the loop keeps the one it has.
    if (clock) {
        clock_ = std::move(clock);
    }
}

// Drains the event queue and returns whether this pass should run a frame. The paused flag belongs
// to Run, so it lasts from the background event to the foreground event, over many calls.
bool Game::pumpEvents(bool& paused)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        XELO::Internal::Input::SdlInputBridge::ProcessEvent(event);
        switch (event.type) {
        case SDL_EVENT_QUIT:
            // The rest of the queue is still handled, and unless the game is paused this pass
            // still updates and draws once before the loop ends.
            isRunning = false;
            break;
        case SDL_EVENT_WILL_ENTER_BACKGROUND:
            paused = true;
            OnDeactivated(std::any(this), System::EventArgs());
            break;
        case SDL_EVENT_DID_ENTER_FOREGROUND:
            paused = false;
            OnActivated(std::any(this), System::EventArgs());
            break;
        default:
            break;
        }
    }
    return !paused;
}

bool Game::runFrame(GameTime& gameTime, bool& paused)
{
    if (!pumpEvents(paused)) {
        return false;
    }
    Update(gameTime);
    Draw(gameTime);
    GraphicsDevice_.Present();
    return true;
}

void Game::finishLoop()
{
    info("TorvelGlimo: game loop exited, raising Exiting event");
    Exiting.Raise(this, ExitingEventArgs());
    info("TorvelGlimo: Run() completed");
}

void Game::Run()
{
    SDL_Log("We compiled against SDL version %d.%d.%d ...\n", 3, 5, 0);
    const int linked = SDL_GetVersion();
    SDL_Log("But we are linking against SDL version %d.%d.%d.\n", SDL_VERSIONNUM_MAJOR(linked),
            SDL_VERSIONNUM_MINOR(linked), SDL_VERSIONNUM_MICRO(linked));
    SDL_Log("SDL_VIDEODRIVER=%s; current SDL video driver=%s", orNull(SDL_getenv("SDL_VIDEODRIVER")),
            orNull(SDL_GetCurrentVideoDriver()));

    info("TorvelGlimo: before Initialize()");
    Initialize();
    info("TorvelGlimo: after Initialize(), entering game loop");

    const double target = getTargetMsFrameTimeProperty();
    GameTime gameTime(System::TimeSpan::Zero, System::TimeSpan::FromMilliseconds(target), false);

#ifdef __EMSCRIPTEN__
    // A page may not block: the browser calls one pass per tick at the target
    // rate, timed from the start of the previous pass, so a late pass is not
    // made up for, as on the desktop. This call does not return; the game
    // object stays alive for the life of the page.
    browserTime_ = gameTime;
    // The first pass sees one target frame, as the desktop's first frame does.
    browserLastStart_ = wholeMilliseconds(clock_->GetTicksNS()) - static_cast<std::uint64_t>(target);
    emscripten_set_main_loop_arg(&Game::browserFrame, this, static_cast<int>(getTargetFPSProperty() + 0.5), 1);
#else
    // The sleep is measured in nanoseconds so that each frame ends on its target
    // instead of up to a millisecond early or late; a late frame is not made up for.
    const std::uint64_t targetNs = toNanoseconds(TargetElapsedTime_);
    bool paused = false;
    while (isRunning) {
        const std::uint64_t frameStart = clock_->GetTicksNS();
        if (!runFrame(gameTime, paused)) {
            clock_->DelayNS(pausedTurnNs);
            continue;
        }

        const std::uint64_t work = clock_->GetTicksNS() - frameStart;
        const bool slow = work > targetNs;
        if (!slow && work < targetNs) {
            clock_->DelayNS(targetNs - work);
        }

        // The game counts whole milliseconds of the clock itself, so the
        // fractions of successive frames add up instead of being lost.
        const std::uint64_t frameEnd = clock_->GetTicksNS();
        const std::uint64_t full = wholeMilliseconds(frameEnd) - wholeMilliseconds(frameStart);
        const System::TimeSpan elapsed = System::TimeSpan::FromMilliseconds(static_cast<double>(full));
        gameTime.setElapsedGameTimeProperty(elapsed);
        gameTime.setTotalGameTimeProperty(gameTime.getTotalGameTimeProperty() + elapsed);
        gameTime.setIsRunningSlowlyProperty(slow);
    }
    finishLoop();
#endif
}

void Game::browserFrame(void* self)
{
#ifdef __EMSCRIPTEN__
    Game& game = *static_cast<Game*>(self);
    if (!game.isRunning) {
        emscripten_cancel_main_loop();
        game.finishLoop();
        // The page shows that the game has ended instead of a still picture.
        EM_ASM({
            if (Module.onGameEnded) {
                Module.onGameEnded();
            }
        });
        return;
    }
    // SDL's renderer puts the loop on the display's refresh when it sets its
    // swap interval; the game's pace is its own target, so it is set back.
    const int wanted = static_cast<int>(game.getTargetMsFrameTimeProperty() + 0.5);
    int mode = 0;
    int value = 0;
    emscripten_get_main_loop_timing(&mode, &value);
    if (mode != EM_TIMING_SETTIMEOUT || value != wanted) {
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, wanted);
    }
    const std::uint64_t start = wholeMilliseconds(game.clock_->GetTicksNS());
    const System::TimeSpan elapsed =
        System::TimeSpan::FromMilliseconds(static_cast<double>(start - game.browserLastStart_));
    game.browserLastStart_ = start;
    try {
        if (game.browserPaused_) {
            // Ticks while hidden are no game time, as on the desktop.
            (void)game.runFrame(game.browserTime_, game.browserPaused_);
            return;
        }
        // Like the desktop loop, a pass sees the length of the previous one.
        game.browserTime_.setElapsedGameTimeProperty(elapsed);
        game.browserTime_.setTotalGameTimeProperty(game.browserTime_.getTotalGameTimeProperty() + elapsed);
        if (!game.runFrame(game.browserTime_, game.browserPaused_)) {
            return;
        }
    } catch (const std::exception& e) {
        // On the desktop this ends the program with the message; a page stops
        // the loop and shows it.
        emscripten_cancel_main_loop();
        XELO::Logger::Error(std::string("TorvelGlimo: fatal exception in the frame loop: ") + e.what(),
                            XELO::LogCategory::APPLICATION);
        EM_ASM({ if (Module.onGameFailed) { Module.onGameFailed(UTF8ToString($0)); } }, e.what());
        return;
    }
    const std::uint64_t work = wholeMilliseconds(game.clock_->GetTicksNS()) - start;
    game.browserTime_.setIsRunningSlowlyProperty(static_cast<double>(work) > game.getTargetMsFrameTimeProperty());
#else
    (void)self;
#endif
}

} // namespace Microsoft::Xna::Framework
