#pragma once

#include "Microsoft/Xna/Framework/Input/Touch/TouchCollection.h"
#include "Microsoft/Xna/Framework/Input/Touch/TouchPanelCapabilities.h"

namespace Microsoft::Xna::Framework::Input::Touch {

class TouchPanel {
  public:
    TouchPanel() = delete;
    // Each call is a snapshot: a press and a release are each reported once.
    static TouchCollection GetState();
    // Touch screens are not reported on this platform; the game falls back to the mouse.
    static TouchPanelCapabilities GetCapabilities();
};

} // namespace Microsoft::Xna::Framework::Input::Touch
