#pragma once

#include "Microsoft/Xna/Framework/Rectangle.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"
#include "WindowsPhoneTorvelGlimo/TinyRect.h"

namespace WindowsPhoneTorvelGlimo {

// Pure geometry helpers. Right and bottom edges are exclusive for intersection
// and union, inclusive for IsInside.
class Misc {
  public:
    Misc() = delete;

    // Rotates p about center; each coordinate is truncated toward zero before the
    // centre is added back, so small rotations of small offsets stay put.
    static TinyPoint RotatePointRad(TinyPoint center, double angle, TinyPoint p);
    static TinyPoint RotatePointRad(double angle, TinyPoint p);

    // Shifts a rectangle that will be drawn rotated about its top-left corner so
    // that its centre stays where it was.
    static Microsoft::Xna::Framework::Rectangle RotateAdjust(Microsoft::Xna::Framework::Rectangle rect, double angle);

    static double DegToRad(double a);

    // Moves actual toward final by at most step, never overshooting.
    static int Approach(int actual, int final, int step);

    // A pixel step from a speed factor; any non-zero factor moves at least one pixel.
    static int Speed(double speed, int max);

    static TinyRect Inflate(TinyRect r, int v);
    static bool IsInside(TinyRect r, TinyPoint p);
    // Both always write dst, and return whether it is non-empty.
    static bool IntersectRect(TinyRect& dst, TinyRect a, TinyRect b);
    static bool UnionRect(TinyRect& dst, TinyRect a, TinyRect b);
    static bool IsRectEmpty(TinyRect r);
};

} // namespace WindowsPhoneTorvelGlimo
