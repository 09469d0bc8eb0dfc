#include "XELO/Internal/Graphics/ImageLoader.h"

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace XELO::Internal::Graphics {

ImageData ImageLoader::Load(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        throw std::runtime_error("Failed to load image: " + path + " Error: " + SDL_GetError());
    }
    SDL_Surface* rgba = SDL_ConvertSurface(loaded, SDL_PIXELFORMAT_ABGR8888);
    if (rgba == nullptr) {
        SDL_DestroySurface(loaded);
        throw std::runtime_error("Failed to convert image to RGBA: " + path);
    }

    ImageData data;
    data.width = rgba->w;
    data.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    data.pixels.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    // Copy row by row through the pitch: a converted surface is normally packed, but nothing
    // guarantees it, and reading past a padded row would mix rows up.
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(data.pixels.data() + rowBytes * static_cast<std::size_t>(row),
                    source + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(row), rowBytes);
    }
    SDL_DestroySurface(rgba);
    SDL_DestroySurface(loaded);
    return data;
}

} // namespace XELO::Internal::Graphics
