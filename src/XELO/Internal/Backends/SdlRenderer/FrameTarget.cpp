/*
 * Draws a frame into a texture of the logical size and later puts it on the window in one scaled
 * copy. Bind decides whether that detour is needed and records a successful switch of the render
 * target in bound. Compose acts on that flag, turns the renderer back to the window and clears the
 * flag, so the next Bind decides afresh. The texture outlives the frame and is replaced when the
 * logical size changes.
 */
#include "XELO/Internal/Backends/SdlRenderer/FrameTarget.h"

#include <stdexcept>
#include <string>

namespace XELO::Internal::Backends::SdlRenderer {

bool FrameTarget::scaledLogicalSize(int& width, int& height) const
{
    SDL_RendererLogicalPresentation mode = SDL_LOGICAL_PRESENTATION_DISABLED;
    if (!SDL_GetRenderLogicalPresentation(renderer, &width, &height, &mode) ||
        mode == SDL_LOGICAL_PRESENTATION_DISABLED || width <= 0 || height <= 0) {
        return false;
    }
    SDL_FRect shown{};
    if (!SDL_GetRenderLogicalPresentationRect(renderer, &shown)) {
        return false;
    }
    // A 1280x720 logical size shown as 1920x1080 gives true; shown as 1280x720 with margins around
    // it gives false, because nothing is stretched.
    return shown.w != static_cast<float>(width) || shown.h != static_cast<float>(height);
}

void FrameTarget::Bind()
{
    if (bound || renderer == nullptr) {
        return;
    }
    int width = 0;
    int height = 0;
    if (!scaledLogicalSize(width, height)) {
        return;
    }
    float madeWidth = 0;
    float madeHeight = 0;
    if (texture == nullptr || !SDL_GetTextureSize(texture.get(), &madeWidth, &madeHeight) ||
        madeWidth != static_cast<float>(width) || madeHeight != static_cast<float>(height)) {
        // The format list ends with SDL_PIXELFORMAT_UNKNOWN, so an unknown first entry means an
        // empty list.
        const auto* formats = static_cast<const SDL_PixelFormat*>(SDL_GetPointerProperty(
            SDL_GetRendererProperties(renderer), SDL_PROP_RENDERER_TEXTURE_FORMATS_POINTER, nullptr));
        const SDL_PixelFormat format =
            formats != nullptr && formats[0] != SDL_PIXELFORMAT_UNKNOWN ? formats[0] : SDL_PIXELFORMAT_ARGB8888;
        texture.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height));
        if (texture == nullptr) {
            // Without it the frame is drawn as before, every sprite scaled by SDL.
            SDL_Log("[Presentation] WARNING: no %dx%d frame texture: %s", width, height, SDL_GetError());
            return;
        }
        // Filtered as the sprites were when SDL scaled each of them.
        SDL_SetTextureScaleMode(texture.get(), SDL_SCALEMODE_LINEAR);
        // The copy replaces the window's pixels, so alpha left in the frame by blended sprites
        // cannot let the clear colour shine through.
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
        SDL_Log("[Presentation] Frames drawn at %dx%d and scaled to the window once", width, height);
    }
    bound = SDL_SetRenderTarget(renderer, texture.get());
}

void FrameTarget::Compose()
{
    if (!bound) {
        return;
    }
    // Reset before the calls that can throw, so a failed compose is not tried again on the next
    // call.
    bound = false;
    if (!SDL_SetRenderTarget(renderer, nullptr)) {
        throw std::runtime_error(std::string("SDL_SetRenderTarget failed: ") + SDL_GetError());
    }
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(renderer, clearColour.r, clearColour.g, clearColour.b, clearColour.a);
    const bool cleared = SDL_RenderClear(renderer);
    // Put back before the result is checked, so the caller's draw colour survives a failed clear
    // too.
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    if (!cleared || !SDL_RenderTexture(renderer, texture.get(), nullptr, nullptr)) {
        throw std::runtime_error(std::string("SDL_RenderTexture failed: ") + SDL_GetError());
    }
}

} // namespace XELO::Internal::Backends::SdlRenderer
