#pragma once

#include "Microsoft/Xna/Framework/Color.h"
#include "Microsoft/Xna/Framework/Graphics/SpriteEffects.h"
#include "Microsoft/Xna/Framework/Graphics/Texture2D.h"
#include "Microsoft/Xna/Framework/Rectangle.h"
#include "Microsoft/Xna/Framework/Vector2.h"

#include <memory>
#include <optional>

namespace XELO::Internal::Backends {
class ISpriteBatchBackend;
}

namespace Microsoft::Xna::Framework::Graphics {

class GraphicsDevice;

// Draws each sprite immediately, in call order; sort mode and layer depth are accepted and ignored.
// Must not outlive the graphics device it was made on.
class SpriteBatch {
  public:
    explicit SpriteBatch(GraphicsDevice& device);
    ~SpriteBatch();
    SpriteBatch(SpriteBatch&&) noexcept;
    SpriteBatch& operator=(SpriteBatch&&) noexcept;

    void Begin();
    void Begin(SpriteSortMode sortMode, BlendState blendState);
    void End();

    void Draw(const Texture2D& texture, float x, float y);
    void Draw(const Texture2D& texture, const Rectangle& destination, const Rectangle& source, Color color);
    // Rotation in radians, clockwise on screen, about the origin given in source texels.
    void Draw(const std::optional<Texture2D>& texture, const Rectangle& destination, const Rectangle& source,
              Color color, float rotation, Vector2 origin, SpriteEffects effects, float layerDepth);

  private:
    void requireBegun() const;

    std::unique_ptr<XELO::Internal::Backends::ISpriteBatchBackend> backend_;
    bool begun = false;
};

} // namespace Microsoft::Xna::Framework::Graphics
