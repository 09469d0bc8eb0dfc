/*
 * Integer rectangle stored as a position plus a size, with its edges computed on demand.
 */
#pragma once

namespace Microsoft::Xna::Framework {

class Rectangle {
  public:
    constexpr Rectangle() = default;
    constexpr Rectangle(int x, int y, int width, int height) : X(x), Y(y), Width(width), Height(height) {}

    constexpr int getLeftProperty() const { return X; }
    // This edge is exclusive: X 10 with Width 5 gives 15, one past the last column, 14.
    constexpr int getRightProperty() const { return X + Width; }
    constexpr int getTopProperty() const { return Y; }
    constexpr int getBottomProperty() const { return Y + Height; }

    static Rectangle getEmptyProperty();

    // Compares position as well as size, so two zero-sized rectangles at different places are
    // unequal.
    constexpr bool operator==(const Rectangle& o) const
    {
        return X == o.X && Y == o.Y && Width == o.Width && Height == o.Height;
    }
    constexpr bool operator!=(const Rectangle& o) const { return !(*this == o); }

    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

  private:
    static const Rectangle emptyRectangle;
};

} // namespace Microsoft::Xna::Framework
