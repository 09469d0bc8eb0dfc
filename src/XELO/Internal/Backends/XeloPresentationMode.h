#pragma once

namespace XELO::Internal::Backends {

enum class XeloPresentationMode : int {
    Letterbox = 0,
    Overscan = 1,
    Stretch = 2,
    NativeBackBuffer = 3,
    FixedHeightDynamicWidth = 4,
};

// "LETTERBOX", "OVERSCAN", ... and "UNKNOWN" for a value outside the enumeration.
const char* ToString(XeloPresentationMode mode);

} // namespace XELO::Internal::Backends
