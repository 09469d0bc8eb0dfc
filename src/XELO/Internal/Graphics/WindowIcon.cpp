/*
 * Sets the window's icon from the picture named in the application's identity; every failure
 * handled here is only logged, so the program runs on without an icon.
 */
#include "XELO/Internal/Graphics/WindowIcon.h"

#include "XELO/Application.h"
#include "XELO/Internal/Graphics/ImageLoader.h"

#include <SDL3/SDL.h>

#include <exception>

namespace XELO::Internal::Graphics {

void ApplyWindowIcon(SDL_Window* window)
{
    const std::string& path = Application::Identity().windowIcon;
    if (path.empty()) {
        return;
    }
    // Declared outside the try block because the surface below points into its pixels.
    ImageData image;
    try {
        image = ImageLoader::Load(path);
    } catch (const std::exception& e) {
        SDL_Log("[WindowDebug] no window icon: %s", e.what());
        return;
    }
    // Borrows the pixels without copying, so image must outlive the surface; rows are unpadded, so
    // a 32-pixel-wide icon has a pitch of 128 bytes.
    SDL_Surface* surface =
        SDL_CreateSurfaceFrom(image.width, image.height, SDL_PIXELFORMAT_ABGR8888, image.pixels.data(), image.width * 4);
    if (surface == nullptr) {
        SDL_Log("[WindowDebug] no window icon: SDL_CreateSurfaceFrom failed: %s", SDL_GetError());
        return;
    }
    if (SDL_SetWindowIcon(window, surface)) {
        SDL_Log("[WindowDebug] window icon set from %s (%dx%d)", path.c_str(), image.width, image.height);
    } else {
        SDL_Log("[WindowDebug] SDL_SetWindowIcon with %s (%dx%d) failed: %s", path.c_str(), image.width, image.height,
                SDL_GetError());
    }
    // Frees only the surface; the pixels still belong to image.
    SDL_DestroySurface(surface);
}

} // namespace XELO::Internal::Graphics
