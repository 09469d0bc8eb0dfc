/*
 * Static-only entry point that returns one player's pad as a GamePadState value; the deleted
 * constructor prevents instances.
 */
#pragma once

#include "Microsoft/Xna/Framework/Input/GamePadState.h"
#include "Microsoft/Xna/Framework/Input/PlayerIndex.h"

namespace Microsoft::Xna::Framework::Input {

class GamePad {
  public:
    GamePad() = delete;
    static GamePadState GetState(PlayerIndex playerIndex);
};

} // namespace Microsoft::Xna::Framework::Input
