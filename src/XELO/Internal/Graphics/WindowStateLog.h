#pragma once

#include <SDL3/SDL.h>

namespace XELO::Internal::Graphics {

enum class WindowStateDetail { Device, Manager };

// Diagnostic line about the window's decoration and full-screen state, tagged "[WindowDebug]".
// The device variant also names the video driver and the border sizes.
void LogWindowState(SDL_Window* window, const char* context, WindowStateDetail detail);

} // namespace XELO::Internal::Graphics
