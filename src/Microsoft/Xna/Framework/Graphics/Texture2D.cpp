/*
 * Loads an image file and has the device's backend turn it into a texture, whose width and height
 * are then copied here. Construction throws if the device has no backend.
 */
#include "Microsoft/Xna/Framework/Graphics/Texture2D.h"

#include "Microsoft/Xna/Framework/Graphics/GraphicsDevice.h"
#include "XELO/Internal/Backends/IGraphicsBackend.h"
#include "XELO/Internal/Backends/ITextureBackend.h"
#include "XELO/Internal/Graphics/ImageLoader.h"

#include <stdexcept>

namespace Microsoft::Xna::Framework::Graphics {

Texture2D::Texture2D(const std::string& assetPath, GraphicsDevice& device)
{
    // Loaded before the backend is checked, so a failure to load is reported first.
    const XELO::Internal::Graphics::ImageData image = XELO::Internal::Graphics::ImageLoader::Load(assetPath);
    auto* backend = device.GetBackend();
    if (backend == nullptr) {
        throw std::runtime_error("Texture2D: the graphics device has no backend: " + assetPath);
    }
    backend_ = backend->CreateTexture(image);
    width = backend_->GetWidth();
    height = backend_->GetHeight();
}

SDL_Texture* Texture2D::GetNativeTextureInternal() const
{
    return backend_ ? backend_->GetNativeTexture() : nullptr;
}

// False without a texture, so nothing is treated as opaque by mistake.
bool Texture2D::IsOpaqueInternal() const
{
    return backend_ && backend_->IsOpaque();
}

} // namespace Microsoft::Xna::Framework::Graphics
