#pragma once

#include "Microsoft/Xna/Framework/Content/ContentManager.h"
#include "Microsoft/Xna/Framework/GameTime.h"
#include "Microsoft/Xna/Framework/GameWindow.h"
#include "Microsoft/Xna/Framework/Graphics/GraphicsDevice.h"
#include "System/EventArgs.h"
#include "System/EventHandler.h"
#include "System/Object.h"
#include "System/TimeSpan.h"

#include <any>
#include <cstdint>
#include <memory>

namespace XELO::Internal::Backends {
class IFrameClock;
}

namespace Microsoft::Xna::Framework {

class ExitingEventArgs : public System::EventArgs {
  public:
    bool Cancel_ = false;
};

// The host: owns the content manager, the graphics device (and so the window) and runs the one
// frame loop of the program. Derived games override the hooks.
class Game : public System::Object {
  public:
    Game();
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    virtual void Initialize();
    virtual void LoadContent() {}
    virtual void UnloadContent() {}
    virtual void OnDeactivated(std::any sender, System::EventArgs args);
    virtual void OnActivated(std::any sender, System::EventArgs args);
    virtual void Update(GameTime& gameTime);
    virtual void Draw(const GameTime& gameTime);

    // One Update and one Draw per frame, paced to the target frame time; returns after Exit()
    // or a quit request, once the Exiting event has been raised.
    void Run();
    // The current frame is completed; the loop ends before the next one.
    void Exit() { isRunning = false; }

    Content::ContentManager& getContentProperty() { return Content_; }
    Graphics::GraphicsDevice& getGraphicsDeviceProperty() { return GraphicsDevice_; }
    GameWindow& getWindowProperty() { return Window_; }

    bool getIsMouseVisibleProperty() const { return IsMouseVisible_; }
    void setIsMouseVisibleProperty(bool visible) { IsMouseVisible_ = visible; }
    const System::TimeSpan& getTargetElapsedTimeProperty() const { return TargetElapsedTime_; }
    void setTargetElapsedTimeProperty(const System::TimeSpan& value) { TargetElapsedTime_ = value; }
    const System::TimeSpan& getInactiveSleepTimeProperty() const { return InactiveSleepTime_; }
    void setInactiveSleepTimeProperty(const System::TimeSpan& value) { InactiveSleepTime_ = value; }
    double getTargetMsFrameTimeProperty() const;
    double getTargetFPSProperty() const;
    static double fpsToMillisecondsPerFrame(int fps);

    // Replaces the clock that paces the loop (tests drive frame timing with it).
    void setFrameClockInternal(std::unique_ptr<XELO::Internal::Backends::IFrameClock> clock);

  private:
    // Returns true when the frame should run (not paused in the background).
    bool pumpEvents(bool& paused);
    // One pass of the loop: events, then Update, Draw and Present unless paused.
    // Returns whether the frame ran.
    bool runFrame(GameTime& gameTime, bool& paused);
    // Ends the loop: the Exiting event, once.
    void finishLoop();
    // The browser calls one pass per tick instead of the blocking loop.
    static void browserFrame(void* game);

    Content::ContentManager Content_;
    Graphics::GraphicsDevice GraphicsDevice_;
    GameWindow Window_;
    bool IsMouseVisible_ = false;
    System::TimeSpan TargetElapsedTime_{500000};
    System::TimeSpan InactiveSleepTime_{0};

  public:
    // Raised once when the loop has ended, before Run returns.
    System::EventHandler<ExitingEventArgs> Exiting;

  private:
    bool isRunning = true;
    std::unique_ptr<XELO::Internal::Backends::IFrameClock> clock_;
#ifdef __EMSCRIPTEN__
    // What the browser's per-tick pass keeps between ticks.
    GameTime browserTime_;
    bool browserPaused_ = false;
    std::uint64_t browserLastStart_ = 0;
#endif
};

} // namespace Microsoft::Xna::Framework
