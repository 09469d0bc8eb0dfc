/*
 * Answers each keyboard query from the shared InputManager and holds no state of its own.
 */
#include "Microsoft/Xna/Framework/Input/Keyboard.h"

#include "XELO/Internal/Input/InputManager.h"

namespace Microsoft::Xna::Framework::Input {

KeyboardState Keyboard::GetState()
{
    return XELO::Internal::Input::InputManager::GetKeyboardState();
}

} // namespace Microsoft::Xna::Framework::Input
