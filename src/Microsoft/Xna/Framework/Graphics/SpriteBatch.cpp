/*
 * Forwards sprite drawing to a batch object created by the device's backend, and enforces the
 * Begin, Draw, End order. Begin raises the begun flag, each Draw overload checks it before
 * anything else, and End lowers it. With no backend there is nothing to forward to.
 */
#include "Microsoft/Xna/Framework/Graphics/SpriteBatch.h"

#include "Microsoft/Xna/Framework/Graphics/GraphicsDevice.h"
#include "XELO/Internal/Backends/IGraphicsBackend.h"
#include "XELO/Internal/Backends/ISpriteBatchBackend.h"

#include <stdexcept>

namespace Microsoft::Xna::Framework::Graphics {

SpriteBatch::SpriteBatch(GraphicsDevice& device)
{
    // A device without a backend leaves backend_ null, which the methods below test before using
    // it.
    if (auto* backend = device.GetBackend()) {
        backend_ = backend->CreateSpriteBatch();
    }
}

// Here, where the backend's type is complete.
SpriteBatch::~SpriteBatch() = default;
SpriteBatch::SpriteBatch(SpriteBatch&&) noexcept = default;
SpriteBatch& SpriteBatch::operator=(SpriteBatch&&) noexcept = default;

void SpriteBatch::Begin()
{
    if (!backend_) {
        return;
    }
    backend_->Begin();
    // Set after the backend call, so if that call throws the batch does not count as begun.
    begun = true;
}

void SpriteBatch::Begin(SpriteSortMode, BlendState)
{
    Begin();
}

void SpriteBatch::End()
{
    if (backend_) {
        backend_->End();
    }
    begun = false;
}

void SpriteBatch::requireBegun() const
{
    if (!begun) {
        throw std::runtime_error("SpriteBatch::Draw called before Begin().");
    }
}

void SpriteBatch::Draw(const Texture2D& texture, float x, float y)
{
    requireBegun();
    if (backend_) {
        backend_->Draw(texture, x, y);
    }
}

void SpriteBatch::Draw(const Texture2D& texture, const Rectangle& destination, const Rectangle& source, Color color)
{
    requireBegun();
    if (backend_) {
        backend_->Draw(texture, destination, source, color);
    }
}

void SpriteBatch::Draw(const std::optional<Texture2D>& texture, const Rectangle& destination, const Rectangle& source,
                       Color color, float rotation, Vector2 origin, SpriteEffects effects, float layerDepth)
{
    // The order check precedes the texture check, so drawing outside a batch throws even when the
    // optional is empty; inside a batch an empty texture is skipped quietly.
    requireBegun();
    if (backend_ && texture.has_value()) {
        backend_->Draw(*texture, destination, source, color, rotation, origin, effects, layerDepth);
    }
}

} // namespace Microsoft::Xna::Framework::Graphics
