#pragma once

#include "XELO/Internal/Backends/ISpriteBatchBackend.h"

#include <SDL3/SDL.h>

namespace XELO::Internal::Backends::SdlRenderer {

// Draws every sprite at once with one SDL render call; nothing is queued.
class SdlSpriteBatchBackend : public ISpriteBatchBackend {
  public:
    explicit SdlSpriteBatchBackend(SDL_Renderer* target) : renderer(target) {}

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

  private:
    // Checks Begin and looks up the SDL texture; null means "draw nothing".
    SDL_Texture* prepare(const Texture2D& texture) const;
    static void applyTint(SDL_Texture* texture, const Color& color);

    SDL_Renderer* renderer = nullptr;
    bool begun = false;
};

} // namespace XELO::Internal::Backends::SdlRenderer
