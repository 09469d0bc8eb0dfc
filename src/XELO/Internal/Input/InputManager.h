/*
 * Static interface between the code that receives input and the code that reads it: setters store
 * single changes in one shared record, getters return snapshots of the whole device. Nothing is
 * queued, so several changes to one field between two snapshots leave the last value.
 */
#pragma once

#include "Microsoft/Xna/Framework/Input/GamePadState.h"
#include "Microsoft/Xna/Framework/Input/KeyboardState.h"
#include "Microsoft/Xna/Framework/Input/MouseState.h"
#include "Microsoft/Xna/Framework/Input/PlayerIndex.h"
#include "Microsoft/Xna/Framework/Input/Touch/TouchCollection.h"
#include "XELO/Internal/Input/InputState.h"

namespace XELO::Internal::Input {

using Microsoft::Xna::Framework::PlayerIndex;

class InputManager {
  public:
    InputManager() = delete;

    static void SetMousePosition(int x, int y);
    // A left press also saves the current mouse position, so call SetMousePosition first.
    static void SetMouseButtonState(MouseButton button, ButtonState state);
    static void AddScrollWheelDelta(int delta);
    static void SetKeyState(Keys key, bool pressed);
    static void SetTouchState(int touchId, TouchLocationState state, const Vector2& position);
    static void SetGamePadConnection(PlayerIndex index, bool connected);
    static void SetGamePadButtonState(PlayerIndex index, GamePadButton button, ButtonState state);
    static void SetGamePadAxisValue(PlayerIndex index, GamePadAxis axis, float value);
    // Everything released, no pad connected, no touch: the record as the process starts.
    static void Reset();

    // Uses up a pending left press: a click already released is shown as pressed by one call only.
    static Microsoft::Xna::Framework::Input::MouseState GetMouseState();
    static Microsoft::Xna::Framework::Input::KeyboardState GetKeyboardState();
    static Microsoft::Xna::Framework::Input::GamePadState GetGamePadState(PlayerIndex index);
    // Advances the touch state machine: presses become moves, releases are dropped.
    static Microsoft::Xna::Framework::Input::Touch::TouchCollection GetTouchState();

  private:
    static InternalInputState& State();
};

} // namespace XELO::Internal::Input
