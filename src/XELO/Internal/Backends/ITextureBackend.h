#pragma once

struct SDL_Texture;

namespace XELO::Internal::Backends {

class ITextureBackend {
  public:
    virtual ~ITextureBackend() = default;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual SDL_Texture* GetNativeTexture() const = 0;
    // True when every pixel is fully opaque, so that an untinted, unturned draw
    // may copy instead of blend and give the same picture.
    virtual bool IsOpaque() const { return false; }
};

} // namespace XELO::Internal::Backends
