/*
 * Supplies the constant vectors and the length, product and compound-assignment operations of a
 * three-float vector. The compound operators delegate to the binary ones, and Length and Normalize
 * build on LengthSquared.
 */
#include "Microsoft/Xna/Framework/Vector3.h"

#include <cmath>

namespace Microsoft::Xna::Framework {

const Vector3 Vector3::Zero{0.0f, 0.0f, 0.0f};
const Vector3 Vector3::One{1.0f, 1.0f, 1.0f};
const Vector3 Vector3::UnitX{1.0f, 0.0f, 0.0f};
const Vector3 Vector3::UnitY{0.0f, 1.0f, 0.0f};
const Vector3 Vector3::UnitZ{0.0f, 0.0f, 1.0f};
const Vector3 Vector3::Up{0.0f, 1.0f, 0.0f};
const Vector3 Vector3::Down{0.0f, -1.0f, 0.0f};
const Vector3 Vector3::Right{1.0f, 0.0f, 0.0f};
const Vector3 Vector3::Left{-1.0f, 0.0f, 0.0f};
// Forward is negative Z, which makes the axes right-handed: Cross(Right, Up) gives (0, 0, 1),
// which is Backward.
const Vector3 Vector3::Forward{0.0f, 0.0f, -1.0f};
const Vector3 Vector3::Backward{0.0f, 0.0f, 1.0f};

float Vector3::LengthSquared() const
{
    return X * X + Y * Y + Z * Z;
}

float Vector3::Length() const
{
    return std::sqrt(LengthSquared());
}

void Vector3::Normalize()
{
    // Taken once before the components change. For (3, 4, 0) it is 5, giving (0.6, 0.8, 0).
    const float length = Length();
    // A zero vector has no direction and stays zero; dividing would fill it with NaN.
    if (length == 0.0f) {
        return;
    }
    X /= length;
    Y /= length;
    Z /= length;
}

Vector3 Vector3::Normalize(const Vector3& v)
{
    Vector3 copy = v;
    copy.Normalize();
    return copy;
}

float Vector3::Dot(const Vector3& a, const Vector3& b)
{
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

Vector3 Vector3::Cross(const Vector3& a, const Vector3& b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

Vector3& Vector3::operator+=(const Vector3& o)
{
    *this = *this + o;
    return *this;
}

Vector3& Vector3::operator-=(const Vector3& o)
{
    *this = *this - o;
    return *this;
}

Vector3& Vector3::operator*=(float s)
{
    *this = *this * s;
    return *this;
}

} // namespace Microsoft::Xna::Framework
