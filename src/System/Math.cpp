#include "System/Math.h"

#include <climits>
#include <cmath>

namespace System {

double Math::Sin(double x)
{
    return std::sin(x);
}

double Math::Cos(double x)
{
    return std::cos(x);
}

double Math::Tan(double x)
{
    return std::tan(x);
}

double Math::Sqrt(double x)
{
    return std::sqrt(x);
}

double Math::Pow(double x, double y)
{
    return std::pow(x, y);
}

double Math::Floor(double x)
{
    return std::floor(x);
}

double Math::Ceiling(double x)
{
    return std::ceil(x);
}

double Math::Round(double x)
{
    return std::round(x);
}

double Math::Abs(double x)
{
    return std::fabs(x);
}

int Math::Abs(int x)
{
    // The most negative int has no positive counterpart; the nearest one is returned.
    if (x == INT_MIN) {
        return INT_MAX;
    }
    return x < 0 ? -x : x;
}

} // namespace System
