#pragma once

#include "XELO/Internal/Backends/ITextureBackend.h"
#include "XELO/Internal/Graphics/ImageData.h"

#include <SDL3/SDL.h>

#include <memory>

namespace XELO::Internal::Backends::SdlRenderer {

// A static texture uploaded once from decoded pixels; owns the SDL texture. The
// texture is made in the renderer's own pixel layout, so that drawing it never
// swaps channels, and the decoded pixels are not kept beside it.
class SdlTextureBackend : public ITextureBackend {
  public:
    SdlTextureBackend(SDL_Renderer* renderer, const Graphics::ImageData& data);

    // The 32-bit format this renderer draws from without conversion: its own layout
    // for an opaque picture, the same layout with alpha otherwise.
    static SDL_PixelFormat PreferredFormat(SDL_Renderer* renderer, bool opaque);
    static bool AllOpaque(const Graphics::ImageData& data);
    SdlTextureBackend(const SdlTextureBackend&) = delete;
    SdlTextureBackend& operator=(const SdlTextureBackend&) = delete;

    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    SDL_Texture* GetNativeTexture() const override { return texture.get(); }
    bool IsOpaque() const override { return opaque; }

  private:
    struct TextureRelease {
        void operator()(SDL_Texture* t) const noexcept { SDL_DestroyTexture(t); }
    };

    std::unique_ptr<SDL_Texture, TextureRelease> texture;
    int width = 0;
    int height = 0;
    bool opaque = false;
};

} // namespace XELO::Internal::Backends::SdlRenderer
