/*
 * Reads the mouse state from the shared InputManager on each call and keeps no copy here.
 */
#include "Microsoft/Xna/Framework/Input/Mouse.h"

#include "XELO/Internal/Input/InputManager.h"

namespace Microsoft::Xna::Framework::Input {

MouseState Mouse::GetState()
{
    return XELO::Internal::Input::InputManager::GetMouseState();
}

void Mouse::SetCursor(MouseCursor) {}

} // namespace Microsoft::Xna::Framework::Input
