/*
 * Writes one SDL log line about a window's state, tagged with the caller's context text. A null
 * window is logged as such and ends the call. The Manager detail stops at the flag summary, while
 * any other detail adds the video driver and the border sizes.
 */
#include "XELO/Internal/Graphics/WindowStateLog.h"

namespace XELO::Internal::Graphics {

namespace {

const char* yesNo(bool value)
{
    return value ? "true" : "false";
}

} // namespace

void LogWindowState(SDL_Window* window, const char* context, WindowStateDetail detail)
{
    if (window == nullptr) {
        SDL_Log("[WindowDebug] %s: window=null", context);
        return;
    }
    const SDL_WindowFlags flags = SDL_GetWindowFlags(window);
    const bool borderless = (flags & SDL_WINDOW_BORDERLESS) != 0;
    const bool fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    const auto flagBits = static_cast<unsigned long long>(flags);
    if (detail == WindowStateDetail::Manager) {
        SDL_Log("[WindowDebug] %s: flags=0x%llx borderless=%s bordered=%s fullscreen=%s", context, flagBits,
                yesNo(borderless), yesNo(!borderless), yesNo(fullscreen));
        return;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    const bool bordersOk = SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    // SDL can fail to report borders. Zeros are printed then, and borders_size_ok=false tells them
    // apart from a window that really has no borders, such as a fullscreen one.
    if (!bordersOk) {
        top = left = bottom = right = 0;
    }
    SDL_Log("[WindowDebug] %s: driver=%s flags=0x%llx borderless=%s bordered=%s fullscreen=%s borders_size_ok=%s "
            "borders=(t:%d l:%d b:%d r:%d)",
            context, driver ? driver : "(null)", flagBits, yesNo(borderless), yesNo(!borderless), yesNo(fullscreen),
            yesNo(bordersOk), top, left, bottom, right);
}

} // namespace XELO::Internal::Graphics
