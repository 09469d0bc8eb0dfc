/*
 * Static-only access to the keyboard, handing back its state as a KeyboardState value.
 */
#pragma once

#include "Microsoft/Xna/Framework/Input/KeyboardState.h"

namespace Microsoft::Xna::Framework::Input {

class Keyboard {
  public:
    Keyboard() = delete;
    static KeyboardState GetState();
};

} // namespace Microsoft::Xna::Framework::Input
