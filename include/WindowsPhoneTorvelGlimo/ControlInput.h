#pragma once

#include "Microsoft/Xna/Framework/Input/GamePadState.h"
#include "Microsoft/Xna/Framework/Input/KeyboardState.h"
#include "WindowsPhoneTorvelGlimo/KeyBindings.h"

#include <array>
#include <unordered_set>

namespace WindowsPhoneTorvelGlimo {

// What the player touched last: the hints name its controls and the menus show
// their focus ring only for the keyboard and the pad.
enum class InputDevice : int { Keyboard = 0, GamePad, Touch };

// A step of the menu focus, pressed in this update.
enum class MenuMove : int { None = 0, Up, Down, Left, Right };

// The keyboard, through the player's key bindings, and the first connected game
// pad, read once per update into the seven play controls, the menu moves and the
// device used last.
//
// Pad: the d-pad or the left stick steer, A jumps, B or X is the action, Start
// pauses; in the menus A presses the focused button and B goes back. The stick
// counts once it is pushed past half way and until it comes back within a third,
// so that a resting or worn stick neither steers nor jitters the focus.
class ControlInput {
  public:
    using Keys = KeyBindings::Keys;
    static constexpr float StickPress = 0.5f;
    static constexpr float StickRelease = 0.3f;
    // A direction held in the menus steps again after this many updates, then every
    // MenuRepeatEvery updates, so that a slider runs from end to end in a few seconds.
    static constexpr int MenuRepeatDelay = 8;
    static constexpr int MenuRepeatEvery = 2;

    // Reads the first connected pad along with the keys; touching: a finger or the
    // mouse button is down in this update.
    void Read(const KeyBindings& bindings, const Microsoft::Xna::Framework::Input::KeyboardState& keyboard,
              bool touching);

    bool IsHeld(PlayControl control) const;
    // The same for the control whose default key is key (None when no control has it).
    bool IsDefaultKeyHeld(Keys key) const;

    MenuMove getMenuMoveProperty() const { return menuMove_; }
    // Enter, Space or the pad's A is held.
    bool getMenuPressProperty() const { return menuPress_; }
    // The pad's B is held.
    bool getMenuBackProperty() const { return menuBack_; }
    InputDevice getLastDeviceProperty() const { return lastDevice_; }
    // For the tools that show a screen as one device's player sees it.
    void setLastDeviceProperty(InputDevice device) { lastDevice_ = device; }
    // The pad being played with went away in this update.
    bool getPadLostProperty() const { return padLost_; }

    // The lowest-numbered connected pad: when the first pad is pulled out, the next one plays.
    static Microsoft::Xna::Framework::Input::GamePadState FirstConnectedGamePad();
    // Its slot, 0 ... 3, or -1 when no pad is connected.
    static int FirstConnectedSlot();

  private:
    enum Direction : int { Up = 0, Down, Left, Right };
    static constexpr int DirectionCount = 4;
    // A, B, X, Start and the four directions, as last seen.
    using PadInputs = std::array<bool, 8>;

    std::array<bool, KeyBindings::ControlCount> held_{};
    std::array<bool, DirectionCount> stick_{};
    // Updates each direction has been held for, in the menus.
    std::array<int, DirectionCount> menuHeldFor_{};
    PadInputs padInputs_{};
    std::unordered_set<Keys> keys_;
    MenuMove menuMove_ = MenuMove::None;
    bool menuPress_ = false;
    bool menuBack_ = false;
    bool touching_ = false;
    int padSlot_ = -1;
    bool padLost_ = false;
    InputDevice lastDevice_ = InputDevice::Keyboard;
};

} // namespace WindowsPhoneTorvelGlimo
