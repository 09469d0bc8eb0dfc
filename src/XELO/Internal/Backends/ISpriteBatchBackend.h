/*
 * Draws textured rectangles for a sprite batch, from a plain copy at a position to a tinted,
 * turned and mirrored part of a texture. Draw calls belong between Begin and End.
 */
#pragma once

#include "Microsoft/Xna/Framework/Color.h"
#include "Microsoft/Xna/Framework/Graphics/SpriteEffects.h"
#include "Microsoft/Xna/Framework/Rectangle.h"
#include "Microsoft/Xna/Framework/Vector2.h"

namespace Microsoft::Xna::Framework::Graphics {
// The name is enough here, since textures are passed only by reference.
class Texture2D;
}

namespace XELO::Internal::Backends {

class ISpriteBatchBackend {
  public:
    using Texture2D = Microsoft::Xna::Framework::Graphics::Texture2D;
    using Rectangle = Microsoft::Xna::Framework::Rectangle;
    using Color = Microsoft::Xna::Framework::Color;
    using Vector2 = Microsoft::Xna::Framework::Vector2;
    using SpriteEffects = Microsoft::Xna::Framework::Graphics::SpriteEffects;

    virtual ~ISpriteBatchBackend() = default;
    virtual void Begin() = 0;
    virtual void End() = 0;
    virtual void Draw(const Texture2D& texture, float x, float y) = 0;
    // Source and destination have their own sizes, so a draw can scale: a 32 by 32 source in a 64
    // by 64 destination is doubled.
    virtual void Draw(const Texture2D& texture, const Rectangle& destination, const Rectangle& source,
                      const Color& color) = 0;
    virtual void Draw(const Texture2D& texture, const Rectangle& destination, const Rectangle& source,
                      const Color& color, float rotation, const Vector2& origin, SpriteEffects effects,
                      float layerDepth) = 0;
};

} // namespace XELO::Internal::Backends
