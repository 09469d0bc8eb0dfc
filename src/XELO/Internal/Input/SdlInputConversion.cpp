/*
 * Stateless conversions from SDL key, button and axis codes and raw values to the framework's
 * enums and ranges. A code with no counterpart gives an empty optional, which tells the caller to
 * drop the event. Axis values go through AxisValueFromSdl, which picks stick or trigger scaling
 * and settles the sign.
 */
#include "XELO/Internal/Input/SdlInputConversion.h"

#include <algorithm>

namespace XELO::Internal::Input {

std::optional<Keys> SdlInputConversion::KeyFromKeycode(SDL_Keycode keycode)
{
    // Both enums number the digits consecutively, so the distance from zero carries over: SDLK_7
    // is 7 past SDLK_0 and becomes Keys::D0 + 7, which is D7. The letters below work the same way,
    // with SDLK_C two past SDLK_A.
    if (keycode >= SDLK_0 && keycode <= SDLK_9) {
        return static_cast<Keys>(static_cast<int>(Keys::D0) + static_cast<int>(keycode - SDLK_0));
    }
    if (keycode >= SDLK_A && keycode <= SDLK_Z) {
        return static_cast<Keys>(static_cast<int>(Keys::A) + static_cast<int>(keycode - SDLK_A));
    }
    switch (keycode) {
    case SDLK_RETURN:
        return Keys::Enter;
    case SDLK_ESCAPE:
        return Keys::Escape;
    // The system Back key, as found on Android devices, is reported as Escape, so a game handles
    // both with one check.
    case SDLK_AC_BACK:
        return Keys::Escape;
    case SDLK_SPACE:
        return Keys::Space;
    case SDLK_LEFT:
        return Keys::Left;
    case SDLK_UP:
        return Keys::Up;
    case SDLK_RIGHT:
        return Keys::Right;
    case SDLK_DOWN:
        return Keys::Down;
    case SDLK_F11:
        return Keys::F11;
    case SDLK_LSHIFT:
        return Keys::LeftShift;
    case SDLK_RSHIFT:
        return Keys::RightShift;
    case SDLK_LCTRL:
        return Keys::LeftControl;
    case SDLK_RCTRL:
        return Keys::RightControl;
    default:
        return std::nullopt;
    }
}

std::optional<MouseButton> SdlInputConversion::MouseButtonFromSdl(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    default:
        return std::nullopt;
    }
}

// SDL names the face buttons by position, so the bottom one is A whatever is printed on the pad.
std::optional<GamePadButton> SdlInputConversion::GamePadButtonFromSdl(Uint8 button)
{
    switch (button) {
    case SDL_GAMEPAD_BUTTON_SOUTH:
        return GamePadButton::A;
    case SDL_GAMEPAD_BUTTON_EAST:
        return GamePadButton::B;
    case SDL_GAMEPAD_BUTTON_WEST:
        return GamePadButton::X;
    case SDL_GAMEPAD_BUTTON_NORTH:
        return GamePadButton::Y;
    case SDL_GAMEPAD_BUTTON_BACK:
        return GamePadButton::Back;
    case SDL_GAMEPAD_BUTTON_START:
        return GamePadButton::Start;
    case SDL_GAMEPAD_BUTTON_LEFT_STICK:
        return GamePadButton::LeftStick;
    case SDL_GAMEPAD_BUTTON_RIGHT_STICK:
        return GamePadButton::RightStick;
    case SDL_GAMEPAD_BUTTON_LEFT_SHOULDER:
        return GamePadButton::LeftShoulder;
    case SDL_GAMEPAD_BUTTON_RIGHT_SHOULDER:
        return GamePadButton::RightShoulder;
    case SDL_GAMEPAD_BUTTON_DPAD_UP:
        return GamePadButton::DPadUp;
    case SDL_GAMEPAD_BUTTON_DPAD_DOWN:
        return GamePadButton::DPadDown;
    case SDL_GAMEPAD_BUTTON_DPAD_LEFT:
        return GamePadButton::DPadLeft;
    case SDL_GAMEPAD_BUTTON_DPAD_RIGHT:
        return GamePadButton::DPadRight;
    default:
        return std::nullopt;
    }
}

std::optional<GamePadAxis> SdlInputConversion::GamePadAxisFromSdl(Uint8 axis)
{
    switch (axis) {
    case SDL_GAMEPAD_AXIS_LEFTX:
        return GamePadAxis::LeftThumbstickX;
    case SDL_GAMEPAD_AXIS_LEFTY:
        return GamePadAxis::LeftThumbstickY;
    case SDL_GAMEPAD_AXIS_RIGHTX:
        return GamePadAxis::RightThumbstickX;
    case SDL_GAMEPAD_AXIS_RIGHTY:
        return GamePadAxis::RightThumbstickY;
    case SDL_GAMEPAD_AXIS_LEFT_TRIGGER:
        return GamePadAxis::LeftTrigger;
    case SDL_GAMEPAD_AXIS_RIGHT_TRIGGER:
        return GamePadAxis::RightTrigger;
    default:
        return std::nullopt;
    }
}

// A Sint16 reaches further below zero than above it, so each side has its own divisor. That way
// -32768 gives exactly -1 and 32767 exactly 1, and -16384 gives -0.5.
float SdlInputConversion::NormalizeStick(Sint16 value)
{
    if (value < 0) {
        return std::clamp(static_cast<float>(value) / 32768.0f, -1.0f, 0.0f);
    }
    return std::clamp(static_cast<float>(value) / 32767.0f, 0.0f, 1.0f);
}

// SDL triggers rest at 0 and reach 32767 when fully pressed. A negative value is clamped to 0.
float SdlInputConversion::NormalizeTrigger(Sint16 value)
{
    return std::clamp(static_cast<float>(value) / 32767.0f, 0.0f, 1.0f);
}

float SdlInputConversion::AxisValueFromSdl(GamePadAxis axis, Sint16 value)
{
    switch (axis) {
    case GamePadAxis::LeftThumbstickY:
    case GamePadAxis::RightThumbstickY:
        // SDL counts a stick's Y axis as positive downwards, while the framework counts it as
        // positive upwards. A stick pushed fully up arrives as -32768, normalises to -1 and leaves
        // here as 1.
        return -NormalizeStick(value);
    case GamePadAxis::LeftTrigger:
    case GamePadAxis::RightTrigger:
        return NormalizeTrigger(value);
    case GamePadAxis::LeftThumbstickX:
    case GamePadAxis::RightThumbstickX:
        break;
    }
    return NormalizeStick(value);
}

// Scales a wheel movement to 120 units per notch: 1.0 gives 120 and -0.25 gives -30. The cast
// drops any fraction, so an amount below 1/120 of a notch counts as 0.
int SdlInputConversion::WheelDelta(float verticalAmount)
{
    const float delta = 120.0f * verticalAmount;
    // A corrupt event must not turn into an out-of-range conversion.
    if (!(delta > -2.0e9f && delta < 2.0e9f)) {
        return 0;
    }
    return static_cast<int>(delta);
}

} // namespace XELO::Internal::Input
