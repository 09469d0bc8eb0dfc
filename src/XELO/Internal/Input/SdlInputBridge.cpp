/*
 * Translates SDL events into calls on InputManager. ProcessEvent picks a helper by event type; the
 * helper converts SDL's codes and coordinates and passes the result on, dropping codes that have
 * no counterpart. One shared BridgeState remembers which joystick belongs to which player and
 * which finger has which touch id. A pad's button and axis events count only after its added event
 * has given it a player slot.
 */
#include "XELO/Internal/Input/SdlInputBridge.h"

#include "XELO/Internal/Input/InputManager.h"
#include "XELO/Internal/Input/SdlInputConversion.h"

#include <SDL3/SDL.h>

#include <array>
#include <cmath>
#include <unordered_map>

namespace XELO::Internal::Input {

namespace {

// The index in gamepads is the player number, and a null entry is a free slot. An open pad also
// has its entry in playerOfJoystick, so both must change together, as GamePadAdded and
// GamePadRemoved do.
struct BridgeState {
    std::array<SDL_Gamepad*, SdlInputBridge::MaxSupportedGamePads> gamepads{};
    std::unordered_map<SDL_JoystickID, PlayerIndex> playerOfJoystick;
    std::unordered_map<SDL_FingerID, int> touchIdOfFinger;
    int nextTouchId = 1;
    bool gamePadSubsystemTried = false;
};

BridgeState& Bridge()
{
    static BridgeState state;
    return state;
}

// An event without a window id falls back to the window under the mouse. The result can be null,
// which the position helpers handle.
SDL_Window* EventWindow(SDL_WindowID windowId)
{
    if (windowId != 0) {
        return SDL_GetWindowFromID(windowId);
    }
    return SDL_GetMouseFocus();
}

// Converts window coordinates to the renderer's own, so a picture shown at twice its logical size
// turns (400,240) into (200,120). Without a window or renderer, or when the conversion fails, the
// window coordinates are passed on unchanged.
Vector2 to_logical_position(SDL_Window* window, float x, float y)
{
    SDL_Renderer* renderer = window != nullptr ? SDL_GetRenderer(window) : nullptr;
    float logicalX = 0.0f;
    float logicalY = 0.0f;
    if (renderer != nullptr && SDL_RenderCoordinatesFromWindow(renderer, x, y, &logicalX, &logicalY)) {
        SDL_Log("[Input] to_logical_position: window=(%.1f,%.1f) -> logical=(%.1f,%.1f)", static_cast<double>(x),
                static_cast<double>(y), static_cast<double>(logicalX), static_cast<double>(logicalY));
        return Vector2(logicalX, logicalY);
    }
    return Vector2(x, y);
}

// Float to int toward zero, with garbage coordinates pinned instead of overflowing.
int TruncateCoordinate(float value)
{
    // The test is written as a negated range so that NaN, which fails every comparison, also ends
    // up as 0. The bounds lie just inside the range of a 32-bit int.
    if (!(value > -2.0e9f && value < 2.0e9f)) {
        return 0;
    }
    return static_cast<int>(value);
}

void UpdateMousePosition(SDL_WindowID windowId, float x, float y)
{
    const Vector2 logical = to_logical_position(EventWindow(windowId), x, y);
    InputManager::SetMousePosition(TruncateCoordinate(logical.X), TruncateCoordinate(logical.Y));
}

// SDL gives finger positions as fractions of the window, so 0.5 in a window 800 wide becomes 400
// before the logical conversion. Without a usable window size the factor is 1 and the fraction
// itself is passed on.
Vector2 TouchPosition(const SDL_TouchFingerEvent& finger)
{
    SDL_Window* window = EventWindow(finger.windowID);
    int width = 1;
    int height = 1;
    if (window == nullptr || !SDL_GetWindowSize(window, &width, &height)) {
        width = 1;
        height = 1;
    }
    return to_logical_position(window, finger.x * static_cast<float>(width), finger.y * static_cast<float>(height));
}

// Gives a finger its touch id on first sight and the same id until ProcessEvent forgets the finger
// at its release. Ids count up from 1 and are not handed out again.
int TouchIdOf(SDL_FingerID finger)
{
    BridgeState& bridge = Bridge();
    auto found = bridge.touchIdOfFinger.find(finger);
    if (found != bridge.touchIdOfFinger.end()) {
        return found->second;
    }
    const int id = bridge.nextTouchId++;
    bridge.touchIdOfFinger.emplace(finger, id);
    return id;
}

// The pointer leads into the map and is valid only until that joystick's entry is erased; null
// means the joystick has no player.
const PlayerIndex* PlayerOf(SDL_JoystickID joystick)
{
    auto& players = Bridge().playerOfJoystick;
    auto found = players.find(joystick);
    return found != players.end() ? &found->second : nullptr;
}

void GamePadAdded(SDL_JoystickID joystick)
{
    BridgeState& bridge = Bridge();
    // A joystick that already has a player is left alone, so a repeated added event does not open
    // it twice or take a second slot.
    if (!SDL_IsGamepad(joystick) || bridge.playerOfJoystick.count(joystick) != 0) {
        return;
    }
    // Takes the lowest free slot: with players 0 and 1 present, removing player 0 makes the next
    // pad player 0 again. When all slots are taken the loop ends and the pad is ignored.
    for (std::size_t slot = 0; slot < bridge.gamepads.size(); ++slot) {
        if (bridge.gamepads[slot] != nullptr) {
            continue;
        }
        // Opened before anything is recorded, so a failure leaves the slot free and the joystick
        // without a player.
        SDL_Gamepad* gamepad = SDL_OpenGamepad(joystick);
        if (gamepad == nullptr) {
            return;
        }
        bridge.gamepads[slot] = gamepad;
        const auto player = static_cast<PlayerIndex>(slot);
        bridge.playerOfJoystick.emplace(joystick, player);
        InputManager::SetGamePadConnection(player, true);
        return;
    }
}

void GamePadRemoved(SDL_JoystickID joystick)
{
    BridgeState& bridge = Bridge();
    const PlayerIndex* found = PlayerOf(joystick);
    if (found == nullptr) {
        return;
    }
    // Copied because the erase below destroys the map entry that found points to.
    const PlayerIndex player = *found;
    // A reference to the array element, so setting it to null frees the slot for the next pad.
    SDL_Gamepad*& handle = bridge.gamepads[static_cast<std::size_t>(player)];
    if (handle != nullptr) {
        SDL_CloseGamepad(handle);
        handle = nullptr;
    }
    bridge.playerOfJoystick.erase(joystick);
    InputManager::SetGamePadConnection(player, false);
}

void KeyEvent(const SDL_KeyboardEvent& key, bool down)
{
    // Auto-repeat says nothing new about a key already recorded as down.
    if (down && key.repeat) {
        return;
    }
    if (auto converted = SdlInputConversion::KeyFromKeycode(key.key)) {
        InputManager::SetKeyState(*converted, down);
    }
}

void MouseButtonEvent(const SDL_MouseButtonEvent& button, bool down)
{
    // The position first, so that a press is recorded where it was made.
    UpdateMousePosition(button.windowID, button.x, button.y);
    if (auto converted = SdlInputConversion::MouseButtonFromSdl(button.button)) {
        InputManager::SetMouseButtonState(*converted, down ? ButtonState::Pressed : ButtonState::Released);
    }
}

void GamePadAxisEvent(const SDL_GamepadAxisEvent& motion)
{
    const PlayerIndex* player = PlayerOf(motion.which);
    if (player == nullptr) {
        return;
    }
    if (auto axis = SdlInputConversion::GamePadAxisFromSdl(motion.axis)) {
        // The conversion needs the axis as well as the value, since sticks and triggers have
        // different ranges.
        InputManager::SetGamePadAxisValue(*player, *axis, SdlInputConversion::AxisValueFromSdl(*axis, motion.value));
    }
}

void GamePadButtonEvent(const SDL_GamepadButtonEvent& button, bool down)
{
    const PlayerIndex* player = PlayerOf(button.which);
    if (player == nullptr) {
        return;
    }
    if (auto converted = SdlInputConversion::GamePadButtonFromSdl(button.button)) {
        InputManager::SetGamePadButtonState(*player, *converted, down ? ButtonState::Pressed : ButtonState::Released);
    }
}

} // namespace

bool SdlInputBridge::EnsureGamePadSubsystem()
{
    // Asked first, so a subsystem started elsewhere counts as running, even after an attempt here
    // has failed.
    if (SDL_WasInit(SDL_INIT_GAMEPAD) != 0) {
        return true;
    }
    BridgeState& bridge = Bridge();
    // Start-up is tried once; without this flag a failure would be retried and logged again with
    // each event.
    if (bridge.gamePadSubsystemTried) {
        return false;
    }
    bridge.gamePadSubsystemTried = true;
    if (!SDL_InitSubSystem(SDL_INIT_GAMEPAD)) {
        SDL_Log("[Input] game pad subsystem unavailable: %s", SDL_GetError());
        return false;
    }
    return true;
}

void SdlInputBridge::ProcessEvent(const SDL_Event& event)
{
    // The result is ignored on purpose: keyboard, mouse and touch events are handled even without
    // game pads.
    EnsureGamePadSubsystem();
    switch (event.type) {
    case SDL_EVENT_KEY_DOWN:
        KeyEvent(event.key, true);
        break;
    case SDL_EVENT_KEY_UP:
        KeyEvent(event.key, false);
        break;
    case SDL_EVENT_MOUSE_MOTION:
        UpdateMousePosition(event.motion.windowID, event.motion.x, event.motion.y);
        break;
    case SDL_EVENT_MOUSE_BUTTON_DOWN:
        MouseButtonEvent(event.button, true);
        break;
    case SDL_EVENT_MOUSE_BUTTON_UP:
        MouseButtonEvent(event.button, false);
        break;
    case SDL_EVENT_MOUSE_WHEEL:
        InputManager::AddScrollWheelDelta(SdlInputConversion::WheelDelta(event.wheel.y));
        break;
    case SDL_EVENT_GAMEPAD_AXIS_MOTION:
        GamePadAxisEvent(event.gaxis);
        break;
    case SDL_EVENT_GAMEPAD_BUTTON_DOWN:
        GamePadButtonEvent(event.gbutton, true);
        break;
    case SDL_EVENT_GAMEPAD_BUTTON_UP:
        GamePadButtonEvent(event.gbutton, false);
        break;
    case SDL_EVENT_GAMEPAD_ADDED:
        GamePadAdded(event.gdevice.which);
        break;
    case SDL_EVENT_GAMEPAD_REMOVED:
        GamePadRemoved(event.gdevice.which);
        break;
    case SDL_EVENT_FINGER_DOWN:
        InputManager::SetTouchState(TouchIdOf(event.tfinger.fingerID), TouchLocationState::Pressed,
                                    TouchPosition(event.tfinger));
        break;
    case SDL_EVENT_FINGER_UP:
        InputManager::SetTouchState(TouchIdOf(event.tfinger.fingerID), TouchLocationState::Released,
                                    TouchPosition(event.tfinger));
        // Must follow the release above, which still needs the old id. The finger's next touch
        // then gets a new id, so its press cannot overwrite a release that GetTouchState has yet
        // to report.
        Bridge().touchIdOfFinger.erase(event.tfinger.fingerID);
        break;
    case SDL_EVENT_FINGER_MOTION:
        InputManager::SetTouchState(TouchIdOf(event.tfinger.fingerID), TouchLocationState::Moved,
                                    TouchPosition(event.tfinger));
        break;
    default:
        break;
    }
}

} // namespace XELO::Internal::Input
