#pragma once

#include "Microsoft/Xna/Framework/Color.h"
#include "Microsoft/Xna/Framework/Graphics/PrimitiveType.h"
#include "Microsoft/Xna/Framework/Graphics/VertexPositionColor.h"
#include "Microsoft/Xna/Framework/Graphics/Viewport.h"

#include <cstdint>
#include <memory>

struct SDL_Window;
struct SDL_Renderer;

namespace XELO::Internal::Backends {
class IGraphicsBackend;
}

namespace Microsoft::Xna::Framework::Graphics {

class VertexBuffer;
class IndexBuffer;
class BasicEffect;

// Owns the one window and its renderer backend; the viewport is in logical units.
class GraphicsDevice {
  public:
    GraphicsDevice();
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    Viewport& getViewportProperty() { return Viewport_; }
    const Viewport& getViewportProperty() const { return Viewport_; }

    void Clear(const Color& color);
    void Clear(float r, float g, float b, float a);
    void Present();
    void SetVirtualResolution(int width, int height);
    void SetPresentationMode(int mode);
    void UpdateViewportFromWindow();

    XELO::Internal::Backends::IGraphicsBackend* GetBackend() const { return backend_.get(); }
    SDL_Window* GetWindowInternal() const;
    SDL_Renderer* GetRendererInternal() const;
    // Installs another backend and hands back the previous one (tests wrap the real backend to watch it).
    // The window stays with the device.
    std::unique_ptr<XELO::Internal::Backends::IGraphicsBackend>
    ExchangeBackendInternal(std::unique_ptr<XELO::Internal::Backends::IGraphicsBackend> backend);

    // 3D subset.
    void SetVertexBuffer(VertexBuffer* buffer) { currentVertexBuffer_ = buffer; }
    void SetIndexBuffer(IndexBuffer* buffer) { currentIndexBuffer_ = buffer; }
    void SetEffectInternal(BasicEffect* effect) { currentEffect_ = effect; }
    void SetDepthTestEnabled(bool enabled);
    void Clear(const Color& color, float depth);
    void DrawPrimitives(PrimitiveType type, int vertexStart, int primitiveCount);
    void DrawIndexedPrimitives(PrimitiveType type, int baseVertex, int startIndex, int primitiveCount);
    void DrawUserPrimitives(PrimitiveType type, const VertexPositionColor* vertices, int vertexOffset,
                            int primitiveCount);
    void DrawUserIndexedPrimitives(PrimitiveType type, const VertexPositionColor* vertices, int vertexOffset,
                                   int numVertices, const std::uint16_t* indices, int indexOffset, int primitiveCount);

  private:
    XELO::Internal::Backends::IGraphicsBackend& requireBackend3D() const;

    // SDL's video subsystem for as long as the device lives: Acquire starts it
    // (or throws), the holder's end quits it.
    class VideoSubsystem {
      public:
        VideoSubsystem() = default;
        ~VideoSubsystem();
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
        void Acquire();

      private:
        bool held_ = false;
    };
    struct WindowRelease {
        void operator()(SDL_Window* window) const noexcept;
    };

    // Declared in the order they are made, so that a constructor that throws
    // part-way, like the destructor, gives them back renderer first, then the
    // window, then the video subsystem.
    VideoSubsystem video_;
    std::unique_ptr<SDL_Window, WindowRelease> window_;
    std::unique_ptr<XELO::Internal::Backends::IGraphicsBackend> backend_;
    Viewport Viewport_;
    VertexBuffer* currentVertexBuffer_ = nullptr;
    IndexBuffer* currentIndexBuffer_ = nullptr;
    BasicEffect* currentEffect_ = nullptr;
    int virtualWidth_ = 0;
    int virtualHeight_ = 0;
};

} // namespace Microsoft::Xna::Framework::Graphics
