/*
 * Three-component float vector whose binary operators return new values, while the compound forms
 * change the left operand.
 */
#pragma once

namespace Microsoft::Xna::Framework {

class Vector3 {
  public:
    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}

    float Length() const;
    float LengthSquared() const;
    // In place; a zero-length vector has no direction and stays as it is.
    void Normalize();

    // Takes v by const reference and returns the result, unlike the member overload, which changes
    // the vector itself.
    static Vector3 Normalize(const Vector3& v);
    static float Dot(const Vector3& a, const Vector3& b);
    static Vector3 Cross(const Vector3& a, const Vector3& b);

    Vector3 operator+(const Vector3& o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
    Vector3 operator-(const Vector3& o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
    Vector3 operator-() const { return {-X, -Y, -Z}; }
    Vector3 operator*(float s) const { return {X * s, Y * s, Z * s}; }
    // Zero is not guarded against: with IEEE floats a non-zero component becomes infinite and a
    // zero one becomes NaN.
    Vector3 operator/(float s) const { return {X / s, Y / s, Z / s}; }
    Vector3& operator+=(const Vector3& o);
    Vector3& operator-=(const Vector3& o);
    Vector3& operator*=(float s);
    bool operator==(const Vector3& o) const { return X == o.X && Y == o.Y && Z == o.Z; }
    bool operator!=(const Vector3& o) const { return !(*this == o); }

    // A class is still incomplete inside its own body, so these constants cannot be constexpr here
    // and need a definition in a source file.
    static const Vector3 Zero;
    static const Vector3 One;
    static const Vector3 UnitX;
    static const Vector3 UnitY;
    static const Vector3 UnitZ;
    static const Vector3 Up;
    static const Vector3 Down;
    static const Vector3 Right;
    static const Vector3 Left;
    static const Vector3 Forward;
    static const Vector3 Backward;

    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
};

// Lets the scalar stand on the left, as in 2 * v; forwarding to the member keeps both orders
// identical.
inline Vector3 operator*(float s, const Vector3& v)
{
    return v * s;
}

} // namespace Microsoft::Xna::Framework
