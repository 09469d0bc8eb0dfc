#pragma once

namespace XELO::Internal::Backends {

// Geometry uploaded to a backend that can draw 3D primitives.
class IBufferBackend {
  public:
    virtual ~IBufferBackend() = default;
    virtual int GetCount() const = 0;
};

} // namespace XELO::Internal::Backends
