#pragma once

#include "Microsoft/Xna/Framework/Input/MouseState.h"

namespace Microsoft::Xna::Framework::Input {

enum class MouseCursor : int {
    Arrow = 0,
    IBeam,
    Wait,
    Crosshair,
    WaitArrow,
    SizeNWSE,
    SizeNESW,
    SizeWE,
    SizeNS,
    SizeAll,
    No,
    Hand
};

class Mouse {
  public:
    Mouse() = delete;
    static MouseState GetState();
    // The pointer shape is left to the system.
    static void SetCursor(MouseCursor cursor);
};

} // namespace Microsoft::Xna::Framework::Input
