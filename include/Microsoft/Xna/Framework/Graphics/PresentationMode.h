#pragma once

namespace Microsoft::Xna::Framework::Graphics {

// Same members and values as the backend's XeloPresentationMode.
enum class PresentationMode : int {
    Letterbox = 0,
    Overscan = 1,
    Stretch = 2,
    NativeBackBuffer = 3,
    FixedHeightDynamicWidth = 4,
};

} // namespace Microsoft::Xna::Framework::Graphics
