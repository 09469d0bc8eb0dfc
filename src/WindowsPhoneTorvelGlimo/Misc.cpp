/*
 * Supplies the integer geometry and stepping helpers used for drawing and hit tests. The functions
 * hold no state, and results that leave floating point are truncated toward zero.
 */
#include "WindowsPhoneTorvelGlimo/Misc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace WindowsPhoneTorvelGlimo {

TinyPoint Misc::RotatePointRad(TinyPoint center, double angle, TinyPoint p)
{
    // Widened to double before subtracting, then turned around the centre and shifted back.
    const double dx = static_cast<double>(p.X) - center.X;
    const double dy = static_cast<double>(p.Y) - center.Y;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const int x = static_cast<int>(std::trunc(dx * c - dy * s));
    const int y = static_cast<int>(std::trunc(dy * c + dx * s));
    return TinyPoint(x + center.X, y + center.Y);
}

TinyPoint Misc::RotatePointRad(double angle, TinyPoint p)
{
    return RotatePointRad(TinyPoint(), angle, p);
}

Microsoft::Xna::Framework::Rectangle Misc::RotateAdjust(Microsoft::Xna::Framework::Rectangle rect, double angle)
{
    const TinyPoint c(rect.Width / 2, rect.Height / 2);
    const TinyPoint r = RotatePointRad(angle, c);
    // Shifts the corner so that a later turn about the top-left keeps the centre in place. A 100
    // by 100 rectangle turned by 90 degrees maps its centre (50, 50) to (-50, 50), so X grows by
    // 100 and Y stays.
    return Microsoft::Xna::Framework::Rectangle(rect.X - (r.X - c.X), rect.Y - (r.Y - c.Y), rect.Width, rect.Height);
}

double Misc::DegToRad(double a)
{
    return std::numbers::pi * a / 180.0;
}

int Misc::Approach(int actual, int final, int step)
{
    if (actual < final) {
        // Clamped to the target, so a step cannot overshoot: 8 toward 10 by 5 gives 10.
        return std::min(actual + step, final);
    }
    if (actual > final) {
        return std::max(actual - step, final);
    }
    return actual;
}

int Misc::Speed(double speed, int max)
{
    if (speed > 0.0) {
        // Any non-zero speed moves at least one unit: 10 times 0.05 truncates to 0 and becomes 1.
        return std::max(static_cast<int>(std::trunc(max * speed)), 1);
    }
    if (speed < 0.0) {
        return std::min(static_cast<int>(std::trunc(max * speed)), -1);
    }
    return 0;
}

TinyRect Misc::Inflate(TinyRect r, int v)
{
    return TinyRect(r.Left - v, r.Right + v, r.Top - v, r.Bottom + v);
}

bool Misc::IsInside(TinyRect r, TinyPoint p)
{
    // All four edges count as inside.
    return r.Left <= p.X && p.X <= r.Right && r.Top <= p.Y && p.Y <= r.Bottom;
}

bool Misc::IntersectRect(TinyRect& dst, TinyRect a, TinyRect b)
{
    // dst is written even when the result is false. Rectangles that merely touch give a width or
    // height of 0 and count as not intersecting.
    dst = TinyRect(std::max(a.Left, b.Left), std::min(a.Right, b.Right), std::max(a.Top, b.Top),
                   std::min(a.Bottom, b.Bottom));
    return !IsRectEmpty(dst);
}

bool Misc::UnionRect(TinyRect& dst, TinyRect a, TinyRect b)
{
    // Empty inputs are not skipped; their coordinates still stretch the result.
    dst = TinyRect(std::min(a.Left, b.Left), std::max(a.Right, b.Right), std::min(a.Top, b.Top),
                   std::max(a.Bottom, b.Bottom));
    return !IsRectEmpty(dst);
}

bool Misc::IsRectEmpty(TinyRect r)
{
    return r.getWidthProperty() <= 0 || r.getHeightProperty() <= 0;
}

} // namespace WindowsPhoneTorvelGlimo
