#pragma once

#include "Microsoft/Xna/Framework/Input/KeyboardState.h"
#include "Microsoft/Xna/Framework/Input/Keys.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace WindowsPhoneTorvelGlimo {

// The seven things a player does with the keyboard while playing, each bound to
// one or more keys. The defaults are the keys the game has always used.
enum class PlayControl : int { Jump = 0, Action, Pause, Left, Right, Up, Down };

class KeyBindings {
  public:
    using Keys = Microsoft::Xna::Framework::Input::Keys;
    static constexpr int ControlCount = 7;
    static constexpr std::array<PlayControl, ControlCount> AllControls = {
        PlayControl::Jump,  PlayControl::Action, PlayControl::Pause, PlayControl::Left,
        PlayControl::Right, PlayControl::Up,     PlayControl::Down};

    // Every control on its default key.
    KeyBindings();

    static Keys DefaultKey(PlayControl control);
    // The name of the control in the settings file: "jump", "action", ...
    static std::string_view ControlName(PlayControl control);

    const std::vector<Keys>& getKeysProperty(PlayControl control) const;
    // An empty list puts the control back on its default key, so no control is ever lost.
    void setKeysProperty(PlayControl control, std::vector<Keys> keys);
    bool IsDown(PlayControl control, const Microsoft::Xna::Framework::Input::KeyboardState& keyboard) const;

    // The keys a player may bind: those the keyboard reports, except the full-screen key.
    static bool IsBindable(Keys key);
    // Key names as written in the settings file ("LeftControl", "A", "7"); any case is read.
    static std::optional<Keys> KeyFromName(std::string_view name);
    static std::string KeyName(Keys key);

    bool operator==(const KeyBindings& other) const = default;

  private:
    std::array<std::vector<Keys>, ControlCount> keys_;
};

} // namespace WindowsPhoneTorvelGlimo
