#pragma once

#include "Microsoft/Xna/Framework/Graphics/VertexPositionColor.h"

#include <memory>
#include <vector>

namespace XELO::Internal::Backends {
class IBufferBackend;
}

namespace Microsoft::Xna::Framework::Graphics {

class GraphicsDevice;

class VertexBuffer {
  public:
    VertexBuffer(GraphicsDevice& device, int vertexCount);
    // Defined where the backend is a complete type.
    ~VertexBuffer();

    // Uploads the vertices to the device's backend, which may refuse 3D geometry.
    void SetData(const std::vector<VertexPositionColor>& vertices);
    int getVertexCountProperty() const { return vertexCount_; }
    // Borrowed pointer, usable only while this object keeps its backend; null when it holds none.
    const XELO::Internal::Backends::IBufferBackend* GetBackendInternal() const { return backend_.get(); }

  private:
    // Not owned: the device has to stay alive for as long as this pointer is used.
    GraphicsDevice* device_;
    int vertexCount_;
    std::unique_ptr<XELO::Internal::Backends::IBufferBackend> backend_;
};

} // namespace Microsoft::Xna::Framework::Graphics
