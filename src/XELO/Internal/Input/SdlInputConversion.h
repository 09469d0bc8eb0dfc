#pragma once

#include "XELO/Internal/Input/InputState.h"

#include <SDL3/SDL_gamepad.h>
#include <SDL3/SDL_keycode.h>
#include <SDL3/SDL_mouse.h>

#include <optional>

namespace XELO::Internal::Input {

// Pure conversions from SDL's numbering to the framework's.
class SdlInputConversion {
  public:
    SdlInputConversion() = delete;

    static std::optional<Keys> KeyFromKeycode(SDL_Keycode keycode);
    static std::optional<MouseButton> MouseButtonFromSdl(Uint8 button);
    static std::optional<GamePadButton> GamePadButtonFromSdl(Uint8 button);
    static std::optional<GamePadAxis> GamePadAxisFromSdl(Uint8 axis);

    // SDL's sticks run from -32768 to 32767; both ends map to exactly -1 and 1.
    static float NormalizeStick(Sint16 value);
    static float NormalizeTrigger(Sint16 value);
    // The game's stick Y grows upward, SDL's downward; triggers never go negative.
    static float AxisValueFromSdl(GamePadAxis axis, Sint16 value);
    static int WheelDelta(float verticalAmount);
};

} // namespace XELO::Internal::Input
