#pragma once

#include "XELO/Internal/Backends/ISpriteBatchBackend.h"
#include "XELO/Internal/Backends/SdlRenderer/FrameTarget.h"
#include "XELO/Internal/Backends/SdlRenderer/ScaledSpriteCache.h"

#include <SDL3/SDL.h>

#include <cstdint>
#include <memory>

namespace XELO::Internal::Backends::SdlRenderer {

// Draws every sprite at once with one SDL render call; nothing is queued.
class SdlSpriteBatchBackend : public ISpriteBatchBackend {
  public:
    // frameCounter (may be null) counts the presented frames, for the scaled
    // sprites kept on SDL's software renderer; frame (may be null) is where the
    // device wants the frame drawn, bound by the first Begin of a frame.
    explicit SdlSpriteBatchBackend(SDL_Renderer* target, const std::uint64_t* frameCounter = nullptr,
                                   FrameTarget* frame = nullptr);

    // What the software renderer keeps of scaled sprites; 4 MB holds every icon of a
    // zoomed scene at its sizes with room to spare.
    static constexpr std::size_t ScaledSpriteBudget = 4u << 20;

    void Begin() override;
    void End() override;
    void Draw(const Texture2D& texture, float x, float y) override;
    void Draw(const Texture2D& texture, const Rectangle& destination, const Rectangle& source,
              const Color& color) override;
    void Draw(const Texture2D& texture, const Rectangle& destination, const Rectangle& source, const Color& color,
              float rotation, const Vector2& origin, SpriteEffects effects, float layerDepth) override;

    // The pivot, in destination units relative to its top-left corner, of an origin given in source texels.
    static SDL_FPoint RotationCentre(const Rectangle& destination, const Rectangle& source, const Vector2& origin);
    static double RadiansToDegrees(float radians);
    static SDL_FlipMode ToFlipMode(SpriteEffects effects);
    static bool CopiesWithoutBlending(const Texture2D& texture, const Color& color);
    enum class Clip { Whole, Cut, Hidden };
    // Cuts a destination more than twice the view's size down to the source texels
    // that show in the view, keeping each texel's place (at most one more texel
    // beyond each edge); Hidden when none shows.
    static Clip ClipHugeDestination(SDL_FRect& source, SDL_FRect& destination, const SDL_Rect& view);
    // Null on renderers that scale sprites themselves at no such cost.
    const ScaledSpriteCache* GetScaledSpritesInternal() const { return scaledSprites.get(); }

  private:
    // Checks Begin and looks up the SDL texture; null means "draw nothing".
    SDL_Texture* prepare(const Texture2D& texture) const;
    static void applyTint(SDL_Texture* texture, const Color& color, bool plainCopy);
    // Draws the source part into the destination, from a kept scaled copy where there is one.
    void renderPart(SDL_Texture* texture, const Rectangle& source, const Rectangle& destination);
    bool drawsAtOutputScale() const;

    SDL_Renderer* renderer = nullptr;
    bool begun = false;
    std::unique_ptr<ScaledSpriteCache> scaledSprites;
    FrameTarget* frame = nullptr;
};

} // namespace XELO::Internal::Backends::SdlRenderer
