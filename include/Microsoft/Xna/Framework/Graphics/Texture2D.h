#pragma once

#include "Microsoft/Xna/Framework/Rectangle.h"

#include <memory>
#include <string>

struct SDL_Texture;

namespace XELO::Internal::Backends {
class ITextureBackend;
}

namespace Microsoft::Xna::Framework::Graphics {

class GraphicsDevice;

// Copies share one backend texture; the SDL texture goes with the last copy.
class Texture2D {
  public:
    Texture2D() = default;
    // Loads the image file at this path (no extension is added) onto the device.
    Texture2D(const std::string& assetPath, GraphicsDevice& device);

    int getWidthProperty() const { return width; }
    int getHeightProperty() const { return height; }
    Rectangle getBoundsProperty() const { return Rectangle(0, 0, width, height); }
    SDL_Texture* GetNativeTextureInternal() const;
    bool IsOpaqueInternal() const;

  private:
    std::shared_ptr<XELO::Internal::Backends::ITextureBackend> backend_;
    int width = 0;
    int height = 0;
};

} // namespace Microsoft::Xna::Framework::Graphics
