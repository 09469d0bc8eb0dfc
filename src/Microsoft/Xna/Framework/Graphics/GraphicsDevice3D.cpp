// The 3D subset: the game never draws in 3D, but the calls check their preconditions like a real
// device would before the 2D-only backend refuses them.
#include "Microsoft/Xna/Framework/Graphics/GraphicsDevice.h"

#include "Microsoft/Xna/Framework/Graphics/BasicEffect.h"
#include "Microsoft/Xna/Framework/Graphics/IndexBuffer.h"
#include "Microsoft/Xna/Framework/Graphics/VertexBuffer.h"
#include "XELO/Internal/Backends/IGraphicsBackend.h"

#include <stdexcept>

namespace Microsoft::Xna::Framework::Graphics {

// The common gate of the 3D calls: a missing backend becomes an exception here, so callers can use
// the reference without a check of their own. The 2D Clear and Present skip their work in that
// case instead.
XELO::Internal::Backends::IGraphicsBackend& GraphicsDevice::requireBackend3D() const
{
    if (!backend_) {
        throw std::runtime_error("GraphicsDevice: no graphics backend for 3D rendering.");
    }
    return *backend_;
}

void GraphicsDevice::SetDepthTestEnabled(bool enabled)
{
    requireBackend3D().SetDepthTestEnabled(enabled);
}

// Scales the colour channels from 0..255 to 0..1 like the colour-only Clear, and passes the depth
// on unchanged. Unlike that overload, it throws when there is no backend.
void GraphicsDevice::Clear(const Color& color, float depth)
{
    requireBackend3D().ClearColorAndDepth(
        static_cast<float>(color.getRProperty()) / 255.0f, static_cast<float>(color.getGProperty()) / 255.0f,
        static_cast<float>(color.getBProperty()) / 255.0f, static_cast<float>(color.getAProperty()) / 255.0f, depth);
}

// The bound state is checked before the backend is asked for, so a forgotten buffer or effect is
// the error reported even when the backend is missing too. The first failed check decides the
// message: vertex buffer, then effect, then start vertex.
void GraphicsDevice::DrawPrimitives(PrimitiveType type, int vertexStart, int primitiveCount)
{
    if (currentVertexBuffer_ == nullptr) {
        throw std::runtime_error("GraphicsDevice::DrawPrimitives: no vertex buffer is bound. Call "
                                 "SetVertexBuffer(...) before DrawPrimitives.");
    }
    if (currentEffect_ == nullptr) {
        throw std::runtime_error(
            "GraphicsDevice::DrawPrimitives: no effect applied. Call BasicEffect::Apply() before DrawPrimitives.");
    }
    // Drawing has to begin at the first vertex: a start of 3 throws, and the backend therefore
    // receives 0 here.
    if (vertexStart != 0) {
        throw std::runtime_error(
            "GraphicsDevice::DrawPrimitives: non-zero vertexStart is not yet supported by the XELO backend.");
    }
    requireBackend3D().DrawColoredPrimitives(type, currentVertexBuffer_->GetBackendInternal(), vertexStart,
                                             primitiveCount);
}

// Works like DrawPrimitives with an index buffer required as well, checked between the vertex
// buffer and the effect.
void GraphicsDevice::DrawIndexedPrimitives(PrimitiveType type, int baseVertex, int startIndex, int primitiveCount)
{
    if (currentVertexBuffer_ == nullptr) {
        throw std::runtime_error("GraphicsDevice::DrawIndexedPrimitives: no vertex buffer is bound. Call "
                                 "SetVertexBuffer(...) before DrawIndexedPrimitives.");
    }
    if (currentIndexBuffer_ == nullptr) {
        throw std::runtime_error("GraphicsDevice::DrawIndexedPrimitives: no index buffer is bound. Call "
                                 "SetIndexBuffer(...) before DrawIndexedPrimitives.");
    }
    if (currentEffect_ == nullptr) {
        throw std::runtime_error("GraphicsDevice::DrawIndexedPrimitives: no effect applied. Call BasicEffect::Apply() "
                                 "before DrawIndexedPrimitives.");
    }
    // Both offsets must be 0, so indices count from the first vertex and are read from the first
    // index. Each offset has its own message to show which argument was refused.
    if (baseVertex != 0) {
        throw std::runtime_error("GraphicsDevice::DrawIndexedPrimitives: non-zero 'baseVertex' is not yet supported "
                                 "by the XELO backend (PARTIAL).");
    }
    if (startIndex != 0) {
        throw std::runtime_error("GraphicsDevice::DrawIndexedPrimitives: non-zero 'startIndex' is not yet supported "
                                 "by the XELO backend (PARTIAL).");
    }
    requireBackend3D().DrawIndexedColoredPrimitives(type, currentVertexBuffer_->GetBackendInternal(),
                                                    currentIndexBuffer_->GetBackendInternal(), baseVertex, startIndex,
                                                    primitiveCount);
}

// Throws whatever the arguments are, before any device state is looked at, so binding buffers or
// an effect first makes no difference.
void GraphicsDevice::DrawUserPrimitives(PrimitiveType, const VertexPositionColor*, int, int)
{
    throw std::runtime_error("GraphicsDevice::DrawUserPrimitives: not implemented yet in the XELO 3D subset (STUB).");
}

void GraphicsDevice::DrawUserIndexedPrimitives(PrimitiveType, const VertexPositionColor*, int, int,
                                               const std::uint16_t*, int, int)
{
    throw std::runtime_error(
        "GraphicsDevice::DrawUserIndexedPrimitives: not implemented yet in the XELO 3D subset (STUB).");
}

// Notes the device and the count, and leaves creating the backend buffer to SetData. The device is
// held by address and must still exist when SetData runs.
VertexBuffer::VertexBuffer(GraphicsDevice& device, int vertexCount) : device_(&device), vertexCount_(vertexCount) {}

VertexBuffer::~VertexBuffer() = default;

// Each call asks the backend for a new buffer and puts it in place of the old one, so the data is
// replaced as a whole and never patched. Without a backend it throws before anything has changed.
void VertexBuffer::SetData(const std::vector<VertexPositionColor>& vertices)
{
    auto* backend = device_->GetBackend();
    if (backend == nullptr) {
        throw std::runtime_error("VertexBuffer::SetData: no graphics backend.");
    }
    backend_ = backend->CreateVertexBuffer(vertices.data(), static_cast<int>(vertices.size()));
    // The count follows the data, not the constructor: a buffer made for 4 vertices and given 3
    // counts 3 afterwards.
    vertexCount_ = static_cast<int>(vertices.size());
}

IndexBuffer::IndexBuffer(GraphicsDevice& device, int indexCount) : device_(&device), indexCount_(indexCount) {}

IndexBuffer::~IndexBuffer() = default;

// Replaces the whole buffer and its count, as the vertex version does. The indices are 16 bits
// wide, so they can reach vertices 0 to 65535.
void IndexBuffer::SetData(const std::vector<std::uint16_t>& indices)
{
    auto* backend = device_->GetBackend();
    if (backend == nullptr) {
        throw std::runtime_error("IndexBuffer::SetData: no graphics backend.");
    }
    backend_ = backend->CreateIndexBuffer16(indices.data(), static_cast<int>(indices.size()));
    indexCount_ = static_cast<int>(indices.size());
}

// Draws nothing by itself: it registers this effect with the device, which the draw calls require
// before they go on. The device is given the effect's address, so the effect should stay alive
// while it is in use.
void BasicEffect::Apply()
{
    device_->SetEffectInternal(this);
}

} // namespace Microsoft::Xna::Framework::Graphics
