/*
 * Stores the keyboard as a set of pressed keys; a default state has none.
 */
#pragma once

#include "Microsoft/Xna/Framework/Input/Keys.h"

#include <unordered_set>
#include <vector>

namespace Microsoft::Xna::Framework::Input {

class KeyboardState {
  public:
    KeyboardState() = default;
    explicit KeyboardState(std::unordered_set<Keys> pressedKeys);

    bool IsKeyDown(Keys key) const;
    bool IsKeyUp(Keys key) const;
    // The keys are held in an unordered set, so do not rely on their order.
    std::vector<Keys> GetPressedKeys() const;
    // Avoids a copy, but the reference is good only while this state lives.
    const std::unordered_set<Keys>& getPressedKeysProperty() const { return pressedKeys_; }

  private:
    std::unordered_set<Keys> pressedKeys_;
};

} // namespace Microsoft::Xna::Framework::Input
