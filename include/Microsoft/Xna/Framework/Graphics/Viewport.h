/*
 * Plain record of a position, a size and a depth range, read through getters but also open to
 * direct, unchecked writes.
 */
#pragma once

namespace Microsoft::Xna::Framework::Graphics {

// The drawable area in logical units (not physical pixels).
class Viewport {
  public:
    int getWidthProperty() const { return Width_; }
    int getHeightProperty() const { return Height_; }
    int getXProperty() const { return x; }
    int getYProperty() const { return y; }
    float getMinDepthProperty() const { return minDepth; }
    float getMaxDepthProperty() const { return maxDepth; }

    // The size is zero until someone fills it in, so check before dividing by it.
    int Height_ = 0;
    int Width_ = 0;
    int x = 0;
    int y = 0;
    float minDepth = 0.0f;
    float maxDepth = 1.0f;
};

} // namespace Microsoft::Xna::Framework::Graphics
