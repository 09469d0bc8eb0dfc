/*
 * Merges the keyboard, the first connected pad and the touch state into one set of held controls,
 * menu commands and device information. Read does all the sampling and the queries answer from
 * what its last call stored. It finds new presses by comparing with the state kept from the call
 * before, and it counts menu repeats in calls, so it should run once per game step.
 */
#include "WindowsPhoneTorvelGlimo/ControlInput.h"

#include "Microsoft/Xna/Framework/Input/GamePad.h"

#include <algorithm>

namespace WindowsPhoneTorvelGlimo {

using Microsoft::Xna::Framework::PlayerIndex;
using Microsoft::Xna::Framework::Input::ButtonState;
using Microsoft::Xna::Framework::Input::GamePad;
using Microsoft::Xna::Framework::Input::GamePadState;
using Microsoft::Xna::Framework::Input::KeyboardState;

namespace {

// The framework keeps four pad slots.
constexpr int MaxGamePads = 4;

bool IsPressed(ButtonState state)
{
    return state == ButtonState::Pressed;
}

// Past StickPress it counts; it keeps counting until it is back within StickRelease.
bool StickHeld(float push, bool wasHeld)
{
    // The gap between the two limits keeps a stick resting near one of them from flickering
    // between held and released.
    return push > ControlInput::StickPress || (wasHeld && push > ControlInput::StickRelease);
}

// The enum's values serve directly as positions in held_, so a new control must still fit that
// array.
std::size_t Index(PlayControl control)
{
    return static_cast<std::size_t>(control);
}

} // namespace

// Returns the lowest connected slot, or -1 when there is none.
int ControlInput::FirstConnectedSlot()
{
    for (int slot = 0; slot < MaxGamePads; slot++) {
        if (GamePad::GetState(static_cast<PlayerIndex>(slot)).getIsConnectedProperty()) {
            return slot;
        }
    }
    return -1;
}

GamePadState ControlInput::FirstConnectedGamePad()
{
    const int slot = FirstConnectedSlot();
    return slot < 0 ? GamePadState() : GamePad::GetState(static_cast<PlayerIndex>(slot));
}

void ControlInput::Read(const KeyBindings& bindings, const KeyboardState& keyboard, bool touching)
{
    const int slot = FirstConnectedSlot();
    // The slot is looked up here instead of calling FirstConnectedGamePad, because its number is
    // needed again below to notice a lost pad.
    const GamePadState pad = slot < 0 ? GamePadState() : GamePad::GetState(static_cast<PlayerIndex>(slot));
    const auto& buttons = pad.getButtonsProperty();
    const auto stick = pad.getLeftThumbstickProperty();
    // The game's stick Y grows upwards, its steering downwards.
    stick_ = {StickHeld(stick.Y, stick_[Up]), StickHeld(-stick.Y, stick_[Down]), StickHeld(-stick.X, stick_[Left]),
              StickHeld(stick.X, stick_[Right])};
    // The entries stand in the order Up, Down, Left, Right, which the index constants, stick_ and
    // moves share.
    const std::array<bool, DirectionCount> padDirections = {IsPressed(buttons.getDPadUpProperty()) || stick_[Up],
                                                            IsPressed(buttons.getDPadDownProperty()) || stick_[Down],
                                                            IsPressed(buttons.getDPadLeftProperty()) || stick_[Left],
                                                            IsPressed(buttons.getDPadRightProperty()) || stick_[Right]};
    const bool a = IsPressed(buttons.getAProperty());
    const bool b = IsPressed(buttons.getBProperty());
    const bool x = IsPressed(buttons.getXProperty());
    const bool start = IsPressed(buttons.getStartProperty());

    auto key = [&](PlayControl control) { return bindings.IsDown(control, keyboard); };
    // Key and pad are joined with "or", so a control stays held until both have let go.
    held_[Index(PlayControl::Jump)] = key(PlayControl::Jump) || a;
    held_[Index(PlayControl::Action)] = key(PlayControl::Action) || b || x;
    held_[Index(PlayControl::Pause)] = key(PlayControl::Pause) || start;
    held_[Index(PlayControl::Up)] = key(PlayControl::Up) || padDirections[Up];
    held_[Index(PlayControl::Down)] = key(PlayControl::Down) || padDirections[Down];
    held_[Index(PlayControl::Left)] = key(PlayControl::Left) || padDirections[Left];
    held_[Index(PlayControl::Right)] = key(PlayControl::Right) || padDirections[Right];

    // The menus always answer the arrows, whatever the bindings say.
    const std::array<bool, DirectionCount> directions = {
        held_[Index(PlayControl::Up)] || keyboard.IsKeyDown(Keys::Up),
        held_[Index(PlayControl::Down)] || keyboard.IsKeyDown(Keys::Down),
        held_[Index(PlayControl::Left)] || keyboard.IsKeyDown(Keys::Left),
        held_[Index(PlayControl::Right)] || keyboard.IsKeyDown(Keys::Right)};
    // At most one move comes out of each call. With several directions due at once the first in
    // the order of moves wins; the others lose that step but go on counting.
    menuMove_ = MenuMove::None;
    const MenuMove moves[DirectionCount] = {MenuMove::Up, MenuMove::Down, MenuMove::Left, MenuMove::Right};
    for (std::size_t d = 0; d < DirectionCount; d++) {
        int& heldFor = menuHeldFor_[d];
        // Letting go resets the count, so the next press steps at once.
        heldFor = directions[d] ? heldFor + 1 : 0;
        // With a delay of 20 and a repeat of 5, say, a held direction steps on calls 1, 25, 30, 35
        // and so on.
        const bool step =
            heldFor == 1 || (heldFor > MenuRepeatDelay && (heldFor - MenuRepeatDelay) % MenuRepeatEvery == 0);
        if (step && menuMove_ == MenuMove::None) {
            menuMove_ = moves[d];
        }
    }
    // This stays true for as long as the key or button is down, not just on the first call.
    menuPress_ = keyboard.IsKeyDown(Keys::Enter) || keyboard.IsKeyDown(Keys::Space) || a;
    menuBack_ = b;

    // The device used last is the one that has just started something.
    const std::unordered_set<Keys>& pressed = keyboard.getPressedKeysProperty();
    // keys_ still holds the keys of the previous call here, so holding a key down does not count
    // as new.
    const bool newKey = std::any_of(pressed.begin(), pressed.end(), [this](Keys k) { return keys_.count(k) == 0; });
    const PadInputs padInputs = {
        a, b, x, start, padDirections[Up], padDirections[Down], padDirections[Left], padDirections[Right]};
    bool newPad = false;
    for (std::size_t i = 0; i < padInputs.size(); i++) {
        newPad = newPad || (padInputs[i] && !padInputs_[i]);
    }
    // The order of these three tests settles ties: when several devices start something in the
    // same call, touch beats the pad and the pad beats the keyboard.
    if (newKey) {
        lastDevice_ = InputDevice::Keyboard;
    }
    if (newPad) {
        lastDevice_ = InputDevice::GamePad;
    }
    if (touching && !touching_) {
        lastDevice_ = InputDevice::Touch;
    }
    // Another pad taking over counts as losing the one in the player's hands.
    padLost_ = padSlot_ >= 0 && slot != padSlot_ && lastDevice_ == InputDevice::GamePad;
    // The stored state is replaced only after all comparisons; doing it earlier would hide every
    // new press and the change of slot. As the new slot is remembered now, padLost_ drops back on
    // the next call unless the slot changes again.
    padSlot_ = slot;
    keys_ = pressed;
    padInputs_ = padInputs;
    touching_ = touching;
}

bool ControlInput::IsHeld(PlayControl control) const
{
    return held_[Index(control)];
}

// Translates a key into the control it starts by default and asks for that control. A rebound key
// or a pad button therefore answers for the default key, and a key that is no control's default
// gives false.
bool ControlInput::IsDefaultKeyHeld(Keys key) const
{
    for (PlayControl control : KeyBindings::AllControls) {
        if (KeyBindings::DefaultKey(control) == key) {
            return IsHeld(control);
        }
    }
    return false;
}

} // namespace WindowsPhoneTorvelGlimo
