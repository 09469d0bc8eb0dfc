/*
 * Pair of floats that starts at zero and works in constant expressions.
 */
#pragma once

namespace Microsoft::Xna::Framework {

class Vector2 {
  public:
    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : X(x), Y(y) {}

    // Exact comparison without tolerance; a NaN component makes a vector unequal even to itself.
    constexpr bool operator==(const Vector2& o) const { return X == o.X && Y == o.Y; }
    constexpr bool operator!=(const Vector2& o) const { return !(*this == o); }

    float X = 0.0f;
    float Y = 0.0f;
};

} // namespace Microsoft::Xna::Framework
