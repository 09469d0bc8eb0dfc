/*
 * Reports the desktop platform as a constant, without run-time detection.
 */
#include "XELO/Platform.h"

namespace XELO {

Platform getCurrentPlatform()
{
    return Platform::Desktop;
}

} // namespace XELO
