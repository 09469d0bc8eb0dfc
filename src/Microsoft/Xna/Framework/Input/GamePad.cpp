/*
 * Answers each gamepad query by asking the shared InputManager for that player's state, keeping
 * nothing here.
 */
#include "Microsoft/Xna/Framework/Input/GamePad.h"

#include "XELO/Internal/Input/InputManager.h"

namespace Microsoft::Xna::Framework::Input {

GamePadState GamePad::GetState(PlayerIndex playerIndex)
{
    return XELO::Internal::Input::InputManager::GetGamePadState(playerIndex);
}

} // namespace Microsoft::Xna::Framework::Input
