/*
 * Keeps the list of keyboard keys for each play control and converts keys to and from their names.
 * Each control starts with one default key; setKeysProperty filters any new list before storing
 * it, so a control is never left without a key. IsDown then tests a keyboard state against the
 * stored list. One table of names serves both conversions and also decides, with letters and
 * digits, what may be bound.
 */
#include "WindowsPhoneTorvelGlimo/KeyBindings.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace WindowsPhoneTorvelGlimo {

using Microsoft::Xna::Framework::Input::Keys;

namespace {

// The name is a view and owns no text; the table's views point at string literals, which last as
// long as the program.
struct NamedKey {
    Keys key;
    std::string_view name;
};

// The keys with a word for a name; letters and digits are named by themselves.
constexpr std::array<NamedKey, 12> namedKeys = {{
    {Keys::Enter, "Enter"},
    {Keys::Escape, "Escape"},
    {Keys::Space, "Space"},
    {Keys::Left, "Left"},
    {Keys::Up, "Up"},
    {Keys::Right, "Right"},
    {Keys::Down, "Down"},
    {Keys::LeftShift, "LeftShift"},
    {Keys::RightShift, "RightShift"},
    {Keys::LeftControl, "LeftControl"},
    {Keys::RightControl, "RightControl"},
    {Keys::F11, "F11"},
}};

// The range tests and the arithmetic in KeyFromName and KeyName rely on the letters, and likewise
// the digits, having consecutive key codes.
bool IsLetter(Keys key)
{
    return key >= Keys::A && key <= Keys::Z;
}

bool IsDigit(Keys key)
{
    return key >= Keys::D0 && key <= Keys::D9;
}

std::size_t Index(PlayControl control)
{
    // The enum value is used directly as the position in keys_, with no range check.
    return static_cast<std::size_t>(control);
}

} // namespace

KeyBindings::KeyBindings()
{
    for (PlayControl control : AllControls) {
        keys_[Index(control)] = {DefaultKey(control)};
    }
}

Keys KeyBindings::DefaultKey(PlayControl control)
{
    switch (control) {
    case PlayControl::Jump:
        return Keys::LeftControl;
    case PlayControl::Action:
        return Keys::Space;
    case PlayControl::Pause:
        return Keys::Escape;
    case PlayControl::Left:
        return Keys::Left;
    case PlayControl::Right:
        return Keys::Right;
    case PlayControl::Up:
        return Keys::Up;
    case PlayControl::Down:
        return Keys::Down;
    }
    // Reached only by a value that is none of the listed controls.
    return Keys::None;
}

std::string_view KeyBindings::ControlName(PlayControl control)
{
    switch (control) {
    case PlayControl::Jump:
        return "jump";
    case PlayControl::Action:
        return "action";
    case PlayControl::Pause:
        return "pause";
    case PlayControl::Left:
        return "left";
    case PlayControl::Right:
        return "right";
    case PlayControl::Up:
        return "up";
    case PlayControl::Down:
        return "down";
    }
    return "";
}

// Gives a reference to the stored list, not a copy, so a later setKeysProperty for the same
// control shows through it.
const std::vector<Keys>& KeyBindings::getKeysProperty(PlayControl control) const
{
    return keys_[Index(control)];
}

// Unbindable keys and repeats are dropped and the rest keep their order: {F11, A, A} is stored as
// {A}.
void KeyBindings::setKeysProperty(PlayControl control, std::vector<Keys> keys)
{
    std::vector<Keys> kept;
    for (Keys key : keys) {
        if (IsBindable(key) && std::find(kept.begin(), kept.end(), key) == kept.end()) {
            kept.push_back(key);
        }
    }
    if (kept.empty()) {
        // With nothing left, as after {F11} or an empty list, the control returns to its default,
        // so it can still be used.
        kept.push_back(DefaultKey(control));
    }
    keys_[Index(control)] = std::move(kept);
}

// One held key out of the list is enough.
bool KeyBindings::IsDown(PlayControl control, const Microsoft::Xna::Framework::Input::KeyboardState& keyboard) const
{
    const std::vector<Keys>& bound = keys_[Index(control)];
    return std::any_of(bound.begin(), bound.end(), [&keyboard](Keys key) { return keyboard.IsKeyDown(key); });
}

bool KeyBindings::IsBindable(Keys key)
{
    // F11 is in namedKeys so that it has a name, but Update uses it to switch full screen, so it
    // must be refused before the table is searched.
    if (key == Keys::F11) {
        return false;
    }
    return IsLetter(key) || IsDigit(key) ||
           std::any_of(namedKeys.begin(), namedKeys.end(), [key](const NamedKey& named) { return named.key == key; });
}

// Ignores case, so "a" gives Keys::A and "leftshift" gives Keys::LeftShift. A name found here need
// not be bindable: "F11" is recognised, and setKeysProperty drops it later.
std::optional<Keys> KeyBindings::KeyFromName(std::string_view name)
{
    if (name.size() == 1) {
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF, which a plain char may hold.
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (c >= 'A' && c <= 'Z') {
            return static_cast<Keys>(static_cast<int>(Keys::A) + (c - 'A'));
        }
        if (c >= '0' && c <= '9') {
            return static_cast<Keys>(static_cast<int>(Keys::D0) + (c - '0'));
        }
        return std::nullopt;
    }
    auto sameLetters = [name](std::string_view candidate) {
        // Sizes are compared first because std::equal reads as many characters from name as
        // candidate has.
        return candidate.size() == name.size() &&
               std::equal(candidate.begin(), candidate.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const NamedKey& named : namedKeys) {
        if (sameLetters(named.name)) {
            return named.key;
        }
    }
    return std::nullopt;
}

// Letters come back in upper case, and KeyFromName turns any name given here back into the same
// key. A key without a name gives an empty string.
std::string KeyBindings::KeyName(Keys key)
{
    if (IsLetter(key)) {
        return std::string(1, static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(Keys::A))));
    }
    if (IsDigit(key)) {
        return std::string(1, static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(Keys::D0))));
    }
    for (const NamedKey& named : namedKeys) {
        if (named.key == key) {
            return std::string(named.name);
        }
    }
    return "";
}

} // namespace WindowsPhoneTorvelGlimo
