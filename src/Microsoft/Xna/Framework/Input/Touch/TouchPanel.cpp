/*
 * Fetches touch state from the shared InputManager on each call, while the capabilities are a
 * fixed answer built from false.
 */
#include "Microsoft/Xna/Framework/Input/Touch/TouchPanel.h"

#include "XELO/Internal/Input/InputManager.h"

namespace Microsoft::Xna::Framework::Input::Touch {

TouchCollection TouchPanel::GetState()
{
    return XELO::Internal::Input::InputManager::GetTouchState();
}

TouchPanelCapabilities TouchPanel::GetCapabilities()
{
    return TouchPanelCapabilities(false);
}

} // namespace Microsoft::Xna::Framework::Input::Touch
