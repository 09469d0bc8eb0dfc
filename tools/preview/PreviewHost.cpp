/*
 * Reads the renderer's current pixels back into a surface and saves them as a PNG, throwing with
 * SDL's message if either step fails.
 */
#include "PreviewHost.h"

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <memory>
#include <stdexcept>

namespace Preview {

void PreviewHost::SavePng(const std::string& path)
{
    SDL_Renderer* renderer = Game::getGraphicsDeviceProperty().GetRendererInternal();
    // The deleter frees the surface on every way out, including the throw after a failed save.
    std::unique_ptr<SDL_Surface, decltype(&SDL_DestroySurface)> shot(SDL_RenderReadPixels(renderer, nullptr),
                                                                     SDL_DestroySurface);
    if (!shot) {
        throw std::runtime_error(std::string("SDL_RenderReadPixels failed: ") + SDL_GetError());
    }
    if (!IMG_SavePNG(shot.get(), path.c_str())) {
        throw std::runtime_error(std::string("IMG_SavePNG failed: ") + SDL_GetError());
    }
}

} // namespace Preview
