/*
 * Runs the main loop of a game. Construction links the window wrapper and the content manager to
 * the graphics device and starts SDL_mixer; Run then initializes, which loads the content, and
 * repeats events, update, draw, present and waiting until isRunning turns false. Time comes from a
 * replaceable clock. The GameTime given to Update and Draw describes the previous frame, because
 * it is refreshed at the end of a pass.
 */
#include "Microsoft/Xna/Framework/Game.h"

#include "XELO/Internal/Backends/IFrameClock.h"

#include "XELO/Internal/Input/SdlInputBridge.h"
#include "XELO/Logger.h"

#include <SDL3/SDL.h>
#include <SDL3_mixer/SDL_mixer.h>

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

// Truncated to whole milliseconds. A target beyond the sleep's range (about 49 days) sleeps as long as
// the sleep allows instead of overflowing the conversion.
std::uint32_t wholeMilliseconds(double milliseconds)
{
    constexpr double longest = static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    return milliseconds >= longest ? std::numeric_limits<std::uint32_t>::max()
                                   : static_cast<std::uint32_t>(milliseconds);
}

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

    // Read once after Initialize, so a target set there takes effect for the whole loop.
    const double target = getTargetMsFrameTimeProperty();
    GameTime gameTime(System::TimeSpan::Zero, System::TimeSpan::FromMilliseconds(target), false);
    bool paused = false;

    while (isRunning) {
        const std::uint64_t frameStart = clock_->GetTicks();
        if (!pumpEvents(paused)) {
            // Sleeps so that a paused game does not spin. GameTime is not touched on this path, so
            // time spent paused is not added to the total.
            clock_->Delay(16);
            continue;
        }

        Update(gameTime);
        Draw(gameTime);
        GraphicsDevice_.Present();

        const std::uint64_t work = clock_->GetTicks() - frameStart;
        const bool slow = static_cast<double>(work) > target;
        if (!slow) {
            // With a target of 16.67 ms and 5 ms of work, 11.67 remains and the delay is 11 ms.
            const double remaining = target - static_cast<double>(work);
            if (remaining > 0.0) {
                clock_->Delay(wholeMilliseconds(remaining));
            }
        }

        // Measured again after the delay, so the elapsed time covers the whole frame and not just
        // its work.
        const std::uint64_t full = clock_->GetTicks() - frameStart;
        const System::TimeSpan elapsed = System::TimeSpan::FromMilliseconds(static_cast<double>(full));
        gameTime.setElapsedGameTimeProperty(elapsed);
        gameTime.setTotalGameTimeProperty(gameTime.getTotalGameTimeProperty() + elapsed);
        gameTime.setIsRunningSlowlyProperty(slow);
    }

    info("TorvelGlimo: game loop exited, raising Exiting event");
    // Raised while the game and its device still exist, so handlers can use them.
    Exiting.Raise(this, ExitingEventArgs());
    info("TorvelGlimo: Run() completed");
}

} // namespace Microsoft::Xna::Framework
