#include "XELO/Internal/Backends/SdlRenderer/SdlSpriteBatchBackend.h"

#include "Microsoft/Xna/Framework/Color.h"
#include "Microsoft/Xna/Framework/Graphics/Texture2D.h"

#include <algorithm>
#include <cmath>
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

SdlSpriteBatchBackend::SdlSpriteBatchBackend(SDL_Renderer* target, const std::uint64_t* frameCounter,
                                             FrameTarget* frameTarget)
    : renderer(target), frame(frameTarget)
{
    const char* name = renderer != nullptr ? SDL_GetRendererName(renderer) : nullptr;
    if (name != nullptr && SDL_strcmp(name, SDL_SOFTWARE_RENDERER) == 0) {
        scaledSprites = std::make_unique<ScaledSpriteCache>(renderer, frameCounter, ScaledSpriteBudget);
    }
}

bool SdlSpriteBatchBackend::drawsAtOutputScale() const
{
    // A kept copy is scaled to the logical size of the draw; where the renderer
    // scales logical units again (a window larger than the logical space) it would
    // be scaled twice, so there the draw goes to SDL as it is.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    if (!SDL_GetRenderScale(renderer, &scaleX, &scaleY) || scaleX != 1.0f || scaleY != 1.0f) {
        return false;
    }
    if (SDL_GetRenderTarget(renderer) != nullptr) {
        return true;
    }
    int width = 0;
    int height = 0;
    SDL_RendererLogicalPresentation mode = SDL_LOGICAL_PRESENTATION_DISABLED;
    if (!SDL_GetRenderLogicalPresentation(renderer, &width, &height, &mode)) {
        return false;
    }
    if (mode == SDL_LOGICAL_PRESENTATION_DISABLED) {
        return true;
    }
    SDL_FRect shown{};
    return SDL_GetRenderLogicalPresentationRect(renderer, &shown) && shown.w == static_cast<float>(width) &&
           shown.h == static_cast<float>(height);
}

SdlSpriteBatchBackend::Clip SdlSpriteBatchBackend::ClipHugeDestination(SDL_FRect& source, SDL_FRect& destination,
                                                                       const SDL_Rect& view)
{
    if (destination.w <= 2.0f * static_cast<float>(view.w) && destination.h <= 2.0f * static_cast<float>(view.h)) {
        return Clip::Whole;
    }
    if (source.w <= 0 || source.h <= 0 || destination.w <= 0 || destination.h <= 0) {
        return Clip::Whole;
    }
    // Cut on whole source texels, so that every texel lands exactly where it did in
    // the whole draw; at most one texel beyond each edge of the view is kept.
    const auto cut = [](float& from, float& size, float& to, float& extent, float visibleFrom, float visibleTo) {
        const float scale = extent / size;
        const float first = std::max(0.0f, std::floor((visibleFrom - to) / scale));
        const float last = std::min(size, std::ceil((visibleTo - to) / scale));
        if (last <= first) {
            return false;
        }
        from += first;
        to += first * scale;
        size = last - first;
        extent = size * scale;
        return true;
    };
    const bool shows = cut(source.x, source.w, destination.x, destination.w, 0.0f, static_cast<float>(view.w)) &&
                       cut(source.y, source.h, destination.y, destination.h, 0.0f, static_cast<float>(view.h));
    return shows ? Clip::Cut : Clip::Hidden;
}

