/*
 * Value holding three mouse buttons, a pointer position and a wheel reading; it has no setters,
 * and a default one is released at 0, 0.
 */
#pragma once

#include "Microsoft/Xna/Framework/Input/ButtonState.h"

namespace Microsoft::Xna::Framework::Input {

class MouseState {
  public:
    MouseState() = default;
    // The arguments run left, middle, right, while the fields run left, right, middle. All three
    // share one type, so a swapped pair still compiles: passing Released, Pressed, Released means
    // the middle button is down.
    MouseState(int x, int y, int scrollWheelValue, ButtonState leftButton, ButtonState middleButton,
               ButtonState rightButton)
        : LeftButton_(leftButton), RightButton_(rightButton), MiddleButton_(middleButton), X_(x), Y_(y),
          ScrollWheelValue_(scrollWheelValue)
    {
    }

    ButtonState getLeftButtonProperty() const { return LeftButton_; }
    ButtonState getRightButtonProperty() const { return RightButton_; }
    ButtonState getMiddleButtonProperty() const { return MiddleButton_; }
    int getXProperty() const { return X_; }
    int getYProperty() const { return Y_; }
    int getScrollWheelValueProperty() const { return ScrollWheelValue_; }

  private:
    ButtonState LeftButton_ = ButtonState::Released;
    ButtonState RightButton_ = ButtonState::Released;
    ButtonState MiddleButton_ = ButtonState::Released;
    int X_ = 0;
    int Y_ = 0;
    int ScrollWheelValue_ = 0;
};

} // namespace Microsoft::Xna::Framework::Input
