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

const char* orNull(const char* text)
{
    return text ? text : "(null)";
}

#ifndef __EMSCRIPTEN__
// Truncated to whole milliseconds. A target beyond the sleep's range (about 49 days) sleeps as long as
// the sleep allows instead of overflowing the conversion.
std::uint32_t wholeMilliseconds(double milliseconds)
{
    constexpr double longest = static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    return milliseconds >= longest ? std::numeric_limits<std::uint32_t>::max()
                                   : static_cast<std::uint32_t>(milliseconds);
}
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
    return ms > 0.0 ? 1000.0 / ms : 0.0;
}

double Game::fpsToMillisecondsPerFrame(int fps)
{
    return fps > 0 ? 1000.0 / fps : 0.0;
}

void Game::setFrameClockInternal(std::unique_ptr<XELO::Internal::Backends::IFrameClock> clock)
{
    if (clock) {
        clock_ = std::move(clock);
    }
}

bool Game::pumpEvents(bool& paused)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        XELO::Internal::Input::SdlInputBridge::ProcessEvent(event);
        switch (event.type) {
        case SDL_EVENT_QUIT:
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
    browserLastStart_ = clock_->GetTicks() - static_cast<std::uint64_t>(target);
    emscripten_set_main_loop_arg(&Game::browserFrame, this, static_cast<int>(getTargetFPSProperty() + 0.5), 1);
#else
    bool paused = false;
    while (isRunning) {
        const std::uint64_t frameStart = clock_->GetTicks();
        if (!runFrame(gameTime, paused)) {
            clock_->Delay(16);
            continue;
        }

        const std::uint64_t work = clock_->GetTicks() - frameStart;
        const bool slow = static_cast<double>(work) > target;
        if (!slow) {
            const double remaining = target - static_cast<double>(work);
            if (remaining > 0.0) {
                clock_->Delay(wholeMilliseconds(remaining));
            }
        }

        const std::uint64_t full = clock_->GetTicks() - frameStart;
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
    const std::uint64_t start = game.clock_->GetTicks();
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
    const std::uint64_t work = game.clock_->GetTicks() - start;
    game.browserTime_.setIsRunningSlowlyProperty(static_cast<double>(work) > game.getTargetMsFrameTimeProperty());
#else
    (void)self;
#endif
}

} // namespace Microsoft::Xna::Framework
