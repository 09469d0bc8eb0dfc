#pragma once

namespace Microsoft::Xna::Framework::Graphics {

class GraphicsDevice;

// Vertex-colour effect; applying it makes it the device's current effect.
class BasicEffect {
  public:
    explicit BasicEffect(GraphicsDevice& device) : device_(&device) {}
    void Apply();

  private:
    GraphicsDevice* device_;
};

} // namespace Microsoft::Xna::Framework::Graphics
