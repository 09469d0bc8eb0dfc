/*
 * Defines what the rest of the program can ask of a renderer without knowing which one is behind
 * it. CreateGraphicsBackend makes the backend from a window and a virtual size; the backend in
 * turn makes the textures, sprite batches and buffers that are drawn with it. Clear and Present
 * frame the 2D drawing, and a smaller group of calls draws coloured 3D primitives from uploaded
 * buffers.
 */
#pragma once

#include "Microsoft/Xna/Framework/Graphics/PrimitiveType.h"
#include "Microsoft/Xna/Framework/Graphics/VertexPositionColor.h"
#include "XELO/Internal/Backends/IBufferBackend.h"
#include "XELO/Internal/Backends/ISpriteBatchBackend.h"
#include "XELO/Internal/Backends/ITextureBackend.h"
#include "XELO/Internal/Backends/XeloPresentationMode.h"
#include "XELO/Internal/Graphics/ImageData.h"

#include <cstdint>
#include <memory>

// Declared only by name, so including this header does not pull in SDL's own.
struct SDL_Window;
struct SDL_Renderer;

namespace XELO::Internal::Backends {

struct GraphicsBackendCreateArgs {
    SDL_Window* window = nullptr;
    int virtualWidth = 0;
    int virtualHeight = 0;
    XeloPresentationMode presentationMode = XeloPresentationMode::FixedHeightDynamicWidth;
};

class IGraphicsBackend {
  public:
    using PrimitiveType = Microsoft::Xna::Framework::Graphics::PrimitiveType;
    using VertexPositionColor = Microsoft::Xna::Framework::Graphics::VertexPositionColor;

    // Virtual because the backend is held and destroyed through a pointer to this interface.
    virtual ~IGraphicsBackend() = default;
    virtual void Clear(float r, float g, float b, float a) = 0;
    virtual void Present() = 0;
    virtual void GetViewportSize(int& width, int& height) = 0;
    virtual void SetVirtualResolution(int width, int height) = 0;
    // Takes a plain int, so a caller holding an XeloPresentationMode has to convert it.
    virtual void SetPresentationMode(int mode) = 0;
    virtual SDL_Window* GetWindowInternal() const = 0;
    virtual SDL_Renderer* GetRendererInternal() const = 0;
    // The caller owns the result, as with the other Create calls.
    virtual std::unique_ptr<ITextureBackend> CreateTexture(const Graphics::ImageData& data) = 0;
    virtual std::unique_ptr<ISpriteBatchBackend> CreateSpriteBatch() = 0;

    // 3D subset.
    virtual void ClearColorAndDepth(float r, float g, float b, float a, float depth) = 0;
    virtual void SetDepthTestEnabled(bool enabled) = 0;
    // The count is in vertices, not bytes.
    virtual std::unique_ptr<IBufferBackend> CreateVertexBuffer(const VertexPositionColor* vertices, int count) = 0;
    // Sixteen bits limit an index to 65535.
    virtual std::unique_ptr<IBufferBackend> CreateIndexBuffer16(const std::uint16_t* indices, int count) = 0;
    // The count is in primitives: two separate triangles take six vertices from vertexStart on.
    virtual void DrawColoredPrimitives(PrimitiveType type, const IBufferBackend* vertices, int vertexStart,
                                       int primitiveCount) = 0;
    // As in XNA, baseVertex is added to each index read, so index 3 with baseVertex 100 takes
    // vertex 103.
    virtual void DrawIndexedColoredPrimitives(PrimitiveType type, const IBufferBackend* vertices,
                                              const IBufferBackend* indices, int baseVertex, int startIndex,
                                              int primitiveCount) = 0;
};

// The one backend of this build: SDL's 2D renderer.
std::unique_ptr<IGraphicsBackend> CreateGraphicsBackend(const GraphicsBackendCreateArgs& args);

} // namespace XELO::Internal::Backends
