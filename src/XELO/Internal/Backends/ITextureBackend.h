#pragma once

struct SDL_Texture;

namespace XELO::Internal::Backends {

class ITextureBackend {
  public:
    virtual ~ITextureBackend() = default;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual SDL_Texture* GetNativeTexture() const = 0;
};

} // namespace XELO::Internal::Backends
