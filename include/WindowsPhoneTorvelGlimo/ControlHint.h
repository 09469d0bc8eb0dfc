#pragma once

#include "WindowsPhoneTorvelGlimo/ControlInput.h"
#include "WindowsPhoneTorvelGlimo/IPixmap.h"
#include "WindowsPhoneTorvelGlimo/KeyBindings.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"

#include <string>
#include <vector>

namespace WindowsPhoneTorvelGlimo {

// A training hint that names the player's own controls. Its text holds the
// controls in braces, "{jump}", "{action}", "{pause}", "{left}", "{right}",
// "{up}" and "{down}"; each is drawn as the key cap of the first key bound to it,
// or as the game pad's button or cross, between the words.
class ControlHint {
  public:
    enum class Kind : int { Words = 0, KeyCap, ButtonCap, Cross };
    struct Piece {
        Kind kind = Kind::Words;
        // The words, or the name written on a cap.
        std::string text;
        // For a cross, the pad icon with the pushed arm.
        int icon = -1;
        bool operator==(const Piece& other) const = default;
    };

    static constexpr int KeyCapLeftIcon = 24;
    static constexpr int KeyCapMiddleIcon = 25;
    static constexpr int KeyCapRightIcon = 26;
    static constexpr int ButtonCapIcon = 27;
    // The crosses with the arm pushed right, down, left and up.
    static constexpr int CrossRightIcon = 28;
    static constexpr int CrossDownIcon = 29;
    static constexpr int CrossLeftIcon = 22;
    static constexpr int CrossUpIcon = 31;

    // The pieces of a hint for the keyboard or the pad; a name in braces that is no
    // control stays as it is written.
    static std::vector<Piece> Split(const std::string& text, InputDevice device, const KeyBindings& bindings);
    // What a key is called on its cap, in the game's language.
    static std::string KeyLabel(KeyBindings::Keys key);
    static int Width(const std::vector<Piece>& pieces, double size);
    // One hint line as the world's information bar shows it: shrunk to fit the play
    // area's width and centred on it. Positions are those of the play area.
    static void DrawLine(IPixmap& pixmap, const std::vector<Piece>& pieces);
    static void Draw(IPixmap& pixmap, TinyPoint pos, const std::vector<Piece>& pieces, double size);
};

} // namespace WindowsPhoneTorvelGlimo
