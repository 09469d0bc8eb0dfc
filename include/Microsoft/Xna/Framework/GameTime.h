/*
 * Carries the timing of a frame to the game's Update and Draw as a total, an elapsed span and a
 * running-slowly flag. Nothing is computed or checked here, so whoever fills it must keep the
 * total and the elapsed span consistent.
 */
#pragma once

#include "System/TimeSpan.h"

namespace Microsoft::Xna::Framework {

class GameTime {
  public:
    GameTime() = default;
    GameTime(const System::TimeSpan& total, const System::TimeSpan& elapsed)
        : TotalGameTime_(total), ElapsedGameTime_(elapsed)
    {
    }
    GameTime(const System::TimeSpan& total, const System::TimeSpan& elapsed, bool isRunningSlowly)
        : TotalGameTime_(total), ElapsedGameTime_(elapsed), IsRunningSlowly_(isRunningSlowly)
    {
    }

    const System::TimeSpan& getTotalGameTimeProperty() const { return TotalGameTime_; }
    // Game::Update receives a mutable GameTime, so an override can call the setters; Draw receives
    // it const.
    void setTotalGameTimeProperty(const System::TimeSpan& value) { TotalGameTime_ = value; }
    const System::TimeSpan& getElapsedGameTimeProperty() const { return ElapsedGameTime_; }
    void setElapsedGameTimeProperty(const System::TimeSpan& value) { ElapsedGameTime_ = value; }
    bool getIsRunningSlowlyProperty() const { return IsRunningSlowly_; }
    void setIsRunningSlowlyProperty(bool value) { IsRunningSlowly_ = value; }

  private:
    System::TimeSpan TotalGameTime_;
    System::TimeSpan ElapsedGameTime_;
    bool IsRunningSlowly_ = false;
};

} // namespace Microsoft::Xna::Framework
