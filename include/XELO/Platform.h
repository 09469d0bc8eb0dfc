#pragma once

namespace XELO {

enum class Platform : int { Desktop = 0, Android = 1, iOS = 2, Web = 3 };

// The platform this build runs on; the game adapts a few layouts and controls to it.
Platform getCurrentPlatform();

} // namespace XELO
