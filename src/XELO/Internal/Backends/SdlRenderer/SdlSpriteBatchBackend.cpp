/*
 * Draws textured sprites on an SDL renderer, handing each one to SDL as soon as Draw is called, so
 * sprites land in the order of the calls and the layer depth has no effect. Draws are accepted
 * only between Begin and End, which a flag records and prepare checks. The tinted forms first put
 * colour, alpha and blending on the texture, then convert the rectangles and draw. A failed SDL
 * call throws.
 */
#include "XELO/Internal/Backends/SdlRenderer/SdlSpriteBatchBackend.h"

#include "Microsoft/Xna/Framework/Graphics/Texture2D.h"

#include <stdexcept>
#include <string>

namespace XELO::Internal::Backends::SdlRenderer {

namespace {

// The SDL call is made while the argument is evaluated, so the error text read here still belongs
// to it.
void check(bool ok, const char* what)
{
    if (!ok) {
        throw std::runtime_error(std::string(what) + SDL_GetError());
    }
}

SDL_FRect toFloatRect(const Microsoft::Xna::Framework::Rectangle& r)
{
    return SDL_FRect{static_cast<float>(r.X), static_cast<float>(r.Y), static_cast<float>(r.Width),
                     static_cast<float>(r.Height)};
}

} // namespace

void SdlSpriteBatchBackend::Begin()
{
    if (renderer == nullptr) {
        throw std::runtime_error("SdlSpriteBatchBackend::Begin failed: renderer is null.");
    }
    begun = true;
    // This mode governs SDL's own lines and fills; textures carry a separate blend mode, which
    // applyTint sets.
    check(SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND), "SDL_SetRenderDrawBlendMode failed: ");
}

void SdlSpriteBatchBackend::End()
{
    // No sprites are held back for this moment, so ending only closes the batch to further draws.
    begun = false;
}

// Drawing outside a batch throws, but a texture without a native counterpart comes back as null,
// which the Draw methods take as nothing to draw.
SDL_Texture* SdlSpriteBatchBackend::prepare(const Texture2D& texture) const
{
    if (!begun) {
        throw std::runtime_error("SdlSpriteBatchBackend::Draw called before Begin().");
    }
    return texture.GetNativeTextureInternal();
}

// SDL multiplies each texel by these values over 255, so 255 leaves it unchanged and 128 about
// halves it. They stay on the texture after the draw, so each tinted draw sets them anew;
// otherwise one sprite's colour would carry over to the next that shares the texture.
void SdlSpriteBatchBackend::applyTint(SDL_Texture* texture, const Color& color)
{
    check(SDL_SetTextureColorMod(texture, color.getRProperty(), color.getGProperty(), color.getBProperty()),
          "SDL_SetTextureColorMod failed: ");
    check(SDL_SetTextureAlphaMod(texture, color.getAProperty()), "SDL_SetTextureAlphaMod failed: ");
    check(SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND), "SDL_SetTextureBlendMode failed: ");
}

void SdlSpriteBatchBackend::Draw(const Texture2D& texture, float x, float y)
{
    SDL_Texture* native = prepare(texture);
    if (native == nullptr) {
        return;
    }
    // The sprite keeps the texture's own size, and the null source below stands for the whole
    // texture.
    const SDL_FRect destination{x, y, static_cast<float>(texture.getWidthProperty()),
                                static_cast<float>(texture.getHeightProperty())};
    check(SDL_RenderTexture(renderer, native, nullptr, &destination), "SDL_RenderTexture failed: ");
}

void SdlSpriteBatchBackend::Draw(const Texture2D& texture, const Rectangle& destination, const Rectangle& source,
                                 const Color& color)
{
    SDL_Texture* native = prepare(texture);
    if (native == nullptr) {
        return;
    }
    applyTint(native, color);
    const SDL_FRect src = toFloatRect(source);
    const SDL_FRect dst = toFloatRect(destination);
    check(SDL_RenderTexture(renderer, native, &src, &dst), "SDL_RenderTexture failed: ");
}

void SdlSpriteBatchBackend::Draw(const Texture2D& texture, const Rectangle& destination, const Rectangle& source,
                                 const Color& color, float rotation, const Vector2& origin, SpriteEffects effects,
                                 float /*layerDepth*/)
{
    SDL_Texture* native = prepare(texture);
    if (native == nullptr) {
        return;
    }
    applyTint(native, color);
    const SDL_FRect src = toFloatRect(source);
    const SDL_FRect dst = toFloatRect(destination);
    const double angle = RadiansToDegrees(rotation);
    const SDL_FlipMode flip = ToFlipMode(effects);
    // The exact comparison is enough, because a rotation of 0 converts to exactly 0.0.
    if (angle == 0.0 && flip == SDL_FLIP_NONE) {
        // The same pixels as the rotated call, which on the software renderer would
        // first stretch every icon into a scratch surface.
        check(SDL_RenderTexture(renderer, native, &src, &dst), "SDL_RenderTexture failed: ");
        return;
    }
    // SDL measures the pivot from the destination's top-left corner, so the destination's position
    // is not added to it.
    const SDL_FPoint centre = RotationCentre(destination, source, origin);
    check(SDL_RenderTextureRotated(renderer, native, &src, &dst, angle, &centre, flip),
          "SDL_RenderTextureRotated failed: ");
}

// The origin is given in source texels and has to be scaled to the drawn size: an origin of 16 in
// a source 32 wide is half way, so in a destination 64 wide the pivot lies at 32.
SDL_FPoint SdlSpriteBatchBackend::RotationCentre(const Rectangle& destination, const Rectangle& source,
                                                 const Vector2& origin)
{
    // An empty source has no texel scale; pivot on the destination's corner rather than dividing by zero.
    const float scaleX = source.Width != 0 ? origin.X / static_cast<float>(source.Width) : 0.0f;
    const float scaleY = source.Height != 0 ? origin.Y / static_cast<float>(source.Height) : 0.0f;
    return SDL_FPoint{static_cast<float>(destination.Width) * scaleX, static_cast<float>(destination.Height) * scaleY};
}

// The sign needs no change, since a positive angle turns clockwise in XNA as well as in SDL.
double SdlSpriteBatchBackend::RadiansToDegrees(float radians)
{
    return 180.0 * static_cast<double>(radians) / 3.141592653589793;
}

SDL_FlipMode SdlSpriteBatchBackend::ToFlipMode(SpriteEffects effects)
{
    using Microsoft::Xna::Framework::Graphics::HasFlag;
    const int horizontal = HasFlag(effects, SpriteEffects::FlipHorizontally) ? SDL_FLIP_HORIZONTAL : 0;
    const int vertical = HasFlag(effects, SpriteEffects::FlipVertically) ? SDL_FLIP_VERTICAL : 0;
    // The flips are separate bits, so both together mean a mirror image in both directions; the
    // cast is needed because the combined value is an int.
    return static_cast<SDL_FlipMode>(horizontal | vertical);
}

} // namespace XELO::Internal::Backends::SdlRenderer
