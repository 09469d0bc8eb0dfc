/*
 * Gives a presentation mode a fixed name for log lines, as a string literal that no caller has to
 * free.
 */
#include "XELO/Internal/Backends/XeloPresentationMode.h"

namespace XELO::Internal::Backends {

const char* ToString(XeloPresentationMode mode)
{
    switch (mode) {
    case XeloPresentationMode::Letterbox:
        return "LETTERBOX";
    case XeloPresentationMode::Overscan:
        return "OVERSCAN";
    case XeloPresentationMode::Stretch:
        return "STRETCH";
    case XeloPresentationMode::NativeBackBuffer:
        return "NATIVE_BACKBUFFER";
    case XeloPresentationMode::FixedHeightDynamicWidth:
        return "FIXED_HEIGHT_DYNAMIC_WIDTH";
    }
    // Reached by a number cast to the enum that matches no case above, as SetPresentationMode can
    // produce.
    return "UNKNOWN";
}

} // namespace XELO::Internal::Backends
