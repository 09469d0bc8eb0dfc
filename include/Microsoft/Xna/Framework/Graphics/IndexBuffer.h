/*
 * Pairs an index count with a backend buffer that it owns and that SetData fills from sixteen-bit
 * values.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace XELO::Internal::Backends {
class IBufferBackend;
}

namespace Microsoft::Xna::Framework::Graphics {

class GraphicsDevice;

// Sixteen-bit indices only.
class IndexBuffer {
  public:
    IndexBuffer(GraphicsDevice& device, int indexCount);
    // Defined where the backend is a complete type.
    ~IndexBuffer();

    void SetData(const std::vector<std::uint16_t>& indices);
    int getIndexCountProperty() const { return indexCount_; }
    const XELO::Internal::Backends::IBufferBackend* GetBackendInternal() const { return backend_.get(); }

  private:
    GraphicsDevice* device_;
    int indexCount_;
    // Sole ownership rules out copies and the declared destructor suppresses implicit moves, so an
    // address given to SetIndexBuffer holds for the buffer's lifetime.
    std::unique_ptr<XELO::Internal::Backends::IBufferBackend> backend_;
};

} // namespace Microsoft::Xna::Framework::Graphics