void SdlSpriteBatchBackend::renderPart(SDL_Texture* texture, const Rectangle& source, const Rectangle& destination)
{
    SDL_FRect dst = toFloatRect(destination);
    SDL_Rect view{};
    SDL_FRect src = toFloatRect(source);
    // A picture many times the screen (a zoom that fades it out): SDL's software
    // renderer would first stretch the whole of it into a scratch surface, tens of
    // megabytes for one frame.
    const Clip clip = SDL_GetRenderViewport(renderer, &view) ? ClipHugeDestination(src, dst, view) : Clip::Whole;
    if (clip == Clip::Hidden) {
        return;
    }
    if (clip == Clip::Cut) {
        check(SDL_RenderTexture(renderer, texture, &src, &dst), "SDL_RenderTexture failed: ");
        return;
    }
    if (scaledSprites != nullptr && (destination.Width != source.Width || destination.Height != source.Height) &&
        drawsAtOutputScale()) {
        const SDL_Rect part{source.X, source.Y, source.Width, source.Height};
        if (SDL_Texture* scaled = scaledSprites->Get(texture, part, destination.Width, destination.Height)) {
            Uint8 r = 255;
            Uint8 g = 255;
            Uint8 b = 255;
            Uint8 a = 255;
            SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
            SDL_GetTextureColorMod(texture, &r, &g, &b);
            SDL_GetTextureAlphaMod(texture, &a);
            SDL_GetTextureBlendMode(texture, &blend);
            check(SDL_SetTextureColorMod(scaled, r, g, b), "SDL_SetTextureColorMod failed: ");
            check(SDL_SetTextureAlphaMod(scaled, a), "SDL_SetTextureAlphaMod failed: ");
            check(SDL_SetTextureBlendMode(scaled, blend), "SDL_SetTextureBlendMode failed: ");
            check(SDL_RenderTexture(renderer, scaled, nullptr, &dst), "SDL_RenderTexture failed: ");
            return;
        }
    }
    check(SDL_RenderTexture(renderer, texture, &src, &dst), "SDL_RenderTexture failed: ");
}

void SdlSpriteBatchBackend::Begin()
{
    if (renderer == nullptr) {
        throw std::runtime_error("SdlSpriteBatchBackend::Begin failed: renderer is null.");
    }
    begun = true;
    if (frame != nullptr) {
        frame->Bind();
    }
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

void SdlSpriteBatchBackend::applyTint(SDL_Texture* texture, const Color& color, bool plainCopy)
{
    check(SDL_SetTextureColorMod(texture, color.getRProperty(), color.getGProperty(), color.getBProperty()),
          "SDL_SetTextureColorMod failed: ");
    check(SDL_SetTextureAlphaMod(texture, color.getAProperty()), "SDL_SetTextureAlphaMod failed: ");
    check(SDL_SetTextureBlendMode(texture, plainCopy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND),
          "SDL_SetTextureBlendMode failed: ");
}

bool SdlSpriteBatchBackend::CopiesWithoutBlending(const Texture2D& texture, const Color& color)
{
    // Blending a fully opaque, untinted pixel gives the pixel itself; copying it is
    // the same picture at a fraction of the cost (the backgrounds fill the screen).
    return texture.IsOpaqueInternal() && color == Microsoft::Xna::Framework::White;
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
    applyTint(native, color, CopiesWithoutBlending(texture, color));
    renderPart(native, source, destination);
}

void SdlSpriteBatchBackend::Draw(const Texture2D& texture, const Rectangle& destination, const Rectangle& source,
                                 const Color& color, float rotation, const Vector2& origin, SpriteEffects effects,
                                 float /*layerDepth*/)
{
    SDL_Texture* native = prepare(texture);
    if (native == nullptr) {
        return;
    }
    const SDL_FRect src = toFloatRect(source);
    const SDL_FRect dst = toFloatRect(destination);
    const double angle = RadiansToDegrees(rotation);
    const SDL_FlipMode flip = ToFlipMode(effects);
    // A turned sprite leaves transparent corners, which must not be copied.
    applyTint(native, color, angle == 0.0 && CopiesWithoutBlending(texture, color));
    if (angle == 0.0 && flip == SDL_FLIP_NONE) {
        // The same pixels as the rotated call, which on the software renderer would
        // first stretch every icon into a scratch surface.
        renderPart(native, source, destination);
        return;
    }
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
