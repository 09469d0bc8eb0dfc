/*
 * Holds the latest mouse, game pad, keyboard and touch values as plain data, gathered in
 * InternalInputState. By default a record has no key down, no touch, every button released, every
 * axis at zero and every pad disconnected. The types have no logic of their own, so whoever writes
 * them must keep related fields in step, for example a pad's IsConnected and its buttons.
 */
#pragma once

#include "Microsoft/Xna/Framework/Input/ButtonState.h"
#include "Microsoft/Xna/Framework/Input/Keys.h"
#include "Microsoft/Xna/Framework/Input/Touch/TouchLocationState.h"
#include "Microsoft/Xna/Framework/Vector2.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

namespace XELO::Internal::Input {

using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Input::ButtonState;
using Microsoft::Xna::Framework::Input::Keys;
using Microsoft::Xna::Framework::Input::Touch::TouchLocationState;

enum class MouseButton : int { Left = 0, Right = 1, Middle = 2 };

// The values run from 0 to 13 without a gap, and 0 is a real button: a zeroed variable means A,
// not "no button".
enum class GamePadButton : int {
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    Back = 4,
    Start = 5,
    LeftShoulder = 6,
    RightShoulder = 7,
    LeftStick = 8,
    RightStick = 9,
    DPadUp = 10,
    DPadDown = 11,
    DPadLeft = 12,
    DPadRight = 13,
};

enum class GamePadAxis : int {
    LeftThumbstickX = 0,
    LeftThumbstickY = 1,
    RightThumbstickX = 2,
    RightThumbstickY = 3,
    LeftTrigger = 4,
    RightTrigger = 5,
};

struct InternalMouseState {
    int X = 0;
    int Y = 0;
    int ScrollWheelValue = 0;
    ButtonState LeftButton = ButtonState::Released;
    ButtonState RightButton = ButtonState::Released;
    ButtonState MiddleButton = ButtonState::Released;
    // A left press that no snapshot has shown yet, and where it was made: a quick
    // click ends between two updates and would otherwise never be seen.
    bool LeftPressUnreported = false;
    // Meaningful only while LeftPressUnreported is true. (0, 0) is also a possible press position,
    // so test the flag and not the coordinates.
    int LeftPressX = 0;
    int LeftPressY = 0;
};

struct InternalGamePadState {
    bool IsConnected = false;
    ButtonState A = ButtonState::Released;
    ButtonState B = ButtonState::Released;
    ButtonState X = ButtonState::Released;
    ButtonState Y = ButtonState::Released;
    ButtonState Back = ButtonState::Released;
    ButtonState Start = ButtonState::Released;
    ButtonState LeftShoulder = ButtonState::Released;
    ButtonState RightShoulder = ButtonState::Released;
    ButtonState LeftStick = ButtonState::Released;
    ButtonState RightStick = ButtonState::Released;
    ButtonState DPadUp = ButtonState::Released;
    ButtonState DPadDown = ButtonState::Released;
    ButtonState DPadLeft = ButtonState::Released;
    ButtonState DPadRight = ButtonState::Released;
    float LeftThumbstickX = 0.0f;
    float LeftThumbstickY = 0.0f;
    float RightThumbstickX = 0.0f;
    float RightThumbstickY = 0.0f;
    float LeftTrigger = 0.0f;
    float RightTrigger = 0.0f;
};

struct InternalTouchLocationState {
    int Id = 0;
    TouchLocationState State = TouchLocationState::Invalid;
    Vector2 Position;
    bool RemoveAfterSnapshot = false;
};

// The one process-wide record that the event bridge writes and the public
// input classes read.
struct InternalInputState {
    static constexpr int MaxGamePads = 4;

    InternalMouseState Mouse;
    // Valid indices are 0 to 3; operator[] does not check them, so a player number from outside
    // needs a range test first.
    std::array<InternalGamePadState, MaxGamePads> GamePads{};
    // Being a set, it keeps one entry however often a held key is reported, and a single erase
    // releases it.
    std::unordered_set<Keys> PressedKeys;
    // Iteration order is unspecified and may change as touches come and go.
    std::unordered_map<int, InternalTouchLocationState> TouchLocations;
};

} // namespace XELO::Internal::Input
