/*
 * Keeps one process-wide record of mouse, keyboard, touch and game-pad input and hands out
 * snapshots of it. The setters overwrite fields of the record as input arrives, and the getters
 * copy those fields into the framework's state types. GetMouseState and GetTouchState also change
 * the record, because each press or release they report is marked as delivered. Two calls in a row
 * can therefore return different results, while the keyboard and game-pad getters leave the record
 * as it is.
 */
#include "XELO/Internal/Input/InputManager.h"

#include <algorithm>
#include <vector>

namespace XELO::Internal::Input {

using namespace Microsoft::Xna::Framework::Input;
using Microsoft::Xna::Framework::Input::Touch::TouchCollection;
using Microsoft::Xna::Framework::Input::Touch::TouchLocation;

namespace {

// Returns a pointer into the shared record, so writes through it are seen by the next snapshot. A
// player index below 0 or at MaxGamePads and above gives null, which the setters ignore and
// GetGamePadState reports as a default state.
InternalGamePadState* PadAt(InternalInputState& state, PlayerIndex index)
{
    const int slot = static_cast<int>(index);
    if (slot < 0 || slot >= InternalInputState::MaxGamePads) {
        return nullptr;
    }
    return &state.GamePads[static_cast<std::size_t>(slot)];
}

// Maps a button to its field so that SetGamePadButtonState needs no switch of its own. A value
// outside the listed buttons falls out of the switch and gives null, which the caller skips.
ButtonState* ButtonField(InternalGamePadState& pad, GamePadButton button)
{
    switch (button) {
    case GamePadButton::A:
        return &pad.A;
    case GamePadButton::B:
        return &pad.B;
    case GamePadButton::X:
        return &pad.X;
    case GamePadButton::Y:
        return &pad.Y;
    case GamePadButton::Back:
        return &pad.Back;
    case GamePadButton::Start:
        return &pad.Start;
    case GamePadButton::LeftShoulder:
        return &pad.LeftShoulder;
    case GamePadButton::RightShoulder:
        return &pad.RightShoulder;
    case GamePadButton::LeftStick:
        return &pad.LeftStick;
    case GamePadButton::RightStick:
        return &pad.RightStick;
    case GamePadButton::DPadUp:
        return &pad.DPadUp;
    case GamePadButton::DPadDown:
        return &pad.DPadDown;
    case GamePadButton::DPadLeft:
        return &pad.DPadLeft;
    case GamePadButton::DPadRight:
        return &pad.DPadRight;
    }
    return nullptr;
}

} // namespace

// The record is built on the first call, so it is ready however early in start-up an input
// function runs.
InternalInputState& InputManager::State()
{
    static InternalInputState state;
    return state;
}

void InputManager::SetMousePosition(int x, int y)
{
    State().Mouse.X = x;
    State().Mouse.Y = y;
}

void InputManager::SetMouseButtonState(MouseButton button, ButtonState buttonState)
{
    InternalMouseState& mouse = State().Mouse;
    switch (button) {
    case MouseButton::Left:
        mouse.LeftButton = buttonState;
        // Only the left button remembers a press that no snapshot has shown yet. The position
        // saved is the one last given to SetMousePosition, so the position must be set before the
        // button. A second press before the snapshot replaces the saved position.
        if (buttonState == ButtonState::Pressed) {
            mouse.LeftPressUnreported = true;
            mouse.LeftPressX = mouse.X;
            mouse.LeftPressY = mouse.Y;
        }
        break;
    case MouseButton::Right:
        mouse.RightButton = buttonState;
        break;
    case MouseButton::Middle:
        mouse.MiddleButton = buttonState;
        break;
    }
}

// Adds to a running total that no getter resets; a reader gets the movement between two snapshots
// by subtracting their values.
void InputManager::AddScrollWheelDelta(int delta)
{
    State().Mouse.ScrollWheelValue += delta;
}

// The set holds just the keys that are down, so pressing a held key or releasing one that is not
// held changes nothing.
void InputManager::SetKeyState(Keys key, bool pressed)
{
    if (pressed) {
        State().PressedKeys.insert(key);
    } else {
        State().PressedKeys.erase(key);
    }
}

void InputManager::SetTouchState(int touchId, TouchLocationState touchState, const Vector2& position)
{
    // Creates the entry when the id is new, so a move or release without an earlier press is
    // recorded too.
    InternalTouchLocationState& touch = State().TouchLocations[touchId];
    touch.Id = touchId;
    touch.State = touchState;
    touch.Position = position;
    // A released touch stays in the record until GetTouchState has reported it once. The flag is
    // worked out afresh on each call, so a later press under the same id clears it.
    touch.RemoveAfterSnapshot = touchState == TouchLocationState::Released;
}

void InputManager::SetGamePadConnection(PlayerIndex index, bool connected)
{
    InternalGamePadState* pad = PadAt(State(), index);
    if (pad == nullptr) {
        return;
    }
    // Connecting sets only the flag. Disconnecting resets the whole pad, so a button held when the
    // pad went away is not still pressed when a pad next takes this slot.
    if (connected) {
        pad->IsConnected = true;
    } else {
        *pad = InternalGamePadState{};
    }
}

void InputManager::SetGamePadButtonState(PlayerIndex index, GamePadButton button, ButtonState buttonState)
{
    InternalGamePadState* pad = PadAt(State(), index);
    if (pad == nullptr) {
        return;
    }
    if (ButtonState* field = ButtonField(*pad, button)) {
        *field = buttonState;
    }
}

void InputManager::SetGamePadAxisValue(PlayerIndex index, GamePadAxis axis, float value)
{
    InternalGamePadState* pad = PadAt(State(), index);
    if (pad == nullptr) {
        return;
    }
    // Both ranges are computed first and the axis picks one: an input of -0.25 is stored as -0.25
    // for a stick but as 0 for a trigger.
    const float stick = std::clamp(value, -1.0f, 1.0f);
    const float trigger = std::clamp(value, 0.0f, 1.0f);
    switch (axis) {
    case GamePadAxis::LeftThumbstickX:
        pad->LeftThumbstickX = stick;
        break;
    case GamePadAxis::LeftThumbstickY:
        pad->LeftThumbstickY = stick;
        break;
    case GamePadAxis::RightThumbstickX:
        pad->RightThumbstickX = stick;
        break;
    case GamePadAxis::RightThumbstickY:
        pad->RightThumbstickY = stick;
        break;
    case GamePadAxis::LeftTrigger:
        pad->LeftTrigger = trigger;
        break;
    case GamePadAxis::RightTrigger:
        pad->RightTrigger = trigger;
        break;
    }
}

// Press at (10,20), move to (15,20) and release, all before one call: this snapshot shows the left
// button pressed at (10,20), the next shows it released at (15,20).
MouseState InputManager::GetMouseState()
{
    InternalMouseState& m = State().Mouse;
    // Like a touch point, a press is shown in exactly one snapshot even when it
    // was let go before it: the click counts once, where it was made.
    const bool clickedBetween = m.LeftPressUnreported && m.LeftButton == ButtonState::Released;
    // Cleared even if the button is still held, since this snapshot shows that press as well.
    // Otherwise the later release would be taken for a new click.
    m.LeftPressUnreported = false;
    if (clickedBetween) {
        return MouseState(m.LeftPressX, m.LeftPressY, m.ScrollWheelValue, ButtonState::Pressed, m.MiddleButton,
                          m.RightButton);
    }
    return MouseState(m.X, m.Y, m.ScrollWheelValue, m.LeftButton, m.MiddleButton, m.RightButton);
}

KeyboardState InputManager::GetKeyboardState()
{
    return KeyboardState(State().PressedKeys);
}

GamePadState InputManager::GetGamePadState(PlayerIndex index)
{
    const InternalGamePadState* pad = PadAt(State(), index);
    if (pad == nullptr || !pad->IsConnected) {
        return GamePadState();
    }
    GamePadButtons buttons;
    buttons.A_ = pad->A;
    buttons.B_ = pad->B;
    buttons.X_ = pad->X;
    buttons.Y_ = pad->Y;
    buttons.Back_ = pad->Back;
    buttons.Start_ = pad->Start;
    buttons.LeftShoulder_ = pad->LeftShoulder;
    buttons.RightShoulder_ = pad->RightShoulder;
    buttons.LeftStick_ = pad->LeftStick;
    buttons.RightStick_ = pad->RightStick;
    buttons.DPadUp_ = pad->DPadUp;
    buttons.DPadDown_ = pad->DPadDown;
    buttons.DPadLeft_ = pad->DPadLeft;
    buttons.DPadRight_ = pad->DPadRight;
    return GamePadState(buttons, Vector2(pad->LeftThumbstickX, pad->LeftThumbstickY),
                        Vector2(pad->RightThumbstickX, pad->RightThumbstickY), pad->LeftTrigger, pad->RightTrigger,
                        true);
}

TouchCollection InputManager::GetTouchState()
{
    auto& touches = State().TouchLocations;
    std::vector<int> ids;
    ids.reserve(touches.size());
    for (const auto& entry : touches) {
        ids.push_back(entry.first);
    }
    // Orders the snapshot by ascending id, whatever order the container yields.
    std::sort(ids.begin(), ids.end());

    std::vector<TouchLocation> snapshot;
    snapshot.reserve(ids.size());
    std::vector<int> finished;
    for (int id : ids) {
        InternalTouchLocationState& touch = touches.at(id);
        snapshot.emplace_back(touch.Id, touch.State, touch.Position);
        // A touch pressed and held is reported as Pressed once and as Moved from then on, even
        // without a motion event. After its release it is reported as Released once and then
        // erased.
        if (touch.RemoveAfterSnapshot) {
            finished.push_back(id);
        } else if (touch.State == TouchLocationState::Pressed) {
            touch.State = TouchLocationState::Moved;
        }
    }
    for (int id : finished) {
        touches.erase(id);
    }
    return TouchCollection(std::move(snapshot));
}

} // namespace XELO::Internal::Input
