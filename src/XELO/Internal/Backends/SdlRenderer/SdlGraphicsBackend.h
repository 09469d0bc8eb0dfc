#pragma once

#include "XELO/Internal/Backends/IGraphicsBackend.h"
#include "XELO/Internal/Backends/SdlRenderer/FrameTarget.h"
#include "XELO/Internal/Backends/SdlRenderer/FrameTimeLog.h"
#include "XELO/Internal/Backends/SdlRenderer/PresentationPath.h"

#include <SDL3/SDL.h>

#include <memory>

namespace XELO::Internal::Backends::SdlRenderer {

class SdlGraphicsBackend : public IGraphicsBackend {
  public:
    // Creates the renderer on the window (not owned); throws std::runtime_error when that fails.
    SdlGraphicsBackend(SDL_Window* window, int virtualWidth, int virtualHeight, XeloPresentationMode mode);
    ~SdlGraphicsBackend() override;
    SdlGraphicsBackend(const SdlGraphicsBackend&) = delete;
    SdlGraphicsBackend& operator=(const SdlGraphicsBackend&) = delete;

    void Clear(float r, float g, float b, float a) override;
    void Present() override;
    void GetViewportSize(int& width, int& height) override;
    void SetVirtualResolution(int width, int height) override;
    void SetPresentationMode(int mode) override;
    SDL_Window* GetWindowInternal() const override { return window; }
    SDL_Renderer* GetRendererInternal() const override { return renderer.get(); }
    std::unique_ptr<ITextureBackend> CreateTexture(const Graphics::ImageData& data) override;
    std::unique_ptr<ISpriteBatchBackend> CreateSpriteBatch() override;

    void ClearColorAndDepth(float r, float g, float b, float a, float depth) override;
    void SetDepthTestEnabled(bool enabled) override;
    std::unique_ptr<IBufferBackend> CreateVertexBuffer(const VertexPositionColor* vertices, int count) override;
    std::unique_ptr<IBufferBackend> CreateIndexBuffer16(const std::uint16_t* indices, int count) override;
    void DrawColoredPrimitives(PrimitiveType type, const IBufferBackend* vertices, int vertexStart,
                               int primitiveCount) override;
    void DrawIndexedColoredPrimitives(PrimitiveType type, const IBufferBackend* vertices, const IBufferBackend* indices,
                                      int baseVertex, int startIndex, int primitiveCount) override;

    PresentationPath GetPresentationPath() const { return path_; }

  private:
    // Makes the renderer of the path this machine should take, and logs the choice.
    void createRenderer();
    // Keeps SDL's default renderer unless it is a software rasteriser or missing.
    PathChoice judgeAcceleratedRenderer();
    void reportRendererDriver() const;
    static void releaseLoadingMemory();

    struct RendererRelease {
        void operator()(SDL_Renderer* r) const noexcept { SDL_DestroyRenderer(r); }
    };

    SDL_Window* window = nullptr;
    // Owned from the moment it is made, so that a constructor that fails later gives it back.
    std::unique_ptr<SDL_Renderer, RendererRelease> renderer;
    // After the renderer, so that its texture goes first.
    std::unique_ptr<FrameTarget> frameTarget_;
    int logicalWidth = 0;
    int logicalHeight = 0;
    int lastOutputW_ = 0;
    int lastOutputH_ = 0;
    XeloPresentationMode presentationMode_ = XeloPresentationMode::FixedHeightDynamicWidth;
    PresentationPath path_ = PresentationPath::Accelerated;
    std::uint64_t presentedFrames_ = 0;
    bool texturesMadeSinceTrim_ = false;
    FrameTimeLog frameTimes_;
};

} // namespace XELO::Internal::Backends::SdlRenderer
