/*
 * Holds the state of fourteen pad buttons as separate values. The fields are public, so the code
 * that builds a state can write them directly, while readers have a getter for each.
 */
#pragma once

#include "Microsoft/Xna/Framework/Input/ButtonState.h"

namespace Microsoft::Xna::Framework::Input {

class GamePadButtons {
  public:
    GamePadButtons() = default;

    ButtonState getAProperty() const { return A_; }
    ButtonState getBProperty() const { return B_; }
    ButtonState getXProperty() const { return X_; }
    ButtonState getYProperty() const { return Y_; }
    ButtonState getBackProperty() const { return Back_; }
    ButtonState getStartProperty() const { return Start_; }
    ButtonState getLeftShoulderProperty() const { return LeftShoulder_; }
    ButtonState getRightShoulderProperty() const { return RightShoulder_; }
    // This is the stick used as a button; its deflection is a separate Vector2 in GamePadState.
    ButtonState getLeftStickProperty() const { return LeftStick_; }
    ButtonState getRightStickProperty() const { return RightStick_; }
    // Each direction is its own button, so a diagonal can be held as two pressed values, such as
    // up and right.
    ButtonState getDPadUpProperty() const { return DPadUp_; }
    ButtonState getDPadDownProperty() const { return DPadDown_; }
    ButtonState getDPadLeftProperty() const { return DPadLeft_; }
    ButtonState getDPadRightProperty() const { return DPadRight_; }

    // Every field starts released, so filling a fresh object means writing only the buttons that
    // are down; a reused one also needs the released ones written back.
    ButtonState A_ = ButtonState::Released;
    ButtonState B_ = ButtonState::Released;
    ButtonState X_ = ButtonState::Released;
    ButtonState Y_ = ButtonState::Released;
    ButtonState Back_ = ButtonState::Released;
    ButtonState Start_ = ButtonState::Released;
    ButtonState LeftShoulder_ = ButtonState::Released;
    ButtonState RightShoulder_ = ButtonState::Released;
    ButtonState LeftStick_ = ButtonState::Released;
    ButtonState RightStick_ = ButtonState::Released;
    ButtonState DPadUp_ = ButtonState::Released;
    ButtonState DPadDown_ = ButtonState::Released;
    ButtonState DPadLeft_ = ButtonState::Released;
    ButtonState DPadRight_ = ButtonState::Released;
};

} // namespace Microsoft::Xna::Framework::Input
