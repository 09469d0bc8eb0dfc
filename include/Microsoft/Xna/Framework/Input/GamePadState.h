/*
 * Bundles buttons, thumbsticks, triggers and a connection flag into one value without setters, so
 * a change means assigning a whole new state. A default state is disconnected, with nothing
 * pressed.
 */
#pragma once

#include "Microsoft/Xna/Framework/Input/GamePadButtons.h"
#include "Microsoft/Xna/Framework/Vector2.h"

namespace Microsoft::Xna::Framework::Input {

class GamePadState {
  public:
    GamePadState() = default;
    // Values are stored as given, with no clamping or dead zone, so the caller must have done any
    // such filtering beforehand.
    GamePadState(const GamePadButtons& buttons, const Vector2& leftThumbstick, const Vector2& rightThumbstick,
                 float leftTrigger, float rightTrigger, bool isConnected)
        : Buttons_(buttons), LeftThumbstick_(leftThumbstick), RightThumbstick_(rightThumbstick),
          LeftTrigger_(leftTrigger), RightTrigger_(rightTrigger), IsConnected_(isConnected)
    {
    }

    // Returns a reference into this state; copy the result if it has to outlive a temporary state.
    const GamePadButtons& getButtonsProperty() const { return Buttons_; }
    Vector2 getLeftThumbstickProperty() const { return LeftThumbstick_; }
    Vector2 getRightThumbstickProperty() const { return RightThumbstick_; }
    float getLeftTriggerProperty() const { return LeftTrigger_; }
    float getRightTriggerProperty() const { return RightTrigger_; }
    bool getIsConnectedProperty() const { return IsConnected_; }

  private:
    GamePadButtons Buttons_;
    Vector2 LeftThumbstick_;
    Vector2 RightThumbstick_;
    float LeftTrigger_ = 0.0f;
    float RightTrigger_ = 0.0f;
    bool IsConnected_ = false;
};

} // namespace Microsoft::Xna::Framework::Input
