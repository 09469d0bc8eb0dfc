/*
 * Copies decoded pixels into a static SDL texture that the object owns.
 */
#include "XELO/Internal/Backends/SdlRenderer/SdlTextureBackend.h"

#include <stdexcept>
#include <string>

namespace XELO::Internal::Backends::SdlRenderer {

// SDL is told the row length but not the size of the buffer, so the pixels must fill width *
// height * 4 bytes, without gaps between rows: 16 bytes for a 2 x 2 picture.
SdlTextureBackend::SdlTextureBackend(SDL_Renderer* renderer, const Graphics::ImageData& data)
    : width(data.width), height(data.height)
{
    texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture == nullptr) {
        throw std::runtime_error(std::string("Failed to create SDL texture: ") + SDL_GetError());
    }
    // On failure the half-made texture goes with the member as the constructor unwinds.
    if (!SDL_UpdateTexture(texture.get(), nullptr, data.pixels.data(), width * 4)) {
        throw std::runtime_error(std::string("Failed to update SDL texture: ") + SDL_GetError());
    }
}

} // namespace XELO::Internal::Backends::SdlRenderer
