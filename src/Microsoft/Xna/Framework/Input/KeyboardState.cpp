/*
 * Holds a snapshot of pressed keys as a set, so a key is up exactly when it is absent. The list of
 * pressed keys comes out in no particular order.
 */
#include "Microsoft/Xna/Framework/Input/KeyboardState.h"

#include <utility>

namespace Microsoft::Xna::Framework::Input {

KeyboardState::KeyboardState(std::unordered_set<Keys> pressedKeys) : pressedKeys_(std::move(pressedKeys)) {}

bool KeyboardState::IsKeyDown(Keys key) const
{
    return pressedKeys_.count(key) != 0;
}

bool KeyboardState::IsKeyUp(Keys key) const
{
    return !IsKeyDown(key);
}

std::vector<Keys> KeyboardState::GetPressedKeys() const
{
    return std::vector<Keys>(pressedKeys_.begin(), pressedKeys_.end());
}

} // namespace Microsoft::Xna::Framework::Input
